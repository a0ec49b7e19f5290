/*
 * Checks the files built into the program, held in one table for the page and another for the
 * window. Entries are looked up by a key that looks like an absolute path, and a content type is
 * worked out from the key's extension. The first test also follows the references inside the entry
 * document back to the table, so that page and table cannot drift apart.
 */
#include "ventana/recursos.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvi {
namespace {

TEST(Recursos, LaPaginaEntraEnteraEnElPrograma) {
  const auto pagina = recursos_pagina();
  // The count is exact, so adding or removing a page file means changing it here.
  ASSERT_EQ(pagina.size(), 11U);
  const Recurso* indice = buscar_recurso(pagina, "/index.html");
  ASSERT_NE(indice, nullptr);
  const std::string html(indice->datos);
  EXPECT_NE(html.find("<html lang=\"es\">"), std::string::npos);
  EXPECT_NE(html.find("<div id=\"app\"></div>"), std::string::npos);

  // Every file the entry document names is in the table.
  int referidos = 0;
  for (auto desde = html.find("=\"/assets/"); desde != std::string::npos;
       desde = html.find("=\"/assets/", desde + 1)) {
    // The match begins at the equals sign, so two characters on is the path's first slash, and the
    // key runs to the closing quote: ="/assets/orvi.js" gives /assets/orvi.js.
    const auto clave = html.substr(desde + 2, html.find('"', desde + 2) - desde - 2);
    EXPECT_NE(buscar_recurso(pagina, clave), nullptr) << clave;
    ++referidos;
  }
  // The script, the style sheet and the two faces that the first screen preloads.
  EXPECT_EQ(referidos, 4);
  EXPECT_NE(html.find("<script type=\"module\" crossorigin src=\"/assets/orvi.js\">"),
            std::string::npos);
  EXPECT_NE(html.find("rel=\"stylesheet\" crossorigin href=\"/assets/orvi.css\""),
            std::string::npos);

  int fuentes = 0;
  for (const Recurso& recurso : pagina) {
    EXPECT_TRUE(recurso.clave.starts_with("/")) << recurso.clave;
    EXPECT_FALSE(recurso.datos.empty()) << recurso.clave;
    if (tipo_de_contenido(recurso.clave).starts_with("font/")) ++fuentes;
  }
  // These eight, with the entry document, the script and the style sheet, make up the eleven
  // entries.
  EXPECT_EQ(fuentes, 8);
  // Keys match whole: neither a folder prefix nor a name without its slash finds an entry.
  EXPECT_EQ(buscar_recurso(pagina, "/assets"), nullptr);
  EXPECT_EQ(buscar_recurso(pagina, "index.html"), nullptr);
}

TEST(Recursos, TiposDeContenido) {
  EXPECT_EQ(tipo_de_contenido("/index.html"), "text/html");
  EXPECT_EQ(tipo_de_contenido("/assets/orvi.js"), "text/javascript");
  EXPECT_EQ(tipo_de_contenido("/assets/orvi.css"), "text/css");
  EXPECT_EQ(tipo_de_contenido("/assets/a.woff2"), "font/woff2");
  EXPECT_EQ(tipo_de_contenido("/assets/a.woff"), "font/woff");
  // An extension with no type of its own falls back to plain bytes.
  EXPECT_EQ(tipo_de_contenido("/assets/a.bin"), "application/octet-stream");
}

TEST(Recursos, LosArchivosDeLaVentana) {
  const Recurso* icono = buscar_recurso(recursos_ventana(), "/icono.svg");
  ASSERT_NE(icono, nullptr);
  EXPECT_TRUE(icono->datos.starts_with("<svg"));
  const Recurso* puente = buscar_recurso(recursos_ventana(), "/puente.js");
  ASSERT_NE(puente, nullptr);
  // The text is matched literally, so even a change of quote style in the script fails here.
  EXPECT_NE(puente->datos.find("Object.defineProperty(window, 'orvi'"), std::string::npos);
}

}  // namespace
}  // namespace orvi

#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "apoyo/externo.hpp"
#include "plataforma/unicode.hpp"

namespace orvi::prueba {

// A PDF file as programs that are not ours read it.

// qpdf's verdict on the file's structure: empty when it finds nothing wrong.
inline std::string revision_qpdf(const std::filesystem::path& ruta) {
  const auto salida = ejecutar({"qpdf", "--check", ruta.string()});
  return salida.codigo == 0 ? std::string() : salida.texto;
}

// The text of each page, by pdftotext.
inline std::vector<std::string> paginas_de_texto(const std::filesystem::path& ruta) {
  const auto salida = ejecutar({"pdftotext", "-enc", "UTF-8", ruta.string(), "-"});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  std::vector<std::string> paginas;
  std::size_t inicio = 0;
  for (std::size_t fin; (fin = salida.texto.find('\f', inicio)) != std::string::npos;
       inicio = fin + 1) {
    paginas.push_back(salida.texto.substr(inicio, fin - inicio));
  }
  return paginas;
}

// The document's title as a viewer shows it, by pdfinfo.
inline std::string titulo_del_documento(const std::filesystem::path& ruta) {
  const auto salida = ejecutar({"pdfinfo", "-enc", "UTF-8", ruta.string()});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  constexpr std::string_view rotulo = "Title:";
  const std::size_t inicio = salida.texto.find(rotulo);
  if (inicio == std::string::npos) return {};
  const std::size_t fin = salida.texto.find('\n', inicio);
  return std::string(recortar(
      std::string_view(salida.texto).substr(inicio + rotulo.size(), fin - inicio - rotulo.size())));
}

// One word as pdftotext places it, in points from the page's top-left corner.
struct Palabra {
  std::string texto;
  double x0, y0, x1, y1;
  double centro_x() const { return (x0 + x1) / 2; }
  double centro_y() const { return (y0 + y1) / 2; }
};

inline std::string sin_entidades(std::string texto) {
  const std::pair<const char*, const char*> entidades[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entidad, caracter] : entidades) {
    for (std::size_t i; (i = texto.find(entidad)) != std::string::npos;) {
      texto.replace(i, std::string_view(entidad).size(), caracter);
    }
  }
  return texto;
}

// The number in the attribute `nombre="..."` of an XML line.
inline double atributo(std::string_view linea, std::string_view nombre) {
  const std::size_t inicio = linea.find(std::string(nombre) + "=\"") + nombre.size() + 2;
  double valor = 0;
  std::from_chars(linea.data() + inicio, linea.data() + linea.size(), valor);
  return valor;
}

// The words of each page with their boxes, by pdftotext -bbox, which puts one word a line.
inline std::vector<std::vector<Palabra>> palabras(const std::filesystem::path& ruta) {
  const auto salida = ejecutar({"pdftotext", "-enc", "UTF-8", "-bbox", ruta.string(), "-"});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  std::vector<std::vector<Palabra>> paginas;
  std::istringstream lineas(salida.texto);
  for (std::string linea; std::getline(lineas, linea);) {
    const std::string_view l = recortar(linea);
    if (l.starts_with("<page ")) paginas.emplace_back();
    if (!l.starts_with("<word ") || paginas.empty()) continue;
    const std::size_t texto = l.find('>') + 1;
    paginas.back().push_back(
        {sin_entidades(std::string(l.substr(texto, l.rfind("</word>") - texto))),
         atributo(l, "xMin"), atributo(l, "yMin"), atributo(l, "xMax"), atributo(l, "yMax")});
  }
  return paginas;
}

// The words of one text run that begins with the word `primera`: those whose boxes share its
// top, which a smaller text on the same baseline does not.
inline std::vector<Palabra> linea_de(const std::vector<Palabra>& pagina, std::string_view primera) {
  const auto inicio = std::find_if(pagina.begin(), pagina.end(),
                                   [&](const Palabra& p) { return p.texto == primera; });
  EXPECT_NE(inicio, pagina.end()) << primera;
  std::vector<Palabra> linea;
  if (inicio == pagina.end()) return linea;
  for (const Palabra& p : pagina) {
    if (std::abs(p.y0 - inicio->y0) < 0.5 && std::abs(p.y1 - inicio->y1) < 0.5) linea.push_back(p);
  }
  return linea;
}

// The content streams of the pages of a file of ours, whose streams are not compressed.
inline std::vector<std::string> contenidos(const std::string& pdf) {
  std::vector<std::string> paginas;
  for (std::size_t i = 0; (i = pdf.find("stream\n", i)) != std::string::npos;) {
    if (i >= 3 && pdf.compare(i - 3, 3, "end") == 0) {
      i += 7;
      continue;
    }
    const std::size_t fin = pdf.find("\nendstream", i);
    paginas.push_back(pdf.substr(i + 7, fin - i - 7));
    i = fin;
  }
  return paginas;
}

}  // namespace orvi::prueba

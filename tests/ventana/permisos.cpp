/*
 * Checks which links, files and pages the window accepts, and the command lines built to open them
 * on the desktop. Three yes-or-no functions are tried with accepted and refused strings, then the
 * change of a path into a file URI. The last test joins both: a refused target yields an error
 * text, and an accepted one an argument list with the target as its own element. The lists are
 * only compared here, never run.
 */
#include "ventana/permisos.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvi {
namespace {

TEST(Permisos, SoloLosEnlacesWebDeCorreoYTelefono) {
  struct Caso {
    const char* enlace;
    bool permitido;
  };
  for (const auto& [enlace, permitido] : {
           Caso{"https://www.ejemplo.org/ayuda?x=1", true},
           Caso{"http://ejemplo.org", true},
           Caso{"mailto:coordinacion@colegio.edu.co", true},
           Caso{"tel:+573001234567", true},
           Caso{"file:///etc/passwd", false},
           Caso{"javascript:alert(1)", false},
           Caso{"orvi://app/index.html", false},
           Caso{"ftp://ejemplo.org", false},
           Caso{"HTTPS://ejemplo.org", false},
           Caso{" https://ejemplo.org", false},
           Caso{"--help", false},
           Caso{"", false},
       }) {
    EXPECT_EQ(enlace_permitido(enlace), permitido) << enlace;
  }
}

TEST(Permisos, SoloLosArchivosDeExcel) {
  EXPECT_TRUE(archivo_permitido("/home/ana/Datos de Colegio 2026.xlsx"));
  EXPECT_TRUE(archivo_permitido("C:\\Horarios\\plantilla.xlsx"));
  EXPECT_FALSE(archivo_permitido("/home/ana/Horario.orvi"));
  // The save dialog keeps the letter case that the user typed, and so does any other program.
  EXPECT_TRUE(archivo_permitido("/home/ana/DATOS.XLSX"));
  EXPECT_TRUE(archivo_permitido("/home/ana/Datos.Xlsx"));
  // Only the last extension counts: this name contains ".xlsx" but ends in ".exe".
  EXPECT_FALSE(archivo_permitido("/home/ana/plantilla.xlsx.exe"));
  EXPECT_FALSE(archivo_permitido("/home/ana/plantilla.XLSX.exe"));
  // The dot is part of the match, so the right four letters at the end are not enough.
  EXPECT_FALSE(archivo_permitido("/home/ana/plantillaXLSX"));
  EXPECT_FALSE(archivo_permitido("xlsx"));
  EXPECT_FALSE(archivo_permitido("/usr/bin/xterm"));
}

TEST(Permisos, SoloLaPaginaPropia) {
  EXPECT_TRUE(es_pagina_propia("orvi://app/index.html"));
  EXPECT_TRUE(es_pagina_propia("orvi://app/assets/orvi.js"));
  // Scheme and host must both match: this one fails on the host, the next on the scheme.
  EXPECT_FALSE(es_pagina_propia("orvi://otra/index.html"));
  EXPECT_FALSE(es_pagina_propia("https://app/index.html"));
  EXPECT_FALSE(es_pagina_propia("file:///home/ana/Horario.orvi"));
  EXPECT_FALSE(es_pagina_propia("about:blank"));
}

TEST(Permisos, LaUriDeUnArchivoNoDejaNadaSinCodificar) {
  // Each UTF-8 byte is encoded on its own, so "ñ" becomes %C3%B1 and the emoji four groups, while
  // the slashes stay as separators.
  EXPECT_EQ(uri_de_archivo("/tmp/Año 2026, «ñandú» 🎒 'x' \"y\" [z].xlsx"),
            "file:///tmp/A%C3%B1o%202026%2C%20%C2%AB%C3%B1and%C3%BA%C2%BB%20%F0%9F%8E%92%20"
            "%27x%27%20%22y%22%20%5Bz%5D.xlsx");
  // A relative path is made absolute, so that it cannot be read as an option.
  EXPECT_TRUE(uri_de_archivo("-x.xlsx").starts_with("file:///"));
  EXPECT_TRUE(uri_de_archivo("-x.xlsx").ends_with("/-x.xlsx"));
}

TEST(Permisos, LasOrdenesLlevanCadaDestinoComoUnaUri) {
  const auto enlace = orden_abrir("https://ejemplo.org/a b");
  ASSERT_TRUE(enlace);
  // A link goes through unchanged, space included; only paths are encoded.
  EXPECT_EQ(*enlace, (Orden{"gio", "open", "https://ejemplo.org/a b"}));

  const auto libro = orden_abrir("/tmp/Datos 2026.xlsx");
  ASSERT_TRUE(libro);
  EXPECT_EQ(*libro, (Orden{"gio", "open", "file:///tmp/Datos%202026.xlsx"}));
  const auto gritado = orden_abrir("/tmp/DATOS.XLSX");
  ASSERT_TRUE(gritado);
  EXPECT_EQ(*gritado, (Orden{"gio", "open", "file:///tmp/DATOS.XLSX"}));

  const auto negado = orden_abrir("/tmp/Horario.orvi");
  ASSERT_FALSE(negado);
  EXPECT_EQ(negado.error(), "Orvi solo abre enlaces web o de correo y archivos de Excel (.xlsx).");
  EXPECT_FALSE(orden_abrir("--version"));

  const auto mostrar = orden_mostrar_en_carpeta("/tmp/Horario 'a'.orvi");
  EXPECT_EQ(mostrar.front(), "gdbus");
  // The URI sits inside single quotes in a list, so the apostrophe in the name must arrive as %27
  // or it would end the string early.
  EXPECT_EQ(mostrar.at(mostrar.size() - 2), "['file:///tmp/Horario%20%27a%27.orvi']");
  EXPECT_EQ(mostrar.back(), "''");
  // The parent folder is opened, so an .orvi path works here although orden_abrir refuses it.
  EXPECT_EQ(orden_abrir_carpeta("/tmp/x/Horario.orvi"), (Orden{"gio", "open", "file:///tmp/x"}));
}

}  // namespace
}  // namespace orvi

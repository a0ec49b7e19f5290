/*
 * Checks how paths are compared and how the recent-files list is kept, through openings of real
 * project files and through list files written by hand. Opening a project puts its path first and
 * rewrites the list, while reading filters out what no longer exists and leaves the file alone. A
 * list that cannot be read or written must never stop a project from opening.
 */
#include "proyecto/recientes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi::prueba {
namespace {

using Rutas = std::vector<std::filesystem::path>;

TEST(MismaRuta, CompararPorComponentes) {
  struct Caso {
    std::string a, b;
    bool misma;
  };
  // The equal pairs differ in slash style, drive letter case, repeated or trailing separators, or
  // a "." after the first component. The rest must stay different: letter case elsewhere counts,
  // ".." is not resolved, a leading "." is kept, and "C:curso.orvi" is relative to the drive while
  // "C:\\curso.orvi" starts at its root.
  const std::vector<Caso> casos = {
      {"C:\\datos\\curso.orvi", "C:/datos/curso.orvi", true},
      {"c:\\datos\\curso.orvi", "C:\\datos\\curso.orvi", true},
      {"/datos//curso.orvi", "/datos/curso.orvi", true},
      {"/datos/curso.orvi/", "/datos/curso.orvi", true},
      {"/datos/./curso.orvi", "/datos/curso.orvi", true},
      {"datos/curso.orvi/.", "datos/curso.orvi", true},
      {"C:\\Datos\\curso.orvi", "C:\\datos\\curso.orvi", false},
      {"/datos/Curso.orvi", "/datos/curso.orvi", false},
      {"/datos/../datos/curso.orvi", "/datos/curso.orvi", false},
      {"/datos/curso.orvi", "datos/curso.orvi", false},
      {"./curso.orvi", "curso.orvi", false},
      {"C:curso.orvi", "C:\\curso.orvi", false},
      {"D:\\curso.orvi", "C:\\curso.orvi", false},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(misma_ruta(caso.a, caso.b), caso.misma) << caso.a << " ~ " << caso.b;
    // Swapping the arguments checks that the comparison is symmetric.
    EXPECT_EQ(misma_ruta(caso.b, caso.a), caso.misma) << caso.b << " ~ " << caso.a;
  }
}

class ArchivosRecientes : public ConCarpeta {
 protected:
  // A real project file, so that the list keeps it.
  std::filesystem::path proyecto(std::string_view nombre) {
    const auto ruta = carpeta / nombre;
    EXPECT_TRUE(guardar_proyecto(ruta, colegio()));
    return ruta;
  }
};

TEST_F(ArchivosRecientes, SinListaLaRespuestaEsVacia) { EXPECT_EQ(recientes().value(), Rutas{}); }

TEST_F(ArchivosRecientes, ElUltimoAbiertoVaPrimeroYUnaMismaRutaQuedaUnaVez) {
  const auto a = proyecto("a.orvi");
  const auto b = proyecto("b.orvi");
  ASSERT_TRUE(abrir_proyecto(estado, a));
  ASSERT_TRUE(abrir_proyecto(estado, b));
  // Opening `a` again must move it to the front, from b, a to a, b, and not add a third entry.
  ASSERT_TRUE(abrir_proyecto(estado, a));
  EXPECT_EQ(recientes().value(), (Rutas{a, b}));
  // The same file written with doubled separators and a "." replaces its entry as sent.
  const auto otra_forma = carpeta.ruta().string() + "//./a.orvi";
  ASSERT_TRUE(abrir_proyecto(estado, otra_forma));
  EXPECT_EQ(recientes().value(), (Rutas{otra_forma, b}));
  // The text is compared exactly: two-space indentation, one path a line and no newline at the
  // end.
  EXPECT_EQ(leer_bytes(lista()), fmt::format("[\n  \"{}\",\n  \"{}\"\n]", otra_forma, b.string()));
}

TEST_F(ArchivosRecientes, GuardaSeisYElSeptimoDejaFueraAlMasViejo) {
  Rutas abiertos;
  // Seven openings against a limit of six: files 6 down to 1 remain and "0.orvi", the oldest,
  // drops out.
  for (int i = 0; i < 7; ++i) {
    abiertos.push_back(proyecto(fmt::format("{}.orvi", i)));
    ASSERT_TRUE(abrir_proyecto(estado, abiertos.back()));
  }
  EXPECT_EQ(recientes().value(),
            (Rutas{abiertos[6], abiertos[5], abiertos[4], abiertos[3], abiertos[2], abiertos[1]}));
}

TEST_F(ArchivosRecientes, UnaListaDanadaSeLeeVaciaYLaSiguienteAperturaLaReemplaza) {
  const auto a = proyecto("a.orvi");
  // In order: an object instead of an array, text after the array, a number as entry, a trailing
  // comma, a byte order mark and a byte that is not UTF-8. Where `a` is named it does exist, so
  // the empty answer comes from refusing the whole list and not from dropping missing files.
  const std::vector<std::string> danadas = {R"({"a": 1})",
                                            "[\"" + a.string() + "\"] x",
                                            "[1]",
                                            "[\"" + a.string() + "\",]",
                                            "\xEF\xBB\xBF[]",
                                            "[\"\xFF\"]"};
  for (const auto& danada : danadas) {
    SCOPED_TRACE(danada);
    // The first round needs this, since no opening has created the data folder yet.
    std::filesystem::create_directories(lista().parent_path());
    escribir_bytes(lista(), danada);
    EXPECT_EQ(recientes().value(), Rutas{});
    ASSERT_TRUE(abrir_proyecto(estado, a));
    EXPECT_EQ(recientes().value(), Rutas{a});
  }
}

TEST_F(ArchivosRecientes, LoBorradoNoSeMuestraPeroSigueEnLaListaHastaLaSiguienteApertura) {
  const auto a = proyecto("a.orvi");
  const auto b = proyecto("b.orvi");
  ASSERT_TRUE(abrir_proyecto(estado, a));
  ASSERT_TRUE(abrir_proyecto(estado, b));
  std::filesystem::remove(a);
  EXPECT_EQ(recientes().value(), Rutas{b});
  // Reading hides the deleted file but does not rewrite the list, so its path is still in the text
  // until the next opening.
  EXPECT_NE(leer_bytes(lista()).find(a.string()), std::string::npos);
  ASSERT_TRUE(abrir_proyecto(estado, b));
  EXPECT_EQ(leer_bytes(lista()).find(a.string()), std::string::npos);
}

TEST_F(ArchivosRecientes, UnaListaEditadaAManoSeDaEnteraYLaSiguienteAperturaLaRecorta) {
  Rutas rutas;
  // Writing the list by hand gets past the limit of six: ten files, a folder and a repeated entry
  // make twelve, and reading must return them all in order.
  std::string texto_lista = "[";
  for (int i = 0; i < 10; ++i) {
    rutas.push_back(proyecto(fmt::format("{}.orvi", i)));
    texto_lista += fmt::format("{}\"{}\"", i == 0 ? "" : ",", rutas.back().string());
  }
  // Folders and repeated entries are kept too: only what no longer exists is dropped.
  texto_lista += fmt::format(",\"{}\",\"{}\"]", carpeta.ruta().string(), rutas[0].string());
  rutas.push_back(carpeta.ruta());
  rutas.push_back(rutas[0]);
  std::filesystem::create_directories(lista().parent_path());
  escribir_bytes(lista(), texto_lista);
  EXPECT_EQ(recientes().value(), rutas);

  const auto nuevo = proyecto("nuevo.orvi");
  ASSERT_TRUE(abrir_proyecto(estado, nuevo));
  // The new path plus the first five old ones make six.
  EXPECT_EQ(recientes().value(), (Rutas{nuevo, rutas[0], rutas[1], rutas[2], rutas[3], rutas[4]}));
}

TEST_F(ArchivosRecientes, SiLaCarpetaDeDatosNoSePuedeCrearElProyectoAbreIgual) {
  const auto a = proyecto("a.orvi");
  // A plain file with the name of the data folder makes it impossible to create folders below it.
  escribir_bytes(carpeta / "datos", "un archivo donde iría la carpeta");
  ASSERT_TRUE(abrir_proyecto(estado, a));
  EXPECT_EQ(recientes().value(), Rutas{});

  // With the data folder unknown the same holds.
  ::unsetenv("XDG_DATA_HOME");
  const char* casa = std::getenv("HOME");
  // The value is copied because the pointer from `getenv` may not survive `unsetenv`.
  const std::string casa_antes = casa == nullptr ? "" : casa;
  ::unsetenv("HOME");
  // EXPECT lets the test go on after a failure, so that HOME is put back for the tests that share
  // this process. The fixture restores XDG_DATA_HOME but not HOME.
  EXPECT_TRUE(abrir_proyecto(estado, a));
  EXPECT_EQ(recientes().value(), Rutas{});
  if (!casa_antes.empty()) ::setenv("HOME", casa_antes.c_str(), 1);
}

TEST_F(ArchivosRecientes, UnaListaQueNoSePuedeEscribirQuedaComoEstaba) {
  const auto a = proyecto("a.orvi");
  const auto b = proyecto("b.orvi");
  ASSERT_TRUE(abrir_proyecto(estado, a));
  // A path that is not valid text cannot stand in the list, which then stays as it was.
  const auto extrana = proyecto("b\xFF.orvi");
  EXPECT_TRUE(abrir_proyecto(estado, extrana));
  EXPECT_EQ(recientes().value(), Rutas{a});
  // Both steps fail before any byte of the list is touched, so the old list with `a` must survive.
  for (const auto paso : {Paso::crear_carpetas, Paso::abrir}) {
    DiscoQueFalla falla;
    falla.fallan = {paso};
    DiscoEnUso en_uso(falla);
    EXPECT_TRUE(establecer_abierto(estado, b, b, colegio()));
    EXPECT_EQ(recientes().value(), Rutas{a});
  }
  // A torn list reads as empty; that costs the user a shortcut, never a project.
  DiscoQueFalla falla;
  // This disk stores half of the text before failing, which leaves the list cut short and no
  // longer valid JSON.
  falla.fallan = {Paso::escribir};
  DiscoEnUso en_uso(falla);
  EXPECT_TRUE(establecer_abierto(estado, b, b, colegio()));
  EXPECT_EQ(recientes().value(), Rutas{});
}

}  // namespace
}  // namespace orvi::prueba

/*
 * Checks the reader of the Tamsa export and the separate step that accepts its format and version.
 * Most tests write a text to a temporary file and read it back through `leer_archivo_tamsa`, so
 * encoding, size and system errors are covered along with the JSON itself. Reading is strict about
 * the shape of known members, lenient about unknown ones, and leaves the version number to
 * `aceptar_archivo_tamsa`.
 */
#include "tamsa/archivo.hpp"

#include <gtest/gtest.h>

#include <string>

#include "apoyo/temporal.hpp"
#include "proyecto/muestras.hpp"

namespace orvi::prueba {
namespace {

using namespace std::string_literals;

constexpr std::string_view no_es_de_tamsa =
    "Este archivo no es una exportación de Tamsa para Orvi.";
// One id serves for several records and for their references, so these tests also rely on the
// reader not refusing repeated ids.
constexpr std::string_view id_a = "aaaaaaaa-0000-4000-8000-000000000001";

class LeerArchivo : public ::testing::Test {
 protected:
  // Each call overwrites the same file, so a test can try many texts in turn.
  Resultado<ArchivoTamsa> leer(std::string_view texto) {
    escribir_bytes(ruta, texto);
    return leer_archivo_tamsa(ruta);
  }
  // The whole file around one member of the root object.
  Resultado<ArchivoTamsa> con(std::string_view miembro) {
    // `miembro` must be a complete `"key": value` without a comma after it, since the closing
    // brace follows at once.
    return leer(R"({"formato": "tamsa-orvi", "version": 1, )" + std::string(miembro) + "}");
  }

  CarpetaTemporal carpeta;
  // Must stay below `carpeta`: members are initialised in order of declaration, and this path is
  // built from that folder.
  std::filesystem::path ruta = carpeta / "tamsa.json";
};

TEST_F(LeerArchivo, LaRaizSinListasEsUnArchivoVacio) {
  // Left-out members are fine, unlike a list given as null, which is refused below.
  const auto archivo = leer(R"({"formato": "tamsa-orvi", "version": 1})");
  ASSERT_TRUE(archivo) << archivo.error();
  EXPECT_FALSE(archivo->institucion);
  EXPECT_FALSE(archivo->anio_lectivo);
  EXPECT_TRUE(archivo->sedes.empty() && archivo->areas.empty() && archivo->asignaturas.empty() &&
              archivo->grados.empty() && archivo->grupos.empty() && archivo->docentes.empty() &&
              archivo->asignaciones.empty());
}

// Each text is read whole or refused whole, with the one sentence.
TEST_F(LeerArchivo, FormasRechazadas) {
  // Stops right after the version key, so each text supplies the number and closes the object
  // itself.
  const std::string raiz = R"({"formato": "tamsa-orvi", "version": )";
  // Several texts sit just past a limit: 4294967296 is one more than 32 bits hold, the institution
  // has three elements instead of two, and the group has four instead of five. The `s` suffix
  // keeps the zero byte in the string, where a plain literal would end before it. Null surnames
  // are refused although missing ones are accepted. The lone surrogate counts here because it is
  // in a name that is kept.
  const std::string rechazados[] = {
      raiz + "1.0}",
      raiz + "-1}",
      raiz + "4294967296}",
      raiz + "1, \"version\": 1}",
      "\xEF\xBB\xBF" + raiz + "1}",
      raiz + "1} {}",
      raiz + "1}\0"s,
      raiz + "1, \"sedes\": null}",
      raiz + "1, \"institucion\": [\"" + std::string(id_a) + "\", \"Colegio\", 3]}",
      raiz + "1, \"sedes\": [{\"id\": \"no-es-un-id\", \"nombre\": \"Norte\"}]}",
      raiz + "1, \"sedes\": [{\"id\": \"" + std::string(id_a) + "\"}]}",
      raiz + "1, \"docentes\": [{\"id\": \"" + std::string(id_a) +
          R"(", "nombres": "Ana", "apellidos": null}]})",
      raiz + "1, \"grupos\": [[\"" + std::string(id_a) + "\", \"" + std::string(id_a) +
          R"(", null, "6º"]]})",
      raiz + "1, \"sedes\": [{\"id\": \"" + std::string(id_a) + R"(", "nombre": "\ud800"}]})",
      R"(["tamsa-orvi", 1])",
      "",
      "nada",
  };
  for (const auto& texto : rechazados) {
    const auto archivo = leer(texto);
    ASSERT_FALSE(archivo) << texto;
    EXPECT_EQ(archivo.error(), no_es_de_tamsa) << texto;
  }
  // 256 is one more than eight bits hold, and 2.5 is not whole.
  for (const char* intensidad : {"256", "2.5"}) {
    const auto archivo = con(fmt::format(
        R"("asignaciones": [{{"id": "{0}", "asignatura_id": "{0}", "grupo_id": "{0}",
            "docente_id": "{0}", "intensidad_horaria": {1}}}])",
        id_a, intensidad));
    ASSERT_FALSE(archivo) << intensidad;
    EXPECT_EQ(archivo.error(), no_es_de_tamsa);
  }
}

TEST_F(LeerArchivo, ObjetosYArreglosDicenLoMismo) {
  // The root and its records may be arrays, read by position, or objects, and both may be mixed in
  // one list. Arrays may stop early: the root here has no assignments and the subject lacks its
  // last field. The ids come in braces and capitals, without hyphens and as a URN, and all must be
  // read. Doubled braces are how fmt writes a single one.
  const auto archivo = leer(fmt::format(R"(["tamsa-orvi", 0, ["{0}", "Colegio"], null,
      [{{"id": "{{AAAAAAAA-0000-4000-8000-000000000002}}", "nombre": "Norte", "nuevo": [[[{{}}]]]}}],
      [], [["aaaaaaaa000040008000000000000003", "Física", null]],
      [], [["urn:uuid:{0}", "{0}", null, "", "A"], {{"nombre": "B", "sede_id": "{0}", "id": "{0}"}}],
      [{{"id": "{0}", "nombres": "Ana"}}]]
      )",
                                        id_a));
  ASSERT_TRUE(archivo) << archivo.error();
  EXPECT_EQ(archivo->version, 0u);
  EXPECT_EQ(archivo->institucion->nombre, "Colegio");
  EXPECT_FALSE(archivo->anio_lectivo);
  EXPECT_EQ(texto_uuid(archivo->sedes.at(0).id), "aaaaaaaa-0000-4000-8000-000000000002");
  EXPECT_EQ(archivo->asignaturas.at(0).nombre, "Física");
  EXPECT_FALSE(archivo->asignaturas[0].abreviatura);
  EXPECT_FALSE(archivo->asignaturas[0].area_id);
  ASSERT_EQ(archivo->grupos.size(), 2u);
  // An empty grade is present and empty, while a group without the key has none at all. Missing
  // surnames become an empty text instead.
  EXPECT_EQ(archivo->grupos[0].grado, std::optional<std::string>(""));
  EXPECT_FALSE(archivo->grupos[1].grado);
  EXPECT_EQ(archivo->docentes.at(0).apellidos, "");
  // Texts stand as written, blanks and all; the version only matters on acceptance.
  const auto sin_recortar = con(R"("areas": [[")" + std::string(id_a) + R"(", "  Arte  "]])");
  ASSERT_TRUE(sin_recortar);
  EXPECT_EQ(sin_recortar->areas.at(0).nombre, "  Arte  ");
  // Version 9 is read without complaint, and blanks may follow the root, unlike a second value or
  // a zero byte.
  EXPECT_TRUE(leer(R"({"formato": "tamsa-orvi", "version": 9})"
                   "\n\r\t "));
}

TEST_F(LeerArchivo, UnaClaveDesconocidaSeSaltaConTodoLoQueLleve) {
  // With 100,000 nested arrays, skipping by one recursive call for each level could exhaust the
  // stack. The unknown "x" also holds a lone surrogate, which is harmless in a value that is
  // skipped.
  const std::string profundo = std::string(100'000, '[') + std::string(100'000, ']');
  const auto archivo = con(R"("extra": )" + profundo + R"(, "sedes": [{"id": ")" +
                           std::string(id_a) + R"(", "nombre": "Norte", "x": "\ud800"}])");
  ASSERT_TRUE(archivo) << archivo.error();
  EXPECT_EQ(archivo->sedes.at(0).nombre, "Norte");
}

TEST_F(LeerArchivo, ElArchivoQueNoSePuedeLeer) {
  EXPECT_EQ(leer_archivo_tamsa(carpeta / "no-esta.json").error(),
            "No se pudo abrir el archivo: No such file or directory");
  EXPECT_EQ(leer_archivo_tamsa(carpeta.ruta()).error(),
            "No se pudo abrir el archivo: Is a directory");
  // The text is split because escapes are not processed inside a raw literal. A bad byte gets the
  // sentence about reading the file, not the one about the format.
  EXPECT_EQ(leer(R"({"formato": "tamsa-orvi", "version": 1, "x": ")"
                 "\xff\"}")
                .error(),
            "No se pudo abrir el archivo: stream did not contain valid UTF-8");
}

// Far more than any school, so that a file made to stall the merge is turned away at once.
TEST_F(LeerArchivo, UnArchivoDemasiadoGrande) {
  const std::string demasiado = "No se pudo abrir el archivo: el archivo es demasiado grande";
  // 17 << 20 is 17,825,792 letters. They sit under an unknown key that would otherwise be skipped,
  // so the size alone causes the refusal.
  EXPECT_EQ(con(R"("x": ")" + std::string(17 << 20, 'a') + "\"").error(), demasiado);
  // Groups have a limit of their own: 1,000 pass and 1,001 do not, although that text is only
  // about 100 kB.
  const auto grupos = [&](std::size_t cantidad) {
    std::string lista;
    for (std::size_t i = 0; i < cantidad; ++i) {
      lista += fmt::format(R"({}["{}", "{}", null, "6", "{}"])", i ? "," : "", id_a, id_a, i);
    }
    return con(R"("grupos": [)" + lista + "]");
  };
  EXPECT_TRUE(grupos(1'000));
  EXPECT_EQ(grupos(1'001).error(), demasiado);
}

TEST(AceptarArchivo, PrimeroElFormatoLuegoLaVersion) {
  // A null `error` means that the file must be accepted. The format has to match exactly, in
  // letter case and without a trailing blank, and the last case is wrong in both fields to show
  // that the format is judged first.
  const struct {
    const char* formato;
    std::uint32_t version;
    const char* error;
  } casos[] = {
      {"tamsa-orvi", 0, nullptr},
      {"tamsa-orvi", 1, nullptr},
      {"tamsa-orvi", 2, "Este archivo viene de una versión más nueva de Tamsa. Actualiza Orvi."},
      {"tamsa-orvi", 4294967295,
       "Este archivo viene de una versión más nueva de Tamsa. Actualiza Orvi."},
      {"Tamsa-Orvi", 1, "Este archivo no es una exportación de Tamsa para Orvi."},
      {"tamsa-orvi ", 2, "Este archivo no es una exportación de Tamsa para Orvi."},
  };
  for (const auto& caso : casos) {
    ArchivoTamsa archivo;
    archivo.formato = caso.formato;
    archivo.version = caso.version;
    const auto aceptado = aceptar_archivo_tamsa(archivo);
    if (caso.error == nullptr) {
      EXPECT_TRUE(aceptado) << caso.formato << caso.version;
    } else {
      EXPECT_EQ(aceptado.error(), caso.error) << caso.formato << caso.version;
    }
  }
}

}  // namespace
}  // namespace orvi::prueba

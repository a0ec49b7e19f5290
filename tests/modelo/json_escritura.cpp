/*
 * Checks the text a_json makes of the model in its two styles, Estilo::respuesta and
 * Estilo::archivo. Small records built by hand show how escapes, empty lists and absent values
 * come out. The sample schools go from disk through leer_colegio, are read by leer_json or
 * desde_valor, and are written again, so a change in key order or white space shows as a
 * difference with the file. A result is tested before it is used where a failure is expected or
 * would spoil the next lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "modelo/respuestas.hpp"

namespace orvi {
namespace {

// Binary mode keeps the line ends as stored, which the byte by byte comparisons need. A file that
// can't be opened gives an empty text, and leer_json refuses that.
std::string leer_colegio(const char* nombre) {
  std::ifstream archivo(std::string(ORVI_COLEGIOS) + "/" + nombre + ".orvi", std::ios::binary);
  std::stringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

TEST(Escritura, ProyectoVacioEnAmbasFormas) {
  Proyecto proyecto;
  proyecto.institucion.nombre = "Colegio \"San José\"\t\\ñ\x01";
  proyecto.anio_lectivo.nombre = "2026/27";
  EXPECT_EQ(
      *a_json(proyecto, Estilo::respuesta),
      R"({"version":1,"institucion":{"tamsa_id":null,"nombre":"Colegio \"San José\"\t\\ñ\u0001"},)"
      R"("anio_lectivo":{"tamsa_id":null,"nombre":"2026/27"},"configuracion":{"dias":[],"horas":[],)"
      R"("recreos":[],"nombre_jornada":"Jornada principal","otras_jornadas":[]},"sedes":[],"areas":[],)"
      R"("asignaturas":[],"grupos":[],"docentes":[],"aulas":[],"asignaciones":[],"horario":[]})");
  const auto archivo = *a_json(proyecto, Estilo::archivo);
  EXPECT_EQ(archivo.substr(0, 16), "{\n  \"version\": 1");
  EXPECT_NE(archivo.find("  \"sedes\": [],\n"), std::string::npos);
  EXPECT_EQ(archivo.back(), '}');
}

TEST(Escritura, FranjaSinJornadaOmiteLaClave) {
  Docente docente;
  // Presence decides, not value: the all-zero Uuid is written because it is there, while nullopt
  // drops the key. max_horas_dia differs: without a value it is written as null.
  docente.no_disponible = {{Dia::martes, 2, std::nullopt}, {Dia::lunes, 0, Uuid{}}};
  const auto texto = *a_json(docente, Estilo::respuesta);
  EXPECT_NE(
      texto.find(
          R"("no_disponible":[{"dia":"martes","hora":2},{"dia":"lunes","hora":0,"jornada":"00000000-0000-0000-0000-000000000000"}])"),
      std::string::npos);
  EXPECT_NE(texto.find(R"("max_horas_dia":null)"), std::string::npos);
}

// The files of the example schools were written by Orvi: reading and writing them back gives
// the same bytes, and the reply form is the file form without its white space.
TEST(Escritura, LosColegiosDeEjemploVuelvenByteAByte) {
  for (const char* nombre : {"pequeno", "mediano", "grande"}) {
    const std::string texto = leer_colegio(nombre);
    auto proyecto = leer_json<Proyecto>(texto);
    ASSERT_TRUE(proyecto) << nombre << ": " << proyecto.error();
    EXPECT_EQ(*a_json(*proyecto, Estilo::archivo), texto) << nombre;
    EXPECT_EQ(*a_json(*proyecto, Estilo::respuesta), nlohmann::ordered_json::parse(texto).dump())
        << nombre;
    // nlohmann::json sorts an object's keys, so desde_valor gets them in another order than the
    // file's. The text still matches because a_json writes them in its own fixed order.
    auto por_valor = desde_valor<Proyecto>(nlohmann::json::parse(texto));
    ASSERT_TRUE(por_valor) << por_valor.error();
    EXPECT_EQ(*a_json(*por_valor, Estilo::archivo), texto) << nombre;
  }
}

TEST(Escritura, RutaQueNoEsUtf8NoSeEscribe) {
  // The byte 0xff can't occur in UTF-8, so the path has no JSON text and a_json gives an error.
  ProyectoAbierto abierto{std::filesystem::path("/tmp/a\xff.orvi"), Proyecto{}, {}};
  auto texto = a_json(abierto, Estilo::respuesta);
  ASSERT_FALSE(texto);
  EXPECT_EQ(texto.error(), "path contains invalid UTF-8 characters");
  abierto.ruta = "/tmp/año.orvi";
  // The 25 are bytes: ñ takes two of them.
  EXPECT_EQ(a_json(abierto, Estilo::respuesta)->substr(0, 25), R"({"ruta":"/tmp/año.orvi",)");
}

TEST(Escritura, CopiaIndependiente) {
  auto original = *leer_json<Proyecto>(leer_colegio("pequeno"));
  Proyecto copia = original;
  // The changes reach different depths: the lists themselves, a list inside a record and a string
  // inside a record. A copy that shared any of these would alter what original writes.
  copia.horario.emplace_back();  // the sample schools come without a timetable
  copia.asignaciones.pop_back();
  copia.docentes.front().no_disponible.push_back({Dia::domingo, 9, std::nullopt});
  copia.grupos.front().nombre += "x";
  EXPECT_EQ(*a_json(original, Estilo::archivo), leer_colegio("pequeno"));
}

}  // namespace
}  // namespace orvi

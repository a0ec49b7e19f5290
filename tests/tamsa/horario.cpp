/*
 * Checks the timetable file for Tamsa in two stages. The ArchivoHorario tests turn a project in
 * memory into the file's contents with archivo_horario_tamsa, where the date is an argument and
 * the result can be compared exactly. The ExportarTamsa tests save and open a project first, then
 * call escribir_archivo_tamsa, which works on the open project in estado and writes to disk. Both
 * start from con_horario(), whose gaps in links and references decide which ids and names come out
 * empty.
 */
#include "tamsa/horario.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "apoyo/escuela.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"
#include "tamsa/ids.hpp"

namespace orvi::prueba {
namespace {

using nlohmann::ordered_json;

// The sample school with some of Tamsa's ids and a timetable that holds a clash, a shared
// class, a class of the "Tarde" jornada, and classes that the file leaves out.
Proyecto con_horario() {
  // Only the first element of these lists is linked, so the export has both rows full of ids and
  // rows with null in their place.
  Proyecto p = escuela();
  p.institucion.tamsa_id = tid(1);
  p.sedes[0].tamsa_id = tid(3);
  p.asignaturas[0].tamsa_id = tid(6);
  p.grupos[0].tamsa_id = tid(9);
  p.docentes[0].tamsa_id = tid(11);
  p.asignaciones[0].tamsa_id = tid(13);
  // The class is shared with 10 A and Ana, but its row names only the main group and teacher, 10 B
  // and Luis Gómez.
  p.asignaciones[1].grupos_extra = {ids::grupo_10a};
  p.asignaciones[1].docentes_extra = {ids::ana};
  const Uuid de_la_tarde = id_de(62);
  p.asignaciones.push_back(
      {de_la_tarde, {}, ids::quimica, ids::grupo_tarde, ids::luis, 3, 2, false, {}, {}});
  // The classes are out of order on purpose, as the rows must come sorted by day and period. Room
  // id_de(99) does not exist, which gives a null room but keeps the row.
  p.horario = {
      clase(90, de_la_tarde, Dia::martes, 3),
      clase(91, ids::quimica_10b, Dia::lunes, 0, id_de(99)),
      clase(92, id_de(98), Dia::lunes, 0),     // its assignment is gone
      clase(93, de_la_tarde, Dia::martes, 7),  // beyond the principal jornada
      clase(94, ids::matematicas_10a, Dia::lunes, 0, ids::aula),
  };
  return p;
}

TEST(ArchivoHorario, UnaFilaPorClaseConLasHorasDeLaJornadaDeSuGrupo) {
  const auto archivo = archivo_horario_tamsa(con_horario(), "2026-12-29");
  const auto texto = a_json(archivo, Estilo::archivo).value();
  // ordered_json keeps the keys in the order read. A plain json object would sort them, and the
  // comparison below could not notice a wrong order.
  const auto leido = ordered_json::parse(texto);
  // Keys in order, two blanks a level: exactly the project file's form.
  EXPECT_EQ(leido.dump(2), texto);
  EXPECT_EQ(leido["formato"], "orvi-horario");
  EXPECT_EQ(leido["version"], 1);
  EXPECT_EQ(leido["generado"], "2026-12-29");
  EXPECT_EQ(leido["institucion"].dump(),
            R"({"tamsa_id":"7a000000-0000-0000-0000-000000000001","nombre":"Colegio San José"})");
  EXPECT_EQ(leido["anio_lectivo"].dump(), R"({"tamsa_id":null,"nombre":"2027"})");
  EXPECT_EQ(leido["jornada"]["dias"].dump(),
            R"(["lunes","martes","miercoles","jueves","viernes"])");
  // The header lists only the six periods of the principal jornada. A row carries its own times,
  // so the fourth period of 11 T says 15:30, from "Tarde".
  EXPECT_EQ(leido["jornada"]["horas"].size(), 6u);
  EXPECT_EQ(leido["jornada"]["horas"][5].dump(), R"({"numero":6,"inicio":"11:10","fin":"12:00"})");
  EXPECT_EQ(leido["jornada"]["recreos"], ordered_json::array());
  // Parsing and dumping the expected rows makes their layout here irrelevant, while key order
  // still counts. Ids are in hexadecimal: tid(13) ends in 0d and tid(11) in 0b.
  const auto filas = ordered_json::parse(R"([
    {"asignacion_tamsa_id": null, "asignatura_tamsa_id": null, "grupo_tamsa_id": null,
     "docente_tamsa_id": null, "sede_tamsa_id": "7a000000-0000-0000-0000-000000000003",
     "dia": "lunes", "hora": 1, "inicio": "07:00", "fin": "07:50", "asignatura": "Química",
     "grupo": "10 B", "docente": "Luis Gómez", "aula": null},
    {"asignacion_tamsa_id": "7a000000-0000-0000-0000-00000000000d",
     "asignatura_tamsa_id": "7a000000-0000-0000-0000-000000000006",
     "grupo_tamsa_id": "7a000000-0000-0000-0000-000000000009",
     "docente_tamsa_id": "7a000000-0000-0000-0000-00000000000b",
     "sede_tamsa_id": "7a000000-0000-0000-0000-000000000003",
     "dia": "lunes", "hora": 1, "inicio": "07:00", "fin": "07:50", "asignatura": "Matemáticas",
     "grupo": "10 A", "docente": "Ana Pérez", "aula": "Aula 1"},
    {"asignacion_tamsa_id": null, "asignatura_tamsa_id": null, "grupo_tamsa_id": null,
     "docente_tamsa_id": null, "sede_tamsa_id": "7a000000-0000-0000-0000-000000000003",
     "dia": "martes", "hora": 4, "inicio": "15:30", "fin": "16:20", "asignatura": "Química",
     "grupo": "11 T", "docente": "Luis Gómez", "aula": null}])");
  EXPECT_EQ(leido["clases"].dump(2), filas.dump(2));
}

TEST(ArchivoHorario, LoQueYaNoExisteQuedaVacio) {
  Proyecto p = con_horario();
  // The class of Matemáticas stays in the timetable, and its assignment now points to three
  // elements that are gone.
  p.grupos.erase(p.grupos.begin());            // 10 A
  p.docentes.erase(p.docentes.begin());        // Ana
  p.asignaturas.erase(p.asignaturas.begin());  // Matemáticas
  const auto archivo = archivo_horario_tamsa(p, "2026-12-29");
  ASSERT_EQ(archivo.clases.size(), 3u);
  // This is that class, second after sorting. The site comes from the group, so it is lost too.
  // Without a group the times are those of the principal jornada, and the room, held by the class
  // itself, remains.
  const ClaseIntercambio& huerfana = archivo.clases[1];
  EXPECT_EQ(huerfana.asignacion_tamsa_id, tid(13));
  EXPECT_FALSE(huerfana.asignatura_tamsa_id || huerfana.grupo_tamsa_id ||
               huerfana.docente_tamsa_id || huerfana.sede_tamsa_id);
  EXPECT_EQ(huerfana.asignatura + huerfana.grupo + huerfana.docente, "");
  EXPECT_EQ(huerfana.inicio, "07:00");
  EXPECT_EQ(huerfana.aula, "Aula 1");
}

class ExportarTamsa : public ConCarpeta {
 protected:
  // ASSERT leaves only this helper, not the test that called it; the failure is still recorded.
  void abrir(const Proyecto& proyecto) {
    ASSERT_TRUE(guardar_proyecto(ruta, proyecto));
    ASSERT_TRUE(abrir_proyecto(estado, ruta));
  }

  std::filesystem::path ruta = carpeta / "curso.orvi";
  std::filesystem::path destino = carpeta / "para-tamsa.json";
};

TEST_F(ExportarTamsa, EscribeElArchivoYCuentaLasFilas) {
  abrir(con_horario());
  const auto antes = leer_bytes(ruta);
  // The old contents are far longer than the export. If the file were written over without being
  // replaced, the remains would make the parse below fail.
  escribir_bytes(destino, std::string(100'000, 'x'));
  const auto respuesta = escribir_archivo_tamsa(estado, destino);
  ASSERT_TRUE(respuesta) << respuesta.error();
  // Two of the three rows have no assignment id from Tamsa: Química in 10 B and in 11 T.
  EXPECT_EQ(a_json(*respuesta, Estilo::respuesta).value(), R"({"clases":3,"sin_tamsa":2})");
  const auto escrito = ordered_json::parse(leer_bytes(destino));
  EXPECT_EQ(escrito["clases"].size(), 3u);
  // The date is the real one here, so only its length is checked: ten characters, as in
  // 2026-12-29.
  EXPECT_EQ(escrito["generado"].get<std::string>().size(), 10u);
  EXPECT_EQ(leer_bytes(ruta), antes);
}

TEST_F(ExportarTamsa, LoQueNoSeEscribe) {
  // The fixture opens nothing by itself, so this call has no project to export.
  EXPECT_EQ(escribir_archivo_tamsa(estado, destino).error(), "No hay ningún horario abierto.");
  Proyecto vacio = con_horario();
  vacio.horario.clear();
  abrir(vacio);
  EXPECT_EQ(escribir_archivo_tamsa(estado, destino).error(),
            "El horario está vacío. Genéralo o arma las clases antes de enviarlo a Tamsa.");
  EXPECT_FALSE(std::filesystem::exists(destino));

  // Only a timetable with no class at all is refused.
  Proyecto huerfano = con_horario();
  // The five classes are still in the timetable but none has an assignment, so the file is written
  // with an empty list.
  huerfano.asignaciones.clear();
  abrir(huerfano);
  EXPECT_EQ(a_json(escribir_archivo_tamsa(estado, destino).value(), Estilo::respuesta).value(),
            R"({"clases":0,"sin_tamsa":0})");
  EXPECT_EQ(ordered_json::parse(leer_bytes(destino))["clases"], ordered_json::array());

  DiscoQueFalla disco_roto;
  disco_roto.fallan = {Paso::abrir};
  // Declared after the disk it puts to use, so it is destroyed first and the disk outlives its
  // use.
  DiscoEnUso en_uso(disco_roto);
  EXPECT_EQ(escribir_archivo_tamsa(estado, carpeta / "otro.json").error(),
            "No se pudo guardar el archivo: Permission denied");
}

}  // namespace
}  // namespace orvi::prueba

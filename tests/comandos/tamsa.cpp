/*
 * Drives the windowless host through one long exchange with Tamsa: a file imported twice into the
 * open project, a series of files that must be refused, and the schedule sent back. The steps
 * share one project file and depend on their order: the project must exist before an import, the
 * second import needs what the first one left, and the class placed near the end gives the export
 * something to write. The project file is read back along the way, to show that a change was saved
 * and that a refusal left it alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::escribir;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

// Several records are bare arrays read by position: a group is its id, the ids of its sede and
// grade, a null and its letter; an assignment is its id, those of its subject, group and teacher,
// and a number. An id is repeated where another record cites it, so the one ending in 7 must match
// in the group and in the assignment.
const json de_tamsa = json::parse(R"({
  "formato": "tamsa-orvi", "version": 1,
  "institucion": {"id": "dddddddd-0000-4000-8000-000000000001", "nombre": "Colegio Andino"},
  "anio_lectivo": ["dddddddd-0000-4000-8000-000000000002", "2026"],
  "sedes": [["dddddddd-0000-4000-8000-000000000003", "Sede Centro"]],
  "areas": [["dddddddd-0000-4000-8000-000000000004", "Ciencias"]],
  "asignaturas": [{"id": "dddddddd-0000-4000-8000-000000000005", "nombre": "Física",
                   "area_id": "dddddddd-0000-4000-8000-000000000004"}],
  "grados": [["dddddddd-0000-4000-8000-000000000006", "10º"]],
  "grupos": [["dddddddd-0000-4000-8000-000000000007", "dddddddd-0000-4000-8000-000000000003",
              "dddddddd-0000-4000-8000-000000000006", null, "A"]],
  "docentes": [["dddddddd-0000-4000-8000-000000000008", "Ana", "Ruiz"]],
  "asignaciones": [["dddddddd-0000-4000-8000-000000000009",
                    "dddddddd-0000-4000-8000-000000000005",
                    "dddddddd-0000-4000-8000-000000000007",
                    "dddddddd-0000-4000-8000-000000000008", 3]]
})");

TEST(SinVentanaTamsa, TraerDeTamsaYEnviarleElHorario) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  const auto ruta = carpeta / "curso.orvi";
  const auto archivo = carpeta / "de-tamsa.json";
  const auto destino = carpeta / "para-tamsa.json";
  escribir(archivo, de_tamsa.dump(2));
  EXPECT_EQ(host.llamar("importar_tamsa", {{"ruta", archivo.string()}})["error"],
            "No hay ningún horario abierto.");
  // Still with no project open, yet the answer is about the missing key: the arguments are checked
  // first.
  EXPECT_EQ(host.llamar("importar_tamsa", json::object())["error"],
            "invalid args `ruta` for command `importar_tamsa`: command importar_tamsa missing "
            "required key ruta");

  respuesta(host.llamar(
      "crear_proyecto",
      {{"ruta", ruta.string()},
       {"institucion", {{"nombre", "Colegio Andino"}}},
       {"anio_lectivo", {{"nombre", "2026"}}},
       {"configuracion",
        {{"dias", {"lunes", "martes", "miercoles"}},
         {"horas",
          {{{"inicio", "07:00"}, {"fin", "07:50"}}, {{"inicio", "07:50"}, {"fin", "08:40"}}}}}}}));
  EXPECT_EQ(host.llamar("exportar_tamsa", {{"ruta", destino.string()}})["error"],
            "El horario está vacío. Genéralo o arma las clases antes de enviarlo a Tamsa.");

  // The new project already holds one sede, and the import takes it over instead of adding a
  // second: hence 0 new and 1 updated, and a single sede afterwards.
  const auto primera = respuesta(host.llamar("importar_tamsa", {{"ruta", archivo.string()}}));
  EXPECT_EQ(primera["copia"], (carpeta / "curso.antes-de-tamsa.orvi").string());
  EXPECT_EQ(
      primera["resumen"]["lineas"],
      json({"Sedes: 0 nuevas y 1 actualizadas", "Áreas: 1 nuevas y 0 actualizadas",
            "Asignaturas: 1 nuevas y 0 actualizadas", "Grupos: 1 nuevos y 0 actualizados",
            "Docentes: 1 nuevos y 0 actualizados", "Asignaciones: 1 nuevas y 0 actualizadas"}));
  EXPECT_EQ(primera["resumen"]["avisos"], json::array());
  const auto proyecto = primera["proyecto"];
  EXPECT_EQ(proyecto["sedes"].size(), 1u);
  // The file cites the grade by id; the project's group carries its name.
  EXPECT_EQ(proyecto["grupos"][0]["grado"], "10º");
  EXPECT_EQ(json::parse(leer_archivo(ruta)), proyecto);

  // The same file again must match what is already there: an equal project means nothing was
  // duplicated.
  const auto segunda = respuesta(host.llamar("importar_tamsa", {{"ruta", archivo.string()}}));
  EXPECT_EQ(segunda["proyecto"], proyecto);
  EXPECT_EQ(segunda["resumen"]["lineas"][5], "Asignaciones: 0 nuevas y 1 actualizadas");

  // Files that are not what they claim are refused with a sentence, and change nothing.
  const auto antes = leer_archivo(ruta);
  auto otro_colegio = de_tamsa;
  // Only the id changes and the name stays "Colegio Andino", so it is the id that tells one school
  // from another.
  otro_colegio["institucion"]["id"] = "dddddddd-0000-4000-8000-0000000000ff";
  auto de_mas = de_tamsa;
  de_mas["version"] = 2;
  auto mal_tipo = de_tamsa;
  mal_tipo["asignaciones"][0][4] = "3";
  const std::string no_es = "Este archivo no es una exportación de Tamsa para Orvi.";
  // The last four cases are a file cut short, one with a byte order mark, brackets nested 500,000
  // deep, which must be refused without exhausting the stack, and a final byte that begins a UTF-8
  // character and never ends it, which gets the reading error instead.
  const struct {
    std::string contenido;
    std::string error;
  } malos[] = {
      {otro_colegio.dump(), "Este archivo es de otro colegio (Colegio Andino)."},
      {de_mas.dump(), "Este archivo viene de una versión más nueva de Tamsa. Actualiza Orvi."},
      {mal_tipo.dump(), no_es},
      {de_tamsa.dump().substr(0, 300), no_es},
      {"\xEF\xBB\xBF" + de_tamsa.dump(), no_es},
      {std::string(500'000, '[') + std::string(500'000, ']'), no_es},
      {de_tamsa.dump() + "\xC3", "No se pudo abrir el archivo: stream did not contain valid UTF-8"},
  };
  for (const auto& malo : malos) {
    escribir(archivo, malo.contenido);
    EXPECT_EQ(host.llamar("importar_tamsa", {{"ruta", archivo.string()}})["error"], malo.error)
        << malo.contenido.substr(0, 80);
    EXPECT_EQ(leer_archivo(ruta), antes);
  }

  // Hours count from zero, so 1 is the second one, and the exported class starts at 07:50.
  const auto con_clase = respuesta(host.llamar(
      "colocar_clase",
      {{"asignacion_id", proyecto["asignaciones"][0]["id"]}, {"dia", "martes"}, {"hora", 1}}));
  EXPECT_EQ(respuesta(host.llamar("exportar_tamsa", {{"ruta", destino.string()}})),
            json({{"clases", 1}, {"sin_tamsa", 0}}));
  const auto enviado = json::parse(leer_archivo(destino));
  EXPECT_EQ(enviado["formato"], "orvi-horario");
  // The class goes out under the id its assignment had in the imported file.
  EXPECT_EQ(enviado["clases"][0]["asignacion_tamsa_id"], "dddddddd-0000-4000-8000-000000000009");
  EXPECT_EQ(enviado["clases"][0]["grupo"], "10º A");
  EXPECT_EQ(enviado["clases"][0]["inicio"], "07:50");
  EXPECT_EQ(json::parse(leer_archivo(ruta)), con_clase);
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

// The template workbook as another program reads it: sheets, titles, formats, widths, frozen
// rows, drop-down lists and the rows of each sheet, each cell a number only where it reads
// back as the same text.

#include "plantilla/escritura.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoyo/escuela.hpp"
#include "apoyo/externo.hpp"
#include "apoyo/temporal.hpp"
#include "plantilla/numeros.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the Python reader on the workbook and parses what it prints as JSON. A bad exit code is
// recorded without stopping; if the output is not JSON either, parse throws and the test fails
// there.
json leer(const std::filesystem::path& ruta) {
  const auto salida =
      prueba::ejecutar({prueba::python(), prueba::lector_de_libros().string(), ruta.string()});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  return json::parse(salida.texto);
}

// Finds the first sheet with this name and returns a reference into libro, so libro must outlive
// the result. A missing sheet is recorded as a failure and gives a null value.
const json& hoja(const json& libro, std::string_view nombre) {
  for (const auto& h : libro["hojas"]) {
    if (h["nombre"] == nombre) return h;
  }
  // Static, because the function returns a reference that must stay valid after it ends.
  static const json ninguna;
  ADD_FAILURE() << "no sheet " << nombre;
  return ninguna;
}

TEST(Plantilla, EsElLibroQueSeDescribe) {
  const prueba::CarpetaTemporal carpeta;
  const Proyecto proyecto = prueba::escuela();
  ASSERT_TRUE(escribir_plantilla(proyecto, carpeta / "plantilla"));  // no extension is added
  // openpyxl wants one.
  std::filesystem::rename(carpeta / "plantilla", carpeta / "plantilla.xlsx");
  const json libro = leer(carpeta / "plantilla.xlsx");

  std::vector<std::string> nombres;
  for (const auto& h : libro["hojas"]) nombres.push_back(h["nombre"]);
  // ElementsAre also fixes the order of the sheets and allows no others.
  EXPECT_THAT(nombres, ElementsAre("Instrucciones", "Asignaturas", "Aulas", "Grupos", "Docentes",
                                   "Asignaciones"));

  const json& inicio = hoja(libro, "Instrucciones");
  // 0.7109375 is 91/128, which a double holds exactly, so the sum can be compared for equality.
  EXPECT_EQ(inicio["anchos"]["A"], 100.0 + 0.7109375);  // the writer's padding
  EXPECT_EQ(inicio["inmovilizado"], nullptr);
  // Pairs that begin with a string become a JSON object, compared as a whole: a height reported
  // for any row other than 1, 7 and 13 would fail here.
  EXPECT_EQ(inicio["altos"], json({{"1", 21.0}, {"7", 30.0}, {"13", 30.0}}));
  const json& celdas = inicio["celdas"];
  EXPECT_EQ(celdas["A1"]["valor"], "Plantilla de datos de Orvi");
  EXPECT_EQ(celdas["A1"]["formato"]["tamano"], 16);
  EXPECT_EQ(celdas["A1"]["formato"]["negrita"], true);
  EXPECT_EQ(celdas["A2"]["valor"], "Colegio San José · Año escolar 2027");
  EXPECT_EQ(celdas["A2"]["formato"]["vertical"], "top");
  EXPECT_EQ(celdas["A2"]["formato"]["ajustar"], true);
  EXPECT_EQ(celdas["A3"]["valor"], nullptr) << "an empty text with its format";
  EXPECT_EQ(celdas["A3"]["formato"]["ajustar"], true);
  EXPECT_EQ(celdas["A8"]["valor"], "5. Guarda el archivo y en Orvi pulsa «Cargar plantilla».");
  EXPECT_EQ(celdas["A14"]["valor"],
            "Lo mismo para dos docentes en una misma clase (por ejemplo: Nora Vidal + Tomás "
            "Ibarra).");
  // A3 above is a cell with a null value, but here the key itself must be missing: the
  // instructions end at row 14.
  EXPECT_FALSE(celdas.contains("A15"));

  const json& grupos = hoja(libro, "Grupos");
  // The frozen position names the first cell that scrolls, so A2 keeps row 1 in view and freezes
  // no column.
  EXPECT_EQ(grupos["inmovilizado"], "A2");
  const json& titulo = grupos["celdas"]["A1"];
  EXPECT_EQ(titulo["valor"], "Grado");
  EXPECT_EQ(titulo["formato"]["negrita"], true);
  EXPECT_EQ(titulo["formato"]["color"], "FFFFFF");
  EXPECT_EQ(titulo["formato"]["fondo"], "16203A");
  EXPECT_EQ(titulo["formato"]["borde"], json({"thin", "thin", "thin", "thin"}));
  EXPECT_EQ(grupos["anchos"]["B"], 10.0 + 0.7109375);
  EXPECT_EQ(grupos["anchos"]["E"], 20.0 + 0.7109375);
  // Groups in natural order: 9 X, 10 A, 10 B, 11 T. A grade is a number, a group's name text.
  EXPECT_EQ(grupos["celdas"]["A2"]["valor"], 9);
  EXPECT_EQ(grupos["celdas"]["A2"]["tipo"], "n");
  EXPECT_EQ(grupos["celdas"]["B2"]["valor"], "X");
  EXPECT_EQ(grupos["celdas"]["C2"]["valor"], "Norte");
  EXPECT_EQ(grupos["celdas"]["D2"]["valor"], "Jornada principal");
  EXPECT_EQ(grupos["celdas"]["E2"]["valor"], "Aula N1");
  EXPECT_EQ(grupos["celdas"]["D5"]["valor"], "Tarde");
  EXPECT_EQ(grupos["celdas"]["A2"]["formato"]["negrita"], false) << "data cells carry no format";
  // The shifts are written into the formula as quoted text, while the classrooms point to the
  // first column of the Aulas sheet. Both ranges skip the title row and run past the data, so rows
  // added by hand get the lists too.
  EXPECT_EQ(
      grupos["validaciones"],
      json::parse(R"([{"rango":"D2:D1000","tipo":"list","formula":"\"Jornada principal,Tarde\""},
                            {"rango":"E2:E1000","tipo":"list","formula":"Aulas!$A$2:$A$1000"}])"));

  EXPECT_EQ(hoja(libro, "Asignaturas")["validaciones"][0]["formula"],
            "\"Mejor temprano,Mejor tarde,No a primera hora,No a última hora\"");
  EXPECT_EQ(hoja(libro, "Aulas")["validaciones"][0]["rango"], "C2:C1000");
  const json& asignaciones = hoja(libro, "Asignaciones");
  // This sheet's lists reach row 2000, but the subjects they point to end at row 1000, like the
  // lists on the Grupos sheet.
  EXPECT_EQ(asignaciones["validaciones"],
            json::parse(R"([{"rango":"B2:B2000","tipo":"list","formula":"Asignaturas!$A$2:$A$1000"},
                            {"rango":"F2:F2000","tipo":"list","formula":"\"Sí,No\""}])"));
  EXPECT_EQ(asignaciones["celdas"]["A2"]["valor"], "10 A");
  EXPECT_EQ(asignaciones["celdas"]["D2"]["valor"], 4);
  EXPECT_EQ(asignaciones["celdas"]["F3"]["valor"], "Sí");

  // Luis Gómez before Ana Pérez; a teacher without a daily maximum has no number there.
  const json& docentes = hoja(libro, "Docentes")["celdas"];
  EXPECT_EQ(docentes["B2"]["valor"], "Gómez");
  EXPECT_EQ(docentes["D2"]["valor"], 4);
  // An empty text in a data row leaves no cell at all, unlike the formatted empty A3 of the
  // instructions.
  EXPECT_FALSE(docentes.contains("D3"));
}

TEST(Plantilla, LasFilasSiguenSusOrdenesYNombres) {
  Proyecto p = prueba::escuela();
  // The new names test the order: Arte, biología, Álgebra. Á comes after b here, not beside A; in
  // UTF-8 it starts with byte C3, above the 62 of b.
  p.asignaturas[0].nombre = "biología";
  p.asignaturas[1].nombre = "Álgebra";
  p.asignaturas.push_back({prueba::id_de(32), {}, {}, "Arte", "ART", "#000000", {}, {}});
  p.asignaturas.back().preferencia = Preferencia::no_ultima;
  // Shared by three groups, the 10 B row sorts by its main group alone.
  p.asignaciones[1].grupos_extra = {prueba::ids::grupo_otra_sede, prueba::ids::grupo_10a};
  p.asignaciones[1].docentes_extra = {prueba::ids::ana};
  p.grupos[2].jornada_id = prueba::id_de(99);  // a jornada that no longer exists

  EXPECT_EQ(filas_asignaturas_plantilla(p),
            (FilasPlantilla{{"Arte", "ART", "", "No a última hora"},
                            {"biología", "MAT", "Ciencias", ""},
                            {"Álgebra", "QUI", "Ciencias", "Mejor temprano"}}));
  EXPECT_EQ(filas_aulas_plantilla(p)[1], (std::vector<std::string>{"Aula N1", "Norte", "No"}));
  // 11 T is last in natural order, so it has index 3. Its unknown jornada leaves an empty cell,
  // and the row is still written.
  EXPECT_EQ(filas_grupos_plantilla(p)[3],
            (std::vector<std::string>{"11", "T", "Principal", "", ""}));
  EXPECT_EQ(filas_docentes_plantilla(p)[1], (std::vector<std::string>{"Ana", "Pérez", "AP", ""}));
  // Extra groups and teachers follow the main one, joined by " + " in the order they are stored: 9
  // X stays before 10 A. The row still comes after 10 A, because neither extra group takes part in
  // the sort.
  EXPECT_EQ(
      filas_asignaciones_plantilla(p),
      (FilasPlantilla{{"10 A", "biología", "Ana Pérez", "4", "2", "No"},
                      {"10 B + 9 X + 10 A", "Álgebra", "Luis Gómez + Ana Pérez", "2", "2", "Sí"}}));
}

// A text becomes a number only if writing that number gives the same text again. "007" would
// return as "7" and "1.10" as "1.1", so both stay text. The twenty-digit case is beyond a double's
// precision: the nearest one is 12345678901234567168.
TEST(Plantilla, UnTextoVaComoNumeroSoloSiVuelveIgual) {
  struct Caso {
    const char* texto;
    // Empty means that the text must stay text.
    std::optional<double> numero;
  };
  for (const auto& [texto, numero] : std::vector<Caso>{{"10", 10},
                                                       {"101", 101},
                                                       {"-3", -3},
                                                       {"1.5", 1.5},
                                                       {"0.1", 0.1},
                                                       {"007", {}},
                                                       {"1.10", {}},
                                                       {"1e3", {}},
                                                       {"1E3", {}},
                                                       {"NaN", {}},
                                                       {"INF", {}},
                                                       {"-0", {}},
                                                       {"+5", {}},
                                                       {"5.", {}},
                                                       {" 10", {}},
                                                       {"10 ", {}},
                                                       {"", {}},
                                                       {"12345678901234567890", {}},
                                                       {"6º", {}}}) {
    EXPECT_EQ(numero_que_vuelve(texto), numero) << texto;
  }
  // Negative zero loses its sign, which is why "-0" above does not come back the same.
  EXPECT_EQ(texto_de_numero(-0.0), "0");
  // Large numbers are written with all their digits and no exponent, so "1e3" would come back as
  // "1000".
  EXPECT_EQ(texto_de_numero(1e20), "100000000000000000000");
  EXPECT_EQ(texto_de_numero(2.5), "2.5");
}

TEST(Plantilla, ConUnaSolaJornadaNoHayListaDeJornadas) {
  const prueba::CarpetaTemporal carpeta;
  Proyecto p = prueba::escuela();
  p.configuracion.otras_jornadas.clear();
  // This group used the jornada just removed; without the reset it would point to one that no
  // longer exists.
  p.grupos[2].jornada_id.reset();
  ASSERT_TRUE(escribir_plantilla(p, carpeta / "plantilla.xlsx"));
  const json libro = leer(carpeta / "plantilla.xlsx");
  const json& validaciones = hoja(libro, "Grupos")["validaciones"];
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(validaciones.size(), 1u);
  // The remaining list is the one for classrooms, still in column E: the jornada column keeps its
  // place and loses just its list.
  EXPECT_EQ(validaciones[0]["rango"], "E2:E1000");
}

TEST(Plantilla, LoQueElEscritorRechazaNoDejaArchivo) {
  const prueba::CarpetaTemporal carpeta;
  Proyecto p = prueba::escuela();
  p.configuracion.otras_jornadas.clear();
  // 256 characters is one more than the 255 that the error must mention.
  p.configuracion.nombre_jornada = std::string(256, 'j');  // the only jornada, and too long
  const auto largo = escribir_plantilla(p, carpeta / "larga.xlsx");
  ASSERT_FALSE(largo);
  EXPECT_THAT(largo.error(), StartsWith("No se pudo crear la plantilla: "));
  EXPECT_THAT(largo.error(), HasSubstr("255"));
  // A rejected template must leave nothing at the target path, not even a partial workbook.
  EXPECT_FALSE(std::filesystem::exists(carpeta / "larga.xlsx"));

  // The folder "no" does not exist, so here the file itself cannot be created. The message must
  // start the same way as for rejected content.
  const auto sin_carpeta = escribir_plantilla(prueba::escuela(), carpeta / "no" / "hay.xlsx");
  ASSERT_FALSE(sin_carpeta);
  EXPECT_THAT(sin_carpeta.error(), StartsWith("No se pudo crear la plantilla: "));
}

}  // namespace
}  // namespace orvi

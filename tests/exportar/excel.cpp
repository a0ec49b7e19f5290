/*
 * Exports small schools to Excel workbooks, reads them back through a Python script that prints
 * JSON, and compares cells, formats, merges and sheet names with values worked out by hand. Two
 * tests call the sheet naming directly, with a set of used names that grows from call to call. The
 * others build a school, write it into a temporary folder and look at the result or the error
 * message. The one on locales compares the contents of two workbooks and changes the locale of the
 * whole process while it runs.
 */
#include "exportar/excel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>

#include <nlohmann/json.hpp>

#include "apoyo/externo.hpp"
#include "apoyo/temporal.hpp"
#include "escuela.hpp"
#include "hojas/textos.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::Escuela;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first switch asks for the groups' sheets, the next two for those of teachers and rooms, the
// fourth for the general view of groups and the last for that of teachers.
constexpr Opciones todo{true, true, true, true, true};

json leer(const std::filesystem::path& ruta) {
  const auto salida =
      prueba::ejecutar({prueba::python(), prueba::lector_de_libros().string(), ruta.string()});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  // After a failure the text need not be JSON, and parsing it would throw and bury the message
  // recorded above.
  return salida.codigo == 0 ? json::parse(salida.texto) : json();
}

std::vector<std::string> nombres_de_hojas(const json& libro) {
  std::vector<std::string> nombres;
  for (const auto& hoja : libro["hojas"]) nombres.push_back(hoja["nombre"]);
  return nombres;
}

TEST(NombreHojaExcel, LimpiaCortaYNumeraLosRepetidos) {
  // The set is shared by the calls below, so their order matters: "hoja" gets number 3 because the
  // two blank names before it already took "Hoja" and "Hoja (2)".
  std::set<std::string> usados;
  const auto nombre = [&](std::string_view propuesto) {
    return nombre_hoja_excel(propuesto, usados);
  };
  EXPECT_EQ(nombre("Lab/Física [2]"), "LabFísica 2");
  EXPECT_EQ(nombre("   "), "Hoja");
  EXPECT_EQ(nombre("\t"), "Hoja (2)");
  EXPECT_EQ(nombre("hoja"), "hoja (3)") << "letter case aside";
  EXPECT_EQ(nombre("ÁNGEL"), "ÁNGEL");
  // Names are compared without letter case beyond ASCII too, while the sheet keeps the case it was
  // given.
  EXPECT_EQ(nombre("ángel"), "ángel (2)");
  EXPECT_EQ(nombre("a:b*c?d\\e\x01\x7f"), "abcde");
  EXPECT_EQ(nombre("'Citado'"), "Citado") << "a sheet name cannot begin or end with one";
  EXPECT_EQ(nombre("O'Neil"), "O'Neil");
  EXPECT_EQ(nombre("History"), "History (2)") << "Excel keeps the name for itself";
  // Without a suffix 28 characters stay. The numbered names below keep 27, which with the 4 of "
  // (2)" make exactly 31, the most Excel takes.
  EXPECT_EQ(nombre("Una docente de nombre muy largo"), "Una docente de nombre muy la");
  // Settled for the exports: the suffix fits by cutting the name, never by failing.
  EXPECT_EQ(nombre("Una docente de nombre muy largo"), "Una docente de nombre muy l (2)");
  EXPECT_EQ(nombre("Una docente de nombre muy largo"), "Una docente de nombre muy l (3)");
  // Each of these emojis takes two UTF-16 units, and a cut must not split the pair. Beside a
  // suffix of 4 units, 27 are left, which hold 13 emojis; a fourteenth would need 28.
  const std::string emojis = "🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓";
  EXPECT_EQ(nombre(emojis), "🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓");
  EXPECT_EQ(nombre(emojis), "🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓🎓 (2)");
  for (const auto& usado : usados) EXPECT_LE(unidades_utf16(usado), 31u) << usado;
}

TEST(NombreHojaExcel, UnaVistaEnOtraJornadaLlevaSuNombreDondeCabe) {
  struct Caso {
    const char* propuesto;
    const char* jornada;
    const char* esperado;
  };
  // One set for all cases, so each expected name depends on the rows above it: the numbers 2, 3
  // and 4 go to the same teacher's name in turn.
  std::set<std::string> usados;
  for (const Caso& caso : {
           Caso{"Gloria Inés Arango", "", "Gloria Inés Arango"},
           Caso{"Gloria Inés Arango", "Tarde", "Gloria Inés Arango (Tarde)"},
           // Another sheet has it already, in any letter case.
           Caso{"GLORIA INÉS ARANGO", "TARDE", "GLORIA INÉS ARANGO (2)"},
           // 32 units with the jornada's name.
           Caso{"Gloria Inés Arango", "Noche del sábado", "Gloria Inés Arango (3)"},
           Caso{"Gloria Inés Arango", "  ", "Gloria Inés Arango (4)"},
           Caso{"Ana", "Tarde/Noche [B]", "Ana (TardeNoche B)"},
           Caso{"Una docente de nombre muy largo", "Tarde", "Una docente de nombre muy la"},
           Caso{"Una docente de nombre muy largo", "T", "Una docente de nombre muy l (2)"},
       }) {
    // The jornada's name is added whole or not at all. It is used even when the plain name is
    // free, as for "Ana"; when it is blank, taken or too long, the plain name is used, cut and
    // numbered as needed.
    EXPECT_EQ(nombre_hoja_excel(caso.propuesto, usados, caso.jornada), caso.esperado)
        << caso.propuesto << " / " << caso.jornada;
  }
}

// A school of two jornadas whose names end up on sheets, cells and merged ranges.
Escuela escuela_de_dos_jornadas() {
  Escuela e;
  // Nora teaches in both jornadas and so gets two sheets, while the room is used in the principal
  // one alone. With two general views and two groups that makes seven sheets.
  const auto tarde = e.jornada("Tarde", 1);
  const auto a = e.grupo("10º", "A");
  const auto t = e.grupo("11º", "T", tarde);
  const auto mat = e.asignatura("Matemáticas", "MAT", "#f2b33d");
  const auto inf = e.asignatura("Informática", "INF", "#1b2238");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  const auto aula = e.aula("Aula 1");
  // Period index 2 is the third period. On the group's sheet it falls in row 8, because the
  // headings are in row 4, two periods follow and the break takes row 7; Tuesday is column C,
  // after the hours and Monday.
  e.clase(e.asignacion(mat, a, nora), Dia::martes, 2, aula);
  e.clase(e.asignacion(inf, t, nora, 1), Dia::lunes, 0);
  return e;
}

TEST(Excel, CadaVistaEnSuHojaConSusFormatos) {
  const Escuela e = escuela_de_dos_jornadas();
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "horario.xlsx";
  const auto hojas = escribir_excel(e.proyecto, todo, ruta);
  ASSERT_TRUE(hojas) << hojas.error();
  EXPECT_EQ(*hojas, 7u);
  const json libro = leer(ruta);
  EXPECT_THAT(nombres_de_hojas(libro),
              ElementsAre("General grupos", "General docentes", "10º A", "11º T", "Nora Vidal",
                          "Nora Vidal (Tarde)", "Aula 1"));

  const json& grupo = libro["hojas"][2];
  const json& c = grupo["celdas"];
  EXPECT_EQ(c["A1"]["valor"], "Grupo: 10º A");
  EXPECT_EQ(c["A1"]["formato"]["tamano"], 18);
  EXPECT_EQ(c["A1"]["formato"]["negrita"], true);
  // The hours come from the teaching's weekly load of 2, not from the timetable, which holds a
  // single class of it.
  EXPECT_EQ(c["A2"]["valor"],
            "Colegio Andino · Año escolar 2025 · Jornada principal · 2 horas semanales");
  EXPECT_EQ(c["A2"]["formato"]["color"], "556079");
  EXPECT_EQ(c["A4"]["valor"], "Hora");
  EXPECT_EQ(c["B4"]["valor"], "Lunes");
  EXPECT_EQ(c["D4"]["valor"], "Miércoles");
  EXPECT_EQ(c["D4"]["formato"]["fondo"], "F3F5F9");
  EXPECT_EQ(c["A5"]["valor"], "1ª\n07:00 – 07:50");
  EXPECT_EQ(c["A7"]["valor"], "Recreo  08:40 – 09:10");
  EXPECT_EQ(c["A7"]["formato"]["fondo"], "FDF1D6");
  EXPECT_EQ(c["A7"]["formato"]["tamano"], 9);
  EXPECT_EQ(c["A8"]["valor"], "3ª\n09:10 – 10:00");
  const json& clase = c["C8"];
  // Each kind of sheet leaves out what its title already says: a group's cell gives subject,
  // teacher and room, a teacher's gives group and subject, a room's gives group, subject and
  // teacher.
  EXPECT_EQ(clase["valor"], "Matemáticas\nNora Vidal · Aula 1");
  EXPECT_EQ(clase["formato"]["fondo"], "F2B33D");
  EXPECT_EQ(clase["formato"]["color"], "1B2238") << "dark text on a light fill";
  EXPECT_EQ(clase["formato"]["fuente"], "Calibri");
  EXPECT_EQ(clase["formato"]["horizontal"], "center");
  EXPECT_EQ(clase["formato"]["ajustar"], true);
  EXPECT_EQ(clase["formato"]["borde"], json::array({"thin", "thin", "thin", "thin"}));
  EXPECT_EQ(clase["formato"]["color_borde"], "D9DEE8");
  // A cell without text is still in the reader's output because it carries a format.
  EXPECT_TRUE(c["B5"]["valor"].is_null());
  EXPECT_EQ(c["B5"]["formato"]["borde"][0], "thin") << "empty cells keep their frame";
  // The break band spans the hours column and the three days, hence A to D.
  EXPECT_THAT(grupo["combinadas"], ElementsAre("A7:D7"));
  EXPECT_EQ(grupo["altos"]["1"], 35);
  EXPECT_EQ(grupo["altos"]["4"], 29);
  EXPECT_EQ(grupo["altos"]["5"], 59);
  EXPECT_EQ(grupo["altos"]["7"], 21);
  EXPECT_EQ(grupo["orientacion"], "landscape");
  EXPECT_EQ(grupo["papel"], 1);
  EXPECT_EQ(grupo["ajuste"], json::array({1, 1}));

  const json& tarde = libro["hojas"][5]["celdas"];
  // Her 3 hours add both jornadas, 2 and 1, although this sheet shows just the afternoon's class.
  EXPECT_EQ(tarde["A2"]["valor"], "Colegio Andino · Año escolar 2025 · Tarde · 3 horas semanales");
  EXPECT_EQ(tarde["B5"]["valor"], "11º T\nInformática");
  EXPECT_EQ(tarde["B5"]["formato"]["color"], "FFFFFF") << "white text on a dark fill";
  EXPECT_EQ(libro["hojas"][6]["celdas"]["C8"]["valor"], "10º A\nMatemáticas · Nora Vidal");
}

TEST(Excel, LasVistasGeneralesDeUnTipoCompartenHoja) {
  const Escuela e = escuela_de_dos_jornadas();
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "general.xlsx";
  const auto hojas = escribir_excel(e.proyecto, {false, false, false, true, false}, ruta);
  ASSERT_TRUE(hojas) << hojas.error();
  EXPECT_EQ(*hojas, 1u);
  // A copy, not a reference: the book that leer returns is gone at the end of this statement.
  const json hoja = leer(ruta)["hojas"][0];
  const json& c = hoja["celdas"];
  EXPECT_EQ(hoja["nombre"], "General grupos");
  EXPECT_EQ(c["A1"]["valor"], "Horario general de grupos");
  EXPECT_EQ(c["A2"]["valor"], "Colegio Andino · Año escolar 2025");
  // The principal jornada's block: three periods a day, merged over each day.
  EXPECT_EQ(c["A4"]["valor"], "Jornada principal");
  EXPECT_EQ(c["A4"]["formato"]["tamano"], 13);
  EXPECT_EQ(c["A6"]["valor"], "Hora");
  EXPECT_EQ(c["B5"]["valor"], "Lunes");
  EXPECT_EQ(c["E5"]["valor"], "Martes");
  EXPECT_EQ(c["B6"]["valor"], "1");
  EXPECT_EQ(c["J6"]["valor"], "3");
  EXPECT_EQ(c["A7"]["valor"], "10º A");
  // Columns run through the periods of one day before the next day. After the names in A, Tuesday
  // starts 3 columns on and its third period 2 more, so 1 + 3 + 2 = 6, which counted from 0 is G.
  EXPECT_EQ(c["G7"]["valor"], "MAT\nNV") << "Tuesday's third period";
  EXPECT_EQ(c["G7"]["formato"]["tamano"], 8);
  EXPECT_TRUE(c["B7"]["valor"].is_null());
  EXPECT_EQ(hoja["altos"]["7"], 40);
  // Two empty rows, then the afternoon's block of one period a day: no merge.
  EXPECT_EQ(c["A10"]["valor"], "Tarde");
  EXPECT_EQ(c["B11"]["valor"], "Lunes");
  EXPECT_EQ(c["C11"]["valor"], "Martes");
  EXPECT_EQ(c["A13"]["valor"], "11º T");
  EXPECT_EQ(c["B13"]["valor"], "INF\nNV");
  EXPECT_THAT(hoja["combinadas"], ElementsAre("B5:D5", "E5:G5", "H5:J5"));
  // At 7 pixels a character and 5 of padding, 18 characters take 131 pixels; 131 / 7 cut down to a
  // multiple of 1/256 is 18.7109375.
  EXPECT_EQ(hoja["anchos"]["A"], 18.7109375) << "18 characters and the cell's padding";
  EXPECT_EQ(hoja["ajuste"], json::array({1, 0}));
}

TEST(Excel, LosNombresRarosDanUnLibroValidoYNuncaFormulas) {
  Escuela e;
  // Each name strains another rule: a leading equals sign, characters barred from sheet names,
  // emojis, outer quotes, a control character that XML cannot hold, and text shaped like the
  // format's own escape, which would read back as "A" if written as it stands.
  const std::vector<std::string> nombres{"=SUM(A1:A9)", "(A) \\ [B]",       "🎓 Taller 🎓",
                                         "'Citado'",    "Tab\tcontrol\x01", "_x0041_"};
  const auto mat = e.asignatura("=1+1", "@", "#000000");
  const auto nora = e.docente("=HOY()", "Vidal", "NV");
  for (const auto& nombre : nombres) {
    // With an empty grade the title must show the bare name, with no blank before it.
    const auto grupo = e.grupo("", nombre);
    e.clase(e.asignacion(mat, grupo, nora, 1), Dia::lunes, 0);
  }
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "raro.xlsx";
  const auto hojas = escribir_excel(e.proyecto, {true, false, false, false, true}, ruta);
  ASSERT_TRUE(hojas) << hojas.error();
  const json libro = leer(ruta);
  ASSERT_EQ(libro["hojas"].size(), nombres.size() + 1);
  const json& general = libro["hojas"][0]["celdas"];
  // Row 6, one higher than in a school of two jornadas, since a single block has no heading of its
  // own.
  EXPECT_EQ(general["A6"]["texto"], "=HOY() Vidal");
  EXPECT_EQ(general["A6"]["tipo"], "s");
  std::set<std::string> vistos;
  for (std::size_t i = 1; i < libro["hojas"].size(); ++i) {
    const json& hoja = libro["hojas"][i];
    const std::string titulo = hoja["celdas"]["A1"]["texto"];
    ASSERT_TRUE(titulo.starts_with("Grupo: ")) << titulo;
    // The title cell keeps the name in full even where the sheet's name had to lose characters.
    // Gathering the titles in a set leaves the order of the sheets open.
    vistos.insert(titulo.substr(7));
    EXPECT_EQ(hoja["celdas"]["B5"]["texto"], "=1+1\n=HOY() Vidal");
    for (const auto& [referencia, celda] : hoja["celdas"].items()) {
      EXPECT_NE(celda["tipo"], "f") << hoja["nombre"] << " " << referencia;
    }
  }
  EXPECT_EQ(vistos, std::set<std::string>(nombres.begin(), nombres.end()));
}

TEST(Excel, LaSegundaHojaDeUnDocenteOUnAulaLlevaSuJornadaOUnNumero) {
  // A name too long for " (Tarde)" falls back to the number, and does not fail the export.
  Escuela e;
  const auto tarde = e.jornada("Tarde", 1);
  const auto mat = e.asignatura("Matemáticas", "MAT", "#336699");
  const auto larga = e.docente("María de los Ángeles", "Castañeda Villavicencio", "MC");
  // This name has 21 characters, and the 8 of " (Tarde)" bring it to 29, so it fits within 31; the
  // teacher's has 44 before any suffix.
  const auto laboratorio = e.aula("Laboratorio de Física", true);
  e.clase(e.asignacion(mat, e.grupo("1º", "A"), larga), Dia::lunes, 0, laboratorio);
  e.clase(e.asignacion(mat, e.grupo("1º", "T", tarde), larga), Dia::lunes, 0, laboratorio);
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "largo.xlsx";
  const auto hojas = escribir_excel(e.proyecto, {false, true, true, false, false}, ruta);
  ASSERT_TRUE(hojas) << hojas.error();
  EXPECT_EQ(*hojas, 4u);
  EXPECT_THAT(nombres_de_hojas(leer(ruta)),
              ElementsAre("María de los Ángeles Castañe", "María de los Ángeles Castañ (2)",
                          "Laboratorio de Física", "Laboratorio de Física (Tarde)"));
}

TEST(Excel, NadaQueExportarOUnaRutaImposibleNoSonUnExito) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "a.xlsx";
  Escuela e;
  const auto nada = escribir_excel(e.proyecto, {false, false, false, false, true}, ruta);
  ASSERT_FALSE(nada);
  EXPECT_EQ(nada.error(), "No hay nada que exportar con las opciones elegidas.");

  // From here on there is something to export, so the failures that follow come from the path or
  // the content.
  e.grupo("1º", "A");
  // The folder "no" does not exist, and the export must report that rather than create it.
  const auto falta = escribir_excel(e.proyecto, todo, carpeta / "no" / "a.xlsx");
  ASSERT_FALSE(falta);
  EXPECT_EQ(falta.error(), "No se pudo crear el Excel: " +
                               std::error_code(ENOENT, std::system_category()).message());
  const auto lleno = escribir_excel(e.proyecto, todo, "/dev/full");
  ASSERT_FALSE(lleno);
  EXPECT_EQ(lleno.error(), "No se pudo crear el Excel: no es un archivo normal");

  // A cell the writer refuses stops the export before anything is written.
  e.proyecto.institucion.nombre = std::string(40000, 'x');
  const auto enorme = escribir_excel(e.proyecto, todo, ruta);
  ASSERT_FALSE(enorme);
  EXPECT_THAT(enorme.error(), HasSubstr("No se pudo crear el Excel: un texto pasa de 32767"));
  // Two exports were given this path, the one with nothing to export and the one with the
  // oversized cell; neither may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST(Excel, BajoUnLocaleEspanolElLibroEsElMismo) {
  const Escuela e = escuela_de_dos_jornadas();
  CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_excel(e.proyecto, todo, carpeta / "c.xlsx"));
  // Spanish writes decimals with a comma, so a number formatted through the C locale, such as a
  // column width, would come out as "18,71" and spoil the XML.
  ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr)
      << "the es_ES.UTF-8 locale must be installed";
  const auto es = escribir_excel(e.proyecto, todo, carpeta / "es.xlsx");
  // The locale belongs to the whole process, so it goes back before the assertion, which on
  // failure leaves the test at once and would pass Spanish on to later tests.
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(es);
  const auto en_c = prueba::partes_de_libro(carpeta / "c.xlsx");
  // Guards the comparison below, which two empty texts would pass.
  EXPECT_THAT(en_c, HasSubstr("xl/worksheets/sheet3.xml"));
  EXPECT_EQ(prueba::partes_de_libro(carpeta / "es.xlsx"), en_c);
}

}  // namespace
}  // namespace orvi

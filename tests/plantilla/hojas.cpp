// The sheet and cell readers of the template: sheets and titles found by key, rows with their
// own numbers, and lenient readings of yes/no and hours.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apoyo/libro_de_prueba.hpp"
#include "apoyo/temporal.hpp"
#include "plantilla/hoja.hpp"

namespace orvi {
namespace {

// Writes the rows to a real workbook and reads it back, so the tests work on what leer_libro gives
// for a file.
LibroLeido leido(const std::vector<std::pair<std::string, prueba::FilasDePrueba>>& hojas) {
  const prueba::CarpetaTemporal carpeta;
  prueba::escribir_libro(carpeta / "libro.xlsx", hojas);
  auto libro = leer_libro(carpeta / "libro.xlsx");
  // ASSERT macros need a function that returns void, so a book that cannot be read ends the
  // program here.
  if (!libro) std::abort();
  return std::move(*libro);
}

// Lists the row numbers in the order the rows are held, so ElementsAre checks both numbers and
// order.
std::vector<std::uint32_t> numeros(const HojaPlantilla& hoja) {
  std::vector<std::uint32_t> n;
  for (const auto& fila : hoja.filas) n.push_back(fila.numero_fila);
  return n;
}

TEST(HojaPlantilla, SeEncuentraPorSuClaveYLaPrimeraGana) {
  auto libro = leido({{"Otra", {{"x"}}},
                      {" ASIGNATURAS ", {{"Nombre"}, {"primera"}}},
                      {"asignaturas", {{"Nombre"}, {"segunda"}}},
                      {"Grupos", {}}});
  // Case and outer spaces do not count, so two sheets match this name; the first in the book wins.
  const auto hoja = leer_hoja_plantilla(libro, "Asignaturas");
  ASSERT_TRUE(hoja);
  EXPECT_EQ(hoja->nombre, "Asignaturas") << "the name asked for";
  ASSERT_EQ(hoja->filas.size(), 1u);
  EXPECT_EQ(celda_por_titulo(*hoja, hoja->filas[0], "Nombre"), "primera");
  EXPECT_FALSE(leer_hoja_plantilla(libro, "Grupos")) << "a sheet without a cell is absent";
  EXPECT_FALSE(leer_hoja_plantilla(libro, "Docentes"));
}

TEST(HojaPlantilla, LeeTitulosYFilasComoTextos) {
  auto libro = leido({{"Docentes",
                       {{"Nombre", "MAXIMO DE HORAS POR DIA", "NOMBRE", "Sí/no"},
                        {"ignorada", 4.0, "  Ana  ", "x"},
                        {"   ", "", " "},
                        {},
                        {"", 2.5, "Luis"},
                        {"", -3.0, 1e20}}}});
  const auto hoja = leer_hoja_plantilla(libro, "Docentes");
  ASSERT_TRUE(hoja);
  // Row 1 has the titles, row 3 only blanks and row 4 no cells. Rows 3 and 4 are dropped, but the
  // others keep 2, 5 and 6, so a message can point to the right row.
  EXPECT_THAT(numeros(*hoja), ::testing::ElementsAre(2, 5, 6)) << "blank rows keep their numbers";
  const auto& f = hoja->filas;
  EXPECT_EQ(celda_por_titulo(*hoja, f[0], "Nombre"), "Ana") << "the later column, trimmed";
  // The title is found although the sheet has it in capitals and without accents, and the number
  // 4.0 reads as "4".
  EXPECT_EQ(celda_por_titulo(*hoja, f[0], "Máximo de horas por día"), "4");
  EXPECT_EQ(celda_por_titulo(*hoja, f[1], "Máximo de horas por día"), "2.5");
  EXPECT_EQ(celda_por_titulo(*hoja, f[2], "Máximo de horas por día"), "-3");
  EXPECT_EQ(celda_por_titulo(*hoja, f[2], "Nombre"), "100000000000000000000");
  // A missing column and a missing cell both give an empty text, so a caller cannot tell them
  // apart.
  EXPECT_EQ(celda_por_titulo(*hoja, f[1], "Apellidos"), "") << "no such column";
  EXPECT_EQ(celda_por_titulo(*hoja, f[1], "Sí/No"), "") << "no value there";
}

TEST(HojaPlantilla, LasFilasSeCuentanDesdeLaPrimeraUsada) {
  auto libro = leido({{"Aulas", {{}, {}, {"", "Nombre"}, {"", "Aula 1"}}}});
  const auto hoja = leer_hoja_plantilla(libro, "Aulas");
  ASSERT_TRUE(hoja);
  // Two empty rows come before the titles and are not counted: the titles are row 1 and the
  // classroom row 2. Blank rows below the titles do count.
  EXPECT_THAT(numeros(*hoja), ::testing::ElementsAre(2));
  EXPECT_EQ(celda_por_titulo(*hoja, hoja->filas[0], "nombre"), "Aula 1");
}

TEST(Celdas, SiNoYHoras) {
  EXPECT_EQ(texto_de_valor(true), "Sí");
  EXPECT_EQ(texto_de_valor(false), "No");
  EXPECT_EQ(texto_de_valor(4.0), "4");
  for (const char* si : {"Sí", "SI", "X", " sí ", "Verdadero", "1", "true"}) {
    EXPECT_TRUE(celda_si_no(si)) << si;
  }
  // Any text that is not a known yes reads as no, without an error. The whole text must match, so
  // "sii" is a no.
  for (const char* no : {"No", "0", "falso", "yes", "", "sii"}) EXPECT_FALSE(celda_si_no(no)) << no;

  struct Caso {
    const char* texto;
    // Empty means the text is not a valid number of hours, which differs from a valid 0.
    std::optional<std::uint8_t> horas;
  };
  // Comma and point both mark decimals, and halves round up: 2.5 gives 3. The limits 0 and 255
  // apply before rounding, so "255.4" and "-0.4" are refused although they would round to 255 and
  // 0. Text left after the number, as in "4 h", is refused too.
  for (const auto& [texto, horas] :
       std::vector<Caso>{{"4", 4},      {"4.0", 4},     {"3,5", 4},  {"3,6", 4},   {"2.49", 2},
                         {"2.5", 3},    {" 255 ", 255}, {"+3", 3},   {"1e1", 10},  {"0", 0},
                         {"", {}},      {"cuatro", {}}, {"-1", {}},  {"-0.4", {}}, {"300", {}},
                         {"255.4", {}}, {"nan", {}},    {"inf", {}}, {"4 h", {}},  {"1 0", {}}}) {
    EXPECT_EQ(celda_horas(texto), horas) << texto;
  }
}

}  // namespace
}  // namespace orvi

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plataforma/resultado.hpp"

namespace orvi {

// Reading workbooks, values only: the sheet names in workbook order and, for each sheet, the
// cells that hold a value. Formats, formulas, styles, comments and pictures are passed over;
// a formula gives the value its writer stored for it. Every reader here is our own, over
// libzip and pugixml, because a workbook comes from outside and may be damaged or hostile:
// each one stops within fixed limits of memory and work (hojas/limites.hpp) and never trusts
// a count, an offset or a chain of sectors that it has not checked.

// A date, a time or an error value, given as the text that the file holds for it.
struct OtroValor {
  std::string texto;
  bool operator==(const OtroValor&) const = default;
};

using ValorCelda = std::variant<std::string, double, bool, OtroValor>;

// One cell that holds a value; cells without one are not listed. Rows and columns count from
// 0, so the cell A1 is row 0, column 0.
struct Celda {
  std::uint32_t fila = 0;
  std::uint32_t columna = 0;
  ValorCelda valor;
};

// What a cell of this value costs the budget of its workbook (hojas/limites.hpp): its place in
// a list and its text.
std::size_t costo_de_celda(const ValorCelda& valor);

struct HojaLeida {
  std::string nombre;
  // By row, then column, each cell once. A failure: this sheet could not be read, although
  // the workbook could.
  Resultado<std::vector<Celda>> celdas;
};

struct LibroLeido {
  std::vector<HojaLeida> hojas;
  // Whether the workbook asked for more than its budget (hojas/limites.hpp), so that some
  // sheet, or some part of one, was left unread.
  bool agotado = false;
};

enum class FormatoLibro { xlsx, xlsb, ods, xls };

// Reads the workbook at `ruta` by its extension, letter case aside: xlsx, xlsm and xlam;
// xlsb; ods; xls and xla. A file with any other extension is tried with each reader in turn.
Resultado<LibroLeido> leer_libro(const std::filesystem::path& ruta);

// Reads a workbook held in memory with the reader of `formato`.
Resultado<LibroLeido> leer_libro(std::string_view contenido, FormatoLibro formato);

}  // namespace orvi

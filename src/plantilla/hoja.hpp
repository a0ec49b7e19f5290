#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "hojas/lectura.hpp"

namespace orvi {

// A template sheet as the loader reads it: a header map and the rows under it, every cell
// read as a text, and names compared by clave_nombre wherever a user may have typed them.

// One data row. Only the cells that hold a value are kept, by their column in the sheet; the
// others read as empty, so a hostile sheet costs no more here than it did to read. A cell's
// text is made when it is asked for.
struct FilaPlantilla {
  std::uint32_t numero_fila = 0;  // as messages show it: the row under the titles is 2
  std::vector<std::pair<std::uint32_t, ValorCelda>> celdas;
};

struct HojaPlantilla {
  std::string nombre;  // as asked for, not as the workbook writes it
  std::unordered_map<std::string, std::uint32_t> columnas;  // header key → column
  std::vector<FilaPlantilla> filas;                         // blank rows left out
};

// The first sheet whose name has the key of `nombre`, with its cells taken out of `libro`;
// nothing when there is none, or when it could not be read or holds no cell.
std::optional<HojaPlantilla> leer_hoja_plantilla(LibroLeido& libro, std::string_view nombre);

// The rows under the first used row of a sheet's cells (by row, then column), blank ones left
// out. Each keeps its number counted from the first used row, which is row 1.
std::vector<FilaPlantilla> filas_de_hoja(std::vector<Celda> celdas);

// The text of a cell: a whole number in plain digits, any other in its shortest form, a yes/no
// as "Sí" or "No".
std::string texto_de_valor(const ValorCelda& valor);

// The row's cell under the column titled `titulo` (by key), trimmed; empty when there is no
// such column or no value there.
std::string celda_por_titulo(const HojaPlantilla& hoja, const FilaPlantilla& fila,
                             std::string_view titulo);

// Whether the sheet has a column titled `titulo`.
bool tiene_columna(const HojaPlantilla& hoja, std::string_view titulo);

// Yes for 1, x, si, true and verdadero, letter case, accents and blanks aside.
bool celda_si_no(std::string_view texto);

// A whole number of periods from 0 to 255: "3,5" gives 4, "2.49" gives 2; nothing for
// anything else.
std::optional<std::uint8_t> celda_horas(std::string_view texto);

}  // namespace orvi

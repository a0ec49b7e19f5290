#pragma once

#include <cstddef>
#include <cstdint>

namespace orvi {

// The bounds within which any workbook is read. A school's data template is a few hundred
// kilobytes; these leave room for workbooks a hundred times larger and still keep one read
// under a quarter of a gigabyte and a second or two, whatever the file claims about itself.

inline constexpr std::size_t maximo_archivo = std::size_t{32} << 20;
// Inflated bytes of one part of a package, or bytes of one stream of a compound file.
inline constexpr std::size_t maximo_parte = std::size_t{32} << 20;
inline constexpr std::size_t maximo_partes = 10'000;
// Inflated bytes of all the parts of one package together, which may list a part many times
// or hold many parts that each inflate to the limit.
inline constexpr std::size_t maximo_inflado = 4 * maximo_parte;
// Sheets of one workbook. A sound xlsx has a part for each, so no more than it has parts.
inline constexpr std::size_t maximo_hojas = maximo_partes;
// The memory that the tree of one XML part may take, estimated before it is built.
inline constexpr std::size_t maximo_memoria_xml = std::size_t{96} << 20;
// Elements nested deeper than this are not followed.
inline constexpr std::size_t maximo_profundidad = 64;
// Excel's own sheet size; a cell beyond it marks a damaged sheet.
inline constexpr std::uint32_t maximo_filas = 1u << 20;
inline constexpr std::uint32_t maximo_columnas = 1u << 14;

// What the decoded values of one workbook may cost in all: every cell, every text of a table
// of strings. Readers charge it as they go and give up when it runs out, so a row repeated a
// million times, or a table of millions of empty strings, ends the read instead of the memory.
class Presupuesto {
 public:
  explicit Presupuesto(std::size_t bytes = std::size_t{96} << 20) : restante_(bytes) {}

  // Takes `bytes` from what is left; false, and nothing taken, when that is not enough.
  [[nodiscard]] bool gastar(std::size_t bytes) {
    if (bytes > restante_) return false;
    restante_ -= bytes;
    return true;
  }

 private:
  std::size_t restante_;
};

}  // namespace orvi

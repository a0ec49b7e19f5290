#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hojas/lectura.hpp"
#include "hojas/limites.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// What the four readers share while they gather a sheet's cells.

// The cells of one sheet as a reader finds them, in any order, charged to the budget.
class CeldasDeHoja {
 public:
  explicit CeldasDeHoja(Presupuesto& presupuesto) : presupuesto_(presupuesto) {}

  // Refuses a position beyond Excel's sheet, or a cell the budget cannot pay for.
  Resultado<> agregar(std::uint64_t fila, std::uint64_t columna, ValorCelda valor);
  // By row, then column; of a cell given twice, the later one stays.
  std::vector<Celda> terminar() &&;

 private:
  Presupuesto& presupuesto_;
  std::vector<Celda> celdas_;
};

// A sheet already read, for the other sheets of its workbook that name the same part or place:
// each gets a copy of its cells, charged to the budget as the reading was. The charge is
// reckoned once, so that a copy that the budget refuses costs nothing, however many ask.
struct HojaYaLeida {
  std::size_t indice = 0;            // of the sheet in its LibroLeido
  std::optional<std::size_t> costo;  // of its cells, once reckoned
};
Resultado<std::vector<Celda>> copiar_celdas(const LibroLeido& libro, HojaYaLeida& leida,
                                            Presupuesto& presupuesto);

// Replaces each ill-formed UTF-8 sequence by U+FFFD, in place: whatever a file holds, the
// texts taken from it can be stored and written as JSON.
void sanear_utf8(std::string& texto);

// Charges a text kept in a table (of shared strings, say) to the budget.
Resultado<> cobrar_texto(Presupuesto& presupuesto, const std::string& texto);

// "B3" gives row 2, column 1; the letters alone ("B") give only the column. Nothing for
// anything else, a "$" included.
struct Referencia {
  std::optional<std::uint32_t> fila;
  std::uint32_t columna = 0;
};
std::optional<Referencia> leer_referencia(std::string_view texto);

// A number as XML schema writes it: "12", "-1.5E3", "+4", ".5", "INF", "NaN".
std::optional<double> leer_numero(std::string_view texto);

// A whole number without sign, as attributes of counts and indexes hold it.
std::optional<std::uint64_t> leer_natural(std::string_view texto);

// A number from an RK field of the binary formats: a 30-bit integer or the top 30 bits of a
// double, possibly a hundredth of that.
double valor_rk(std::uint32_t rk);

// The text of an error code of the binary formats ("#N/A" and the like).
std::string texto_error(std::uint8_t codigo);

// The characters of a UTF-16 little-endian text, as UTF-8; a lone surrogate becomes U+FFFD.
std::string desde_utf16(std::string_view bytes);
// The same for Latin-1 bytes (BIFF's compressed strings).
std::string desde_latin1(std::string_view bytes);

}  // namespace orvi

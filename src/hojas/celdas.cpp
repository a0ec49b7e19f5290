/*
 * Collects the cells of a sheet under a size budget and converts raw spreadsheet values:
 * references, numbers, error codes and text encodings. Cells go in through agregar in any order,
 * and terminar sorts them once and drops repeated positions. Cells are charged to a Presupuesto
 * before they are stored or copied, so a workbook too big for it ends in an error instead of
 * growing further.
 */
#include "hojas/celdas.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

#include "plataforma/unicode.hpp"

namespace orvi {

std::size_t costo_de_celda(const ValorCelda& valor) {
  std::size_t bytes = sizeof(Celda);
  if (const auto* texto = std::get_if<std::string>(&valor)) bytes += texto->size();
  if (const auto* otro = std::get_if<OtroValor>(&valor)) bytes += otro->texto.size();
  return bytes;
}

Resultado<> CeldasDeHoja::agregar(std::uint64_t fila, std::uint64_t columna, ValorCelda valor) {
  // Checked while still 64 bits wide, because the narrowing below could wrap a huge index into a
  // valid one. Indices count from 0, the message from 1.
  if (fila >= maximo_filas || columna >= maximo_columnas) {
    return fallo("la celda de la fila {} y la columna {} queda fuera de la hoja", fila + 1,
                 columna + 1);
  }
  // Cleaned before it is charged, as the replacement may change the length.
  if (auto* texto = std::get_if<std::string>(&valor)) sanear_utf8(*texto);
  if (auto* otro = std::get_if<OtroValor>(&valor)) sanear_utf8(otro->texto);
  if (!presupuesto_.gastar(costo_de_celda(valor))) return fallo("el libro tiene demasiadas celdas");
  celdas_.push_back(
      {static_cast<std::uint32_t>(fila), static_cast<std::uint32_t>(columna), std::move(valor)});
  return {};
}

std::vector<Celda> CeldasDeHoja::terminar() && {
  // Stability matters: equal positions stay in the order they were added, so the last of a run is
  // the latest value. Adding A1=5, B1=2, A1=7 leaves A1=7, B1=2.
  std::stable_sort(celdas_.begin(), celdas_.end(), [](const Celda& a, const Celda& b) {
    return std::tie(a.fila, a.columna) < std::tie(b.fila, b.columna);
  });
  // Keep the last of each run of equal positions.
  std::size_t escrito = 0;
  for (std::size_t i = 0; i < celdas_.size(); ++i) {
    const bool repetida = i + 1 < celdas_.size() && celdas_[i + 1].fila == celdas_[i].fila &&
                          celdas_[i + 1].columna == celdas_[i].columna;
    if (repetida) continue;
    // Skips moving a cell onto itself, which could lose its text.
    if (escrito != i) celdas_[escrito] = std::move(celdas_[i]);
    ++escrito;
  }
  celdas_.resize(escrito);
  return std::move(celdas_);
}

Resultado<std::vector<Celda>> copiar_celdas(const LibroLeido& libro, HojaYaLeida& leida,
                                            Presupuesto& presupuesto) {
  const auto& celdas = libro.hojas[leida.indice].celdas;
  if (!celdas) return fallo(celdas.error());
  // The sum is kept in leida for later copies of the same sheet, but each copy pays it in full
  // again.
  if (!leida.costo) {
    leida.costo = 0;
    for (const Celda& celda : *celdas) *leida.costo += costo_de_celda(celda.valor);
  }
  if (!presupuesto.gastar(*leida.costo)) return fallo("el libro tiene demasiadas celdas");
  return *celdas;
}

void sanear_utf8(std::string& texto) {
  if (!es_utf8_valido(texto)) texto = utf8_con_reemplazo(texto);
}

Resultado<> cobrar_texto(Presupuesto& presupuesto, const std::string& texto) {
  // Counting the string object makes even empty texts cost something.
  if (!presupuesto.gastar(sizeof(std::string) + texto.size())) {
    return fallo("el libro tiene demasiados textos");
  }
  return {};
}

std::optional<Referencia> leer_referencia(std::string_view texto) {
  std::size_t i = 0;
  std::uint64_t columna = 0;
  while (i < texto.size() && texto[i] >= 'A' && texto[i] <= 'Z') {
    // Letters are digits from 1 to 26: AB gives 1 * 26 + 2 = 28, stored as column 27. The limit is
    // tested at each letter, so a long run cannot overflow.
    columna = columna * 26 + static_cast<std::uint64_t>(texto[i] - 'A' + 1);
    if (columna > maximo_columnas) return std::nullopt;
    ++i;
  }
  if (i == 0) return std::nullopt;
  Referencia referencia;
  referencia.columna = static_cast<std::uint32_t>(columna - 1);
  if (i == texto.size()) return referencia;
  const auto fila = leer_natural(texto.substr(i));
  if (!fila || *fila == 0 || *fila > maximo_filas) return std::nullopt;
  referencia.fila = static_cast<std::uint32_t>(*fila - 1);
  return referencia;
}

std::optional<double> leer_numero(std::string_view texto) {
  if (texto == "INF" || texto == "+INF") return std::numeric_limits<double>::infinity();
  if (texto == "-INF") return -std::numeric_limits<double>::infinity();
  if (texto == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  if (texto.empty() || texto.front() == '+' || (texto.front() == '-' && texto.size() == 1)) {
    return std::nullopt;
  }
  // from_chars would also take "inf" and "nan" in any case and hexadecimal forms.
  for (const char c : texto) {
    if (!(c >= '0' && c <= '9') && c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') {
      return std::nullopt;
    }
  }
  double valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // from_chars stops at the first character it cannot use, so "1.5e" and "1-2" are refused here.
  if (fin != texto.data() + texto.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too small gives 0, too large an infinity, as a spreadsheet would show them.
    const bool negativo = texto.front() == '-';
    // from_chars reports both cases with one error and leaves valor unchanged, so the exponent's
    // sign is consulted: 1e-400 gives 0, -1e400 minus infinity.
    const auto e = texto.find_first_of("eE");
    const bool exponente_negativo =
        e != std::string_view::npos && e + 1 < texto.size() && texto[e + 1] == '-';
    if (exponente_negativo) return negativo ? -0.0 : 0.0;
    return negativo ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  if (error != std::errc{}) return std::nullopt;
  return valor;
}

std::optional<std::uint64_t> leer_natural(std::string_view texto) {
  std::uint64_t valor = 0;
  if (texto.empty()) return std::nullopt;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (error != std::errc{} || fin != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

double valor_rk(std::uint32_t rk) {
  double valor = 0;
  // Bit 1 selects a 30-bit signed integer, bit 0 a division by 100: 49383 is 12345 with both bits
  // set, giving 123.45.
  if (rk & 2u) {
    valor = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    // Here the upper 30 bits are the top of a double whose other bits are 0: 0x3ff00000 gives 1.
    const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xfffffffcu) << 32;
    std::memcpy(&valor, &bits, sizeof valor);
  }
  return (rk & 1u) ? valor / 100 : valor;
}

std::string texto_error(std::uint8_t codigo) {
  switch (codigo) {
    case 0x00:
      return "#NULL!";
    case 0x07:
      return "#DIV/0!";
    case 0x0f:
      return "#VALUE!";
    case 0x17:
      return "#REF!";
    case 0x1d:
      return "#NAME?";
    case 0x24:
      return "#NUM!";
    case 0x2a:
      return "#N/A";
    case 0x2b:
      return "#GETTING_DATA";
    default:
      return "#ERROR!";
  }
}

std::string desde_utf16(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size());
  const auto unidad = [&](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  };
  const std::size_t cantidad = bytes.size() / 2;
  for (std::size_t i = 0; i < cantidad; ++i) {
    const char16_t u = unidad(i);
    char32_t caracter = u;
    // i + 1 is tested first because unidad does not check its range. The pair d83d de00 gives
    // 0x10000 + 0xf400 + 0x200 = 0x1f600.
    if (u >= 0xd800 && u <= 0xdbff && i + 1 < cantidad && unidad(i + 1) >= 0xdc00 &&
        unidad(i + 1) <= 0xdfff) {
      caracter = 0x10000 + ((static_cast<char32_t>(u) - 0xd800) << 10) + (unidad(i + 1) - 0xdc00);
      ++i;
    } else if (u >= 0xd800 && u <= 0xdfff) {
      // A surrogate without its partner is replaced alone; the unit after it is still read on the
      // next turn.
      caracter = 0xfffd;
    }
    escribir_caracter(caracter, salida);
  }
  return salida;
}

std::string desde_latin1(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size());
  // Latin-1 bytes equal their code points; without the unsigned cast, 0xe9 could turn negative and
  // widen to a wrong one.
  for (const char c : bytes) escribir_caracter(static_cast<unsigned char>(c), salida);
  return salida;
}

}  // namespace orvi

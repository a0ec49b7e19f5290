/*
 * Turns the cells of one sheet into a header map and numbered data rows, then answers lookups by
 * title and reads the texts found as yes/no or as a count. Cells must arrive ordered by row and
 * then column, since the grouping and the column search both rest on it. Titles are stored and
 * sought through the same clave_nombre key. Values are moved from the workbook into the rows.
 */
#include "plantilla/hoja.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "modelo/nombres.hpp"
#include "plantilla/numeros.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// A number or a yes/no is never blank, so a row holding just 0 or "No" still counts as data.
bool en_blanco(const ValorCelda& valor) {
  if (const auto* texto = std::get_if<std::string>(&valor)) return recortar(*texto).empty();
  if (const auto* otro = std::get_if<OtroValor>(&valor)) return recortar(otro->texto).empty();
  return false;
}

}  // namespace

std::string texto_de_valor(const ValorCelda& valor) {
  struct Visitante {
    std::string operator()(const std::string& texto) const { return texto; }
    std::string operator()(double numero) const { return texto_de_numero(numero); }
    std::string operator()(bool si) const { return si ? "Sí" : "No"; }
    std::string operator()(const OtroValor& otro) const { return otro.texto; }
  };
  return std::visit(Visitante{}, valor);
}

std::vector<FilaPlantilla> filas_de_hoja(std::vector<Celda> celdas) {
  std::vector<FilaPlantilla> filas;
  if (celdas.empty()) return filas;
  const std::uint32_t primera = celdas.front().fila;
  auto celda = celdas.begin();
  while (celda != celdas.end() && celda->fila == primera) ++celda;
  while (celda != celdas.end()) {
    const std::uint32_t numero = celda->fila;
    // With the titles in sheet row 3, sheet row 5 becomes 5 - 3 + 1 = 3, even if row 4 is blank
    // and left out.
    FilaPlantilla fila{numero - primera + 1, {}};
    bool blanca = true;
    for (; celda != celdas.end() && celda->fila == numero; ++celda) {
      // The blank test has to run before the next line moves the value away.
      blanca = blanca && en_blanco(celda->valor);
      fila.celdas.emplace_back(celda->columna, std::move(celda->valor));
    }
    if (!blanca) filas.push_back(std::move(fila));
  }
  return filas;
}

std::optional<HojaPlantilla> leer_hoja_plantilla(LibroLeido& libro, std::string_view nombre) {
  const std::string clave = clave_nombre(nombre);
  const auto hoja = std::find_if(libro.hojas.begin(), libro.hojas.end(), [&](const HojaLeida& h) {
    return clave_nombre(h.nombre) == clave;
  });
  if (hoja == libro.hojas.end() || !hoja->celdas || hoja->celdas->empty()) return std::nullopt;
  std::vector<Celda> celdas = std::move(*hoja->celdas);
  // Emptied explicitly after the move, so a second request for this sheet finds no cells and gives
  // nothing.
  hoja->celdas->clear();

  HojaPlantilla leida{std::string(nombre), {}, {}};
  const std::uint32_t primera = celdas.front().fila;
  for (const Celda& celda : celdas) {
    if (celda.fila != primera) break;
    // A later column of the same key wins.
    leida.columnas.insert_or_assign(clave_nombre(texto_de_valor(celda.valor)), celda.columna);
  }
  leida.filas = filas_de_hoja(std::move(celdas));
  return leida;
}

std::string celda_por_titulo(const HojaPlantilla& hoja, const FilaPlantilla& fila,
                             std::string_view titulo) {
  const auto columna = hoja.columnas.find(clave_nombre(titulo));
  if (columna == hoja.columnas.end()) return {};
  // Needs ascending columns within the row, an order that filas_de_hoja preserves but does not
  // create.
  const auto celda =
      std::lower_bound(fila.celdas.begin(), fila.celdas.end(), columna->second,
                       [](const auto& par, std::uint32_t buscada) { return par.first < buscada; });
  if (celda == fila.celdas.end() || celda->first != columna->second) return {};
  return std::string(recortar(texto_de_valor(celda->second)));
}

bool tiene_columna(const HojaPlantilla& hoja, std::string_view titulo) {
  return hoja.columnas.contains(clave_nombre(titulo));
}

bool celda_si_no(std::string_view texto) {
  const std::string clave = clave_nombre(texto);
  return clave == "1" || clave == "x" || clave == "si" || clave == "true" || clave == "verdadero";
}

std::optional<std::uint8_t> celda_horas(std::string_view texto) {
  std::string numero(recortar(texto));
  // A comma counts as a decimal mark: "1,000" gives 1, while "1.000,5" leaves a tail unread and
  // gives nothing.
  std::replace(numero.begin(), numero.end(), ',', '.');
  // from_chars takes no plus sign, which the usual decimal form allows.
  std::string_view cifras = numero;
  if (!cifras.empty() && cifras.front() == '+') cifras.remove_prefix(1);
  double valor = 0;
  const auto [fin, error] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), valor);
  if (error != std::errc{} || fin != cifras.data() + cifras.size()) return std::nullopt;
  // Negated so that NaN, which fails both comparisons, is refused too. The range is tested before
  // rounding: 254.6 gives 255, 255.4 gives nothing.
  if (!(valor >= 0 && valor <= 255)) return std::nullopt;
  return static_cast<std::uint8_t>(std::round(valor));
}

}  // namespace orvi

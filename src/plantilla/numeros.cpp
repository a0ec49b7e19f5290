/*
 * Converts between numbers and texts, the reading direction checking itself against the writing
 * one.
 */
#include "plantilla/numeros.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace orvi {

std::string texto_de_numero(double numero) {
  if (numero == 0) return "0";  // -0 too: it is not negative
  // Infinity equals its own trunc, hence the isfinite test. Fixed format keeps 1e20 in plain
  // digits.
  if (std::isfinite(numero) && std::trunc(numero) == numero) return fmt::format("{:.0f}", numero);
  return fmt::format("{}", numero);
}

std::optional<double> numero_que_vuelve(std::string_view texto) {
  double numero = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
  // The whole text must be consumed: "12 kg" stops at the space.
  if (error != std::errc{} || fin != texto.data() + texto.size() || !std::isfinite(numero)) {
    return std::nullopt;
  }
  if (texto_de_numero(numero) != texto) return std::nullopt;
  return numero;
}

}  // namespace orvi

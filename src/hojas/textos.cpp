/*
 * Turns UTF-8 text into what a cell can hold, decides whether a sheet name is acceptable, and
 * builds cell references. Both text checks refuse invalid UTF-8 before they count or decode
 * anything, since the counting looks only at lead bytes. Lengths are measured in UTF-16 units.
 */
#include "hojas/textos.hpp"

#include <fmt/format.h>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// Includes DEL and is used for sheet names; cell text has its own test, which lets DEL, tab and
// line feed through.
bool es_control(char32_t c) { return c < 0x20 || c == 0x7f; }
bool es_no_caracter(char32_t c) { return c == 0xfffe || c == 0xffff; }

// "_x" followed by four hexadecimal digits and "_": what a reader turns into one character.
bool parece_escape(std::string_view resto) {
  if (resto.size() < 7 || !resto.starts_with("_x") || resto[6] != '_') return false;
  for (std::size_t i = 2; i < 6; ++i) {
    if (valor_hexadecimal(resto[i]) < 0) return false;
  }
  return true;
}

}  // namespace

std::size_t unidades_utf16(std::string_view texto) {
  std::size_t unidades = 0;
  for (const char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xf0 up starts a four-byte
    // character, a surrogate pair in UTF-16: "é" counts one, an emoji two.
    if ((byte & 0xc0) != 0x80) unidades += byte >= 0xf0 ? 2 : 1;
  }
  return unidades;
}

Resultado<std::string> texto_celda(std::string_view texto) {
  if (!es_utf8_valido(texto)) return fallo("un texto no es UTF-8 válido");
  // The limit applies to the text as given; escapes may make the result longer.
  if (unidades_utf16(texto) > maximo_texto_celda) {
    return fallo("un texto pasa de {} caracteres, lo más que cabe en una celda",
                 maximo_texto_celda);
  }
  std::string salida;
  salida.reserve(texto.size());
  std::size_t posicion = 0;
  while (posicion < texto.size()) {
    if (parece_escape(texto.substr(posicion))) {
      salida += "_x005F_";
      // Only the "_" is consumed, so "_x0041_" becomes "_x005F_x0041_". The closing "_" is still
      // examined, as it may open another escape.
      ++posicion;
      continue;
    }
    const std::size_t inicio = posicion;
    const char32_t c = leer_caracter(texto, posicion);
    // Tab and line feed are fine in XML; a carriage return would be read back as a line feed.
    if ((c < 0x20 && c != '\t' && c != '\n') || es_no_caracter(c)) {
      fmt::format_to(std::back_inserter(salida), "_x{:04X}_", static_cast<std::uint32_t>(c));
    } else {
      salida.append(texto.substr(inicio, posicion - inicio));
    }
  }
  return salida;
}

bool cabe_en_nombre_hoja(char32_t caracter) {
  if (es_control(caracter) || es_no_caracter(caracter)) return false;
  // The range test must come first: cast to char, U+013F would become "?" and be refused.
  return caracter >= 0x80 ||
         std::string_view("[]:*?/\\").find(static_cast<char>(caracter)) == std::string_view::npos;
}

Resultado<> validar_nombre_hoja(std::string_view nombre) {
  if (!es_utf8_valido(nombre)) return fallo("un nombre de hoja no es UTF-8 válido");
  // Must precede the apostrophe test, as `front` and `back` need a non-empty name.
  if (nombre.empty()) return fallo("una hoja no tiene nombre");
  if (unidades_utf16(nombre) > 31) {
    return fallo("el nombre de hoja «{}» pasa de 31 caracteres", nombre);
  }
  std::size_t posicion = 0;
  while (posicion < nombre.size()) {
    const char32_t c = leer_caracter(nombre, posicion);
    if (cabe_en_nombre_hoja(c)) continue;
    if (es_control(c) || es_no_caracter(c)) {
      return fallo("el nombre de hoja «{}» lleva un carácter de control", nombre);
    }
    return fallo("el nombre de hoja «{}» lleva el carácter «{}», que no se admite", nombre,
                 static_cast<char>(c));
  }
  if (nombre.front() == '\'' || nombre.back() == '\'') {
    return fallo("el nombre de hoja «{}» empieza o termina con un apóstrofo", nombre);
  }
  // The reserved name is refused in any mix of case.
  if (minusculas(nombre) == "history") {
    return fallo("el nombre de hoja «{}» está reservado", nombre);
  }
  return {};
}

std::string referencia_celda(std::uint32_t fila, std::uint32_t columna) {
  std::string letras;
  // Letters have no zero digit, hence the n - 1: column 27 starts as 28, gives "B", then n = 1
  // gives "A", making "AB". With 64 bits, adding 1 to the largest column does not wrap to zero.
  for (std::uint64_t n = std::uint64_t{columna} + 1; n > 0; n = (n - 1) / 26) {
    letras.insert(letras.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return fmt::format("{}{}", letras, std::uint64_t{fila} + 1);
}

}  // namespace orvi

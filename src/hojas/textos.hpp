#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/resultado.hpp"

namespace orvi {

// The rules by which texts go into an xlsx package unharmed.

// The length Excel counts: characters outside the Basic Multilingual Plane count as two.
std::size_t unidades_utf16(std::string_view texto);

// The most UTF-16 units that Excel keeps in one cell.
inline constexpr std::size_t maximo_texto_celda = 32767;

// The cell's text as the package must hold it. XML cannot carry control characters, U+FFFE
// or U+FFFF, so they go as the package's "_xHHHH_" escapes; a literal text of that shape
// gets its "_" escaped in turn, or a reader would decode it. Refuses invalid UTF-8.
Resultado<std::string> texto_celda(std::string_view texto);

// Whether a sheet name may hold the character: none of []:*?/\ and no control character,
// U+FFFE or U+FFFF.
bool cabe_en_nombre_hoja(char32_t caracter);

// Whether Excel accepts `nombre` as a sheet name, leaving aside the names already used.
Resultado<> validar_nombre_hoja(std::string_view nombre);

// "A1" for row 0, column 0.
std::string referencia_celda(std::uint32_t fila, std::uint32_t columna);

}  // namespace orvi

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvi {

// Texts are UTF-8 throughout. These helpers assume valid UTF-8 unless they say otherwise.

bool es_utf8_valido(std::string_view texto);

// Decodes the character at `posicion` and moves past it, never beyond the end of the text.
char32_t leer_caracter(std::string_view texto, std::size_t& posicion);
void escribir_caracter(char32_t caracter, std::string& salida);
std::size_t contar_caracteres(std::string_view texto);

// The value of an ASCII hexadecimal digit, or -1 for any other byte.
constexpr int valor_hexadecimal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A to Z lowered, every other byte as it is: for names compared with ASCII letter case aside.
constexpr char minuscula_ascii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The Unicode White_Space property.
bool es_espacio(char32_t caracter);
// Removes White_Space from both ends.
std::string_view recortar(std::string_view texto);
// The full Unicode lower-case mapping of the whole text.
std::string minusculas(std::string_view texto);
// The first character of the full lower-case mapping of one character.
char32_t primera_minuscula(char32_t caracter);
// The full Unicode upper-case mapping of the whole text ("ß" gives "SS").
std::string mayusculas(std::string_view texto);

// Any bytes as UTF-8 text: each ill-formed sequence becomes U+FFFD.
std::string utf8_con_reemplazo(std::string_view bytes);

}  // namespace orvi

/*
 * Checks, decodes, encodes and trims UTF-8 by hand, and leaves case mapping and repair to ICU.
 * leer_caracter is the decoding step that recortar repeats from both ends; it does not validate,
 * so text of unknown origin goes through es_utf8_valido or utf8_con_reemplazo first. ICU mappings
 * use the root locale, so results do not change with the user's language.
 */
#include "plataforma/unicode.hpp"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvi {

bool es_utf8_valido(std::string_view texto) {
  const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
  const auto* fin = p + texto.size();
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    std::size_t largo = 0;
    char32_t minimo = 0;
    char32_t valor = 0;
    // The lead byte gives the length, the first payload bits and the smallest value that needs
    // that length. For C3 A9, 3 shifted by 6 and joined with 0x29 gives U+00E9.
    if ((c & 0xe0) == 0xc0) {
      largo = 2, minimo = 0x80, valor = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      largo = 3, minimo = 0x800, valor = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      largo = 4, minimo = 0x10000, valor = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (static_cast<std::size_t>(fin - p) < largo) return false;
    for (std::size_t i = 1; i < largo; ++i) {
      if ((p[i] & 0xc0) != 0x80) return false;
      valor = (valor << 6) | (p[i] & 0x3f);
    }
    // Refuses overlong forms, surrogates and values past the last code point: C0 AF decodes to
    // 0x2F, below the minimum 0x80, and ED A0 80 to 0xD800.
    if (valor < minimo || valor > 0x10ffff || (valor >= 0xd800 && valor <= 0xdfff)) return false;
    p += largo;
  }
  return true;
}

// `posicion` must be below the size of `texto`, as the first byte is read without a check. A stray
// continuation byte counts as one character with its own value.
char32_t leer_caracter(std::string_view texto, std::size_t& posicion) {
  const auto c = static_cast<unsigned char>(texto[posicion]);
  std::size_t largo = 1;
  char32_t valor = c;
  if (c >= 0xf0) {
    largo = 4, valor = c & 0x07;
  } else if (c >= 0xe0) {
    largo = 3, valor = c & 0x0f;
  } else if (c >= 0xc0) {
    largo = 2, valor = c & 0x1f;
  }
  for (std::size_t i = 1; i < largo && posicion + i < texto.size(); ++i) {
    valor = (valor << 6) | (static_cast<unsigned char>(texto[posicion + i]) & 0x3f);
  }
  // Damaged text must not carry the caller past its end.
  posicion = std::min(posicion + largo, texto.size());
  return valor;
}

void escribir_caracter(char32_t c, std::string& salida) {
  if (c < 0x80) {
    salida.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    salida.push_back(static_cast<char>(0xc0 | (c >> 6)));
    salida.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else if (c < 0x10000) {
    salida.push_back(static_cast<char>(0xe0 | (c >> 12)));
    salida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    salida.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else {
    salida.push_back(static_cast<char>(0xf0 | (c >> 18)));
    salida.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
    salida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    salida.push_back(static_cast<char>(0x80 | (c & 0x3f)));
  }
}

std::size_t contar_caracteres(std::string_view texto) {
  std::size_t cuenta = 0;
  // Continuation bytes (10xxxxxx) add nothing, so the two bytes of "é" count once.
  for (const char c : texto) cuenta += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return cuenta;
}

bool es_espacio(char32_t caracter) {
  // The ASCII white space, as Unicode has it, without asking ICU for each letter of a name.
  if (caracter < 0x80) return caracter == ' ' || (caracter >= '\t' && caracter <= '\r');
  return u_hasBinaryProperty(static_cast<UChar32>(caracter), UCHAR_WHITE_SPACE) != 0;
}

std::string_view recortar(std::string_view texto) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t siguiente = inicio;
    if (!es_espacio(leer_caracter(texto, siguiente))) break;
    inicio = siguiente;
  }
  std::size_t fin = texto.size();
  while (fin > inicio) {
    // Walks back from the last byte to the lead byte: for U+3000, E3 80 80, that is two steps. It
    // stops at `inicio`, so it never enters what was trimmed from the front.
    std::size_t anterior = fin - 1;
    while (anterior > inicio && (static_cast<unsigned char>(texto[anterior]) & 0xc0) == 0x80) {
      --anterior;
    }
    // leer_caracter moves the position it is given; a copy keeps `anterior` as the place to cut.
    std::size_t cursor = anterior;
    if (!es_espacio(leer_caracter(texto, cursor))) break;
    fin = anterior;
  }
  // The result is a view into the caller's text, valid only as long as that text; text of nothing
  // but white space gives an empty view.
  return texto.substr(inicio, fin - inicio);
}

std::string minusculas(std::string_view texto) {
  bool ascii = true;
  for (const char c : texto) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  std::string resultado;
  // ASCII letters lower one byte to one byte, so plain text skips the conversion to UTF-16 and
  // back.
  if (ascii) {
    resultado.reserve(texto.size());
    for (const char c : texto) resultado.push_back(minuscula_ascii(c));
    return resultado;
  }
  icu::UnicodeString::fromUTF8(icu::StringPiece(texto.data(), static_cast<int32_t>(texto.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(resultado);
  return resultado;
}

char32_t primera_minuscula(char32_t caracter) {
  icu::UnicodeString texto(static_cast<UChar32>(caracter));
  texto.toLower(icu::Locale::getRoot());
  // One character may lower to several: U+0130 gives "i" and a combining dot, and only the "i" is
  // returned.
  return texto.isEmpty() ? caracter : static_cast<char32_t>(texto.char32At(0));
}

std::string mayusculas(std::string_view texto) {
  std::string resultado;
  icu::UnicodeString::fromUTF8(icu::StringPiece(texto.data(), static_cast<int32_t>(texto.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(resultado);
  return resultado;
}

std::string utf8_con_reemplazo(std::string_view bytes) {
  if (es_utf8_valido(bytes)) return std::string(bytes);
  std::string resultado;
  icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())))
      .toUTF8String(resultado);
  return resultado;
}

}  // namespace orvi

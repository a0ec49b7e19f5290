#include "plataforma/unicode.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvi {
namespace {

TEST(Unicode, EspacioEsExactamenteLaPropiedadWhiteSpace) {
  std::set<char32_t> espacios = {0x20, 0x85, 0xa0, 0x1680, 0x2028, 0x2029, 0x202f, 0x205f, 0x3000};
  for (char32_t c = 0x09; c <= 0x0d; ++c) espacios.insert(c);
  for (char32_t c = 0x2000; c <= 0x200a; ++c) espacios.insert(c);
  for (char32_t c = 0; c < 0x10000; ++c) {
    EXPECT_EQ(es_espacio(c), espacios.count(c) == 1) << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_FALSE(es_espacio(0x1f600));
}

TEST(Unicode, RecortaSoloLosExtremos) {
  struct Caso {
    std::string texto, esperado;
  };
  const Caso casos[] = {
      {"", ""},
      {" \t\r\n", ""},
      {"hola", "hola"},
      {"  Año 2026\t", "Año 2026"},
      {"\u00a0Sede\u00a0norte\u3000", "Sede\u00a0norte"},
      {"\u3000\u2028\u0085x\u205f\u202f", "x"},
      {"\u200bx\ufeff", "\u200bx\ufeff"},  // zero-width space and BOM are not white space
      {"ñ ", "ñ"},
      {" 😀", "😀"},
  };
  for (const auto& caso : casos) EXPECT_EQ(recortar(caso.texto), caso.esperado) << caso.texto;
  // A cut-off character whose bits read as U+0085 must not carry the trim past the end.
  EXPECT_EQ(recortar("\xe2\x85"), "");
}

TEST(Unicode, MinusculasConLaCorrespondenciaCompleta) {
  struct Caso {
    std::string texto, esperado;
  };
  const Caso casos[] = {
      {"", ""},
      {"MATEMÁTICAS 10°A", "matemáticas 10°a"},
      {"ÁÉÍÓÚÜÑ", "áéíóúüñ"},
      {"ÇÀÖ", "çàö"},
      {"İ", "i\u0307"},  // one capital, two characters in lower case
      {"ΟΔΟΣ", "οδος"},  // final sigma takes its own form
      {"\u1e9e", "ß"},   // capital sharp s
      {"ǅ", "ǆ"},
      {"Ⅻ", "ⅻ"},
      {"日本", "日本"},
  };
  for (const auto& caso : casos) EXPECT_EQ(minusculas(caso.texto), caso.esperado) << caso.texto;
}

TEST(Unicode, PrimeraMinuscula) {
  struct Caso {
    char32_t caracter, esperado;
  };
  const Caso casos[] = {
      {U'A', U'a'},
      {U'a', U'a'},
      {U'7', U'7'},
      {U'Ñ', U'ñ'},
      {U'\u0130', U'i'},
      {U'\u1e9e', U'ß'},
      {U'Σ', U'σ'},
      {U'\u3000', U'\u3000'},
      {U'\U0001d400', U'\U0001d400'},  // a mathematical capital has no lower-case mapping
      {U'\U00010400', U'\U00010428'},  // Deseret, beyond the basic plane
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(primera_minuscula(caso.caracter), caso.esperado)
        << std::hex << static_cast<unsigned>(caso.caracter);
  }
}

TEST(Unicode, ValidezUtf8) {
  const char* validos[] = {"", "abc", "ñ", "€", "😀", "\U0010ffff", "\x7f", "a\xc2\x80z"};
  for (const char* texto : validos) EXPECT_TRUE(es_utf8_valido(texto)) << texto;
  const char* invalidos[] = {
      "\xc0\xaf",              // overlong slash, two bytes
      "\xc1\xbf",              // overlong, two bytes
      "\xe0\x80\xaf",          // overlong, three bytes
      "\xf0\x80\x80\xaf",      // overlong, four bytes
      "\xed\xa0\x80",          // surrogate U+D800
      "\xed\xbf\xbf",          // surrogate U+DFFF
      "\xf4\x90\x80\x80",      // above U+10FFFF
      "\xc3",                  // truncated
      "a\xe2\x82",             // truncated
      "\xf0\x9f\x98",          // truncated
      "\x80",                  // lone continuation
      "\xc3(",                 // continuation missing
      "\xff",                  // never in UTF-8
      "\xf8\x88\x80\x80\x80",  // five bytes
  };
  for (const char* texto : invalidos) EXPECT_FALSE(es_utf8_valido(texto)) << texto;
  EXPECT_FALSE(es_utf8_valido(std::string_view("a\0\xc3", 3)));
}

TEST(Unicode, CaracteresIdaYVuelta) {
  const char32_t caracteres[] = {0x24,   0x7f,   0x80,    0xa2,    0x7ff,   0x800,
                                 0x20ac, 0xffff, 0x10000, 0x10348, 0x10ffff};
  std::string texto;
  for (const char32_t c : caracteres) escribir_caracter(c, texto);
  EXPECT_TRUE(es_utf8_valido(texto));
  EXPECT_EQ(contar_caracteres(texto), std::size(caracteres));
  std::size_t posicion = 0;
  for (const char32_t c : caracteres) EXPECT_EQ(leer_caracter(texto, posicion), c);
  EXPECT_EQ(posicion, texto.size());
}

}  // namespace
}  // namespace orvi

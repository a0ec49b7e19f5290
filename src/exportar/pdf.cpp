/*
 * Builds a PDF as one string. The drawing functions append operators to the content stream of a
 * page, the measuring functions tell the caller how wide a text is and how much of it fits, and
 * documento_pdf wraps the finished streams in numbered objects with the cross-reference table that
 * points at them. Each drawing sets its own colour, so none depends on the one before, but a later
 * one covers what lies under it. Texts come in as ordinary strings and become WinAnsi bytes only
 * when they are drawn, after measuring.
 */
#include "exportar/pdf.hpp"

#include <array>
#include <cstdint>
#include <iterator>

#include <fmt/format.h>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// Widths in thousandths of the font size, of the Latin-1 characters; every other character is
// measured at 584.
struct Anchos {
  std::array<std::uint16_t, 256> regular;
  std::array<std::uint16_t, 256> negrita;
};

// Characters that share one width, listed apart for the regular and the bold face.
struct Grupo {
  std::uint16_t ancho;
  std::string_view regular;
  std::string_view negrita;
};

// A character may stand under different widths in the two faces: "m" is 833 in regular and 889 in
// bold. One that a face does not list keeps ancho_comun there.
constexpr std::array<Grupo, 13> grupos_de_anchos{{
    {222, "ijlìíîï", ""},
    {278, " !,./:;IftÍ", " ,./IijlÍìíîï"},
    {333, "()-rªº", "!()-:;ftªº"},
    {389, "", "r"},
    {500, "Jcksvxyz", "z"},
    {556, "0123456789Labdeghnopquàáâäèéêëñòóôöùúûü", "0123456789Jaceksvxyàáâäèéêë"},
    {611, "FTZ", "FLTZbdghnopquñòóôöùúûü"},
    {667, "ABEKPSVXYÁÉ", "EPSVXYÉ"},
    {722, "CDHNRUwÑÚÜ", "ABCDHKNRUÁÑÚÜ"},
    {778, "GOQÓ", "GOQwÓ"},
    {833, "Mm", "M"},
    {889, "", "m"},
    {944, "W", "W"},
}};

constexpr std::uint16_t ancho_comun = 584;

// The loop ends because leer_caracter moves `posicion` on. The mask keeps the index inside the
// table; the listed characters are all below U+0100, so it does not change them.
void anotar(std::array<std::uint16_t, 256>& tabla, std::string_view letras, std::uint16_t ancho) {
  std::size_t posicion = 0;
  while (posicion < letras.size()) tabla[leer_caracter(letras, posicion) & 0xff] = ancho;
}

// The table is filled on the first call and kept; the initialisation of a local static runs once
// even when several threads arrive together.
const Anchos& anchos() {
  static const Anchos tabla = [] {
    Anchos a{};
    a.regular.fill(ancho_comun);
    a.negrita.fill(ancho_comun);
    for (const auto& g : grupos_de_anchos) {
      anotar(a.regular, g.regular, g.ancho);
      anotar(a.negrita, g.negrita, g.ancho);
    }
    return a;
  }();
  return tabla;
}

float ancho_de(char32_t c, bool negrita) {
  // Must come before the lookup, as the tables hold 256 entries.
  if (c > 0xff) return ancho_comun;
  return negrita ? anchos().negrita[c] : anchos().regular[c];
}

constexpr std::string_view puntos = "…";

// The byte of the nine characters that WinAnsi keeps above U+00FF, or 0.
unsigned char byte_winansi(char32_t c) {
  switch (c) {
    case 0x2013:
      return 150;
    case 0x2014:
      return 151;
    case 0x2018:
      return 145;
    case 0x2019:
      return 146;
    case 0x201c:
      return 147;
    case 0x201d:
      return 148;
    case 0x2022:
      return 149;
    case 0x2026:
      return 133;
    case 0x20ac:
      return 128;
    default:
      return 0;
  }
}

// A text string of the information dictionary: viewers read a literal string there in
// PDFDocEncoding, not in the pages' WinAnsi, so the text goes in UTF-16 behind its byte order
// mark, as hexadecimal, which needs no escapes.
std::string texto_unicode_pdf(std::string_view texto) {
  std::string hexadecimal = "<FEFF";
  // Six for "<FEFF" and ">", and four digits per input byte, which is enough in UTF-8: "ñ" takes
  // two bytes and gives 00F1, and a character of four bytes gives eight digits.
  hexadecimal.reserve(6 + 4 * texto.size());
  const auto unidad = [&](std::uint32_t u) {
    fmt::format_to(std::back_inserter(hexadecimal), "{:04X}", u);
  };
  std::size_t posicion = 0;
  while (posicion < texto.size()) {
    char32_t c = leer_caracter(texto, posicion);
    // Half of a surrogate pair or a value beyond Unicode has no UTF-16 form, so the replacement
    // character stands in for it.
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = 0xfffd;
    if (c < 0x10000) {
      unidad(c);
    } else {
      // Above U+FFFF the character is split in two units of ten bits each: U+1F600 less 0x10000 is
      // F600, which gives D83D and DE00.
      unidad(0xd800 + ((c - 0x10000) >> 10));
      unidad(0xdc00 + ((c - 0x10000) & 0x3ff));
    }
  }
  hexadecimal += '>';
  return hexadecimal;
}

// Colour components in the content stream: the byte over 255, three decimals.
void agregar_color(std::string& pagina, Rgb color) {
  // Writes the numbers only; the caller adds "rg" to fill or "RG" to stroke. F2 B3 3D becomes
  // "0.949 0.702 0.239".
  fmt::format_to(std::back_inserter(pagina), "{:.3f} {:.3f} {:.3f}",
                 static_cast<float>(color.rojo) / 255.0f, static_cast<float>(color.verde) / 255.0f,
                 static_cast<float>(color.azul) / 255.0f);
}

}  // namespace

void pdf_rectangulo(std::string& pagina, float x, float y, float ancho, float alto, Rgb color) {
  agregar_color(pagina, color);
  fmt::format_to(std::back_inserter(pagina), " rg {:.2f} {:.2f} {:.2f} {:.2f} re f\n", x, y, ancho,
                 alto);
}

void pdf_marco(std::string& pagina, float x, float y, float ancho, float alto, Rgb color,
               float grosor) {
  // The stroke runs along the middle of the outline, so half of `grosor` falls outside the
  // rectangle.
  agregar_color(pagina, color);
  fmt::format_to(std::back_inserter(pagina), " RG {:.2f} w {:.2f} {:.2f} {:.2f} {:.2f} re S\n",
                 grosor, x, y, ancho, alto);
}

void pdf_linea(std::string& pagina, float x1, float y1, float x2, float y2, Rgb color,
               float grosor) {
  agregar_color(pagina, color);
  fmt::format_to(std::back_inserter(pagina), " RG {:.2f} w {:.2f} {:.2f} m {:.2f} {:.2f} l S\n",
                 grosor, x1, y1, x2, y2);
}

void pdf_texto(std::string& pagina, float x, float y, std::string_view texto, float tamano,
               bool negrita, Rgb color) {
  pagina += "BT ";
  agregar_color(pagina, color);
  // F1 and F2 must be the names that documento_pdf puts in the resources of each page.
  fmt::format_to(std::back_inserter(pagina), " rg /{} {:.1f} Tf {:.2f} {:.2f} Td (",
                 negrita ? "F2" : "F1", tamano, x, y);
  // The text has to be escaped here, since an unpaired ")" would end the string early.
  pagina += texto_pdf(texto);
  pagina += ") Tj ET\n";
}

float ancho_texto(std::string_view texto, float tamano, bool negrita) {
  float suma = 0;
  std::size_t posicion = 0;
  while (posicion < texto.size()) suma += ancho_de(leer_caracter(texto, posicion), negrita);
  // "MAT" in bold adds up 833 + 722 + 611 = 2166, which at size 7 is about 15.2 points.
  return tamano * suma / 1000.0f;
}

std::string ajustar_texto(std::string_view texto, float maximo, float tamano, bool negrita) {
  if (ancho_texto(texto, tamano, negrita) <= maximo) return std::string(texto);
  // The width of the prefix with c and "…" after it, summed in the order ancho_texto sums.
  const float ancho_puntos = ancho_de(U'…', negrita);
  float suma = 0;
  std::size_t corte = 0;  // the prefix that fits, without the white space it ends with
  std::size_t posicion = 0;
  while (posicion < texto.size()) {
    const char32_t c = leer_caracter(texto, posicion);
    const float con_letra = suma + ancho_de(c, negrita);
    // Room for the "…" is demanded before a character is accepted, so the cut never has to step
    // back. If not even the first one fits, the result is "…" alone, which may be wider than
    // `maximo`.
    if (tamano * (con_letra + ancho_puntos) / 1000.0f > maximo) break;
    suma = con_letra;
    // Moves only past characters that are not white space, so a cut after "10 " gives "10…".
    if (!es_espacio(c)) corte = posicion;
  }
  return std::string(texto.substr(0, corte)) + std::string(puntos);
}

// The result may still be too wide at the floor, so the page code passes it on to ajustar_texto.
// Going from 8.5 to 6.5 it tries 8.5, 8, 7.5, 7 and 6.5; half points are exact in a float, so the
// steps do not drift.
float tamano_que_cabe(std::string_view texto, float maximo, float tamano, float minimo,
                      bool negrita) {
  while (tamano - 0.5f >= minimo && ancho_texto(texto, tamano, negrita) > maximo) tamano -= 0.5f;
  return tamano;
}

std::string texto_pdf(std::string_view texto) {
  std::string bytes;
  bytes.reserve(texto.size());
  std::size_t posicion = 0;
  while (posicion < texto.size()) {
    const char32_t c = leer_caracter(texto, posicion);
    if (c == '(' || c == ')' || c == '\\') bytes += '\\';
    // In these two ranges the WinAnsi byte equals the code point. Between 0x80 and 0x9F it does
    // not, so those go on to the lookup and end as "?".
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff)) {
      bytes += static_cast<char>(c);
    } else if (const unsigned char b = byte_winansi(c); b != 0) {
      bytes += static_cast<char>(b);
    } else {
      bytes += '?';
    }
  }
  return bytes;
}

std::string documento_pdf(const std::vector<std::string>& paginas, std::string_view titulo) {
  const std::size_t n = paginas.size();
  // Objects 1 to 5 are the catalogue, the page tree, the two fonts and the information dictionary;
  // page k is 4 + 2k and its stream 5 + 2k. Three pages make 11 objects, the last one being 5 + 2
  // * 3.
  const std::size_t objetos = 5 + 2 * n;
  std::size_t total = 4096;
  for (const auto& pagina : paginas) total += pagina.size() + 256;
  std::string pdf;
  pdf.reserve(total);
  auto salida = std::back_inserter(pdf);
  // The bytes above 0x7F in the comment tell programs that move the file to treat it as binary.
  pdf += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

  std::vector<std::size_t> posiciones;
  posiciones.reserve(objetos);
  const auto abrir = [&](std::size_t numero) {
    // Offsets are stored in the order of the calls, and the table at the end takes that order for
    // the object numbers, so objects must be opened as 1, 2, 3 and so on without gaps.
    posiciones.push_back(pdf.size());
    fmt::format_to(salida, "{} 0 obj\n", numero);
  };
  constexpr std::string_view cerrar = "\nendobj\n";

  abrir(1);
  pdf += "<< /Type /Catalog /Pages 2 0 R >>";
  pdf += cerrar;
  abrir(2);
  pdf += "<< /Type /Pages /Kids [";
  // The pages are not written yet, but their numbers follow from k.
  for (std::size_t k = 1; k <= n; ++k) fmt::format_to(salida, "{} 0 R ", 4 + 2 * k);
  fmt::format_to(salida, "] /Count {} >>", n);
  pdf += cerrar;
  for (const std::string_view fuente : {"Helvetica", "Helvetica-Bold"}) {
    // Gives 3 and then 4, the numbers to which the pages tie F1 and F2.
    abrir(posiciones.size() + 1);
    fmt::format_to(salida,
                   "<< /Type /Font /Subtype /Type1 /BaseFont /{} /Encoding /WinAnsiEncoding >>",
                   fuente);
    pdf += cerrar;
  }
  abrir(5);
  pdf += "<< /Producer (Orvi - Horarios escolares) /Title ";
  pdf += texto_unicode_pdf(titulo);
  pdf += " >>";
  pdf += cerrar;
  for (std::size_t k = 1; k <= n; ++k) {
    abrir(4 + 2 * k);
    fmt::format_to(salida,
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {} {}] /Resources << /Font << /F1 "
                   "3 0 R /F2 4 0 R >> >> /Contents {} 0 R >>",
                   static_cast<int>(ancho_pagina), static_cast<int>(alto_pagina), 5 + 2 * k);
    pdf += cerrar;
    abrir(5 + 2 * k);
    // Counts the bytes of the stream alone, without the line break before "endstream".
    fmt::format_to(salida, "<< /Length {} >>\nstream\n", paginas[k - 1].size());
    pdf += paginas[k - 1];
    pdf += "\nendstream";
    pdf += cerrar;
  }

  const std::size_t xref = pdf.size();
  // Entry 0 is the head of the list of free objects, hence one entry more than there are objects.
  // Each entry must be exactly 20 bytes, which is why a space stands before the line break.
  fmt::format_to(salida, "xref\n0 {}\n0000000000 65535 f \n", objetos + 1);
  for (const auto posicion : posiciones) fmt::format_to(salida, "{:010} 00000 n \n", posicion);
  fmt::format_to(salida, "trailer\n<< /Size {} /Root 1 0 R /Info 5 0 R >>\nstartxref\n{}\n%%EOF\n",
                 objetos + 1, xref);
  return pdf;
}

}  // namespace orvi

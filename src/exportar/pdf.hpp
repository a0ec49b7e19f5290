#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exportar/vistas.hpp"

namespace orvi {

// A small PDF 1.4 writer that knows just what the timetable needs: filled and stroked
// rectangles, lines and text in the standard Helvetica fonts (not embedded, WinAnsi encoding),
// with their widths from our own table so that texts can be centred and cut to fit.
// A page is its content stream; each drawing appends one line. Units are points, the origin
// the lower-left corner.

void pdf_rectangulo(std::string& pagina, float x, float y, float ancho, float alto, Rgb color);
void pdf_marco(std::string& pagina, float x, float y, float ancho, float alto, Rgb color,
               float grosor);
void pdf_linea(std::string& pagina, float x1, float y1, float x2, float y2, Rgb color,
               float grosor);
// (x, y) is the start of the baseline.
void pdf_texto(std::string& pagina, float x, float y, std::string_view texto, float tamano,
               bool negrita, Rgb color);

float ancho_texto(std::string_view texto, float tamano, bool negrita);
// The text, or its longest start that fits with "…" after it.
std::string ajustar_texto(std::string_view texto, float maximo, float tamano, bool negrita);
// The largest of `tamano`, half a point less, and so on down to `minimo`, at which the text
// fits in `maximo`; `minimo` when it fits at none.
float tamano_que_cabe(std::string_view texto, float maximo, float tamano, float minimo,
                      bool negrita);
// The inside of a PDF literal string: WinAnsi bytes, "?" for what WinAnsi lacks.
std::string texto_pdf(std::string_view texto);

inline constexpr float ancho_pagina = 792;
inline constexpr float alto_pagina = 612;

// The whole file: landscape Letter pages of these content streams, with `titulo` as the
// document's title, which viewers show as written.
std::string documento_pdf(const std::vector<std::string>& paginas, std::string_view titulo);

}  // namespace orvi

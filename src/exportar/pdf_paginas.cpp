/*
 * Lays the chosen views out on landscape pages and saves them as one PDF. escribir_pdf collects
 * the views and counts the pages before it draws, because each footer shows the total; then it
 * splits the general views into runs of rows and gives each of the others a page of its own. A
 * page is a string that grows from head to footer, with y falling row by row, since the origin is
 * at the bottom. Texts of uncertain length are measured, in many places drawn smaller, and cut
 * only as the last resort.
 */
#include "exportar/pdf_paginas.hpp"

#include <algorithm>
#include <chrono>
#include <span>

#include <fmt/format.h>

#include "exportar/pdf.hpp"
#include "plataforma/escritura.hpp"
#include "plataforma/reloj.hpp"

namespace orvi {
namespace {

constexpr Rgb acento{0xf2, 0xb3, 0x3d};
constexpr Rgb secundario{0x55, 0x60, 0x79};
constexpr Rgb texto{0x1b, 0x22, 0x38};
constexpr Rgb cabecera{0xf3, 0xf5, 0xf9};
constexpr Rgb linea{0xd9, 0xde, 0xe8};
constexpr Rgb banda_recreo{0xfd, 0xf1, 0xd6};
constexpr Rgb texto_recreo{0x6b, 0x4a, 0x05};

// The rows of a general page share 458 points: 17 of them get about 26.9 each, while 18 would get
// 25.4, less than the smallest height that pagina_general draws.
constexpr std::size_t filas_por_pagina = 17;

// What every page of one file shares.
struct Marco {
  // A reference, so the project must live as long as this; escribir_pdf uses it only within one
  // call.
  const Proyecto& proyecto;
  std::string fecha;
  std::size_t paginas;
};

// `x` is the middle of the text and `y` its baseline.
void centrado(std::string& pagina, float x, float y, std::string_view t, float tamano, bool negrita,
              Rgb color) {
  pdf_texto(pagina, x - ancho_texto(t, tamano, negrita) / 2, y, t, tamano, negrita, color);
}

// `x` is where the text ends.
void a_la_derecha(std::string& pagina, float x, float y, std::string_view t, float tamano,
                  bool negrita, Rgb color) {
  pdf_texto(pagina, x - ancho_texto(t, tamano, negrita), y, t, tamano, negrita, color);
}

// A page's title at the left margin with its subtitle right-aligned at the right one, on one
// baseline. A title that would run into the subtitle is drawn smaller, down to a floor that
// keeps it above the subtitle's size, so that it ends this far short of it: long names that
// differ only at their end still read apart. Only one that does not fit even at the floor is
// cut. One that ends short of the subtitle at full size, however little, is drawn as it is.
constexpr float separacion_del_subtitulo = 12;
constexpr float tamano_subtitulo = 11;
constexpr float tamano_minimo_titulo = 12;

void titulo_y_subtitulo(std::string& pagina, float y, std::string_view titulo, float tamano,
                        std::string_view subtitulo, bool subtitulo_en_negrita) {
  const float ancho_subtitulo = ancho_texto(subtitulo, tamano_subtitulo, subtitulo_en_negrita);
  // The width between the left margin at 32 and the start of the subtitle, which is itself neither
  // shrunk nor cut. A subtitle 100 points wide leaves 628; a title of 630 is then fitted into 616,
  // the separation taken off.
  const float hasta_el_subtitulo = 760 - ancho_subtitulo - 32;
  if (ancho_texto(titulo, tamano, true) > hasta_el_subtitulo) {
    const float espacio = hasta_el_subtitulo - separacion_del_subtitulo;
    tamano = tamano_que_cabe(titulo, espacio, tamano, tamano_minimo_titulo, true);
    pdf_texto(pagina, 32, y, ajustar_texto(titulo, espacio, tamano, true), tamano, true, texto);
  } else {
    pdf_texto(pagina, 32, y, titulo, tamano, true, texto);
  }
  pdf_texto(pagina, 760 - ancho_subtitulo, y, subtitulo, tamano_subtitulo, subtitulo_en_negrita,
            secundario);
}

void cabeza(std::string& pagina, const Marco& marco) {
  pdf_rectangulo(pagina, 0, 604, 792, 8, acento);
  pdf_texto(pagina, 32, 574, marco.proyecto.institucion.nombre, 10, true, secundario);
  a_la_derecha(pagina, 760, 574, fmt::format("Año escolar {}", marco.proyecto.anio_lectivo.nombre),
               10, false, secundario);
}

void pie(std::string& pagina, const Marco& marco, std::size_t numero) {
  pdf_linea(pagina, 32, 38, 760, 38, linea, 0.6f);
  pdf_texto(pagina, 32, 26, fmt::format("Hecho con Orvi · {}", marco.fecha), 8, false, secundario);
  a_la_derecha(pagina, 760, 26, fmt::format("Página {} de {}", numero, marco.paginas), 8, false,
               secundario);
}

// `filas` is the run of rows for this page and must not be empty, as the row height divides by
// their number; the loop in escribir_pdf makes no empty run.
std::string pagina_general(const Marco& marco, std::size_t numero, const VistaGeneral& vista,
                           std::span<const FilaGeneral> filas) {
  std::string pagina;
  cabeza(pagina, marco);
  if (vista.jornada) {
    titulo_y_subtitulo(pagina, 548, vista.titulo, 18, *vista.jornada, true);
  } else {
    pdf_texto(pagina, 32, 548, vista.titulo, 18, true, texto);
  }
  pdf_rectangulo(pagina, 32, 508, 728, 30, cabecera);

  // At least one period and one column, so that a view without hours or days does not lead to a
  // division by zero.
  const std::size_t periodos = std::max<std::size_t>(vista.horas.size(), 1);
  const std::size_t columnas = std::max<std::size_t>(vista.dias.size() * periodos, 1);
  // The columns fill the page from 104 to 760, right of the names. Five days of six periods make
  // 30 columns of about 21.9 points.
  const float ancho = 656.0f / static_cast<float>(columnas);
  const auto x_de = [&](std::size_t columna) { return static_cast<float>(columna) * ancho + 104; };
  // Period labels share one size, the one at which the widest fits its column with a point to
  // spare on each side, so that "10", "11" and "12" of a long day do not run together.
  float letra_horas = 7;
  for (const auto& hora : vista.horas) {
    // Starts from the size reached so far, so the size can only go down and ends fit for the
    // widest label, or at 4.
    letra_horas = tamano_que_cabe(hora, ancho - 2, letra_horas, 4, false);
  }
  for (std::size_t k = 0; k < vista.dias.size(); ++k) {
    const float ancho_dia = static_cast<float>(periodos) * ancho - 4;
    const auto nombre = ajustar_texto(vista.dias[k], ancho_dia, 9.5f, true);
    // Centred over all the periods of the day, between its left edge and that of the next day.
    centrado(pagina, (x_de(k * periodos) + x_de((k + 1) * periodos)) / 2, 525, nombre, 9.5f, true,
             texto);
    for (std::size_t h = 0; h < vista.horas.size(); ++h) {
      // Column k * periodos + h is period h of day k. The cells of a row are placed by their plain
      // index below, so they have to come in this same order, day after day.
      centrado(pagina, x_de(k * periodos + h) + ancho / 2, 512, vista.horas[h], letra_horas, false,
               secundario);
    }
  }

  // Rows share the space down to y = 50, above the footer line at 38. Ten rows would get 45.8 and
  // are held to 44, so that a short page is not stretched.
  const float alto = std::clamp(458.0f / static_cast<float>(filas.size()), 26.0f, 44.0f);
  // Columns get narrower than 16 points from 42 on, for example six days of seven periods, and
  // then the smaller letters are used.
  const float letra = ancho < 16 ? 5.5f : 7.0f;
  const float letra_detalle = letra - 1.5f;
  float y = 508;
  for (const FilaGeneral& fila : filas) {
    y -= alto;
    // A long name is drawn smaller, as far as this floor, before it is cut.
    const float letra_nombre = tamano_que_cabe(fila.nombre, 66, 8.5f, 6.5f, true);
    pdf_texto(pagina, 35, y + alto / 2 - 3, ajustar_texto(fila.nombre, 66, letra_nombre, true),
              letra_nombre, true, texto);
    for (std::size_t c = 0; c < fila.celdas.size(); ++c) {
      // An empty cell stays blank; the lines drawn around it still show its place.
      if (!fila.celdas[c]) continue;
      const CeldaHorario& celda = *fila.celdas[c];
      const Rgb contraste = color_contraste(celda.color);
      // Drawn a little smaller than the cell on each side, which leaves the grid lines free.
      pdf_rectangulo(pagina, x_de(c) + 0.6f, y + 0.6f, ancho - 1.2f, alto - 1.2f, celda.color);
      const float centro = x_de(c) + ancho / 2;
      // An abbreviation that does not fit is drawn smaller, down to the size of the detail
      // under it, before it is cut: "MAT" reads where "M…" does not.
      const float letra_titulo =
          tamano_que_cabe(celda.titulo, ancho - 2, letra, letra_detalle, true);
      centrado(pagina, centro, y + alto / 2 + 1,
               ajustar_texto(celda.titulo, ancho - 2, letra_titulo, true), letra_titulo, true,
               contraste);
      centrado(pagina, centro, y + alto / 2 - letra,
               ajustar_texto(celda.detalle, ancho - 2, letra_detalle, false), letra_detalle, false,
               contraste);
    }
    pdf_linea(pagina, 32, y, 760, y, linea, 0.5f);
  }

  // Has to follow the rows: `y` is now the bottom of the last one, where the vertical lines begin.
  // One line more than there are columns closes the right edge.
  for (std::size_t j = 0; j <= columnas; ++j) {
    const float x = x_de(j);
    // Lines between days rise to 538, the top of the heading band; the others stop at 524 so that
    // they do not cross the day names.
    if (j % periodos == 0) {
      // A number h in vista.recreos marks the line to the left of period h. Zero would fall on a
      // day line, which is tested first and wins.
      pdf_linea(pagina, x, y, x, 538, secundario, 1.2f);
    } else if (std::find(vista.recreos.begin(), vista.recreos.end(), j % periodos) !=
               vista.recreos.end()) {
      pdf_linea(pagina, x, y, x, 524, acento, 1.2f);
    } else {
      pdf_linea(pagina, x, y, x, 524, linea, 0.4f);
    }
  }
  pdf_linea(pagina, 32, y, 32, 538, secundario, 1.2f);
  pie(pagina, marco, numero);
  return pagina;
}

// (x0, y) is the lower-left corner of the cell, margins included.
void celda_de_entidad(std::string& pagina, float x0, float y, float ancho, float alto, float letra,
                      const Celda& celda) {
  // A free period is drawn as an outline, not left blank as in the general view.
  if (!celda) {
    pdf_marco(pagina, x0 + 1.5f, y + 1.5f, ancho - 3, alto - 3, linea, 0.6f);
    return;
  }
  const Rgb contraste = color_contraste(celda->color);
  pdf_rectangulo(pagina, x0 + 1.5f, y + 1.5f, ancho - 3, alto - 3, celda->color);
  // As in the general cells, a title that does not fit is drawn smaller, down to the size of the
  // detail under it, before it is cut; the lines keep their places.
  const float letra_titulo = tamano_que_cabe(celda->titulo, ancho - 11, letra, letra - 2.5f, true);
  // The 11 points are the margin of 1.5 on each side plus 4 of padding between the coloured box
  // and the text.
  const auto titulo = ajustar_texto(celda->titulo, ancho - 11, letra_titulo, true);
  const auto detalle = ajustar_texto(celda->detalle, ancho - 11, letra - 2.5f, false);
  const float centro = x0 + ancho / 2;
  // Without a detail the title moves to the middle of the cell. The shift uses `letra`, not the
  // reduced size, so titles in one row share a baseline.
  if (detalle.empty()) {
    centrado(pagina, centro, y + alto / 2 - letra / 3, titulo, letra_titulo, true, contraste);
    return;
  }
  centrado(pagina, centro, y + alto / 2 + 1.5f, titulo, letra_titulo, true, contraste);
  centrado(pagina, centro, y + alto / 2 - letra + 0.5f, detalle, letra - 2.5f, false, contraste);
}

std::string pagina_de_entidad(const Marco& marco, std::size_t numero, const VistaHorario& vista) {
  std::string pagina;
  cabeza(pagina, marco);
  titulo_y_subtitulo(pagina, 544, fmt::format("{}: {}", vista.tipo, vista.nombre), 22,
                     vista.subtitulo, false);
  pdf_rectangulo(pagina, 32, 506, 728, 22, cabecera);
  centrado(pagina, 69, 513, "Hora", 10, true, secundario);

  // The days share the width from 106 to 760, five of them getting 130.8 points each; the hours
  // stand to the left.
  const float ancho = 654.0f / static_cast<float>(std::max<std::size_t>(vista.dias.size(), 1));
  for (std::size_t i = 0; i < vista.dias.size(); ++i) {
    centrado(pagina, (static_cast<float>(i) + 0.5f) * ancho + 106, 513, vista.dias[i], 11, true,
             texto);
  }

  // Breaks have a fixed height of 14 points, so they are counted first and the periods divide what
  // is left.
  const auto recreos = static_cast<std::size_t>(std::count_if(
      vista.filas.begin(), vista.filas.end(),
      [](const FilaHorario& fila) { return std::holds_alternative<FilaRecreo>(fila); }));
  const std::size_t periodos = std::max<std::size_t>(vista.filas.size() - recreos, 1);
  // Eight periods and two breaks give (456 - 28) / 8 = 53.5 points per period; six periods and one
  // break would give 73.7 and are held to 64. The 14 must match the step taken for a break in the
  // loop below.
  const float alto =
      std::min((456.0f - static_cast<float>(14 * recreos)) / static_cast<float>(periodos), 64.0f);
  // Below 34 points the two lines of a cell need the smaller letters; fourteen periods without
  // breaks get 32.6 each.
  const float letra = alto < 34 ? 9.0f : 10.5f;

  float y = 506;
  for (const FilaHorario& fila : vista.filas) {
    if (const auto* recreo = std::get_if<FilaRecreo>(&fila)) {
      // `y` is lowered before drawing because rectangles and texts are placed from the bottom of
      // their row.
      y -= 14;
      pdf_rectangulo(pagina, 32, y + 0.75f, 728, 12.5f, banda_recreo);
      centrado(pagina, 396, y + 4, recreo->texto, 8, true, texto_recreo);
      continue;
    }
    const auto& periodo = std::get<FilaPeriodo>(fila);
    y -= alto;
    pdf_rectangulo(pagina, 32, y + 1.5f, 72.5f, alto - 3, cabecera);
    centrado(pagina, 69, y + alto / 2 + 2, periodo.rotulo, 12, true, texto);
    centrado(pagina, 69, y + alto / 2 - 10, periodo.rango, 7.5f, false, secundario);
    for (std::size_t i = 0; i < periodo.celdas.size(); ++i) {
      celda_de_entidad(pagina, static_cast<float>(i) * ancho + 106, y, ancho, alto, letra,
                       periodo.celdas[i]);
    }
  }
  pie(pagina, marco, numero);
  return pagina;
}

}  // namespace

std::string fecha_de_hoy() {
  const auto fecha = dia_utc(std::chrono::system_clock::now());
  // Day and month are padded to two digits, with the day first.
  return fmt::format("{:02}/{:02}/{}", static_cast<unsigned>(fecha.day()),
                     static_cast<unsigned>(fecha.month()), static_cast<int>(fecha.year()));
}

Resultado<std::size_t> escribir_pdf(const Proyecto& proyecto, const Opciones& opciones,
                                    const std::filesystem::path& ruta, std::string_view fecha) {
  const auto generales = vistas_generales(proyecto, opciones);
  const auto entidades = vistas_por_entidad(proyecto, opciones);
  // Stops before the file is touched, so an earlier file at `ruta` stays as it was.
  if (generales.empty() && entidades.empty()) {
    return fallo("No hay nada que imprimir con las opciones elegidas.");
  }

  std::size_t total = entidades.size();
  for (const auto& vista : generales) {
    // Rounds up, and must agree with the loop that cuts the rows below: 17 rows take one page, 18
    // take two, 35 take three.
    total += (vista.filas.size() + filas_por_pagina - 1) / filas_por_pagina;
  }
  const Marco marco{proyecto, std::string(fecha), total};
  std::vector<std::string> paginas;
  paginas.reserve(total);
  for (const auto& vista : generales) {
    // Only a window on the rows of the view, so `generales` must stay alive while the pages are
    // drawn.
    const std::span<const FilaGeneral> filas(vista.filas);
    for (std::size_t inicio = 0; inicio < filas.size(); inicio += filas_por_pagina) {
      // The last run is cut to the rows that remain: 35 rows give runs of 17, 17 and 1.
      const auto trozo = filas.subspan(inicio, std::min(filas_por_pagina, filas.size() - inicio));
      // The number goes on across the views and is worked out before the page is added, so the
      // first page is 1.
      paginas.push_back(pagina_general(marco, paginas.size() + 1, vista, trozo));
    }
  }
  for (const auto& vista : entidades) {
    paginas.push_back(pagina_de_entidad(marco, paginas.size() + 1, vista));
  }

  const auto titulo =
      fmt::format("Horarios {} {}", proyecto.institucion.nombre, proyecto.anio_lectivo.nombre);
  // The document is complete in memory before writing starts; a failure to write is passed on with
  // its cause.
  if (auto escrito = escribir_archivo(ruta, documento_pdf(paginas, titulo)); !escrito) {
    return fallo("No se pudo guardar el PDF: {}", escrito.error());
  }
  return paginas.size();
}

}  // namespace orvi

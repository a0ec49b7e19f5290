/*
 * Writes the schedule views of a project as an Excel workbook: first the general sheets, then one
 * sheet per entity. escribir_excel gathers the views, preparar creates the book and its shared
 * formats, and the sheet functions fill it row by row. One Escritor goes through them all and
 * carries the book, the formats and the sheet names already taken. Each write is checked and the
 * first failure ends the export; the book is saved to its path only after every sheet is complete.
 */
#include "exportar/excel.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "exportar/vistas.hpp"
#include "hojas/libro.hpp"
#include "hojas/textos.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr std::size_t largo_nombre = 28;
// Excel allows 31 characters in a sheet name and counts them as UTF-16 units, so a character
// outside the basic plane takes two.
constexpr std::size_t unidades_nombre = 31;

// Where the last character of `texto` starts.
std::size_t inicio_del_ultimo(std::string_view texto) {
  // The text must not be empty, or the subtraction would wrap around. The loop then steps back
  // over UTF-8 continuation bytes, so that a cut never splits a character.
  std::size_t inicio = texto.size() - 1;
  while (inicio > 0 && (static_cast<unsigned char>(texto[inicio]) & 0xc0) == 0x80) --inicio;
  return inicio;
}

// White space and, since a sheet name cannot begin or end with one, apostrophes.
std::string_view recortar_nombre(std::string_view nombre) {
  // Repeated until a pass changes nothing, because removing one kind can uncover the other: "' 'A"
  // becomes " 'A" in the first pass and "A" in the second.
  for (;;) {
    const std::string_view antes = nombre;
    nombre = recortar(nombre);
    while (!nombre.empty() && nombre.front() == '\'') nombre.remove_prefix(1);
    while (!nombre.empty() && nombre.back() == '\'') nombre.remove_suffix(1);
    if (nombre == antes) return nombre;
  }
}

// The name cut, a character at a time, until `unidades` UTF-16 units hold it.
std::string_view cortar(std::string_view nombre, std::size_t unidades) {
  while (!nombre.empty() && unidades_utf16(nombre) > unidades) {
    // Trimmed again after each cut, since the new end may be a space or an apostrophe. One round
    // can therefore drop more than one character.
    nombre = recortar_nombre(nombre.substr(0, inicio_del_ultimo(nombre)));
  }
  return nombre;
}

// `clave` must be in lower case, as the names in the set are: Excel takes names that differ only
// in case as the same.
bool usado(const std::set<std::string>& usados, const std::string& clave) {
  // Excel keeps "History" for itself.
  return usados.contains(clave) || clave == "history";
}

// The proposed name without the characters that sheet names cannot hold, cut to 28 characters
// and to the 31 units, without white space or apostrophes at its ends; it may be empty.
std::string limpiar_nombre(std::string_view propuesto) {
  std::string limpio;
  std::size_t caracteres = 0;
  std::size_t posicion = 0;
  // Text that is not valid UTF-8 skips the loop and gives an empty name, which nombre_hoja_excel
  // replaces with "Hoja".
  const bool valido = es_utf8_valido(propuesto);
  while (valido && posicion < propuesto.size() && caracteres < largo_nombre) {
    const std::size_t inicio = posicion;
    // leer_caracter has already moved `posicion`, so a refused character is passed over and does
    // not count towards the 28.
    if (!cabe_en_nombre_hoja(leer_caracter(propuesto, posicion))) continue;
    limpio.append(propuesto.substr(inicio, posicion - inicio));
    ++caracteres;
  }
  // The second limit matters for characters of two units: 28 of them make 56 units and are cut to
  // 15, which make 30.
  return std::string(cortar(recortar_nombre(limpio), unidades_nombre));
}

}  // namespace

// Gives a name that no earlier sheet has and records it in `usados`, so the result depends on the
// order in which sheets are added. The name with its `jornada` is tried first, then the plain
// name, then numbered ones.
std::string nombre_hoja_excel(std::string_view propuesto, std::set<std::string>& usados,
                              std::string_view jornada) {
  std::string nombre = limpiar_nombre(propuesto);
  if (nombre.empty()) nombre = "Hoja";

  // "Gloria Inés Arango (Tarde)" only whole, neither part cut, and only when no sheet has it.
  if (const auto limpia = limpiar_nombre(jornada); !limpia.empty()) {
    auto candidato = fmt::format("{} ({})", nombre, limpia);
    if (unidades_utf16(candidato) <= unidades_nombre && !usado(usados, minusculas(candidato))) {
      usados.insert(minusculas(candidato));
      return candidato;
    }
  }

  std::string candidato = nombre;
  // Each try cuts `nombre` afresh, not the last candidate, so suffixes do not pile up: "Sala",
  // "Sala (2)", "Sala (3)". The suffix is plain ASCII, so its size in bytes is also its size in
  // units; " (2)" leaves 27 for the name.
  for (unsigned n = 2; usado(usados, minusculas(candidato)); ++n) {
    const auto sufijo = fmt::format(" ({})", n);
    candidato = std::string(cortar(nombre, unidades_nombre - sufijo.size())) + sufijo;
  }
  usados.insert(minusculas(candidato));
  return candidato;
}

namespace {

constexpr std::uint32_t color_linea = 0xd9dee8;

// Packs the colour as 0xRRGGBB, the form of the colour constants used here: 221, 221, 221 gives
// 0xdddddd.
std::uint32_t rgb(Rgb c) { return (std::uint32_t{c.rojo} << 16) | (c.verde << 8) | c.azul; }

EstiloCelda calibri(double tamano = 11) {
  EstiloCelda e;
  e.fuente = "Calibri";
  e.tamano = tamano;
  return e;
}

EstiloCelda centrada(double tamano = 11) {
  EstiloCelda e = calibri(tamano);
  e.horizontal = Horizontal::centro;
  e.vertical = Vertical::centro;
  e.ajustar = true;
  e.borde = Linea::fina;
  e.color_borde = color_linea;
  return e;
}

EstiloCelda rellena(EstiloCelda e, Rgb color) {
  e.fondo = rgb(color);
  e.color = rgb(color_contraste(color));
  return e;
}

// The formats of the workbook, and the writes of every sheet, which stop at the first failure.
struct Escritor {
  // The formats below are made by this book and serve only for its sheets.
  Libro libro;
  // The lower-case names taken so far, shared by all the sheets because a name must be unique in
  // the whole book.
  std::set<std::string> nombres;
  Formato titulo, subtitulo, cabecera, recreo, jornada, general, entidad;
  std::string subtitulo_base;

  Resultado<Formato> con_fondo(EstiloCelda base, Rgb color) {
    return libro.formato(rellena(std::move(base), color));
  }
};

Resultado<Escritor> preparar(const Proyecto& proyecto) {
  auto libro = Libro::crear();
  if (!libro) return fallo(libro.error());
  // The values follow the order of the members, so a member added to Escritor needs its place here
  // too.
  Escritor e{std::move(*libro), {}, {}, {}, {}, {}, {}, {}, {}, {}};
  e.subtitulo_base =
      fmt::format("{} · Año escolar {}", proyecto.institucion.nombre, proyecto.anio_lectivo.nombre);
  EstiloCelda titulo = calibri(18);
  titulo.negrita = true;
  EstiloCelda subtitulo = calibri();
  subtitulo.color = 0x556079;
  EstiloCelda cabecera = centrada();
  cabecera.negrita = true;
  cabecera.fondo = 0xf3f5f9;
  EstiloCelda recreo = centrada(9);
  recreo.negrita = true;
  recreo.fondo = 0xfdf1d6;
  EstiloCelda jornada = calibri(13);
  jornada.negrita = true;
  // Pairs each format member with its style so that one loop creates and checks them all. The
  // pointers refer to the local `e` and are not used after the loop.
  const std::pair<Formato*, EstiloCelda> formatos[] = {
      {&e.titulo, titulo},     {&e.subtitulo, subtitulo}, {&e.cabecera, cabecera},
      {&e.recreo, recreo},     {&e.jornada, jornada},     {&e.general, centrada(8)},
      {&e.entidad, centrada()}};
  for (const auto& [destino, estilo] : formatos) {
    auto hecho = e.libro.formato(estilo);
    if (!hecho) return fallo(hecho.error());
    *destino = *hecho;
  }
  return e;
}

Resultado<Hoja> nueva_hoja(Escritor& e, std::string_view nombre, std::string_view jornada,
                           std::uint16_t paginas_alto) {
  auto hoja = e.libro.agregar_hoja(nombre_hoja_excel(nombre, e.nombres, jornada));
  if (!hoja) return hoja;
  if (auto r = hoja->imprimir({true, Papel::carta, 1, paginas_alto}); !r) return fallo(r.error());
  return hoja;
}

Resultado<> hoja_general(Escritor& e, std::string_view titulo,
                         const std::vector<const VistaGeneral*>& vistas) {
  // The sheet's short name is chosen by the end of the title, so the title of the groups' view
  // must go on ending in "grupos".
  auto hoja =
      nueva_hoja(e, titulo.ends_with("grupos") ? "General grupos" : "General docentes", {}, 0);
  if (!hoja) return fallo(hoja.error());
  Hoja& h = *hoja;
  if (auto r = h.texto(0, 0, titulo, e.titulo); !r) return r;
  if (auto r = h.alto_fila(0, 35); !r) return r;
  if (auto r = h.texto(1, 0, e.subtitulo_base, e.subtitulo); !r) return r;
  if (auto r = h.ancho_columna(0, 18); !r) return r;

  // Rows 0 and 1 hold the title and subtitle, and row 2 stays blank. From here `fila` is the next
  // free row, and the views of the sheet are stacked downwards.
  std::uint32_t fila = 3;
  for (const VistaGeneral* vista : vistas) {
    if (vista->jornada) {
      if (auto r = h.texto(fila, 0, *vista->jornada, e.jornada); !r) return r;
      ++fila;
    }
    if (auto r = h.texto(fila, 0, "", e.cabecera); !r) return r;
    if (auto r = h.texto(fila + 1, 0, "Hora", e.cabecera); !r) return r;
    // At least one column per day, even for a view without hours; with zero, the days would all
    // start at column 1 and their last column would fall before it.
    const auto periodos = static_cast<std::uint32_t>(std::max<std::size_t>(vista->horas.size(), 1));
    for (std::uint32_t k = 0; k < vista->dias.size(); ++k) {
      // Column 0 holds the names, so the days start at 1. With 6 hours a day, the second day (k =
      // 1) covers columns 7 to 12.
      const std::uint32_t primera = k * periodos + 1;
      if (auto r =
              h.combinar(fila, primera, fila, primera + periodos - 1, vista->dias[k], e.cabecera);
          !r) {
        return r;
      }
      for (std::uint32_t p = 0; p < vista->horas.size(); ++p) {
        if (auto r = h.texto(fila + 1, primera + p, vista->horas[p], e.cabecera); !r) return r;
        if (auto r = h.ancho_columna(primera + p, 7); !r) return r;
      }
    }
    fila += 2;
    for (const FilaGeneral& datos : vista->filas) {
      if (auto r = h.texto(fila, 0, datos.nombre, e.cabecera); !r) return r;
      // The cells are one flat run per row, written from column 1 on. To fall under their headings
      // they must go day by day and, within a day, hour by hour: with 6 hours, cell 7 lands in
      // column 8, the second hour of the second day.
      for (std::uint32_t c = 0; c < datos.celdas.size(); ++c) {
        const Celda& celda = datos.celdas[c];
        // A free hour is still written, as a blank with the format, so that the grid keeps its
        // borders there.
        if (!celda) {
          if (auto r = h.vacia(fila, c + 1, e.general); !r) return r;
          continue;
        }
        const auto formato = e.con_fondo(centrada(8), celda->color);
        if (!formato) return fallo(formato.error());
        // The line break shows as two lines because `centrada` turns on text wrapping.
        const auto texto = fmt::format("{}\n{}", celda->titulo, celda->detalle);
        if (auto r = h.texto(fila, c + 1, texto, *formato); !r) return r;
      }
      if (auto r = h.alto_fila(fila, 40); !r) return r;
      ++fila;
    }
    // Leaves two blank rows before the next view.
    fila += 2;
  }
  return {};
}

// Lays out one timetable: title and subtitle in rows 0 and 1, the headings in row 3, and from row
// 4 one row per period or break, with the days from column 1 on.
Resultado<> hoja_de_entidad(Escritor& e, const VistaHorario& vista) {
  auto hoja = nueva_hoja(e, vista.nombre, vista.otra_jornada.value_or(""), 1);
  if (!hoja) return fallo(hoja.error());
  Hoja& h = *hoja;
  if (auto r = h.texto(0, 0, fmt::format("{}: {}", vista.tipo, vista.nombre), e.titulo); !r) {
    return r;
  }
  if (auto r = h.alto_fila(0, 35); !r) return r;
  if (auto r =
          h.texto(1, 0, fmt::format("{} · {}", e.subtitulo_base, vista.subtitulo), e.subtitulo);
      !r) {
    return r;
  }
  if (auto r = h.ancho_columna(0, 14); !r) return r;
  if (auto r = h.texto(3, 0, "Hora", e.cabecera); !r) return r;
  const auto dias = static_cast<std::uint32_t>(vista.dias.size());
  for (std::uint32_t d = 0; d < dias; ++d) {
    if (auto r = h.texto(3, d + 1, vista.dias[d], e.cabecera); !r) return r;
    if (auto r = h.ancho_columna(d + 1, 24); !r) return r;
  }
  if (auto r = h.alto_fila(3, 29); !r) return r;

  std::uint32_t fila = 4;
  for (const FilaHorario& datos : vista.filas) {
    if (const auto* recreo = std::get_if<FilaRecreo>(&datos)) {
      // A break has no cells per day: its text is merged from the hour column through the last
      // day.
      if (auto r = h.combinar(fila, 0, fila, dias, recreo->texto, e.recreo); !r) return r;
      if (auto r = h.alto_fila(fila, 21); !r) return r;
      ++fila;
      continue;
    }
    const auto& periodo = std::get<FilaPeriodo>(datos);
    if (auto r = h.texto(fila, 0, fmt::format("{}\n{}", periodo.rotulo, periodo.rango), e.cabecera);
        !r) {
      return r;
    }
    for (std::uint32_t d = 0; d < periodo.celdas.size(); ++d) {
      const Celda& celda = periodo.celdas[d];
      if (!celda) {
        if (auto r = h.vacia(fila, d + 1, e.entidad); !r) return r;
        continue;
      }
      const auto formato = e.con_fondo(centrada(), celda->color);
      if (!formato) return fallo(formato.error());
      // Without a detail the title stands alone, so no empty second line pushes it off the centre.
      const auto texto = celda->detalle.empty()
                             ? celda->titulo
                             : fmt::format("{}\n{}", celda->titulo, celda->detalle);
      if (auto r = h.texto(fila, d + 1, texto, *formato); !r) return r;
    }
    if (auto r = h.alto_fila(fila, 59); !r) return r;
    ++fila;
  }
  return {};
}

Resultado<std::size_t> escribir_libro(const Proyecto& proyecto,
                                      const std::vector<VistaGeneral>& generales,
                                      const std::vector<VistaHorario>& entidades,
                                      const std::filesystem::path& ruta) {
  auto escritor = preparar(proyecto);
  if (!escritor) return fallo(escritor.error());
  std::size_t hojas = 0;
  // This order puts the groups' sheet before the teachers'. The views that share a title go
  // together on one sheet, and a title without views adds none.
  for (const std::string_view titulo : {titulo_general_grupos, titulo_general_docentes}) {
    std::vector<const VistaGeneral*> vistas;
    for (const auto& vista : generales) {
      // These pointers stay valid because `generales` is not changed while the sheet is written.
      if (vista.titulo == titulo) vistas.push_back(&vista);
    }
    if (vistas.empty()) continue;
    if (auto r = hoja_general(*escritor, titulo, vistas); !r) return fallo(r.error());
    ++hojas;
  }
  // The entity sheets come after the general ones, so an entity called "General grupos" gets a
  // different name when that sheet exists, and not the other way round.
  for (const auto& vista : entidades) {
    if (auto r = hoja_de_entidad(*escritor, vista); !r) return fallo(r.error());
    ++hojas;
  }
  // A failure in any earlier step returns before this, without a save to `ruta`.
  if (auto r = escritor->libro.guardar(ruta); !r) return fallo(r.error());
  return hojas;
}

}  // namespace

Resultado<std::size_t> escribir_excel(const Proyecto& proyecto, const Opciones& opciones,
                                      const std::filesystem::path& ruta) {
  const auto entidades = vistas_por_entidad(proyecto, opciones);
  const auto generales = vistas_generales(proyecto, opciones);
  // Refused before a book is created, and without the "No se pudo crear el Excel" prefix that
  // failures of the writing get below.
  if (entidades.empty() && generales.empty()) {
    return fallo("No hay nada que exportar con las opciones elegidas.");
  }
  auto hojas = escribir_libro(proyecto, generales, entidades, ruta);
  if (!hojas) return fallo("No se pudo crear el Excel: {}", hojas.error());
  return hojas;
}

}  // namespace orvi

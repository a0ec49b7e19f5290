/*
 * Turns a project's timetable into self-contained views: grids for single groups, teachers and
 * rooms, and general tables with one row per group or teacher. Each public function builds its own
 * IndiceHorario and sorts pointers to the records. It then picks the jornadas to show and passes
 * the positions of the matching classes, with a label function, to a grid builder. The label
 * function decides what a cell says, so the same builder serves different kinds of view. Both
 * builders lay slots out day by day, at day * periods + hour.
 */
#include "exportar/vistas.hpp"

#include <fmt/format.h>

#include "exportar/etiquetas.hpp"
#include "exportar/indice.hpp"
#include "modelo/buscar.hpp"
#include "modelo/nombres.hpp"

namespace orvi {
namespace {

using Etiqueta = CeldaHorario (*)(const IndiceHorario&, const ClaseVista&);

std::vector<std::string> nombres_de_dias(const Configuracion& configuracion) {
  std::vector<std::string> dias;
  dias.reserve(configuracion.dias.size());
  for (const Dia dia : configuracion.dias) dias.push_back(capitalizar(nombre_dia(dia)));
  return dias;
}

// Several classes in one slot share its cell: their texts joined, the first one's colour.
Celda juntar(std::vector<CeldaHorario>& etiquetas) {
  // A slot without classes stays an empty optional, which keeps a blank cell distinct from one
  // with empty text.
  if (etiquetas.empty()) return std::nullopt;
  // The first label is moved out, so a slot's list can be joined only once; armar_tabla visits
  // each slot a single time.
  CeldaHorario celda = std::move(etiquetas.front());
  for (std::size_t i = 1; i < etiquetas.size(); ++i) {
    celda.titulo += " / " + etiquetas[i].titulo;
    celda.detalle += " / " + etiquetas[i].detalle;
  }
  return celda;
}

// Works in two passes: classes are first gathered per slot, then the slots are read out period by
// period. Several classes may share a slot, and the rows run across the days while the gathering
// runs along them.
VistaHorario armar_tabla(const IndiceHorario& indice, std::size_t j, std::string tipo,
                         std::string nombre, std::string subtitulo, const Posiciones& clases,
                         Etiqueta etiqueta) {
  const auto& proyecto = indice.proyecto();
  const VistaJornada& jornada = indice.jornadas()[j];
  const std::size_t dias = proyecto.configuracion.dias.size();
  const std::size_t periodos = jornada.horas.size();

  // Day-major: with 5 days and 7 periods there are 35 slots, and day 2, hour 3 (both from 0) is
  // slot 2 * 7 + 3 = 17.
  std::vector<std::vector<CeldaHorario>> casillas(dias * periodos);
  for (const auto posicion : clases) {
    const ClaseVista& clase = indice.clases()[posicion];
    // The day is tested before it is dereferenced below, so an unplaced class is skipped. The hour
    // limit matters because with 7 periods an hour of 7 on day 0 would land in slot 7, the first
    // period of day 1.
    if (clase.jornada != j || !clase.dia || clase.clase->hora >= periodos) continue;
    casillas[*clase.dia * periodos + clase.clase->hora].push_back(etiqueta(indice, clase));
  }

  VistaHorario vista{std::move(tipo),
                     std::move(nombre),
                     std::move(subtitulo),
                     nombres_de_dias(proyecto.configuracion),
                     {},
                     std::nullopt};
  for (std::size_t i = 0; i < periodos; ++i) {
    FilaPeriodo fila{fmt::format("{}ª", i + 1),
                     fmt::format("{} – {}", jornada.horas[i].inicio, jornada.horas[i].fin),
                     {}};
    fila.celdas.reserve(dias);
    for (std::size_t d = 0; d < dias; ++d)
      fila.celdas.push_back(juntar(casillas[d * periodos + i]));
    vista.filas.emplace_back(std::move(fila));
    // despues_de counts periods from 1, as the row labels do: a value of 2 puts the break right
    // after the row with i = 1. At most one break follows a period, the first listed, and a value
    // of 0 matches no row.
    for (const Recreo& recreo : jornada.recreos) {
      if (recreo.despues_de == i + 1) {
        vista.filas.emplace_back(
            FilaRecreo{fmt::format("Recreo  {} – {}", recreo.inicio, recreo.fin)});
        break;
      }
    }
  }
  // The jornada's name is put in front only when there is a choice of jornadas; with just one it
  // would tell the reader nothing.
  if (indice.jornadas().size() >= 2) {
    vista.subtitulo = fmt::format("{} · {}", jornada.nombre, vista.subtitulo);
  }
  return vista;
}

// The jornadas in which any of these classes is held; the principal one when none is.
std::vector<std::size_t> jornadas_con_clases(const IndiceHorario& indice,
                                             const Posiciones& clases) {
  // One flag per jornada removes duplicates and gives the result in ascending order, whatever the
  // order of the classes. The day is not looked at, so a class without one still brings in its
  // jornada.
  std::vector<bool> usada(indice.jornadas().size());
  for (const auto posicion : clases) usada[indice.clases()[posicion].jornada] = true;
  std::vector<std::size_t> jornadas;
  for (std::size_t j = 0; j < usada.size(); ++j) {
    if (usada[j]) jornadas.push_back(j);
  }
  // Guarantees a non-empty result: a teacher or room without classes still gets one blank grid,
  // and marcar_otra_jornada can call front(). It relies on the index having at least one jornada.
  if (jornadas.empty()) jornadas.push_back(0);
  return jornadas;
}

// Every view of one teacher or room but its first carries its jornada's name, with which the
// workbook tells its sheet apart from the first one's.
void marcar_otra_jornada(const IndiceHorario& indice, const std::vector<std::size_t>& jornadas,
                         VistaHorario& vista, std::size_t j) {
  if (j != jornadas.front()) vista.otra_jornada = std::string(indice.jornadas()[j].nombre);
}

// The pointers let callers sort without copying records or changing the project's own order. They
// stay valid only while the source vector is neither resized nor destroyed.
template <class T>
std::vector<const T*> referencias(const std::vector<T>& registros) {
  std::vector<const T*> todas;
  todas.reserve(registros.size());
  for (const auto& registro : registros) todas.push_back(&registro);
  return todas;
}

// An id that matches no sede gives an empty name instead of failing the export.
std::string nombre_de_sede(const Proyecto& proyecto, const Uuid& id) {
  const Sede* sede = buscar_por_id(proyecto.sedes, id);
  return sede != nullptr ? sede->nombre : std::string();
}

// Builds one row of a general view, with the same slot layout and skipping rules as armar_tabla.
// Labels are merged as they arrive, so the first class in a slot supplies the detail and the
// colour.
std::vector<Celda> celdas_vista_general(const IndiceHorario& indice, std::size_t j,
                                        const Posiciones& clases, Etiqueta etiqueta) {
  const std::size_t periodos = indice.jornadas()[j].horas.size();
  std::vector<Celda> celdas(indice.proyecto().configuracion.dias.size() * periodos);
  for (const auto posicion : clases) {
    const ClaseVista& clase = indice.clases()[posicion];
    if (!clase.dia || clase.jornada != j || clase.clase->hora >= periodos) continue;
    auto& celda = celdas[*clase.dia * periodos + clase.clase->hora];
    auto nueva = etiqueta(indice, clase);
    // A second class in the slot adds its title only.
    if (celda) {
      // Titles accumulate in class order: A, then B, then C gives "A/B/C".
      celda->titulo = fmt::format("{}/{}", celda->titulo, nueva.titulo);
    } else {
      celda = std::move(nueva);
    }
  }
  return celdas;
}

// Wraps finished rows with the jornada's headings. Without rows it gives nullopt, which the caller
// uses to leave the view out.
std::optional<VistaGeneral> fila_vista_general(const IndiceHorario& indice, std::string_view titulo,
                                               std::size_t j, std::vector<FilaGeneral> filas) {
  if (filas.empty()) return std::nullopt;
  const VistaJornada& jornada = indice.jornadas()[j];
  VistaGeneral vista{std::string(titulo),
                     nombres_de_dias(indice.proyecto().configuracion),
                     {},
                     {},
                     std::move(filas),
                     std::nullopt};
  for (std::size_t h = 0; h < jornada.horas.size(); ++h)
    vista.horas.push_back(fmt::format("{}", h + 1));
  for (const Recreo& recreo : jornada.recreos) vista.recreos.push_back(recreo.despues_de);
  if (indice.jornadas().size() >= 2) vista.jornada = std::string(jornada.nombre);
  return vista;
}

}  // namespace

std::vector<VistaHorario> vistas_por_entidad(const Proyecto& proyecto, const Opciones& opciones) {
  const IndiceHorario indice(proyecto);
  std::vector<VistaHorario> vistas;
  if (opciones.grupos) {
    auto grupos = referencias(proyecto.grupos);
    ordenar_grupos_por_nombre(grupos);
    for (const Grupo* grupo : grupos) {
      std::string subtitulo = fmt::format("{} horas semanales", indice.carga_de_grupo(grupo->id));
      // With several sedes and several jornadas the prefixes stack, since armar_tabla adds its own
      // later: "jornada · sede · N horas semanales".
      if (proyecto.sedes.size() > 1) {
        subtitulo = fmt::format("{} · {}", nombre_de_sede(proyecto, grupo->sede_id), subtitulo);
      }
      // A group gets exactly one view, in its own jornada, even when it has no classes;
      // armar_tabla drops any class of another jornada.
      vistas.push_back(armar_tabla(indice, indice.jornada_de(*grupo), "Grupo",
                                   nombre_completo(*grupo), std::move(subtitulo),
                                   indice.de_grupo(grupo->id), etiqueta_de_grupo));
    }
  }
  if (opciones.docentes) {
    auto docentes = referencias(proyecto.docentes);
    ordenar_docentes_por_apellido(docentes);
    for (const Docente* docente : docentes) {
      const auto& clases = indice.de_docente(docente->id);
      // The load is asked for per teacher, not per jornada, so a teacher with two views shows the
      // same figure on both. The text is copied into each call because the loop reuses it.
      const auto subtitulo =
          fmt::format("{} horas semanales", indice.carga_de_docente(docente->id));
      const auto jornadas = jornadas_con_clases(indice, clases);
      for (const auto j : jornadas) {
        vistas.push_back(armar_tabla(indice, j, "Docente", nombre_completo(*docente), subtitulo,
                                     clases, etiqueta_de_docente));
        // Must come straight after the push_back, since it marks whichever view is last.
        marcar_otra_jornada(indice, jornadas, vistas.back(), j);
      }
    }
  }
  if (opciones.aulas) {
    auto aulas = referencias(proyecto.aulas);
    ordenar_aulas_por_nombre(aulas);
    for (const Aula* aula : aulas) {
      const auto& clases = indice.de_aula(aula->id);
      const auto jornadas = jornadas_con_clases(indice, clases);
      for (const auto j : jornadas) {
        vistas.push_back(armar_tabla(indice, j, "Aula", aula->nombre,
                                     aula->especial ? "Aula especial" : "Aula", clases,
                                     etiqueta_de_aula));
        marcar_otra_jornada(indice, jornadas, vistas.back(), j);
      }
    }
  }
  return vistas;
}

std::vector<VistaGeneral> vistas_generales(const Proyecto& proyecto, const Opciones& opciones) {
  const IndiceHorario indice(proyecto);
  std::vector<VistaGeneral> de_grupos;
  std::vector<VistaGeneral> de_docentes;
  // Sorted once, outside the loop, so rows keep the same relative order in every jornada.
  auto grupos = referencias(proyecto.grupos);
  ordenar_grupos_por_nombre(grupos);
  auto docentes = referencias(proyecto.docentes);
  ordenar_docentes_por_apellido(docentes);

  for (std::size_t j = 0; j < indice.jornadas().size(); ++j) {
    if (opciones.general_grupos) {
      std::vector<FilaGeneral> filas;
      for (const Grupo* grupo : grupos) {
        // Each group is a row in its own jornada only, whether or not it has classes.
        if (indice.jornada_de(*grupo) != j) continue;
        filas.push_back(
            {nombre_completo(*grupo), celdas_vista_general(indice, j, indice.de_grupo(grupo->id),
                                                           etiqueta_general_de_grupos)});
      }
      if (auto vista = fila_vista_general(indice, titulo_general_grupos, j, std::move(filas))) {
        de_grupos.push_back(std::move(*vista));
      }
    }
    if (opciones.general_docentes) {
      std::vector<FilaGeneral> filas;
      for (const Docente* docente : docentes) {
        // The cells are built before deciding on the row, because whether any is filled is part of
        // the decision.
        auto celdas = celdas_vista_general(indice, j, indice.de_docente(docente->id),
                                           etiqueta_general_de_docentes);
        const bool con_clases =
            std::any_of(celdas.begin(), celdas.end(), [](const Celda& c) { return c.has_value(); });
        // A teacher gets a row when a class shows in this jornada or the index places them in it.
        // One without assignments is listed under the first jornada, so that they are not missing
        // from the general views, nor repeated in each jornada on that ground.
        if (con_clases || indice.docente_en_jornada(docente->id, j) ||
            (j == 0 && indice.docente_sin_asignaciones(docente->id))) {
          filas.push_back({nombre_completo(*docente), std::move(celdas)});
        }
      }
      if (auto vista = fila_vista_general(indice, titulo_general_docentes, j, std::move(filas))) {
        de_docentes.push_back(std::move(*vista));
      }
    }
  }
  // Teachers' views after all the groups' ones.
  for (auto& vista : de_docentes) de_grupos.push_back(std::move(vista));
  return de_grupos;
}

}  // namespace orvi

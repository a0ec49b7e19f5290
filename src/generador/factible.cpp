/*
 * Decides whether a lesson may stand at a slot and, if so, in which room. One template holds the
 * rules for two readings of the state: as it is, and as if some placed lessons were gone. The
 * functions at the end only pick the reading and forward to it. Nothing is written to the state,
 * so trying a slot leaves it unchanged.
 */
#include <algorithm>

#include "generador/busqueda.hpp"

namespace orvi {
namespace {

// The hard rules of a timetable, in the order in which they are tested. With `ausentes` the
// state is read as if those (placed) lessons had been taken out: their cells count as empty and
// their day counts are subtracted. Without, the template compiles to the plain lookups.
template <bool con_ausentes>
class Lectura {
 public:
  Lectura(const EstadoBusqueda& estado, std::span<const Indice> ausentes)
      : estado_(estado), ausentes_(ausentes) {}

  // An occupied cell holds the index of its lesson, so it can be looked up among the absent ones.
  bool libre(Indice celda) const {
    if (celda == ninguno) return true;
    if constexpr (con_ausentes) {
      return std::find(ausentes_.begin(), ausentes_.end(), celda) != ausentes_.end();
    }
    return false;
  }

  std::uint32_t unidad_dia(Indice u, Indice d) const {
    std::uint32_t cuenta = estado_.unidad_dia(u, d);
    if constexpr (con_ausentes) {
      for (const Indice a : ausentes_) {
        // Absent lessons that are not placed or stand on another day subtract nothing. Each lesson
        // may be listed only once, as a repeat would be subtracted twice.
        if (en_dia(a, d) && estado_.datos.lecciones[a].unidad == u) --cuenta;
      }
    }
    return cuenta;
  }

  std::uint32_t docente_dia(Indice t, Indice d) const {
    std::uint32_t cuenta = estado_.docente_dia(t, d);
    if constexpr (con_ausentes) {
      for (const Indice a : ausentes_) {
        if (!en_dia(a, d)) continue;
        const auto& docentes = estado_.datos.unidades[estado_.datos.lecciones[a].unidad].docentes;
        cuenta -= static_cast<std::uint32_t>(std::count(docentes.begin(), docentes.end(), t));
      }
    }
    return cuenta;
  }

  bool aula_libre(Indice aula, Indice franja) const {
    for (const Indice o : estado_.datos.solapadas[franja]) {
      if (!libre(estado_.celda_aula(aula, o))) return false;
    }
    return true;
  }

  bool misma_unidad(Indice u, Indice franja) const {
    const Indice celda = estado_.celda_grupo(estado_.datos.unidades[u].grupos.front(), franja);
    // libre has to come first, as an empty cell holds ninguno and cannot index lecciones.
    return !libre(celda) && estado_.datos.lecciones[celda].unidad == u;
  }

  // Returns the slot with its room, or nothing at the first rule that fails. The lesson's own
  // placement is not ignored: one that already stands somewhere still occupies its cells unless it
  // is among the absent.
  std::optional<Colocacion> evaluar(Indice leccion, Indice s) const {
    const auto& datos = estado_.datos;
    const Indice u = datos.lecciones[leccion].unidad;
    const Unidad& unidad = datos.unidades[u];
    if (datos.jornada_de_franja[s] != unidad.jornada) return {};
    const Indice d = datos.dia_de_franja[s];
    const Indice h = datos.hora_de_franja[s];
    for (const Indice g : unidad.grupos) {
      if (!libre(estado_.celda_grupo(g, s))) return {};
    }
    if (unidad_dia(u, d) >= unidad.max_dia) return {};
    for (const Indice t : unidad.docentes) {
      if (datos.esta_bloqueado(t, s)) return {};
      if (docente_dia(t, d) >= datos.max_docente_dia[t]) return {};
      for (const Indice o : datos.solapadas[s]) {
        if (!libre(estado_.celda_docente(t, o))) return {};
      }
    }
    if (!unidad.horas_dobles) {
      const auto& jornada = datos.jornadas[unidad.jornada];
      // Without double periods the unit may not stand in the period directly before or after. A
      // break lifts this: with contigua[3] false, periods 2 and 3 may both hold the unit if
      // max_dia allows two.
      if (h > 0 && jornada.contigua[h] && misma_unidad(u, s - 1)) return {};
      if (h + 1 < jornada.num_horas && jornada.contigua[h + 1] && misma_unidad(u, s + 1)) return {};
    }
    // Special rooms replace the fixed room: if all of them are taken the slot is refused, even
    // with the fixed room free.
    if (!unidad.aulas_especiales.empty()) {
      for (const Indice aula : unidad.aulas_especiales) {
        if (aula_libre(aula, s)) return Colocacion{s, aula};
      }
      return {};
    }
    if (unidad.aula_fija) {
      if (aula_libre(*unidad.aula_fija, s)) return Colocacion{s, *unidad.aula_fija};
      return {};
    }
    // A unit with neither kind of room is placed without one, and ninguno tells recontar that no
    // room changed.
    return Colocacion{s, ninguno};
  }

 private:
  bool en_dia(Indice leccion, Indice d) const {
    const Colocacion& c = estado_.colocaciones[leccion];
    return c.colocada() && estado_.datos.dia_de_franja[c.franja] == d;
  }

  const EstadoBusqueda& estado_;
  std::span<const Indice> ausentes_;
};

}  // namespace

std::optional<Colocacion> evaluar_franja(const EstadoBusqueda& estado, Indice leccion,
                                         Indice franja) {
  return Lectura<false>(estado, {}).evaluar(leccion, franja);
}

std::optional<Colocacion> evaluar_franja_sin(const EstadoBusqueda& estado, Indice leccion,
                                             Indice franja, std::span<const Indice> ausentes) {
  return Lectura<true>(estado, ausentes).evaluar(leccion, franja);
}

bool aula_libre(const EstadoBusqueda& estado, Indice aula, Indice franja) {
  return Lectura<false>(estado, {}).aula_libre(aula, franja);
}

bool misma_unidad_en_franja(const EstadoBusqueda& estado, Indice unidad, Indice franja) {
  return Lectura<false>(estado, {}).misma_unidad(unidad, franja);
}

}  // namespace orvi

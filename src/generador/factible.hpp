#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "generador/busqueda.hpp"

namespace orvi {

// The hard rules of a timetable: whether a lesson may stand at a slot, and in which room. With
// `ausentes` the state is read as if those (placed) lessons had been taken out: their cells count
// as empty and their day counts are subtracted. Without, the template compiles to the plain
// lookups.
template <bool con_ausentes>
class Lectura {
 public:
  Lectura(const EstadoBusqueda& estado, std::span<const Indice> ausentes)
      : estado_(estado), ausentes_(ausentes) {}

  bool libre(Indice celda) const {
    if (celda == ninguno) return true;
    if constexpr (con_ausentes) {
      // One or two lessons as a rule: a plain loop, where std::find unrolls for long lists.
      for (const Indice ausente : ausentes_) {
        if (ausente == celda) return true;
      }
    }
    return false;
  }

  // Whether the unit has fewer than `maximo` lessons on the day. Taking lessons out can only
  // lower a count, so the absent ones are looked at only when the count itself is too high.
  bool unidad_bajo(Indice u, Indice d, std::uint32_t maximo) const {
    std::uint32_t cuenta = estado_.unidad_dia(u, d);
    if constexpr (con_ausentes) {
      if (cuenta < maximo) return true;
      for (const Indice a : ausentes_) {
        if (en_dia(a, d) && estado_.datos.unidad_de_leccion[a] == u) --cuenta;
      }
    }
    return cuenta < maximo;
  }

  bool docente_bajo(Indice t, Indice d, std::uint32_t maximo) const {
    std::uint32_t cuenta = estado_.docente_dia(t, d);
    if constexpr (con_ausentes) {
      if (cuenta < maximo) return true;
      for (const Indice a : ausentes_) {
        if (!en_dia(a, d)) continue;
        const auto& docentes = estado_.datos.unidades[estado_.datos.unidad_de_leccion[a]].docentes;
        cuenta -= static_cast<std::uint32_t>(std::count(docentes.begin(), docentes.end(), t));
      }
    }
    return cuenta < maximo;
  }

  bool aula_libre(Indice aula, Indice franja) const {
    for (const Indice o : estado_.datos.solapadas[franja]) {
      if (!libre(estado_.celda_aula(aula, o))) return false;
    }
    return true;
  }

  // The teacher's cells are empty at every slot overlapping `franja`, on day d.
  bool docente_libre(Indice t, Indice d, Indice franja) const {
    const auto& datos = estado_.datos;
    const std::uint64_t* fila = estado_.ocupado_docente(t, d);
    const std::uint64_t* solape = datos.solape(franja);
    for (std::size_t w = 0; w < datos.palabras_dia; ++w) {
      std::uint64_t ocupadas = fila[w] & solape[w];
      if (ocupadas == 0) continue;
      if constexpr (!con_ausentes) return false;
      for (; ocupadas != 0; ocupadas &= ocupadas - 1) {
        const std::size_t p = w * 64 + static_cast<std::size_t>(std::countr_zero(ocupadas));
        if (!libre(estado_.celda_docente(t, datos.franjas_del_dia[d][p]))) return false;
      }
    }
    return true;
  }

  bool misma_unidad(Indice u, Indice franja) const {
    const Indice celda = estado_.celda_grupo(estado_.datos.unidades[u].grupos.front(), franja);
    return !libre(celda) && estado_.datos.unidad_de_leccion[celda] == u;
  }

  // A refusal is a Colocacion that is not placed: returned in registers, where an optional
  // would make every refusal wait on a store to the stack.
  Colocacion evaluar(Indice leccion, Indice s) const {
    const auto& datos = estado_.datos;
    const Indice u = datos.unidad_de_leccion[leccion];
    const Unidad& unidad = datos.unidades[u];
    if (datos.jornada_de_franja[s] != unidad.jornada) return {};
    const Indice d = datos.dia_de_franja[s];
    const Indice h = datos.hora_de_franja[s];
    // A pure test: the order only decides how soon a refusal is found, so the tests most
    // likely to refuse come first.
    for (const Indice g : unidad.grupos) {
      if (!libre(estado_.celda_grupo(g, s))) return {};
    }
    for (const Indice t : unidad.docentes) {
      if (!docente_libre(t, d, s)) return {};
    }
    if (!unidad_bajo(u, d, unidad.max_dia)) return {};
    for (const Indice t : unidad.docentes) {
      if (datos.esta_bloqueado(t, s)) return {};
      if (!docente_bajo(t, d, datos.max_docente_dia[t])) return {};
    }
    if (!unidad.horas_dobles) {
      const auto& jornada = datos.jornadas[unidad.jornada];
      if (h > 0 && jornada.contigua[h] && misma_unidad(u, s - 1)) return {};
      if (h + 1 < jornada.num_horas && jornada.contigua[h + 1] && misma_unidad(u, s + 1)) return {};
    }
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

// The placement the lesson would get at the slot; not placed when it may not go there.
inline Colocacion evaluar_franja(const EstadoBusqueda& estado, Indice leccion, Indice franja) {
  return Lectura<false>(estado, {}).evaluar(leccion, franja);
}

// The same answer for the state in which the `ausentes` lessons were taken out first, without
// taking them out: a move is refused before it touches the grids.
inline Colocacion evaluar_franja_sin(const EstadoBusqueda& estado, Indice leccion, Indice franja,
                                     std::span<const Indice> ausentes) {
  return Lectura<true>(estado, ausentes).evaluar(leccion, franja);
}

// The room's cell is empty at every slot overlapping `franja`.
inline bool aula_libre(const EstadoBusqueda& estado, Indice aula, Indice franja) {
  return Lectura<false>(estado, {}).aula_libre(aula, franja);
}

// The cell of the unit's first group at the slot holds a lesson of the unit.
inline bool misma_unidad_en_franja(const EstadoBusqueda& estado, Indice unidad, Indice franja) {
  return Lectura<false>(estado, {}).misma_unidad(unidad, franja);
}

}  // namespace orvi

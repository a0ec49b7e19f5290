#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "generador/datos.hpp"
#include "generador/fenwick.hpp"

namespace orvi {

// The one mutable object of a generation: where each lesson stands, who is busy when, and the
// running soft cost of it all. Every phase changes it only through the functions below.

struct Colocacion {
  Indice franja = ninguno;  // ninguno: the lesson is not placed
  Indice aula = ninguno;    // ninguno: no room
  bool colocada() const { return franja != ninguno; }
  bool operator==(const Colocacion&) const = default;
};

// One entry of a move's log: the lesson and where it stood before the move.
struct Cambio {
  Indice leccion = 0;
  Colocacion anterior;
};

// The five terms of penalizacion, kept up to date by every marcar_leccion, so that a move is
// priced by the teacher-days, group-days and units it touches instead of the whole timetable.
struct CostoCorriente {
  std::uint64_t huecos_docentes = 0;
  std::uint64_t huecos_grupos = 0;
  std::uint64_t exceso_diario = 0;
  std::uint64_t dias_seguidos = 0;
  std::uint64_t preferencias = 0;

  std::uint64_t total() const {
    return 6 * huecos_docentes + 2 * huecos_grupos + 5 * exceso_diario + dias_seguidos +
           preferencias;
  }
};

// The set bit nearest below `posicion` in a row of words, or ninguno.
inline Indice bit_anterior(const std::uint64_t* palabras, Indice posicion) {
  std::size_t w = posicion / 64;
  std::uint64_t resto = palabras[w] & ((std::uint64_t{1} << (posicion % 64)) - 1);
  for (;;) {
    if (resto != 0) return static_cast<Indice>(w * 64 + 63 - std::countl_zero(resto));
    if (w == 0) return ninguno;
    resto = palabras[--w];
  }
}

// The set bit nearest above `posicion` in a row of `n` words, or ninguno.
inline Indice bit_siguiente(const std::uint64_t* palabras, std::size_t n, Indice posicion) {
  std::size_t w = posicion / 64;
  std::uint64_t resto = palabras[w] & ~((std::uint64_t{2} << (posicion % 64)) - 1);
  for (;;) {
    if (resto != 0) return static_cast<Indice>(w * 64 + std::countr_zero(resto));
    if (++w == n) return ninguno;
    resto = palabras[w];
  }
}

struct EstadoBusqueda {
  explicit EstadoBusqueda(const DatosGenerador& datos);

  const DatosGenerador& datos;
  std::vector<Colocacion> colocaciones;    // per lesson
  std::vector<Indice> ocupacion_grupos;    // group x slot: a lesson or ninguno
  std::vector<Indice> ocupacion_docentes;  // teacher x slot
  std::vector<Indice> ocupacion_aulas;     // room x slot
  // The teacher cells again, as bits: teacher x day, a row of DatosGenerador::palabras_dia
  // words in which bit p stands for the slot at position p of franjas_del_dia[day].
  std::vector<std::uint64_t> ocupado_docentes;
  // Counts are 32-bit: pinned lessons and repeated teachers are never capped, and no count
  // may wrap round.
  std::vector<std::uint32_t> lecciones_unidad_dia;   // unit x day
  std::vector<std::uint32_t> lecciones_docente_dia;  // teacher x day
  std::size_t pendientes = 0;                        // lessons without a Colocacion
  CostoCorriente costo;

  // The placed free lessons, by position among the free ones. A move takes lessons out and
  // puts them back, mostly where they were or elsewhere still placed, so the tree learns only
  // at the next draw which of them really changed.
  const ArbolFenwick& libres_colocadas() const;

  Indice celda_grupo(Indice g, Indice s) const { return ocupacion_grupos[fila(g) + s]; }
  Indice celda_docente(Indice t, Indice s) const { return ocupacion_docentes[fila(t) + s]; }
  Indice celda_aula(Indice a, Indice s) const { return ocupacion_aulas[fila(a) + s]; }
  std::uint64_t* ocupado_docente(Indice t, Indice d) {
    return &ocupado_docentes[(std::size_t{t} * datos.num_dias + d) * datos.palabras_dia];
  }
  const std::uint64_t* ocupado_docente(Indice t, Indice d) const {
    return &ocupado_docentes[(std::size_t{t} * datos.num_dias + d) * datos.palabras_dia];
  }
  std::uint32_t unidad_dia(Indice u, Indice d) const {
    return lecciones_unidad_dia[std::size_t{u} * datos.num_dias + d];
  }
  std::uint32_t docente_dia(Indice t, Indice d) const {
    return lecciones_docente_dia[std::size_t{t} * datos.num_dias + d];
  }
  bool fijada(Indice leccion) const { return leccion < datos.num_fijadas; }
  std::size_t fila(Indice dueno) const { return std::size_t{dueno} * datos.num_franjas; }

  // A free lesson was put in or taken out.
  void anotar_libre(Indice leccion) {
    const Indice libre = leccion - datos.num_fijadas;
    if (por_contar_[libre] != 0) return;
    por_contar_[libre] = 1;
    pendientes_arbol_.push_back(libre);
  }

 private:
  mutable ArbolFenwick arbol_;
  mutable std::vector<std::uint8_t> en_arbol_;    // per free lesson: the tree counts it
  mutable std::vector<std::uint8_t> por_contar_;  // per free lesson: in pendientes_arbol_
  mutable std::vector<Indice> pendientes_arbol_;
};

// Sets (poner) or empties the lesson's cells at the placement's slot, for all its unit's groups,
// teachers and, when it has one, its room, and moves the day counts and the running cost.
// Leaves colocaciones and pendientes alone: poner_leccion and quitar_leccion pair them.
void marcar_leccion(EstadoBusqueda& estado, Indice leccion, Colocacion colocacion, bool poner);

void poner_leccion(EstadoBusqueda& estado, Indice leccion, Colocacion colocacion);
void quitar_leccion(EstadoBusqueda& estado, Indice leccion);

// Makes the free lessons stand exactly as in a saved copy of colocaciones.
void aplicar_solucion(EstadoBusqueda& estado, std::span<const Colocacion> guardadas);

// Undoes a logged move and empties the log.
void deshacer_cambios(EstadoBusqueda& estado, std::vector<Cambio>& registro);

}  // namespace orvi

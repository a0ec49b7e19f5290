#pragma once

#include <cstdint>
#include <vector>

#include "generador/azar.hpp"
#include "generador/busqueda.hpp"
#include "generador/seguimiento.hpp"

namespace orvi {

// The placing phases: depth-first placement ("Colocando clases"), one unit at a time, most
// constrained first, for at most 30% of the budget; then the greedy completion, which puts the
// lessons that are still missing wherever they still fit.

struct Candidato {
  std::int64_t puntaje;
  Colocacion colocacion;
};

// The lesson's possible placements, best first, written over `lista`. Draws one number for
// each slot where the lesson may go, in slot order.
void candidatos(const EstadoBusqueda& estado, Indice leccion, Azar& azar,
                std::vector<Candidato>& lista);

// Places the free lessons depth first; when it cannot place them all before the deadline or a
// stop, it installs the placement with the fewest missing lessons it saw.
void colocar_en_profundidad(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar);

// Repeatedly places the missing lesson with the fewest possible slots (above none) at its
// first candidate, until no missing lesson fits anywhere. No time check: it is linear in the
// lessons it places.
void completar_voraz(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar);

}  // namespace orvi

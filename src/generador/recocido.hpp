#pragma once

#include "generador/azar.hpp"
#include "generador/busqueda.hpp"
#include "generador/seguimiento.hpp"

namespace orvi {

// Improvement by simulated annealing ("Mejorando el horario") for the rest of the budget: random
// insertions of missing lessons and moves of placed ones, each accepted when it does not raise
// pendientes x 1000 + penalizacion, or by chance as the temperature falls. Ends on the best
// state seen. Needs at least one free lesson.
void mejorar_horario(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar);

}  // namespace orvi

#pragma once

#include <cstdint>

#include "generador/busqueda.hpp"

namespace orvi {

// The soft cost of a timetable, computed from scratch. The search keeps the same figure running
// in EstadoBusqueda::costo; these give the summary its numbers and check the running one.

// Idle periods of a teacher between two successive lessons p and then s of one day: the free
// periods between them in one jornada, else the idle minutes in whole lengths of period p.
std::int64_t huecos_entre(const DatosGenerador& datos, Indice p, Indice s);

std::uint64_t contar_huecos_docentes(const EstadoBusqueda& estado);

// The five terms of the cost, each unweighted.
CostoCorriente terminos_penalizacion(const EstadoBusqueda& estado);

// 6 x teacher gaps + 2 x group gaps + 5 x lessons above a unit's daily allowance + adjacent
// days of sparse units + slot preferences.
std::uint64_t penalizacion(const EstadoBusqueda& estado);

}  // namespace orvi

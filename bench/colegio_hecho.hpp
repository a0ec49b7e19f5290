#pragma once

#include <cstddef>

#include "modelo/registros.hpp"

namespace orvi {

// A made school, for measuring the generator at sizes no real file here has: three jornadas
// whose periods overlap in time, groups with their own rooms, a laboratory and a sports field
// shared by many subjects, shared classes, teachers across jornadas with unavailable slots.
// Every group's week is exactly full when `carga` is 1; with 2 it holds twice what fits.
Proyecto colegio_hecho(std::size_t grupos, std::size_t carga);

}  // namespace orvi

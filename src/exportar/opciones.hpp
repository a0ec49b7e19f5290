#pragma once

#include "modelo/forma.hpp"

namespace orvi {

// Which views an export holds. The page sends it as an object or as an array of three to five
// yes/no values in field order.
struct Opciones {
  bool grupos = false;            // one view per group
  bool docentes = false;          // one view per teacher and jornada in which it teaches
  bool aulas = false;             // one view per room and jornada in which it is used
  bool general_grupos = false;    // all groups of each jornada on one view
  bool general_docentes = false;  // all teachers of each jornada on one view
};

template <>
inline constexpr auto forma<Opciones> =
    registro("Opciones", obligatorio("grupos", &Opciones::grupos),
             obligatorio("docentes", &Opciones::docentes), obligatorio("aulas", &Opciones::aulas),
             con_defecto("general_grupos", &Opciones::general_grupos),
             con_defecto("general_docentes", &Opciones::general_docentes));

}  // namespace orvi

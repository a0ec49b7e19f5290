#pragma once

#include <vector>

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// Puts `clases` in place of the project's timetable, in their order, cleaned against the
// project: a repeated id (from its first appearance on), a class whose assignment is gone and
// a class whose day or period lies outside its group's jornada (jornada_del_grupo's, so the
// principal one for a group whose own was deleted) are dropped, and a room that the project no
// longer has is taken off its class. Clashes, pins, weekly counts and kinds of room are taken
// as they come. Never fails. The generator's job merges its result with it too.
void reemplazar_clases(Proyecto& proyecto, std::vector<Clase> clases);

// The command: the whole class list replaced through modificar.
Resultado<Proyecto> reemplazar_horario(Estado& estado, std::vector<Clase> horario);

}  // namespace orvi

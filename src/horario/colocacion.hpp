#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "modelo/jornadas.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// Hand editing of the timetable. These edits never look at clashes, a teacher's unavailable
// slots or daily maxima: they enforce only the day, the period within the group's jornada,
// the assignment's weekly count when placing and the pin when moving. The review reports the
// rest.

// --- Shared steps -------------------------------------------------------------------------

// Whether a class may stand at `dia` and `hora` of `jornada`: the day is a class day and the
// period lies within the jornada.
bool cabe_en_jornada(const Configuracion& configuracion, const VistaJornada& jornada, Dia dia,
                     std::uint8_t hora);

// The room for a class of that subject and group at `dia` and `hora`: the first of the
// subject's special rooms, in aulas_especiales_en_orden's order (the group's own site first),
// that no other class holds at an overlapping time (the first one all the same when every one
// is held), or the group's own room for a subject without special rooms. `excluida` is a class that
// does not count as holding a room (the class being roomed).
std::optional<Uuid> elegir_aula(const Proyecto& proyecto, Uuid asignatura_id, Uuid grupo_id,
                                Dia dia, std::uint8_t hora, std::optional<Uuid> excluida);

// --- Changes on a project copy ------------------------------------------------------------

// Appends a new, unpinned class of the assignment at `dia` and `hora`, with its room chosen.
Resultado<> colocar_clase_de_asignacion(Proyecto& proyecto, Uuid asignacion_id, Dia dia,
                                        std::uint8_t hora);

// Moves class `id` to `dia` and `hora`. With `intercambiar_con` (another class), that class
// goes to the moved class's old place from wherever it stood.
Resultado<> mover_o_intercambiar_clase(Proyecto& proyecto, Uuid id, Dia dia, std::uint8_t hora,
                                       std::optional<Uuid> intercambiar_con);

// Removes class `id`, pinned or not; the others keep their order.
Resultado<> quitar_clase_de_horario(Proyecto& proyecto, Uuid id);

Resultado<> fijar_clase_de_horario(Proyecto& proyecto, Uuid id, bool fijada);

// Gives class `id` any existing room, or none.
Resultado<> cambiar_aula_de_clase(Proyecto& proyecto, Uuid id, std::optional<Uuid> aula_id);

// Empties the timetable, or keeps only its pinned classes, in their order.
void vaciar_clases(Proyecto& proyecto, bool conservar_fijadas);

// --- Commands: each change through modificar, replying with the whole project -------------

Resultado<Proyecto> colocar_clase(Estado& estado, Uuid asignacion_id, Dia dia, std::uint8_t hora);
Resultado<Proyecto> mover_clase(Estado& estado, Uuid id, Dia dia, std::uint8_t hora,
                                std::optional<Uuid> intercambiar_con);
Resultado<Proyecto> quitar_clase(Estado& estado, Uuid id);
Resultado<Proyecto> fijar_clase(Estado& estado, Uuid id, bool fijada);
Resultado<Proyecto> cambiar_aula_clase(Estado& estado, Uuid id, std::optional<Uuid> aula_id);
Resultado<Proyecto> vaciar_horario(Estado& estado, bool conservar_fijadas);

}  // namespace orvi

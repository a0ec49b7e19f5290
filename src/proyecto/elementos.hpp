#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modelo/buscar.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The check and store of one element of the school's data, and the rules on a teacher's time
// slots that a change of the week reuses.

// Normalises the element and checks it against the project; on success stores it by id. A
// refusal gives the message of the first failing check and leaves the project as it was.
Resultado<> validar_y_guardar_elemento(Proyecto& proyecto, Elemento elemento);

// The command: the same change on the open project, saved before it replies.
Resultado<Proyecto> guardar_elemento(Estado& estado, Elemento elemento);

// Whether the slot's day is a class day, its jornada exists and its period lies in it.
bool franja_valida(const Configuracion& configuracion, const Franja& franja);

// By jornada (the principal one first, then by id), day and period.
void ordenar_franjas(std::vector<Franja>& franjas);

// Removes from `lista` every slot that `otras` holds; the rest keep their order.
void descartar_franjas_repetidas(std::vector<Franja>& lista, std::span<const Franja> otras);

// Whether a group named in `ids` follows another jornada than `jornada` (the id of a
// jornada_del_grupo; nothing for the principal one).
bool grupos_con_otra_jornada(std::span<const Uuid> ids, const Proyecto& proyecto,
                             const std::optional<Uuid>& jornada);

// Whether the assignment names the group (or the teacher) as its own or as one that shares it.
bool tiene_grupo(const Asignacion& asignacion, const Uuid& grupo);
bool tiene_docente(const Asignacion& asignacion, const Uuid& docente);

// Whether an assignment of the group, as its group or a shared one, has a placed class.
bool grupo_tiene_clases(std::span<const Asignacion> asignaciones, const Uuid& grupo,
                        std::span<const Clase> horario);

// Whether the group takes part in an assignment that several groups share.
bool grupo_comparte_clases(std::span<const Asignacion> asignaciones, const Uuid& grupo);

// Whether another group of the same site has the same display name, letter case aside.
bool grupo_repetido_en_sede(std::span<const Grupo> grupos, const Grupo& grupo);

}  // namespace orvi

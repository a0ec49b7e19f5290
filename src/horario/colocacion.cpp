/*
 * Carries out single edits of a project's timetable: placing, moving, swapping, removing and
 * pinning classes, changing their room, and clearing them. An edit comes in two layers: a function
 * that works directly on a Proyecto, and a thin one that takes the Estado and runs the first
 * through modificar. The edits that can be refused make all their checks before their first write,
 * so a refusal leaves the project as it was. elegir_aula picks the room for a class that is
 * placed, and for one that is moved when its subject needs a special room.
 */
#include "horario/colocacion.hpp"

#include <algorithm>
#include <utility>

#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {
namespace {

// Start and end minute of period `hora` in the jornada of the group; nothing when the period
// has no readable time.
std::optional<std::pair<std::uint32_t, std::uint32_t>> tiempo_de_clase(const Proyecto& proyecto,
                                                                       Uuid grupo_id,
                                                                       std::uint8_t hora) {
  return minutos_de_hora(jornada_del_grupo(proyecto, grupo_id).horas, hora);
}

// The first assignment with that id, or "Esa asignación ya no existe.".
Resultado<const Asignacion*> buscar_asignacion(const std::vector<Asignacion>& asignaciones,
                                               Uuid id) {
  // The pointer leads into the vector itself, so it is good only while no assignment is added or
  // removed.
  const Asignacion* asignacion = buscar_por_id(asignaciones, id);
  if (asignacion == nullptr) return fallo("Esa asignación ya no existe.");
  return asignacion;
}

// The position of the first class with that id, or "Esa clase ya no está en el horario.".
Resultado<std::size_t> buscar_clase(const std::vector<Clase>& horario, Uuid id) {
  const auto clase =
      std::find_if(horario.begin(), horario.end(), [&](const Clase& c) { return c.id == id; });
  if (clase == horario.end()) return fallo("Esa clase ya no está en el horario.");
  // A position stays right while classes are edited in place or added at the end, but not after
  // one is erased.
  return static_cast<std::size_t>(clase - horario.begin());
}

}  // namespace

// The days come from the configuration, shared by all jornadas, and the periods from the jornada
// given. `hora` counts from 0: with six periods, 0 to 5 fit.
bool cabe_en_jornada(const Configuracion& configuracion, const VistaJornada& jornada, Dia dia,
                     std::uint8_t hora) {
  const auto& dias = configuracion.dias;
  if (std::find(dias.begin(), dias.end(), dia) == dias.end()) return false;
  return hora < jornada.horas.size();
}

// A subject without special rooms gets the group's own room, whether or not it is taken. Otherwise
// the special rooms are tried in order and the first free one wins. The result is empty when the
// subject is unknown, when the period has no readable time, or when the group's own room is wanted
// and there is none.
std::optional<Uuid> elegir_aula(const Proyecto& proyecto, Uuid asignatura_id, Uuid grupo_id,
                                Dia dia, std::uint8_t hora, std::optional<Uuid> excluida) {
  const Asignatura* asignatura = buscar_por_id(proyecto.asignaturas, asignatura_id);
  if (asignatura == nullptr) return std::nullopt;
  const Grupo* grupo = buscar_por_id(proyecto.grupos, grupo_id);
  // An unknown group ends here only for ordinary subjects; on the path below `grupo` may still be
  // null.
  if (asignatura->aulas_especiales.empty()) return grupo != nullptr ? grupo->aula_id : std::nullopt;
  const auto tiempo = tiempo_de_clase(proyecto, grupo_id, hora);
  if (!tiempo) return std::nullopt;

  // Classes are compared by their clock times, so that a class of another jornada holds a
  // room whenever the two periods overlap, whatever their indices.
  const auto ocupada = [&](Uuid aula) {
    return std::any_of(proyecto.horario.begin(), proyecto.horario.end(), [&](const Clase& otra) {
      // The class being moved must not count against itself: if its new period overlaps its old
      // one on the same day, the room it holds would look taken.
      if (excluida && otra.id == *excluida) return false;
      if (otra.aula_id != aula || otra.dia != dia) return false;
      const Asignacion* suya = buscar_por_id(proyecto.asignaciones, otra.asignacion_id);
      // Without its assignment a class has no group, hence no clock times to compare, and it does
      // not hold the room.
      if (suya == nullptr) return false;
      const auto suyo = tiempo_de_clase(proyecto, suya->grupo_id, otra.hora);
      // Both comparisons are strict, so periods that only touch do not overlap: 480 to 540 and 540
      // to 600 can share a room, while 480 to 540 and 500 to 560 cannot.
      return suyo && suyo->first < tiempo->second && tiempo->first < suyo->second;
    });
  };
  const auto especiales = aulas_especiales_en_orden(proyecto, *asignatura, grupo);
  const auto libre = std::find_if_not(especiales.begin(), especiales.end(), ocupada);
  // When every special room is taken, the first in order is given all the same: the class ends up
  // in an occupied room rather than in none.
  return libre != especiales.end() ? *libre : especiales.front();
}

namespace {

// cabe_en_jornada in the jornada of the group with that id, or "Ese día u hora no está en la
// jornada del grupo.". An unknown group, like one whose jornada was deleted, is held against the
// principal jornada, where the generator places its classes and the review reads them.
Resultado<> validar_dia_hora(const Proyecto& proyecto, Uuid grupo_id, Dia dia, std::uint8_t hora) {
  if (!cabe_en_jornada(proyecto.configuracion, jornada_del_grupo(proyecto, grupo_id), dia, hora)) {
    return fallo("Ese día u hora no está en la jornada del grupo.");
  }
  return {};
}

// Gives the class at `posicion` a free special room for its new place when its subject needs
// one; any other class keeps the room it had.
void reubicar_aula(Proyecto& proyecto, std::size_t posicion) {
  // The new place is read from the class itself, so its `dia` and `hora` must be set before this
  // is called.
  const Clase& clase = proyecto.horario[posicion];
  const Asignacion* asignacion = buscar_por_id(proyecto.asignaciones, clase.asignacion_id);
  if (asignacion == nullptr) return;
  const Asignatura* asignatura = buscar_por_id(proyecto.asignaturas, asignacion->asignatura_id);
  if (asignatura == nullptr || asignatura->aulas_especiales.empty()) return;
  // The class passes its own id as the excluded one. An empty answer is stored as well and leaves
  // the class without a room.
  auto aula = elegir_aula(proyecto, asignacion->asignatura_id, asignacion->grupo_id, clase.dia,
                          clase.hora, clase.id);
  proyecto.horario[posicion].aula_id = aula;
}

}  // namespace

Resultado<> colocar_clase_de_asignacion(Proyecto& proyecto, Uuid asignacion_id, Dia dia,
                                        std::uint8_t hora) {
  const auto buscada = buscar_asignacion(proyecto.asignaciones, asignacion_id);
  if (!buscada) return fallo(buscada.error());
  const Asignacion& asignacion = **buscada;
  if (auto valida = validar_dia_hora(proyecto, asignacion.grupo_id, dia, hora); !valida) {
    return valida;
  }
  const auto puestas =
      std::count_if(proyecto.horario.begin(), proyecto.horario.end(),
                    [&](const Clase& clase) { return clase.asignacion_id == asignacion.id; });
  // With an intensity of 3, a class can be added while 0, 1 or 2 are in place; the fourth is
  // refused.
  if (puestas >= asignacion.intensidad_horaria) {
    return fallo("Ya están puestas las {} horas de esta asignación.",
                 static_cast<unsigned>(asignacion.intensidad_horaria));
  }
  // The room is chosen before the class is added, so the class is not yet among those holding
  // rooms and there is nothing to exclude.
  auto aula =
      elegir_aula(proyecto, asignacion.asignatura_id, asignacion.grupo_id, dia, hora, std::nullopt);
  proyecto.horario.push_back(Clase{.id = uuid_aleatorio(),
                                   .asignacion_id = asignacion.id,
                                   .dia = dia,
                                   .hora = hora,
                                   .aula_id = aula,
                                   .fijada = false});
  return {};
}

// Moves a class to the given place and, if asked, sends another one to the place it leaves. The
// target is not read from the other class: for a true exchange the caller must pass that class's
// own day and period.
Resultado<> mover_o_intercambiar_clase(Proyecto& proyecto, Uuid id, Dia dia, std::uint8_t hora,
                                       std::optional<Uuid> intercambiar_con) {
  const auto posicion = buscar_clase(proyecto.horario, id);
  if (!posicion) return fallo(posicion.error());
  const Clase antes = proyecto.horario[*posicion];
  const auto asignacion = buscar_asignacion(proyecto.asignaciones, antes.asignacion_id);
  if (!asignacion) return fallo(asignacion.error());
  if (auto valida = validar_dia_hora(proyecto, (*asignacion)->grupo_id, dia, hora); !valida) {
    return valida;
  }
  if (antes.fijada) return fallo("Esta clase está fijada. Suéltala primero para moverla.");

  // Asking to swap a class with itself is treated as a plain move.
  if (intercambiar_con && *intercambiar_con != id) {
    const auto otra = buscar_clase(proyecto.horario, *intercambiar_con);
    if (!otra) return fallo(otra.error());
    Clase& destino = proyecto.horario[*otra];
    if (destino.fijada) return fallo("La clase de ese lugar está fijada y no se puede cambiar.");
    const auto suya = buscar_asignacion(proyecto.asignaciones, destino.asignacion_id);
    if (!suya) return fallo(suya.error());
    // The other class may belong to a group with a different jornada, so the old place is checked
    // against its own periods: period index 6 fits in a jornada of seven periods but not in one of
    // six.
    if (auto valida = validar_dia_hora(proyecto, (*suya)->grupo_id, antes.dia, antes.hora);
        !valida) {
      return valida;
    }
    // The moved class still stands at its old place here, holding its old room.
    destino.dia = antes.dia;
    destino.hora = antes.hora;
    reubicar_aula(proyecto, *otra);
  }

  Clase& movida = proyecto.horario[*posicion];
  movida.dia = dia;
  movida.hora = hora;
  // Done last, with the swapped class already at its new place and in its new room, so the special
  // room it gave up can be chosen for this one.
  reubicar_aula(proyecto, *posicion);
  return {};
}

Resultado<> quitar_clase_de_horario(Proyecto& proyecto, Uuid id) {
  const auto posicion = buscar_clase(proyecto.horario, id);
  if (!posicion) return fallo(posicion.error());
  // The classes behind it move down by one, so positions found earlier no longer hold.
  proyecto.horario.erase(proyecto.horario.begin() + static_cast<std::ptrdiff_t>(*posicion));
  return {};
}

// Pinning makes mover_o_intercambiar_clase refuse the class on either side of a swap, and lets
// vaciar_clases spare it. A pinned class can still be removed or given another room.
Resultado<> fijar_clase_de_horario(Proyecto& proyecto, Uuid id, bool fijada) {
  const auto posicion = buscar_clase(proyecto.horario, id);
  if (!posicion) return fallo(posicion.error());
  proyecto.horario[*posicion].fijada = fijada;
  return {};
}

// An empty `aula_id` takes the room away and skips the lookup. The room only has to exist: it may
// be occupied, or not be one of the subject's special rooms. If the subject needs a special room,
// a later move chooses again and replaces this choice.
Resultado<> cambiar_aula_de_clase(Proyecto& proyecto, Uuid id, std::optional<Uuid> aula_id) {
  if (aula_id && buscar_por_id(proyecto.aulas, *aula_id) == nullptr) {
    return fallo("Esa aula ya no existe.");
  }
  const auto posicion = buscar_clase(proyecto.horario, id);
  if (!posicion) return fallo(posicion.error());
  proyecto.horario[*posicion].aula_id = aula_id;
  return {};
}

// With `conservar_fijadas` false, the pinned classes go too.
void vaciar_clases(Proyecto& proyecto, bool conservar_fijadas) {
  if (conservar_fijadas) {
    std::erase_if(proyecto.horario, [](const Clase& clase) { return !clase.fijada; });
  } else {
    proyecto.horario.clear();
  }
}

Resultado<Proyecto> colocar_clase(Estado& estado, Uuid asignacion_id, Dia dia, std::uint8_t hora) {
  return modificar(estado, [&](Proyecto& proyecto) {
    return colocar_clase_de_asignacion(proyecto, asignacion_id, dia, hora);
  });
}

Resultado<Proyecto> mover_clase(Estado& estado, Uuid id, Dia dia, std::uint8_t hora,
                                std::optional<Uuid> intercambiar_con) {
  return modificar(estado, [&](Proyecto& proyecto) {
    return mover_o_intercambiar_clase(proyecto, id, dia, hora, intercambiar_con);
  });
}

Resultado<Proyecto> quitar_clase(Estado& estado, Uuid id) {
  return modificar(estado,
                   [&](Proyecto& proyecto) { return quitar_clase_de_horario(proyecto, id); });
}

Resultado<Proyecto> fijar_clase(Estado& estado, Uuid id, bool fijada) {
  return modificar(
      estado, [&](Proyecto& proyecto) { return fijar_clase_de_horario(proyecto, id, fijada); });
}

Resultado<Proyecto> cambiar_aula_clase(Estado& estado, Uuid id, std::optional<Uuid> aula_id) {
  return modificar(
      estado, [&](Proyecto& proyecto) { return cambiar_aula_de_clase(proyecto, id, aula_id); });
}

Resultado<Proyecto> vaciar_horario(Estado& estado, bool conservar_fijadas) {
  // The return type is spelled out because nothing can be deduced from `return {}`.
  return modificar(estado, [&](Proyecto& proyecto) -> Resultado<> {
    vaciar_clases(proyecto, conservar_fijadas);
    return {};
  });
}

}  // namespace orvi

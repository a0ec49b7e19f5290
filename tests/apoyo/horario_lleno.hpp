#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

#include "modelo/jornadas.hpp"
#include "modelo/registros.hpp"

namespace orvi::prueba {

// Gives every assignment its weekly classes in the first slots that all its groups still have
// free, spread over the days, with the room the placement would choose. No generator: just a
// full, predictable timetable for schools that come without one. Teachers may clash.
inline void llenar_horario(Proyecto& proyecto) {
  const std::size_t dias = proyecto.configuracion.dias.size();
  std::map<Uuid, std::vector<bool>> ocupado;
  for (const auto& grupo : proyecto.grupos) {
    ocupado[grupo.id].resize(dias * jornada_del_grupo(proyecto, grupo.id).horas.size());
  }
  const auto aula_de = [&](const Asignacion& asignacion) -> std::optional<Uuid> {
    for (const auto& asignatura : proyecto.asignaturas) {
      if (asignatura.id == asignacion.asignatura_id && !asignatura.aulas_especiales.empty()) {
        return asignatura.aulas_especiales.front();
      }
    }
    for (const auto& grupo : proyecto.grupos) {
      if (grupo.id == asignacion.grupo_id) return grupo.aula_id;
    }
    return std::nullopt;
  };
  std::map<Uuid, std::size_t> inicio;  // each group starts its week elsewhere: fewer clashes
  for (std::size_t g = 0; g < proyecto.grupos.size(); ++g) inicio[proyecto.grupos[g].id] = 7 * g;
  // Shared classes first, while their groups still have slots free together.
  std::vector<const Asignacion*> orden;
  for (const auto& asignacion : proyecto.asignaciones) orden.push_back(&asignacion);
  std::stable_partition(orden.begin(), orden.end(),
                        [](const Asignacion* a) { return !a->grupos_extra.empty(); });
  for (const Asignacion* a : orden) {
    const Asignacion& asignacion = *a;
    std::vector<std::vector<bool>*> semanas;
    for (const Uuid& id : asignacion.grupos_extra) semanas.push_back(&ocupado[id]);
    semanas.push_back(&ocupado[asignacion.grupo_id]);
    const std::size_t franjas = ocupado[asignacion.grupo_id].size();
    std::size_t puestas = 0;
    for (std::size_t i = 0; i < franjas && puestas < asignacion.intensidad_horaria; ++i) {
      const std::size_t k = (i + inicio[asignacion.grupo_id]) % franjas;
      // Slot k is day k mod days, period k div days: a subject's hours fall on different days.
      const bool libre = std::all_of(semanas.begin(), semanas.end(), [&](const auto* semana) {
        return k < semana->size() && !(*semana)[k];
      });
      if (!libre) continue;
      for (auto* semana : semanas) (*semana)[k] = true;
      proyecto.horario.push_back({uuid_aleatorio(), asignacion.id,
                                  proyecto.configuracion.dias[k % dias],
                                  static_cast<std::uint8_t>(k / dias), aula_de(asignacion), false});
      ++puestas;
    }
  }
}

}  // namespace orvi::prueba

#include "horario/reemplazo.hpp"

#include <unordered_set>
#include <utility>

#include "horario/colocacion.hpp"
#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"

namespace orvi {

void reemplazar_clases(Proyecto& proyecto, std::vector<Clase> clases) {
  const auto asignaciones = indice_por_id(proyecto.asignaciones);
  const auto aulas = indice_por_id(proyecto.aulas);
  std::unordered_set<Uuid, HashUuid> vistas;
  vistas.reserve(clases.size());

  std::vector<Clase> horario;
  horario.reserve(clases.size());
  for (Clase& clase : clases) {
    // An id counts from its first appearance, whether or not that class was kept.
    if (!vistas.insert(clase.id).second) continue;
    const Asignacion* asignacion = encontrar(asignaciones, clase.asignacion_id);
    if (asignacion == nullptr) continue;
    // The jornada as jornada_del_grupo finds it, the principal one for a group whose own is
    // gone: the generator places that group's classes there, and the review and the exports
    // read them there.
    const auto jornada = jornada_del_grupo(proyecto, asignacion->grupo_id);
    if (!cabe_en_jornada(proyecto.configuracion, jornada, clase.dia, clase.hora)) continue;
    if (clase.aula_id && encontrar(aulas, *clase.aula_id) == nullptr) clase.aula_id.reset();
    horario.push_back(clase);
  }
  proyecto.horario = std::move(horario);
}

Resultado<Proyecto> reemplazar_horario(Estado& estado, std::vector<Clase> horario) {
  return modificar(estado, [&](Proyecto& proyecto) -> Resultado<> {
    reemplazar_clases(proyecto, std::move(horario));
    return {};
  });
}

}  // namespace orvi

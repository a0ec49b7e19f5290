#include "proyecto/datos_generales.hpp"

#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "proyecto/elementos.hpp"

namespace orvi {

Resultado<> cambiar_datos_generales(Proyecto& proyecto, Institucion institucion,
                                    AnioLectivo anio_lectivo, Configuracion configuracion) {
  if (auto r = exigir_texto(institucion.nombre, "el nombre del colegio"); !r) return r;
  if (auto r = exigir_texto(anio_lectivo.nombre, "el año escolar"); !r) return r;
  if (auto r = validar_configuracion(configuracion); !r) return r;
  // From here on every check and every pruning measures against the new week.

  // Only a jornada that this change takes away counts: a group whose jornada was already gone
  // follows the principal one, before the change as after it.
  for (const auto& grupo : proyecto.grupos) {
    if (grupo.jornada_id && buscar_jornada(proyecto.configuracion, grupo.jornada_id) &&
        !buscar_jornada(configuracion, grupo.jornada_id)) {
      return fallo("El grupo {} usa una jornada que quitaste. Cámbialo de jornada primero.",
                   nombre_completo(grupo));
    }
  }

  // Each group's jornada in the new week, as jornada_del_grupo finds it: a group is the first
  // with its id, and a missing one follows the principal jornada.
  const auto grupos = indice_por_id(proyecto.grupos);
  const auto jornada_del = [&](const Uuid& grupo_id) -> std::optional<Uuid> {
    const Grupo* grupo = encontrar(grupos, grupo_id);
    return grupo != nullptr ? jornada_del_grupo(configuracion, *grupo).id : std::nullopt;
  };

  for (const auto& asignacion : proyecto.asignaciones) {
    const std::size_t semanales =
        franjas_por_semana(configuracion, jornada_del(asignacion.grupo_id));
    if (asignacion.intensidad_horaria > semanales) {
      return fallo(
          "La nueva jornada solo tiene {} horas a la semana, pero hay asignaciones de {} horas. "
          "Bájales la intensidad primero.",
          semanales, asignacion.intensidad_horaria);
    }
  }

  const auto fuera_de_la_semana = [&](const Franja& f) { return !franja_valida(configuracion, f); };
  for (auto& docente : proyecto.docentes) {
    std::erase_if(docente.no_disponible, fuera_de_la_semana);
    std::erase_if(docente.evitar, fuera_de_la_semana);
  }

  // A class is judged in the jornada of its assignment's group; one whose assignment is gone
  // has no slot at all.
  const auto asignaciones = indice_por_id(proyecto.asignaciones);
  std::erase_if(proyecto.horario, [&](const Clase& clase) {
    const Asignacion* asignacion = encontrar(asignaciones, clase.asignacion_id);
    return asignacion == nullptr ||
           fuera_de_la_semana(Franja{clase.dia, clase.hora, jornada_del(asignacion->grupo_id)});
  });

  proyecto.institucion = std::move(institucion);
  proyecto.anio_lectivo = std::move(anio_lectivo);
  proyecto.configuracion = std::move(configuracion);
  return {};
}

Resultado<Proyecto> actualizar_datos_generales(Estado& estado, Institucion institucion,
                                               AnioLectivo anio_lectivo,
                                               Configuracion configuracion) {
  return modificar(estado, [&](Proyecto& proyecto) {
    return cambiar_datos_generales(proyecto, std::move(institucion), std::move(anio_lectivo),
                                   std::move(configuracion));
  });
}

}  // namespace orvi

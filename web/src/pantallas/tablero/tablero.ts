import type { Proyecto } from '../../api/tipos';
import type { IdPantalla, IdPantallaDeDatos } from '../../estado/pantallas';
import { horasDelGrupo } from '../../reglas/asignaciones';
import { franjasPorSemana } from '../../reglas/jornadas';

/** Groups whose assigned hours differ from their jornada's weekly slots; a group without assignments counts. */
function gruposDescuadrados(proyecto: Proyecto): number {
  return proyecto.grupos.filter(
    (grupo) =>
      horasDelGrupo(proyecto, grupo.id) !== franjasPorSemana(proyecto.configuracion, grupo.jornada_id),
  ).length;
}

export function pasoHecho(proyecto: Proyecto, pantalla: IdPantalla): boolean {
  switch (pantalla) {
    case 'asignaturas':
      return proyecto.asignaturas.length > 0;
    case 'grupos':
      return proyecto.grupos.length > 0;
    case 'docentes':
      return proyecto.docentes.length > 0;
    case 'asignaciones':
      return proyecto.asignaciones.length > 0 && gruposDescuadrados(proyecto) === 0;
    default:
      return true;
  }
}

/** Rooms are optional: never the next step, and ticked only once there is one. */
export function pasoMarcado(proyecto: Proyecto, pantalla: IdPantallaDeDatos): boolean {
  return pantalla === 'aulas' ? proyecto.aulas.length > 0 : pasoHecho(proyecto, pantalla);
}

export function siguientePaso(proyecto: Proyecto): IdPantallaDeDatos | null {
  const pasos = ['asignaturas', 'grupos', 'docentes', 'asignaciones'] as const;
  return pasos.find((pantalla) => !pasoHecho(proyecto, pantalla)) ?? null;
}

/** The advice for the next step, as plain text before, bold text and plain text after. */
export function consejoDelPaso(
  paso: IdPantallaDeDatos,
  proyecto: Proyecto,
): { antes: string; negrita: string; despues: string } | null {
  const simple = (texto: string) => ({ antes: texto, negrita: '', despues: '' });
  switch (paso) {
    case 'asignaturas':
      return simple('Empieza por las áreas (Matemáticas, Ciencias Naturales…) y luego crea sus asignaturas.');
    case 'grupos':
      return simple('Usa «Guardar y agregar otro»: Orvi propone la siguiente letra (6º A, 6º B…).');
    case 'docentes':
      return simple('Marca en rojo las horas en que cada docente no puede. Así el horario las respetará.');
    case 'asignaciones': {
      // With no assignment at all, the advice is how to start, whatever the groups' counts say.
      const n = proyecto.asignaciones.length === 0 ? 0 : gruposDescuadrados(proyecto);
      if (n === 0)
        return simple('Para cada grupo, agrega sus asignaturas con el docente y las horas semanales.');
      return {
        antes: 'A ',
        negrita: n === 1 ? '1 grupo le faltan' : `${n} grupos les faltan`,
        despues: ' o sobran horas. Revisa sus asignaciones.',
      };
    }
    default:
      return null;
  }
}

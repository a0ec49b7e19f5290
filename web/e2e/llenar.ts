// A full timetable for the example schools, whose files come without one: each assignment's
// hours go, one by one, into the first slot of its group's jornada where none of its groups and
// none of its teachers has a class yet, days taken in turn so that a subject spreads over the
// week. Teachers are kept apart by the clock time of a period, so two jornadas do not clash. It
// is not the generator: hours that find no slot stay pending, as they may in a real school.

import type { Clase, Proyecto } from '../src/api/tipos';
import { listaJornadas } from '../src/reglas/jornadas';

export function llenarHorario(proyecto: Proyecto): Proyecto {
  const { dias } = proyecto.configuracion;
  const jornadas = new Map(listaJornadas(proyecto.configuracion).map((jornada) => [jornada.id, jornada]));
  const grupos = new Map(proyecto.grupos.map((grupo) => [grupo.id, grupo]));
  const ocupados = new Set<string>();
  const horario: Clase[] = [];
  let siguiente = 0;

  for (const asignacion of proyecto.asignaciones) {
    const grupo = grupos.get(asignacion.grupo_id);
    if (!grupo) continue;
    const jornada = jornadas.get(grupo.jornada_id ?? null) ?? jornadas.get(null);
    if (!jornada) continue;
    const dueños = [
      ...[asignacion.grupo_id, ...asignacion.grupos_extra].map((id) => `g${id}`),
      ...[asignacion.docente_id, ...asignacion.docentes_extra].map((id) => `d${id}`),
    ];
    let primerDia = 0;
    for (let hora = 0; hora < asignacion.intensidad_horaria; hora += 1) {
      const lugar = buscarLugar(dias.length, jornada.horas.length, primerDia, (d, h) => {
        const momento = `${dias[d]}|${jornada.horas[h]?.inicio}`;
        return dueños.every((dueño) => !ocupados.has(`${dueño}|${momento}`));
      });
      if (!lugar) break;
      const [d, h] = lugar;
      const momento = `${dias[d]}|${jornada.horas[h]?.inicio}`;
      for (const dueño of dueños) ocupados.add(`${dueño}|${momento}`);
      siguiente += 1;
      horario.push({
        id: `00000000-0000-4000-8000-${siguiente.toString(16).padStart(12, '0')}`,
        asignacion_id: asignacion.id,
        dia: dias[d]!,
        hora: h,
        aula_id: grupo.aula_id,
        fijada: false,
      });
      primerDia = d + 1;
    }
  }
  return { ...proyecto, horario };
}

/** The first free (day, period), trying the days from `primerDia` round the week. */
function buscarLugar(
  dias: number,
  horas: number,
  primerDia: number,
  libre: (dia: number, hora: number) => boolean,
): [number, number] | null {
  for (let vuelta = 0; vuelta < dias; vuelta += 1) {
    const dia = (primerDia + vuelta) % dias;
    for (let hora = 0; hora < horas; hora += 1) if (libre(dia, hora)) return [dia, hora];
  }
  return null;
}

// A full timetable for the example schools, whose files come without one: each assignment's
// hours go, one by one, into the first slot of its group's jornada where none of its groups, none
// of its teachers and none of its rooms is busy, days taken in turn so that a subject spreads
// over the week. Busy means overlapping in clock time one of their classes, whatever the jornada,
// or, for a teacher, one of the slots when they cannot teach; a subject that needs a special room
// takes the first of its rooms that is free. It is not the generator: hours that find no slot
// stay pending, as they may in a real school.

import type { Clase, Dia, Proyecto } from '../src/api/tipos';
import { aMinutos } from '../src/reglas/horas';
import { listaJornadas } from '../src/reglas/jornadas';

type Tramo = [dia: Dia, inicio: number, fin: number];

export function llenarHorario(proyecto: Proyecto): Proyecto {
  const { dias } = proyecto.configuracion;
  const jornadas = new Map(listaJornadas(proyecto.configuracion).map((jornada) => [jornada.id, jornada]));
  const grupos = new Map(proyecto.grupos.map((grupo) => [grupo.id, grupo]));
  const asignaturas = new Map(proyecto.asignaturas.map((asignatura) => [asignatura.id, asignatura]));
  const tramo = (dia: Dia, jornadaId: string | null, hora: number): Tramo | null => {
    const periodo = jornadas.get(jornadaId)?.horas[hora];
    return periodo ? [dia, aMinutos(periodo.inicio), aMinutos(periodo.fin)] : null;
  };

  const ocupados = new Map<string, Tramo[]>();
  const ocupar = (dueño: string, en: Tramo) => ocupados.set(dueño, [...(ocupados.get(dueño) ?? []), en]);
  const libre = (dueño: string, [dia, inicio, fin]: Tramo) =>
    (ocupados.get(dueño) ?? []).every(
      ([otroDia, otroInicio, otroFin]) => otroDia !== dia || otroFin <= inicio || fin <= otroInicio,
    );
  for (const docente of proyecto.docentes) {
    for (const franja of docente.no_disponible) {
      const en = tramo(franja.dia, franja.jornada ?? null, franja.hora);
      if (en) ocupar(`d${docente.id}`, en);
    }
  }

  const horario: Clase[] = [];
  for (const asignacion of proyecto.asignaciones) {
    const grupo = grupos.get(asignacion.grupo_id);
    if (!grupo) continue;
    const jornadaId = jornadas.has(grupo.jornada_id ?? null) ? (grupo.jornada_id ?? null) : null;
    const horas = jornadas.get(jornadaId)?.horas.length ?? 0;
    const dueños = [
      ...[asignacion.grupo_id, ...asignacion.grupos_extra].map((id) => `g${id}`),
      ...[asignacion.docente_id, ...asignacion.docentes_extra].map((id) => `d${id}`),
    ];
    const especiales = asignaturas.get(asignacion.asignatura_id)?.aulas_especiales ?? [];
    const aulas = especiales.length > 0 ? especiales : [grupo.aula_id];
    let primerDia = 0;
    for (let vez = 0; vez < asignacion.intensidad_horaria; vez += 1) {
      let aula: string | null = null;
      const lugar = buscarLugar(dias.length, horas, primerDia, (d, h) => {
        const en = tramo(dias[d]!, jornadaId, h);
        if (en === null || !dueños.every((dueño) => libre(dueño, en))) return false;
        const suya = aulas.find((cual) => cual === null || libre(`a${cual}`, en));
        if (suya === undefined) return false;
        aula = suya;
        return true;
      });
      if (!lugar) break;
      const [d, h] = lugar;
      for (const dueño of aula === null ? dueños : [...dueños, `a${aula}`]) {
        ocupar(dueño, tramo(dias[d]!, jornadaId, h)!);
      }
      horario.push({
        id: `00000000-0000-4000-8000-${(horario.length + 1).toString(16).padStart(12, '0')}`,
        asignacion_id: asignacion.id,
        dia: dias[d]!,
        hora: h,
        aula_id: aula,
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

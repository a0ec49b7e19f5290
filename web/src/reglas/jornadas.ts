import type { Configuracion, Hora, Id, Proyecto, Recreo, Asignacion } from '../api/tipos';
import { aMinutos } from './horas';
import { indices } from './indices';

/** A jornada as the page handles it; `id` is null for the principal one. */
export interface Jornada {
  id: Id | null;
  nombre: string;
  horas: Hora[];
  recreos: Recreo[];
}

/** The principal jornada first, then the further ones in stored order. */
export function listaJornadas(configuracion: Configuracion): Jornada[] {
  return [
    {
      id: null,
      nombre: configuracion.nombre_jornada,
      horas: configuracion.horas,
      recreos: configuracion.recreos,
    },
    ...configuracion.otras_jornadas.map(({ id, nombre, horas, recreos }) => ({ id, nombre, horas, recreos })),
  ];
}

/** The jornada with that id (absent counts as null); the principal one when none has it. */
export function jornadaPorId(configuracion: Configuracion, id: Id | null | undefined): Jornada {
  const jornadas = listaJornadas(configuracion);
  return jornadas.find((jornada) => jornada.id === (id ?? null)) ?? (jornadas[0] as Jornada);
}

export function jornadaDelGrupo(proyecto: Proyecto, grupoId: Id): Jornada {
  return jornadaPorId(proyecto.configuracion, indices(proyecto).grupos.get(grupoId)?.jornada_id);
}

/** The jornada of an assignment is that of its main group. */
export function jornadaDeAsignacion(proyecto: Proyecto, asignacion: Asignacion): Jornada {
  return jornadaDelGrupo(proyecto, asignacion.grupo_id);
}

export function franjasPorSemana(configuracion: Configuracion, jornadaId?: Id | null): number {
  return configuracion.dias.length * jornadaPorId(configuracion, jornadaId).horas.length;
}

function minutosDeHora(jornada: Jornada, indice: number): { inicio: number; fin: number } | null {
  const hora = jornada.horas[indice];
  return hora ? { inicio: aMinutos(hora.inicio), fin: aMinutos(hora.fin) } : null;
}

/** Whether two periods, each of its own jornada, take place at the same time. */
export function horasSeCruzan(
  jornadaA: Jornada,
  indiceA: number,
  jornadaB: Jornada,
  indiceB: number,
): boolean {
  if (jornadaA.id === jornadaB.id) return indiceA === indiceB;
  const a = minutosDeHora(jornadaA, indiceA);
  const b = minutosDeHora(jornadaB, indiceB);
  if (!a || !b) return false;
  return a.inicio < b.fin && b.inicio < a.fin;
}

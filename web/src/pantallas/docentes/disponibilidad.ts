import type { Dia, Franja, Id } from '../../api/tipos';

export type EstadoFranja = 'no' | 'evitar' | 'puede';

export interface Disponibilidad {
  no_disponible: Franja[];
  evitar: Franja[];
}

export interface Celda {
  dia: Dia;
  hora: number;
}

function esDeLaCelda(franja: Franja, jornada: Id | null, celda: Celda): boolean {
  return franja.dia === celda.dia && franja.hora === celda.hora && (franja.jornada ?? null) === jornada;
}

export function estadoDeCelda(listas: Disponibilidad, jornada: Id | null, celda: Celda): EstadoFranja {
  if (listas.no_disponible.some((franja) => esDeLaCelda(franja, jornada, celda))) return 'no';
  if (listas.evitar.some((franja) => esDeLaCelda(franja, jornada, celda))) return 'evitar';
  return 'puede';
}

/**
 * Paints a set of cells of one jornada with a brush. When every cell already has the brush's
 * state they all become "puede"; otherwise they all take it. Slots of other jornadas, and of days
 * or periods that the grid does not show, stay as they were.
 */
export function pintar(
  listas: Disponibilidad,
  jornada: Id | null,
  celdas: Celda[],
  pincel: EstadoFranja,
): Disponibilidad {
  const yaPintadas = celdas.every((celda) => estadoDeCelda(listas, jornada, celda) === pincel);
  const estado: EstadoFranja = yaPintadas ? 'puede' : pincel;
  const fuera = (franja: Franja) => !celdas.some((celda) => esDeLaCelda(franja, jornada, celda));
  const nuevas = celdas.map((celda) => ({ dia: celda.dia, hora: celda.hora, jornada }));
  const no_disponible = listas.no_disponible.filter(fuera);
  const evitar = listas.evitar.filter(fuera);
  if (estado === 'no') no_disponible.push(...nuevas);
  if (estado === 'evitar') evitar.push(...nuevas);
  return { no_disponible, evitar };
}

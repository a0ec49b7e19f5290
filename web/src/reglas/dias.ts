import type { Dia } from '../api/tipos';

export interface DiaSemana {
  id: Dia;
  nombre: string;
  corto: string;
}

/** The seven days in week order; wherever the page lists days, it lists them in this order. */
export const DIAS_SEMANA: readonly DiaSemana[] = [
  { id: 'lunes', nombre: 'Lunes', corto: 'Lun' },
  { id: 'martes', nombre: 'Martes', corto: 'Mar' },
  { id: 'miercoles', nombre: 'Miércoles', corto: 'Mié' },
  { id: 'jueves', nombre: 'Jueves', corto: 'Jue' },
  { id: 'viernes', nombre: 'Viernes', corto: 'Vie' },
  { id: 'sabado', nombre: 'Sábado', corto: 'Sáb' },
  { id: 'domingo', nombre: 'Domingo', corto: 'Dom' },
];

/** The given days as `DIAS_SEMANA` entries, in week order whatever order they are stored in. */
export function diasEnOrden(dias: readonly Dia[]): DiaSemana[] {
  return DIAS_SEMANA.filter((dia) => dias.includes(dia.id));
}

/** The short names of the given days in week order, joined with ", ". */
export function diasCortos(dias: readonly Dia[]): string {
  return diasEnOrden(dias)
    .map((dia) => dia.corto)
    .join(', ');
}

export function nombreDia(id: Dia): string {
  return DIAS_SEMANA.find((dia) => dia.id === id)?.nombre ?? id;
}

/** Turns a day on or off, keeping the list in week order. */
export function alternarDia(dias: readonly Dia[], id: Dia): Dia[] {
  if (dias.includes(id)) return dias.filter((dia) => dia !== id);
  return DIAS_SEMANA.map((dia) => dia.id).filter((dia) => dia === id || dias.includes(dia));
}

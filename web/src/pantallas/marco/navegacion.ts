import type { IdPantalla } from '../../estado/pantallas';

/** The screens that the previous and next buttons walk, in this order. */
const ORDEN_PASOS: readonly IdPantalla[] = [
  'inicio',
  'asignaturas',
  'grupos',
  'docentes',
  'aulas',
  'asignaciones',
  'generar',
  'horario',
  'exportar',
];

export function pasoAnterior(pantalla: IdPantalla): IdPantalla | null {
  if (pantalla === 'colegio') return 'inicio';
  const posicion = ORDEN_PASOS.indexOf(pantalla);
  return posicion > 0 ? (ORDEN_PASOS[posicion - 1] ?? null) : null;
}

export function pasoSiguiente(pantalla: IdPantalla): IdPantalla | null {
  const posicion = ORDEN_PASOS.indexOf(pantalla);
  return posicion >= 0 ? (ORDEN_PASOS[posicion + 1] ?? null) : null;
}

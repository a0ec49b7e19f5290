import type { Preferencia } from '../api/tipos';

export const PREFERENCIAS: readonly { id: Preferencia; nombre: string }[] = [
  { id: 'ninguna', nombre: 'Cualquier hora' },
  { id: 'temprano', nombre: 'Mejor temprano' },
  { id: 'tarde', nombre: 'Mejor tarde' },
  { id: 'no_primera', nombre: 'No a primera hora' },
  { id: 'no_ultima', nombre: 'No a última hora' },
];

export function nombrePreferencia(preferencia: string): string {
  return PREFERENCIAS.find((opcion) => opcion.id === preferencia)?.nombre ?? '';
}

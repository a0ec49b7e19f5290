import type { Docente, Grupo } from '../api/tipos';
import { ordenarPor } from './textos';

export function nombreGrupo(grupo: Pick<Grupo, 'grado' | 'nombre'>): string {
  return `${grupo.grado} ${grupo.nombre}`.trim();
}

export function nombreDocente(docente: Pick<Docente, 'nombres' | 'apellidos'>): string {
  return `${docente.nombres} ${docente.apellidos}`.trim();
}

/** Groups sorted by grade, then by name, as every list of groups shows them. */
export function ordenarGrupos<T extends Pick<Grupo, 'grado' | 'nombre'>>(grupos: readonly T[]): T[] {
  return ordenarPor(
    grupos,
    (grupo) => grupo.grado,
    (grupo) => grupo.nombre,
  );
}

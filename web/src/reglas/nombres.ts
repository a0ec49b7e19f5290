import type { Docente, Grupo } from '../api/tipos';

export function nombreGrupo(grupo: Pick<Grupo, 'grado' | 'nombre'>): string {
  return `${grupo.grado} ${grupo.nombre}`.trim();
}

export function nombreDocente(docente: Pick<Docente, 'nombres' | 'apellidos'>): string {
  return `${docente.nombres} ${docente.apellidos}`.trim();
}

import type { Asignacion, Id, Proyecto } from '../api/tipos';
import { indices } from './indices';
import { nombreDocente, nombreGrupo } from './nombres';

export function gruposDeAsignacion(asignacion: Asignacion): Id[] {
  return [asignacion.grupo_id, ...asignacion.grupos_extra];
}

export function docentesDeAsignacion(asignacion: Asignacion): Id[] {
  return [asignacion.docente_id, ...asignacion.docentes_extra];
}

export function incluyeGrupo(asignacion: Asignacion, grupoId: Id): boolean {
  return asignacion.grupo_id === grupoId || asignacion.grupos_extra.includes(grupoId);
}

export function incluyeDocente(asignacion: Asignacion, docenteId: Id): boolean {
  return asignacion.docente_id === docenteId || asignacion.docentes_extra.includes(docenteId);
}

/** The names of the class's groups that still exist, the main group first, joined with " + ". */
export function nombresDeGrupos(proyecto: Proyecto, asignacion: Asignacion): string {
  const { grupos } = indices(proyecto);
  return gruposDeAsignacion(asignacion)
    .flatMap((id) => {
      const grupo = grupos.get(id);
      return grupo ? [nombreGrupo(grupo)] : [];
    })
    .join(' + ');
}

/** The names of the class's teachers that still exist, the main teacher first, joined with " y ". */
export function nombresDeDocentes(proyecto: Proyecto, asignacion: Asignacion): string {
  const { docentes } = indices(proyecto);
  return docentesDeAsignacion(asignacion)
    .flatMap((id) => {
      const docente = docentes.get(id);
      return docente ? [nombreDocente(docente)] : [];
    })
    .join(' y ');
}

/** The weekly hours assigned to a group; a shared assignment counts in full for each of its groups. */
export function horasDelGrupo(proyecto: Proyecto, grupoId: Id): number {
  let horas = 0;
  for (const asignacion of proyecto.asignaciones) {
    if (incluyeGrupo(asignacion, grupoId)) horas += asignacion.intensidad_horaria;
  }
  return horas;
}

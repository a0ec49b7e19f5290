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

interface HorasAsignadas {
  grupos: Map<Id, number>;
  docentes: Map<Id, number>;
}

const horasPorProyecto = new WeakMap<Proyecto, HorasAsignadas>();

/** Weekly hours per group and per teacher, counted in one pass and kept for the project. */
function horasAsignadas(proyecto: Proyecto): HorasAsignadas {
  let horas = horasPorProyecto.get(proyecto);
  if (!horas) {
    horas = { grupos: new Map(), docentes: new Map() };
    for (const asignacion of proyecto.asignaciones) {
      for (const id of new Set(gruposDeAsignacion(asignacion))) {
        horas.grupos.set(id, (horas.grupos.get(id) ?? 0) + asignacion.intensidad_horaria);
      }
      for (const id of new Set(docentesDeAsignacion(asignacion))) {
        horas.docentes.set(id, (horas.docentes.get(id) ?? 0) + asignacion.intensidad_horaria);
      }
    }
    horasPorProyecto.set(proyecto, horas);
  }
  return horas;
}

/** The weekly hours assigned to a group; a shared assignment counts in full for each of its groups. */
export function horasDelGrupo(proyecto: Proyecto, grupoId: Id): number {
  return horasAsignadas(proyecto).grupos.get(grupoId) ?? 0;
}

/** The weekly hours of a teacher, as main teacher or as one of a shared class's teachers. */
export function horasDelDocente(proyecto: Proyecto, docenteId: Id): number {
  return horasAsignadas(proyecto).docentes.get(docenteId) ?? 0;
}

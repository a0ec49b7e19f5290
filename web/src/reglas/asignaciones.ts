import type { Asignacion, Grupo, Id, Proyecto } from '../api/tipos';
import { indices } from './indices';
import { franjasPorSemana } from './jornadas';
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

/** The class hours to place: the weekly hours of every assignment, a shared one counted once. */
export function horasDeClase(proyecto: Proyecto): number {
  return proyecto.asignaciones.reduce((suma, asignacion) => suma + asignacion.intensidad_horaria, 0);
}

export interface HorasDeGrupo {
  asignadas: number;
  /** The weekly slots of the group's jornada. */
  disponibles: number;
}

export function horasDeGrupo(proyecto: Proyecto, grupo: Grupo): HorasDeGrupo {
  return {
    asignadas: horasDelGrupo(proyecto, grupo.id),
    disponibles: franjasPorSemana(proyecto.configuracion, grupo.jornada_id),
  };
}

/** How a group's hours stand, for their colour: "ok" when they fill its week, "peligro" over it. */
export function estadoDeHoras({ asignadas, disponibles }: HorasDeGrupo): 'ok' | 'peligro' | null {
  if (asignadas === disponibles) return 'ok';
  return asignadas > disponibles ? 'peligro' : null;
}

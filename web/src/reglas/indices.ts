import type { Area, Asignacion, Asignatura, Aula, Docente, Grupo, Id, Proyecto, Sede } from '../api/tipos';

export interface Indices {
  sedes: Map<Id, Sede>;
  areas: Map<Id, Area>;
  asignaturas: Map<Id, Asignatura>;
  grupos: Map<Id, Grupo>;
  docentes: Map<Id, Docente>;
  aulas: Map<Id, Aula>;
  asignaciones: Map<Id, Asignacion>;
}

const porProyecto = new WeakMap<Proyecto, Indices>();

function mapa<T extends { id: Id }>(lista: readonly T[]): Map<Id, T> {
  return new Map(lista.map((elemento) => [elemento.id, elemento]));
}

/**
 * Maps from id to element for each list of the project. Every reply replaces the project whole
 * and nothing changes it in place, so the maps are built once per project and shared.
 */
export function indices(proyecto: Proyecto): Indices {
  let hechos = porProyecto.get(proyecto);
  if (!hechos) {
    hechos = {
      sedes: mapa(proyecto.sedes),
      areas: mapa(proyecto.areas),
      asignaturas: mapa(proyecto.asignaturas),
      grupos: mapa(proyecto.grupos),
      docentes: mapa(proyecto.docentes),
      aulas: mapa(proyecto.aulas),
      asignaciones: mapa(proyecto.asignaciones),
    };
    porProyecto.set(proyecto, hechos);
  }
  return hechos;
}

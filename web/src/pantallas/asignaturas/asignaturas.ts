import type { Area, Asignatura, Id, Proyecto } from '../../api/tipos';
import { PALETA } from '../../reglas/colores';
import { nuevoId } from '../../reglas/ids';
import { ordenarPor } from '../../reglas/textos';

export function nuevaAsignatura(proyecto: Proyecto, areaId: Id | null = null): Asignatura {
  return {
    id: nuevoId(),
    tamsa_id: null,
    area_id: areaId,
    nombre: '',
    abreviatura: '',
    color: PALETA[proyecto.asignaturas.length % PALETA.length] ?? '#f4a259',
    aulas_especiales: [],
    preferencia: 'ninguna',
  };
}

export function nuevaArea(): Area {
  return { id: nuevoId(), tamsa_id: null, nombre: '' };
}

export interface Seccion {
  /** Null for the section of subjects without an area. */
  area: Area | null;
  asignaturas: Asignatura[];
}

/**
 * The areas sorted by name, each with its subjects sorted by name, then "Sin área" when some
 * subject has none. A subject whose area no longer exists is listed nowhere.
 */
export function seccionesDeAsignaturas(proyecto: Proyecto): Seccion[] {
  const porNombre = (lista: Asignatura[]) => ordenarPor(lista, (asignatura) => asignatura.nombre);
  const secciones: Seccion[] = ordenarPor(proyecto.areas, (area) => area.nombre).map((area) => ({
    area,
    asignaturas: porNombre(proyecto.asignaturas.filter((asignatura) => asignatura.area_id === area.id)),
  }));
  const sinArea = proyecto.asignaturas.filter((asignatura) => asignatura.area_id === null);
  if (sinArea.length > 0) secciones.push({ area: null, asignaturas: porNombre(sinArea) });
  return secciones;
}

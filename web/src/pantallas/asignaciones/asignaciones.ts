import type { Asignacion, Asignatura, Configuracion, Grupo, Id, Proyecto } from '../../api/tipos';
import type { IdPantalla } from '../../estado/pantallas';
import { incluyeGrupo, nombresDeGrupos } from '../../reglas/asignaciones';
import { indices } from '../../reglas/indices';
import { ID_NULO, nuevoId } from '../../reglas/ids';
import { jornadaDelGrupo, jornadaPorId } from '../../reglas/jornadas';
import { nombreGrupo } from '../../reglas/nombres';
import { ordenarPor } from '../../reglas/textos';

/** A new assignment for the group shown; subject and teacher are not chosen yet. */
export function nuevaAsignacion(proyecto: Proyecto, grupoId: Id): Asignacion {
  return {
    id: nuevoId(),
    tamsa_id: null,
    asignatura_id: '',
    grupo_id: grupoId,
    docente_id: '',
    intensidad_horaria: 2,
    max_horas_dia: Math.min(2, jornadaDelGrupo(proyecto, grupoId).horas.length),
    horas_dobles: false,
    grupos_extra: [],
    docentes_extra: [],
  };
}

/**
 * The record as it is sent: a subject or teacher not chosen goes as the nil id, so that the
 * back end answers with its own sentence ("Elige una asignatura.").
 */
export function asignacionParaGuardar(asignacion: Asignacion): Asignacion {
  return {
    ...asignacion,
    asignatura_id: asignacion.asignatura_id || ID_NULO,
    docente_id: asignacion.docente_id || ID_NULO,
  };
}

/** The assignments a group takes part in, sorted by subject name. */
export function asignacionesDelGrupo(proyecto: Proyecto, grupoId: Id): Asignacion[] {
  const { asignaturas } = indices(proyecto);
  return ordenarPor(
    proyecto.asignaciones.filter((asignacion) => incluyeGrupo(asignacion, grupoId)),
    (asignacion) => asignaturas.get(asignacion.asignatura_id)?.nombre ?? '',
  );
}

/** The other groups of a shared class, as seen from one of its groups. */
export function juntoCon(proyecto: Proyecto, asignacion: Asignacion, grupo: Grupo): string {
  const propio = nombreGrupo(grupo);
  return nombresDeGrupos(proyecto, asignacion)
    .split(' + ')
    .filter((nombre) => nombre !== propio)
    .join(', ');
}

/**
 * The groups that may share a class with the record's group: the others of the same jornada. A
 * group whose jornada is gone is in the principal one, as the back end holds it.
 */
export function gruposParaCompartir(
  configuracion: Configuracion,
  grupos: readonly Grupo[],
  asignacion: Asignacion,
): Grupo[] {
  const jornadaDe = (grupo: Grupo | undefined) => jornadaPorId(configuracion, grupo?.jornada_id).id;
  const jornada = jornadaDe(grupos.find((grupo) => grupo.id === asignacion.grupo_id));
  return grupos.filter((grupo) => grupo.id !== asignacion.grupo_id && jornadaDe(grupo) === jornada);
}

/** What the screen needs before it can list assignments, tested in this order, or null. */
export function faltaParaAsignar(proyecto: Proyecto): { texto: string; pantalla: IdPantalla } | null {
  if (proyecto.asignaturas.length === 0)
    return { texto: 'Primero crea las asignaturas.', pantalla: 'asignaturas' };
  if (proyecto.grupos.length === 0) return { texto: 'Primero crea los grupos.', pantalla: 'grupos' };
  if (proyecto.docentes.length === 0) return { texto: 'Primero crea los docentes.', pantalla: 'docentes' };
  return null;
}

/**
 * The subjects as the form offers them: under each area that has any, in stored order, then
 * under "Sin área" those without one.
 */
export function asignaturasPorArea(proyecto: Proyecto): { area: string; asignaturas: Asignatura[] }[] {
  const deArea = (areaId: Id | null) =>
    proyecto.asignaturas.filter((asignatura) => asignatura.area_id === areaId);
  return [
    ...proyecto.areas.map((area) => ({ area: area.nombre, asignaturas: deArea(area.id) })),
    { area: 'Sin área', asignaturas: deArea(null) },
  ].filter((grupo) => grupo.asignaturas.length > 0);
}

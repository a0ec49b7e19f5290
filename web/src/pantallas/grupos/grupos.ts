import type { Grupo, Proyecto } from '../../api/tipos';
import { nuevoId } from '../../reglas/ids';

/** The letter after a single capital from A to Y; "A" after anything else. */
export function letraSiguiente(nombre: string): string {
  return /^[A-Y]$/.test(nombre) ? String.fromCharCode(nombre.charCodeAt(0) + 1) : 'A';
}

/** A new group copies what it can from the last group added, with the next letter. */
export function nuevoGrupo(proyecto: Proyecto): Grupo {
  const ultimo = proyecto.grupos.at(-1);
  return {
    id: nuevoId(),
    tamsa_id: null,
    sede_id: ultimo?.sede_id ?? proyecto.sedes[0]?.id ?? '',
    grado: ultimo?.grado ?? '',
    grado_tamsa_id: null,
    nombre: ultimo ? letraSiguiente(ultimo.nombre) : 'A',
    aula_id: null,
    jornada_id: ultimo?.jornada_id ?? null,
  };
}

/** Whether a class of the timetable belongs to an assignment whose main group is this one. */
export function grupoTieneClases(proyecto: Proyecto, grupoId: string): boolean {
  const propias = new Set(
    proyecto.asignaciones
      .filter((asignacion) => asignacion.grupo_id === grupoId)
      .map((asignacion) => asignacion.id),
  );
  return proyecto.horario.some((clase) => propias.has(clase.asignacion_id));
}

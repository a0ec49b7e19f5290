import type { Docente, Id, Proyecto } from '../../api/tipos';
import { incluyeDocente } from '../../reglas/asignaciones';
import { jornadaDeAsignacion, listaJornadas } from '../../reglas/jornadas';
import { nuevoId } from '../../reglas/ids';
import { abreviaturaAutomatica, ordenarPor } from '../../reglas/textos';

export function nuevoDocente(): Docente {
  return {
    id: nuevoId(),
    tamsa_id: null,
    nombres: '',
    apellidos: '',
    abreviatura: '',
    no_disponible: [],
    evitar: [],
    max_horas_dia: null,
  };
}

/** Sorted by surname, or by given names when there is none; equal keys keep the stored order. */
export function ordenarDocentes(docentes: readonly Docente[]): Docente[] {
  return ordenarPor(docentes, (docente) => docente.apellidos || docente.nombres);
}

/** The largest number of periods of any jornada: the bound of a teacher's daily maximum. */
export function horasMaximasPorDia(proyecto: Proyecto): number {
  return Math.max(...listaJornadas(proyecto.configuracion).map((jornada) => jornada.horas.length));
}

/** The jornada the grid opens on: that of the teacher's first assignment, else the principal one. */
export function jornadaInicialDelDocente(proyecto: Proyecto, docenteId: Id): Id | null {
  const primera = proyecto.asignaciones.find((asignacion) => incluyeDocente(asignacion, docenteId));
  return primera ? jornadaDeAsignacion(proyecto, primera).id : null;
}

/** The teacher form's proposal: from names and surnames, cut to four characters. */
export function abreviaturaDeDocente(docente: Pick<Docente, 'nombres' | 'apellidos'>): string {
  return Array.from(abreviaturaAutomatica(`${docente.nombres} ${docente.apellidos}`))
    .slice(0, 4)
    .join('');
}

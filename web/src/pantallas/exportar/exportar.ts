import type { Asignacion, Id, Opciones, Proyecto } from '../../api/tipos';
import { horasDeClase } from '../../reglas/asignaciones';
import { indices } from '../../reglas/indices';
import { listaJornadas } from '../../reglas/jornadas';
import { nombreArchivoSeguro } from '../../reglas/textos';

export const OPCIONES_INICIALES: Opciones = {
  grupos: true,
  docentes: true,
  aulas: false,
  general_grupos: true,
  general_docentes: false,
};

export const HOJAS: readonly { clave: keyof Opciones; nombre: string; detalle: string }[] = [
  {
    clave: 'general_grupos',
    nombre: 'Horario general de grupos',
    detalle: 'Todos los grupos en una sola hoja, para la sala de profesores',
  },
  {
    clave: 'general_docentes',
    nombre: 'Horario general de docentes',
    detalle: 'Todos los docentes en una sola hoja',
  },
  { clave: 'grupos', nombre: 'Una hoja por cada grupo', detalle: '' },
  { clave: 'docentes', nombre: 'Una hoja por cada docente', detalle: '' },
  { clave: 'aulas', nombre: 'Una hoja por cada aula', detalle: '' },
];

/** What one option adds to each file: pages of the PDF, sheets of the workbook. */
export interface Cuenta {
  pdf: number;
  excel: number;
}

/** Rows of a general view on one PDF page. */
const FILAS_POR_PAGINA = 17;

/**
 * What each option adds to the PDF and to the workbook, by the rules the export follows: a
 * teacher or room has a view for each jornada in which it has a class (one, of the principal
 * jornada, when it has none); a general view has a row for each group of its jornada, or for each
 * teacher with a class there, an assignment of a group of it, or, in the principal jornada, no
 * assignment at all. The PDF prints a general view over pages of 17 rows; the workbook puts the
 * general views of one kind, every jornada's, on one sheet. A group whose jornada is gone counts
 * as one of the principal jornada.
 */
export function hojasPorOpcion(proyecto: Proyecto): Record<keyof Opciones, Cuenta> {
  const jornadas = listaJornadas(proyecto.configuracion);
  const { grupos, asignaciones } = indices(proyecto);
  const posicion = new Map(jornadas.map((jornada, j) => [jornada.id, j]));
  const jornadaDeGrupo = (id: Id) => posicion.get(grupos.get(id)?.jornada_id ?? null) ?? 0;

  const gruposPorJornada = jornadas.map(() => 0);
  for (const grupo of proyecto.grupos) gruposPorJornada[jornadaDeGrupo(grupo.id)]! += 1;

  // The jornadas of each teacher's and each room's classes, and of each teacher's assignments
  // (a class is in the jornada of its assignment, so these cover the teachers' classes too).
  const deDocente = new Map<Id, Set<number>>();
  const deAula = new Map<Id, Set<number>>();
  const deAsignaciones = new Map<Id, Set<number>>();
  const anotar = (mapa: Map<Id, Set<number>>, id: Id, j: number) => {
    mapa.set(id, (mapa.get(id) ?? new Set<number>()).add(j));
  };
  const docentesDe = (asignacion: Asignacion) => [asignacion.docente_id, ...asignacion.docentes_extra];
  for (const asignacion of proyecto.asignaciones) {
    for (const id of docentesDe(asignacion)) {
      anotar(deAsignaciones, id, jornadaDeGrupo(asignacion.grupo_id));
    }
  }
  for (const clase of proyecto.horario) {
    const asignacion = asignaciones.get(clase.asignacion_id);
    if (!asignacion) continue;
    const j = jornadaDeGrupo(asignacion.grupo_id);
    for (const id of docentesDe(asignacion)) anotar(deDocente, id, j);
    if (clase.aula_id) anotar(deAula, clase.aula_id, j);
  }
  const vistas = (mapa: Map<Id, Set<number>>, id: Id) => Math.max(mapa.get(id)?.size ?? 0, 1);
  const suma = (cuentas: number[]) => cuentas.reduce((total, n) => total + n, 0);
  const entidades = (n: number): Cuenta => ({ pdf: n, excel: n });
  const generales = (filas: number[]): Cuenta => ({
    pdf: suma(filas.map((n) => Math.ceil(n / FILAS_POR_PAGINA))),
    excel: filas.some((n) => n > 0) ? 1 : 0,
  });

  const docentesPorJornada = jornadas.map(
    (_, j) =>
      proyecto.docentes.filter(
        ({ id }) => deAsignaciones.get(id)?.has(j) || (j === 0 && !deAsignaciones.has(id)),
      ).length,
  );
  return {
    general_grupos: generales(gruposPorJornada),
    general_docentes: generales(docentesPorJornada),
    grupos: entidades(proyecto.grupos.length),
    docentes: entidades(suma(proyecto.docentes.map(({ id }) => vistas(deDocente, id)))),
    aulas: entidades(suma(proyecto.aulas.map(({ id }) => vistas(deAula, id)))),
  };
}

/** The total of the chosen options. */
export function hojasElegidas(cuentas: Record<keyof Opciones, Cuenta>, opciones: Opciones): Cuenta {
  const total = { pdf: 0, excel: 0 };
  for (const hoja of HOJAS) {
    if (!opciones[hoja.clave]) continue;
    total.pdf += cuentas[hoja.clave].pdf;
    total.excel += cuentas[hoja.clave].excel;
  }
  return total;
}

/** "3 hojas", and what the workbook has where it differs: "3 hojas (1 en Excel)". */
export function textoHojas({ pdf, excel }: Cuenta): string {
  const hojas = `${pdf} ${pdf === 1 ? 'hoja' : 'hojas'}`;
  return excel === pdf ? hojas : `${hojas} (${excel} en Excel)`;
}

/** Weekly hours still without a class in the timetable. */
export function clasesQueFaltan(proyecto: Proyecto): number {
  return Math.max(horasDeClase(proyecto) - proyecto.horario.length, 0);
}

/** "{prefix} {school} {year}.{extension}", made safe to be a file name. */
export function nombrePropuesto(prefijo: string, proyecto: Proyecto, extension: string): string {
  return nombreArchivoSeguro(
    `${prefijo} ${proyecto.institucion.nombre} ${proyecto.anio_lectivo.nombre}.${extension}`,
  );
}

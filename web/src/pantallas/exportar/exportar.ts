import type { Opciones, Proyecto } from '../../api/tipos';
import { horasDeClase } from '../../reglas/asignaciones';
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

/** How many sheets each option makes, as the screen estimates it. */
export function hojasEstimadas(proyecto: Proyecto): Record<keyof Opciones, number> {
  const jornadas = listaJornadas(proyecto.configuracion);
  const enUso = jornadas.filter((jornada) =>
    proyecto.grupos.some((grupo) => (grupo.jornada_id ?? null) === jornada.id),
  ).length;
  return {
    general_grupos: Math.max(enUso, 1),
    general_docentes: jornadas.length,
    grupos: proyecto.grupos.length,
    docentes: proyecto.docentes.length,
    aulas: proyecto.aulas.length,
  };
}

export function textoHojas(n: number): string {
  return `${n} ${n === 1 ? 'hoja' : 'hojas'}`;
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

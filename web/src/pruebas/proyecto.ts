// Small projects for the unit tests, built field by field so that each test shows what matters.

import type { Asignacion, Aula, Clase, Configuracion, Docente, Grupo, Proyecto } from '../api/tipos';

export function hora(inicio: string, fin: string) {
  return { inicio, fin };
}

/** Five days of six 55-minute periods from 07:00, one break after the third. */
export function configuracion(cambios: Partial<Configuracion> = {}): Configuracion {
  return {
    dias: ['lunes', 'martes', 'miercoles', 'jueves', 'viernes'],
    horas: [
      hora('07:00', '07:55'),
      hora('07:55', '08:50'),
      hora('08:50', '09:45'),
      hora('10:15', '11:10'),
      hora('11:10', '12:05'),
      hora('12:05', '13:00'),
    ],
    recreos: [{ despues_de: 3, inicio: '09:45', fin: '10:15' }],
    nombre_jornada: 'Jornada principal',
    otras_jornadas: [],
    ...cambios,
  };
}

export function proyecto(cambios: Partial<Proyecto> = {}): Proyecto {
  return {
    version: 1,
    institucion: { tamsa_id: null, nombre: 'Colegio Norte' },
    anio_lectivo: { tamsa_id: null, nombre: '2026' },
    configuracion: configuracion(),
    sedes: [{ id: 'sede', tamsa_id: null, nombre: 'Principal' }],
    areas: [],
    asignaturas: [],
    grupos: [],
    docentes: [],
    aulas: [],
    asignaciones: [],
    horario: [],
    ...cambios,
  };
}

export function grupo(id: string, grado: string, nombre: string, cambios: Partial<Grupo> = {}): Grupo {
  return {
    id,
    tamsa_id: null,
    sede_id: 'sede',
    grado,
    grado_tamsa_id: null,
    nombre,
    aula_id: null,
    jornada_id: null,
    ...cambios,
  };
}

export function docente(
  id: string,
  nombres: string,
  apellidos = '',
  cambios: Partial<Docente> = {},
): Docente {
  return {
    id,
    tamsa_id: null,
    nombres,
    apellidos,
    abreviatura: nombres.slice(0, 3).toUpperCase(),
    no_disponible: [],
    evitar: [],
    max_horas_dia: null,
    ...cambios,
  };
}

export function aula(id: string, cambios: Partial<Aula> = {}): Aula {
  return { id, tamsa_id: null, sede_id: 'sede', nombre: id, especial: false, ...cambios };
}

export function asignacion(id: string, cambios: Partial<Asignacion> = {}): Asignacion {
  return {
    id,
    tamsa_id: null,
    asignatura_id: 'mat',
    grupo_id: 'g1',
    docente_id: 'd1',
    intensidad_horaria: 4,
    max_horas_dia: 2,
    horas_dobles: false,
    grupos_extra: [],
    docentes_extra: [],
    ...cambios,
  };
}

export function clase(
  id: string,
  asignacion_id: string,
  dia: Clase['dia'],
  horaIndice: number,
  cambios: Partial<Clase> = {},
): Clase {
  return { id, asignacion_id, dia, hora: horaIndice, aula_id: null, fijada: false, ...cambios };
}

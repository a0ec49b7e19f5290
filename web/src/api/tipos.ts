// The records that the back end sends and receives, as their JSON forms read. Field names are
// the JSON keys; an optional value that the back end writes as null is typed `T | null`.

export type Id = string;

export type Dia = 'lunes' | 'martes' | 'miercoles' | 'jueves' | 'viernes' | 'sabado' | 'domingo';

export type Preferencia = 'ninguna' | 'temprano' | 'tarde' | 'no_primera' | 'no_ultima';

export type TipoElemento = 'sede' | 'area' | 'asignatura' | 'grupo' | 'docente' | 'aula' | 'asignacion';

/** A time of day is "HH:MM". */
export interface Hora {
  inicio: string;
  fin: string;
}

/** A break; `despues_de` counts periods from 1. */
export interface Recreo {
  despues_de: number;
  inicio: string;
  fin: string;
}

export interface OtraJornada {
  id: Id;
  nombre: string;
  horas: Hora[];
  recreos: Recreo[];
}

export interface Configuracion {
  dias: Dia[];
  horas: Hora[];
  recreos: Recreo[];
  nombre_jornada: string;
  otras_jornadas: OtraJornada[];
}

export interface Institucion {
  tamsa_id: Id | null;
  nombre: string;
}

export interface AnioLectivo {
  tamsa_id: Id | null;
  nombre: string;
}

export interface Sede {
  id: Id;
  tamsa_id: Id | null;
  nombre: string;
}

export interface Area {
  id: Id;
  tamsa_id: Id | null;
  nombre: string;
}

export interface Asignatura {
  id: Id;
  tamsa_id: Id | null;
  area_id: Id | null;
  nombre: string;
  abreviatura: string;
  color: string;
  aulas_especiales: Id[];
  preferencia: Preferencia;
}

export interface Grupo {
  id: Id;
  tamsa_id: Id | null;
  sede_id: Id;
  grado: string;
  grado_tamsa_id: Id | null;
  nombre: string;
  aula_id: Id | null;
  /** Absent or null: the principal jornada. */
  jornada_id?: Id | null;
}

/** One slot of a teacher's lists; `hora` is the period index from 0 within `jornada`. */
export interface Franja {
  dia: Dia;
  hora: number;
  /** Absent or null: the principal jornada. */
  jornada?: Id | null;
}

export interface Docente {
  id: Id;
  tamsa_id: Id | null;
  nombres: string;
  apellidos: string;
  abreviatura: string;
  no_disponible: Franja[];
  evitar: Franja[];
  max_horas_dia: number | null;
}

export interface Aula {
  id: Id;
  tamsa_id: Id | null;
  sede_id: Id;
  nombre: string;
  especial: boolean;
}

export interface Asignacion {
  id: Id;
  tamsa_id: Id | null;
  asignatura_id: Id;
  grupo_id: Id;
  docente_id: Id;
  intensidad_horaria: number;
  max_horas_dia: number;
  horas_dobles: boolean;
  grupos_extra: Id[];
  docentes_extra: Id[];
}

/** A placed class; `hora` is the period index from 0 within the jornada of its group. */
export interface Clase {
  id: Id;
  asignacion_id: Id;
  dia: Dia;
  hora: number;
  aula_id: Id | null;
  fijada: boolean;
}

export interface Proyecto {
  version: number;
  institucion: Institucion;
  anio_lectivo: AnioLectivo;
  configuracion: Configuracion;
  sedes: Sede[];
  areas: Area[];
  asignaturas: Asignatura[];
  grupos: Grupo[];
  docentes: Docente[];
  aulas: Aula[];
  asignaciones: Asignacion[];
  horario: Clase[];
}

export interface ProyectoAbierto {
  ruta: string;
  proyecto: Proyecto;
}

/** The element kinds with the record each one carries. */
export interface RegistrosPorTipo {
  sede: Sede;
  area: Area;
  asignatura: Asignatura;
  grupo: Grupo;
  docente: Docente;
  aula: Aula;
  asignacion: Asignacion;
}

export type Elemento = { [T in TipoElemento]: { tipo: T; datos: RegistrosPorTipo[T] } }[TipoElemento];

export interface PlanRecreo {
  despues_de: number;
  duracion: number;
}

export interface PlanJornada {
  inicio: string;
  duracion_hora: number;
  cantidad_horas: number;
  recreos: PlanRecreo[];
}

export interface JornadaCalculada {
  horas: Hora[];
  recreos: Recreo[];
}

export interface Problema {
  tipo: string;
  grave: boolean;
  dia: Dia | null;
  hora: number | null;
  clases: Id[];
  mensaje: string;
}

export interface Progreso {
  fase: string;
  porcentaje: number;
  colocadas: number;
  total: number;
}

export interface ResumenGeneracion {
  colocadas: number;
  total: number;
  faltan: string[];
  avisos: string[];
  puntaje: number;
  huecos_docentes: number;
  cancelado: boolean;
}

export interface RespuestaGenerar {
  proyecto: Proyecto;
  resumen: ResumenGeneracion;
}

export interface ResumenCarga {
  lineas: string[];
  avisos: string[];
}

export interface ResultadoCarga {
  proyecto: Proyecto;
  resumen: ResumenCarga;
  /** Path of the safety copy made before the load. */
  copia: string;
}

/** Which views an export includes. */
export interface Opciones {
  grupos: boolean;
  docentes: boolean;
  aulas: boolean;
  general_grupos: boolean;
  general_docentes: boolean;
}

export interface ResultadoExportarTamsa {
  clases: number;
  sin_tamsa: number;
}

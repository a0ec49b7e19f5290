import type { Component } from 'svelte';
import type { Proyecto } from '../api/tipos';
import House from '@lucide/svelte/icons/house';
import School from '@lucide/svelte/icons/school';
import BookOpen from '@lucide/svelte/icons/book-open';
import Users from '@lucide/svelte/icons/users';
import User from '@lucide/svelte/icons/user';
import DoorOpen from '@lucide/svelte/icons/door-open';
import ClipboardCheck from '@lucide/svelte/icons/clipboard-check';
import Sparkles from '@lucide/svelte/icons/sparkles';
import Download from '@lucide/svelte/icons/download';
import ArrowLeftRight from '@lucide/svelte/icons/arrow-left-right';
import FileSpreadsheet from '@lucide/svelte/icons/file-spreadsheet';
import CalendarDays from '@lucide/svelte/icons/calendar-days';

export type IdPantalla =
  | 'inicio'
  | 'colegio'
  | 'asignaturas'
  | 'grupos'
  | 'docentes'
  | 'aulas'
  | 'asignaciones'
  | 'generar'
  | 'exportar'
  | 'tamsa'
  | 'excel'
  | 'horario';

export interface Pantalla {
  id: IdPantalla;
  nombre: string;
  descripcion: string;
  /** The label of the screen's action that adds an element; empty where it has none. */
  nuevo: string;
  icono: Component;
  color: string;
  claro: string;
}

const PANTALLAS: readonly Pantalla[] = [
  {
    id: 'inicio',
    nombre: 'Inicio',
    descripcion: 'Resumen del horario',
    nuevo: '',
    icono: House,
    color: '#b7791f',
    claro: '#fdf1d6',
  },
  {
    id: 'colegio',
    nombre: 'Ajustes del colegio',
    descripcion: 'Nombre, año escolar, días, jornada y sedes.',
    nuevo: 'Nueva sede',
    icono: School,
    color: '#334155',
    claro: '#e8ecf3',
  },
  {
    id: 'asignaturas',
    nombre: 'Asignaturas',
    descripcion: 'Gestiona las materias y sus áreas',
    nuevo: 'Nueva asignatura',
    icono: BookOpen,
    color: '#2563eb',
    claro: '#e4edff',
  },
  {
    id: 'grupos',
    nombre: 'Grupos',
    descripcion: 'Crea los grupos por sede',
    nuevo: 'Nuevo grupo',
    icono: Users,
    color: '#15803d',
    claro: '#def5e5',
  },
  {
    id: 'docentes',
    nombre: 'Docentes',
    descripcion: 'Registra los docentes y cuándo no pueden',
    nuevo: 'Nuevo docente',
    icono: User,
    color: '#7c3aed',
    claro: '#eee6fe',
  },
  {
    id: 'aulas',
    nombre: 'Aulas',
    descripcion: 'Define las aulas normales y especiales',
    nuevo: 'Nueva aula',
    icono: DoorOpen,
    color: '#0f766e',
    claro: '#d9f3ef',
  },
  {
    id: 'asignaciones',
    nombre: 'Asignaciones',
    descripcion: 'Indica qué docente dicta qué asignatura',
    nuevo: 'Nueva asignación',
    icono: ClipboardCheck,
    color: '#c2410c',
    claro: '#ffe9d9',
  },
  {
    id: 'generar',
    nombre: 'Generar horario',
    descripcion: 'Orvi arma el horario solo',
    nuevo: '',
    icono: Sparkles,
    color: '#4338ca',
    claro: '#e6e7fd',
  },
  {
    id: 'exportar',
    nombre: 'Exportar',
    descripcion: 'PDF para imprimir y Excel',
    nuevo: '',
    icono: Download,
    color: '#0369a1',
    claro: '#e0f2fe',
  },
  {
    id: 'tamsa',
    nombre: 'Conectar con Tamsa',
    descripcion: 'Traer datos de Tamsa y enviarle el horario',
    nuevo: '',
    icono: ArrowLeftRight,
    color: '#3f3d8f',
    claro: '#e8e7f7',
  },
  {
    id: 'excel',
    nombre: 'Cargar desde Excel',
    descripcion: 'Llenar los datos en una plantilla de Excel',
    nuevo: '',
    icono: FileSpreadsheet,
    color: '#166534',
    claro: '#dcfce7',
  },
  {
    id: 'horario',
    nombre: 'Horarios',
    descripcion: 'Arma y revisa el horario de cada grupo, docente y aula',
    nuevo: '',
    icono: CalendarDays,
    color: '#a15c07',
    claro: '#fdf1d6',
  },
];

/**
 * The data screens, in the order the dashboard and the side bar list them. Each is named after
 * the project list that it edits.
 */
export const PANTALLAS_DE_DATOS = ['asignaturas', 'grupos', 'docentes', 'aulas', 'asignaciones'] as const;
export type IdPantallaDeDatos = (typeof PANTALLAS_DE_DATOS)[number] & keyof Proyecto;

export function esPantallaDeDatos(id: IdPantalla): id is IdPantallaDeDatos {
  return (PANTALLAS_DE_DATOS as readonly IdPantalla[]).includes(id);
}

export function pantallaPorId(id: IdPantalla): Pantalla {
  return PANTALLAS.find((pantalla) => pantalla.id === id) ?? (PANTALLAS[0] as Pantalla);
}

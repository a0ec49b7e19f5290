import type { Proyecto, ProyectoAbierto } from '../api/tipos';
import type { IdPantalla } from './pantallas';
import { congelar } from './copia.svelte';
import { historial } from './historial.svelte';

class Sesion {
  /** The open project as the page knows it; replaced whole by every reply, never changed in place. */
  abierto = $state.raw<ProyectoAbierto | null>(null);
  pantalla = $state<IdPantalla>('inicio');
  /** When the last change reply arrived. */
  guardadoEn = $state<Date | null>(null);
  /** The initial assistant is shown. */
  creando = $state(false);
  /** The next data screen to open shall open its form for a new element at once. */
  nuevoAlEntrar = $state(false);
  /**
   * Raised each time a project is entered or closed. A reply tagged with an older visit belongs
   * to a project that is no longer open, and must not reach this one.
   */
  visita = $state(0);
}

export const sesion = new Sesion();

/** The open project; the screens inside the frame read it through this. */
export function proyectoActual(): Proyecto {
  const proyecto = sesion.abierto?.proyecto;
  if (!proyecto) throw new Error('No hay proyecto abierto');
  return proyecto;
}

export function recibirProyecto(proyecto: Proyecto): void {
  if (sesion.abierto) sesion.abierto = { ruta: sesion.abierto.ruta, proyecto: congelar(proyecto) };
  sesion.guardadoEn = new Date();
}

const alDejar = new Set<() => void>();

/**
 * Runs `accion` once when the project open now is left: closed, or replaced by another one
 * entered (the same file opened again included). Gives the function that cancels it.
 */
export function alDejarElProyecto(accion: () => void): () => void {
  alDejar.add(accion);
  return () => alDejar.delete(accion);
}

function dejarElProyecto(): void {
  sesion.visita += 1;
  const acciones = [...alDejar];
  alDejar.clear();
  for (const accion of acciones) accion();
}

/** Takes the reply of a create, open or new-year command as the open project. */
export function entrarAlProyecto(abierto: ProyectoAbierto): void {
  sesion.abierto = { ruta: abierto.ruta, proyecto: congelar(abierto.proyecto) };
  dejarElProyecto();
  historial.atras = [];
  historial.adelante = [];
  sesion.creando = false;
  sesion.pantalla = 'inicio';
  sesion.guardadoEn = null;
}

/** Forgets the open project; the history stays until the next project is entered. */
export function salirDelProyecto(): void {
  sesion.abierto = null;
  dejarElProyecto();
}

/**
 * The open project as it stands, for an undo entry. Every reply replaces the project whole and
 * the project is frozen when it arrives, so nothing can change it afterwards: the project itself
 * serves as the independent copy, and a change costs no copy of a large school.
 */
export function copiaDelProyecto(): Proyecto | null {
  return sesion.abierto?.proyecto ?? null;
}

/** Called by a data screen when it opens: runs its "new element" action when asked to. */
export function abrirNuevoAlEntrar(accion: () => void): void {
  if (!sesion.nuevoAlEntrar) return;
  sesion.nuevoAlEntrar = false;
  accion();
}

import type { Proyecto } from '../api/tipos';

export interface EntradaHistorial {
  /** The whole project as it was before the change. */
  proyecto: Proyecto;
  /** What the change did, worded to follow "Se deshizo: ". */
  que: string;
}

export const LIMITE_HISTORIAL = 60;

class Historial {
  /** The undo list, oldest first. Replaced whole on every change. */
  atras = $state.raw<EntradaHistorial[]>([]);
  /** The redo list, newest last. */
  adelante = $state.raw<EntradaHistorial[]>([]);
}

export const historial = new Historial();

export function anotarCambio(proyecto: Proyecto, que: string): void {
  historial.atras = [...historial.atras, { proyecto, que }].slice(-LIMITE_HISTORIAL);
  historial.adelante = [];
}

export function queDeshacer(): string | null {
  return historial.atras.at(-1)?.que ?? null;
}

export function queRehacer(): string | null {
  return historial.adelante.at(-1)?.que ?? null;
}

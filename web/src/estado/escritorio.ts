// The shell's desktop facilities as the screens use them: a facility that fails shows the
// shell's text as an error notice, and a dialog that fails counts as cancelled.

import { puente, textoDeFallo, type OpcionesAbrir, type OpcionesGuardar, type Pregunta } from '../api/puente';
import { mostrarAviso } from './avisos.svelte';

async function sinFallar<T>(pedido: () => Promise<T>, siFalla: T): Promise<T> {
  try {
    return await pedido();
  } catch (fallo) {
    mostrarAviso(textoDeFallo(fallo), 'error');
    return siFalla;
  }
}

export function elegirArchivo(opciones: OpcionesAbrir): Promise<string | null> {
  return sinFallar(() => puente().abrirArchivo(opciones), null);
}

export function elegirDondeGuardar(opciones: OpcionesGuardar): Promise<string | null> {
  return sinFallar(() => puente().guardarArchivo(opciones), null);
}

export function mostrarEnCarpeta(ruta: string): Promise<void> {
  return sinFallar(() => puente().mostrarEnCarpeta(ruta), undefined);
}

export function abrirConAplicacion(ruta: string): Promise<void> {
  return sinFallar(() => puente().abrirConAplicacion(ruta), undefined);
}

/** The shell's two-button question; true only when the confirming button was pressed. */
export function preguntar(pregunta: Pregunta): Promise<boolean> {
  return sinFallar(() => puente().preguntar(pregunta), false);
}

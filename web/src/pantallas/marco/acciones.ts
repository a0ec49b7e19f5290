// Opening and closing project files, from the welcome screen and the school menu.

import { api } from '../../api/api';
import { textoDeFallo } from '../../api/puente';
import { mostrarAviso } from '../../estado/avisos.svelte';
import { elegirArchivo } from '../../estado/escritorio';
import { entrarAlProyecto, salirDelProyecto, sesion } from '../../estado/sesion.svelte';

export const FILTRO_ORVI = { nombre: 'Horario de Orvi', extensiones: ['orvi'] };

/** Opens a project file; a failure leaves whatever was shown and says why. */
export async function abrirHorario(ruta: string): Promise<void> {
  try {
    entrarAlProyecto(await api.abrirProyecto(ruta));
  } catch (fallo) {
    mostrarAviso(textoDeFallo(fallo), 'error');
  }
}

export async function abrirOtroHorario(): Promise<void> {
  const ruta = await elegirArchivo({ titulo: 'Abrir un horario', filtros: [FILTRO_ORVI] });
  if (ruta) await abrirHorario(ruta);
}

/**
 * Closes the project. Should the call itself fail, the project stays shown, as the back end
 * still holds it, and nothing is said; true when it was closed.
 */
export async function cerrarEsteHorario(): Promise<boolean> {
  try {
    await api.cerrarProyecto();
  } catch {
    return false;
  }
  salirDelProyecto();
  return true;
}

export async function crearOtroHorario(): Promise<void> {
  if (await cerrarEsteHorario()) sesion.creando = true;
}

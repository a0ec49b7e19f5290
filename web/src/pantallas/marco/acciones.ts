// Opening and closing project files, from the welcome screen and the school menu.

import { api } from '../../api/api';
import { textoDeFallo } from '../../api/puente';
import { mostrarAviso } from '../../estado/avisos.svelte';
import { enTurno } from '../../estado/cambios';
import { elegirArchivo } from '../../estado/escritorio';
import { entrarAlProyecto, salirDelProyecto, sesion } from '../../estado/sesion.svelte';

export const FILTRO_ORVI = { nombre: 'Horario de Orvi', extensiones: ['orvi'] };

/**
 * Opens a project file; a failure leaves whatever was shown and says why. The open takes its
 * turn with the changes: one asked for before it reaches the project it was made in, and one
 * asked for while the open is on its way is dropped, where the back end would have applied it
 * to the project being opened, a project that the change was never meant for.
 */
export function abrirHorario(ruta: string): Promise<void> {
  return enTurno(async () => {
    try {
      entrarAlProyecto(await api.abrirProyecto(ruta));
    } catch (fallo) {
      mostrarAviso(textoDeFallo(fallo), 'error');
    }
  }, undefined);
}

export async function abrirOtroHorario(): Promise<void> {
  const ruta = await elegirArchivo({ titulo: 'Abrir un horario', filtros: [FILTRO_ORVI] });
  if (ruta) await abrirHorario(ruta);
}

/**
 * Closes the project, then shows the welcome screen or, with `crear`, the assistant at once, so
 * that the welcome screen is never built in between. Should the call itself fail, the project
 * stays shown, as the back end still holds it, and nothing is said; true when it was closed.
 * Like an open, the close takes its turn with the changes, so that none asked for while it is on
 * its way is sent.
 */
function cerrar(crear: boolean): Promise<boolean> {
  return enTurno(async () => {
    try {
      await api.cerrarProyecto();
    } catch {
      return false;
    }
    salirDelProyecto();
    sesion.creando = crear;
    return true;
  }, false);
}

export function cerrarEsteHorario(): Promise<boolean> {
  return cerrar(false);
}

export async function crearOtroHorario(): Promise<void> {
  await cerrar(true);
}

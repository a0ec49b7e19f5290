import { api } from '../api/api';
import { puente } from '../api/puente';
import type { Progreso, ResumenGeneracion } from '../api/tipos';
import { esperarRespuesta } from './cambios';
import { anotarCambio } from './historial.svelte';
import { copiaDelProyecto, recibirProyecto, sesion } from './sesion.svelte';

class EstadoGeneracion {
  /** A `generar_horario` call is pending. */
  activa = $state(false);
  deteniendo = $state(false);
  /** The last progress report received while `activa`. */
  progreso = $state.raw<Progreso | null>(null);
  #resumen = $state.raw<{ visita: number; resumen: ResumenGeneracion } | null>(null);

  /** The summary of the last finished generation, while the project it ran on is still open. */
  get resumen(): ResumenGeneracion | null {
    return this.#resumen?.visita === sesion.visita ? this.#resumen.resumen : null;
  }

  set resumen(resumen: ResumenGeneracion | null) {
    this.#resumen = resumen && { visita: sesion.visita, resumen };
  }
}

export const estadoGeneracion = new EstadoGeneracion();

export const DURACIONES = [
  { segundos: 15, nombre: 'Rápido', detalle: '15 segundos' },
  { segundos: 45, nombre: 'Normal', detalle: '45 segundos' },
  { segundos: 120, nombre: 'A fondo', detalle: '2 minutos' },
] as const;

/** Listens for the generator's progress for the life of the page. */
export function escucharProgreso(): void {
  puente().escuchar('progreso-generador', (datos) => {
    if (estadoGeneracion.activa) estadoGeneracion.progreso = datos as Progreso;
  });
}

export async function iniciarGeneracion(segundos: number): Promise<void> {
  if (estadoGeneracion.activa) return;
  const antes = copiaDelProyecto();
  estadoGeneracion.activa = true;
  estadoGeneracion.deteniendo = false;
  estadoGeneracion.progreso = null;
  estadoGeneracion.resumen = null;
  // The summary, the project and the undo entry all belong to the project the run started on:
  // a reply that arrives after another project was entered is dropped whole.
  const respuesta = await esperarRespuesta(() => api.generarHorario(segundos));
  if (respuesta.ok) {
    recibirProyecto(respuesta.valor.proyecto);
    estadoGeneracion.resumen = respuesta.valor.resumen;
    if (antes) anotarCambio(antes, 'generar el horario');
  }
  estadoGeneracion.activa = false;
}

export function pedirDetencion(): void {
  estadoGeneracion.deteniendo = true;
  api.detenerGeneracion().catch(() => {
    // The pending generation's reply ends the wait either way.
  });
}

/** "Excelente", "Buena" or "Aceptable", by penalty per class; empty without a result. */
export function calidadDelResultado(resumen: ResumenGeneracion | null): string {
  if (!resumen || resumen.total === 0) return '';
  const razon = resumen.puntaje / resumen.total;
  if (razon <= 0.05) return 'Excelente';
  if (razon <= 0.2) return 'Buena';
  return 'Aceptable';
}

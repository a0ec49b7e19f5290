import { api } from '../api/api';
import { puente } from '../api/puente';
import type { Progreso, ResumenGeneracion } from '../api/tipos';
import { enTurno, esperarRespuesta, recibirGeneracion } from './cambios';
import { alDejarElProyecto, sesion } from './sesion.svelte';

class EstadoGeneracion {
  /** A `generar_horario` call of the open project is pending. */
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

/** The `generar_horario` call on its way, and the visit of the project it was made for. */
let enCamino: { visita: number; respuesta: Promise<unknown> } | null = null;

/** Listens for the generator's progress for the life of the page. */
export function escucharProgreso(): void {
  puente().escuchar('progreso-generador', (datos) => {
    // Only the open project's own run is shown; a run it left behind may still be ending.
    if (estadoGeneracion.activa && enCamino?.visita === sesion.visita) {
      estadoGeneracion.progreso = datos as Progreso;
    }
  });
}

/** The store as no generation has it: what a project shows once the one it ran for is left. */
function olvidarGeneracion(): void {
  estadoGeneracion.activa = false;
  estadoGeneracion.deteniendo = false;
  estadoGeneracion.progreso = null;
}

export async function iniciarGeneracion(segundos: number): Promise<void> {
  if (estadoGeneracion.activa) return;
  const visita = sesion.visita;
  estadoGeneracion.activa = true;
  estadoGeneracion.deteniendo = false;
  estadoGeneracion.progreso = null;
  estadoGeneracion.resumen = null;
  // Leaving the project stops its run, whose result the back end would throw away, so that the
  // next project starts clean. The stop goes after the close or open, never before it: a run
  // stopped first could still end, and be saved, in the project being left.
  const dejar = alDejarElProyecto(() => {
    olvidarGeneracion();
    detener();
  });
  try {
    // The back end runs one generation at a time; one left behind ends soon after its stop.
    if (enCamino) {
      await enCamino.respuesta;
      if (sesion.visita !== visita) return;
      if (estadoGeneracion.deteniendo) {
        olvidarGeneracion();
        return;
      }
    }
    // The run starts in turn with the changes and undos asked for before it, so it runs on the
    // project the page shows; the turn ends once the command is sent, and the long wait for its
    // reply holds back no undo or change. The summary, the project and the undo entry all belong
    // to the project the run started on: a reply that arrives after another project was entered
    // is dropped whole.
    // The pending reply is handed out wrapped: a step that gave it bare would end with it.
    const inicio = await enTurno(async () => {
      const llamada = esperarRespuesta(() => api.generarHorario(segundos));
      enCamino = { visita, respuesta: llamada };
      return { llamada };
    }, null);
    if (!inicio) return;
    const { llamada } = inicio;
    const respuesta = await llamada;
    if (enCamino?.respuesta === llamada) enCamino = null;
    if (sesion.visita !== visita) return;
    if (respuesta.ok) {
      recibirGeneracion(respuesta.valor.proyecto);
      estadoGeneracion.resumen = respuesta.valor.resumen;
    }
    estadoGeneracion.activa = false;
  } finally {
    dejar();
  }
}

function detener(): void {
  api.detenerGeneracion().catch(() => {
    // The pending generation's reply ends the wait either way.
  });
}

export function pedirDetencion(): void {
  estadoGeneracion.deteniendo = true;
  detener();
}

/** "Excelente", "Buena" or "Aceptable", by penalty per class; empty without a result. */
export function calidadDelResultado(resumen: ResumenGeneracion | null): string {
  if (!resumen || resumen.total === 0) return '';
  const razon = resumen.puntaje / resumen.total;
  if (razon <= 0.05) return 'Excelente';
  if (razon <= 0.2) return 'Buena';
  return 'Aceptable';
}

// What the welcome screen asks each time it is shown: the recent files and the start-up file,
// which it opens. At start the page asks before it is first drawn, so that its first screen is
// drawn once, whole: the welcome screen with its recent files, or the start-up file's project.

import { api } from '../../api/api';
import { abrirHorario } from '../marco/acciones';

export interface Visita {
  /** The recent paths, newest first. */
  recientes: Promise<string[]>;
  /** Settles once the start-up file, if there was one, has been opened (or refused, with its notice). */
  inicial: Promise<void>;
}

/** Asks both questions at once, neither waiting for the other. */
export function preguntarAlEntrar(): Visita {
  return {
    recientes: api.recientes(),
    inicial: api.archivoInicial().then(
      (ruta) => (ruta ? abrirHorario(ruta) : undefined),
      () => {
        // No start-up file then.
      },
    ),
  };
}

let primera: Visita | null = null;

/**
 * Asks at start, and waits for both answers for at most `espera` ms: a late answer still
 * reaches the welcome screen, which is then drawn before it.
 */
export async function preguntarAlEmpezar(espera: number): Promise<void> {
  primera = preguntarAlEntrar();
  const respondida = Promise.allSettled([primera.recientes, primera.inicial]);
  await Promise.race([respondida, new Promise((listo) => setTimeout(listo, espera))]);
}

/** The questions asked at start, for the welcome screen shown first; null to any later one. */
export function tomarPrimeraVisita(): Visita | null {
  const visita = primera;
  primera = null;
  return visita;
}

export type TipoAviso = 'ok' | 'error';

const DURACION: Record<TipoAviso, number> = { ok: 2500, error: 9000 };

/**
 * The one notice of the page; a new `id` shows it (0: none was ever shown). Whether it is shown
 * lives here, not in the display, because the display moves: into an open modal dialog and
 * back out again (see `capas`), and the notice keeps its time through the move.
 */
export const avisoActual = $state({ texto: '', tipo: 'ok' as TipoAviso, id: 0, visible: false });

let temporizador: ReturnType<typeof setTimeout> | undefined;

/** Shows the notice at once in place of any other, for its kind's full time. */
export function mostrarAviso(texto: string, tipo: TipoAviso = 'ok'): void {
  avisoActual.texto = texto;
  avisoActual.tipo = tipo;
  avisoActual.id += 1;
  avisoActual.visible = true;
  clearTimeout(temporizador);
  temporizador = setTimeout(cerrarAviso, DURACION[tipo]);
}

export function cerrarAviso(): void {
  clearTimeout(temporizador);
  avisoActual.visible = false;
}

export type TipoAviso = 'ok' | 'error';

/** The one notice of the page; a new `id` shows it (0: none was ever shown). */
export const avisoActual = $state({ texto: '', tipo: 'ok' as TipoAviso, id: 0 });

export function mostrarAviso(texto: string, tipo: TipoAviso = 'ok'): void {
  avisoActual.texto = texto;
  avisoActual.tipo = tipo;
  avisoActual.id += 1;
}

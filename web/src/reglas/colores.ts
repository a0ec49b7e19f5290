/** The twelve subject colours, given in turn to new subjects; the back end uses the same ones. */
export const PALETA: readonly string[] = [
  '#f4a259',
  '#f6d55c',
  '#bcd979',
  '#7fc8a9',
  '#6cc4d9',
  '#7aa6e8',
  '#a993e0',
  '#e39bd1',
  '#f08a8a',
  '#c9a27e',
  '#9fb3c8',
  '#d4d4aa',
];

const TINTA = '#1b2238';
const BLANCO = '#ffffff';

/** Text colour on a fill given as "#rrggbb": the page's ink on light fills, white on dark ones. */
export function colorDeTexto(fondo: string): string {
  const valor = /^#([0-9a-f]{6})$/i.exec(fondo)?.[1];
  if (!valor) return TINTA;
  const rojo = parseInt(valor.slice(0, 2), 16);
  const verde = parseInt(valor.slice(2, 4), 16);
  const azul = parseInt(valor.slice(4, 6), 16);
  return 0.299 * rojo + 0.587 * verde + 0.114 * azul > 150 ? TINTA : BLANCO;
}

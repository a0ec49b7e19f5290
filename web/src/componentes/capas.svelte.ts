/**
 * The modal dialogs open now, oldest first. A modal dialog sits with its backdrop above the
 * whole page and leaves the rest of it inert (not clickable, not announced), so whatever must
 * stay usable while one is open, the notice first of all, is drawn inside the newest one.
 */
const abiertos: symbol[] = $state([]);

export function abrirCapa(capa: symbol): void {
  abiertos.push(capa);
}

export function cerrarCapa(capa: symbol): void {
  const posicion = abiertos.indexOf(capa);
  if (posicion >= 0) abiertos.splice(posicion, 1);
}

/** The newest open dialog, or nothing when none is open. */
export function capaDeArriba(): symbol | undefined {
  return abiertos.at(-1);
}

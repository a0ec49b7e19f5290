/** An attachment that gives its element the focus when it appears, as a form's first field. */
export function enfocar(elemento: HTMLElement): void {
  queueMicrotask(() => elemento.focus());
}

/** An attachment that scrolls its element into view when it appears, as an outcome below the fold. */
export function mostrar(elemento: HTMLElement): void {
  elemento.scrollIntoView({ block: 'nearest' });
}

/** An attachment that gives its element the focus when it appears, as a form's first field. */
export function enfocar(elemento: HTMLElement): void {
  queueMicrotask(() => elemento.focus());
}

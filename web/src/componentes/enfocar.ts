/** An attachment that gives its element the focus when it appears, as a form's first field. */
export function enfocar(elemento: HTMLElement): void {
  queueMicrotask(() => elemento.focus());
}

/**
 * An attachment that scrolls its element into view when it appears, as an outcome below the fold.
 * A notice comes with an outcome: the element keeps the notice's band free below itself, so that
 * even the last block of a screen comes up clear of the notice, its buttons with it.
 */
export function mostrar(elemento: HTMLElement): void {
  elemento.classList.add('sobre-el-aviso');
  elemento.scrollIntoView({ block: 'nearest' });
}

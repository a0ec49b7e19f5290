/** The parts of a key press that the undo shortcuts look at. */
export interface Tecla {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  target: EventTarget | null;
}

const NO_SON_TEXTO = ['checkbox', 'radio', 'button', 'submit', 'reset', 'color', 'range', 'file', 'image'];
const CAMPOS_DE_TEXTO = `input:not(${NO_SON_TEXTO.map((tipo) => `[type=${tipo}]`).join(', ')}), textarea, select, [contenteditable]:not([contenteditable=false])`;

function esCampoDeTexto(destino: EventTarget | null): boolean {
  return typeof Element !== 'undefined' && destino instanceof Element && destino.matches(CAMPOS_DE_TEXTO);
}

/**
 * Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo (Command in place of Ctrl too). Inside a text
 * field the keys keep their text-editing meaning; without an open project, and while a dialog
 * is open (its form is not saved yet, so the change behind it is not the user's last), they do
 * nothing.
 */
export function accionDeTecla(
  tecla: Tecla,
  hayProyecto: boolean,
  hayDialogo = false,
): 'deshacer' | 'rehacer' | null {
  if (!hayProyecto || hayDialogo || esCampoDeTexto(tecla.target) || !(tecla.ctrlKey || tecla.metaKey)) {
    return null;
  }
  const letra = tecla.key.toLowerCase();
  if (letra === 'z') return tecla.shiftKey ? 'rehacer' : 'deshacer';
  if (letra === 'y') return 'rehacer';
  return null;
}

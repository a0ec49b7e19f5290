/**
 * A save action that runs once at a time: a second call while the first is on its way (Enter
 * pressed twice, a double click) sends nothing, so one submission makes one change and one undo
 * entry. The action's promise tells when it is done.
 */
export function unaALaVez<A extends unknown[]>(
  accion: (...argumentos: A) => unknown,
): (...argumentos: A) => Promise<void> {
  let enCamino = false;
  return async (...argumentos) => {
    if (enCamino) return;
    enCamino = true;
    try {
      await accion(...argumentos);
    } finally {
      enCamino = false;
    }
  };
}

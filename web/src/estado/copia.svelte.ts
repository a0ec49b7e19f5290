/**
 * A deep copy that the rest of the page may change freely. Works on plain records and on the
 * reactive proxies of form state alike, which `structuredClone` refuses.
 */
export function copiaProfunda<T>(valor: T): T {
  return $state.snapshot(valor) as T;
}

/**
 * Freezes a reply and everything in it, so that no part of the page can change a project that
 * the history also holds; forms edit their own copies (`copiaProfunda`).
 */
export function congelar<T>(valor: T): T {
  if (typeof valor === 'object' && valor !== null && !Object.isFrozen(valor)) {
    Object.freeze(valor);
    // Plain loops, with no list of the values made: a large school has tens of thousands of
    // objects, all frozen before its first screen is drawn.
    if (Array.isArray(valor)) {
      for (let indice = 0; indice < valor.length; ++indice) congelar(valor[indice]);
    } else {
      for (const clave in valor) congelar(valor[clave]);
    }
  }
  return valor;
}

/**
 * A deep copy that the rest of the page may change freely. Works on plain records and on the
 * reactive proxies of form state alike, which `structuredClone` refuses.
 */
export function copiaProfunda<T>(valor: T): T {
  return $state.snapshot(valor) as T;
}

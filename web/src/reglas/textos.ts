// Rules on names and texts shared by every screen.

const COLADOR = new Intl.Collator('es', { numeric: true, sensitivity: 'base' });

/** Spanish order, with digit runs compared by value and case and accents ignored. */
export function compararTexto(a: string, b: string): number {
  return COLADOR.compare(a, b);
}

/** A copy of the list sorted by `compararTexto` of each element's key (a stable sort). */
export function ordenarPor<T>(lista: readonly T[], ...claves: ((elemento: T) => string)[]): T[] {
  return [...lista].sort((a, b) => {
    for (const clave of claves) {
      const orden = compararTexto(clave(a), clave(b));
      if (orden !== 0) return orden;
    }
    return 0;
  });
}

const PALABRAS_MENORES = new Set(['de', 'del', 'la', 'las', 'el', 'los', 'y', 'e', 'en']);

/** The abbreviation that the subject and teacher forms propose from a name. */
export function abreviaturaAutomatica(nombre: string): string {
  const piezas = nombre
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .split(/\s+/)
    .filter((pieza) => pieza !== '' && !PALABRAS_MENORES.has(pieza.toLowerCase()));
  const [primera] = piezas;
  if (primera === undefined) return '';
  if (piezas.length === 1) return Array.from(primera).slice(0, 3).join('').toUpperCase();
  return piezas
    .slice(0, 4)
    .map((pieza) => Array.from(pieza)[0])
    .join('')
    .toUpperCase();
}

/** The last component of a path, after the last "/" or "\". */
export function nombreDeArchivo(ruta: string): string {
  return ruta.slice(Math.max(ruta.lastIndexOf('/'), ruta.lastIndexOf('\\')) + 1);
}

/** The folder of a path: the path without its file name and the separator before it. */
export function carpetaDe(ruta: string): string {
  return ruta.slice(0, Math.max(ruta.lastIndexOf('/'), ruta.lastIndexOf('\\'), 0));
}

/** A project file's name as lists show it: without a final ".orvi" in lower case. */
export function nombreDeHorario(ruta: string): string {
  return nombreDeArchivo(ruta).replace(/\.orvi$/, '');
}

/**
 * A proposed file name that Windows can hold: a school year such as "2026/27" must not turn
 * the name into a path, so each character that a file name cannot hold becomes a hyphen.
 */
export function nombreArchivoSeguro(nombre: string): string {
  return nombre.replace(/[<>:"/\\|?*\u0000-\u001f]/g, '-');
}

/** A path beside the given one: the same folder and separator, another file name. */
export function rutaAlLado(ruta: string, nombre: string): string {
  const corte = Math.max(ruta.lastIndexOf('/'), ruta.lastIndexOf('\\'));
  return corte < 0 ? nombre : `${ruta.slice(0, corte + 1)}${nombre}`;
}

/**
 * The page's only way out: the host puts an object of this shape at `window.orvi` before the
 * page's script runs. The program's window provides it over its web view; the browser tests
 * provide it over the windowless host. The page never reaches the back end or the desktop by
 * any other road.
 *
 * Contract, for whoever provides it:
 * - Every method returns a promise; every call is settled exactly once.
 * - `invocar` sends one of the program's commands by name with its arguments as one JSON
 *   object. It resolves with the command's reply already parsed from JSON (`null` included),
 *   or rejects with the back end's error text: a string, or an `Error` whose message is that
 *   text. Calls may overlap; each settles on its own.
 * - `escuchar` registers a handler for a named event of the back end; the handler receives the
 *   event's payload parsed from JSON, for as long as the page lives.
 * - `abrirArchivo` and `guardarArchivo` show the system's file dialogs and resolve with the
 *   chosen path, or `null` when the user cancels. `guardarArchivo` gives back the final name:
 *   with the filter's extension added when the user typed none, and confirmed by the user when
 *   it already exists.
 * - `preguntar` shows a message box with two buttons and resolves `true` only when the user
 *   pressed the confirming one (`si`); closing the box in any other way gives `false`. The
 *   other one (`no`) is the default, so Enter alone never confirms.
 * - `mostrarEnCarpeta` shows the file selected in the system's file manager (or opens its
 *   folder); it never opens the file itself.
 * - `abrirConAplicacion` opens a file or a link with the system's default application. The host
 *   refuses anything but http, https, mailto and tel links and files ending in ".xlsx" (in any
 *   letter case); a refusal rejects with the host's text.
 * - `version` resolves with the program's version, such as "0.2.0".
 */
export interface Puente {
  invocar(comando: string, argumentos: Record<string, unknown>): Promise<unknown>;
  escuchar(evento: string, manejador: (datos: unknown) => void): void;
  abrirArchivo(opciones: OpcionesAbrir): Promise<string | null>;
  guardarArchivo(opciones: OpcionesGuardar): Promise<string | null>;
  preguntar(opciones: Pregunta): Promise<boolean>;
  mostrarEnCarpeta(ruta: string): Promise<void>;
  abrirConAplicacion(rutaOEnlace: string): Promise<void>;
  version(): Promise<string>;
}

/** A file-type filter: `extensiones` without dots, such as ["orvi"]. */
export interface Filtro {
  nombre: string;
  extensiones: string[];
}

export interface OpcionesAbrir {
  titulo: string;
  filtros: Filtro[];
}

export interface OpcionesGuardar {
  titulo: string;
  /** The proposed path, or only a file name, which the dialog then offers in its usual folder. */
  ruta: string;
  filtros: Filtro[];
}

export interface Pregunta {
  titulo: string;
  mensaje: string;
  tipo: 'advertencia' | 'informacion';
  si: string;
  no: string;
}

declare global {
  interface Window {
    orvi?: Puente;
  }
}

const SIN_PUENTE = 'Orvi no pudo comunicarse con el programa. Cierra y vuelve a abrir Orvi.';

/** The host's object; read at each use, so a host that installs it late is still found. */
export function puente(): Puente {
  const anfitrion = globalThis.window?.orvi;
  if (!anfitrion) throw new Error(SIN_PUENTE);
  return anfitrion;
}

/** The text of a rejection, whichever form the host gave it. */
export function textoDeFallo(fallo: unknown): string {
  if (typeof fallo === 'string') return fallo;
  if (fallo instanceof Error) return fallo.message;
  return String(fallo);
}

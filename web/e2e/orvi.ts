// The fixture of the browser journeys: it starts the windowless host with a home of its own,
// serves the built page, and gives the page the `window.orvi` bridge, forwarding commands to
// the host and its events back. The native dialogs and the opener are scripted by the test.

import { test as base, expect, type Locator, type Page } from '@playwright/test';
import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { chmod, copyFile, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, extname, join, resolve } from 'node:path';
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { createInterface } from 'node:readline';
import type { Proyecto } from '../src/api/tipos';

const RAIZ = resolve(import.meta.dirname, '..');
const ANFITRION = process.env.ORVI_SIN_VENTANA ?? resolve(RAIZ, '../build/orvi-sin-ventana');
const COLEGIOS = resolve(RAIZ, '../bench/colegios');
// Milliseconds by which every reply is held back, as a busy machine would: journeys that wait for
// what they mean pass all the same (`ORVI_RETRASO=300 npx playwright test`).
const RETRASO = Number(process.env.ORVI_RETRASO ?? 0);

const TIPOS: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
};

type Dialogo = 'abrir' | 'guardar' | 'preguntar';

/** The screens of the frame, by the names that the side bar and the top bar give them. */
export type Pantalla =
  | 'Inicio'
  | 'Ajustes del colegio'
  | 'Asignaturas'
  | 'Grupos'
  | 'Docentes'
  | 'Aulas'
  | 'Asignaciones'
  | 'Generar horario'
  | 'Horarios'
  | 'Exportar'
  | 'Conectar con Tamsa'
  | 'Cargar desde Excel';

/** Where the page can stand: a screen of the frame, or one of the two states without a project. */
export type Lugar = Pantalla | 'Bienvenida' | 'Asistente inicial';

export interface DialogoMostrado {
  tipo: Dialogo;
  opciones: Record<string, unknown>;
}

export class Orvi {
  /** A folder of the test's own, also the host's home and data folder. */
  readonly carpeta: string;
  readonly dialogos: DialogoMostrado[] = [];
  readonly abiertos: { como: 'carpeta' | 'aplicacion'; ruta: string }[] = [];
  readonly erroresDeConsola: string[] = [];
  /** The commands that the page sent, by name, in order. */
  readonly enviados: string[] = [];
  readonly #respuestas: Record<Dialogo, unknown[]> = { abrir: [], guardar: [], preguntar: [] };
  readonly #pendientes = new Map<number, (linea: string) => void>();
  #servidor?: Server;
  #siguiente = 0;
  #anfitrion?: ChildProcessWithoutNullStreams;

  constructor(
    readonly page: Page,
    carpeta: string,
  ) {
    this.carpeta = carpeta;
  }

  /** Copies one of the benchmark schools (or any project file) into the test's folder. */
  async colegio(nombre: string, comoSeLlama = basename(nombre)): Promise<string> {
    const destino = join(this.carpeta, comoSeLlama);
    await copyFile(resolve(COLEGIOS, nombre), destino);
    await chmod(destino, 0o644);
    return destino;
  }

  /** One of the benchmark schools, changed before it is opened (given a timetable, say). */
  async colegioCambiado(
    nombre: string,
    cambiar: (proyecto: Proyecto) => Proyecto,
    comoSeLlama = basename(nombre),
  ): Promise<string> {
    const proyecto = JSON.parse(await readFile(resolve(COLEGIOS, nombre), 'utf8')) as Proyecto;
    const destino = join(this.carpeta, comoSeLlama);
    await writeFile(destino, JSON.stringify(cambiar(proyecto), null, 2));
    return destino;
  }

  /** Writes a file of the test's own into its folder. */
  async archivo(nombre: string, contenido: string): Promise<string> {
    const destino = join(this.carpeta, nombre);
    await writeFile(destino, contenido);
    return destino;
  }

  /** The next open dialog answers this path (null: cancelled). */
  alAbrir(ruta: string | null): void {
    this.#respuestas.abrir.push(ruta);
  }

  /** The next save dialog answers this path (null: cancelled). */
  alGuardar(ruta: string | null): void {
    this.#respuestas.guardar.push(ruta);
  }

  /** The next question is answered with its confirming button (true) or not. */
  alPreguntar(si: boolean): void {
    this.#respuestas.preguntar.push(si);
  }

  /** Starts the host (with a start-up file when given) and loads the page. */
  async iniciar(archivoInicial?: string): Promise<void> {
    const anfitrion = spawn(ANFITRION, archivoInicial ? [archivoInicial] : [], {
      env: { ...process.env, HOME: this.carpeta, XDG_DATA_HOME: join(this.carpeta, 'datos') },
    });
    this.#anfitrion = anfitrion;
    anfitrion.stderr.on('data', (datos: Buffer) => process.stderr.write(datos));
    createInterface({ input: anfitrion.stdout }).on('line', (linea) => {
      // Replies are handed on as the host wrote them; only their id is read here.
      const id = /^\{"id":(\d+),/.exec(linea)?.[1];
      if (id !== undefined) {
        this.#pendientes.get(Number(id))?.(linea);
        this.#pendientes.delete(Number(id));
        return;
      }
      const mensaje = JSON.parse(linea) as { evento?: string; datos?: unknown };
      if (typeof mensaje.evento === 'string') {
        void this.page
          .evaluate(
            ([evento, datos]) => window.__orviEvento?.(evento as string, datos),
            [mensaje.evento, mensaje.datos],
          )
          .catch(() => undefined);
      }
    });

    // The page and its commands come from a server of the test's own on the loopback address:
    // the page fetches each reply, as it does from the program's window.
    this.#servidor = createServer((pedido, respuesta) => void this.#atender(pedido, respuesta));
    await new Promise<void>((listo) => this.#servidor?.listen(0, '127.0.0.1', listo));
    const { port } = this.#servidor.address() as AddressInfo;

    this.page.on('console', (mensaje) => {
      if (mensaje.type() === 'error') this.erroresDeConsola.push(mensaje.text());
    });
    this.page.on('pageerror', (error) => this.erroresDeConsola.push(error.message));
    await this.page.exposeFunction('__orviDialogo', (tipo: Dialogo, opciones: Record<string, unknown>) => {
      this.dialogos.push({ tipo, opciones });
      const respuesta = this.#respuestas[tipo].shift();
      return respuesta ?? (tipo === 'preguntar' ? false : null);
    });
    await this.page.exposeFunction('__orviAbrir', (como: 'carpeta' | 'aplicacion', ruta: string) => {
      this.abiertos.push({ como, ruta });
    });
    await this.page.addInitScript(() => {
      const oyentes = new Map<string, ((datos: unknown) => void)[]>();
      window.__orviEvento = (evento, datos) => oyentes.get(evento)?.forEach((oyente) => oyente(datos));
      let enCurso = 0;
      window.__orviEnCurso = () => enCurso;
      window.orvi = {
        async invocar(comando, argumentos) {
          enCurso += 1;
          try {
            const respuesta = await fetch('/orvi', {
              method: 'POST',
              body: JSON.stringify({ comando, argumentos }),
            });
            const mensaje = (await respuesta.json()) as { respuesta?: unknown; error?: string };
            if (mensaje.error !== undefined) throw new Error(mensaje.error);
            return mensaje.respuesta;
          } finally {
            enCurso -= 1;
          }
        },
        escuchar(evento, manejador) {
          oyentes.set(evento, [...(oyentes.get(evento) ?? []), manejador]);
        },
        abrirArchivo: (opciones) => window.__orviDialogo('abrir', opciones) as Promise<string | null>,
        guardarArchivo: (opciones) => window.__orviDialogo('guardar', opciones) as Promise<string | null>,
        preguntar: (opciones) => window.__orviDialogo('preguntar', opciones) as Promise<boolean>,
        mostrarEnCarpeta: (ruta) => window.__orviAbrir('carpeta', ruta),
        abrirConAplicacion: (ruta) => window.__orviAbrir('aplicacion', ruta),
        version: async () => '0.2.0',
      };
    });
    await this.page.goto(`http://127.0.0.1:${port}/`);
    await this.enPantalla(archivoInicial ? 'Inicio' : 'Bienvenida');
  }

  /**
   * Waits until the page shows the place meant, by what only that place has: a screen's own
   * heading, the assistant's, or the welcome screen's choices. A journey waits so after every
   * change of screen before it types, clicks or reads, so that a control of the same name on the
   * screen being left (which may still be shown while a close or an open is on its way) is never
   * the one found.
   */
  async enPantalla(lugar: Lugar): Promise<void> {
    const { page } = this;
    const senal =
      lugar === 'Bienvenida'
        ? page.getByRole('button', { name: /Abrir un horario guardado/ })
        : lugar === 'Asistente inicial'
          ? page.getByRole('heading', { level: 1, name: 'Asistente inicial' })
          : page.getByRole('main').getByRole('heading', {
              level: 1,
              name: lugar === 'Inicio' ? 'Tu horario paso a paso' : new RegExp(`^${lugar}`),
            });
    await expect(senal).toBeVisible();
  }

  /**
   * Goes to a screen of the frame and waits until it is shown: by its entry in the side bar (the
   * top bar's gear for the settings), or by the control given, such as a «Siguiente» button.
   */
  async irA(pantalla: Pantalla, por?: Locator): Promise<void> {
    const { page } = this;
    const entrada =
      por ??
      (pantalla === 'Ajustes del colegio'
        ? page.getByRole('banner').getByRole('button', { name: pantalla, exact: true })
        : page
            .getByRole('navigation', { name: 'Pasos' })
            .getByRole('button', { name: new RegExp(`^${pantalla}( |$)`) }));
    await entrada.click();
    await this.enPantalla(pantalla);
  }

  /**
   * Chooses an item of the school's menu and waits for where it leads: the welcome screen, the
   * assistant, or the dashboard of the other project, whose path the open dialog answers.
   */
  async desdeElMenu(opcion: 'Cerrar este horario' | 'Crear un horario nuevo'): Promise<void>;
  async desdeElMenu(opcion: 'Abrir otro horario', ruta: string): Promise<void>;
  async desdeElMenu(opcion: string, ruta?: string): Promise<void> {
    const { page } = this;
    if (ruta !== undefined) this.alAbrir(ruta);
    // The school's button is the only one of the top bar that opens a menu.
    await page.getByRole('banner').getByRole('button', { expanded: false }).click();
    await page.getByRole('menuitem', { name: opcion }).click();
    if (ruta === undefined) {
      await this.enPantalla(opcion === 'Cerrar este horario' ? 'Bienvenida' : 'Asistente inicial');
      return;
    }
    // The dashboard may be the one of the project being left: the school's name tells them apart.
    const { institucion } = JSON.parse(await readFile(ruta, 'utf8')) as Proyecto;
    await expect(page.getByText(`Colegio: ${institucion.nombre}`, { exact: true })).toBeVisible();
    await this.enPantalla('Inicio');
  }

  /**
   * Goes to «Cargar desde Excel», saves the open project's data template and loads it back
   * untouched; gives the outcome's card.
   */
  async cargarSuPlantilla(): Promise<Locator> {
    const { page } = this;
    await this.irA('Cargar desde Excel');
    const plantilla = `${this.carpeta}/Datos.xlsx`;
    this.alGuardar(plantilla);
    await page.getByRole('button', { name: 'Guardar la plantilla' }).click();
    await expect(page.getByText('Guardada como «Datos.xlsx».')).toBeVisible();
    this.alAbrir(plantilla);
    await page.getByRole('button', { name: 'Cargar la plantilla llena' }).click();
    return page.getByRole('region', { name: 'Plantilla cargada' });
  }

  /** Serves the built page, and passes each command posted to /orvi on to the host. */
  async #atender(pedido: IncomingMessage, respuesta: ServerResponse): Promise<void> {
    if (pedido.method === 'POST' && pedido.url === '/orvi') {
      let cuerpo = '';
      for await (const trozo of pedido) cuerpo += String(trozo);
      const { comando, argumentos } = JSON.parse(cuerpo) as { comando: string; argumentos: unknown };
      this.enviados.push(comando);
      const linea = await this.#enviar(comando, argumentos);
      if (RETRASO > 0) await new Promise((listo) => setTimeout(listo, RETRASO));
      respuesta.writeHead(200, { 'content-type': 'application/json; charset=utf-8' }).end(linea);
      return;
    }
    const camino = new URL(pedido.url ?? '/', 'http://orvi').pathname;
    // The browser asks for an icon on its own; the page has none.
    if (camino === '/favicon.ico') {
      respuesta.writeHead(204).end();
      return;
    }
    const archivo = join(RAIZ, 'dist', camino === '/' ? 'index.html' : camino);
    try {
      const contenido = await readFile(archivo);
      respuesta.writeHead(200, { 'content-type': TIPOS[extname(archivo)] ?? 'application/octet-stream' });
      respuesta.end(contenido);
    } catch {
      respuesta.writeHead(404).end();
    }
  }

  #enviar(comando: string, argumentos: unknown): Promise<string> {
    const id = ++this.#siguiente;
    return new Promise((resolver) => {
      this.#pendientes.set(id, resolver);
      this.#anfitrion?.stdin.write(`${JSON.stringify({ id, comando, argumentos })}\n`);
    });
  }

  /**
   * Waits until every command that the page has sent is answered, by the page's own count: the
   * host has then done whatever the page asked of it, and the page has taken the replies.
   */
  async enCalma(): Promise<void> {
    await expect.poll(() => this.page.evaluate(() => window.__orviEnCurso?.() ?? 0)).toBe(0);
  }

  /** Sends a command to the host as the page would, for checks made behind the page's back. */
  async invocar(comando: string, argumentos: unknown): Promise<{ respuesta: unknown } | { error: string }> {
    const mensaje = JSON.parse(await this.#enviar(comando, argumentos)) as Record<string, unknown>;
    return 'error' in mensaje ? { error: String(mensaje.error) } : { respuesta: mensaje.respuesta };
  }

  async cerrar(): Promise<void> {
    this.#servidor?.closeAllConnections();
    this.#servidor?.close();
    const anfitrion = this.#anfitrion;
    if (!anfitrion || anfitrion.exitCode !== null) return;
    const fin = new Promise((resolver) => anfitrion.once('exit', resolver));
    anfitrion.stdin.end();
    await fin;
  }
}

declare global {
  interface Window {
    __orviDialogo(tipo: string, opciones: unknown): Promise<unknown>;
    __orviAbrir(como: string, ruta: string): Promise<void>;
    __orviEvento?: (evento: string, datos: unknown) => void;
    __orviEnCurso?: () => number;
  }
}

export const test = base.extend<{ orvi: Orvi }>({
  orvi: async ({ page }, use, prueba) => {
    const carpeta = await mkdtemp(join(tmpdir(), 'orvi-e2e-'));
    const orvi = new Orvi(page, carpeta);
    await use(orvi);
    // A journey ends once the page has its replies: a host closed under a command still on its
    // way would fail that command in the page, and a reply that the page mishandles would go
    // unseen.
    if (prueba.status === prueba.expectedStatus) await orvi.enCalma();
    await orvi.cerrar();
    await rm(carpeta, { recursive: true, force: true });
    // Any error in the page's console fails the journey.
    expect(orvi.erroresDeConsola).toEqual([]);
  },
});

export { expect, type Page };

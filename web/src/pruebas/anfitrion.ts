// A scriptable host for the unit tests of the page's stores: each command is answered by the
// handler the test gives, and every call is recorded.

import type { Puente } from '../api/puente';

export type Manejador = (argumentos: Record<string, unknown>) => unknown;

export interface AnfitrionDePrueba {
  llamadas: { comando: string; argumentos: Record<string, unknown> }[];
  responder(comando: string, manejador: Manejador): void;
  emitir(evento: string, datos: unknown): void;
  respuestaPregunta: boolean;
}

export function instalarAnfitrion(): AnfitrionDePrueba {
  const manejadores = new Map<string, Manejador>();
  const oyentes = new Map<string, ((datos: unknown) => void)[]>();
  const anfitrion: AnfitrionDePrueba = {
    llamadas: [],
    responder: (comando, manejador) => manejadores.set(comando, manejador),
    emitir: (evento, datos) => oyentes.get(evento)?.forEach((oyente) => oyente(datos)),
    respuestaPregunta: true,
  };
  const puente: Puente = {
    invocar: async (comando, argumentos) => {
      anfitrion.llamadas.push({ comando, argumentos });
      const manejador = manejadores.get(comando);
      if (!manejador) throw new Error(`Command ${comando} not found`);
      return manejador(argumentos);
    },
    escuchar: (evento, manejador) => oyentes.set(evento, [...(oyentes.get(evento) ?? []), manejador]),
    abrirArchivo: async () => null,
    guardarArchivo: async () => null,
    preguntar: async () => anfitrion.respuestaPregunta,
    mostrarEnCarpeta: async () => undefined,
    abrirConAplicacion: async () => undefined,
    version: async () => '0.2.0',
  };
  (globalThis as { window?: unknown }).window = { orvi: puente };
  return anfitrion;
}

/** A promise and the functions that settle it, for replies that arrive when the test says. */
export function diferido<T>() {
  let resolver!: (valor: T) => void;
  let rechazar!: (motivo: unknown) => void;
  const promesa = new Promise<T>((si, no) => {
    resolver = si;
    rechazar = no;
  });
  return { promesa, resolver, rechazar };
}

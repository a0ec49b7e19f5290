// Every change of the project made from the page passes through these functions: they send
// the command, put its reply into `sesion`, record the undo entry and show the notice.

import { api } from '../api/api';
import { textoDeFallo } from '../api/puente';
import type { Clase, Elemento, Id, Proyecto, ResultadoCarga, TipoElemento } from '../api/tipos';
import { indices } from '../reglas/indices';
import { nombreDocente, nombreGrupo } from '../reglas/nombres';
import { mostrarAviso } from './avisos.svelte';
import { copiaProfunda } from './copia.svelte';
import { preguntar } from './escritorio';
import { anotarCambio, historial, type EntradaHistorial } from './historial.svelte';
import { copiaDelProyecto, recibirProyecto, sesion } from './sesion.svelte';

/** A function that calls one `api` method and returns its pending reply. */
export type Accion<T> = () => Promise<T>;

type Respuesta<T> = { ok: true; valor: T } | { ok: false };

/**
 * Awaits a command. A failure shows the back end's text as an error notice. A reply that arrives
 * after another project was entered (or this one closed) belongs to the project of the request
 * and is dropped, so it can never overwrite or enter the history of the project now open; so is
 * its failure, which would speak of a project no longer shown.
 */
export async function esperarRespuesta<T>(accion: Accion<T>): Promise<Respuesta<T>> {
  const visita = sesion.visita;
  try {
    const valor = await accion();
    return sesion.visita === visita ? { ok: true, valor } : { ok: false };
  } catch (fallo) {
    if (sesion.visita === visita) mostrarAviso(textoDeFallo(fallo), 'error');
    return { ok: false };
  }
}

/**
 * Every command that writes the history goes through this queue: each step starts once the one
 * before it has answered, so the back end applies it to the project the page shows, and a change
 * asked for while an undo is on its way applies to what the undo restored, never to the project
 * the undo took away.
 * A step still waiting when the project is left is dropped and gives `siNo`; so does a step that
 * fails in the page itself, which is logged, and the steps behind it still run.
 */
let cola: { visita: number; fin: Promise<unknown> } | null = null;

export function enTurno<T>(paso: () => Promise<T>, siNo: T): Promise<T> {
  const visita = sesion.visita;
  const correr = () => (sesion.visita === visita ? paso() : siNo);
  // A project entered since starts a queue of its own: the replies of the one left are dropped.
  const antes = cola?.visita === visita ? cola.fin : null;
  // With nothing on its way the step starts at once, so its command goes out with the key press.
  const este = (antes ? antes.then(correr) : new Promise<T>((listo) => listo(correr()))).catch(
    (fallo: unknown) => {
      console.error(fallo);
      return siNo;
    },
  );
  cola = { visita, fin: este };
  void este.then(() => {
    if (cola?.fin === este) cola = null;
  });
  return este;
}

/**
 * Puts a reply into `sesion` and gives the project it replaced: the "before" of the change. It
 * is read when the reply arrives, not when the command went out: a generation's reply that came
 * in meanwhile was merged by the back end before this command, so it belongs in the "before".
 */
function recibirDespuesDe(proyecto: Proyecto): Proyecto | null {
  const antes = copiaDelProyecto();
  recibirProyecto(proyecto);
  return antes;
}

/** Awaits a change; gives null when it failed, else the project it replaced (null when none). */
async function ejecutarCambio(
  accion: Accion<Proyecto>,
  textoExito?: string,
): Promise<{ antes: Proyecto | null } | null> {
  const respuesta = await esperarRespuesta(accion);
  if (!respuesta.ok) return null;
  const antes = recibirDespuesDe(respuesta.valor);
  if (textoExito) mostrarAviso(textoExito);
  return { antes };
}

export function cambiarConDeshacer(
  accion: Accion<Proyecto>,
  descripcion: string,
  textoExito?: string,
): Promise<boolean> {
  return enTurno(async () => {
    const hecho = await ejecutarCambio(accion, textoExito);
    if (hecho?.antes) anotarCambio(hecho.antes, descripcion);
    return hecho !== null;
  }, false);
}

/** For the loads whose reply is a `ResultadoCarga`; their callers show the success notice. */
export function cambiarConResumen(
  accion: Accion<ResultadoCarga>,
  descripcion: string,
): Promise<ResultadoCarga | null> {
  return enTurno(async () => {
    const respuesta = await esperarRespuesta(accion);
    if (!respuesta.ok) return null;
    const antes = recibirDespuesDe(respuesta.valor.proyecto);
    if (antes) anotarCambio(antes, descripcion);
    return respuesta.valor;
  }, null);
}

export function cambiarHorario(accion: Accion<Proyecto>, textoExito?: string): Promise<boolean> {
  const descripcion = textoExito ? textoExito.toLowerCase() : 'un cambio del horario';
  return cambiarConDeshacer(accion, descripcion, textoExito);
}

const ARTICULOS: Record<TipoElemento, string> = {
  sede: 'la sede',
  area: 'el área',
  asignatura: 'la asignatura',
  grupo: 'el grupo',
  docente: 'el docente',
  aula: 'el aula',
  asignacion: 'la asignación',
};

const LISTA_POR_TIPO = {
  sede: 'sedes',
  area: 'areas',
  asignatura: 'asignaturas',
  grupo: 'grupos',
  docente: 'docentes',
  aula: 'aulas',
  asignacion: 'asignaciones',
} as const satisfies Record<TipoElemento, keyof Proyecto>;

/** The name by which descriptions and questions call an element. */
function nombreDeElemento(elemento: Elemento): string {
  switch (elemento.tipo) {
    case 'docente':
      return nombreDocente(elemento.datos);
    case 'grupo':
      return nombreGrupo(elemento.datos);
    case 'asignacion': {
      const proyecto = sesion.abierto?.proyecto;
      const mapas = proyecto ? indices(proyecto) : null;
      const asignatura = mapas?.asignaturas.get(elemento.datos.asignatura_id)?.nombre ?? '';
      const grupo = mapas?.grupos.get(elemento.datos.grupo_id);
      return (grupo ? `${asignatura} de ${nombreGrupo(grupo)}` : asignatura).trim();
    }
    default:
      return elemento.datos.nombre ?? '';
  }
}

export function guardarConDeshacer(elemento: Elemento): Promise<boolean> {
  const copia = copiaProfunda(elemento);
  const lista: readonly { id: Id }[] = sesion.abierto?.proyecto[LISTA_POR_TIPO[copia.tipo]] ?? [];
  const existe = lista.some((otro) => otro.id === copia.datos.id);
  const descripcion = `${existe ? 'cambios en' : 'crear'} ${ARTICULOS[copia.tipo]} «${nombreDeElemento(copia)}»`;
  return cambiarConDeshacer(() => api.guardarElemento(copia), descripcion, 'Guardado');
}

export async function borrarConConfirmacion(tipo: TipoElemento, id: Id, nombre: string): Promise<boolean> {
  const borrar = await preguntar({
    titulo: 'Borrar',
    mensaje: `¿Seguro que quieres borrar «${nombre}»?\n\nSi te equivocas, puedes deshacerlo con Ctrl+Z.`,
    tipo: 'advertencia',
    si: 'Sí, borrar',
    no: 'No',
  });
  if (!borrar) return false;
  return cambiarConDeshacer(
    () => api.eliminarElemento(tipo, id),
    `borrar ${ARTICULOS[tipo]} «${nombre}»`,
    `«${nombre}» se borró. Puedes deshacerlo con Ctrl+Z.`,
  );
}

type Lista = 'atras' | 'adelante';

const QUE_GENERAR = 'generar el horario';

/**
 * The restore on its way, told by `recibirGeneracion` when a generation's reply came in before
 * it: the back end merged the run first, and the restore then took the generated timetable away.
 */
interface Restauracion {
  generado: { entrada: EntradaHistorial; horario: Clase[] } | null;
}
let restaurando: Restauracion | null = null;

/**
 * Takes a generation's reply as it arrives. The back end merged the run into the project it held
 * at that moment, which is the one the page shows: every command before it has answered, or is
 * the one restore still on its way. That project is the "before" of the generation, so undoing
 * it takes back the generation alone, and whatever was undone during the run stays undone.
 */
export function recibirGeneracion(proyecto: Proyecto): void {
  const antes = recibirDespuesDe(proyecto);
  if (!antes) return;
  anotarCambio(antes, QUE_GENERAR);
  const entrada = historial.atras.at(-1);
  if (restaurando && entrada) restaurando.generado = { entrada, horario: proyecto.horario };
}

/**
 * Undo and redo are mirrors: restore the newest entry of one list, then move it to the other
 * with the project it leaves. The entry stays on its list until the back end has answered, so a
 * refusal leaves both lists as they were.
 */
async function volver(desde: Lista, hacia: Lista, aviso: string): Promise<void> {
  const entrada: EntradaHistorial | undefined = historial[desde].at(-1);
  const dejado = copiaDelProyecto();
  if (!entrada || !dejado) return;
  const esta: Restauracion = { generado: null };
  restaurando = esta;
  let hecho: Awaited<ReturnType<typeof ejecutarCambio>>;
  try {
    hecho = await ejecutarCambio(() => api.restaurarProyecto(entrada.proyecto), `${aviso}: ${entrada.que}`);
  } finally {
    restaurando = null;
  }
  // A failure, or another project entered meanwhile (which emptied both lists).
  if (!hecho) return;
  const { generado } = esta;
  // A generation merged before the restore was recorded on top of the entry, and the restore
  // took it away too: its entry goes, and the run is put back once the restore is in place.
  if (generado) historial.atras = historial.atras.filter((otra) => otra !== generado.entrada);
  historial[desde] = historial[desde].filter((otra) => otra !== entrada);
  historial[hacia] = [...historial[hacia], { proyecto: dejado, que: entrada.que }];
  if (generado) await ponerGeneracion(generado.horario);
}

/** Puts a generation's classes back on the project the page shows, as the generation's change. */
async function ponerGeneracion(horario: Clase[]): Promise<void> {
  const hecho = await ejecutarCambio(() => api.reemplazarHorario(horario));
  if (hecho?.antes) anotarCambio(hecho.antes, QUE_GENERAR);
}

export function deshacerCambio(): Promise<void> {
  return enTurno(() => volver('atras', 'adelante', 'Se deshizo'), undefined);
}

export function rehacerCambio(): Promise<void> {
  return enTurno(() => volver('adelante', 'atras', 'Se rehízo'), undefined);
}

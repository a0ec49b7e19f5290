import { beforeEach, describe, expect, it, vi } from 'vitest';
import { api } from '../api/api';
import type { Clase, Proyecto } from '../api/tipos';
import { diferido, instalarAnfitrion, type AnfitrionDePrueba } from '../pruebas/anfitrion';
import { asignacion, docente, proyecto } from '../pruebas/proyecto';
import { avisoActual } from './avisos.svelte';
import {
  borrarConConfirmacion,
  cambiarConDeshacer,
  cambiarConResumen,
  cambiarHorario,
  deshacerCambio,
  guardarConDeshacer,
  rehacerCambio,
} from './cambios';
import { escucharProgreso, estadoGeneracion, iniciarGeneracion } from './generacion.svelte';
import {
  LIMITE_HISTORIAL,
  historial,
  queDeshacer,
  queRehacer,
  type EntradaHistorial,
} from './historial.svelte';
import { entrarAlProyecto, salirDelProyecto, sesion } from './sesion.svelte';

let anfitrion: AnfitrionDePrueba;
/** The summary of a run that placed its one class. */
const RESUMEN = {
  colocadas: 1,
  total: 1,
  faltan: [],
  avisos: [],
  puntaje: 0,
  huecos_docentes: 0,
  cancelado: false,
};
/** The project the fake back end holds; every change command replies it, renamed. */
let guardado: Proyecto;

function nombrado(nombre: string): Proyecto {
  return proyecto({ institucion: { tamsa_id: null, nombre } });
}

beforeEach(() => {
  anfitrion = instalarAnfitrion();
  guardado = nombrado('v0');
  anfitrion.responder('restaurar_proyecto', ({ proyecto }) => (guardado = proyecto as Proyecto));
  anfitrion.responder('guardar_elemento', () => guardado);
  anfitrion.responder('eliminar_elemento', () => guardado);
  entrarAlProyecto({ ruta: '/tmp/a.orvi', proyecto: guardado });
});

/** One successful change that renames the school. */
function cambio(nombre: string) {
  return cambiarConDeshacer(async () => (guardado = nombrado(nombre)), `poner ${nombre}`);
}

const nombreActual = () => sesion.abierto?.proyecto.institucion.nombre;

describe('the undo history', () => {
  it('keeps the last 60 changes, and undoes each back to the first kept', async () => {
    for (let n = 1; n <= 61; n++) await cambio(`v${n}`);
    expect(historial.atras).toHaveLength(LIMITE_HISTORIAL);
    expect(historial.atras[0]?.que).toBe('poner v2');
    for (let n = 0; n < 60; n++) await deshacerCambio();
    expect(nombreActual()).toBe('v1');
    expect(historial.atras).toHaveLength(0);
    expect(historial.adelante).toHaveLength(60);
    const llamadas = anfitrion.llamadas.length;
    await deshacerCambio();
    expect(anfitrion.llamadas).toHaveLength(llamadas);
  });

  it('redoes what was undone, and a new change empties the redo list', async () => {
    await cambio('v1');
    await cambio('v2');
    await deshacerCambio();
    expect(nombreActual()).toBe('v1');
    expect(avisoActual.texto).toBe('Se deshizo: poner v2');
    expect(queRehacer()).toBe('poner v2');
    await rehacerCambio();
    expect(nombreActual()).toBe('v2');
    expect(avisoActual.texto).toBe('Se rehízo: poner v2');
    await deshacerCambio();
    await cambio('v3');
    expect(historial.adelante).toHaveLength(0);
    expect(queDeshacer()).toBe('poner v3');
  });

  it('undoes and redoes one at a time, however fast the keys come', async () => {
    for (const nombre of ['v1', 'v2', 'v3']) await cambio(nombre);
    // A slow back end: each restore answers only when the test lets it.
    const enCamino: (() => void)[] = [];
    anfitrion.responder('restaurar_proyecto', ({ proyecto }) => {
      const respuesta = diferido<Proyecto>();
      enCamino.push(() => respuesta.resolver((guardado = proyecto as Proyecto)));
      return respuesta.promesa;
    });
    const restauraciones = () =>
      anfitrion.llamadas.filter((llamada) => llamada.comando === 'restaurar_proyecto');
    /** Answers each restore as it arrives, until both presses are done. */
    async function responderTodo(pulsaciones: Promise<unknown>) {
      let hecho = false;
      void pulsaciones.then(() => (hecho = true));
      while (!hecho) {
        enCamino.shift()?.();
        await new Promise((listo) => setTimeout(listo, 0));
      }
    }
    const nombres = (lista: readonly EntradaHistorial[]) =>
      lista.map((entrada) => entrada.proyecto.institucion.nombre);

    const deshechos = Promise.all([deshacerCambio(), deshacerCambio()]);
    await new Promise((listo) => setTimeout(listo, 0));
    // The second press waits for the first reply before it sends anything.
    expect(restauraciones()).toHaveLength(1);
    await responderTodo(deshechos);
    expect(nombreActual()).toBe('v1');
    expect(nombres(historial.atras)).toEqual(['v0']);
    expect(nombres(historial.adelante)).toEqual(['v3', 'v2']);

    await responderTodo(Promise.all([rehacerCambio(), rehacerCambio()]));
    expect(nombreActual()).toBe('v3');
    expect(nombres(historial.atras)).toEqual(['v0', 'v1', 'v2']);
    expect(historial.adelante).toHaveLength(0);
    expect(restauraciones()).toHaveLength(4);
  });

  it('keeps both lists when the back end refuses the restored project', async () => {
    await cambio('v1');
    anfitrion.responder('restaurar_proyecto', () => {
      throw new Error('No se pudo guardar el archivo: disco lleno');
    });
    await deshacerCambio();
    expect(avisoActual).toMatchObject({ tipo: 'error', texto: 'No se pudo guardar el archivo: disco lleno' });
    expect(historial.atras.map((entrada) => entrada.que)).toEqual(['poner v1']);
    expect(historial.adelante).toHaveLength(0);
    expect(nombreActual()).toBe('v1');
  });

  it('records nothing for a failed change and shows its text', async () => {
    await cambiarConDeshacer(() => Promise.reject(new Error('Falta escribir el nombre de la sede.')), 'x');
    expect(historial.atras).toHaveLength(0);
    expect(avisoActual).toMatchObject({ tipo: 'error', texto: 'Falta escribir el nombre de la sede.' });
  });

  it('entries are copies that later changes never alter', async () => {
    await cambio('v1');
    const entrada = historial.atras[0];
    await cambio('v2');
    expect(entrada?.proyecto.institucion.nombre).toBe('v0');
    // Nothing in the page can change a project in place, the open one included.
    const abierto = sesion.abierto?.proyecto as Proyecto;
    expect(() => abierto.grupos.push(abierto.grupos[0] as never)).toThrow(TypeError);
    expect(() => {
      (entrada as { proyecto: Proyecto }).proyecto.institucion.nombre = 'otro';
    }).toThrow(TypeError);
  });
});

describe('descriptions of element changes', () => {
  it('says "crear" for a new teacher and "cambios en" once it exists', async () => {
    const ana = docente('d1', 'Ana María', 'Ruiz');
    await guardarConDeshacer({ tipo: 'docente', datos: ana });
    expect(queDeshacer()).toBe('crear el docente «Ana María Ruiz»');
    expect(avisoActual.texto).toBe('Guardado');
    guardado = proyecto({ docentes: [ana] });
    sesion.abierto = { ruta: '/tmp/a.orvi', proyecto: guardado };
    await guardarConDeshacer({ tipo: 'docente', datos: ana });
    expect(queDeshacer()).toBe('cambios en el docente «Ana María Ruiz»');
  });

  it('names an assignment by its subject alone when its group is gone', async () => {
    sesion.abierto = {
      ruta: '/tmp/a.orvi',
      proyecto: proyecto({
        asignaturas: [
          {
            id: 'mat',
            tamsa_id: null,
            area_id: null,
            nombre: 'Matemáticas',
            abreviatura: 'MAT',
            color: '#f4a259',
            aulas_especiales: [],
            preferencia: 'ninguna',
          },
        ],
      }),
    };
    await guardarConDeshacer({ tipo: 'asignacion', datos: asignacion('a1', { grupo_id: 'no-existe' }) });
    expect(queDeshacer()).toBe('crear la asignación «Matemáticas»');
  });

  it('deletes only after the question is answered yes', async () => {
    anfitrion.respuestaPregunta = false;
    expect(await borrarConConfirmacion('grupo', 'g1', '6º A')).toBe(false);
    expect(anfitrion.llamadas.some((llamada) => llamada.comando === 'eliminar_elemento')).toBe(false);
    anfitrion.respuestaPregunta = true;
    expect(await borrarConConfirmacion('grupo', 'g1', '6º A')).toBe(true);
    expect(queDeshacer()).toBe('borrar el grupo «6º A»');
    expect(avisoActual.texto).toBe('«6º A» se borró. Puedes deshacerlo con Ctrl+Z.');
  });

  it('describes timetable edits by their notice, or as a change of the timetable', async () => {
    await cambiarHorario(async () => guardado, 'Clase quitada del horario');
    expect(queDeshacer()).toBe('clase quitada del horario');
    await cambiarHorario(async () => guardado);
    expect(queDeshacer()).toBe('un cambio del horario');
  });
});

describe('replies that belong to another project', () => {
  it('drops a change whose reply arrives after another project was entered', async () => {
    const respuesta = diferido<Proyecto>();
    const pendiente = cambiarConDeshacer(() => respuesta.promesa, 'cambio en A');
    entrarAlProyecto({ ruta: '/tmp/b.orvi', proyecto: nombrado('B') });
    respuesta.resolver(nombrado('A cambiado'));
    expect(await pendiente).toBe(false);
    expect(nombreActual()).toBe('B');
    expect(historial.atras).toHaveLength(0);
  });

  it('drops an undo still waiting its turn when another project is entered', async () => {
    await cambio('v1');
    await cambio('v2');
    const respuesta = diferido<Proyecto>();
    anfitrion.responder('restaurar_proyecto', () => respuesta.promesa);
    const primera = deshacerCambio();
    const segunda = deshacerCambio();
    entrarAlProyecto({ ruta: '/tmp/b.orvi', proyecto: nombrado('B') });
    await cambio('B1');
    respuesta.resolver(nombrado('v1'));
    await Promise.all([primera, segunda]);
    expect(anfitrion.llamadas.filter((llamada) => llamada.comando === 'restaurar_proyecto')).toHaveLength(1);
    expect(nombreActual()).toBe('B1');
    expect(historial.atras.map((entrada) => entrada.que)).toEqual(['poner B1']);
  });

  it('keeps a generation summary, reply and undo entry to the project it started on', async () => {
    const respuesta = diferido<unknown>();
    anfitrion.responder('generar_horario', () => respuesta.promesa);
    const generando = iniciarGeneracion(15);
    expect(estadoGeneracion.activa).toBe(true);
    entrarAlProyecto({ ruta: '/tmp/b.orvi', proyecto: nombrado('B') });
    respuesta.resolver({
      proyecto: nombrado('A generado'),
      resumen: RESUMEN,
    });
    await generando;
    expect(estadoGeneracion.activa).toBe(false);
    expect(estadoGeneracion.resumen).toBeNull();
    expect(nombreActual()).toBe('B');
    expect(historial.atras).toHaveLength(0);
  });

  it('records a generation on its own project, and hides its summary once another is entered', async () => {
    anfitrion.responder('generar_horario', () => ({
      proyecto: nombrado('generado'),
      resumen: {
        colocadas: 3,
        total: 4,
        faltan: ['x'],
        avisos: [],
        puntaje: 0,
        huecos_docentes: 0,
        cancelado: true,
      },
    }));
    await iniciarGeneracion(45);
    expect(nombreActual()).toBe('generado');
    expect(queDeshacer()).toBe('generar el horario');
    expect(estadoGeneracion.resumen?.colocadas).toBe(3);
    entrarAlProyecto({ ruta: '/tmp/b.orvi', proyecto: nombrado('B') });
    expect(estadoGeneracion.resumen).toBeNull();
  });

  it('starts one generation however often it is asked while one runs', async () => {
    const respuesta = diferido<unknown>();
    anfitrion.responder('generar_horario', () => respuesta.promesa);
    const primera = iniciarGeneracion(45);
    await iniciarGeneracion(45);
    respuesta.rechazar(new Error('Ya se está generando un horario.'));
    await primera;
    expect(anfitrion.llamadas.filter((llamada) => llamada.comando === 'generar_horario')).toHaveLength(1);
    expect(avisoActual.texto).toBe('Ya se está generando un horario.');
  });

  it('keeps progress only while its generation is pending', async () => {
    const { escucharProgreso } = await import('./generacion.svelte');
    escucharProgreso();
    const progreso = { fase: 'Colocando', porcentaje: 40, colocadas: 4, total: 10 };
    anfitrion.emitir('progreso-generador', progreso);
    expect(estadoGeneracion.progreso).toBeNull();
    const respuesta = diferido<unknown>();
    anfitrion.responder('generar_horario', () => respuesta.promesa);
    const generando = iniciarGeneracion(15);
    anfitrion.emitir('progreso-generador', progreso);
    expect(estadoGeneracion.progreso).toEqual(progreso);
    respuesta.rechazar(new Error('Error interno.'));
    await generando;
  });
});

describe('leaving a project during its generation', () => {
  const progreso = { fase: 'Colocando clases', porcentaje: 24, colocadas: 591, total: 2478 };
  const enviados = () => anfitrion.llamadas.map((llamada) => llamada.comando);
  const esperarUnPoco = () => new Promise((listo) => setTimeout(listo, 0));

  /** Each `generar_horario` answers when the test settles the promise it was given. */
  function generacionesPendientes() {
    const respuestas: ReturnType<typeof diferido<unknown>>[] = [];
    anfitrion.responder('generar_horario', () => {
      const respuesta = diferido<unknown>();
      respuestas.push(respuesta);
      return respuesta.promesa;
    });
    anfitrion.responder('detener_generacion', () => null);
    escucharProgreso();
    return respuestas;
  }

  it('stops the run of a closed project and drops its late error', async () => {
    const respuestas = generacionesPendientes();
    const generando = iniciarGeneracion(120);
    await esperarUnPoco();
    anfitrion.emitir('progreso-generador', progreso);
    const avisos = avisoActual.id;
    salirDelProyecto();
    // Stopped only once the project is left, so the run can only end where it is thrown away.
    expect(enviados().slice(-2)).toEqual(['generar_horario', 'detener_generacion']);
    expect(estadoGeneracion).toMatchObject({ activa: false, deteniendo: false, progreso: null });
    respuestas[0]?.rechazar(new Error('No hay ningún horario abierto.'));
    await generando;
    expect(avisoActual.id).toBe(avisos);
    expect(estadoGeneracion.activa).toBe(false);
  });

  it('shows the next project none of the run it left, and starts its own once that run has ended', async () => {
    const respuestas = generacionesPendientes();
    const deA = iniciarGeneracion(120);
    await esperarUnPoco();
    anfitrion.emitir('progreso-generador', progreso);
    entrarAlProyecto({ ruta: '/tmp/b.orvi', proyecto: nombrado('B') });
    expect(estadoGeneracion).toMatchObject({ activa: false, deteniendo: false, progreso: null });
    expect(enviados().at(-1)).toBe('detener_generacion');

    // The back end runs one generation at a time: B's waits for A's to end.
    const deB = iniciarGeneracion(15);
    expect(estadoGeneracion.activa).toBe(true);
    anfitrion.emitir('progreso-generador', progreso);
    expect(estadoGeneracion.progreso).toBeNull();
    await esperarUnPoco();
    expect(enviados().filter((comando) => comando === 'generar_horario')).toHaveLength(1);
    const avisos = avisoActual.id;
    respuestas[0]?.rechazar(
      new Error('Abriste otro horario mientras se generaba. El resultado se descartó.'),
    );
    await deA;
    await esperarUnPoco();
    expect(enviados().filter((comando) => comando === 'generar_horario')).toHaveLength(2);
    respuestas[1]?.resolver({ proyecto: nombrado('B generado'), resumen: RESUMEN });
    await deB;
    expect(avisoActual.id).toBe(avisos);
    expect(nombreActual()).toBe('B generado');
    expect(estadoGeneracion.resumen).toEqual(RESUMEN);
    expect(historial.atras.map((entrada) => entrada.proyecto.institucion.nombre)).toEqual(['B']);
  });
});

describe('changes, undo and redo take their turn', () => {
  const nombres = (lista: readonly EntradaHistorial[]) =>
    lista.map((entrada) => entrada.proyecto.institucion.nombre);
  const enviados = (comando: string) =>
    anfitrion.llamadas.filter((llamada) => llamada.comando === comando).length;
  const esperarUnPoco = () => new Promise((listo) => setTimeout(listo, 0));

  /**
   * A back end that applies each command as it arrives and holds its reply until the test lets
   * it go: `soltar` answers the oldest reply held, or the newest.
   */
  function respuestasRetenidas() {
    const retenidas: (() => void)[] = [];
    const retener = (aplicar: () => Proyecto) => {
      const valor = aplicar();
      const respuesta = diferido<Proyecto>();
      retenidas.push(() => respuesta.resolver(valor));
      return respuesta.promesa;
    };
    anfitrion.responder('restaurar_proyecto', ({ proyecto }) =>
      retener(() => (guardado = proyecto as Proyecto)),
    );
    /** A change C that the back end makes on the project it holds. */
    const cambioC = () =>
      cambiarConDeshacer(
        () => retener(() => (guardado = nombrado(`${guardado.institucion.nombre}+C`))),
        'poner C',
      );
    async function soltar(pulsaciones: Promise<unknown>, orden: 'primero' | 'ultimo') {
      let hecho = false;
      void pulsaciones.then(() => (hecho = true));
      while (!hecho) {
        const siguiente = orden === 'primero' ? retenidas.shift() : retenidas.pop();
        siguiente?.();
        await esperarUnPoco();
      }
    }
    return { retener, cambioC, soltar };
  }

  it.each(['primero', 'ultimo'] as const)(
    'a change asked for while an undo is on its way applies to what the undo restored (replies %s)',
    async (orden) => {
      await cambio('v1');
      await cambio('v2');
      const { cambioC, soltar } = respuestasRetenidas();
      const deshecho = deshacerCambio();
      const cambiado = cambioC();
      await esperarUnPoco();
      // The change is sent only once the undo has answered.
      expect(enviados('restaurar_proyecto')).toBe(1);
      await soltar(Promise.all([deshecho, cambiado]), orden);
      expect(nombreActual()).toBe('v1+C');
      expect(guardado.institucion.nombre).toBe('v1+C');
      expect(nombres(historial.atras)).toEqual(['v0', 'v1']);
      expect(historial.adelante).toHaveLength(0);

      // Undoing C gives back v1, the state the user had just before C.
      await soltar(deshacerCambio(), orden);
      expect(avisoActual.texto).toBe('Se deshizo: poner C');
      expect(nombreActual()).toBe('v1');
      expect(nombres(historial.adelante)).toEqual(['v1+C']);
    },
  );

  it('a generation starts from what the undo before it restored, and never holds undo back', async () => {
    await cambio('v1');
    await cambio('v2');
    const { soltar } = respuestasRetenidas();
    const generacion = diferido<unknown>();
    anfitrion.responder('generar_horario', () => generacion.promesa);
    const deshecho = deshacerCambio();
    const generando = iniciarGeneracion(15);
    await esperarUnPoco();
    expect(enviados('generar_horario')).toBe(0);
    await soltar(deshecho, 'primero');
    await esperarUnPoco();
    expect(enviados('generar_horario')).toBe(1);

    // While the run goes on, undo and redo answer at once.
    await soltar(deshacerCambio(), 'primero');
    expect(nombreActual()).toBe('v0');
    await soltar(rehacerCambio(), 'primero');
    expect(nombreActual()).toBe('v1');
    expect(estadoGeneracion.activa).toBe(true);

    generacion.resolver({
      proyecto: nombrado('v1 generado'),
      resumen: RESUMEN,
    });
    await generando;
    expect(nombreActual()).toBe('v1 generado');
    expect(nombres(historial.atras)).toEqual(['v0', 'v1']);
    expect(historial.atras.at(-1)?.que).toBe('generar el horario');
    expect(historial.adelante).toHaveLength(0);
  });

  it('a change whose reply comes after a generation merged records the merged project as before', async () => {
    await cambio('v1');
    const generacion = diferido<unknown>();
    anfitrion.responder('generar_horario', () => generacion.promesa);
    const generando = iniciarGeneracion(15);
    await esperarUnPoco();
    // The back end merges the run first and then applies C, whose reply comes after the run's.
    const respuestaC = diferido<Proyecto>();
    const cambiado = cambiarConDeshacer(() => respuestaC.promesa, 'poner C');
    await esperarUnPoco();
    generacion.resolver({
      proyecto: nombrado('v1 generado'),
      resumen: RESUMEN,
    });
    await generando;
    respuestaC.resolver(nombrado('v1 generado+C'));
    await cambiado;
    expect(nombreActual()).toBe('v1 generado+C');
    expect(nombres(historial.atras)).toEqual(['v0', 'v1', 'v1 generado']);
    expect(historial.atras.map((entrada) => entrada.que).slice(-2)).toEqual([
      'generar el horario',
      'poner C',
    ]);
  });

  it('a step that fails lets the steps behind it run, and rejects nothing', async () => {
    await cambio('v1');
    const registro = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    // A reply without its project: the step fails in the page itself, after the command.
    const carga = cambiarConResumen(async () => null as never, 'cargar la plantilla');
    const deshecho = deshacerCambio();
    await expect(carga).resolves.toBeNull();
    await expect(deshecho).resolves.toBeUndefined();
    expect(nombreActual()).toBe('v0');
    expect(historial.adelante.map((entrada) => entrada.que)).toEqual(['poner v1']);
    expect(registro).toHaveBeenCalledWith(expect.any(TypeError));
    registro.mockRestore();
  });
});

describe('the command object', () => {
  it('sends a move without a partner as null', async () => {
    anfitrion.responder('mover_clase', () => guardado);
    await api.moverClase('c1', 'lunes', 2);
    expect(anfitrion.llamadas.at(-1)).toEqual({
      comando: 'mover_clase',
      argumentos: { id: 'c1', dia: 'lunes', hora: 2, intercambiar_con: null },
    });
  });
});

describe('a generation that ends during a run of undos or redos', () => {
  const GENERADAS = ['g1', 'g2', 'g3'];
  const clase = (id: string): Clase => ({
    id,
    asignacion_id: 'a',
    dia: 'lunes',
    hora: 0,
    aula_id: null,
    fijada: false,
  });
  const ids = (proyecto: Proyecto) => proyecto.horario.map((cada) => cada.id).join(',');
  const esperarUnPoco = () => new Promise((listo) => setTimeout(listo, 0));

  /**
   * A back end that holds each restore and the generation until the test lets them go, and
   * makes a change at the moment its reply goes: replies come in the order it made them.
   */
  function backEnd() {
    const restauraciones: ((refusar: boolean) => void)[] = [];
    let generacion: (() => void) | null = null;
    anfitrion.responder('restaurar_proyecto', ({ proyecto }) => {
      const respuesta = diferido<Proyecto>();
      restauraciones.push((refusar) => {
        if (refusar) respuesta.rechazar(new Error('No se pudo guardar el archivo: disco lleno'));
        else respuesta.resolver((guardado = proyecto as Proyecto));
      });
      return respuesta.promesa;
    });
    anfitrion.responder('generar_horario', () => {
      const respuesta = diferido<unknown>();
      generacion = () => {
        guardado = { ...guardado, horario: GENERADAS.map(clase) };
        respuesta.resolver({ proyecto: guardado, resumen: RESUMEN });
      };
      return respuesta.promesa;
    });
    anfitrion.responder(
      'reemplazar_horario',
      ({ horario }) => (guardado = { ...guardado, horario: horario as Clase[] }),
    );
    /**
     * Lets the oldest restore go once it is on its way ('r'), or refuses it ('x'); 'g' lets the
     * generation go.
     */
    async function soltar(guion: string) {
      for (const paso of guion) {
        for (let vuelta = 0; paso !== 'g' && restauraciones.length === 0 && vuelta < 50; vuelta++) {
          await esperarUnPoco();
        }
        if (paso === 'g') generacion?.();
        else restauraciones.shift()?.(paso === 'x');
        await esperarUnPoco();
      }
    }
    return { soltar };
  }

  /** Places one class by hand, at once. */
  const poner = (id: string) =>
    cambiarHorario(async () => (guardado = { ...guardado, horario: [...guardado.horario, clase(id)] }));

  /**
   * The lists and the open project as one chain of states: each entry's description must be
   * what leads from its state to the next, and no state may be in the chain twice.
   */
  function comprobarCadena() {
    const actual = sesion.abierto?.proyecto as Proyecto;
    const adelante = [...historial.adelante].reverse();
    const estados = [
      ...historial.atras.map((entrada) => entrada.proyecto),
      actual,
      ...adelante.map((e) => e.proyecto),
    ];
    const que = [...historial.atras, ...adelante].map((entrada) => entrada.que);
    const pasos = que.map((descripcion, indice) => {
      const de = (estados[indice] as Proyecto).horario.map((cada) => cada.id);
      const a = (estados[indice + 1] as Proyecto).horario.map((cada) => cada.id);
      const unaMas = a.length === de.length + 1 && de.every((id, en) => a[en] === id);
      const hecho =
        a.join() === GENERADAS.join()
          ? 'generar el horario'
          : unaMas
            ? 'un cambio del horario'
            : `${de} → ${a}`;
      return { descripcion, hecho };
    });
    expect(pasos).toEqual(pasos.map(({ hecho }) => ({ descripcion: hecho, hecho })));
    expect(new Set(estados.map(ids)).size).toBe(estados.length);
    // The page and the file agree.
    expect(ids(actual)).toBe(ids(guardado));
  }

  // The generation's reply comes before the first, second or third restore's, while it is on
  // its way, or after all three; or before a restore that the back end then refuses.
  const GUIONES = ['grrr', 'rgrr', 'rrgr', 'rrrg', 'gxrr'];

  it.each(GUIONES)('undo: %s', async (guion) => {
    for (const id of ['m1', 'm2', 'm3', 'm4']) await poner(id);
    const { soltar } = backEnd();
    const generando = iniciarGeneracion(15);
    await esperarUnPoco();
    const pulsaciones = Promise.all([deshacerCambio(), deshacerCambio(), deshacerCambio()]);
    await soltar(guion);
    await Promise.all([pulsaciones, generando]);
    comprobarCadena();
    // Undoing everything left comes back to the empty timetable, one change at a time.
    anfitrion.responder('restaurar_proyecto', ({ proyecto }) => (guardado = proyecto as Proyecto));
    while (historial.atras.length > 0) await deshacerCambio();
    expect(ids(sesion.abierto?.proyecto as Proyecto)).toBe('');
  });

  it.each(GUIONES)('redo: %s', async (guion) => {
    for (const id of ['m1', 'm2', 'm3', 'm4']) await poner(id);
    for (let vez = 0; vez < 3; vez++) await deshacerCambio();
    const { soltar } = backEnd();
    const generando = iniciarGeneracion(15);
    await esperarUnPoco();
    const pulsaciones = Promise.all([rehacerCambio(), rehacerCambio(), rehacerCambio()]);
    await soltar(guion);
    await Promise.all([pulsaciones, generando]);
    comprobarCadena();
    expect(queDeshacer()).toBe('generar el horario');
  });
});

// The page's side of the window's bridge, run before the page's own script. It gives the page
// `window.orvi` (its contract is written at the top of web/src/api/puente.ts). Each request is
// posted to the window as one JSON text: a command as the command layer's call
// {"id", "comando", "argumentos"}, a desktop facility as {"facilidad", "id", "datos"}. Answers
// ({"id", "respuesta"} or {"id", "error"}) and events ({"evento", "datos"}) wait in the
// window's mailbox, which this script reads when told to, one read at a time, and delivers in
// the order in which the program sent them. Each id begins with this page load's own token,
// so that an answer meant for an earlier load of the page is ignored.
(() => {
  'use strict';

  const canal = window.webkit.messageHandlers.orviPuente;
  const BUZON = 'orvi://app/_puente/buzon';
  const PAGINA = Array.from(crypto.getRandomValues(new Uint32Array(4)), (n) => n.toString(16)).join('-');
  const pendientes = new Map();
  const oyentes = new Map();
  let siguiente = 0;
  let leyendo = false;
  let otraVez = false;

  // `mensaje` gives the request's message for its id.
  function enviar(mensaje) {
    return new Promise((resolver, rechazar) => {
      const id = `${PAGINA}:${++siguiente}`;
      pendientes.set(id, { resolver, rechazar });
      try {
        canal.postMessage(JSON.stringify(mensaje(id)));
      } catch (fallo) {
        pendientes.delete(id);
        rechazar(fallo);
      }
    });
  }

  const pedir = (facilidad, datos) => enviar((id) => ({ facilidad, id, datos }));

  function entregar(mensaje) {
    if ('evento' in mensaje) {
      for (const oyente of oyentes.get(mensaje.evento) ?? []) {
        try {
          oyente(mensaje.datos);
        } catch (fallo) {
          reportError(fallo);
        }
      }
      return;
    }
    const pendiente = pendientes.get(mensaje.id);
    if (!pendiente) return;
    pendientes.delete(mensaje.id);
    if ('error' in mensaje) pendiente.rechazar(new Error(mensaje.error));
    else pendiente.resolver(mensaje.respuesta);
  }

  async function leerBuzon() {
    if (leyendo) {
      otraVez = true;
      return;
    }
    leyendo = true;
    try {
      do {
        otraVez = false;
        const respuesta = await fetch(BUZON, { cache: 'no-store' });
        const mensajes = await respuesta.json();
        mensajes.forEach(entregar);
      } while (otraVez);
    } catch (fallo) {
      reportError(fallo);
    } finally {
      leyendo = false;
    }
  }

  const orvi = Object.freeze({
    invocar: (comando, argumentos) => enviar((id) => ({ id, comando, argumentos })),
    escuchar(evento, manejador) {
      oyentes.set(evento, [...(oyentes.get(evento) ?? []), manejador]);
    },
    abrirArchivo: (opciones) => pedir('abrirArchivo', opciones),
    guardarArchivo: (opciones) => pedir('guardarArchivo', opciones),
    preguntar: (pregunta) => pedir('preguntar', pregunta),
    mostrarEnCarpeta: (ruta) => pedir('mostrarEnCarpeta', { ruta }),
    abrirConAplicacion: (ruta) => pedir('abrirConAplicacion', { ruta }),
    version: () => pedir('version', {}),
  });

  Object.defineProperty(window, 'orvi', { value: orvi });
  Object.defineProperty(window, '__orviBuzon', { value: leerBuzon });
})();

// The page's speed in Chromium, on the largest example school with a full week, against the
// windowless host: from dropping a class to the redrawn grid, from taking a class to its hints,
// from pressing a screen's entry to that screen drawn, and the same drop once sixty undo entries
// are held. Run by hand from web/ with `npm run banco`, on a quiet machine; it prints figures
// and judges nothing. Each figure ends at the first frame painted after the change.
//
// The host is reached here through the browser driver and a pipe, which the program's own window
// does not use; the drop is therefore given whole and without its command, which is measured
// apart.

import { llenarHorario } from '../../web/e2e/llenar';
import { test, type Page } from '../../web/e2e/orvi';

const VECES = 15;

interface Medida {
  nombre: string;
  tiempos: number[];
}

function informe(medidas: Medida[]): string {
  const filas = medidas.map(({ nombre, tiempos }) => {
    const orden = [...tiempos].sort((a, b) => a - b);
    const en = (parte: number) => orden[Math.min(orden.length - 1, Math.floor(parte * orden.length))] ?? NaN;
    return `${nombre.padEnd(46)} ${en(0.5).toFixed(1).padStart(7)} ${en(0.9).toFixed(1).padStart(7)} ${(orden.at(-1) ?? NaN).toFixed(1).padStart(7)}`;
  });
  return [
    `${'ms'.padEnd(46)} ${'mediana'.padStart(7)} ${'p90'.padStart(7)} ${'máx'.padStart(7)}`,
    ...filas,
  ].join('\n');
}

/** Installs in the page the helpers that time one change up to the next painted frame. */
async function prepararCronometro(page: Page): Promise<void> {
  await page.evaluate(() => {
    const puente = window.orvi!;
    const invocar = puente.invocar.bind(puente);
    const registro: { comando: string; ms: number }[] = [];
    puente.invocar = async (comando, argumentos) => {
      const inicio = performance.now();
      try {
        return await invocar(comando, argumentos);
      } finally {
        registro.push({ comando, ms: performance.now() - inicio });
      }
    };
    const cuadro = () =>
      new Promise<number>((listo) => requestAnimationFrame(() => setTimeout(() => listo(performance.now()))));
    /** Runs `hacer`, waits until `listo` holds, and gives the time to the frame after it. */
    const cronometrar = async (hacer: () => void, listo: () => boolean, comando?: string) => {
      registro.length = 0;
      const inicio = performance.now();
      hacer();
      while (!listo()) {
        if (performance.now() - inicio > 10_000) throw new Error('La página no cambió en 10 s.');
        await new Promise((siguiente) => setTimeout(siguiente, 0));
      }
      const fin = await cuadro();
      const enviado = registro
        .filter((entrada) => entrada.comando === comando)
        .reduce((suma, entrada) => suma + entrada.ms, 0);
      return { total: fin - inicio, comando: enviado };
    };
    Object.assign(window, { __cronometrar: cronometrar });
  });
}

/** Drops the class of the grid's first cell on the first cell below it that shows another: a swap. */
async function soltarUnaClase(page: Page): Promise<{ total: number; comando: number }> {
  return page.evaluate(async () => {
    const columna = [...document.querySelectorAll<HTMLElement>('.rejilla tbody tr:has(th.periodo)')].map(
      (fila) => fila.querySelector<HTMLElement>('td')!,
    );
    const origen = columna[0]!;
    const destino = columna.find((celda) => celda.textContent !== origen.textContent)!;
    const clase = origen.querySelector<HTMLElement>('.clase')!;
    const antes = destino.textContent;
    const datos = new DataTransfer();
    clase.dispatchEvent(new DragEvent('dragstart', { bubbles: true, dataTransfer: datos }));
    destino.dispatchEvent(
      new DragEvent('dragover', {
        bubbles: true,
        cancelable: true,
        dataTransfer: datos,
      }),
    );
    const cronometrar = (window as unknown as { __cronometrar: Function }).__cronometrar;
    return cronometrar(
      () =>
        destino.dispatchEvent(
          new DragEvent('drop', {
            bubbles: true,
            cancelable: true,
            dataTransfer: datos,
          }),
        ),
      () => destino.textContent !== antes,
      'mover_clase',
    );
  });
}

test('the page on the largest school with a full week', async ({ orvi, page }) => {
  test.setTimeout(600_000);
  await page.setViewportSize({ width: 1280, height: 820 });
  await orvi.iniciar(await orvi.colegioCambiado('grande.orvi', llenarHorario));
  await page.getByRole('heading', { name: 'Tu horario paso a paso' }).waitFor();
  await prepararCronometro(page);
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  const medidas: Medida[] = [];

  // Every screen, from its entry in the side bar.
  const pantallas = await lateral.getByRole('button').allTextContents();
  const abrir: Medida = {
    nombre: 'abrir una pantalla (la más lenta de cada vuelta)',
    tiempos: [],
  };
  const porPantalla = new Map<string, number[]>();
  for (let vuelta = 0; vuelta < 5; vuelta += 1) {
    // Each entry is opened from the one before it; the first from the last.
    await lateral.getByRole('button').last().click();
    let peor = 0;
    for (const [indice, nombre] of pantallas.entries()) {
      const { total } = await page.evaluate(async (cual) => {
        const boton = document.querySelectorAll<HTMLElement>('nav[aria-label="Pasos"] button')[cual]!;
        const antes = document.querySelector('main h1, h1')?.textContent;
        const cronometrar = (window as unknown as { __cronometrar: Function }).__cronometrar;
        return cronometrar(
          () => boton.click(),
          () =>
            boton.getAttribute('aria-current') === 'page' &&
            document.querySelector('h1')?.textContent !== antes,
        );
      }, indice);
      porPantalla.set(nombre.trim(), [...(porPantalla.get(nombre.trim()) ?? []), total]);
      peor = Math.max(peor, total);
    }
    abrir.tiempos.push(peor);
  }
  medidas.push(abrir);
  for (const [nombre, tiempos] of porPantalla) medidas.push({ nombre: `  ${nombre}`, tiempos });

  // The timetable editor: drops and hints.
  await lateral.getByRole('button', { name: 'Horarios' }).click();
  await page.locator('.rejilla .clase').first().waitFor();
  const medirSoltar = async (nombre: string) => {
    const total: number[] = [];
    const pagina: number[] = [];
    for (let vez = 0; vez < VECES; vez += 1) {
      const medida = await soltarUnaClase(page);
      total.push(medida.total);
      pagina.push(medida.total - medida.comando);
      await page.waitForTimeout(50);
    }
    medidas.push({
      nombre: `${nombre}: soltar hasta la rejilla, en total`,
      tiempos: total,
    });
    medidas.push({
      nombre: `${nombre}: lo que toma la página`,
      tiempos: pagina,
    });
  };
  await medirSoltar('horario lleno');

  const pistas: number[] = [];
  for (let vez = 0; vez < VECES; vez += 1) {
    const { total } = await page.evaluate(async () => {
      const clase = document.querySelectorAll<HTMLElement>('.rejilla .clase')[7]!;
      const cronometrar = (window as unknown as { __cronometrar: Function }).__cronometrar;
      return cronometrar(
        () => clase.click(),
        () => document.querySelector('.rejilla td.libre, .rejilla td.ocupado, .rejilla td.no_puede') !== null,
      );
    });
    pistas.push(total);
    await page.keyboard.press('Escape');
  }
  medidas.push({
    nombre: 'elegir una clase hasta ver sus pistas',
    tiempos: pistas,
  });

  // Sixty undo entries: the history holds sixty whole copies of the school.
  for (let vez = 0; vez < 60; vez += 1) await soltarUnaClase(page);
  await medirSoltar('con 60 pasos para deshacer');
  const deshacer: number[] = [];
  for (let vez = 0; vez < VECES; vez += 1) {
    const { total } = await page.evaluate(async () => {
      const celda = document.querySelector<HTMLElement>('.rejilla tbody td')!;
      const antes = celda.textContent;
      const cronometrar = (window as unknown as { __cronometrar: Function }).__cronometrar;
      return cronometrar(
        () =>
          window.dispatchEvent(
            new KeyboardEvent('keydown', {
              key: 'z',
              ctrlKey: true,
              bubbles: true,
            }),
          ),
        () => celda.textContent !== antes,
      );
    });
    deshacer.push(total);
  }
  medidas.push({
    nombre: 'con 60 pasos: Ctrl+Z hasta la rejilla, en total',
    tiempos: deshacer,
  });
  const memoria = await page.evaluate(
    () => (performance as unknown as { memory?: { usedJSHeapSize: number } }).memory?.usedJSHeapSize ?? 0,
  );

  console.log(
    `\n${informe(medidas)}\nmemoria de la página con 60 pasos: ${(memoria / 2 ** 20).toFixed(0)} MiB`,
  );
});

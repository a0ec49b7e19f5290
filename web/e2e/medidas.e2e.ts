// Sizes and places as the coordinator sees them: what fits beside what, in what proportion, and
// what stays in view. Measured on the rendered page, in Chromium at the window's sizes.

import type { Locator, Page } from '@playwright/test';
import { expect, test } from './orvi';
import { TAMSA } from './tamsa-datos';

const NOMBRE_LARGO = 'Institución Educativa Técnica Agropecuaria San José';

async function ancho(campo: Locator): Promise<number> {
  const caja = await campo.boundingBox();
  if (!caja) throw new Error('el campo no se ve');
  return caja.width;
}

/** How many times wider the first field is than the second. */
async function proporcion(ancho1: Locator, ancho2: Locator): Promise<number> {
  return (await ancho(ancho1)) / (await ancho(ancho2));
}

/** The width of the logo's sun and the size of its name, in rem. */
function logo(donde: Locator): Promise<{ sol: number; nombre: number }> {
  return donde.evaluate((elemento) => {
    const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
    const nombre = elemento.querySelector('.logo .nombre') as Element;
    return {
      sol: (elemento.querySelector('.logo svg')?.getBoundingClientRect().width ?? 0) / rem,
      nombre: parseFloat(getComputedStyle(nombre).fontSize) / rem,
    };
  });
}

test('a long school name is cut where the top bar ends, at every window size', async ({ orvi, page }) => {
  const ruta = await orvi.colegioCambiado('pequeno.orvi', (proyecto) => ({
    ...proyecto,
    institucion: { ...proyecto.institucion, nombre: NOMBRE_LARGO },
  }));
  await orvi.iniciar(ruta);
  // A change, so that "Deshacer" stands beside the school's button.
  await orvi.irA('Ajustes del colegio');
  await page.getByRole('button', { name: 'Guardar cambios' }).click();
  const barra = page.getByRole('banner');
  await expect(barra.getByRole('button', { name: 'Deshacer' })).toBeVisible();

  for (const [anchoVentana, altoVentana] of [
    [1920, 1080],
    [1280, 820],
    [1100, 820],
    [1000, 700],
    [960, 600],
  ] as const) {
    await page.setViewportSize({ width: anchoVentana, height: altoVentana });
    const medida = await barra.evaluate((elemento) => {
      // The controls of the bar, the school's button in place of the box that holds its menu.
      const controles = [...elemento.children].map((hijo) => hijo.querySelector(':scope > button') ?? hijo);
      const cajas = controles.map((control) => control.getBoundingClientRect());
      const nombre = elemento.querySelector('.nombre') as HTMLElement;
      return {
        derecha: elemento.getBoundingClientRect().right,
        cajas: cajas.map(({ left, right }) => ({ left, right })),
        nombre: { visible: nombre.clientWidth, entero: nombre.scrollWidth },
        corte: getComputedStyle(nombre).textOverflow,
      };
    });
    const donde = `a ${anchoVentana}×${altoVentana}`;
    // Each control of the bar ends before the next begins, and the last inside the bar.
    for (const [indice, caja] of medida.cajas.entries()) {
      const siguiente = medida.cajas[indice + 1]?.left ?? medida.derecha;
      expect(caja.right, `${donde}, el control ${indice + 1} de la barra`).toBeLessThanOrEqual(
        siguiente + 0.5,
      );
    }
    expect(medida.nombre.visible, donde).toBeGreaterThan(100);
    if (medida.nombre.entero > medida.nombre.visible) expect(medida.corte, donde).toBe('ellipsis');
  }
  // At the window's first size the whole name does not fit: it is cut.
  await page.setViewportSize({ width: 1280, height: 820 });
  const nombre = barra.locator('.nombre');
  expect(await nombre.evaluate((elemento) => elemento.scrollWidth > elemento.clientWidth)).toBe(true);
});

test('the assistant shows the day beside its plan on a wide window', async ({ orvi, page }) => {
  await orvi.iniciar();
  await page.getByRole('button', { name: /Crear un horario nuevo/ }).click();
  await orvi.enPantalla('Asistente inicial');
  await page.getByLabel('Nombre del colegio').fill('Colegio Norte');
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await page.getByRole('button', { name: 'Siguiente' }).click();
  const vista = page.getByRole('heading', { name: 'Así queda el día' });
  const entrada = page.getByLabel('Hora de entrada');
  const siguiente = page.getByRole('button', { name: 'Siguiente' });
  await expect(page.getByText('Salida a las 13:00')).toBeVisible();

  const derechaDeLaEntrada = async () => {
    const caja = await entrada.boundingBox();
    return (caja?.x ?? 0) + (caja?.width ?? 0);
  };
  // Two columns above 1100 pixels: the preview and the way on are in view without scrolling.
  expect((await vista.boundingBox())?.x).toBeGreaterThan(await derechaDeLaEntrada());
  await expect(vista).toBeInViewport();
  await expect(page.getByText('Salida a las 13:00')).toBeInViewport();
  await expect(siguiente).toBeInViewport();

  await page.setViewportSize({ width: 1100, height: 820 });
  expect((await vista.boundingBox())?.x).toBeLessThan(await derechaDeLaEntrada());
});

/** Whether the break's «Quitar» stands on the line of its fields, not under them. */
async function recreoEnUnaLinea(page: Page): Promise<boolean> {
  const centro = async (elemento: Locator) => {
    const caja = await elemento.boundingBox();
    if (!caja) throw new Error('el recreo no se ve');
    return caja.y + caja.height / 2;
  };
  const fila = page.locator('.recreo').first();
  const quitar = await centro(fila.getByRole('button', { name: 'Quitar' }));
  return Math.abs(quitar - (await centro(fila.getByLabel('Minutos del recreo')))) < 1;
}

test('a break fits on one line beside the day, in the assistant and the settings', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Ajustes del colegio');
  for (const [anchoVentana, altoVentana] of [
    [1101, 820],
    [1280, 820],
    [1920, 1080],
  ] as const) {
    await page.setViewportSize({ width: anchoVentana, height: altoVentana });
    expect(await recreoEnUnaLinea(page), `ajustes a ${anchoVentana}×${altoVentana}`).toBe(true);
  }

  // The settings screen has a «Nombre del colegio» of its own until the assistant replaces it.
  await orvi.desdeElMenu('Crear un horario nuevo');
  await page.getByLabel('Nombre del colegio').fill('Colegio Norte');
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await expect(page.getByText('Salida a las 13:00')).toBeVisible();
  for (const [anchoVentana, altoVentana] of [
    [1101, 820],
    [1280, 820],
    [1600, 1000],
  ] as const) {
    await page.setViewportSize({ width: anchoVentana, height: altoVentana });
    expect(await recreoEnUnaLinea(page), `asistente a ${anchoVentana}×${altoVentana}`).toBe(true);
  }
});

test('the fields of a row keep their proportions, and the logo its size', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  const lateral = page.locator('.lateral');
  expect(await logo(lateral)).toEqual({ sol: expect.closeTo(4, 2), nombre: expect.closeTo(2.2, 2) });

  await orvi.irA('Ajustes del colegio');
  expect(await proporcion(page.getByLabel('Nombre del colegio'), page.getByLabel('Año escolar'))).toBeCloseTo(
    3,
    1,
  );

  await orvi.irA('Asignaturas');
  await page.getByRole('button', { name: '+ Nueva asignatura' }).first().click();
  let dialogo = page.getByRole('dialog', { name: 'Nueva asignatura' });
  expect(
    await proporcion(dialogo.getByLabel('Nombre', { exact: true }), dialogo.getByLabel('Abreviatura')),
  ).toBeCloseTo(3, 1);
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();

  await orvi.irA('Docentes');
  await page.getByRole('button', { name: '+ Nuevo docente' }).first().click();
  dialogo = page.getByRole('dialog', { name: 'Nuevo docente' });
  const abreviatura = dialogo.getByLabel('Abreviatura');
  expect(await proporcion(dialogo.getByLabel('Nombres'), abreviatura)).toBeCloseTo(2, 1);
  expect(await proporcion(dialogo.getByLabel('Apellidos'), abreviatura)).toBeCloseTo(2, 1);
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();

  // The assistant's own bar carries the same small logo.
  await orvi.desdeElMenu('Crear un horario nuevo');
  expect(await logo(page.locator('.asistente'))).toEqual({
    sol: expect.closeTo(4, 2),
    nombre: expect.closeTo(2.2, 2),
  });
});

test('the new year’s "Continuar" waits for the copy it started', async ({ orvi, page }) => {
  const anterior = await orvi.colegio('pequeno.orvi', 'Horario 2025.orvi');
  await orvi.iniciar();
  orvi.alAbrir(anterior);
  await page.getByRole('button', { name: /Empezar un año nuevo/ }).click();
  const dialogo = page.getByRole('dialog', { name: 'Empezar un año nuevo' });
  const continuar = dialogo.getByRole('button', { name: 'Continuar' });

  // The copy is held on its way to the back end until the button has been looked at.
  let soltar = () => {};
  const suelto = new Promise<void>((resolver) => (soltar = resolver));
  await page.route('**/orvi', async (pedido) => {
    if (pedido.request().postData()?.includes('"nuevo_anio"')) await suelto;
    await pedido.continue();
  });
  orvi.alGuardar(`${orvi.carpeta}/Horario 2026.orvi`);
  await continuar.click();
  await expect(continuar).toBeDisabled();
  soltar();
  await expect(page.getByText(/Listo: se copiaron los datos sin el horario/)).toBeVisible();
});

test('the outcome of a load comes into view, with its warnings', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  const cargada = await orvi.cargarSuPlantilla();
  await expect(cargada).toBeVisible();
  await expect(cargada).toBeInViewport({ ratio: 0.99 });

  // A group whose site the file does not bring is left out, with a warning.
  const conAviso = {
    ...TAMSA,
    grupos: [
      ...TAMSA.grupos,
      {
        ...TAMSA.grupos[0],
        id: '0f1e2d3c-4b5a-4697-8877-665544332211',
        nombre: 'S',
        sede_id: '1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d',
      },
    ],
  };
  await orvi.irA('Conectar con Tamsa');
  const traer = page.getByRole('button', { name: 'Elegir archivo de Tamsa' });
  orvi.alAbrir(await orvi.archivo('para Orvi.json', JSON.stringify(TAMSA)));
  await traer.click();
  const traidos = page.getByRole('region', { name: 'Datos traídos desde Tamsa' });
  await expect(traidos).toBeInViewport({ ratio: 0.99 });
  // A second file, chosen from the top of the screen, replaces the outcome: it comes into view
  // again, now with its warning.
  await page.evaluate(() => window.scrollTo(0, 0));
  orvi.alAbrir(await orvi.archivo('para Orvi otra vez.json', JSON.stringify(conAviso)));
  await traer.click();
  await expect(traidos.getByText('Revisa esto')).toBeVisible();
  await expect(traidos).toBeInViewport({ ratio: 0.99 });
});

import { access, readFile } from 'node:fs/promises';
import type { Proyecto } from '../src/api/tipos';
import { expect, test, type Orvi, type Page } from './orvi';

test('generates a timetable, shows the result, undoes it and prints the new one', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Generar horario');
  await expect(page.getByText('Hay 354 horas de clase para poner en 12 grupos.')).toBeVisible();
  await page.getByText('Rápido', { exact: true }).click();
  // A double press starts one generation only.
  await page.getByRole('button', { name: 'Generar horario' }).last().dblclick();
  await expect(
    page.getByRole('heading', { name: /¡Listo! El horario está completo|casi completo/ }),
  ).toBeVisible({
    timeout: 30_000,
  });
  expect(orvi.enviados.filter((comando) => comando === 'generar_horario')).toHaveLength(1);
  // Every part of the sentence stands apart from the bold word before it.
  const calidad = String.raw`( Calidad: \p{L}+( \(quedan algunos huecos o asignaturas repetidas el mismo día\))?\.)?`;
  const huecos = String.raw`( Los docentes tienen en total \d+ horas? libres? sueltas? en la semana\.| Ningún docente tiene horas libres sueltas\.)?`;
  await expect(page.getByText(/Se pusieron \d+ de 354 clases\./)).toHaveText(
    new RegExp(String.raw`^Se pusieron \d+ de 354 clases\.${calidad}${huecos}\s*$`, 'u'),
  );

  await page.getByRole('button', { name: 'Volver al horario anterior' }).click();
  await expect(page.getByText('Se deshizo: generar el horario')).toBeVisible();
  await page.keyboard.press('Control+y');
  await orvi.irA('Horarios', page.getByRole('button', { name: 'Ver el horario' }));
  await expect(page.getByRole('region', { name: 'Clases por poner' })).toBeVisible();
  await expect(page.locator('.rejilla .clase').first()).toBeVisible();

  await orvi.irA('Exportar');
  const pdf = `${orvi.carpeta}/Horarios.pdf`;
  orvi.alGuardar(pdf);
  await page.getByRole('button', { name: 'Guardar PDF' }).click();
  // The outcome comes into view, below the format cards as it is.
  await expect(page.getByText(/Se guardó el PDF con \d+ páginas\./)).toBeInViewport();
  await access(pdf);
});

test('stops a generation and keeps the best timetable so far', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('grande.orvi'));
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  await orvi.irA('Generar horario');
  await page.getByText('A fondo', { exact: true }).click();
  await page.getByRole('button', { name: 'Generar horario' }).last().click();
  await expect(lateral.getByRole('button', { name: /Generar horario \d+%/ })).toBeVisible();
  await expect(page.getByText(/de 2478 clases puestas/)).toBeVisible({ timeout: 20_000 });

  // Other screens stay usable meanwhile, and coming back shows the same run.
  await orvi.irA('Grupos');
  await orvi.irA('Generar horario');
  // The stopping state lasts only until the generator answers, which can be at once: the page
  // notes whether it was ever drawn.
  await page.evaluate(() => {
    const pagina = window as unknown as { deteniendo?: boolean };
    new MutationObserver(() => {
      const titulo = [...document.querySelectorAll('h2')].some((h2) => h2.textContent === 'Deteniendo…');
      const boton = [...document.querySelectorAll('button')].find((boton) =>
        boton.textContent?.includes('Detener y usar lo mejor hasta ahora'),
      );
      if (titulo && boton?.disabled) pagina.deteniendo = true;
    }).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
  });
  await page.getByRole('button', { name: 'Detener y usar lo mejor hasta ahora' }).click();
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { deteniendo?: boolean }).deteniendo))
    .toBe(true);
  await expect(page.getByText('Se detuvo antes de terminar.')).toBeVisible({ timeout: 20_000 });
  await expect(lateral.getByRole('button', { name: 'Generar horario', exact: true })).toBeVisible();
});

/** Starts a generation of «grande.orvi», given two minutes, and waits for its first figures. */
async function generarAFondo(orvi: Orvi, page: Page): Promise<void> {
  await orvi.irA('Generar horario');
  await page.getByText('A fondo', { exact: true }).click();
  await page.getByRole('button', { name: 'Generar horario' }).last().click();
  await expect(page.getByText(/de 2478 clases puestas/)).toBeVisible({ timeout: 20_000 });
}

/** Every error notice the page shows from now on, for the end of the journey to read. */
async function anotarErrores(page: Page): Promise<() => Promise<string[]>> {
  await page.evaluate(() => {
    const vistos: string[] = [];
    (window as unknown as { errores: string[] }).errores = vistos;
    new MutationObserver(() => {
      for (const aviso of document.querySelectorAll('[role=alert]')) {
        const texto = aviso.textContent?.trim();
        if (texto && !vistos.includes(texto)) vistos.push(texto);
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
  return () => page.evaluate(() => (window as unknown as { errores: string[] }).errores);
}

/** Stops the open project's own run and reads how many classes its result placed. */
async function detenerYContar(page: Page, total: number): Promise<number> {
  await expect(page.getByText(new RegExp(`de ${total} clases puestas`))).toBeVisible({ timeout: 20_000 });
  await page.getByRole('button', { name: 'Detener y usar lo mejor hasta ahora' }).click();
  const frase = page.getByText(new RegExp(`Se pusieron \\d+ de ${total} clases\\.`));
  await expect(frase).toBeVisible({ timeout: 20_000 });
  return Number(/Se pusieron (\d+)/.exec((await frase.textContent()) ?? '')?.[1]);
}

const clasesDelArchivo = async (ruta: string) =>
  (JSON.parse(await readFile(ruta, 'utf8')) as Proyecto).horario.length;

test('opening another project during a generation stops it, and the other starts clean', async ({
  orvi,
  page,
}) => {
  const grande = await orvi.colegio('grande.orvi');
  const mediano = await orvi.colegio('mediano.orvi');
  await orvi.iniciar(grande);
  const errores = await anotarErrores(page);
  await generarAFondo(orvi, page);

  await orvi.desdeElMenu('Abrir otro horario', mediano);
  // The stop follows the open, so the run can only end in the project left behind.
  await expect.poll(() => orvi.enviados).toContain('detener_generacion');
  expect(orvi.enviados.indexOf('detener_generacion')).toBeGreaterThan(
    orvi.enviados.indexOf('abrir_proyecto'),
  );

  // None of the other school's run shows, and this school's own starts at once.
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  await expect(lateral.getByRole('button', { name: 'Generar horario', exact: true })).toBeVisible();
  await orvi.irA('Generar horario');
  await expect(page.getByRole('heading', { name: '¿Cuánto tiempo le damos?' })).toBeVisible();
  await page.getByRole('button', { name: 'Generar horario' }).last().click();
  const puestas = await detenerYContar(page, 885);
  expect(await clasesDelArchivo(mediano)).toBe(puestas);
  expect(await clasesDelArchivo(grande)).toBe(0);
  expect(await errores()).toEqual([]);
});

test('closing a project during a generation and opening it again shows what its file holds', async ({
  orvi,
  page,
}) => {
  const grande = await orvi.colegio('grande.orvi');
  await orvi.iniciar(grande);
  const errores = await anotarErrores(page);
  await generarAFondo(orvi, page);

  await orvi.desdeElMenu('Cerrar este horario');
  await page.getByRole('button', { name: /grande/ }).click();
  await orvi.enPantalla('Inicio');
  await expect(page.getByText('Colegio: Colegio de ejemplo (grande)')).toBeVisible();

  // A fresh start: no run, nothing to undo, and the file as the page shows it.
  await expect(page.getByRole('banner').getByRole('button', { name: 'Deshacer' })).toHaveCount(0);
  await orvi.irA('Generar horario');
  await expect(page.getByRole('heading', { name: '¿Cuánto tiempo le damos?' })).toBeVisible();
  await page.getByRole('button', { name: 'Generar horario' }).last().click();
  const puestas = await detenerYContar(page, 2478);
  expect(await clasesDelArchivo(grande)).toBe(puestas);
  // Its undo goes back to the file as it was opened, which held no timetable.
  await page.getByRole('button', { name: 'Volver al horario anterior' }).click();
  await expect(page.getByText('Se deshizo: generar el horario')).toBeVisible();
  expect(await clasesDelArchivo(grande)).toBe(0);
  expect(await errores()).toEqual([]);
});

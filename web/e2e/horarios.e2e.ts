// The bar and the side panel of «Horarios», as they are seen at each window size and heard.

import type { Page } from '@playwright/test';
import { expect, test, type Orvi } from './orvi';

/** Opens «Horarios» and waits for its review, so that the journey ends with no command on its way. */
async function aHorarios(orvi: Orvi, page: Page) {
  const revisado = page.waitForResponse(
    (respuesta) =>
      respuesta.url().endsWith('/orvi') && !!respuesta.request().postData()?.includes('"revisar_horario"'),
  );
  await orvi.irA('Horarios');
  await expect(page.getByRole('combobox', { name: 'Elegir' })).toBeVisible();
  await revisado;
}

test('the chooser is no narrower on a wide window, and cuts a long name with an ellipsis', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar(await orvi.colegio('grande.orvi'));
  await aHorarios(orvi, page);
  // A teacher with classes in two jornadas: the bar holds the jornada's buttons as well.
  await page
    .getByRole('group', { name: 'Ver horario por' })
    .getByRole('button', { name: 'Docentes' })
    .click();
  const elegir = page.getByRole('combobox', { name: 'Elegir' });
  const siguiente = page.getByRole('button', { name: 'Siguiente', exact: true }).first();
  while ((await page.getByRole('group', { name: 'Jornada' }).count()) === 0) await siguiente.click();

  const anchos: number[] = [];
  const tamanos: [number, number][] = [
    [1280, 820],
    [1600, 1000],
    [1920, 1080],
  ];
  for (const [ancho, alto] of tamanos) {
    await page.setViewportSize({ width: ancho, height: alto });
    const caja = await elegir.boundingBox();
    anchos.push(caja?.width ?? 0);
  }
  expect(anchos).toEqual([...anchos].sort((a, b) => a - b));
  expect(await elegir.evaluate((lista) => getComputedStyle(lista).textOverflow)).toBe('ellipsis');
});

test('an entry under «Por poner» is named in words', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await aHorarios(orvi, page);
  const pendientes = page.getByRole('region', { name: 'Clases por poner' });
  const primera = pendientes.getByRole('button').first();
  const nombre = (await primera.getAttribute('aria-label')) ?? '';
  // «Matemáticas, Ana Pérez, faltan 5 horas»: no abbreviation run into the name, no «×».
  expect(nombre).toMatch(/^[^,]+, [^,]+, faltan? \d+ horas?$/);
  const asignatura = (await primera.locator('b').textContent())?.trim() ?? '';
  expect(nombre.startsWith(`${asignatura}, `)).toBe(true);
  await expect(pendientes.getByRole('button', { name: /×/ })).toHaveCount(0);
});

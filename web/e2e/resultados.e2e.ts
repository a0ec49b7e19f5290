// The outcome of a file operation, as the screen shows it: clear of the notice that comes with it,
// and only while what it tells of is still in the project.

import type { Locator, Page } from '@playwright/test';
import { expect, test, type Orvi } from './orvi';
import { TAMSA } from './tamsa-datos';

/** The controls of `zona` that the notice's box overlaps, by name. */
async function bajoElAviso(zona: Locator, aviso: Locator): Promise<string[]> {
  const encima = await aviso.boundingBox();
  if (!encima) throw new Error('el aviso no se ve');
  return zona.evaluate((nodo, caja) => {
    const tapados: string[] = [];
    for (const control of nodo.querySelectorAll<HTMLElement>('button, input, select, a')) {
      const { left, top, right, bottom } = control.getBoundingClientRect();
      const ancho = Math.min(right, caja.x + caja.width) - Math.max(left, caja.x);
      const alto = Math.min(bottom, caja.y + caja.height) - Math.max(top, caja.y);
      if (ancho > 0 && alto > 0) tapados.push(control.textContent?.trim() ?? '');
    }
    return tapados;
  }, encima);
}

const cargarPlantilla = (orvi: Orvi): Promise<Locator> => orvi.cargarSuPlantilla();

async function traerDeTamsa(orvi: Orvi, page: Page): Promise<Locator> {
  await orvi.irA('Conectar con Tamsa');
  orvi.alAbrir(await orvi.archivo('para Orvi.json', JSON.stringify(TAMSA)));
  await page.getByRole('button', { name: 'Elegir archivo de Tamsa' }).click();
  return page.getByRole('region', { name: 'Datos traídos desde Tamsa' });
}

const CARGAS = [
  ['a template load', cargarPlantilla, 'Plantilla cargada'],
  ['an import from Tamsa', traerDeTamsa, 'Datos traídos desde Tamsa'],
] as const;

const TAMANOS: [number, number][] = [
  [1280, 820],
  [1920, 1080],
  [960, 600],
];

for (const [ancho, alto] of TAMANOS) {
  for (const [que, cargar, aviso] of CARGAS) {
    test(`the notice of ${que} covers none of its outcome’s buttons at ${ancho}×${alto}`, async ({
      orvi,
      page,
    }) => {
      await page.setViewportSize({ width: ancho, height: alto });
      await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
      const resultado = await cargar(orvi, page);
      const notice = page.getByRole('status').filter({ hasText: aviso });
      await expect(notice).toBeVisible();
      await expect(resultado.getByRole('button', { name: 'Revisar asignaciones' })).toBeInViewport();
      expect(await bajoElAviso(resultado, notice)).toEqual([]);
    });
  }
}

test('the outcome of a load goes once the load is undone', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  for (const [, cargar] of CARGAS) {
    const resultado = await cargar(orvi, page);
    await expect(resultado).toBeVisible();
    await page.getByRole('banner').getByRole('button', { name: 'Deshacer' }).click();
    // The restore has been answered (the journey ends with no command on its way).
    await expect(page.locator('.aviso').getByText(/^Se deshizo: /)).toBeVisible();
    await expect(resultado).toHaveCount(0);
  }
});

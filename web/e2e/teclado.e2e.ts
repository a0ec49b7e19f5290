import type { Page } from '@playwright/test';
import { llenarHorario } from './llenar';
import { expect, test, type Pantalla } from './orvi';

/**
 * Presses Tab until the focus comes round again and gives the controls that it never reached:
 * every visible, enabled control of the page (or of the open dialog) must be. Of a set of
 * radio buttons one stop is enough, since the arrows move within it.
 */
async function sinAlcanzar(page: Page): Promise<string[]> {
  const total = await page.evaluate(() => {
    const raiz = document.querySelector('dialog[open]') ?? document.body;
    const controles = [
      ...raiz.querySelectorAll<HTMLElement>('button, select, input, textarea, a[href], [tabindex="0"]'),
    ].filter((control) => !control.matches(':disabled') && control.getClientRects().length > 0);
    controles.forEach((control, indice) => (control.dataset.tecla = String(indice)));
    return controles.length;
  });
  const alcanzados = new Set<string>();
  for (let vuelta = 0; vuelta < total + 5; vuelta += 1) {
    await page.keyboard.press('Tab');
    const marca = await page.evaluate(() => {
      const activo = document.activeElement as HTMLElement | null;
      if (activo instanceof HTMLInputElement && activo.type === 'radio') {
        document
          .querySelectorAll<HTMLElement>(`input[type="radio"][name="${activo.name}"]`)
          .forEach((otro) => (otro.dataset.alcanzado = ''));
      }
      return activo?.dataset.tecla ?? null;
    });
    if (marca !== null) alcanzados.add(marca);
  }
  return page.evaluate(
    (vistos) =>
      [...document.querySelectorAll<HTMLElement>('[data-tecla]')]
        .filter(
          (control) =>
            !vistos.includes(control.dataset.tecla ?? '') && control.dataset.alcanzado === undefined,
        )
        .map(
          (control) => control.getAttribute('aria-label') ?? control.textContent?.trim() ?? control.outerHTML,
        ),
    [...alcanzados],
  );
}

test('every control of every screen can be reached from the keyboard', async ({ orvi, page }) => {
  test.setTimeout(180_000);
  await orvi.iniciar(await orvi.colegioCambiado('pequeno.orvi', llenarHorario));
  expect(await sinAlcanzar(page)).toEqual([]);
  // Every screen of the side bar, by the name that each entry gives it, and the settings.
  const entradas = await page
    .getByRole('navigation', { name: 'Pasos' })
    .getByRole('button')
    .evaluateAll((botones) => botones.map((boton) => boton.getAttribute('title') as Pantalla));
  const pantallas: Pantalla[] = [...entradas, 'Ajustes del colegio'];
  for (const pantalla of pantallas) {
    await orvi.irA(pantalla);
    expect(await sinAlcanzar(page), pantalla).toEqual([]);
  }

  // A dialog keeps the focus inside it, and all of its controls are reached.
  await orvi.irA('Docentes');
  await page.getByRole('button', { name: 'Editar' }).first().click();
  await expect(page.getByRole('dialog', { name: 'Editar docente' })).toBeVisible();
  expect(await sinAlcanzar(page), 'Editar docente').toEqual([]);
  await page.keyboard.press('Escape');

  // The editor with a class taken from the keyboard: its cells, detail card and pending list.
  await orvi.irA('Horarios');
  await page.locator('.rejilla .clase').first().focus();
  await page.keyboard.press('Enter');
  await expect(page.getByRole('button', { name: 'Fijar' })).toBeVisible();
  expect(await sinAlcanzar(page), 'Horarios con una clase elegida').toEqual([]);
});

import type { Locator, Page } from '@playwright/test';
import { llenarHorario } from './llenar';
import { expect, test } from './orvi';

const pasos = (page: Page) => page.getByRole('navigation', { name: 'Pasos' });

/** Whether a point inside the element, near its left edge, is drawn by the element itself. */
function estaEncima(elemento: Locator): Promise<boolean> {
  return elemento.evaluate((nodo) => {
    const caja = nodo.getBoundingClientRect();
    return nodo.contains(document.elementFromPoint(caja.x + 4, caja.y + caja.height / 2));
  });
}

test('a refusal is shown, announced and closed above the form dialog, which stays open', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await pasos(page)
    .getByRole('button', { name: /Docentes/ })
    .click();
  await page.getByRole('button', { name: '+ Nuevo docente' }).click();
  const dialogo = page.getByRole('dialog', { name: 'Nuevo docente' });
  await dialogo.getByRole('button', { name: 'Guardar' }).click();

  const aviso = page.getByRole('alert');
  await expect(aviso).toContainText('Falta escribir el nombre del docente.');
  expect(await estaEncima(aviso)).toBe(true);
  await aviso.getByRole('button', { name: 'Cerrar' }).click();
  await expect(aviso).toHaveCount(0);
  await expect(dialogo).toBeVisible();

  // A notice still shown when the dialog closes stays where it was, for the rest of its time.
  await dialogo.getByRole('button', { name: 'Guardar' }).click();
  await expect(aviso).toBeVisible();
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  await expect(dialogo).toHaveCount(0);
  await expect(aviso).toContainText('Falta escribir el nombre del docente.');
  expect(await estaEncima(aviso)).toBe(true);
});

test('undo and redo do nothing while a form dialog is open', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await pasos(page)
    .getByRole('button', { name: /Grupos/ })
    .click();
  await page.getByRole('button', { name: 'Editar' }).first().click();
  await page.getByRole('dialog').getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(page.getByRole('button', { name: 'Deshacer' })).toBeVisible();

  await page.getByRole('button', { name: 'Editar' }).first().click();
  const dialogo = page.getByRole('dialog', { name: 'Editar grupo' });
  // Out of the text fields, where the keys would edit the text instead.
  await dialogo.getByRole('button', { name: 'Cancelar' }).focus();
  for (const tecla of ['Control+z', 'Control+y', 'Control+Shift+z']) await page.keyboard.press(tecla);
  await expect(dialogo).toBeVisible();
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  expect(orvi.enviados).not.toContain('restaurar_proyecto');

  await page.keyboard.press('Control+z');
  await expect(page.getByRole('button', { name: 'Deshacer' })).toHaveCount(0);
  expect(orvi.enviados).toContain('restaurar_proyecto');
});

test('a disabled list box is drawn disabled', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegioCambiado('grande.orvi', llenarHorario));
  await pasos(page)
    .getByRole('button', { name: /Grupos/ })
    .click();
  await page.getByRole('button', { name: 'Editar' }).first().click();
  const dialogo = page.getByRole('dialog', { name: 'Editar grupo' });
  const jornada = dialogo.getByLabel('Jornada');
  await expect(jornada).toBeDisabled();
  const aspecto = (lista: Locator) =>
    lista.evaluate((nodo) => {
      const estilo = getComputedStyle(nodo);
      return { fondo: estilo.backgroundColor, texto: estilo.color, puntero: estilo.cursor };
    });
  const habilitada = await aspecto(dialogo.getByLabel('Aula fija (opcional)'));
  const deshabilitada = await aspecto(jornada);
  expect(deshabilitada.fondo).not.toBe(habilitada.fondo);
  expect(deshabilitada.texto).not.toBe(habilitada.texto);
  expect(deshabilitada.puntero).toBe('not-allowed');
});

test('the help and about dialogs take the colour of the screen shown', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await pasos(page)
    .getByRole('button', { name: /Grupos/ })
    .click();
  const verdeDeGrupos = 'rgb(21, 128, 61)';
  const colorDe = (dialogo: Locator) =>
    dialogo.locator('header').evaluate((cabecera) => getComputedStyle(cabecera).borderTopColor);

  await page.getByRole('button', { name: 'Ayuda' }).click();
  expect(await colorDe(page.getByRole('dialog', { name: 'Ayuda: Grupos' }))).toBe(verdeDeGrupos);
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Acerca de Orvi' }).click();
  expect(await colorDe(page.getByRole('dialog', { name: 'Acerca de Orvi' }))).toBe(verdeDeGrupos);
});

test('Escape closes the dialog alone, not what stands behind it', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegioCambiado('pequeno.orvi', llenarHorario));
  await pasos(page).getByRole('button', { name: 'Horarios' }).click();
  await page.locator('.rejilla td').getByRole('button').first().click();
  const detalle = page.locator('.detalle');
  await expect(detalle).toBeVisible();

  await page.getByRole('button', { name: 'Ayuda' }).click();
  const ayuda = page.getByRole('dialog', { name: 'Ayuda: Horarios' });
  await expect(ayuda).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(ayuda).toHaveCount(0);
  await expect(detalle).toBeVisible();

  // With no dialog open, Escape is the screen's again.
  await page.keyboard.press('Escape');
  await expect(detalle).toHaveCount(0);
});

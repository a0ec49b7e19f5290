import type { Locator, Page } from '@playwright/test';
import { llenarHorario } from './llenar';
import { expect, test, type Orvi, type Pantalla } from './orvi';

/** Whether a point inside the element, near its left edge, is drawn by the element itself. */
function estaEncima(elemento: Locator): Promise<boolean> {
  return elemento.evaluate((nodo) => {
    const caja = nodo.getBoundingClientRect();
    return nodo.contains(document.elementFromPoint(caja.x + 4, caja.y + caja.height / 2));
  });
}

/** Opens «+ nuevo» on its screen of the small school and saves it empty; gives the dialog. */
async function dialogoRechazado(
  orvi: Orvi,
  page: Page,
  pantalla: Pantalla = 'Docentes',
  nuevo = 'Nuevo docente',
) {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA(pantalla);
  await page.getByRole('button', { name: `+ ${nuevo}` }).click();
  const dialogo = page.getByRole('dialog', { name: nuevo });
  await dialogo.getByRole('button', { name: 'Guardar' }).click();
  return dialogo;
}

test('a refusal is shown, announced and closed above the form dialog, which stays open', async ({
  orvi,
  page,
}) => {
  const dialogo = await dialogoRechazado(orvi, page);

  const aviso = page.getByRole('alert');
  await expect(aviso).toContainText('Falta escribir el nombre del docente.');
  expect(await estaEncima(aviso)).toBe(true);
  await aviso.getByRole('button', { name: 'Cerrar' }).click();
  await expect(aviso).toHaveCount(0);
  await expect(dialogo).toBeVisible();

  // A notice still shown when the dialog closes goes back to the page for the rest of its time,
  // announced once: not read out again for the move.
  await dialogo.getByRole('button', { name: 'Guardar' }).click();
  await expect(aviso).toBeVisible();
  // Long enough to be read out where it first showed.
  await page.waitForTimeout(1500);
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  await expect(dialogo).toHaveCount(0);
  const movido = page.locator('.aviso');
  await expect(movido).toContainText('Falta escribir el nombre del docente.');
  expect(await estaEncima(movido)).toBe(true);
  await expect(page.getByRole('alert')).toHaveCount(0);

  // A new notice is announced wherever it is shown.
  await page.getByRole('button', { name: '+ Nuevo docente' }).click();
  await dialogo.getByRole('button', { name: 'Guardar' }).click();
  await expect(dialogo.getByRole('alert')).toContainText('Falta escribir el nombre del docente.');
});

test('a dialog that the browser closes gives the page back', async ({ orvi, page }) => {
  const dialogo = await dialogoRechazado(orvi, page);
  await expect(page.getByRole('alert')).toBeVisible();

  await dialogo.evaluate((nodo: HTMLDialogElement) => nodo.close());
  // Its owner heard of it, and the notice is drawn on the page again.
  await expect(page.locator('dialog')).toHaveCount(0);
  await expect(page.locator('.aviso')).toBeVisible();
});

/**
 * The controls of the dialog that the notice covers, by name: each control's box, cut to what its
 * scrolling ancestors show of it, against the notice's box.
 */
async function tapados(dialogo: Locator, aviso: Locator): Promise<string[]> {
  return dialogo.evaluate(
    (caja, nodoAviso) => {
      const encima = nodoAviso.getBoundingClientRect();
      const tapados: string[] = [];
      for (const control of caja.querySelectorAll<HTMLElement>('button, input, select, textarea, a')) {
        if (nodoAviso.contains(control)) continue;
        let { left, top, right, bottom } = control.getBoundingClientRect();
        for (let padre = control.parentElement; padre && padre !== caja; padre = padre.parentElement) {
          if (getComputedStyle(padre).overflowY === 'visible') continue;
          const recorte = padre.getBoundingClientRect();
          left = Math.max(left, recorte.left);
          top = Math.max(top, recorte.top);
          right = Math.min(right, recorte.right);
          bottom = Math.min(bottom, recorte.bottom);
        }
        const ancho = Math.min(right, encima.right) - Math.max(left, encima.left);
        const alto = Math.min(bottom, encima.bottom) - Math.max(top, encima.top);
        if (ancho > 0 && alto > 0) {
          const nombre = control.getAttribute('aria-label') ?? control.textContent?.trim() ?? '';
          tapados.push(`${control.tagName.toLowerCase()} «${nombre || control.id}»`);
        }
      }
      return tapados;
    },
    await aviso.elementHandle(),
  );
}

// A short form and a tall one, at the window's first and smallest sizes.
const TAMANOS: [number, number][] = [
  [1280, 820],
  [960, 600],
];
const FORMULARIOS: [Pantalla, string, string][] = [
  ['Asignaturas', 'Nueva asignatura', 'Falta escribir el nombre de la asignatura.'],
  ['Docentes', 'Nuevo docente', 'Falta escribir el nombre del docente.'],
];

for (const [ancho, alto] of TAMANOS) {
  for (const [pantalla, nuevo, rechazo] of FORMULARIOS) {
    test(`a refusal in «${nuevo}» at ${ancho}×${alto} covers none of its controls`, async ({
      orvi,
      page,
    }) => {
      await page.setViewportSize({ width: ancho, height: alto });
      const dialogo = await dialogoRechazado(orvi, page, pantalla, nuevo);
      const aviso = page.getByRole('alert');
      await expect(aviso).toContainText(rechazo);
      expect(await tapados(dialogo, aviso)).toEqual([]);
    });
  }
}

test('closing a notice from the keyboard leaves the focus in the dialog', async ({ orvi, page }) => {
  const dialogo = await dialogoRechazado(orvi, page);
  const guardar = dialogo.getByRole('button', { name: 'Guardar' });
  const aviso = page.getByRole('alert');
  await aviso.getByRole('button', { name: 'Cerrar' }).focus();
  await page.keyboard.press('Enter');
  await expect(aviso).toHaveCount(0);
  // Back where it was before it went to the notice.
  await expect(guardar).toBeFocused();
});

test('undo and redo do nothing while a form dialog is open', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Grupos');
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
  await orvi.enCalma();
  expect(orvi.enviados).not.toContain('restaurar_proyecto');

  await page.keyboard.press('Control+z');
  await expect(page.getByRole('button', { name: 'Deshacer' })).toHaveCount(0);
  expect(orvi.enviados).toContain('restaurar_proyecto');
});

test('a disabled list box is drawn disabled', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegioCambiado('grande.orvi', llenarHorario));
  await orvi.irA('Grupos');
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
  await orvi.irA('Grupos');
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
  await orvi.irA('Horarios');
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

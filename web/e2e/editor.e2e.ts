import type { Page } from '@playwright/test';
import { expect, test } from './orvi';

/** The cell of a day (column from 0) and a period (row from 0) of the grid shown. */
function celda(page: Page, dia: number, hora: number) {
  return page.locator('.rejilla tbody tr:has(th.periodo)').nth(hora).locator('td').nth(dia);
}

test('places by tap and by drag, swaps, pins, finds a clash and undoes in the editor', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Horarios');
  const pendientes = page.getByRole('region', { name: 'Clases por poner' });
  const choques = page.getByRole('region', { name: /Choques/ });
  await expect(page.getByLabel('Elegir')).toHaveValue(/./);
  await expect(choques.getByText('Sin choques.')).toBeVisible();

  // Tap to place: the assignment stays taken while it has hours left, so the next goes at once.
  const matematicas = pendientes.getByRole('button', { name: /Matemáticas/ });
  await expect(matematicas).toContainText('×5');
  await matematicas.click();
  await expect(page.getByText('El docente no puede')).toBeVisible();
  await page.getByRole('button', { name: 'Poner aquí: Lunes, 1ª hora' }).click();
  await expect(celda(page, 0, 0)).toContainText('MAT');
  await expect(matematicas).toContainText('×4');
  await expect(page.getByRole('button', { name: 'Poner aquí: Martes, 1ª hora' })).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('button', { name: /^Poner aquí/ })).toHaveCount(0);

  // Drag a pending entry into a cell, then drop the placed class on it: the two swap.
  await pendientes.getByRole('button', { name: /Lengua Castellana/ }).dragTo(celda(page, 0, 1));
  await expect(celda(page, 0, 1)).toContainText('LC');
  await celda(page, 0, 0)
    .getByRole('button')
    .dragTo(celda(page, 0, 1));
  await expect(celda(page, 0, 0)).toContainText('LC');
  await expect(celda(page, 0, 1)).toContainText('MAT');

  // Dropping a class back on its own cell sends nothing.
  await orvi.enCalma();
  const enviados = orvi.enviados.length;
  await celda(page, 0, 1)
    .getByRole('button')
    .dragTo(celda(page, 0, 1));
  await page.keyboard.press('Escape');
  await orvi.enCalma();
  expect(orvi.enviados.slice(enviados)).toEqual([]);

  // Pin it: it can no longer be dragged, and moving it gives the back end's own sentence.
  await celda(page, 0, 1).getByRole('button').click();
  const detalle = page.getByRole('region', { name: 'Matemáticas' });
  await expect(detalle).toContainText('Lunes, 2ª hora');
  await detalle.getByRole('button', { name: 'Fijar' }).click();
  await expect(celda(page, 0, 1).getByLabel('Fijada')).toBeVisible();
  await expect(celda(page, 0, 1).getByRole('button').first()).toHaveAttribute('draggable', 'false');
  await page.getByRole('button', { name: 'Poner aquí: Martes, 1ª hora' }).click();
  await expect(page.getByRole('alert')).toContainText(
    'Esta clase está fijada. Suéltala primero para moverla.',
  );
  await detalle.getByRole('button', { name: 'Soltar', exact: true }).first().click();
  await page.keyboard.press('Escape');

  // The same teacher in another group at the same hour: the hint warns, the review reports it.
  await page.getByRole('button', { name: 'Siguiente', exact: true }).click();
  await expect(page.getByLabel('Elegir').locator('option:checked')).toHaveText('6º B');
  await pendientes.getByRole('button', { name: /Matemáticas/ }).click();
  const ocupada = page.getByRole('button', { name: 'Poner aquí: Lunes, 2ª hora' });
  await expect(ocupada).toHaveText('Ocupado');
  await ocupada.click();
  await page.keyboard.press('Escape');
  const choque = choques.getByRole('button', { name: /Ana Vidal/ }).first();
  await expect(choque).toBeVisible();
  await expect(celda(page, 0, 1).getByLabel('Choque')).toBeVisible();

  // Going to a clash from a view that lacks the class shows its main group with it selected.
  await page.getByRole('group', { name: 'Ver horario por' }).getByRole('button', { name: 'Aulas' }).click();
  await choque.click();
  await expect(
    page.getByRole('group', { name: 'Ver horario por' }).getByRole('button', { name: 'Grupos' }),
  ).toHaveAttribute('aria-pressed', 'true');
  await expect(page.getByRole('region', { name: 'Matemáticas' })).toContainText('Lunes, 2ª hora');

  // Undo takes the clash back, redo brings it again; Ctrl+Z does the same as the button.
  const cabecera = page.locator('header.encabezado');
  const deshacer = cabecera.getByRole('button', { name: 'Deshacer' });
  await expect(deshacer).toHaveAttribute('title', 'Deshacer: un cambio del horario (Ctrl+Z)');
  await deshacer.click();
  await expect(page.getByText('Se deshizo: un cambio del horario')).toBeVisible();
  await expect(choques.getByText('Sin choques.')).toBeVisible();
  await cabecera.getByRole('button', { name: 'Rehacer' }).click();
  await expect(choque).toBeVisible();
  await page.keyboard.press('Control+z');
  await expect(choques.getByText('Sin choques.')).toBeVisible();
  await page.keyboard.press('Control+y');
  await expect(choque).toBeVisible();
});

test('a file dropped on a cell or on «Por poner» changes nothing and sends nothing', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Horarios');
  const pendientes = page.getByRole('region', { name: 'Clases por poner' });
  await pendientes.getByRole('button', { name: /Matemáticas/ }).click();
  await page.getByRole('button', { name: 'Poner aquí: Lunes, 1ª hora' }).click();
  await page.keyboard.press('Escape');
  // With a class selected, a drop that the page took would move it or take it out.
  await celda(page, 0, 0).getByRole('button').click();
  const detalle = page.getByRole('region', { name: 'Matemáticas' });
  await expect(detalle).toContainText('Lunes, 1ª hora');
  await expect(pendientes.getByText('Suelta una clase aquí para quitarla del horario.')).toBeVisible();
  await orvi.enCalma();
  const enviados = orvi.enviados.length;

  for (const destino of [celda(page, 1, 2), pendientes]) {
    // What a file manager's drag brings: a file, and no drag of the page's own under way.
    const tomados = await destino.evaluate((elemento) => {
      const datos = new DataTransfer();
      datos.items.add(new File(['PK'], 'notas.xlsx'));
      return ['dragenter', 'dragover', 'drop'].map((tipo) => {
        const evento = new DragEvent(tipo, { bubbles: true, cancelable: true, dataTransfer: datos });
        elemento.dispatchEvent(evento);
        return evento.defaultPrevented;
      });
    });
    expect(tomados).toEqual([false, false, false]);
  }
  await orvi.enCalma();
  expect(orvi.enviados.slice(enviados)).toEqual([]);
  await expect(celda(page, 0, 0)).toContainText('MAT');
  await expect(detalle).toContainText('Lunes, 1ª hora');
});

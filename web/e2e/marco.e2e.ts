import { expect, test } from './orvi';

test('walks the steps of the frame, with its menu, help, about and the opener', async ({ orvi, page }) => {
  const ruta = await orvi.colegio('pequeno.orvi');
  await orvi.iniciar(ruta);
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  await expect(lateral.getByRole('button', { name: 'Grupos 12' })).toBeVisible();
  await expect(lateral.getByRole('button', { name: 'Inicio' })).toHaveAttribute('aria-current', 'page');

  const pasos = page.getByRole('navigation', { name: 'Cambiar de paso' });
  for (const titulo of [
    'Asignaturas',
    'Grupos',
    'Docentes',
    'Aulas',
    'Asignaciones',
    'Generar horario',
    'Horarios',
    'Exportar',
  ]) {
    await pasos.getByRole('button', { name: `Siguiente: ${titulo}` }).click();
    // The step buttons sit below the screen: the next screen opens at its top all the same.
    await expect(page.getByRole('heading', { level: 1, name: new RegExp(`^${titulo}`) })).toBeInViewport();
  }
  await expect(pasos.getByRole('button', { name: /Siguiente/ })).toHaveCount(0);
  await expect(pasos.getByRole('button', { name: 'Horarios' })).toBeVisible();

  await page.getByRole('button', { name: 'Ayuda' }).click();
  const ayuda = page.getByRole('dialog', { name: 'Ayuda: Exportar' });
  await expect(
    ayuda.getByText('El horario general es el que se suele pegar en la sala de profesores.'),
  ).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(ayuda).toHaveCount(0);

  const colegio = page.getByRole('button', { name: /Colegio de ejemplo/ });
  await colegio.click();
  await expect(colegio).toHaveAttribute('aria-expanded', 'true');
  await page.keyboard.press('Escape');
  await expect(page.getByRole('menu')).toHaveCount(0);
  await colegio.click();
  await page.getByRole('heading', { level: 1 }).click();
  await expect(page.getByRole('menu')).toHaveCount(0);
  await colegio.click();
  await page.getByRole('menuitem', { name: /Mostrar el archivo/ }).click();
  await expect.poll(() => orvi.abiertos).toEqual([{ como: 'carpeta', ruta }]);

  await orvi.irA('Ajustes del colegio');
  await expect(pasos.getByRole('button', { name: 'Inicio' })).toBeVisible();
  await expect(pasos.getByRole('button', { name: /Siguiente/ })).toHaveCount(0);

  await orvi.irA('Conectar con Tamsa');
  await expect(pasos.getByRole('button')).toHaveCount(0);

  await page.getByRole('button', { name: 'Acerca de Orvi' }).click();
  await expect(page.getByRole('dialog', { name: 'Acerca de Orvi' }).getByText('Versión 0.2.0')).toBeVisible();
  await page.getByRole('button', { name: 'Entendido' }).click();
  await expect(page.getByRole('dialog')).toHaveCount(0);
});

test('a dashboard card opens its screen with a new element’s form at once', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await page.getByRole('button', { name: 'Nuevo grupo' }).click();
  const dialogo = page.getByRole('dialog', { name: 'Nuevo grupo' });
  await expect(dialogo.getByLabel('Grado')).toBeFocused();
  await expect(dialogo.getByLabel('Grupo', { exact: true })).toHaveValue('C');
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  await expect(dialogo).toHaveCount(0);
  await orvi.irA('Aulas');
  await expect(page.getByRole('dialog')).toHaveCount(0);
});

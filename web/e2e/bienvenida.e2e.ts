import { expect, test } from './orvi';

test('opens a school from the welcome screen, lists it as recent and closes it', async ({ orvi, page }) => {
  const ruta = await orvi.colegio('pequeno.orvi', 'Horario pequeño.orvi');
  await orvi.iniciar();
  await expect(page.getByRole('button', { name: /Crear un horario nuevo/ })).toBeVisible();
  await expect(page.getByText('Abiertos hace poco')).toHaveCount(0);

  orvi.alAbrir(null);
  await page.getByRole('button', { name: /Abrir un horario guardado/ }).click();
  await expect.poll(() => orvi.dialogos.length).toBe(1);
  expect(orvi.dialogos[0]).toEqual({
    tipo: 'abrir',
    opciones: { titulo: 'Abrir un horario', filtros: [{ nombre: 'Horario de Orvi', extensiones: ['orvi'] }] },
  });
  await expect(page.getByRole('button', { name: /Abrir un horario guardado/ })).toBeVisible();

  orvi.alAbrir(ruta);
  await page.getByRole('button', { name: /Abrir un horario guardado/ }).click();
  await expect(page.getByRole('heading', { name: 'Tu horario paso a paso' })).toBeVisible();
  await expect(page.getByText('Colegio: Colegio de ejemplo (pequeno)')).toBeVisible();

  await page.getByRole('button', { name: /Colegio de ejemplo/ }).click();
  await page.getByRole('menuitem', { name: 'Cerrar este horario' }).click();
  const reciente = page.getByRole('button', { name: /Horario pequeño/ });
  await expect(reciente).toBeVisible();
  await reciente.click();
  await expect(page.getByRole('heading', { name: 'Tu horario paso a paso' })).toBeVisible();
});

test('opens the start-up file once, and shows a refusal without leaving the welcome screen', async ({
  orvi,
  page,
}) => {
  const ruta = await orvi.colegio('pequeno.orvi');
  await orvi.iniciar(ruta);
  await expect(page.getByRole('heading', { name: 'Tu horario paso a paso' })).toBeVisible();
  await page.getByRole('button', { name: /Colegio de ejemplo/ }).click();
  await page.getByRole('menuitem', { name: 'Cerrar este horario' }).click();
  await expect(page.getByRole('button', { name: /Crear un horario nuevo/ })).toBeVisible();
  await expect(page.getByRole('heading', { name: 'Tu horario paso a paso' })).toHaveCount(0);

  orvi.alAbrir(`${orvi.carpeta}/no-existe.orvi`);
  await page.getByRole('button', { name: /Abrir un horario guardado/ }).click();
  await expect(page.getByRole('alert')).toBeVisible();
  await expect(page.getByRole('button', { name: /Crear un horario nuevo/ })).toBeVisible();
});

test('starts a new school year from last year without touching it', async ({ orvi, page }) => {
  const anterior = await orvi.colegio('pequeno.orvi', 'Horario 2025.orvi');
  await orvi.iniciar();
  orvi.alAbrir(anterior);
  await page.getByRole('button', { name: /Empezar un año nuevo/ }).click();
  const dialogo = page.getByRole('dialog', { name: 'Empezar un año nuevo' });
  await expect(dialogo.getByText('«Horario 2025»')).toBeVisible();

  const campo = dialogo.getByLabel('Año escolar nuevo');
  await campo.fill('  ');
  await dialogo.getByRole('button', { name: 'Continuar' }).click();
  expect(orvi.dialogos.filter((dialogo) => dialogo.tipo === 'guardar')).toHaveLength(0);

  await campo.fill('2026/27');
  orvi.alGuardar(`${orvi.carpeta}/Horario 2026-27.orvi`);
  await dialogo.getByRole('button', { name: 'Continuar' }).click();
  await expect(
    page.getByText('Listo: se copiaron los datos sin el horario. Revisa los cambios del año 2026/27.'),
  ).toBeVisible();
  expect(orvi.dialogos.at(-1)?.opciones).toMatchObject({
    titulo: '¿Dónde guardar el horario del año nuevo?',
    ruta: `${orvi.carpeta}/Horario 2026-27.orvi`,
  });
  await expect(page.getByText('Año escolar: 2026/27')).toBeVisible();
});

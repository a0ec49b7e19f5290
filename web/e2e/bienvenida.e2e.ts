import { expect, test } from './orvi';

test('opens a school from the welcome screen, lists it as recent and closes it', async ({ orvi, page }) => {
  const ruta = await orvi.colegio('pequeno.orvi', 'Horario pequeño.orvi');
  await orvi.iniciar();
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
  await orvi.enPantalla('Inicio');
  await expect(page.getByText('Colegio: Colegio de ejemplo (pequeno)')).toBeVisible();

  await orvi.desdeElMenu('Cerrar este horario');
  await page.getByRole('button', { name: /Horario pequeño/ }).click();
  await orvi.enPantalla('Inicio');
});

test('opens the start-up file once, and shows a refusal without leaving the welcome screen', async ({
  orvi,
  page,
}) => {
  const ruta = await orvi.colegio('pequeno.orvi');
  await orvi.iniciar(ruta);
  await orvi.desdeElMenu('Cerrar este horario');
  await expect(page.getByRole('heading', { name: 'Tu horario paso a paso' })).toHaveCount(0);

  orvi.alAbrir(`${orvi.carpeta}/no-existe.orvi`);
  await page.getByRole('button', { name: /Abrir un horario guardado/ }).click();
  await expect(page.getByRole('alert')).toBeVisible();
  await orvi.enPantalla('Bienvenida');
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
  // A refusal keeps the dialog and what was typed.
  orvi.alGuardar(anterior);
  await dialogo.getByRole('button', { name: 'Continuar' }).click();
  await expect(page.getByRole('alert')).toContainText(
    'Guarda el año nuevo con otro nombre, para no borrar el horario anterior.',
  );
  await expect(campo).toHaveValue('2026/27');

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

test('the assistant asks for the school before going on, and its cancel discards it', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar();
  await page.getByRole('button', { name: /Crear un horario nuevo/ }).click();
  await orvi.enPantalla('Asistente inicial');
  const siguiente = page.getByRole('button', { name: 'Siguiente' });
  await expect(page.getByLabel('Nombre del colegio')).toBeFocused();
  await expect(siguiente).toBeDisabled();
  await page.getByLabel('Nombre del colegio').fill('  Colegio Norte ');
  await page.getByLabel('Año escolar').fill(' ');
  await expect(siguiente).toBeDisabled();
  await page.getByLabel('Año escolar').fill('2026');
  await siguiente.click();
  await expect(page.getByRole('button', { name: 'Sábado' })).toHaveAttribute('aria-pressed', 'false');
  await page.getByRole('button', { name: 'Atrás' }).click();
  await expect(page.getByLabel('Nombre del colegio')).toHaveValue('  Colegio Norte ');
  await page.getByRole('button', { name: 'Cancelar' }).click();
  await orvi.enPantalla('Bienvenida');
  await page.getByRole('button', { name: /Crear un horario nuevo/ }).click();
  await orvi.enPantalla('Asistente inicial');
  await expect(page.getByLabel('Nombre del colegio')).toHaveValue('');
});

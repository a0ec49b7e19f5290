import { expect, test } from './orvi';

test('writes the data template, opens it, and loads it back untouched', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Cargar desde Excel');
  const plantilla = `${orvi.carpeta}/Datos.xlsx`;
  orvi.alGuardar(plantilla);
  await page.getByRole('button', { name: 'Guardar la plantilla' }).click();
  await expect(page.getByText('Guardada como «Datos.xlsx».')).toBeVisible();
  expect(orvi.dialogos.at(-1)?.opciones).toMatchObject({
    titulo: 'Guardar la plantilla de Excel',
    ruta: 'Datos de Colegio de ejemplo (pequeno) 2027.xlsx',
  });
  await page.getByRole('button', { name: 'Abrir en Excel' }).click();
  await expect.poll(() => orvi.abiertos.at(-1)).toEqual({ como: 'aplicacion', ruta: plantilla });

  orvi.alAbrir(plantilla);
  await page.getByRole('button', { name: 'Cargar la plantilla llena' }).click();
  await expect(page.getByRole('status').getByText('Plantilla cargada', { exact: true })).toBeVisible();
  const resultado = page.getByRole('region', { name: 'Plantilla cargada' });
  await expect(resultado).toContainText('Copia de seguridad guardada como «pequeno.antes-de-excel.orvi».');
  await expect(resultado.getByText('Filas que no se cargaron')).toHaveCount(0);
  await expect(page.getByRole('banner').getByRole('button', { name: 'Deshacer' })).toHaveAttribute(
    'title',
    'Deshacer: cargar la plantilla de Excel (Ctrl+Z)',
  );

  // A refused load keeps the card and the project as they were.
  orvi.alAbrir(await orvi.archivo('roto.xlsx', 'no es un libro'));
  await page.getByRole('button', { name: 'Cargar la plantilla llena' }).click();
  await expect(page.getByRole('alert')).toBeVisible();
  await expect(resultado).toBeVisible();
});

import { access, readFile } from 'node:fs/promises';
import type { Proyecto } from '../src/api/tipos';
import { expect, test } from './orvi';
import { conTardeLarga, TAMSA } from './tamsa-datos';

test('brings data from Tamsa and sends the timetable back, telling what stayed out', async ({
  orvi,
  page,
}) => {
  const ruta = await orvi.colegioCambiado('pequeno.orvi', conTardeLarga);
  await orvi.iniciar(ruta);
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  await orvi.irA('Conectar con Tamsa');
  await expect(page.getByText('Este horario todavía no tiene datos de Tamsa.')).toBeVisible();

  orvi.alAbrir(await orvi.archivo('para Orvi.json', JSON.stringify(TAMSA)));
  await page.getByRole('button', { name: 'Elegir archivo de Tamsa' }).click();
  await expect(page.getByRole('status').getByText('Datos traídos desde Tamsa')).toBeVisible();
  expect(orvi.dialogos.at(-1)?.opciones).toEqual({
    titulo: 'Elegir el archivo exportado desde Tamsa',
    filtros: [{ nombre: 'Archivo de Tamsa', extensiones: ['json'] }],
  });
  const resultado = page.getByRole('region', { name: 'Datos traídos desde Tamsa' });
  await expect(resultado.getByRole('listitem').first()).toBeVisible();
  await expect(resultado).toContainText('Copia de seguridad guardada como «pequeno.antes-de-tamsa.orvi».');
  await expect(
    page.getByText(/Este horario ya está enlazado con Tamsa\. 1 de \d+ asignaciones/),
  ).toBeVisible();
  await expect(lateral.getByRole('button', { name: /Grupos 13/ })).toBeVisible();

  // Undo takes the import back whole.
  await page.keyboard.press('Control+z');
  await expect(page.getByText('Se deshizo: traer datos desde Tamsa')).toBeVisible();
  await expect(lateral.getByRole('button', { name: /Grupos 12/ })).toBeVisible();

  const proyecto = JSON.parse(await readFile(ruta, 'utf8')) as Proyecto;
  const fuera = proyecto.horario.filter((clase) => clase.hora >= 6).length;
  expect(fuera).toBeGreaterThan(0);
  const archivo = `${orvi.carpeta}/para Tamsa.json`;
  orvi.alGuardar(archivo);
  await page.getByRole('button', { name: 'Guardar horario para Tamsa' }).click();
  const enviado = page.getByRole('region', { name: 'Horario guardado para Tamsa' });
  await expect(enviado).toContainText(`Se guardaron ${proyecto.horario.length - fuera} clases.`);
  await expect(enviado).toContainText(
    `${fuera} clases no se incluyeron porque su hora no existe en la jornada principal.`,
  );
  await expect(enviado).toContainText('clases son de asignaciones creadas en Orvi, no en Tamsa.');
  await access(archivo);
});

import { access, readFile } from 'node:fs/promises';
import type { Proyecto } from '../src/api/tipos';
import { llenarHorario } from './llenar';
import { expect, test } from './orvi';

const TAMSA = {
  formato: 'tamsa-orvi',
  version: 1,
  institucion: { id: '1b4e28ba-2fa1-41d2-883f-0016d3cca427', nombre: 'Colegio de ejemplo (pequeno)' },
  anio_lectivo: { id: '2c5f39cb-3ab2-42e3-994a-1127e4ddb538', nombre: '2026' },
  sedes: [{ id: '3d6a4adc-4bc3-43f4-8a5b-2238f5eec649', nombre: 'Sede Norte' }],
  areas: [{ id: '4e7b5bed-5cd4-4405-9b6c-3349a6ffd75a', nombre: 'Tecnología' }],
  asignaturas: [
    {
      id: '5f8c6cfe-6de5-4516-8c7d-445ab700e86b',
      nombre: 'Robótica',
      abreviatura: 'ROB',
      area_id: '4e7b5bed-5cd4-4405-9b6c-3349a6ffd75a',
    },
  ],
  grados: [{ id: '6a9d7d0f-7ef6-4627-9d8e-556bc811f97c', nombre: '9º' }],
  grupos: [
    {
      id: '7bae8e10-8f07-4738-8e9f-667cd922a08d',
      sede_id: '3d6a4adc-4bc3-43f4-8a5b-2238f5eec649',
      grado_id: '6a9d7d0f-7ef6-4627-9d8e-556bc811f97c',
      grado: '9º',
      nombre: 'N',
    },
  ],
  docentes: [{ id: '8cbf9f21-9018-4849-9fa0-778dea33b19e', nombres: 'Irene', apellidos: 'Soto' }],
  asignaciones: [
    {
      id: '9dc0a032-a129-495a-8ab1-889efb44c2af',
      asignatura_id: '5f8c6cfe-6de5-4516-8c7d-445ab700e86b',
      grupo_id: '7bae8e10-8f07-4738-8e9f-667cd922a08d',
      docente_id: '8cbf9f21-9018-4849-9fa0-778dea33b19e',
      intensidad_horaria: 2,
    },
  ],
};

/** The small school with one group moved to an afternoon of seven periods, and a full week. */
function conTardeLarga(proyecto: Proyecto): Proyecto {
  const tarde = {
    id: 'a0d1b143-b23a-4a6b-9c42-99a0fc55d3b0',
    nombre: 'Tarde',
    horas: Array.from({ length: 7 }, (_, indice) => ({
      inicio: `${13 + indice}:00`,
      fin: `${13 + indice}:50`,
    })),
    recreos: [],
  };
  const [primero, ...resto] = proyecto.grupos;
  return llenarHorario({
    ...proyecto,
    configuracion: { ...proyecto.configuracion, otras_jornadas: [tarde] },
    grupos: primero ? [{ ...primero, jornada_id: tarde.id }, ...resto] : resto,
  });
}

test('brings data from Tamsa and sends the timetable back, telling what stayed out', async ({
  orvi,
  page,
}) => {
  const ruta = await orvi.colegioCambiado('pequeno.orvi', conTardeLarga);
  await orvi.iniciar(ruta);
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  await lateral.getByRole('button', { name: 'Conectar con Tamsa' }).click();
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

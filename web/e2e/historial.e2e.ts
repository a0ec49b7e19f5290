import type { Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import type { Proyecto } from '../src/api/tipos';
import { expect, test, type Pantalla } from './orvi';

/**
 * Holds every call of one command on its way to the back end until `soltar`; `llegado` settles
 * when the first has been held.
 */
async function retener(page: Page, comando: string) {
  let soltar = () => {};
  const suelto = new Promise<void>((resolver) => (soltar = resolver));
  let llegar = () => {};
  const llegado = new Promise<void>((resolver) => (llegar = resolver));
  await page.route('**/orvi', async (pedido) => {
    if (pedido.request().postData()?.includes(`"comando":"${comando}"`)) {
      llegar();
      await suelto;
    }
    await pedido.continue();
  });
  return { llegado, soltar };
}

test.describe('a form sent twice while its first save is on its way makes one change', () => {
  const casos = [
    {
      caso: 'Enter twice in a new room',
      pantalla: 'Aulas' as Pantalla,
      comando: 'guardar_elemento',
      abrir: async (page: Page) => {
        await page.getByRole('button', { name: '+ Aula normal' }).click();
        await page.getByRole('dialog', { name: 'Nueva aula' }).getByLabel('Nombre').fill('Aula doble');
      },
      enviar: (page: Page) => page.getByLabel('Nombre').press('Enter'),
      despues: async () => {},
      hecho: (page: Page) => page.getByRole('row', { name: /Aula doble/ }),
      deshecho: 'Se deshizo: crear el aula «Aula doble»',
    },
    {
      caso: '«Guardar y agregar otro» twice in a new group',
      pantalla: 'Grupos' as Pantalla,
      comando: 'guardar_elemento',
      abrir: async (page: Page) => {
        await page.getByRole('button', { name: '+ Nuevo grupo' }).first().click();
        const dialogo = page.getByRole('dialog', { name: 'Nuevo grupo' });
        await dialogo.getByLabel('Grado').fill('9º');
        await dialogo.getByLabel('Grupo', { exact: true }).fill('Z');
      },
      enviar: (page: Page) => page.getByRole('button', { name: 'Guardar y agregar otro' }).click(),
      // The form opens afresh for the next group, and is left.
      despues: (page: Page) =>
        page.getByRole('dialog', { name: 'Nuevo grupo' }).getByRole('button', { name: 'Cancelar' }).click(),
      hecho: (page: Page) => page.getByRole('row', { name: /9º Z/ }),
      deshecho: 'Se deshizo: crear el grupo «9º Z»',
    },
    {
      caso: '«Guardar cambios» twice in the school settings',
      pantalla: 'Ajustes del colegio' as Pantalla,
      comando: 'actualizar_datos_generales',
      abrir: (page: Page) => page.getByLabel('Nombre del colegio').fill('Colegio Doble'),
      enviar: (page: Page) => page.getByRole('button', { name: 'Guardar cambios' }).click(),
      despues: async () => {},
      // The frame shows the school's name.
      hecho: (page: Page) => page.getByRole('button', { name: /Colegio Doble/ }),
      deshecho: 'Se deshizo: cambios en los ajustes del colegio',
    },
  ];

  for (const { caso, pantalla, comando, abrir, enviar, despues, hecho, deshecho } of casos) {
    test(caso, async ({ orvi, page }) => {
      await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
      await orvi.irA(pantalla);
      await abrir(page);

      const { llegado, soltar } = await retener(page, comando);
      await enviar(page);
      await llegado;
      await enviar(page);
      soltar();
      // The save's own notice, not the top bar's «Guardado automáticamente».
      await expect(
        page.getByText('Guardado', { exact: true }).or(page.getByText('Cambios guardados', { exact: true })),
      ).toBeVisible();
      await despues(page);
      await expect(page.getByRole('dialog')).toHaveCount(0);
      await expect(hecho(page)).toBeVisible();

      // One undo takes the change back whole: there is no second entry for the same save.
      await page.keyboard.press('Control+z');
      await expect(page.getByText(deshecho)).toBeVisible();
      await expect(hecho(page)).toHaveCount(0);
      expect(orvi.enviados.filter((enviado) => enviado === comando)).toHaveLength(1);
    });
  }
});

test('a generation merged before an undo that answers after it leaves every entry true to its change', async ({
  orvi,
  page,
}) => {
  const archivo = await orvi.colegio('pequeno.orvi');
  await orvi.iniciar(archivo);
  await orvi.irA('Horarios');
  // The hours placed of the group shown.
  const puestas = page.getByText(/de \d+ horas puestas/);
  const cabecera = page.locator('header.encabezado');
  const deshacer = cabecera.getByRole('button', { name: 'Deshacer' });
  const rehacer = cabecera.getByRole('button', { name: 'Rehacer' });

  // Two classes placed by hand, two undo entries.
  await page
    .getByRole('region', { name: 'Clases por poner' })
    .getByRole('button', { name: /Matemáticas/ })
    .click();
  await page.getByRole('button', { name: 'Poner aquí: Lunes, 1ª hora' }).click();
  await expect(puestas).toHaveText(/^1 de/);
  await page.getByRole('button', { name: 'Poner aquí: Martes, 1ª hora' }).click();
  await expect(puestas).toHaveText(/^2 de/);
  await page.keyboard.press('Escape');

  // The run's reply is held once the host has merged it, and the undo's restore before it
  // reaches the host: the host merges first, and the page hears of the merge first.
  let soltarGeneracion = () => {};
  const generacionSuelta = new Promise<void>((resolver) => (soltarGeneracion = resolver));
  let fusionar = () => {};
  const fusionada = new Promise<void>((resolver) => (fusionar = resolver));
  let soltarRestauracion = () => {};
  const restauracionSuelta = new Promise<void>((resolver) => (soltarRestauracion = resolver));
  let retenerRestauracion = () => {};
  const restauracionRetenida = new Promise<void>((resolver) => (retenerRestauracion = resolver));
  await page.route('**/orvi', async (pedido) => {
    const cuerpo = pedido.request().postData() ?? '';
    if (cuerpo.includes('"comando":"generar_horario"')) {
      const respuesta = await pedido.fetch({ timeout: 0 });
      fusionar();
      await generacionSuelta;
      await pedido.fulfill({ response: respuesta });
    } else if (cuerpo.includes('"comando":"restaurar_proyecto"')) {
      retenerRestauracion();
      await restauracionSuelta;
      await pedido.continue();
    } else {
      await pedido.continue();
    }
  });

  await orvi.irA('Generar horario');
  await page.getByText('Rápido', { exact: true }).click();
  await page.getByRole('button', { name: 'Generar horario' }).last().click();
  await orvi.irA('Horarios');
  await expect(puestas).toHaveText(/^2 de/);
  await page.keyboard.press('Control+z');
  await restauracionRetenida;
  await fusionada;
  const horarioDe = async () => (JSON.parse(await readFile(archivo, 'utf8')) as Proyecto).horario;
  const generado = await horarioDe();
  soltarGeneracion();
  await expect(puestas).not.toHaveText(/^2 de/);
  const generadas = (await puestas.textContent())?.split(' ')[0];
  soltarRestauracion();
  await expect(page.getByText('Se deshizo: un cambio del horario')).toBeVisible();

  // The restore took the merged run away with the second class; the run is put back on what
  // the undo left, as the newest change, and nothing is left to redo.
  await expect(rehacer).toBeDisabled();
  await expect(deshacer).toHaveAttribute('title', 'Deshacer: generar el horario (Ctrl+Z)');
  await expect(puestas).toHaveText(new RegExp(`^${generadas} de`));
  // The file holds what the page shows: the run as the host merged it.
  expect(await horarioDe()).toEqual(generado);

  await page.keyboard.press('Control+z');
  await expect(page.getByText('Se deshizo: generar el horario')).toBeVisible();
  await expect(puestas).toHaveText(/^1 de/);
  await page.keyboard.press('Control+z');
  await expect(page.getByText('Se deshizo: un cambio del horario')).toBeVisible();
  await expect(puestas).toHaveText(/^0 de/);
  await expect(deshacer).toBeDisabled();
  await page.keyboard.press('Control+y');
  await page.keyboard.press('Control+y');
  await expect(page.getByText('Se rehízo: generar el horario')).toBeVisible();
  await expect(puestas).toHaveText(new RegExp(`^${generadas} de`));
});

test('a save that answers after its form was closed leaves the form opened since as it is', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Aulas');
  await page.getByRole('button', { name: '+ Aula normal' }).click();
  const dialogo = page.getByRole('dialog', { name: 'Nueva aula' });
  await dialogo.getByLabel('Nombre').fill('Aula enviada');
  const { llegado, soltar } = await retener(page, 'guardar_elemento');
  await dialogo.getByLabel('Nombre').press('Enter');
  await llegado;
  // Closed while its save is on its way, and another room begun.
  await page.keyboard.press('Escape');
  await expect(dialogo).toHaveCount(0);
  await page.getByRole('button', { name: '+ Aula normal' }).click();
  await dialogo.getByLabel('Nombre').fill('Aula a medias');
  soltar();
  await expect(page.getByText('Guardado', { exact: true })).toBeVisible();
  await expect(page.getByRole('row', { name: /Aula enviada/ })).toBeVisible();
  await expect(dialogo.getByLabel('Nombre')).toHaveValue('Aula a medias');
});

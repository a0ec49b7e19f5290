import { readFile } from 'node:fs/promises';
import type { Proyecto } from '../src/api/tipos';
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

  // «Crear un horario nuevo» goes from the closed project straight to the assistant: the welcome
  // screen is not built on the way, nor does it ask for its files.
  await orvi.enCalma();
  const enviados = orvi.enviados.length;
  await orvi.desdeElMenu('Crear un horario nuevo');
  await orvi.enCalma();
  expect(orvi.enviados.slice(enviados)).toEqual(['cerrar_proyecto']);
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

test('a change asked for while another project opens reaches neither project', async ({ orvi, page }) => {
  const pequeno = await orvi.colegio('pequeno.orvi');
  const mediano = await orvi.colegio('mediano.orvi');
  await orvi.iniciar(pequeno);
  await orvi.irA('Ajustes del colegio');
  const ajustes = page.getByRole('main');
  const guardar = ajustes.getByRole('button', { name: 'Guardar cambios' });
  // A change of its own first, so that there is something to undo.
  await guardar.click();
  await expect(page.getByRole('banner').getByRole('button', { name: 'Deshacer' })).toBeVisible();

  // The open reaches the back end, which opens the other project at once; its reply is held
  // until the changes below have been asked for.
  let soltar = () => {};
  const suelto = new Promise<void>((resolver) => (soltar = resolver));
  await page.route('**/orvi', async (pedido) => {
    if (!pedido.request().postData()?.includes('"abrir_proyecto"')) return pedido.continue();
    const respuesta = await pedido.fetch();
    await suelto;
    return pedido.fulfill({ response: respuesta });
  });
  orvi.alAbrir(mediano);
  await page.getByRole('button', { name: /Colegio de ejemplo \(pequeno\)/ }).click();
  await page.getByRole('menuitem', { name: 'Abrir otro horario' }).click();
  await expect.poll(() => orvi.enviados).toContain('abrir_proyecto');

  // The settings of the project being left are still shown: a name typed and saved, then an
  // undo from the keyboard.
  await ajustes.getByLabel('Nombre del colegio').fill('Colegio cambiado');
  await guardar.click();
  await page.keyboard.press('Control+z');
  soltar();
  await expect(page.getByText('Colegio: Colegio de ejemplo (mediano)')).toBeVisible();
  await orvi.enCalma();

  await expect(page.getByRole('banner').getByRole('button', { name: 'Deshacer' })).toHaveCount(0);
  const leer = async (ruta: string) => JSON.parse(await readFile(ruta, 'utf8')) as Proyecto;
  const [deAntes, elOtro] = [await leer(pequeno), await leer(mediano)];
  expect(deAntes.institucion.nombre).toBe('Colegio de ejemplo (pequeno)');
  expect(elOtro.institucion.nombre).toBe('Colegio de ejemplo (mediano)');
  expect(elOtro.grupos).toHaveLength(30);
  await orvi.irA('Ajustes del colegio');
  await expect(ajustes.getByLabel('Nombre del colegio')).toHaveValue('Colegio de ejemplo (mediano)');
});

// Not a test: pictures of every screen at the three window sizes, to look at by eye.
// Run with `npx playwright test -c e2e/capturas`; the PNGs land in web/capturas/.

import type { Page } from '@playwright/test';
import type { Proyecto } from '../../src/api/tipos';
import { llenarHorario } from '../llenar';
import { test } from '../orvi';
import { conTardeLarga, TAMSA } from '../tamsa-datos';

const TAMANOS = [
  { width: 960, height: 600 },
  { width: 1280, height: 820 },
  { width: 1920, height: 1080 },
];

async function fotografiar(page: Page, nombre: string) {
  for (const tamano of TAMANOS) {
    await page.setViewportSize(tamano);
    await page.waitForTimeout(150);
    await page.screenshot({ path: `capturas/${nombre}-${tamano.width}.png`, fullPage: false });
  }
}

/** A school as it is right after the assistant: one site and nothing else. */
function vacio(proyecto: Proyecto): Proyecto {
  return {
    ...proyecto,
    sedes: proyecto.sedes.slice(0, 1),
    areas: [],
    asignaturas: [],
    grupos: [],
    docentes: [],
    aulas: [],
    asignaciones: [],
    horario: [],
  };
}

const COLEGIOS: [string, string, (proyecto: Proyecto) => Proyecto][] = [
  ['vacio', 'pequeno.orvi', vacio],
  ['lleno', 'grande.orvi', llenarHorario],
];

for (const [base, colegio, cambiar] of COLEGIOS) {
  test(`every screen, ${base}`, async ({ orvi, page }) => {
    const ruta = await orvi.colegioCambiado(colegio, cambiar, `${base}.orvi`);
    await orvi.iniciar();
    await fotografiar(page, `${base}-00-bienvenida`);
    orvi.alAbrir(ruta);
    await page.getByRole('button', { name: /Abrir un horario guardado/ }).click();
    await page.getByRole('heading', { name: 'Tu horario paso a paso' }).waitFor();
    const entradas = page.getByRole('navigation', { name: 'Pasos' }).getByRole('button');
    for (let indice = 0; indice < (await entradas.count()); indice += 1) {
      await page.setViewportSize(TAMANOS[1]!);
      const entrada = entradas.nth(indice);
      const nombre = (await entrada.textContent())?.replace(/\d+/g, '').trim() ?? '';
      await entrada.click();
      await fotografiar(
        page,
        `${base}-${String(indice + 1).padStart(2, '0')}-${nombre.replaceAll(' ', '_')}`,
      );
    }
    await page.setViewportSize(TAMANOS[1]!);
    await page.getByRole('button', { name: 'Ajustes del colegio' }).first().click();
    await fotografiar(page, `${base}-20-colegio`);
    await page.getByRole('button', { name: /Colegio de ejemplo/ }).click();
    await page.getByRole('menuitem', { name: 'Cerrar este horario' }).click();
    await page.getByText('Abiertos hace poco').waitFor();
    await fotografiar(page, `${base}-21-bienvenida-recientes`);
  });
}

test('dialogs, menus and a selection', async ({ orvi, page }) => {
  const ruta = await orvi.colegioCambiado('pequeno.orvi', llenarHorario);
  await orvi.iniciar();
  await page.getByRole('button', { name: /Crear un horario nuevo/ }).click();
  await page.getByLabel('Nombre del colegio').fill('Institución Educativa San José');
  await fotografiar(page, 'x-asistente-1');
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await fotografiar(page, 'x-asistente-2');
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await fotografiar(page, 'x-asistente-3');
  await page.getByRole('button', { name: 'Atrás' }).click();
  await page.getByRole('button', { name: 'Atrás' }).click();
  await page.getByRole('button', { name: 'Cancelar' }).click();

  orvi.alAbrir(ruta);
  await page.getByRole('button', { name: /Abrir un horario guardado/ }).click();
  await page.getByRole('heading', { name: 'Tu horario paso a paso' }).waitFor();
  const ir = (nombre: string) =>
    page.getByRole('navigation', { name: 'Pasos' }).getByRole('button', { name: nombre }).first().click();

  await page.getByRole('button', { name: /Colegio de ejemplo/ }).click();
  await fotografiar(page, 'x-menu');
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Ayuda' }).click();
  await fotografiar(page, 'x-ayuda');
  await page.keyboard.press('Escape');

  await ir('Asignaturas');
  await page.getByRole('button', { name: 'Editar' }).nth(2).click();
  await fotografiar(page, 'x-asignatura');
  await page.keyboard.press('Escape');
  await ir('Grupos');
  await page.getByRole('button', { name: '+ Nuevo grupo' }).first().click();
  await fotografiar(page, 'x-grupo');
  await page.keyboard.press('Escape');
  await ir('Docentes');
  await page.getByRole('button', { name: 'Editar' }).first().click();
  await fotografiar(page, 'x-docente');
  await page.keyboard.press('Escape');
  await ir('Asignaciones');
  await page.getByRole('button', { name: 'Editar' }).first().click();
  await page.getByText('Es una clase compartida').click();
  await fotografiar(page, 'x-asignacion');
  await page.keyboard.press('Escape');
  await ir('Horarios');
  await page.locator('.clase').nth(3).click();
  await fotografiar(page, 'x-seleccion');
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Docentes' }).first().click();
  await fotografiar(page, 'x-vista-docente');

  await ir('Exportar');
  orvi.alGuardar(`${orvi.carpeta}/Horarios.pdf`);
  await page.getByRole('button', { name: 'Guardar PDF' }).click();
  await page.getByText(/Se guardó el PDF/).waitFor();
  await fotografiar(page, 'x-exportado');
  await page.getByRole('button', { name: 'Acerca de Orvi' }).click();
  await fotografiar(page, 'x-acerca');
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: /Colegio de ejemplo/ }).click();
  await page.getByRole('menuitem', { name: 'Cerrar este horario' }).click();
  orvi.alAbrir(ruta);
  await page.getByRole('button', { name: /Empezar un año nuevo/ }).click();
  await fotografiar(page, 'x-anio-nuevo');
});

test('the template and Tamsa, with their results', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegioCambiado('pequeno.orvi', conTardeLarga));
  const ir = (nombre: string) =>
    page.getByRole('navigation', { name: 'Pasos' }).getByRole('button', { name: nombre }).first().click();

  await ir('Cargar desde Excel');
  const plantilla = `${orvi.carpeta}/Datos.xlsx`;
  orvi.alGuardar(plantilla);
  await page.getByRole('button', { name: 'Guardar la plantilla' }).click();
  await page.getByText('Guardada como «Datos.xlsx».').waitFor();
  orvi.alAbrir(plantilla);
  await page.getByRole('button', { name: 'Cargar la plantilla llena' }).click();
  await page.getByRole('region', { name: 'Plantilla cargada' }).scrollIntoViewIfNeeded();
  await fotografiar(page, 'y-plantilla-cargada');

  await ir('Conectar con Tamsa');
  await fotografiar(page, 'y-tamsa-vacio');
  orvi.alAbrir(await orvi.archivo('para Orvi.json', JSON.stringify(TAMSA)));
  await page.getByRole('button', { name: 'Elegir archivo de Tamsa' }).click();
  await page.getByRole('region', { name: 'Datos traídos desde Tamsa' }).waitFor();
  orvi.alGuardar(`${orvi.carpeta}/para Tamsa.json`);
  await page.getByRole('button', { name: 'Guardar horario para Tamsa' }).click();
  await page.getByRole('region', { name: 'Datos traídos desde Tamsa' }).scrollIntoViewIfNeeded();
  await fotografiar(page, 'y-tamsa-traidos');
  await page.getByRole('region', { name: 'Horario guardado para Tamsa' }).scrollIntoViewIfNeeded();
  await fotografiar(page, 'y-tamsa-resultados');
});

test('a generation, working and done', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('mediano.orvi'));
  await page
    .getByRole('navigation', { name: 'Pasos' })
    .getByRole('button', { name: 'Generar horario' })
    .click();
  await fotografiar(page, 'z-generar-elegir');
  await page.getByText('A fondo', { exact: true }).click();
  await page.getByRole('button', { name: 'Generar horario' }).last().click();
  await page.getByRole('progressbar').waitFor();
  await page.waitForTimeout(1500);
  await fotografiar(page, 'z-generar-trabajando');
  await page.getByRole('button', { name: /Detener/ }).click();
  await page.getByRole('heading', { name: /¡Listo!|casi completo/ }).waitFor({ timeout: 60_000 });
  await fotografiar(page, 'z-generar-resultado');
});

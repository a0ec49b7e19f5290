import type { Locator, Page } from '@playwright/test';
import { expect, test, type Pantalla } from './orvi';

type Cierre = 'Escape' | 'Cancelar' | 'Guardar' | 'Entendido';

// Every form dialog and the help, each closed in one of the ways a dialog goes.
const CASOS: { pantalla: Pantalla; abridor: (page: Page) => Locator; dialogo: string; cierre: Cierre }[] = [
  {
    pantalla: 'Asignaturas',
    abridor: (page) => page.getByRole('button', { name: 'Editar' }).nth(2),
    dialogo: 'Editar asignatura',
    cierre: 'Escape',
  },
  {
    pantalla: 'Asignaturas',
    abridor: (page) => page.getByRole('button', { name: 'Cambiar nombre' }).first(),
    dialogo: 'Cambiar nombre del área',
    cierre: 'Guardar',
  },
  {
    pantalla: 'Grupos',
    abridor: (page) => page.getByRole('button', { name: 'Editar' }).nth(3),
    dialogo: 'Editar grupo',
    cierre: 'Cancelar',
  },
  {
    pantalla: 'Docentes',
    abridor: (page) => page.getByRole('button', { name: '+ Nuevo docente' }),
    dialogo: 'Nuevo docente',
    cierre: 'Escape',
  },
  {
    pantalla: 'Aulas',
    abridor: (page) => page.getByRole('button', { name: 'Editar' }).first(),
    dialogo: 'Editar aula',
    cierre: 'Guardar',
  },
  {
    pantalla: 'Asignaciones',
    abridor: (page) => page.getByRole('button', { name: 'Editar' }).nth(1),
    dialogo: 'Editar asignación',
    cierre: 'Guardar',
  },
  {
    pantalla: 'Inicio',
    abridor: (page) => page.getByRole('button', { name: 'Ayuda' }),
    dialogo: 'Ayuda: Inicio',
    cierre: 'Entendido',
  },
];

test('closing a dialog gives the focus back to the control that opened it', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  for (const { pantalla, abridor, dialogo: titulo, cierre } of CASOS) {
    await orvi.irA(pantalla);
    const boton = abridor(page);
    await boton.click();
    const dialogo = page.getByRole('dialog', { name: titulo });
    await expect(dialogo).toBeVisible();
    if (cierre === 'Escape') await page.keyboard.press('Escape');
    else await dialogo.getByRole('button', { name: cierre, exact: true }).click();
    await expect(dialogo).toHaveCount(0);
    await expect(boton, `after «${titulo}»`).toBeFocused();
  }

  // The site dialog, from the settings screen, which the top bar opens.
  await orvi.irA('Ajustes del colegio');
  const nuevaSede = page.getByRole('button', { name: '+ Nueva sede' });
  await nuevaSede.click();
  const sede = page.getByRole('dialog', { name: 'Nueva sede' });
  await sede.getByLabel('Nombre de la sede').fill('Sede Norte');
  await page.keyboard.press('Enter');
  await expect(sede).toHaveCount(0);
  await expect(nuevaSede).toBeFocused();
});

test('the first element’s dialog hands the focus to the header’s button of the same name', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar();
  await page.getByRole('button', { name: 'Crear un horario nuevo' }).click();
  await orvi.enPantalla('Asistente inicial');
  await page.getByLabel('Nombre del colegio').fill('Colegio Vacío');
  orvi.alGuardar(`${orvi.carpeta}/Vacio.orvi`);
  for (let paso = 0; paso < 4; paso++) {
    const siguiente = page.getByRole('button', { name: /^Siguiente|Elegir dónde guardar/ });
    await expect(siguiente).toBeEnabled();
    await siguiente.click();
  }
  await orvi.enPantalla('Inicio');
  await orvi.irA('Grupos');
  // The empty state's button goes with the first group.
  await page.locator('.vacio').getByRole('button', { name: '+ Nuevo grupo' }).click();
  const dialogo = page.getByRole('dialog', { name: 'Nuevo grupo' });
  await dialogo.getByLabel('Grado').fill('6º');
  await dialogo.getByLabel('Grupo', { exact: true }).fill('A');
  await dialogo.getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(dialogo).toHaveCount(0);
  await expect(page.getByRole('button', { name: '+ Nuevo grupo' })).toBeFocused();
});

test('F6 takes the keyboard into a notice in a long form and back out', async ({ orvi, page }) => {
  await orvi.iniciar(await orvi.colegio('pequeno.orvi'));
  await orvi.irA('Docentes');
  await page.getByRole('button', { name: '+ Nuevo docente' }).click();
  const dialogo = page.getByRole('dialog', { name: 'Nuevo docente' });
  const nombres = dialogo.getByLabel('Nombres');
  await expect(nombres).toBeFocused();
  await page.keyboard.press('Enter');
  const aviso = dialogo.getByRole('alert');
  await expect(aviso).toContainText('Falta escribir el nombre del docente.');

  await page.keyboard.press('F6');
  await expect(aviso.getByRole('button', { name: 'Cerrar' })).toBeFocused();
  await page.keyboard.press('F6');
  await expect(nombres).toBeFocused();
  await page.keyboard.press('F6');
  await page.keyboard.press('Enter');
  await expect(aviso).toHaveCount(0);
  await expect(nombres).toBeFocused();
});

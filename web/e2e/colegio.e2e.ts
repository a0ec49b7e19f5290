import { access } from 'node:fs/promises';
import { expect, test, type Pantalla } from './orvi';

test('a new school from the assistant through the five data screens to a printed timetable', async ({
  orvi,
  page,
}) => {
  await orvi.iniciar();
  await page.getByRole('button', { name: /Crear un horario nuevo/ }).click();
  await orvi.enPantalla('Asistente inicial');

  // The assistant: the school, its days, its day plan, and where to keep the file.
  await page.getByLabel('Nombre del colegio').fill('  Colegio Norte ');
  await page.getByLabel('Año escolar').fill('2026/27');
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await page.getByRole('button', { name: 'Viernes' }).click();
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await expect(page.getByText('Salida a las 13:00')).toBeVisible();
  await page
    .getByRole('group', { name: 'Horas de clase por día' })
    .getByRole('button', { name: 'Menos' })
    .click();
  await expect(page.getByText('Salida a las 12:05')).toBeVisible();
  await page.getByRole('button', { name: 'Siguiente' }).click();
  await expect(page.getByText('5 horas por día, de 07:00 a 12:05 (20 horas a la semana)')).toBeVisible();
  await expect(page.getByText('Días: Lun, Mar, Mié, Jue')).toBeVisible();
  const archivo = `${orvi.carpeta}/Horario Colegio Norte 2026-27.orvi`;
  orvi.alGuardar(archivo);
  await page.getByRole('button', { name: 'Elegir dónde guardar y empezar' }).click();
  await expect(page.getByText('¡Listo! Ahora agrega las asignaturas.')).toBeVisible();
  expect(orvi.dialogos.at(-1)?.opciones).toMatchObject({
    titulo: '¿Dónde guardar el horario?',
    ruta: 'Horario Colegio Norte 2026-27.orvi',
  });
  await expect(page.getByText('Completa el paso «Asignaturas».')).toBeVisible();
  const lateral = page.getByRole('navigation', { name: 'Pasos' });
  const siguiente = (pantalla: Pantalla) =>
    orvi.irA(pantalla, page.getByRole('button', { name: `Siguiente: ${pantalla}` }));

  // Subjects: an area, then a subject in it whose abbreviation is proposed from its name.
  await siguiente('Asignaturas');
  await page.getByRole('button', { name: '+ Nueva área' }).click();
  let dialogo = page.getByRole('dialog', { name: 'Nueva área' });
  await dialogo.getByLabel('Nombre del área').fill('Matemáticas');
  await dialogo.getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(dialogo).toHaveCount(0);
  await page.getByRole('button', { name: '+ Asignatura aquí' }).click();
  dialogo = page.getByRole('dialog', { name: 'Nueva asignatura' });
  await dialogo.getByLabel('Nombre', { exact: true }).fill('Geometría Básica');
  await expect(dialogo.getByLabel('Abreviatura')).toHaveValue('GB');
  await dialogo.getByLabel('Nombre', { exact: true }).press('Enter');
  await expect(dialogo).toHaveCount(0);
  await expect(lateral.getByRole('button', { name: 'Asignaturas 1' })).toBeVisible();

  // Groups: "Guardar y agregar otro" proposes the next letter of the same grade.
  await siguiente('Grupos');
  await page.getByRole('button', { name: '+ Nuevo grupo' }).first().click();
  dialogo = page.getByRole('dialog', { name: 'Nuevo grupo' });
  await dialogo.getByLabel('Grado').fill('6º');
  await expect(dialogo.getByLabel('Grupo', { exact: true })).toHaveValue('A');
  await dialogo.getByRole('button', { name: 'Guardar y agregar otro' }).click();
  await expect(page.getByRole('status').getByText('Guardado', { exact: true })).toBeVisible();
  await expect(dialogo.getByLabel('Grado')).toHaveValue('6º');
  await expect(dialogo.getByLabel('Grupo', { exact: true })).toHaveValue('B');
  await dialogo.getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(dialogo).toHaveCount(0);
  await expect(page.getByRole('row', { name: /6º B/ })).toContainText('0 de 20');

  // Teachers: a day painted "no puede" from its header.
  await siguiente('Docentes');
  await page.getByRole('button', { name: '+ Nuevo docente' }).first().click();
  dialogo = page.getByRole('dialog', { name: 'Nuevo docente' });
  await dialogo.getByLabel('Nombres').fill('Marta');
  await dialogo.getByLabel('Apellidos').fill('Ruiz');
  await expect(dialogo.getByLabel('Abreviatura')).toHaveValue('MR');
  await dialogo.getByRole('button', { name: 'Jueves', exact: true }).click();
  await expect(dialogo.getByRole('button', { name: 'Jueves, 1ª hora: no puede' })).toBeVisible();
  await dialogo.getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(page.getByRole('row', { name: /Marta Ruiz/ })).toContainText('No puede: 5 h');

  // Rooms: optional, one normal room.
  await siguiente('Aulas');
  await page.getByRole('button', { name: '+ Aula normal' }).click();
  dialogo = page.getByRole('dialog', { name: 'Nueva aula' });
  await dialogo.getByLabel('Nombre').fill('Salón 101');
  await dialogo.getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(page.getByRole('row', { name: /Salón 101/ })).toContainText('Normal');

  // Assignments: a refusal keeps the form and what was typed; then two, one after the other.
  await siguiente('Asignaciones');
  await page.getByRole('button', { name: '+ Nueva asignación' }).first().click();
  dialogo = page.getByRole('dialog', { name: 'Nueva asignación' });
  await dialogo
    .getByRole('group', { name: 'Horas a la semana' })
    .getByRole('button', { name: 'Más' })
    .click();
  await dialogo.getByRole('button', { name: 'Guardar', exact: true }).click();
  await expect(page.getByRole('alert')).toContainText('Elige una asignatura.');
  await expect(dialogo.getByRole('group', { name: 'Horas a la semana' })).toContainText('3');
  await dialogo.getByRole('combobox', { name: /^Asignatura/ }).selectOption({ label: 'Geometría Básica' });
  await dialogo.getByRole('combobox', { name: /^Docente/ }).selectOption({ label: 'Marta Ruiz' });
  await dialogo.getByRole('button', { name: 'Guardar y agregar otra' }).click();
  await expect(dialogo.getByRole('combobox', { name: /^Asignatura/ })).toHaveValue('');
  await dialogo.getByRole('button', { name: 'Cancelar' }).click();
  await expect(page.getByText('Faltan 17')).toBeVisible();
  await expect(lateral.getByRole('button', { name: 'Asignaciones 1' })).toBeVisible();

  // The timetable: one class by hand, then the PDF.
  await orvi.irA('Horarios');
  await page
    .getByRole('region', { name: 'Clases por poner' })
    .getByRole('button', { name: /Geometría/ })
    .click();
  await page.getByRole('button', { name: 'Poner aquí: Lunes, 1ª hora' }).click();
  await expect(page.getByText('1 de 3 horas puestas')).toBeVisible();
  await orvi.irA('Exportar');
  await expect(
    page.getByText('Faltan 2 clases por poner en el horario. Puedes exportar igual.'),
  ).toBeVisible();
  await expect(page.getByText('En total: 4 hojas.')).toBeVisible();
  const pdf = `${orvi.carpeta}/Horarios.pdf`;
  orvi.alGuardar(pdf);
  await page.getByRole('button', { name: 'Guardar PDF' }).click();
  await expect(page.getByText(/Se guardó el PDF con \d+ páginas\./)).toBeVisible();
  expect(orvi.dialogos.at(-1)?.opciones).toMatchObject({
    titulo: 'Guardar el PDF para imprimir',
    ruta: 'Horarios Colegio Norte 2026-27.pdf',
    filtros: [{ nombre: 'PDF', extensiones: ['pdf'] }],
  });
  await access(pdf);
  await page.getByRole('button', { name: 'Mostrar en la carpeta' }).click();
  await expect.poll(() => orvi.abiertos.at(-1)).toEqual({ como: 'carpeta', ruta: pdf });
  await access(archivo);
});

import { expect, test } from './orvi';
import { llenarHorario } from './llenar';

test('the export screen counts the pages and sheets that each file gets', async ({ orvi, page }) => {
  // Three jornadas, teachers and rooms with classes in several of them, general views longer than
  // a page: every rule of the count is at work.
  await orvi.iniciar(await orvi.colegioCambiado('grande.orvi', llenarHorario));
  await page.getByRole('navigation', { name: 'Pasos' }).getByRole('button', { name: 'Exportar' }).click();
  for (const hoja of ['Horario general de docentes', 'Una hoja por cada aula']) {
    await page.getByRole('checkbox', { name: new RegExp(hoja) }).check();
  }

  // Each option's own count, and the total of all five once the screen has taken the ticks.
  let [pdf, excel] = [0, 0];
  for (const chip of await page.locator('.hoja .chip').allTextContents()) {
    const [, paginas, hojas] = /^(\d+) hojas?(?: \((\d+) en Excel\))?$/.exec(chip.trim()) ?? [];
    pdf += Number(paginas);
    excel += Number(hojas ?? paginas);
  }
  expect(pdf).toBeGreaterThan(excel);
  await expect(page.getByText(/^En total:/)).toHaveText(`En total: ${pdf} hojas (${excel} en Excel).`);

  orvi.alGuardar(`${orvi.carpeta}/Horarios.pdf`);
  await page.getByRole('button', { name: 'Guardar PDF' }).click();
  await expect(page.getByText(/Se guardó el PDF con \d+ páginas\./)).toHaveText(
    `Se guardó el PDF con ${pdf} páginas.`,
  );
  orvi.alGuardar(`${orvi.carpeta}/Horarios.xlsx`);
  await page.getByRole('button', { name: 'Guardar Excel' }).click();
  await expect(page.getByText(/Se guardó el Excel con \d+ hojas\./)).toHaveText(
    `Se guardó el Excel con ${excel} hojas.`,
  );
});

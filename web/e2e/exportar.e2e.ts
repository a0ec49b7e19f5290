import { execFileSync } from 'node:child_process';
import { expect, test } from './orvi';
import { llenarHorario } from './llenar';

/** The pages of a PDF and the sheets of a workbook, as other programs read the files. */
const paginasDe = (pdf: string) => Number(execFileSync('qpdf', ['--show-npages', pdf], { encoding: 'utf8' }));
const hojasDe = (libro: string) =>
  Number(
    execFileSync(
      '/usr/bin/python3',
      ['-c', 'import sys, openpyxl; print(len(openpyxl.load_workbook(sys.argv[1]).sheetnames))', libro],
      { encoding: 'utf8' },
    ),
  );

test('the export screen counts the pages and sheets that each file gets', async ({ orvi, page }) => {
  // Three jornadas, teachers and rooms with classes in several of them, general views longer than
  // a page: every rule of the count is at work.
  await orvi.iniciar(await orvi.colegioCambiado('grande.orvi', llenarHorario));
  await orvi.irA('Exportar');
  for (const hoja of ['Horario general de docentes', 'Una hoja por cada aula']) {
    await page.getByRole('checkbox', { name: new RegExp(hoja) }).check();
  }

  // Each option's own count, and the total of all five once the screen has taken the ticks.
  let [paginas, hojas] = [0, 0];
  for (const chip of await page.locator('.hoja .chip').allTextContents()) {
    const [, enPdf, enExcel] = /^(\d+) hojas?(?: \((\d+) en Excel\))?$/.exec(chip.trim()) ?? [];
    paginas += Number(enPdf);
    hojas += Number(enExcel ?? enPdf);
  }
  expect(paginas).toBeGreaterThan(hojas);
  await expect(page.getByText(/^En total:/)).toHaveText(`En total: ${paginas} hojas (${hojas} en Excel).`);

  const pdf = `${orvi.carpeta}/Horarios.pdf`;
  orvi.alGuardar(pdf);
  await page.getByRole('button', { name: 'Guardar PDF' }).click();
  await expect(page.getByText(/Se guardó el PDF con \d+ páginas\./)).toHaveText(
    `Se guardó el PDF con ${paginas} páginas.`,
  );
  expect(paginasDe(pdf)).toBe(paginas);
  const libro = `${orvi.carpeta}/Horarios.xlsx`;
  orvi.alGuardar(libro);
  await page.getByRole('button', { name: 'Guardar Excel' }).click();
  await expect(page.getByText(/Se guardó el Excel con \d+ hojas\./)).toHaveText(
    `Se guardó el Excel con ${hojas} hojas.`,
  );
  expect(hojasDe(libro)).toBe(hojas);
});

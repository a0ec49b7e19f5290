#!/bin/sh
# Makes the workbooks of this folder with programs other than Orvi, so that the readers are
# tried on files they did not write: openpyxl (Debian's python3-openpyxl), LibreOffice
# (libreoffice-calc-nogui) and the npm package xlsx. The files are committed; the tests do not
# need these programs. Every workbook holds the same cells, listed in ../ajenos.cpp.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

/usr/bin/python3 - <<'PY'
import openpyxl
libro = openpyxl.Workbook()
datos = libro.active
datos.title = "Datos"
filas = [
    ["Nombre", "Número", "Sí/No"],
    ["Ana María", 10, True],
    ["  dos  espacios ", 1.5, False],
    ["línea\nnueva", -3],
    ["_x0041_", 0.1],
    ["ñandú ü 😀", 123456789012],
    ["007", "1.10"],
    [" "],
    ["ñ" * 3000 + "€" * 3000],
]
for fila in filas:
    datos.append(fila)
segunda = libro.create_sheet("Segunda hoja")
segunda["A1"] = "cerca"
segunda["IV65536"] = "lejos"
libro.create_sheet("Vacía")
libro.save("openpyxl.xlsx")
PY

for formato in xlsx xls ods; do
  soffice --headless --calc --convert-to "$formato" --outdir "$tmp" openpyxl.xlsx >/dev/null
  mv "$tmp/openpyxl.$formato" "libreoffice.$formato"
done

node - <<'JS'
const XLSX = require(process.env.XLSX_MODULE || "xlsx");
const datos = XLSX.utils.aoa_to_sheet([
  ["Nombre", "Número", "Sí/No"],
  ["Ana María", 10, true],
  ["  dos  espacios ", 1.5, false],
  ["línea\nnueva", -3],
  ["_x0041_", 0.1],
  ["ñandú ü 😀", 123456789012],
  ["007", "1.10"],
  [" "],
  ["ñ".repeat(3000) + "€".repeat(3000)],
]);
const segunda = XLSX.utils.aoa_to_sheet([["cerca"]]);
segunda["IV65536"] = { t: "s", v: "lejos" };
segunda["!ref"] = "A1:IV65536";
const libro = XLSX.utils.book_new();
XLSX.utils.book_append_sheet(libro, datos, "Datos");
XLSX.utils.book_append_sheet(libro, segunda, "Segunda hoja");
XLSX.utils.book_append_sheet(libro, XLSX.utils.aoa_to_sheet([]), "Vacía");
for (const formato of ["xlsb", "xls", "xlsx"]) {
  XLSX.writeFile(libro, `sheetjs.${formato}`, { bookType: formato === "xls" ? "biff8" : formato });
}
JS

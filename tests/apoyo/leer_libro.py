"""Reads an xlsx workbook with openpyxl and prints what a test needs of it as JSON.

openpyxl is the judge of whether the file is valid and of how each cell is typed. The exact
text of a string cell is also taken from the package's XML by the format's own rule for
"_xHHHH_" escapes, which openpyxl 3.0 applies only in part.
"""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl
from openpyxl.utils import get_column_letter

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")


def decode(text):
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), text)


def raw_strings(package):
    if "xl/sharedStrings.xml" not in package.namelist():
        return []
    root = ET.fromstring(package.read("xl/sharedStrings.xml"))
    return ["".join(t.text or "" for t in si.iter("{%s}t" % NS["m"]))
            for si in root.findall("m:si", NS)]


def raw_texts(package, strings):
    """Exact texts of the string cells of every sheet, by sheet name and cell reference."""
    book = ET.fromstring(package.read("xl/workbook.xml"))
    rels = ET.fromstring(package.read("xl/_rels/workbook.xml.rels"))
    targets = {r.get("Id"): r.get("Target") for r in rels}
    result = {}
    for sheet in book.find("m:sheets", NS):
        target = targets[sheet.get("{%s}id" % NS["r"])]
        root = ET.fromstring(package.read("xl/" + target.lstrip("/").removeprefix("xl/")))
        texts = {}
        for c in root.iter("{%s}c" % NS["m"]):
            if c.get("t") == "s":
                texts[c.get("r")] = decode(strings[int(c.find("m:v", NS).text)])
        result[sheet.get("name")] = texts
    return result


def colour(c):
    if c is None or c.rgb is None or not isinstance(c.rgb, str):
        return None
    return c.rgb[-6:].upper()


def look(cell):
    f, a, b = cell.font, cell.alignment, cell.border
    return {
        "fuente": f.name, "tamano": f.sz, "negrita": bool(f.b), "color": colour(f.color),
        "fondo": colour(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None,
        "horizontal": a.horizontal, "vertical": a.vertical, "ajustar": bool(a.wrap_text),
        "borde": [b.top.style, b.bottom.style, b.left.style, b.right.style],
        "color_borde": colour(b.top.color),
    }


def main(path):
    book = openpyxl.load_workbook(path)
    with zipfile.ZipFile(path) as package:
        texts = raw_texts(package, raw_strings(package))
    sheets = []
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is None and not cell.has_style:
                    continue
                cells[cell.coordinate] = {
                    "tipo": cell.data_type, "valor": cell.value,
                    "texto": texts[ws.title].get(cell.coordinate), "formato": look(cell)}
        sheets.append({
            "nombre": ws.title,
            "oculta": ws.sheet_state != "visible",
            "celdas": cells,
            "combinadas": sorted(str(r) for r in ws.merged_cells.ranges),
            "anchos": {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth},
            "altos": {str(k): d.height for k, d in ws.row_dimensions.items() if d.height},
            "inmovilizado": ws.freeze_panes,
            "validaciones": [{"rango": str(v.sqref), "tipo": v.type, "formula": v.formula1}
                             for v in ws.data_validations.dataValidation],
            "orientacion": ws.page_setup.orientation,
            "papel": None if ws.page_setup.paperSize is None else int(ws.page_setup.paperSize),
            # An absent fitToWidth or fitToHeight is the format's default, 1.
            "ajuste": [1 if ws.page_setup.fitToWidth is None else int(ws.page_setup.fitToWidth),
                       1 if ws.page_setup.fitToHeight is None else int(ws.page_setup.fitToHeight)]
            if ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage
            else None,
        })
    json.dump({"hojas": sheets}, sys.stdout, ensure_ascii=False, default=str)


if __name__ == "__main__":
    main(sys.argv[1])

"""Turns the texts of a template's data sheets into formulas copied down their columns.

Each text moves ten columns to the right, under no title, and its own cell gets the formula
that shows it (=K2 in A2, =K3 in A3...), so that LibreOffice writes the copied-down formulas
as it does in xls: as one formula shared by the column's cells. Used by hacer.sh.
"""
import sys

import openpyxl

libro = openpyxl.load_workbook(sys.argv[1])
for hoja in libro.worksheets[1:6]:
    for fila in hoja.iter_rows(min_row=2, max_col=6):
        for celda in fila:
            if isinstance(celda.value, str) and celda.value != "":
                copia = hoja.cell(row=celda.row, column=celda.column + 10, value=celda.value)
                celda.value = f"={copia.coordinate}"
libro.save(sys.argv[2])

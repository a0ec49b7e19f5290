"""Writes a_mano.xlsb record by record, as the binary workbook format lays it out, because no
program in Debian writes xlsb and SheetJS writes no table of shared strings. It holds the cells
of hacer.sh, most of them through the workbook's table of shared strings, in each kind of cell
record: long and short, RK and real numbers, booleans, inline texts and a formula's value.
Run with Debian's python3; the file is committed and the tests do not need this script."""
import struct
import zipfile


def registro(tipo, datos=b""):
    cabeza = bytes([tipo]) if tipo < 0x80 else bytes([tipo & 0x7F | 0x80, tipo >> 7])
    tamano = len(datos)
    largo = bytearray()
    while True:
        b = tamano & 0x7F
        tamano >>= 7
        largo.append(b | (0x80 if tamano else 0))
        if not tamano:
            break
    return cabeza + bytes(largo) + datos


def ancho(texto):  # XLWideString: a count of UTF-16 units, then the units
    unidades = texto.encode("utf-16-le")
    return struct.pack("<I", len(unidades) // 2) + unidades


def rk_entero(n):
    return struct.pack("<I", (n << 2 | 2) & 0xFFFFFFFF)


def rk_real(x):  # the top 30 bits of the double, which must hold all of it
    alto = struct.unpack("<Q", struct.pack("<d", x))[0] >> 32
    return struct.pack("<I", alto & 0xFFFFFFFC)


def celda(columna):  # column, then 24 bits of style and 8 of flags
    return struct.pack("<I", columna) + b"\0\0\0\0"


CORTA = b"\0\0\0\0"  # a short record's cell: style and flags, the column implied
BRT_ROW_HDR, BRT_CELL_RK, BRT_CELL_BOOL, BRT_CELL_REAL, BRT_CELL_ST, BRT_CELL_ISST = 0, 2, 4, 5, 6, 7
BRT_FMLA_STRING, BRT_SHORT_RK, BRT_SHORT_BOOL, BRT_SHORT_REAL, BRT_SHORT_ISST = 8, 13, 15, 16, 18
BRT_SST_ITEM, BRT_BEGIN_SHEET, BRT_END_SHEET, BRT_BEGIN_BOOK, BRT_END_BOOK = 0x13, 0x81, 0x82, 0x83, 0x84
BRT_BEGIN_SHEET_DATA, BRT_END_SHEET_DATA, BRT_BEGIN_BUNDLE_SHS, BRT_END_BUNDLE_SHS = 0x91, 0x92, 0x8F, 0x90
BRT_BUNDLE_SH, BRT_WS_DIM, BRT_BEGIN_SST, BRT_END_SST = 0x9C, 0x94, 0x9F, 0xA0

cadenas = ["Nombre", "Número", "Sí/No", "Ana María", "  dos  espacios ", "línea\nnueva",
           "_x0041_", "ñandú ü 😀", "007", "cerca"]
largo = "ñ" * 3000 + "€" * 3000
tabla = registro(BRT_BEGIN_SST, struct.pack("<II", len(cadenas), len(cadenas)))
for texto in cadenas:
    tabla += registro(BRT_SST_ITEM, b"\0" + ancho(texto))  # a plain rich text: no runs
tabla += registro(BRT_END_SST)


def fila(n):  # row, style, height, flags, no column spans
    return registro(BRT_ROW_HDR, struct.pack("<IIH", n, 0, 300) + b"\0\0\0" + struct.pack("<I", 0))


def isst(texto):
    return struct.pack("<I", cadenas.index(texto))


def hoja(filas, dimension):
    datos = registro(BRT_BEGIN_SHEET) + registro(BRT_WS_DIM, struct.pack("<IIII", *dimension))
    datos += registro(BRT_BEGIN_SHEET_DATA)
    for n, celdas in filas:
        datos += fila(n)
        for tipo, cuerpo in celdas:
            datos += registro(tipo, cuerpo)
    return datos + registro(BRT_END_SHEET_DATA) + registro(BRT_END_SHEET)


# The value 1.10 as a formula's cached text: ="1.10", one PtgStr.
formula = b"\x17" + struct.pack("<H", 4) + "1.10".encode("utf-16-le")
datos = hoja([
    (0, [(BRT_CELL_ISST, celda(0) + isst("Nombre")), (BRT_SHORT_ISST, CORTA + isst("Número")),
         (BRT_SHORT_ISST, CORTA + isst("Sí/No"))]),
    (1, [(BRT_CELL_ISST, celda(0) + isst("Ana María")), (BRT_SHORT_RK, CORTA + rk_entero(10)),
         (BRT_SHORT_BOOL, CORTA + b"\x01")]),
    (2, [(BRT_CELL_ISST, celda(0) + isst("  dos  espacios ")),
         (BRT_CELL_RK, celda(1) + rk_real(1.5)), (BRT_CELL_BOOL, celda(2) + b"\x00")]),
    (3, [(BRT_CELL_ISST, celda(0) + isst("línea\nnueva")), (BRT_CELL_RK, celda(1) + rk_entero(-3))]),
    (4, [(BRT_CELL_ISST, celda(0) + isst("_x0041_")), (BRT_SHORT_REAL, CORTA + struct.pack("<d", 0.1))]),
    (5, [(BRT_CELL_ISST, celda(0) + isst("ñandú ü 😀")),
         (BRT_CELL_REAL, celda(1) + struct.pack("<d", 123456789012.0))]),
    (6, [(BRT_CELL_ISST, celda(0) + isst("007")),
         (BRT_FMLA_STRING, celda(1) + ancho("1.10") + struct.pack("<H", 0) +
          struct.pack("<I", len(formula)) + formula + struct.pack("<I", 0))]),
    (7, [(BRT_CELL_ST, celda(0) + ancho(" "))]),
    (8, [(BRT_CELL_ST, celda(0) + ancho(largo))]),
], (0, 8, 0, 2))
segunda = hoja([(0, [(BRT_CELL_ISST, celda(0) + isst("cerca"))]),
                (65535, [(BRT_CELL_ST, celda(255) + ancho("lejos"))])], (0, 65535, 0, 255))
vacia = hoja([], (0, 0, 0, 0))

libro = registro(BRT_BEGIN_BOOK) + registro(BRT_BEGIN_BUNDLE_SHS)
for n, nombre in enumerate(["Datos", "Segunda hoja", "Vacía"], 1):
    libro += registro(BRT_BUNDLE_SH, struct.pack("<II", 0, n) + ancho(f"rId{n}") + ancho(nombre))
libro += registro(BRT_END_BUNDLE_SHS) + registro(BRT_END_BOOK)

TIPO = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
partes = {
    "[Content_Types].xml":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="bin" ContentType="application/vnd.ms-excel.sheet.binary.macroEnabled.main"/>'
        '<Override PartName="/xl/worksheets/sheet1.bin" ContentType="application/vnd.ms-excel.worksheet"/>'
        '<Override PartName="/xl/worksheets/sheet2.bin" ContentType="application/vnd.ms-excel.worksheet"/>'
        '<Override PartName="/xl/worksheets/sheet3.bin" ContentType="application/vnd.ms-excel.worksheet"/>'
        '<Override PartName="/xl/sharedStrings.bin" ContentType="application/vnd.ms-excel.sharedStrings"/>'
        '</Types>',
    "_rels/.rels":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{TIPO}/officeDocument" Target="xl/workbook.bin"/>'
        '</Relationships>',
    "xl/_rels/workbook.bin.rels":
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{TIPO}/worksheet" Target="worksheets/sheet1.bin"/>'
        f'<Relationship Id="rId2" Type="{TIPO}/worksheet" Target="worksheets/sheet2.bin"/>'
        f'<Relationship Id="rId3" Type="{TIPO}/worksheet" Target="/xl/worksheets/sheet3.bin"/>'
        f'<Relationship Id="rId4" Type="{TIPO}/sharedStrings" Target="sharedStrings.bin"/>'
        '</Relationships>',
    "xl/workbook.bin": libro,
    "xl/sharedStrings.bin": tabla,
    "xl/worksheets/sheet1.bin": datos,
    "xl/worksheets/sheet2.bin": segunda,
    "xl/worksheets/sheet3.bin": vacia,
}
with zipfile.ZipFile("a_mano.xlsb", "w", zipfile.ZIP_DEFLATED) as zip:
    for nombre, contenido in partes.items():
        zip.writestr(zipfile.ZipInfo(nombre, (2026, 1, 1, 0, 0, 0)), contenido,
                     zipfile.ZIP_DEFLATED)

#!/bin/sh
# Makes the LibreOffice-saved templates of this folder: Orvi writes the data template of each
# school (nombres_raros.orvi here, grande.orvi of the benchmarks) through the windowless host,
# and LibreOffice (libreoffice-calc) opens it and saves it as xlsx, xls and ods. The files are
# committed; the tests do not need LibreOffice. formulas_libreoffice.xls and .xlsx are the
# template of nombres_raros.orvi with its texts turned into copied-down formulas (formulas.py,
# Debian's Python with openpyxl), saved by LibreOffice in both formats. Run it from anywhere after a build, with the
# host's path as its argument (by default build/orvi-sin-ventana of this checkout).
set -eu
cd "$(dirname "$0")"
anfitrion=$(realpath "${1:-../../../build/orvi-sin-ventana}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for colegio in nombres_raros ../../../bench/colegios/grande; do
  nombre=$(basename "$colegio")
  cp "$colegio.orvi" "$tmp/$nombre.orvi"
  printf '%s\n' \
    "{\"id\":1,\"comando\":\"abrir_proyecto\",\"argumentos\":{\"ruta\":\"$tmp/$nombre.orvi\"}}" \
    "{\"id\":2,\"comando\":\"crear_plantilla\",\"argumentos\":{\"ruta\":\"$tmp/$nombre.xlsx\"}}" |
    XDG_DATA_HOME="$tmp" "$anfitrion" | grep -q '"id":2,"respuesta":null'
  for formato in xlsx xls ods; do
    mkdir -p "$tmp/$formato"
    soffice -env:UserInstallation="file://$tmp/perfil" --headless --calc \
      --convert-to "$formato" --outdir "$tmp/$formato" "$tmp/$nombre.xlsx" >/dev/null
    mv "$tmp/$formato/$nombre.$formato" "${nombre}_libreoffice.$formato"
  done
done

/usr/bin/python3 formulas.py "$tmp/nombres_raros.xlsx" "$tmp/formulas.xlsx"
for formato in xlsx xls; do
  mkdir -p "$tmp/formulas_$formato"
  soffice -env:UserInstallation="file://$tmp/perfil" --headless --calc \
    --convert-to "$formato" --outdir "$tmp/formulas_$formato" "$tmp/formulas.xlsx" >/dev/null
  mv "$tmp/formulas_$formato/formulas.$formato" "formulas_libreoffice.$formato"
done

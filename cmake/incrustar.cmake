# Turns files into a C++ source that holds them as a table of byte strings, so that the program
# reads none of them from disk. Run as a script:
#   cmake -DRAIZ=<folder> -DSALIDA=<file.cpp> -DFUNCION=<name> -DARCHIVOS=<a;b;...> -P incrustar.cmake
# Each file becomes one `Recurso` whose key is its path below RAIZ, beginning with "/"; FUNCION
# names the function (declared in ventana/recursos.hpp) that gives the table.
cmake_minimum_required(VERSION 3.25)

set(cuerpo "")
set(filas "")
set(indice 0)
list(REMOVE_ITEM ARCHIVOS "")
foreach(archivo IN LISTS ARCHIVOS)
  file(RELATIVE_PATH clave "${RAIZ}" "${archivo}")
  file(SIZE "${archivo}" tamano)
  file(READ "${archivo}" hex HEX)
  # Every byte as a \xHH escape (which can never run into the next byte, itself an escape),
  # 20 bytes to a line: each escape is four characters long.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" hex "${hex}")
  string(REPEAT "." 80 linea)
  string(REGEX REPLACE "(${linea})" "\\1\"\n    \"" hex "${hex}")
  set(hex "    \"${hex}\"\n")
  string(APPEND cuerpo "constexpr char datos_${indice}[] =\n${hex};\n")
  string(APPEND filas "      {\"/${clave}\", {datos_${indice}, ${tamano}}},\n")
  math(EXPR indice "${indice} + 1")
endforeach()

set(texto "// Generated at build time by cmake/incrustar.cmake: do not edit.
#include <array>
#include <span>

#include \"ventana/recursos.hpp\"

namespace orvi {
namespace {

${cuerpo}
}  // namespace

std::span<const Recurso> ${FUNCION}() {
  static constexpr std::array<Recurso, ${indice}> tabla{{
${filas}  }};
  return tabla;
}

}  // namespace orvi
")

# Written only when it changes, so that an unchanged page rebuilds nothing.
if(EXISTS "${SALIDA}")
  file(READ "${SALIDA}" anterior)
  if(anterior STREQUAL texto)
    return()
  endif()
endif()
file(WRITE "${SALIDA}" "${texto}")

# Each folder of src/ is one library. A folder may include only the folders above it in
# ORVI_CAPAS; orvi_biblioteca() refuses, at configure time, a source that includes a folder
# below its own, so a wrong arrow breaks the build instead of slipping in.
set(ORVI_CAPAS
    plataforma hojas modelo proyecto horario generador plantilla exportar tamsa comandos ventana)

function(orvi_biblioteca nombre)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FUENTES;DEPENDE")
  list(FIND ORVI_CAPAS ${nombre} propia)
  if(propia EQUAL -1)
    message(FATAL_ERROR "${nombre} is not a layer of ORVI_CAPAS")
  endif()
  file(GLOB cabeceras RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.hpp)
  foreach(archivo IN LISTS ARG_FUENTES cabeceras)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${archivo} inclusiones REGEX "^#include \"[a-z]+/")
    foreach(linea IN LISTS inclusiones)
      string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" capa "${linea}")
      list(FIND ORVI_CAPAS ${capa} indice)
      if(indice GREATER propia)
        message(FATAL_ERROR "src/${nombre}/${archivo} includes ${capa}/, which lies below ${nombre}")
      endif()
    endforeach()
  endforeach()
  add_library(orvi_${nombre} STATIC ${ARG_FUENTES})
  target_include_directories(orvi_${nombre} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orvi_${nombre} PUBLIC ${ARG_DEPENDE})
endfunction()

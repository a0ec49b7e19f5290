/*
 * Exports the open project as a PDF or an Excel workbook: each command first obtains its project
 * from proyecto_para_exportar, and a refusal there is returned before the writer is called. Only
 * the PDF is given today's date.
 */
#include "exportar/comandos.hpp"

#include "exportar/excel.hpp"
#include "exportar/pdf_paginas.hpp"

namespace orvi {

Resultado<std::size_t> exportar_pdf(Estado& estado, const std::filesystem::path& ruta,
                                    const Opciones& opciones) {
  const auto abierto = proyecto_para_exportar(estado, ruta);
  if (!abierto) return fallo(abierto.error());
  return escribir_pdf(abierto->proyecto, opciones, ruta, fecha_de_hoy());
}

Resultado<std::size_t> exportar_excel(Estado& estado, const std::filesystem::path& ruta,
                                      const Opciones& opciones) {
  const auto abierto = proyecto_para_exportar(estado, ruta);
  if (!abierto) return fallo(abierto.error());
  return escribir_excel(abierto->proyecto, opciones, ruta);
}

}  // namespace orvi

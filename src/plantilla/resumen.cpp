/*
 * Builds the closing lines of a load, one pass over the sections in the order given.
 */
#include "plantilla/resumen.hpp"

#include <fmt/format.h>

namespace orvi {

std::vector<std::string> lineas_resumen(std::span<const SeccionImportada> secciones) {
  std::vector<std::string> lineas;
  for (const auto& seccion : secciones) {
    // With 0 new and 3 updated the line stays, its zero shown.
    if (seccion.nuevos + seccion.actualizados == 0) continue;
    lineas.push_back(fmt::format("{}: {} {} y {} {}", seccion.nombre, seccion.nuevos,
                                 seccion.femenino ? "nuevas" : "nuevos", seccion.actualizados,
                                 seccion.femenino ? "actualizadas" : "actualizados"));
  }
  return lineas;
}

}  // namespace orvi

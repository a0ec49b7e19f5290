#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "exportar/opciones.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// A sheet name for `propuesto` that the workbook accepts and that no sheet in `usados` (the
// lower-cased names so far) has; it is added there. Characters that sheet names cannot hold
// are dropped, the name is cut to 28 characters, and a repeated name gets " (2)", " (3)", ...,
// shortened so that name and suffix fit the 31 units of a sheet name. Given a jornada, the name
// is first tried with it in brackets, " (Tarde)", where it fits whole and no sheet has it.
std::string nombre_hoja_excel(std::string_view propuesto, std::set<std::string>& usados,
                              std::string_view jornada = {});

// Writes the chosen views to an xlsx workbook: the general views of the groups on one sheet,
// those of the teachers on another, then one sheet per group, teacher and room view. Gives the
// number of sheets. Nothing is written to `ruta` unless the whole workbook is.
Resultado<std::size_t> escribir_excel(const Proyecto& proyecto, const Opciones& opciones,
                                      const std::filesystem::path& ruta);

}  // namespace orvi

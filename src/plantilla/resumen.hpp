#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvi {

// What a template load and an import of Tamsa's file tell the user at the end.

// One section of a load, in the order in which its line is shown.
struct SeccionImportada {
  std::string_view nombre;  // as shown: "Asignaturas", "Áreas"...
  std::size_t nuevos = 0;
  std::size_t actualizados = 0;
  bool femenino = false;  // chooses "nuevas y actualizadas"
};

// "Aulas: 2 nuevas y 0 actualizadas", one line per section that added or updated anything.
std::vector<std::string> lineas_resumen(std::span<const SeccionImportada> secciones);

}  // namespace orvi

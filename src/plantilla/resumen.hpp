#pragma once

#include <array>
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

// The colours that new subjects take in turn; the page offers the same ones.
inline constexpr std::array<std::string_view, 12> PALETA_ASIGNATURAS = {
    "#f4a259", "#f6d55c", "#bcd979", "#7fc8a9", "#6cc4d9", "#7aa6e8",
    "#a993e0", "#e39bd1", "#f08a8a", "#c9a27e", "#9fb3c8", "#d4d4aa"};

// The colour of a new subject in a project that has `asignaturas` subjects.
inline std::string color_nuevo(std::size_t asignaturas) {
  return std::string(PALETA_ASIGNATURAS[asignaturas % PALETA_ASIGNATURAS.size()]);
}

}  // namespace orvi

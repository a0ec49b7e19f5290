#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvi {

// The colours that the subjects a template load or a Tamsa import creates take in turn; the
// page offers new subjects the same ones, in the same order.
inline constexpr std::array<std::string_view, 12> PALETA_ASIGNATURAS = {
    "#f4a259", "#f6d55c", "#bcd979", "#7fc8a9", "#6cc4d9", "#7aa6e8",
    "#a993e0", "#e39bd1", "#f08a8a", "#c9a27e", "#9fb3c8", "#d4d4aa"};

// The colour of a new subject in a project that has `asignaturas` subjects.
inline std::string color_nuevo(std::size_t asignaturas) {
  return std::string(PALETA_ASIGNATURAS[asignaturas % PALETA_ASIGNATURAS.size()]);
}

}  // namespace orvi

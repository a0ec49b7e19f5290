#pragma once

#include <string_view>

namespace orvi {

// The window as the program declares it: one window, fixed at build time.
struct ConfiguracionVentana {
  std::string_view nombre;  // the window's label
  std::string_view titulo;
  int ancho, alto;  // the initial inner size, in logical pixels
  int ancho_minimo, alto_minimo;
};

inline constexpr ConfiguracionVentana ventana_principal{
    "main", "Orvi — Horarios escolares", 1280, 820, 960, 600};

// What the program reports to the page as its version.
inline constexpr std::string_view version_orvi = ORVI_VERSION;

}  // namespace orvi

#pragma once

#include <filesystem>

#include "plataforma/resultado.hpp"

namespace orvi {

// The user's data folder for Orvi: $XDG_DATA_HOME (or ~/.local/share) joined with the
// application's identifier. Nothing is created here.
Resultado<std::filesystem::path> carpeta_datos();

}  // namespace orvi

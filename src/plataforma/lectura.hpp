#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "plataforma/resultado.hpp"

namespace orvi {

// Reads a whole file that must not be larger than `maximo` bytes, for files that come from
// outside and could be anything: a larger one is refused before it is read. The error is the
// system's own text, or "el archivo es demasiado grande".
Resultado<std::string> leer_archivo(const std::filesystem::path& ruta, std::size_t maximo);

}  // namespace orvi

#pragma once

#include <filesystem>
#include <string_view>

#include "plataforma/resultado.hpp"

namespace orvi {

// Creates or empties the file and writes all of `datos` to it, then flushes it to disk, so that
// a full disk or a failing device is reported here and not found later. The error is the
// system's own text.
Resultado<> escribir_archivo(const std::filesystem::path& ruta, std::string_view datos);

}  // namespace orvi

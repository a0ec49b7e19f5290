#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "plataforma/resultado.hpp"

namespace orvi {

// The recent-files list: "recientes.json" in the data folder, a JSON array of paths, newest
// first. Nothing about the list can make a command fail: every failure in reading or writing
// it is silent, and it is read afresh each time it is needed.

inline constexpr std::size_t maximo_recientes = 6;

// The listed paths that exist now, in stored order (repeats and entries past the sixth
// included); empty when the file is missing or is not a JSON array of texts.
std::vector<std::filesystem::path> leer_recientes(const std::filesystem::path& carpeta);

// Puts `ruta`, as given, first in the list, drops every other entry for the same path and keeps
// the first six.
void anotar_reciente(const std::filesystem::path& ruta);

// Whether two path texts have the same components: "\" and "/" both separate them, repeated
// and trailing separators and "." inside the path do not count, a drive letter is compared
// without regard to case and every other component exactly.
bool misma_ruta(const std::filesystem::path& a, const std::filesystem::path& b);

// The command `recientes`: the list as it stands now. It never fails.
Resultado<std::vector<std::filesystem::path>> recientes();

}  // namespace orvi

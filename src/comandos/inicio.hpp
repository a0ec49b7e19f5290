#pragma once

#include <filesystem>
#include <optional>

namespace orvi {

// The project file named on the command line: the first argument after the program, when its
// extension is "orvi" in any letter case and it names an existing regular file. A relative
// path is given made absolute, its "." components left out.
std::optional<std::filesystem::path> elegir_archivo_inicial(int argc, const char* const* argv);

}  // namespace orvi

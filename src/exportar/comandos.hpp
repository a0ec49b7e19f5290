#pragma once

#include <cstddef>
#include <filesystem>

#include "exportar/opciones.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The two export commands. Each holds the project's lock only while it copies the project, so
// other commands go on while the file is built; neither changes the project.

// Gives the number of pages written.
Resultado<std::size_t> exportar_pdf(Estado& estado, const std::filesystem::path& ruta,
                                    const Opciones& opciones);
// Gives the number of sheets written.
Resultado<std::size_t> exportar_excel(Estado& estado, const std::filesystem::path& ruta,
                                      const Opciones& opciones);

}  // namespace orvi

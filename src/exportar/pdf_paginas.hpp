#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "exportar/opciones.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// Today's date in UTC as the footer shows it, "07/03/2025".
std::string fecha_de_hoy();

// Draws the chosen views on landscape Letter pages, the general views first, each over pages of
// 17 rows, then one page per group, teacher and room view, and writes the file. Gives the
// number of pages. `fecha` goes into every footer.
Resultado<std::size_t> escribir_pdf(const Proyecto& proyecto, const Opciones& opciones,
                                    const std::filesystem::path& ruta, std::string_view fecha);

}  // namespace orvi

#pragma once

#include <string_view>

#include "hojas/lectura.hpp"
#include "hojas/limites.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The four readers behind leer_libro, each for the whole file in memory. Whatever they keep
// is charged to `presupuesto`.
Resultado<LibroLeido> leer_xlsx(std::string_view contenido, Presupuesto& presupuesto);
Resultado<LibroLeido> leer_xlsb(std::string_view contenido, Presupuesto& presupuesto);
Resultado<LibroLeido> leer_ods(std::string_view contenido, Presupuesto& presupuesto);
Resultado<LibroLeido> leer_xls(std::string_view contenido, Presupuesto& presupuesto);

}  // namespace orvi

#pragma once

#include <string_view>

#include "plataforma/resultado.hpp"

namespace orvi {

// Checks a finished xlsx package (a zip file) before it is written out: every member must
// inflate to its recorded size and checksum, and every XML member must end where its root
// element ends. libxlsxwriter assembles the parts in temporary files without checking those
// writes, so a full temporary folder gives it a truncated part and a success; this is where
// such a file is caught.
Resultado<> comprobar_paquete(std::string_view paquete);

}  // namespace orvi

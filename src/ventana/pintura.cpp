#include "ventana/pintura.hpp"

#include <wx/utils.h>

#include "plataforma/grafica.hpp"

namespace orvi {

void elegir_pintura() {
  // WebKit's switch to its processor painting.
  const wxString pintar_en_procesador = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
  if (!hay_dispositivo_grafico() && !wxGetEnv(pintar_en_procesador, nullptr)) {
    wxSetEnv(pintar_en_procesador, "1");
  }
}

}  // namespace orvi

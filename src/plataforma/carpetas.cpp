#include "plataforma/carpetas.hpp"

#include <cstdlib>

namespace orvi {
namespace {
// The application's reverse-domain identifier, which names its data folder.
constexpr const char* identificador = "org.orvi.app";
}  // namespace

Resultado<std::filesystem::path> carpeta_datos() {
  const char* datos = std::getenv("XDG_DATA_HOME");
  if (datos != nullptr && *datos == '/') return std::filesystem::path(datos) / identificador;
  const char* casa = std::getenv("HOME");
  if (casa == nullptr || *casa == '\0') return fallo("HOME is not set");
  return std::filesystem::path(casa) / ".local" / "share" / identificador;
}

}  // namespace orvi

/*
 * Scans a folder's entry names for a prefix; a folder that cannot be opened or read gives false,
 * not an error.
 */
#include "plataforma/grafica.hpp"

#include <system_error>

namespace orvi {

bool hay_dispositivo_grafico(const std::filesystem::path& carpeta) {
  std::error_code error;
  for (std::filesystem::directory_iterator entrada(carpeta, error), fin; !error && entrada != fin;
       entrada.increment(error)) {
    if (entrada->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace orvi

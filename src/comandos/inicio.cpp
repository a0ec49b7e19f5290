#include "comandos/inicio.hpp"

#include <string>

#include "plataforma/disco.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {

std::optional<std::filesystem::path> elegir_archivo_inicial(int argc, const char* const* argv) {
  if (argc < 2) return std::nullopt;
  const std::filesystem::path ruta(argv[1]);
  const std::string nombre = ruta.filename().string();
  if (nombre.empty() || nombre == "." || nombre == "..") return std::nullopt;
  const auto punto = nombre.rfind('.');
  if (punto == std::string::npos || punto == 0) return std::nullopt;
  const std::string extension = nombre.substr(punto + 1);
  if (extension.size() != 4) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) {
    if (minuscula_ascii(extension[i]) != "orvi"[i]) return std::nullopt;
  }
  if (disco().examinar(ruta) != TipoRuta::archivo) return std::nullopt;
  return ruta;
}

}  // namespace orvi

#include "comandos/inicio.hpp"

#include <string>
#include <system_error>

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
  // Made absolute here, while the working folder is the one the path was written in: the
  // page and the recent-files list use it from anywhere.
  std::error_code error;
  const auto absoluta = std::filesystem::absolute(ruta, error);
  if (error) return std::nullopt;
  std::filesystem::path completa;
  for (const auto& parte : absoluta) {
    if (parte != ".") completa /= parte;
  }
  return completa;
}

}  // namespace orvi

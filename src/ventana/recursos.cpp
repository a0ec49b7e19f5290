/*
 * Finds embedded files by exact key and names their media type from the ending of that key.
 */
#include "ventana/recursos.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace orvi {

// A linear search that returns the first match. The pointer refers into the table itself, so it
// lasts only as long as the table's storage.
const Recurso* buscar_recurso(std::span<const Recurso> tabla, std::string_view clave) {
  const auto encontrado = std::find_if(
      tabla.begin(), tabla.end(), [&](const Recurso& recurso) { return recurso.clave == clave; });
  return encontrado == tabla.end() ? nullptr : &*encontrado;
}

std::string_view tipo_de_contenido(std::string_view clave) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> tipos{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".css", "text/css"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".svg", "image/svg+xml"},
      {".json", "application/json"},
  }};
  for (const auto& [extension, tipo] : tipos) {
    // Matching is case-sensitive, so ".HTML" falls through to the generic binary type below.
    if (clave.ends_with(extension)) return tipo;
  }
  return "application/octet-stream";
}

}  // namespace orvi

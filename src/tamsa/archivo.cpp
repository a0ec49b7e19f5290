#include "tamsa/archivo.hpp"

#include <algorithm>
#include <iterator>

#include "modelo/json.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr std::string_view no_es_de_tamsa =
    "Este archivo no es una exportación de Tamsa para Orvi.";

// Far beyond any one school, and low enough that a file at these limits is read and merged in
// about a second: the check of each element that the merge stores walks its whole list.
constexpr std::size_t maximo_bytes = std::size_t{16} << 20;
constexpr std::size_t maximo_por_lista = 1'000;
constexpr std::size_t maximo_docentes = 5'000;
constexpr std::size_t maximo_asignaciones = 10'000;

bool demasiado_grande(const ArchivoTamsa& archivo) {
  const std::size_t listas[] = {archivo.sedes.size(), archivo.areas.size(),
                                archivo.asignaturas.size(), archivo.grados.size(),
                                archivo.grupos.size()};
  return std::any_of(std::begin(listas), std::end(listas),
                     [](std::size_t largo) { return largo > maximo_por_lista; }) ||
         archivo.docentes.size() > maximo_docentes ||
         archivo.asignaciones.size() > maximo_asignaciones;
}

}  // namespace

Resultado<ArchivoTamsa> leer_archivo_tamsa(const std::filesystem::path& ruta) {
  const auto texto = disco().leer_hasta(ruta, maximo_bytes);
  if (!texto) return fallo("No se pudo abrir el archivo: {}", texto.error());
  if (!es_utf8_valido(*texto)) {
    return fallo("No se pudo abrir el archivo: {}", "stream did not contain valid UTF-8");
  }
  auto archivo = leer_json<ArchivoTamsa>(*texto);
  if (!archivo) return fallo(std::string(no_es_de_tamsa));
  if (demasiado_grande(*archivo)) {
    return fallo("No se pudo abrir el archivo: {}", "el archivo es demasiado grande");
  }
  return archivo;
}

Resultado<> aceptar_archivo_tamsa(const ArchivoTamsa& archivo) {
  if (archivo.formato != "tamsa-orvi") return fallo(std::string(no_es_de_tamsa));
  if (archivo.version >= 2) {
    return fallo("Este archivo viene de una versión más nueva de Tamsa. Actualiza Orvi.");
  }
  return {};
}

}  // namespace orvi

#include "tamsa/archivo.hpp"

#include "modelo/json.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr std::string_view no_es_de_tamsa =
    "Este archivo no es una exportación de Tamsa para Orvi.";

// Far beyond any school, and small enough that a file at these limits is read and merged in
// about a second: each element that the merge stores is checked against its whole list.
constexpr std::size_t maximo_bytes = std::size_t{16} << 20;
constexpr std::size_t maximo_grupos = 2'000;
constexpr std::size_t maximo_por_lista = 10'000;
constexpr std::size_t maximo_asignaciones = 50'000;

bool demasiado_grande(const ArchivoTamsa& archivo) {
  return archivo.grupos.size() > maximo_grupos || archivo.sedes.size() > maximo_por_lista ||
         archivo.areas.size() > maximo_por_lista || archivo.asignaturas.size() > maximo_por_lista ||
         archivo.grados.size() > maximo_por_lista || archivo.docentes.size() > maximo_por_lista ||
         archivo.asignaciones.size() > maximo_asignaciones;
}

}  // namespace

Resultado<ArchivoTamsa> leer_archivo_tamsa(const std::filesystem::path& ruta) {
  const auto texto = disco().leer(ruta);
  if (!texto) return fallo("No se pudo abrir el archivo: {}", texto.error());
  if (texto->size() > maximo_bytes) {
    return fallo("No se pudo abrir el archivo: {}", "el archivo es demasiado grande");
  }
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

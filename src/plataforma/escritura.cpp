#include "plataforma/escritura.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "plataforma/disco.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {
namespace {

constexpr std::string_view prefijo_temporal = "orvi-";
constexpr std::string_view sufijo_temporal = ".tmp";
constexpr std::size_t cifras_temporal = 8;

// A fresh name for a temporary file: the first eight hex digits of a random UUID.
std::string nombre_temporal() {
  return std::string(prefijo_temporal) + texto_uuid(uuid_aleatorio()).substr(0, cifras_temporal) +
         std::string(sufijo_temporal);
}

bool es_nombre_temporal(std::string_view nombre) {
  if (nombre.size() != prefijo_temporal.size() + cifras_temporal + sufijo_temporal.size() ||
      !nombre.starts_with(prefijo_temporal) || !nombre.ends_with(sufijo_temporal)) {
    return false;
  }
  const auto cifras = nombre.substr(prefijo_temporal.size(), cifras_temporal);
  return std::all_of(cifras.begin(), cifras.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

Resultado<> escribir_archivo(const std::filesystem::path& ruta, std::string_view datos) {
  auto& d = disco();
  const auto archivo = d.abrir_para_escribir(ruta);
  if (!archivo) return fallo(archivo.error());
  auto escrito = d.escribir(*archivo, datos);
  if (escrito) escrito = d.sincronizar(*archivo);
  auto cerrado = d.cerrar(*archivo);
  if (escrito) escrito = std::move(cerrado);
  return escrito;
}

Resultado<Temporal> crear_temporal(const std::filesystem::path& destino,
                                   const std::filesystem::path& nombre,
                                   std::optional<std::filesystem::perms> permisos) {
  auto& d = disco();
  const auto carpeta = destino.parent_path();
  // A name longer than the system allows would only fail; the longest legal project names
  // have no room left for an ending.
  if (!nombre.empty() && nombre.native().size() <= NAME_MAX) {
    auto creado = d.crear_nuevo(carpeta / nombre, permisos);
    if (!creado) return fallo(std::move(creado.error()));
    if (*creado) return Temporal{**creado, carpeta / nombre, true};
  }
  // Whatever stands under the name asked for (a temporary file a failed save left, a file of
  // the user's, a link planted there) stays untouched. Eight random digits leave no name
  // to guess; a few tries cover the rest.
  for (int intento = 0; intento < 8; ++intento) {
    const auto ruta = carpeta / nombre_temporal();
    auto creado = d.crear_nuevo(ruta, permisos);
    if (!creado) return fallo(std::move(creado.error()));
    if (*creado) return Temporal{**creado, ruta, false};
  }
  return fallo(std::make_error_code(std::errc::file_exists).message());
}

Resultado<> reemplazar_con(const Temporal& temporal, std::string_view datos,
                           const std::filesystem::path& destino) {
  auto& d = disco();
  auto escrito = d.escribir(temporal.archivo, datos);
  if (escrito) escrito = d.sincronizar(temporal.archivo);
  auto cerrado = d.cerrar(temporal.archivo);
  if (escrito) escrito = std::move(cerrado);
  // A cut-short file is of use to no one, and left under the name asked for it would push
  // every later save onto a fresh name for good. Both are files this call created.
  if (!escrito) {
    (void)d.borrar(temporal.ruta);
    return escrito;
  }
  auto movido = d.reemplazar(temporal.ruta, destino);
  // Now it holds the whole new content: under the name asked for it stays, beside the file it
  // was to replace; under a fresh name it would never be found again, and every failed save
  // would leave one.
  if (!movido && !temporal.con_nombre_pedido) (void)d.borrar(temporal.ruta);
  return movido;
}

Resultado<> copiar_archivo(const std::filesystem::path& origen,
                           const std::filesystem::path& destino) {
  auto& d = disco();
  const auto contenido = d.leer(origen);
  if (!contenido) return fallo(contenido.error());
  auto temporal = crear_temporal(destino, {}, d.permisos(d.resolver(origen)));
  if (!temporal) return fallo(std::move(temporal.error()));
  return reemplazar_con(*temporal, *contenido, destino);
}

void borrar_temporales_abandonados(const std::filesystem::path& carpeta) {
  auto& d = disco();
  const auto donde = carpeta.empty() ? std::filesystem::path(".") : carpeta;
  for (const auto& nombre : d.nombres(donde)) {
    if (!es_nombre_temporal(nombre.native())) continue;
    const auto ruta = donde / nombre;
    // One written by a clock ahead of this one looks young, and waits for a later pass.
    if (const auto edad = d.antiguedad_propia(ruta); edad && *edad >= edad_abandonado) {
      (void)d.borrar(ruta);
    }
  }
}

}  // namespace orvi

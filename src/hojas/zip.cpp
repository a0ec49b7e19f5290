/*
 * Opens a zip held in memory through libzip and inflates its parts on request, within limits.
 * abrir bounds the number of entries before libzip sees the bytes, then builds an index from
 * normalised names to entry numbers; later lookups normalise the name in the same way, so both
 * sides agree. leer inflates block by block and tests the limits of the part, the archive and the
 * reader at each one. The object owns the libzip handle, which moves hand over and the destructor
 * discards.
 */
#include "hojas/zip.hpp"

#include <zip.h>

#include <algorithm>
#include <utility>

#include "hojas/limites.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// Every entry of a zip's central directory starts with this signature, so counting it bounds
// the entries that libzip would load, before it loads any.
std::size_t entradas_posibles(std::string_view contenido) {
  constexpr std::string_view firma("PK\x01\x02", 4);
  std::size_t cantidad = 0;
  // The same bytes may also occur inside a part, for instance a zip stored within this one, so the
  // count can exceed the real number of entries.
  for (std::size_t i = contenido.find(firma); i != std::string_view::npos;
       i = contenido.find(firma, i + 1)) {
    ++cantidad;
  }
  return cantidad;
}

// What an entry of a hash map costs besides its key, about.
constexpr std::size_t por_entrada = 64;

}  // namespace

// "/XL\Workbook.xml" becomes "xl/workbook.xml". Index and lookups must both use this key, or parts
// would not be found.
std::string clave_parte(std::string_view nombre) {
  while (!nombre.empty() && (nombre.front() == '/' || nombre.front() == '\\')) {
    nombre.remove_prefix(1);
  }
  std::string clave(nombre);
  std::transform(clave.begin(), clave.end(), clave.begin(),
                 [](char c) { return c == '\\' ? '/' : minuscula_ascii(c); });
  return clave;
}

Resultado<ArchivoZip> ArchivoZip::abrir(std::string_view contenido, Presupuesto& presupuesto) {
  if (contenido.size() < 22 || contenido.substr(0, 2) != "PK") return fallo("no es un archivo zip");
  if (entradas_posibles(contenido) > maximo_partes) return fallo("el zip tiene demasiadas partes");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads straight from `contenido`, which is why
  // those bytes must outlive the archive.
  zip_source_t* fuente = zip_source_buffer_create(contenido.data(), contenido.size(), 0, &error);
  if (fuente == nullptr) {
    zip_error_fini(&error);
    return fallo("no se pudo leer el zip");
  }
  zip_t* archivo = zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archivo == nullptr) {
    // The message is copied before zip_error_fini, since it may belong to the error object.
    std::string texto = zip_error_strerror(&error);
    zip_error_fini(&error);
    // The archive takes over the source only when opening succeeds; after a failure it is still
    // ours to free.
    zip_source_free(fuente);
    return fallo("no es un zip sano: {}", texto);
  }
  zip_error_fini(&error);
  // From here on the handle has an owner, so the early returns below discard it.
  ArchivoZip resultado(archivo);
  const zip_int64_t cantidad = zip_get_num_entries(archivo, 0);
  if (cantidad < 0 || static_cast<std::uint64_t>(cantidad) > maximo_partes) {
    return fallo("el zip tiene demasiadas partes");
  }
  for (zip_int64_t i = 0; i < cantidad; ++i) {
    const char* nombre = zip_get_name(archivo, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (nombre == nullptr) continue;
    // Of two parts with one name, the first is the one used. Names may be long: each is
    // charged with its entry.
    std::string clave = clave_parte(nombre);
    if (!presupuesto.gastar(por_entrada + clave.size())) return fallo("el zip es enorme");
    resultado.indices_.emplace(std::move(clave), static_cast<std::uint64_t>(i));
  }
  return resultado;
}

// The source is left with a null handle, so its destructor discards nothing and the archive is
// closed once.
ArchivoZip::ArchivoZip(ArchivoZip&& otro) noexcept
    : archivo_(std::exchange(otro.archivo_, nullptr)),
      indices_(std::move(otro.indices_)),
      inflados_(otro.inflados_) {}

ArchivoZip& ArchivoZip::operator=(ArchivoZip&& otro) noexcept {
  if (this != &otro) {
    if (archivo_ != nullptr) zip_discard(archivo_);
    archivo_ = std::exchange(otro.archivo_, nullptr);
    indices_ = std::move(otro.indices_);
    // The amount already inflated goes along with the handle, so a move does not renew the
    // allowance.
    inflados_ = otro.inflados_;
  }
  return *this;
}

ArchivoZip::~ArchivoZip() {
  if (archivo_ != nullptr) zip_discard(archivo_);
}

bool ArchivoZip::tiene(std::string_view nombre) const {
  return indices_.contains(clave_parte(nombre));
}

Resultado<std::string> ArchivoZip::leer(std::string_view nombre, Retenido& retenido) const {
  const auto encontrado = indices_.find(clave_parte(nombre));
  if (encontrado == indices_.end()) return fallo("falta la parte {}", nombre);
  if (inflados_ >= maximo_inflado) return fallo("el libro es enorme");
  zip_file_t* parte = zip_fopen_index(archivo_, encontrado->second, 0);
  if (parte == nullptr) return fallo("no se pudo abrir la parte {}", nombre);
  std::string contenido;
  char bloque[1 << 16];
  for (;;) {
    const zip_int64_t leidos = zip_fread(parte, bloque, sizeof bloque);
    if (leidos < 0) {
      zip_fclose(parte);
      return fallo("la parte {} está dañada", nombre);
    }
    if (leidos == 0) break;
    // Tested before appending: a part of exactly maximo_parte bytes passes, and the text never
    // grows beyond that.
    if (contenido.size() + static_cast<std::size_t>(leidos) > maximo_parte) {
      zip_fclose(parte);
      return fallo("la parte {} es enorme", nombre);
    }
    inflados_ += static_cast<std::size_t>(leidos);
    if (inflados_ > maximo_inflado || !retenido.retener(static_cast<std::size_t>(leidos))) {
      zip_fclose(parte);
      return fallo("el libro es enorme");
    }
    contenido.append(bloque, static_cast<std::size_t>(leidos));
  }
  // Closing can report an error too, so the text is returned only once it has succeeded.
  if (zip_fclose(parte) != 0) return fallo("la parte {} está dañada", nombre);
  return contenido;
}

}  // namespace orvi

/*
 * Reads a file into a string through one descriptor: type and size are checked on the opened file
 * itself, not by its path, and the bytes are counted again as they arrive.
 */
#include "plataforma/lectura.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace orvi {
namespace {

std::string error_del_sistema(int numero) {
  return std::error_code(numero, std::system_category()).message();
}

// Closes the descriptor however the read ends.
struct Descriptor {
  int valor;
  ~Descriptor() { ::close(valor); }
};

}  // namespace

Resultado<std::string> leer_archivo(const std::filesystem::path& ruta, std::size_t maximo) {
  const int abierto = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (abierto < 0) return fallo(error_del_sistema(errno));
  // From here on, every return closes the descriptor.
  const Descriptor descriptor{abierto};
  struct stat datos {};
  if (::fstat(descriptor.valor, &datos) != 0) return fallo(error_del_sistema(errno));
  // Opening a folder read-only succeeds, so it is refused here with the system's own text.
  if (S_ISDIR(datos.st_mode)) return fallo(error_del_sistema(EISDIR));
  // With `maximo` 10, a size of 11 stops here and one of 10 passes.
  if (datos.st_size > 0 && static_cast<std::uintmax_t>(datos.st_size) > maximo) {
    return fallo("el archivo es demasiado grande");
  }
  std::string contenido;
  if (datos.st_size > 0) contenido.reserve(static_cast<std::size_t>(datos.st_size));
  char bloque[1 << 16];
  for (;;) {
    const ssize_t n = ::read(descriptor.valor, bloque, sizeof bloque);
    // A signal came before any byte was read, so the read is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fallo(error_del_sistema(errno));
    if (n == 0) break;
    // A file that grows while it is read, or a device that reports no size.
    if (contenido.size() + static_cast<std::size_t>(n) > maximo) {
      return fallo("el archivo es demasiado grande");
    }
    contenido.append(bloque, static_cast<std::size_t>(n));
  }
  return contenido;
}

}  // namespace orvi

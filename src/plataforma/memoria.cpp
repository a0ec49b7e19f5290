/*
 * Wraps an anonymous memory file whose descriptor the object owns. Other code reaches the same
 * file through a path under /proc/self/fd, and contenido reads it back through the descriptor. A
 * move leaves -1 behind, so only one object closes it.
 */
#include "plataforma/memoria.hpp"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace orvi {
namespace {

std::string error_del_sistema(int numero) {
  return std::error_code(numero, std::system_category()).message();
}

}  // namespace

Resultado<ArchivoEnMemoria> ArchivoEnMemoria::crear() {
  const int descriptor = ::memfd_create("orvi", MFD_CLOEXEC);
  if (descriptor < 0) return fallo(error_del_sistema(errno));
  return ArchivoEnMemoria(descriptor);
}

// Descriptor 5 gives "/proc/self/fd/5": the path means this file only while that number stays open
// in this process.
ArchivoEnMemoria::ArchivoEnMemoria(int descriptor)
    : descriptor_(descriptor), ruta_("/proc/self/fd/" + std::to_string(descriptor)) {}

ArchivoEnMemoria::ArchivoEnMemoria(ArchivoEnMemoria&& otro) noexcept
    : descriptor_(std::exchange(otro.descriptor_, -1)), ruta_(std::move(otro.ruta_)) {}

ArchivoEnMemoria& ArchivoEnMemoria::operator=(ArchivoEnMemoria&& otro) noexcept {
  // Without this check, assigning an object to itself would close its own file.
  if (this != &otro) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(otro.descriptor_, -1);
    ruta_ = std::move(otro.ruta_);
  }
  return *this;
}

ArchivoEnMemoria::~ArchivoEnMemoria() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Resultado<std::string> ArchivoEnMemoria::contenido() const {
  struct stat datos {};
  if (::fstat(descriptor_, &datos) != 0) return fallo(error_del_sistema(errno));
  std::string bytes(static_cast<std::size_t>(datos.st_size), '\0');
  std::size_t leidos = 0;
  while (leidos < bytes.size()) {
    // pread takes its own offset, so the descriptor's position neither matters nor moves.
    const ssize_t n = ::pread(descriptor_, bytes.data() + leidos, bytes.size() - leidos,
                              static_cast<off_t>(leidos));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fallo(error_del_sistema(errno));
    if (n == 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  bytes.resize(leidos);
  return bytes;
}

}  // namespace orvi

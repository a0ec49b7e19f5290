#include "plataforma/retencion.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace orvi {
namespace {

bool mismo(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A lock of the open file description, not of the process: it conflicts with every other
// opening of the file, in this process too, and stays with the descriptor's duplicates.
bool bloquear(int descriptor) { return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

Retencion::Retencion(Retencion&& otra) noexcept : archivo_(std::exchange(otra.archivo_, -1)) {}

Retencion& Retencion::operator=(Retencion&& otra) noexcept {
  if (this != &otra) {
    soltar();
    archivo_ = std::exchange(otra.archivo_, -1);
  }
  return *this;
}

Retencion::~Retencion() { soltar(); }

void Retencion::soltar() {
  // Closing, never unlocking: a duplicate that shares the lock keeps it until it closes too.
  if (archivo_ >= 0) ::close(archivo_);
  archivo_ = -1;
}

std::optional<Retencion> Retencion::tomar(const std::filesystem::path& ruta,
                                          const Retencion& propia) {
  // A file replaced by a rename between our open and our lock leaves us holding the old one,
  // which no longer has the name: then the name is looked up again. Only a hold that another
  // keeps on the very file under the name refuses.
  for (int intento = 0; intento < 8; ++intento) {
    // Without waiting, as a read opens it: a pipe or a device must not hold the program.
    const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Retencion();
    struct stat abierto {};
    if (::fstat(descriptor, &abierto) != 0 || !S_ISREG(abierto.st_mode)) {
      ::close(descriptor);
      return Retencion();
    }
    struct stat ya {};
    if (!propia.vacia() && ::fstat(propia.archivo_, &ya) == 0 && mismo(ya, abierto)) {
      ::close(descriptor);
      return Retencion(::fcntl(propia.archivo_, F_DUPFD_CLOEXEC, 0));
    }
    if (!bloquear(descriptor)) {
      const bool de_otro = errno == EWOULDBLOCK;
      ::close(descriptor);
      if (de_otro) return std::nullopt;
      return Retencion();
    }
    struct stat ahora {};
    if (::stat(ruta.c_str(), &ahora) == 0 && mismo(ahora, abierto)) return Retencion(descriptor);
    ::close(descriptor);
  }
  return Retencion();
}

Retencion Retencion::del_descriptor(int descriptor) {
  const int propio = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (propio < 0) return Retencion();
  if (!bloquear(propio)) {
    ::close(propio);
    return Retencion();
  }
  return Retencion(propio);
}

}  // namespace orvi

#include "plataforma/disco.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace orvi {
namespace {

std::string error_del_sistema(int numero) {
  return std::error_code(numero, std::system_category()).message();
}

Disco disco_real;
Disco* disco_activo = &disco_real;

// Syncs the folder that holds `ruta`, so that a rename in it survives a power cut.
void sincronizar_carpeta(const std::filesystem::path& ruta) {
  const auto carpeta = ruta.has_parent_path() ? ruta.parent_path() : std::filesystem::path(".");
  const int descriptor = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// For a descriptor opened without waiting: refuses anything but a regular file (a folder with
// the system's text, a pipe or a device with "no es un archivo normal"), then lets the file's
// reads and writes wait for the disk as usual. Gives what fstat says of the file.
Resultado<struct stat> solo_archivo_normal(int descriptor) {
  struct stat datos {};
  if (::fstat(descriptor, &datos) != 0) return fallo(error_del_sistema(errno));
  if (S_ISDIR(datos.st_mode)) return fallo(error_del_sistema(EISDIR));
  if (!S_ISREG(datos.st_mode)) return fallo("no es un archivo normal");
  const int estado = ::fcntl(descriptor, F_GETFL);
  if (estado < 0 || ::fcntl(descriptor, F_SETFL, estado & ~O_NONBLOCK) != 0) {
    return fallo(error_del_sistema(errno));
  }
  return datos;
}

}  // namespace

Resultado<std::string> Disco::leer(const std::filesystem::path& ruta) {
  return leer_hasta(ruta, std::numeric_limits<std::size_t>::max());
}

Resultado<std::string> Disco::leer_hasta(const std::filesystem::path& ruta, std::size_t maximo) {
  // Opened without waiting, so that a pipe with no writer or a device cannot hold the program;
  // only a regular file is read, and then as usual, waiting for the disk.
  const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return fallo(error_del_sistema(errno));
  const auto terminar = [&](auto resultado) {
    ::close(descriptor);
    return resultado;
  };
  const auto datos = solo_archivo_normal(descriptor);
  if (!datos) return terminar(fallo(datos.error()));
  if (static_cast<std::uintmax_t>(datos->st_size) > maximo) {
    return terminar(fallo("el archivo es demasiado grande"));
  }
  std::string contenido;
  contenido.reserve(static_cast<std::size_t>(datos->st_size));
  char bloque[1 << 16];
  for (;;) {
    const ssize_t n = ::read(descriptor, bloque, sizeof bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return terminar(fallo(error_del_sistema(errno)));
    if (n == 0) break;
    // A file that grows while it is read.
    if (static_cast<std::size_t>(n) > maximo - contenido.size()) {
      return terminar(fallo("el archivo es demasiado grande"));
    }
    contenido.append(bloque, static_cast<std::size_t>(n));
  }
  ::close(descriptor);
  return contenido;
}

Resultado<int> Disco::abrir_para_escribir(const std::filesystem::path& ruta) {
  // Opened without waiting, as for a read: a pipe with no reader then fails at once instead of
  // holding the program until one comes. Emptying ignores a pipe or a device.
  const int descriptor =
      ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0 && errno == ENXIO) return fallo("no es un archivo normal");
  if (descriptor < 0) return fallo(error_del_sistema(errno));
  if (auto normal = solo_archivo_normal(descriptor); !normal) {
    ::close(descriptor);
    return fallo(std::move(normal.error()));
  }
  return descriptor;
}

Resultado<std::optional<int>> Disco::crear_nuevo(const std::filesystem::path& ruta,
                                                 std::optional<std::filesystem::perms> permisos) {
  const auto modo = permisos ? static_cast<mode_t>(*permisos) : mode_t{0666};
  const int descriptor =
      ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
  if (descriptor < 0 && errno == EEXIST) return std::optional<int>();
  if (descriptor < 0) return fallo(error_del_sistema(errno));
  // The umask has narrowed what open() gave. A file system without Unix permissions (a memory
  // stick) refuses the change and keeps its own, which is no reason not to save.
  if (permisos) (void)::fchmod(descriptor, modo);
  return std::optional<int>(descriptor);
}

Resultado<> Disco::escribir(int archivo, std::string_view datos) {
  while (!datos.empty()) {
    const ssize_t n = ::write(archivo, datos.data(), datos.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fallo(error_del_sistema(errno));
    if (n == 0) return fallo(error_del_sistema(EIO));
    datos.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Resultado<> Disco::sincronizar(int archivo) {
  if (::fsync(archivo) != 0) return fallo(error_del_sistema(errno));
  return {};
}

Resultado<> Disco::cerrar(int archivo) {
  // Linux frees the descriptor even when close() is interrupted, so that is no failure.
  if (::close(archivo) != 0 && errno != EINTR) return fallo(error_del_sistema(errno));
  return {};
}

Resultado<> Disco::reemplazar(const std::filesystem::path& origen,
                              const std::filesystem::path& destino) {
  if (::rename(origen.c_str(), destino.c_str()) != 0) return fallo(error_del_sistema(errno));
  sincronizar_carpeta(destino);
  return {};
}

Resultado<> Disco::borrar(const std::filesystem::path& ruta) {
  if (::unlink(ruta.c_str()) != 0) return fallo(error_del_sistema(errno));
  return {};
}

std::optional<std::filesystem::perms> Disco::permisos(const std::filesystem::path& ruta) {
  struct stat datos {};
  if (::lstat(ruta.c_str(), &datos) != 0 || !S_ISREG(datos.st_mode)) return std::nullopt;
  return static_cast<std::filesystem::perms>(datos.st_mode) & std::filesystem::perms::all;
}

std::filesystem::path Disco::resolver(const std::filesystem::path& ruta) {
  // The system follows the links itself, with its own guards (another user's link in a shared
  // folder is refused), and then says which file it reached. A file replaced by a rename in
  // between (another program's save) is no longer under the name the system gives for it, and
  // the question is asked again.
  for (int intento = 0; intento < 8; ++intento) {
    const int descriptor = ::open(ruta.c_str(), O_PATH | O_CLOEXEC);
    if (descriptor < 0) return ruta;
    std::error_code error;
    auto real = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    struct stat abierto {};
    struct stat nombrado {};
    const bool sigue_ahi = !error && real.is_absolute() && ::fstat(descriptor, &abierto) == 0 &&
                           ::stat(real.c_str(), &nombrado) == 0 &&
                           abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
    ::close(descriptor);
    if (sigue_ahi) return real;
    if (error || !real.is_absolute()) return ruta;
  }
  return ruta;
}

std::vector<std::filesystem::path> Disco::nombres(const std::filesystem::path& carpeta) {
  std::vector<std::filesystem::path> encontrados;
  std::error_code error;
  for (std::filesystem::directory_iterator entrada(carpeta, error), fin; !error && entrada != fin;
       entrada.increment(error)) {
    encontrados.push_back(entrada->path().filename());
  }
  return encontrados;
}

std::optional<std::chrono::system_clock::duration> Disco::antiguedad_propia(
    const std::filesystem::path& ruta) {
  struct stat datos {};
  if (::lstat(ruta.c_str(), &datos) != 0 || !S_ISREG(datos.st_mode) ||
      datos.st_uid != ::geteuid()) {
    return std::nullopt;
  }
  const auto escrito = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(datos.st_mtim.tv_sec) +
          std::chrono::nanoseconds(datos.st_mtim.tv_nsec)));
  return std::chrono::system_clock::now() - escrito;
}

Resultado<> Disco::crear_carpetas(const std::filesystem::path& carpeta) {
  std::error_code error;
  std::filesystem::create_directories(carpeta, error);
  if (error) return fallo(error.message());
  return {};
}

TipoRuta Disco::examinar(const std::filesystem::path& ruta) {
  struct stat datos {};
  if (::stat(ruta.c_str(), &datos) != 0) return TipoRuta::ninguna;
  if (S_ISREG(datos.st_mode)) return TipoRuta::archivo;
  if (S_ISDIR(datos.st_mode)) return TipoRuta::carpeta;
  return TipoRuta::otra;
}

bool Disco::mismo_archivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat datos_a {};
  struct stat datos_b {};
  if (::stat(a.c_str(), &datos_a) != 0 || ::stat(b.c_str(), &datos_b) != 0) return false;
  return datos_a.st_dev == datos_b.st_dev && datos_a.st_ino == datos_b.st_ino;
}

Disco& disco() { return *disco_activo; }

DiscoEnUso::DiscoEnUso(Disco& otro) : anterior_(disco_activo) { disco_activo = &otro; }
DiscoEnUso::~DiscoEnUso() { disco_activo = anterior_; }

}  // namespace orvi

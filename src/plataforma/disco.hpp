#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/resultado.hpp"

namespace orvi {

enum class TipoRuta { ninguna, archivo, carpeta, otra };

// The program's one seam to the file system. Disco itself works on the real disk; a test
// derives from it to make any single operation fail. Errors carry the system's own text.
class Disco {
 public:
  Disco() = default;
  Disco(const Disco&) = delete;
  Disco& operator=(const Disco&) = delete;
  virtual ~Disco() = default;

  // Reads a whole regular file. Anything else the path may name is refused without waiting
  // on it: a folder with the system's text, a pipe or a device with "no es un archivo normal".
  virtual Resultado<std::string> leer(const std::filesystem::path& ruta);
  // The same for a file from outside, which could be anything: one larger than `maximo` bytes
  // is refused unread, with "el archivo es demasiado grande".
  virtual Resultado<std::string> leer_hasta(const std::filesystem::path& ruta, std::size_t maximo);
  // Creates the file or empties it, for writing; gives its descriptor. Like a read, it writes
  // only into a regular file and refuses a pipe or a device without waiting on it, with
  // "no es un archivo normal".
  virtual Resultado<int> abrir_para_escribir(const std::filesystem::path& ruta);
  // Creates a file where nothing stood, not even a link, for writing. It gets `permisos` exactly,
  // whatever the umask, or the system's default for a new file. Gives its descriptor, or
  // nothing when that name is taken.
  virtual Resultado<std::optional<int>> crear_nuevo(const std::filesystem::path& ruta,
                                                    std::optional<std::filesystem::perms> permisos);
  // Writes all of `datos`, repeating interrupted writes; a write that stores nothing fails.
  virtual Resultado<> escribir(int archivo, std::string_view datos);
  virtual Resultado<> sincronizar(int archivo);
  // Closes the file; some file systems, over a network above all, report a full disk only here.
  virtual Resultado<> cerrar(int archivo);
  // Moves `origen` over `destino` in one step, then syncs the folder as best it can.
  virtual Resultado<> reemplazar(const std::filesystem::path& origen,
                                 const std::filesystem::path& destino);
  // Removes a file, or a link itself.
  virtual Resultado<> borrar(const std::filesystem::path& ruta);
  // The read, write and run bits of the regular file that stands at `ruta` itself; nothing for
  // a link, a folder, a socket or anything else, and when nothing is there.
  virtual std::optional<std::filesystem::perms> permisos(const std::filesystem::path& ruta);
  // The one name of the file (or folder) that `ruta` leads to, with every link on the way
  // followed by the system's own rules, the folders' and its own; `ruta` unchanged when there
  // is nothing at its end, or the system refuses to follow a link on the way.
  virtual std::filesystem::path resolver(const std::filesystem::path& ruta);
  // The names in `carpeta`; none when it cannot be read.
  virtual std::vector<std::filesystem::path> nombres(const std::filesystem::path& carpeta);
  // How long ago the regular file that stands at `ruta` itself was last written, when it is
  // this user's own; nothing for anything else (a link, a folder, someone else's file).
  virtual std::optional<std::chrono::system_clock::duration> antiguedad_propia(
      const std::filesystem::path& ruta);
  virtual Resultado<> crear_carpetas(const std::filesystem::path& carpeta);
  // What the path names, following links; `ninguna` also when it cannot be examined.
  virtual TipoRuta examinar(const std::filesystem::path& ruta);
  // Whether both paths exist and name one file on disk.
  virtual bool mismo_archivo(const std::filesystem::path& a, const std::filesystem::path& b);
};

// The disk in use: the real one, unless a test has put another in place.
Disco& disco();

// Puts `otro` in place of the disk in use for the lifetime of this object.
class DiscoEnUso {
 public:
  explicit DiscoEnUso(Disco& otro);
  DiscoEnUso(const DiscoEnUso&) = delete;
  DiscoEnUso& operator=(const DiscoEnUso&) = delete;
  ~DiscoEnUso();

 private:
  Disco* anterior_;
};

}  // namespace orvi

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
  // The read, write and run bits of the file that `ruta` names, following links; nothing when
  // there is no such file.
  virtual std::optional<std::filesystem::perms> permisos(const std::filesystem::path& ruta);
  // Where `ruta` leads once the symbolic links that it names are followed one after another:
  // `ruta` itself when it is no link. The end need not exist.
  virtual std::filesystem::path seguir_enlaces(const std::filesystem::path& ruta);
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

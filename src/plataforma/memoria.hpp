#pragma once

#include <filesystem>
#include <string>

#include "plataforma/resultado.hpp"

namespace orvi {

// A file that lives in memory yet has a path, for a library that can only write to a path.
// What the library writes there never touches the disk, so every error of the real write
// afterwards is ours to see.
class ArchivoEnMemoria {
 public:
  static Resultado<ArchivoEnMemoria> crear();
  ArchivoEnMemoria(ArchivoEnMemoria&& otro) noexcept;
  ArchivoEnMemoria& operator=(ArchivoEnMemoria&& otro) noexcept;
  ArchivoEnMemoria(const ArchivoEnMemoria&) = delete;
  ArchivoEnMemoria& operator=(const ArchivoEnMemoria&) = delete;
  ~ArchivoEnMemoria();

  // A path that opens this file, for as long as the object lives.
  const std::filesystem::path& ruta() const { return ruta_; }
  // Everything written to it so far.
  Resultado<std::string> contenido() const;

 private:
  explicit ArchivoEnMemoria(int descriptor);
  int descriptor_ = -1;
  std::filesystem::path ruta_;
};

}  // namespace orvi

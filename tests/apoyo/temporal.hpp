/*
 * Ties a folder on disk to the life of one object, which cannot be copied, so two destructors
 * never remove the same folder.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvi::prueba {

// A fresh folder under the system's temporary folder, removed with everything in it.
class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "orvi-XXXXXX").string();
    // Writes the final name over the six X's in the buffer, so the path is kept after this call.
    if (::mkdtemp(plantilla.data()) == nullptr) std::abort();
    ruta_ = plantilla;
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
  ~CarpetaTemporal() {
    std::error_code ignorado;
    // A folder without its owner's bits could not be emptied.
    std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignorado);
    std::filesystem::remove_all(ruta_, ignorado);
  }

  const std::filesystem::path& ruta() const { return ruta_; }
  std::filesystem::path operator/(const std::filesystem::path& nombre) const {
    return ruta_ / nombre;
  }

 private:
  std::filesystem::path ruta_;
};

}  // namespace orvi::prueba

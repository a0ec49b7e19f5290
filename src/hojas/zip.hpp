#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "hojas/limites.hpp"
#include "plataforma/resultado.hpp"

struct zip;

namespace orvi {

// A zip file held in memory, read through libzip. Parts are found by name with ASCII letter
// case aside and without a leading "/", as package part names are compared; each part is
// inflated up to maximo_parte bytes and no further, whatever size its header claims, and its
// checksum is verified. All the reads of one archive together inflate up to maximo_inflado
// bytes: past that, every read fails. A part's text is charged to its reader's budget as it is
// inflated, so that it never holds more than the budget allows.
class ArchivoZip {
 public:
  // `contenido` must outlive the archive. Its index of part names is charged to `presupuesto`.
  static Resultado<ArchivoZip> abrir(std::string_view contenido, Presupuesto& presupuesto);
  ArchivoZip(ArchivoZip&& otro) noexcept;
  ArchivoZip& operator=(ArchivoZip&& otro) noexcept;
  ArchivoZip(const ArchivoZip&) = delete;
  ArchivoZip& operator=(const ArchivoZip&) = delete;
  ~ArchivoZip();

  bool tiene(std::string_view nombre) const;
  // The part's text, charged to `retenido` block by block: whoever holds the text holds the
  // charge.
  Resultado<std::string> leer(std::string_view nombre, Retenido& retenido) const;

 private:
  explicit ArchivoZip(zip* archivo) : archivo_(archivo) {}
  zip* archivo_ = nullptr;
  std::unordered_map<std::string, std::uint64_t> indices_;
  // What the reads so far have inflated: a bound on the archive's whole work, which a const
  // read still spends.
  mutable std::size_t inflados_ = 0;
};

// A part name as the archive compares it.
std::string clave_parte(std::string_view nombre);

}  // namespace orvi

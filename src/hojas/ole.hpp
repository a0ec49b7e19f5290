#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hojas/limites.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// A compound file (the container of xls workbooks): a small file system of streams laid out
// in sectors, each stream a chain through a sector table. Every chain is followed with its
// steps counted and its sectors checked against the file, so a chain that loops, runs off the
// file or claims more than the file holds is refused, never followed.
class ArchivoCompuesto {
 public:
  // `contenido` and `presupuesto` must outlive the object.
  static Resultado<ArchivoCompuesto> abrir(std::string_view contenido, Presupuesto& presupuesto);

  // The stream of that name, ASCII letter case aside, wherever it lies in the file, charged to
  // `retenido` as it is read.
  Resultado<std::string> flujo(std::string_view nombre, Retenido& retenido) const;

 private:
  struct Entrada {
    std::string nombre;  // ASCII letters in lower case
    std::uint8_t tipo = 0;
    std::uint32_t inicio = 0;
    std::uint64_t tamano = 0;
  };

  explicit ArchivoCompuesto(Presupuesto& presupuesto) : retenido_(presupuesto) {}
  Resultado<std::vector<std::uint32_t>> cadena(const std::vector<std::uint32_t>& tabla,
                                               std::uint32_t inicio, std::size_t limite) const;
  Resultado<std::string> leer_sectores(std::uint32_t inicio, std::optional<std::uint64_t> tamano,
                                       Retenido& retenido) const;
  Resultado<std::string> leer_mini(std::uint32_t inicio, std::uint64_t tamano,
                                   Retenido& retenido) const;

  Retenido retenido_;  // what the object keeps, below
  std::string_view datos_;
  std::size_t tamano_sector_ = 512;
  std::size_t sectores_ = 0;  // sectors that the file holds, the last one maybe cut
  std::uint32_t corte_mini_ = 4096;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> mini_fat_;
  std::string mini_flujo_;
  std::vector<Entrada> entradas_;
};

}  // namespace orvi

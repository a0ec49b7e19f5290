#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "hojas/libro.hpp"

namespace orvi::prueba {

// A small workbook written for a test: sheets of rows, each cell a text or a number; an empty
// text leaves the cell out.
using ValorDePrueba = std::variant<std::string, double>;
using FilasDePrueba = std::vector<std::vector<ValorDePrueba>>;

inline void escribir_libro(const std::filesystem::path& ruta,
                           const std::vector<std::pair<std::string, FilasDePrueba>>& hojas) {
  auto libro = Libro::crear();
  if (!libro) std::abort();
  for (const auto& [nombre, filas] : hojas) {
    auto hoja = libro->agregar_hoja(nombre);
    if (!hoja) std::abort();
    for (std::uint32_t f = 0; f < filas.size(); ++f) {
      for (std::uint32_t c = 0; c < filas[f].size(); ++c) {
        const auto& valor = filas[f][c];
        if (const auto* texto = std::get_if<std::string>(&valor)) {
          if (!texto->empty() && !hoja->texto(f, c, *texto)) std::abort();
        } else if (!hoja->numero(f, c, std::get<double>(valor))) {
          std::abort();
        }
      }
    }
  }
  if (!libro->guardar(ruta)) std::abort();
}

}  // namespace orvi::prueba

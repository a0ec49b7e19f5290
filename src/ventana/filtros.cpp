/*
 * Builds the wildcard text that the file dialogs take and completes the name that the save dialog
 * returns. Both work from the same Filtro list, whose extensions carry no dot, so the dot is added
 * here in each case.
 */
#include "ventana/filtros.hpp"

#include <algorithm>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

std::string sin_separadores(std::string_view texto) {
  std::string limpio;
  for (const char c : texto) {
    if (c != '|' && c != ';') limpio += c;
  }
  return limpio;
}

bool iguales_sin_mayusculas(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so "xls" and "xlsx" differ instead of being read
  // past the end.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return minuscula_ascii(x) == minuscula_ascii(y); });
}

}  // namespace

std::string comodines(const std::vector<Filtro>& filtros) {
  std::string salida;
  for (const Filtro& filtro : filtros) {
    std::string patrones;
    for (const auto& extension : filtro.extensiones) {
      if (!patrones.empty()) patrones += ';';
      patrones += "*." + sin_separadores(extension);
    }
    if (!salida.empty()) salida += '|';
    salida += sin_separadores(filtro.nombre);
    salida += " (" + patrones;
    salida += ")|" + patrones;
  }
  return salida;
}

std::filesystem::path con_extension(const std::filesystem::path& elegida, const Filtro* filtro) {
  if (filtro == nullptr || filtro->extensiones.empty()) return elegida;
  const std::string nombre = elegida.filename().string();
  const auto punto = nombre.rfind('.');
  // A dot in first place marks a hidden file, not an extension: ".curso" under an "orvi" filter
  // becomes ".curso.orvi".
  if (punto != std::string::npos && punto != 0) {
    const std::string_view actual = std::string_view(nombre).substr(punto + 1);
    for (const auto& extension : filtro->extensiones) {
      if (iguales_sin_mayusculas(actual, extension)) return elegida;
    }
  }
  std::string completo = elegida.string();
  // A name typed with a final dot keeps just that one: "curso." gives "curso.orvi".
  if (!completo.ends_with('.')) completo += '.';
  return completo + filtro->extensiones.front();
}

}  // namespace orvi

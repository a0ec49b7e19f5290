/*
 * Chooses the reader for a workbook and runs it. A path is loaded whole, up to maximo_archivo, and
 * its extension picks the format or, failing that, each format is tried. Both ways in end at one
 * switch over the four readers, where each call makes a fresh budget.
 */
#include "hojas/lectura.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "hojas/lectores.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// Lower-casing comes first, so "Datos.XLSM" gives xlsx. An unknown or absent extension gives
// nothing, which sets off the trial of each reader.
std::optional<FormatoLibro> formato_de_extension(const std::filesystem::path& ruta) {
  std::string extension = ruta.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), minuscula_ascii);
  if (extension == ".xlsx" || extension == ".xlsm" || extension == ".xlam") {
    return FormatoLibro::xlsx;
  }
  if (extension == ".xlsb") return FormatoLibro::xlsb;
  if (extension == ".ods") return FormatoLibro::ods;
  if (extension == ".xls" || extension == ".xla") return FormatoLibro::xls;
  return std::nullopt;
}

}  // namespace

Resultado<LibroLeido> leer_libro(std::string_view contenido, FormatoLibro formato) {
  if (contenido.size() > maximo_archivo) return fallo("el archivo es demasiado grande");
  Presupuesto presupuesto;
  Resultado<LibroLeido> libro = fallo("formato desconocido");
  switch (formato) {
    case FormatoLibro::xlsx:
      libro = leer_xlsx(contenido, presupuesto);
      break;
    case FormatoLibro::xlsb:
      libro = leer_xlsb(contenido, presupuesto);
      break;
    case FormatoLibro::ods:
      libro = leer_ods(contenido, presupuesto);
      break;
    case FormatoLibro::xls:
      libro = leer_xls(contenido, presupuesto);
      break;
  }
  // The budget ends with this call, so its state is copied out; a failed read has no book to mark.
  if (libro) libro->agotado = presupuesto.agotado();
  return libro;
}

Resultado<LibroLeido> leer_libro(const std::filesystem::path& ruta) {
  auto contenido = disco().leer_hasta(ruta, maximo_archivo);
  if (!contenido) return fallo(std::move(contenido.error()));
  // A known extension is final: if its reader fails, no other is tried.
  if (const auto formato = formato_de_extension(ruta)) return leer_libro(*contenido, *formato);
  Resultado<LibroLeido> libro = fallo("no es un libro de cálculo");
  for (const auto formato :
       {FormatoLibro::xlsx, FormatoLibro::xlsb, FormatoLibro::ods, FormatoLibro::xls}) {
    // Each try has a full budget, whatever the one before spent. When all fail, the error returned
    // is that of the xls reader, the last.
    libro = leer_libro(*contenido, formato);
    if (libro) break;
  }
  return libro;
}

}  // namespace orvi

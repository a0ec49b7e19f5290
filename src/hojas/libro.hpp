#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plataforma/resultado.hpp"

struct lxw_worksheet;
struct lxw_format;

namespace orvi {

// An xlsx workbook written through libxlsxwriter, with the library's faults closed: every
// name, text and number is checked or escaped before the library sees it, so that whatever a
// user typed gives a file that spreadsheet programs open, or a Spanish error, never a corrupt
// file, a formula or a crash. It knows nothing of schools.
//
// Rows and columns count from 0. Errors are short Spanish texts meant to follow a caller's own
// sentence and a colon ("No se pudo crear el Excel: {}").

enum class Horizontal : std::uint8_t { ninguna, izquierda, centro, derecha };
enum class Vertical : std::uint8_t { ninguna, arriba, centro, abajo };
enum class Linea : std::uint8_t { ninguna, fina };

// What a cell looks like. Colours are 0xRRGGBB; nothing means the writer's default.
struct EstiloCelda {
  std::string fuente;  // empty: the default font
  double tamano = 0;   // points; 0: the default size
  bool negrita = false;
  std::optional<std::uint32_t> color;  // of the text
  std::optional<std::uint32_t> fondo;  // a solid fill
  Horizontal horizontal = Horizontal::ninguna;
  Vertical vertical = Vertical::ninguna;
  bool ajustar = false;          // wrap the text
  Linea borde = Linea::ninguna;  // on all four sides
  std::optional<std::uint32_t> color_borde;
  auto operator<=>(const EstiloCelda&) const = default;
};

// A format made by Libro::formato; the default one is the writer's own.
struct Formato {
  lxw_format* formato = nullptr;
};

enum class Papel : std::uint8_t { carta = 1 };

struct Impresion {
  bool horizontal = false;
  Papel papel = Papel::carta;
  // Fit the sheet to this many pages across and down; 0 leaves that direction free.
  std::uint16_t paginas_ancho = 0;
  std::uint16_t paginas_alto = 0;
};

// What a drop-down list offers, as the formula that Excel keeps for it.
struct ListaDesplegable {
  std::string formula;
};

// A list of these items. Excel holds it as one text: it is refused when an item has a comma or
// a control character, or when the items and their commas pass 255 characters.
Resultado<ListaDesplegable> lista_desplegable(std::span<const std::string> opciones);

// One sheet of a Libro; valid while the Libro lives and until it is saved.
class Hoja {
 public:
  // A text cell. Never read as a formula; control characters and the library's own escapes
  // survive the round trip.
  Resultado<> texto(std::uint32_t fila, std::uint32_t columna, std::string_view texto,
                    Formato formato = {});
  // A number cell; a value that a workbook cannot hold (NaN, infinity) is written as text.
  Resultado<> numero(std::uint32_t fila, std::uint32_t columna, double numero,
                     Formato formato = {});
  // An empty cell that carries a format.
  Resultado<> vacia(std::uint32_t fila, std::uint32_t columna, Formato formato);
  // Merges the range, corners included, holding `texto`; a range of one cell is that cell.
  Resultado<> combinar(std::uint32_t fila1, std::uint32_t columna1, std::uint32_t fila2,
                       std::uint32_t columna2, std::string_view texto, Formato formato);
  // Width in the writer's character units, 0 to 255.
  Resultado<> ancho_columna(std::uint32_t columna, double ancho);
  // Height in points, 0 to 409.
  Resultado<> alto_fila(std::uint32_t fila, double alto);
  // Keeps the rows above `fila` and the columns left of `columna` in view.
  Resultado<> inmovilizar(std::uint32_t fila, std::uint32_t columna);
  // A drop-down list over the range: of the items of lista_desplegable, or of the cells of a
  // range ("=Aulas!$A$2:$A$1000").
  Resultado<> lista(std::uint32_t fila1, std::uint32_t columna1, std::uint32_t fila2,
                    std::uint32_t columna2, const ListaDesplegable& lista);
  Resultado<> imprimir(const Impresion& impresion);
  // Hides the sheet from the row of tabs; its cells still serve lists and formulas. The first
  // sheet cannot be hidden.
  void ocultar();

 private:
  friend class Libro;
  explicit Hoja(lxw_worksheet* hoja) : hoja_(hoja) {}
  lxw_worksheet* hoja_;
};

class Libro {
 public:
  static Resultado<Libro> crear();
  Libro(Libro&&) noexcept;
  Libro& operator=(Libro&&) noexcept;
  ~Libro();

  // Refuses what Excel refuses: an empty name, more than 31 UTF-16 units, one of []:*?/\ or a
  // control character, an apostrophe at either end, "History", and a name already used, letter
  // case aside (the full Unicode mapping, so Año and AÑO are one name).
  Resultado<Hoja> agregar_hoja(std::string_view nombre);
  // The sheet of that name, letter case aside.
  Resultado<Hoja> hoja(std::string_view nombre);
  // The format of that look, made once and reused.
  Resultado<Formato> formato(const EstiloCelda& estilo);
  // Builds the whole file in memory, checks that every part of it is complete and writes it
  // to `ruta` in one go. Nothing touches `ruta` before. The Libro is spent afterwards.
  Resultado<> guardar(const std::filesystem::path& ruta);

 private:
  struct Datos;
  explicit Libro(std::unique_ptr<Datos> datos);
  std::unique_ptr<Datos> datos_;
};

}  // namespace orvi

/*
 * Builds an xlsx workbook through libxlsxwriter, checking positions, texts and sizes first and
 * turning the library's error codes into messages. The library's workbook owns its sheets and
 * formats; Hoja and Formato are bare pointers into it, and Datos frees it if it was never saved.
 * Cells go in through Hoja, and guardar then closes the workbook, reads the finished package back
 * from the ArchivoEnMemoria, checks it and writes it out. Closing spends the workbook: the null
 * pointer left in Datos is how the methods of Libro know it.
 */
#include "hojas/libro.hpp"

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "hojas/paquete.hpp"
#include "hojas/textos.hpp"
#include "plataforma/escritura.hpp"
#include "plataforma/memoria.hpp"
#include "plataforma/numeros_c.hpp"
#include "plataforma/unicode.hpp"

#if defined(__SANITIZE_ADDRESS__)
// libxlsxwriter 1.1.4 copies a drop-down list's formula twice and frees only one copy: a few
// hundred bytes per list (Hoja::lista), lost inside the library where no caller can reach them.
// The library has no frame pointers, so the leak checker sees no more of the stack than its
// string copier; nothing of ours allocates through it, so any leak of ours still fails a test.
extern "C" const char* __lsan_default_suppressions() { return "leak:lxw_strdup\n"; }
#endif

namespace orvi {
namespace {

// These are sizes, while positions count from 0: the last row is 1048575 and the last column
// 16383.
constexpr std::uint32_t filas_maximas = 1048576;
constexpr std::uint32_t columnas_maximas = 16384;

// The three temporary-file errors share one message; codes not listed here keep the library's own
// wording.
std::string error_biblioteca(lxw_error error) {
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      return "no hay memoria suficiente";
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
      return "no se pudieron escribir los archivos temporales";
    default:
      return lxw_strerror(error);
  }
}

Resultado<> resultado(lxw_error error) {
  if (error != LXW_NO_ERROR) return fallo(error_biblioteca(error));
  return {};
}

// Has to pass before a column is cast to lxw_col_t, which has 16 bits: column 65536 would turn
// into 0 and the value would land in column A.
Resultado<> dentro(std::uint32_t fila, std::uint32_t columna) {
  if (fila >= filas_maximas || columna >= columnas_maximas) {
    // The message counts from 1, as a spreadsheet shows it. Widening before the addition keeps row
    // 4294967295 from wrapping round to 0.
    return fallo("la celda de la fila {} y la columna {} está fuera de la hoja",
                 std::uint64_t{fila} + 1, std::uint64_t{columna} + 1);
  }
  return {};
}

// The position is checked first, so referencia_celda names only cells inside the sheet. Callers
// must pass on the returned text, not their argument, since it is texto_celda's result that suits
// the library.
Resultado<std::string> texto_en(std::uint32_t fila, std::uint32_t columna, std::string_view texto) {
  if (auto d = dentro(fila, columna); !d) return fallo(d.error());
  auto celda = texto_celda(texto);
  if (!celda) return fallo("{} (celda {})", celda.error(), referencia_celda(fila, columna));
  return celda;
}

// libxlsxwriter reads 0 as "no colour"; black has a code of its own.
lxw_color_t color_lxw(std::uint32_t rgb) {
  // Bits above the 24 of the colour are dropped before the test for black, so 0xFF000000 counts as
  // black too.
  rgb &= 0xffffff;
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

}  // namespace

// Joins the items with commas, then wraps them in quotes and doubles each quote inside, as a
// string in a formula needs. The items a"b and c are joined as a"b,c and give the formula
// "a""b,c".
Resultado<ListaDesplegable> lista_desplegable(std::span<const std::string> opciones) {
  if (opciones.empty()) return fallo("una lista desplegable no tiene opciones");
  // The library's own list builder overflows its buffer on long non-ASCII lists and leaves
  // quotes unescaped; the list goes in as the formula Excel would write for it.
  std::string unida;
  for (const auto& opcion : opciones) {
    // Checked before the loop below decodes the item; leer_caracter moves `posicion` forward,
    // which is what ends that loop.
    if (!es_utf8_valido(opcion)) return fallo("una opción de una lista no es UTF-8 válido");
    std::size_t posicion = 0;
    while (posicion < opcion.size()) {
      const char32_t c = leer_caracter(opcion, posicion);
      // Tabs and line breaks fall under 0x20 and are refused as well. U+FFFE and U+FFFF are
      // characters that XML 1.0 does not allow.
      if (c < 0x20 || c == 0xfffe || c == 0xffff) {
        return fallo("la opción «{}» lleva un carácter de control", opcion);
      }
    }
    if (opcion.find(',') != std::string::npos) {
      return fallo("la opción «{}» lleva una coma, que parte las listas desplegables", opcion);
    }
    if (!unida.empty()) unida += ',';
    unida += opcion;
  }
  // Measured before the quotes are doubled, so a quote counts once. The unit is UTF-16, so a
  // character beyond U+FFFF, such as an emoji, counts as two.
  if (unidades_utf16(unida) > 255) {
    return fallo("las opciones de una lista desplegable pasan de 255 caracteres");
  }
  std::string formula = "\"";
  for (const char c : unida) {
    formula += c;
    if (c == '"') formula += '"';
  }
  formula += '"';
  return ListaDesplegable{std::move(formula)};
}

// ---- Hoja ----

Resultado<> Hoja::texto(std::uint32_t fila, std::uint32_t columna, std::string_view texto,
                        Formato formato) {
  const auto celda = texto_en(fila, columna, texto);
  if (!celda) return fallo(celda.error());
  // The library leaves an empty text without a format out, and writes it with one as a blank.
  return resultado(worksheet_write_string(hoja_, fila, static_cast<lxw_col_t>(columna),
                                          celda->c_str(), formato.formato));
}

Resultado<> Hoja::numero(std::uint32_t fila, std::uint32_t columna, double numero,
                         Formato formato) {
  // The text is "nan", "inf" or "-inf". This path may skip the position check below because texto
  // makes its own.
  if (!std::isfinite(numero)) return texto(fila, columna, fmt::format("{}", numero), formato);
  if (auto d = dentro(fila, columna); !d) return d;
  return resultado(worksheet_write_number(hoja_, fila, static_cast<lxw_col_t>(columna), numero,
                                          formato.formato));
}

// With a default Formato the library writes nothing, as a blank cell without a format holds no
// information.
Resultado<> Hoja::vacia(std::uint32_t fila, std::uint32_t columna, Formato formato) {
  if (auto d = dentro(fila, columna); !d) return d;
  return resultado(
      worksheet_write_blank(hoja_, fila, static_cast<lxw_col_t>(columna), formato.formato));
}

Resultado<> Hoja::combinar(std::uint32_t fila1, std::uint32_t columna1, std::uint32_t fila2,
                           std::uint32_t columna2, std::string_view texto, Formato formato) {
  // The library refuses to merge a single cell, so that case becomes a plain text cell. `this->`
  // is needed because the parameter `texto` hides the method.
  if (fila1 == fila2 && columna1 == columna2) return this->texto(fila1, columna1, texto, formato);
  // The larger row and the larger column bound both corners, whichever way round they come, so one
  // check covers the range.
  if (auto d = dentro(std::max(fila1, fila2), std::max(columna1, columna2)); !d) return d;
  const auto celda = texto_en(fila1, columna1, texto);
  if (!celda) return fallo(celda.error());
  return resultado(worksheet_merge_range(hoja_, fila1, static_cast<lxw_col_t>(columna1), fila2,
                                         static_cast<lxw_col_t>(columna2), celda->c_str(),
                                         formato.formato));
}

Resultado<> Hoja::ancho_columna(std::uint32_t columna, double ancho) {
  if (auto d = dentro(0, columna); !d) return d;
  // Written as a negated range so that NaN, which fails every comparison, is refused; `ancho < 0
  // || ancho > 255` would let it through.
  if (!(ancho >= 0 && ancho <= 255)) return fallo("un ancho de columna no está entre 0 y 255");
  const auto c = static_cast<lxw_col_t>(columna);
  return resultado(worksheet_set_column(hoja_, c, c, ancho, nullptr));
}

Resultado<> Hoja::alto_fila(std::uint32_t fila, double alto) {
  if (auto d = dentro(fila, 0); !d) return d;
  // Negated for the same reason as in ancho_columna: NaN must fail.
  if (!(alto >= 0 && alto <= 409)) return fallo("un alto de fila no está entre 0 y 409");
  return resultado(worksheet_set_row(hoja_, fila, alto, nullptr));
}

// Row 1 and column 0 keep just the first row in view. The library call reports no error, so the
// position check is the only source of failure.
Resultado<> Hoja::inmovilizar(std::uint32_t fila, std::uint32_t columna) {
  if (auto d = dentro(fila, columna); !d) return d;
  worksheet_freeze_panes(hoja_, fila, static_cast<lxw_col_t>(columna));
  return {};
}

Resultado<> Hoja::lista(std::uint32_t fila1, std::uint32_t columna1, std::uint32_t fila2,
                        std::uint32_t columna2, const ListaDesplegable& lista) {
  if (auto d = dentro(std::max(fila1, fila2), std::max(columna1, columna2)); !d) return d;
  // A local copy gives the library a writable pointer without touching the caller's const list. It
  // need only last for the call, as the library makes its own copy.
  std::string formula = lista.formula;
  // The fields left at zero take the library's defaults: blank cells are accepted and the
  // drop-down arrow is shown.
  lxw_data_validation validacion{};
  validacion.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
  validacion.value_formula = formula.data();
  return resultado(worksheet_data_validation_range(hoja_, fila1, static_cast<lxw_col_t>(columna1),
                                                   fila2, static_cast<lxw_col_t>(columna2),
                                                   &validacion));
}

Resultado<> Hoja::imprimir(const Impresion& impresion) {
  if (impresion.horizontal) worksheet_set_landscape(hoja_);
  // The enumerator's value is passed on as the library's paper number, so a new Papel must carry
  // the number the library uses for it.
  worksheet_set_paper(hoja_, static_cast<std::uint8_t>(impresion.papel));
  // The call turns on fitting even for 0 and 0, so it is skipped when neither direction is
  // limited. A width of 1 with a height of 0 gives one page across and as many down as needed.
  if (impresion.paginas_ancho != 0 || impresion.paginas_alto != 0) {
    worksheet_fit_to_pages(hoja_, impresion.paginas_ancho, impresion.paginas_alto);
  }
  return {};
}

void Hoja::ocultar() { worksheet_hide(hoja_); }

// ---- Libro ----

struct Libro::Datos {
  // Outlives the workbook that writes to it: the destructor's body frees the workbook before the
  // members are destroyed.
  ArchivoEnMemoria archivo;
  lxw_workbook* libro = nullptr;
  std::map<std::string, lxw_worksheet*> hojas;  // by the lower-cased name
  // One library format per distinct look. The pointers belong to the workbook and are not freed
  // here.
  std::map<EstiloCelda, lxw_format*> formatos;

  explicit Datos(ArchivoEnMemoria a) : archivo(std::move(a)) {}
  // A copy would hold the same workbook pointer and free it a second time.
  Datos(const Datos&) = delete;
  Datos& operator=(const Datos&) = delete;
  ~Datos() {
    // Reached only for a book never closed; workbook_close frees the workbook itself, and guardar
    // has set the pointer to null by then.
    if (libro != nullptr) lxw_workbook_free(libro);
  }
};

Resultado<Libro> Libro::crear() {
  auto archivo = ArchivoEnMemoria::crear();
  if (!archivo) return fallo("no se pudo preparar el libro: {}", archivo.error());
  auto datos = std::make_unique<Datos>(std::move(*archivo));
  const std::string ruta = datos->archivo.ruta().string();
  // The library writes to the path that the in-memory file offers, and guardar later reads the
  // package from that same file.
  datos->libro = workbook_new(ruta.c_str());
  if (datos->libro == nullptr) return fallo(error_biblioteca(LXW_ERROR_MEMORY_MALLOC_FAILED));
  return Libro(std::move(datos));
}

Libro::Libro(std::unique_ptr<Datos> datos) : datos_(std::move(datos)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Datos to
// destroy it, and the header only declares it.
Libro::Libro(Libro&&) noexcept = default;
Libro& Libro::operator=(Libro&&) noexcept = default;
Libro::~Libro() = default;

Resultado<Hoja> Libro::agregar_hoja(std::string_view nombre) {
  if (datos_->libro == nullptr) return fallo("el libro ya se guardó");
  if (auto valido = validar_nombre_hoja(nombre); !valido) return fallo(valido.error());
  auto clave = minusculas(nombre);
  if (datos_->hojas.contains(clave)) return fallo("ya hay una hoja llamada «{}»", nombre);
  // A string_view need not end in a zero byte, which the library's C string requires.
  const std::string texto(nombre);
  lxw_worksheet* hoja = workbook_add_worksheet(datos_->libro, texto.c_str());
  if (hoja == nullptr) return fallo("no se pudo agregar la hoja «{}»", nombre);
  // Recorded only once the library has made the sheet, so a failed attempt leaves the name free.
  datos_->hojas.emplace(std::move(clave), hoja);
  return Hoja(hoja);
}

// A saved book answers as if it had no sheets, since their pointers are gone with the workbook.
Resultado<Hoja> Libro::hoja(std::string_view nombre) {
  const auto encontrada = datos_->hojas.find(minusculas(nombre));
  if (datos_->libro == nullptr || encontrada == datos_->hojas.end()) {
    return fallo("no hay ninguna hoja llamada «{}»", nombre);
  }
  return Hoja(encontrada->second);
}

Resultado<Formato> Libro::formato(const EstiloCelda& e) {
  if (datos_->libro == nullptr) return fallo("el libro ya se guardó");
  // Equal styles share one library format, so callers may ask for the same look for every cell
  // without adding to the workbook.
  if (const auto hecho = datos_->formatos.find(e); hecho != datos_->formatos.end()) {
    return Formato{hecho->second};
  }
  if (e.tamano != 0 && !(e.tamano >= 1 && e.tamano <= 409)) {
    return fallo("un tamaño de letra no está entre 1 y 409");
  }
  if (!es_utf8_valido(e.fuente) || unidades_utf16(e.fuente) > 31) {
    return fallo("el nombre de letra «{}» no se admite", e.fuente);
  }
  // A format belongs to the workbook from here on and cannot be withdrawn, so the style's checks
  // come before it.
  lxw_format* f = workbook_add_format(datos_->libro);
  if (f == nullptr) return fallo(error_biblioteca(LXW_ERROR_MEMORY_MALLOC_FAILED));
  if (!e.fuente.empty()) format_set_font_name(f, e.fuente.c_str());
  if (e.tamano != 0) format_set_font_size(f, e.tamano);
  if (e.negrita) format_set_bold(f);
  if (e.color) format_set_font_color(f, color_lxw(*e.color));
  if (e.fondo) {
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, color_lxw(*e.fondo));
  }
  switch (e.horizontal) {
    case Horizontal::ninguna:
      break;
    case Horizontal::izquierda:
      format_set_align(f, LXW_ALIGN_LEFT);
      break;
    case Horizontal::centro:
      format_set_align(f, LXW_ALIGN_CENTER);
      break;
    case Horizontal::derecha:
      format_set_align(f, LXW_ALIGN_RIGHT);
      break;
  }
  // The library keeps horizontal and vertical alignment in separate fields, so this call does not
  // undo the one above.
  switch (e.vertical) {
    case Vertical::ninguna:
      break;
    case Vertical::arriba:
      format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
      break;
    case Vertical::centro:
      format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
      break;
    case Vertical::abajo:
      format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM);
      break;
  }
  if (e.ajustar) format_set_text_wrap(f);
  if (e.borde == Linea::fina) format_set_border(f, LXW_BORDER_THIN);
  // Without a line style the colour draws nothing, though the style still counts as a different
  // look in the map.
  if (e.color_borde) format_set_border_color(f, color_lxw(*e.color_borde));
  datos_->formatos.emplace(e, f);
  return Formato{f};
}

Resultado<> Libro::guardar(const std::filesystem::path& ruta) {
  if (datos_->libro == nullptr) return fallo("el libro ya se guardó");
  lxw_error error = LXW_NO_ERROR;
  {
    // The library prints every number of the package with printf while it closes the book; a
    // Spanish locale would write 1,5 and spoil the file.
    const NumerosC numeros;
    // workbook_close frees the workbook whether it succeeds or fails, so the pointer is set to
    // null as it is handed over; otherwise ~Datos would free it again. A failed save therefore
    // spends the Libro too.
    error = workbook_close(std::exchange(datos_->libro, nullptr));
  }
  // The pointers in both maps died with the workbook.
  datos_->hojas.clear();
  datos_->formatos.clear();
  if (error != LXW_NO_ERROR) return fallo(error_biblioteca(error));
  const auto paquete = datos_->archivo.contenido();
  if (!paquete) return fallo(paquete.error());
  // Checked before the write, so an incomplete package never replaces a file already at `ruta`.
  if (auto completo = comprobar_paquete(*paquete); !completo) return completo;
  return escribir_archivo(ruta, *paquete);
}

}  // namespace orvi

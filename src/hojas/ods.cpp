/*
 * Turns the content.xml of an OpenDocument spreadsheet into a LibroLeido, one entry per table. The
 * names to look for are built once from the prefixes that the root element declares, then each
 * table is walked by its own LectorTabla, which flattens nested row groups and expands repeated
 * rows and columns into cells with absolute positions. A cell passes from its XML node through
 * valor_de, waits in its row's list, and is then added once for each repeat. All tables draw on
 * the one Presupuesto passed in, while a failure inside a table is kept as that sheet's result and
 * the other tables are still read.
 */
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "hojas/celdas.hpp"
#include "hojas/lectores.hpp"
#include "hojas/xml.hpp"
#include "hojas/zip.hpp"

namespace orvi {
namespace {

// The qualified names of the OpenDocument elements and attributes read here, with the
// prefixes that the document itself binds to their namespaces.
struct Nombres {
  std::string table, table_row, table_cell, covered_cell, header_rows, row_group, rows;
  std::string nombre_tabla, filas_repetidas, columnas_repetidas;
  std::string tipo, valor, valor_fecha, valor_hora, valor_si_no, valor_texto, tipo_calc;
  std::string p, h, s, c, tab, line_break;

  // Only declarations on the root element are looked at. If it holds xmlns:tbl bound to the table
  // namespace, the rows are sought as "tbl:table-row"; a namespace without a declaration there
  // falls back to its usual prefix.
  explicit Nombres(const pugi::xml_node& raiz) {
    const auto prefijo = [&](std::string_view uri, std::string_view usual) {
      for (const auto& a : raiz.attributes()) {
        const std::string_view nombre = a.name();
        if (nombre.starts_with("xmlns:") && a.value() == uri) return std::string(nombre.substr(6));
      }
      return std::string(usual);
    };
    const auto en = [](const std::string& prefijo_propio, std::string_view local) {
      return fmt::format("{}:{}", prefijo_propio, local);
    };
    const std::string o = prefijo("urn:oasis:names:tc:opendocument:xmlns:office:1.0", "office");
    const std::string t = prefijo("urn:oasis:names:tc:opendocument:xmlns:table:1.0", "table");
    const std::string x = prefijo("urn:oasis:names:tc:opendocument:xmlns:text:1.0", "text");
    const std::string k =
        prefijo("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0", "calcext");
    table = en(t, "table"), table_row = en(t, "table-row"), table_cell = en(t, "table-cell");
    covered_cell = en(t, "covered-table-cell"), header_rows = en(t, "table-header-rows");
    row_group = en(t, "table-row-group"), rows = en(t, "table-rows");
    nombre_tabla = en(t, "name"), filas_repetidas = en(t, "number-rows-repeated");
    columnas_repetidas = en(t, "number-columns-repeated");
    tipo = en(o, "value-type"), valor = en(o, "value"), valor_fecha = en(o, "date-value");
    valor_hora = en(o, "time-value"), valor_si_no = en(o, "boolean-value");
    valor_texto = en(o, "string-value"), tipo_calc = en(k, "value-type");
    p = en(x, "p"), h = en(x, "h"), s = en(x, "s"), c = en(x, "c"), tab = en(x, "tab");
    line_break = en(x, "line-break");
  }
};

// The type test comes first so that text and comment nodes never match; the name is compared
// whole, prefix included.
bool llamado(const pugi::xml_node& nodo, const std::string& nombre) {
  return nodo.type() == pugi::node_element && nombre == nodo.name();
}

// A repeat count: 1 when absent, refused when it is no number of at least 1.
Resultado<std::uint64_t> repeticiones(const pugi::xml_node& nodo, const std::string& atributo) {
  const auto a = nodo.attribute(atributo.c_str());
  if (!a) return std::uint64_t{1};
  const auto n = leer_natural(a.value());
  // The bound is the product of both sheet limits, for row and column repeats alike. The cast
  // makes the multiplication run in 64 bits.
  if (!n || *n == 0 || *n > maximo_filas * std::uint64_t{maximo_columnas}) {
    return fallo("una repetición de la hoja no es válida");
  }
  return *n;
}

// In bytes, 1,048,576 of them; it bounds both the text gathered so far and a single run of blanks.
constexpr std::size_t maximo_texto_celda = std::size_t{1} << 20;

// The text of a paragraph, its spans and links included; "<text:s text:c="3"/>" holds blanks.
Resultado<> texto_de_parrafo(const Nombres& n, const pugi::xml_node& nodo, std::string& texto,
                             std::size_t profundidad) {
  // Each nested element costs a level of recursion, so the depth is bounded before the children
  // are visited.
  if (profundidad > maximo_profundidad) return fallo("un texto de la hoja está anidado sin fin");
  for (const auto& h : nodo.children()) {
    if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata) {
      texto += h.value();
    } else if (llamado(h, n.s)) {
      const auto c = h.attribute(n.c.c_str());
      const auto blancos = c ? leer_natural(c.value()) : std::optional<std::uint64_t>(1);
      // Tested before the append, so that an enormous count is refused without allocating its
      // blanks. An element without the attribute stands for one blank.
      if (!blancos || *blancos > maximo_texto_celda) return fallo("un texto de la hoja es enorme");
      texto.append(static_cast<std::size_t>(*blancos), ' ');
    } else if (llamado(h, n.tab)) {
      texto.push_back('\t');
    } else if (llamado(h, n.line_break)) {
      texto.push_back('\n');
    } else if (h.type() == pugi::node_element) {
      // Spans, links and other unknown elements add nothing of their own, but the text inside them
      // goes to the same string in document order.
      if (auto r = texto_de_parrafo(n, h, texto, profundidad + 1); !r) return r;
    }
    if (texto.size() > maximo_texto_celda) return fallo("un texto de la hoja es enorme");
  }
  return {};
}

// Paragraphs joined by line breaks.
Resultado<std::string> texto_de_celda(const Nombres& n, const pugi::xml_node& celda) {
  std::string texto;
  bool primero = true;
  for (const auto& h : celda.children()) {
    if (!llamado(h, n.p) && !llamado(h, n.h)) continue;
    // A flag, not a test for empty text, decides on the break: an empty paragraph followed by "b"
    // gives "\nb", so the blank first line is kept.
    if (!primero) texto.push_back('\n');
    primero = false;
    if (auto r = texto_de_parrafo(n, h, texto, 0); !r) return fallo(std::move(r.error()));
  }
  return texto;
}

bool tiene_parrafo(const Nombres& n, const pugi::xml_node& celda) {
  for (const auto& h : celda.children()) {
    if (llamado(h, n.p) || llamado(h, n.h)) return true;
  }
  return false;
}

// Three outcomes: a failure, a value, or nullopt for a blank cell, which takes up columns but is
// not stored. Numbers, dates, times and booleans come from their attributes, not from the
// displayed paragraphs: a cell showing "25%" with the value "0.25" gives 0.25.
Resultado<std::optional<ValorCelda>> valor_de(const Nombres& n, const pugi::xml_node& celda) {
  const std::string_view tipo = celda.attribute(n.tipo.c_str()).value();
  // Tested before the ordinary type, so that an error cell keeps its displayed text as OtroValor
  // whatever type or value it declares beside it.
  if (std::string_view(celda.attribute(n.tipo_calc.c_str()).value()) == "error") {
    auto texto = texto_de_celda(n, celda);
    if (!texto) return fallo(std::move(texto.error()));
    return ValorCelda(OtroValor{std::move(*texto)});
  }
  if (tipo == "float" || tipo == "percentage" || tipo == "currency") {
    const auto numero = leer_numero(celda.attribute(n.valor.c_str()).value());
    if (!numero) return fallo("una celda tiene un número que no se entiende");
    return ValorCelda(*numero);
  }
  if (tipo == "date") return ValorCelda(OtroValor{celda.attribute(n.valor_fecha.c_str()).value()});
  if (tipo == "time") return ValorCelda(OtroValor{celda.attribute(n.valor_hora.c_str()).value()});
  if (tipo == "boolean") {
    const std::string_view valor = celda.attribute(n.valor_si_no.c_str()).value();
    return ValorCelda(valor == "true" || valor == "1");
  }
  // The attribute wins over the paragraphs when it is present, even if it is empty.
  if (const auto fijo = celda.attribute(n.valor_texto.c_str()); fijo && tipo == "string") {
    return ValorCelda(std::string(fijo.value()));
  }
  // Only an untyped cell without paragraphs is blank. A cell typed as string with neither
  // paragraph nor attribute goes on to give an empty string.
  if (tipo.empty() && !tiene_parrafo(n, celda)) return std::nullopt;
  auto texto = texto_de_celda(n, celda);
  if (!texto) return fallo(std::move(texto.error()));
  return ValorCelda(std::move(*texto));
}

// Collects the cells of one table. It keeps references to the names and the budget, which must
// outlive it, and its row counter runs on through all nested groups, so an object serves for a
// single table.
class LectorTabla {
 public:
  LectorTabla(const Nombres& nombres, Presupuesto& presupuesto)
      : n_(nombres), presupuesto_(presupuesto), celdas_(presupuesto) {}

  // The rows of a table or of a group of its rows; groups may nest.
  Resultado<> filas(const pugi::xml_node& contenedor, std::size_t profundidad) {
    // Groups recurse through this method, so their nesting is bounded as that of text is.
    if (profundidad > maximo_profundidad) return fallo("la hoja está anidada sin fin");
    for (const auto& h : contenedor.children()) {
      if (llamado(h, n_.table_row)) {
        if (auto r = fila(h); !r) return r;
      } else if (llamado(h, n_.header_rows) || llamado(h, n_.row_group) || llamado(h, n_.rows)) {
        if (auto r = filas(h, profundidad + 1); !r) return r;
      }
    }
    return {};
  }

  std::vector<Celda> terminar() && { return std::move(celdas_).terminar(); }

 private:
  // A row repeated many times costs one pass, unless it holds values: then each repeat has
  // them all, and the budget says how far that may go. The row's values are decoded before
  // they are repeated, and each is charged as it is decoded: a row of a few thousand cells of
  // a megabyte of blanks each ends at the budget, not after it.
  Resultado<> fila(const pugi::xml_node& row) {
    const auto veces = repeticiones(row, n_.filas_repetidas);
    if (!veces) return fallo(veces.error());
    struct Valor {
      std::uint64_t columna, repeticiones;
      ValorCelda valor;
    };
    std::vector<Valor> valores;
    // Covers the decoded values while they wait in `valores`, apart from what celdas_ does with
    // the repeated ones.
    Retenido retenido(presupuesto_);
    std::uint64_t columna = 0;
    for (const auto& c : row.children()) {
      // Covered cells, those hidden under a merged neighbour, still take up columns; skipping them
      // would shift every later cell of the row to the left.
      if (!llamado(c, n_.table_cell) && !llamado(c, n_.covered_cell)) continue;
      const auto columnas = repeticiones(c, n_.columnas_repetidas);
      if (!columnas) return fallo(columnas.error());
      auto valor = valor_de(n_, c);
      if (!valor) return fallo(std::move(valor.error()));
      if (*valor) {
        if (!retenido.retener(costo_de_celda(**valor))) {
          return fallo("el libro tiene demasiadas celdas");
        }
        valores.push_back({columna, *columnas, std::move(**valor)});
      }
      // Advances for blank cells too. A value, a blank repeated 3 times and another value start at
      // columns 0, 1 and 4.
      columna += *columnas;
    }
    if (!valores.empty()) {
      // Adds cells row by row. With fila_ at 5, a row repeated twice whose value at column 4
      // repeats 3 times gives (5,4), (5,5), (5,6), then (6,4), (6,5), (6,6).
      for (std::uint64_t k = 0; k < *veces; ++k) {
        for (const auto& v : valores) {
          for (std::uint64_t j = 0; j < v.repeticiones; ++j) {
            if (auto r = celdas_.agregar(fila_ + k, v.columna + j, v.valor); !r) return r;
          }
        }
      }
    }
    // Blank rows advance the position as well, at the cost of one addition however often they
    // repeat.
    fila_ += *veces;
    return {};
  }

  const Nombres& n_;
  Presupuesto& presupuesto_;
  CeldasDeHoja celdas_;
  // Zero-based position of the next row to be read.
  std::uint64_t fila_ = 0;
};

}  // namespace

Resultado<LibroLeido> leer_ods(std::string_view contenido, Presupuesto& presupuesto) {
  auto zip = ArchivoZip::abrir(contenido, presupuesto);
  if (!zip) return fallo(std::move(zip.error()));
  ParteXml xml(presupuesto);
  if (auto leida = leer_xml(*zip, "content.xml", xml); !leida)
    return fallo(std::move(leida.error()));
  const auto raiz = xml.documento.document_element();
  if (!es(raiz, "document-content")) return fallo("el libro no es de OpenDocument");
  const Nombres nombres(raiz);
  const auto hoja_de_calculo = hijo(hijo(raiz, "body"), "spreadsheet");
  if (!hoja_de_calculo) return fallo("el documento no es una hoja de cálculo");

  LibroLeido libro;
  for (const auto& tabla : hoja_de_calculo.children()) {
    if (!llamado(tabla, nombres.table)) continue;
    if (libro.hojas.size() == maximo_hojas) return fallo("el libro tiene demasiadas hojas");
    std::string nombre = tabla.attribute(nombres.nombre_tabla.c_str()).value();
    // Done before charging, so that the budget pays for the name as it will be stored.
    sanear_utf8(nombre);
    if (auto cobrado = cobrar_texto(presupuesto, nombre); !cobrado) {
      return fallo(std::move(cobrado.error()));
    }
    // A new reader for each table starts again at row 0; the budget carries on from the tables
    // before it.
    LectorTabla lector(nombres, presupuesto);
    if (auto leida = lector.filas(tabla, 0); !leida) {
      // The sheet keeps its name and place in the book, with the error where its cells would be.
      libro.hojas.push_back({std::move(nombre), fallo(std::move(leida.error()))});
    } else {
      libro.hojas.push_back({std::move(nombre), std::move(lector).terminar()});
    }
  }
  if (libro.hojas.empty()) return fallo("el libro no tiene hojas");
  return libro;
}

}  // namespace orvi

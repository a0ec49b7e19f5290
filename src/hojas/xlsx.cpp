/*
 * Turns the bytes of an .xlsx workbook into its sheets of cell values. leer_xlsx opens the
 * package, copies the sheet names and relationship ids out of the workbook part, loads the table
 * of shared strings, and then adds the sheets one by one to HojasDelPaquete, which is given
 * leer_hoja_xlsx as its way to read a sheet part. The order matters: cells of type "s" hold only
 * an index into the string table, so the table must be complete before a sheet is read. One
 * Presupuesto runs through the whole reading, and a refused charge ends it with a failure.
 */
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "hojas/celdas.hpp"
#include "hojas/lectores.hpp"
#include "hojas/opc.hpp"
#include "hojas/xml.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// The character of an "_xHHHH_" escape at `i`, or nothing.
std::optional<char16_t> escape_en(std::string_view texto, std::size_t i) {
  // The length test must come first: it keeps the accesses up to i + 6, here and in the loop
  // below, inside the view. An `i` at the very end gives nothing as well, which sin_escapes relies
  // on when it looks for a second escape.
  if (i + 7 > texto.size() || texto[i] != '_' || texto[i + 1] != 'x' || texto[i + 6] != '_') {
    return std::nullopt;
  }
  unsigned valor = 0;
  // "_x0041_" goes through 0, 0, 4 and 65, which is "A". Four digits reach at most 0xffff, so the
  // cast to char16_t below loses nothing.
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const int digito = valor_hexadecimal(texto[k]);
    if (digito < 0) return std::nullopt;
    valor = valor * 16 + static_cast<unsigned>(digito);
  }
  return static_cast<char16_t>(valor);
}

// Undoes the "_xHHHH_" escapes by which the package carries characters that XML cannot, a
// literal "_" of that shape being itself escaped as "_x005F_". Surrogate pairs come as two
// escapes.
std::string sin_escapes(std::string_view texto) {
  if (texto.find("_x") == std::string_view::npos) return std::string(texto);
  std::string salida;
  salida.reserve(texto.size());
  std::size_t i = 0;
  while (i < texto.size()) {
    const auto unidad = escape_en(texto, i);
    if (!unidad) {
      // Only one character is passed over, so that an escape may start at the very next one: in
      // "__x0041_" the first "_" is copied and the rest gives "A".
      salida.push_back(texto[i++]);
      continue;
    }
    // The whole escape is stepped over and what it yields is not scanned again: "_x005F_x0041_"
    // comes out as the literal "_x0041_", not as "A".
    i += 7;
    char32_t caracter = *unidad;
    if (*unidad >= 0xd800 && *unidad <= 0xdbff) {
      const auto baja = escape_en(texto, i);
      if (baja && *baja >= 0xdc00 && *baja <= 0xdfff) {
        // For "_xD83D__xDE00_" this is 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
        caracter = 0x10000 + ((static_cast<char32_t>(*unidad) - 0xd800) << 10) + (*baja - 0xdc00);
        i += 7;
      } else {
        // A high half with no low half behind it becomes the replacement character. `i` stays just
        // after the first escape, so an escape that follows is decoded on its own in the next
        // turn.
        caracter = 0xfffd;
      }
    } else if (*unidad >= 0xdc00 && *unidad <= 0xdfff) {
      caracter = 0xfffd;
    }
    escribir_caracter(caracter, salida);
  }
  return salida;
}

// All the text directly inside an element.
std::string texto_de(const pugi::xml_node& nodo) {
  std::string texto;
  for (const auto& h : nodo.children()) {
    if (h.type() == pugi::node_pcdata || h.type() == pugi::node_cdata) texto += h.value();
  }
  return texto;
}

// The text of a string item (<si>, <is>): its plain <t>, or the <t> of each rich run; the
// phonetic guides (<rPh>) are not part of it.
std::string texto_de_cadena(const pugi::xml_node& item) {
  std::string texto;
  for (const auto& h : item.children()) {
    if (es(h, "t")) {
      texto += texto_de(h);
    } else if (es(h, "r")) {
      if (const auto t = hijo(h, "t")) texto += texto_de(t);
    }
  }
  // The escapes are undone on the joined text, so one that is split between two runs is still
  // recognised.
  return sin_escapes(texto);
}

Resultado<std::vector<std::string>> leer_cadenas(const ArchivoZip& zip, const std::string& parte,
                                                 Presupuesto& presupuesto) {
  ParteXml xml(presupuesto);
  if (auto leida = leer_xml(zip, parte, xml); !leida) return fallo(std::move(leida.error()));
  std::vector<std::string> cadenas;
  for (const auto& item : xml.documento.document_element().children()) {
    // Only <si> elements take up an index. The parser keeps white space as text nodes, and
    // counting those would shift the strings that cells refer to. An empty <si> still adds an
    // empty string, to hold its place.
    if (!es(item, "si")) continue;
    cadenas.push_back(texto_de_cadena(item));
    if (auto cobrado = cobrar_texto(presupuesto, cadenas.back()); !cobrado) {
      return fallo(std::move(cobrado.error()));
    }
  }
  return cadenas;
}

// There are three outcomes: a failure for a cell that cannot be understood, an empty optional for
// a cell without a value, or the value. A cell whose type is absent or not listed here is read as
// a number.
Resultado<std::optional<ValorCelda>> valor_de(const pugi::xml_node& c,
                                              const std::vector<std::string>& cadenas) {
  const std::string_view tipo = atributo(c, "t").value();
  // Inline text lives in <is>, so this type is settled before a missing <v> is taken to mean an
  // empty cell.
  if (tipo == "inlineStr") {
    const auto is = hijo(c, "is");
    if (!is) return std::nullopt;
    return ValorCelda(texto_de_cadena(is));
  }
  const auto v = hijo(c, "v");
  if (!v) return std::nullopt;
  const std::string texto = texto_de(v);
  if (tipo == "s") {
    const auto indice = leer_natural(recortar(texto));
    // With three strings, the indices 0 to 2 are good. In a workbook without a string table
    // `cadenas` is empty, and any cell of type "s" fails here.
    if (!indice || *indice >= cadenas.size()) return fallo("una celda nombra un texto que no hay");
    return ValorCelda(cadenas[*indice]);
  }
  if (tipo == "str") return ValorCelda(sin_escapes(texto));
  if (tipo == "b") {
    const std::string_view b = recortar(texto);
    // Anything but "1" and "true" reads as false, an empty <v> included.
    return ValorCelda(b == "1" || b == "true");
  }
  // Errors and dates are not interpreted: their text is kept, wrapped so as to differ from a plain
  // string.
  if (tipo == "e" || tipo == "d") return ValorCelda(OtroValor{sin_escapes(texto)});
  if (recortar(texto).empty()) return std::nullopt;
  const auto numero = leer_numero(recortar(texto));
  if (!numero) return fallo("una celda tiene un número que no se entiende");
  return ValorCelda(*numero);
}

Resultado<std::vector<Celda>> leer_hoja_xlsx(const ArchivoZip& zip, const std::string& parte,
                                             const std::vector<std::string>& cadenas,
                                             Presupuesto& presupuesto) {
  ParteXml xml(presupuesto);
  if (auto leida = leer_xml(zip, parte, xml); !leida) return fallo(std::move(leida.error()));
  // Without a sheetData element this is a null node, which has no children, and the sheet comes
  // out with no cells.
  const auto datos = hijo(xml.documento.document_element(), "sheetData");
  CeldasDeHoja celdas(presupuesto);
  std::uint64_t fila = 0;  // the next row, when a row does not say its own
  for (const auto& row : datos.children()) {
    if (!es(row, "row")) continue;
    if (const auto r = atributo(row, "r")) {
      // Rows are numbered from 1 in the part and from 0 here, so r="5" gives 4. Zero is refused
      // because subtracting 1 would wrap the unsigned number around.
      const auto numero = leer_natural(r.value());
      if (!numero || *numero == 0) return fallo("una fila no tiene un número válido");
      fila = *numero - 1;
    }
    std::uint64_t columna = 0;
    for (const auto& c : row.children()) {
      if (!es(c, "c")) continue;
      // A copy, so that a cell naming a different row is stored there without moving the count of
      // rows.
      std::uint64_t fila_celda = fila;
      if (const auto r = atributo(c, "r")) {
        const auto referencia = leer_referencia(r.value());
        if (!referencia) return fallo("una celda no tiene una referencia válida");
        // A reference also resets the running column: after a cell at column 2, a cell without a
        // reference lands at column 3.
        columna = referencia->columna;
        if (referencia->fila) fila_celda = *referencia->fila;
      }
      auto valor = valor_de(c, cadenas);
      if (!valor) return fallo(std::move(valor.error()));
      if (*valor) {
        if (auto agregada = celdas.agregar(fila_celda, columna, std::move(**valor)); !agregada) {
          return fallo(std::move(agregada.error()));
        }
      }
      // Cells without a value advance the column too, or the unreferenced cells after them would
      // slide to the left.
      ++columna;
    }
    ++fila;
  }
  return std::move(celdas).terminar();
}

}  // namespace

Resultado<LibroLeido> leer_xlsx(std::string_view contenido, Presupuesto& presupuesto) {
  auto paquete = abrir_paquete(contenido, "xl/workbook.xml", presupuesto);
  if (!paquete) return fallo(std::move(paquete.error()));
  // The list of sheets, taken out of the workbook's part before any other part is parsed, so
  // that no two trees are ever held at once.
  std::vector<std::pair<std::string, std::string>> lista;  // name and relationship id
  {
    ParteXml xml(presupuesto);
    if (auto leida = leer_xml(paquete->zip, paquete->libro, xml); !leida)
      return fallo(std::move(leida.error()));
    const auto raiz = xml.documento.document_element();
    if (!es(raiz, "workbook")) return fallo("el libro no es de Excel");
    for (const auto& sheet : hijo(raiz, "sheets").children()) {
      if (!es(sheet, "sheet")) continue;
      // Checked before adding, so a workbook with exactly maximo_hojas sheets passes, and one more
      // makes it fail instead of being cut short.
      if (lista.size() == maximo_hojas) return fallo("el libro tiene demasiadas hojas");
      std::string nombre = sin_escapes(sheet.attribute("name").value());
      sanear_utf8(nombre);
      std::string id = atributo(sheet, "id").value();
      // Kept apart from the tree, and charged again in the list of sheets.
      if (!presupuesto.gastar(2 * sizeof(std::string) + nombre.size() + id.size())) {
        return fallo("el libro tiene demasiadas hojas");
      }
      lista.emplace_back(std::move(nombre), std::move(id));
    }
  }

  std::vector<std::string> cadenas;
  // A package without a string table is accepted.
  if (const Relacion* tabla = tabla_de_cadenas(*paquete)) {
    auto leidas = leer_cadenas(paquete->zip, tabla->destino, presupuesto);
    if (!leidas) return fallo(std::move(leidas.error()));
    cadenas = std::move(*leidas);
  }

  // The lambda holds references to `paquete`, `cadenas` and `presupuesto`, which must therefore
  // outlive `hojas`. Being declared before it, they do.
  HojasDelPaquete hojas(*paquete, presupuesto, [&](const std::string& parte) {
    return leer_hoja_xlsx(paquete->zip, parte, cadenas, presupuesto);
  });
  for (auto& [nombre, id] : lista) {
    if (auto agregada = hojas.agregar(std::move(nombre), id); !agregada) {
      return fallo(std::move(agregada.error()));
    }
  }
  return std::move(hojas).terminar();
}

}  // namespace orvi

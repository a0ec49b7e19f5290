#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "hojas/limites.hpp"
#include "hojas/zip.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The parts of a package are parsed by pugixml into a tree, which costs far more memory than
// the text when the text is made of tiny elements. So the tree's size is estimated from the
// text first, and a part whose tree would not fit within what is left of the workbook's budget
// is refused unparsed.
// pugixml itself parses without recursion and knows no entities beyond the five of XML, so
// nesting and entity expansion cost it nothing more.

// A part of a package parsed in place: the tree points into the text, which lives beside it.
// Both are charged to the workbook's budget for as long as they live.
struct ParteXml {
  explicit ParteXml(Presupuesto& presupuesto) : retenido(presupuesto) {}

  Retenido retenido;
  std::string texto;
  pugi::xml_document documento;
};

// Reads the part `nombre` of the package and parses it into `parte`. White space between
// elements is kept as text: a cell that holds only blanks must keep them.
Resultado<> leer_xml(const ArchivoZip& zip, std::string_view nombre, ParteXml& parte);

// The name without its namespace prefix: "x:row" gives "row".
std::string_view local(const char* nombre);
inline bool es(const pugi::xml_node& nodo, std::string_view nombre_local) {
  return nodo.type() == pugi::node_element && local(nodo.name()) == nombre_local;
}

// The first child element, or attribute, of that local name, whatever its prefix.
pugi::xml_node hijo(const pugi::xml_node& nodo, std::string_view nombre_local);
pugi::xml_attribute atributo(const pugi::xml_node& nodo, std::string_view nombre_local);

}  // namespace orvi

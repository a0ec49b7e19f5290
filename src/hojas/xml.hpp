#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "plataforma/resultado.hpp"

namespace orvi {

// The parts of a package are parsed by pugixml into a tree, which costs far more memory than
// the text when the text is made of tiny elements. So the tree's size is estimated from the
// text first, and a part whose tree would not fit within the limit is refused unparsed.
// pugixml itself parses without recursion and knows no entities beyond the five of XML, so
// nesting and entity expansion cost it nothing more.

// Parses `texto` in place (the tree points into it, so it must outlive the document). White
// space between elements is kept as text: a cell that holds only blanks must keep them.
Resultado<> analizar_xml(pugi::xml_document& documento, std::string& texto);

// The name without its namespace prefix: "x:row" gives "row".
std::string_view local(const char* nombre);
inline bool es(const pugi::xml_node& nodo, std::string_view nombre_local) {
  return nodo.type() == pugi::node_element && local(nodo.name()) == nombre_local;
}

// The first child element, or attribute, of that local name, whatever its prefix.
pugi::xml_node hijo(const pugi::xml_node& nodo, std::string_view nombre_local);
pugi::xml_attribute atributo(const pugi::xml_node& nodo, std::string_view nombre_local);

}  // namespace orvi

/*
 * Parses a part of the package into a pugixml tree and finds nodes and attributes in it by local
 * name. leer_xml inflates the text, charges the estimated size of the tree and only then parses,
 * in place, so the text in ParteXml must stay put and unchanged for as long as the tree is used.
 */
#include "hojas/xml.hpp"

#include <cstddef>
#include <cstring>
#include <utility>

#include "hojas/limites.hpp"

namespace orvi {
namespace {

// An upper bound of the bytes pugixml will allocate for the tree of `texto`: every element
// starts with "<" not followed by "/", every run of text starts right after a ">" that is not
// followed by "<", and every attribute holds an "=".
std::size_t memoria_estimada(std::string_view texto) {
  constexpr std::size_t por_nodo = 64;
  constexpr std::size_t por_atributo = 40;
  std::size_t nodos = 1;
  std::size_t atributos = 0;
  const std::size_t largo = texto.size();
  for (std::size_t i = 0; i < largo; ++i) {
    const char c = texto[i];
    if (c == '<') {
      if (i + 1 < largo && texto[i + 1] != '/') ++nodos;
    } else if (c == '>') {
      if (i + 1 < largo && texto[i + 1] != '<') ++nodos;
    } else if (c == '=') {
      ++atributos;
    }
  }
  // `<a b="1">x</a>` counts the initial node, one element, one text and one attribute: 3 * 64 + 1
  // * 40 = 232 bytes.
  return nodos * por_nodo + atributos * por_atributo;
}

}  // namespace

Resultado<> leer_xml(const ArchivoZip& zip, std::string_view nombre, ParteXml& parte) {
  auto texto = zip.leer(nombre, parte.retenido);
  if (!texto) return fallo(std::move(texto.error()));
  parte.texto = std::move(*texto);
  const std::size_t arbol = memoria_estimada(parte.texto);
  // The charge comes before the parse, so a part refused here never gets a tree. `parte.retenido`
  // already carries the charge for the text.
  if (!parte.retenido.retener(arbol)) {
    return fallo("una parte del libro es enorme");
  }
  constexpr unsigned opciones = pugi::parse_default | pugi::parse_ws_pcdata;
  const auto resultado = parte.documento.load_buffer_inplace(parte.texto.data(), parte.texto.size(),
                                                             opciones, pugi::encoding_auto);
  if (!resultado) return fallo("una parte del libro no es XML: {}", resultado.description());
  if (!parte.documento.document_element()) return fallo("una parte del libro está vacía");
  return {};
}

std::string_view local(const char* nombre) {
  const char* dos_puntos = std::strrchr(nombre, ':');
  return dos_puntos == nullptr ? std::string_view(nombre) : std::string_view(dos_puntos + 1);
}

pugi::xml_node hijo(const pugi::xml_node& nodo, std::string_view nombre_local) {
  for (pugi::xml_node h = nodo.first_child(); h; h = h.next_sibling()) {
    if (es(h, nombre_local)) return h;
  }
  // A null node, on which pugixml answers every query with an empty result. Callers can chain
  // lookups and loop over the children without testing each step.
  return {};
}

pugi::xml_attribute atributo(const pugi::xml_node& nodo, std::string_view nombre_local) {
  for (pugi::xml_attribute a = nodo.first_attribute(); a; a = a.next_attribute()) {
    if (local(a.name()) == nombre_local) return a;
  }
  return {};
}

}  // namespace orvi

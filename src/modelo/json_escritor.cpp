/*
 * Holds the parts of Escritor that need more than an append: escaped texts, numbers and paths, all
 * added to the caller's buffer.
 */
#include "modelo/json_escritor.hpp"

#include <charconv>

#include "plataforma/unicode.hpp"

namespace orvi {

void Escritor::texto(std::string_view texto) {
  static constexpr char cifras[] = "0123456789abcdef";
  salida_.push_back('"');
  std::size_t desde = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    // Bytes from 0x80 up pass unchanged, so UTF-8 text is not escaped. Plain runs are copied in
    // one append when an escape or the end is reached.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    salida_.append(texto.substr(desde, i - desde));
    desde = i + 1;
    switch (c) {
      case '"':
        salida_.append("\\\"");
        break;
      case '\\':
        salida_.append("\\\\");
        break;
      case '\b':
        salida_.append("\\b");
        break;
      case '\t':
        salida_.append("\\t");
        break;
      case '\n':
        salida_.append("\\n");
        break;
      case '\f':
        salida_.append("\\f");
        break;
      case '\r':
        salida_.append("\\r");
        break;
      default:
        salida_.append("\\u00");
        salida_.push_back(cifras[c >> 4]);
        salida_.push_back(cifras[c & 0x0f]);
    }
  }
  salida_.append(texto.substr(desde));
  salida_.push_back('"');
}

void Escritor::numero(std::uint64_t valor) {
  // Twenty digits hold the largest 64-bit value, so to_chars cannot run out of room.
  char cifras[20];
  const auto fin = std::to_chars(cifras, cifras + sizeof cifras, valor).ptr;
  salida_.append(cifras, fin);
}

void Escritor::ruta(const std::filesystem::path& ruta) {
  const std::string& nativa = ruta.native();
  if (!es_utf8_valido(nativa)) {
    // The first error is kept, and null fills the place while writing goes on; a_json then returns
    // the error instead of the text.
    if (!error_) error_ = "path contains invalid UTF-8 characters";
    salida_.append("null");
    return;
  }
  texto(nativa);
}

}  // namespace orvi

#include "comandos/analisis.hpp"

#include <cstddef>
#include <iterator>
#include <new>
#include <string>
#include <utility>

namespace orvi {
namespace {

using nlohmann::json;

// A value whose destruction takes no memory: no container, or an empty one.
bool hoja(const json& valor) { return !valor.is_structured() || valor.empty(); }

json& ultimo(json& contenedor) {
  if (contenedor.is_array()) return contenedor.get_ptr<json::array_t*>()->back();
  return std::prev(contenedor.get_ptr<json::object_t*>()->end())->second;
}

void quitar_ultimo(json& contenedor) {
  if (contenedor.is_array()) {
    contenedor.get_ptr<json::array_t*>()->pop_back();
  } else {
    auto& miembros = *contenedor.get_ptr<json::object_t*>();
    miembros.erase(std::prev(miembros.end()));
  }
}

// Empties `valor` to null from its last, deepest members up, so that the library's destructor
// only ever meets empty containers. `camino` has room for the value's depth, so nothing here
// takes memory; the walk visits each value once.
void deshacer(json& valor, std::vector<json*>& camino) {
  if (hoja(valor)) {
    valor = nullptr;
    return;
  }
  camino.clear();
  camino.push_back(&valor);
  while (!camino.empty()) {
    json& actual = *camino.back();
    if (hoja(actual)) {
      camino.pop_back();
      // `actual` is the last member of the one above it.
      if (!camino.empty()) quitar_ultimo(*camino.back());
    } else if (json& hijo = ultimo(actual); hoja(hijo)) {
      quitar_ultimo(actual);
    } else {
      camino.push_back(&hijo);
    }
  }
  valor = nullptr;
}

// Builds the value from the parser's events, as the library's own builder does, but keeps the
// first place of a repeated key, discarded, and passes over its later values.
class Constructor {
 public:
  Constructor(json& raiz, std::vector<json*>& camino) : raiz_(raiz), camino_(camino) {}

  bool null() { return poner(nullptr); }
  bool boolean(bool valor) { return poner(valor); }
  bool number_integer(json::number_integer_t valor) { return poner(valor); }
  bool number_unsigned(json::number_unsigned_t valor) { return poner(valor); }
  bool number_float(json::number_float_t valor, const json::string_t& /*texto*/) {
    return poner(valor);
  }
  bool string(json::string_t& valor) { return poner(std::move(valor)); }
  bool binary(json::binary_t& /*valor*/) { return false; }  // JSON text has none
  bool start_object(std::size_t /*tamano*/) { return abrir(json::value_t::object); }
  bool end_object() { return cerrar(); }
  bool start_array(std::size_t /*tamano*/) { return abrir(json::value_t::array); }
  bool end_array() { return cerrar(); }
  bool parse_error(std::size_t /*posicion*/, const std::string& /*texto*/,
                   const nlohmann::detail::exception& /*error*/) {
    return false;
  }

  bool key(json::string_t& clave) {
    if (omitidos_ > 0) return true;
    auto& miembros = *abiertos_.back()->get_ptr<json::object_t*>();
    const auto [lugar, nueva] = miembros.try_emplace(std::move(clave));
    miembro_ = &lugar->second;
    if (!nueva) {
      deshacer(lugar->second, camino_);
      lugar->second = json(json::value_t::discarded);
      omitir_ = true;
    }
    return true;
  }

 private:
  // Where the next value goes.
  json* siguiente() {
    if (abiertos_.empty()) return &raiz_;
    json& contenedor = *abiertos_.back();
    if (!contenedor.is_array()) return miembro_;
    auto& elementos = *contenedor.get_ptr<json::array_t*>();
    elementos.emplace_back();
    return &elementos.back();
  }

  bool poner(json valor) {
    if (omitidos_ > 0 || std::exchange(omitir_, false)) return true;
    *siguiente() = std::move(valor);
    return true;
  }

  bool abrir(json::value_t tipo) {
    if (omitidos_ > 0 || std::exchange(omitir_, false)) {
      ++omitidos_;
      return true;
    }
    // Room ahead for tearing the value down through its whole depth, root included.
    if (camino_.capacity() < abiertos_.size() + 2) camino_.reserve(2 * abiertos_.size() + 2);
    json* lugar = siguiente();
    *lugar = json(tipo);
    // A container is never added to while one inside it is open, so this stays valid.
    abiertos_.push_back(lugar);
    return true;
  }

  bool cerrar() {
    if (omitidos_ > 0) {
      --omitidos_;
    } else {
      abiertos_.pop_back();
    }
    return true;
  }

  json& raiz_;
  std::vector<json*>& camino_;
  std::vector<json*> abiertos_;  // the containers still open, innermost last
  json* miembro_ = nullptr;      // the member whose key came last
  bool omitir_ = false;          // the next value is a repeated key's, passed over
  std::size_t omitidos_ = 0;     // how deep inside such a value the parser is
};

}  // namespace

Mensaje::~Mensaje() { deshacer(valor_, camino_); }

bool Mensaje::analizar(std::string_view texto) {
  deshacer(valor_, camino_);
  Constructor constructor(valor_, camino_);
  bool analizado = false;
  try {
    analizado = json::sax_parse(texto, &constructor);
  } catch (const std::bad_alloc&) {
    deshacer(valor_, camino_);
    throw;
  }
  if (!analizado) deshacer(valor_, camino_);
  return analizado;
}

}  // namespace orvi

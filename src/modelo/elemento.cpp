/*
 * Turns a command argument into one alternative of the Elemento variant. leer_elemento settles the
 * kind first, from an object or an array, then hands the record to leer_datos, which parses it as
 * the type at the kind's index. The first fault ends the reading and is returned as an English
 * message.
 */
#include "modelo/elemento.hpp"

#include <cstddef>
#include <utility>

#include "modelo/formas.hpp"
#include "modelo/json.hpp"

namespace orvi {
namespace {

// Expands to one lambda per alternative of Elemento, and only the one whose index equals tipo
// parses. The enumerators of TipoElemento must therefore stand in the order of the variant's
// alternatives: the value 2 reads the alternative at index 2.
template <std::size_t... I>
Resultado<Elemento> leer_datos(TipoElemento tipo, const nlohmann::json& datos, ModoValor modo,
                               std::index_sequence<I...>) {
  Resultado<Elemento> elemento = fallo("");
  (
      [&] {
        if (static_cast<std::size_t>(tipo) != I) return;
        auto registro = desde_valor<std::variant_alternative_t<I, Elemento>>(datos, modo);
        if (!registro) {
          elemento = fallo(std::move(registro.error()));
        } else {
          elemento = Elemento(std::in_place_index<I>, std::move(*registro));
        }
      }(),
      ...);
  return elemento;
}

// The record of the given kind, read as a parsed value or, when it was met before its kind, as a
// held one.
Resultado<Elemento> leer_datos(TipoElemento tipo, const nlohmann::json& datos, ModoValor modo) {
  return leer_datos(tipo, datos, modo, std::make_index_sequence<std::variant_size_v<Elemento>>{});
}

std::string describir(const nlohmann::json& valor) {
  return FuenteValor(valor, ModoValor::valor).descripcion().value_or("");
}

}  // namespace

Resultado<Elemento> leer_elemento(const nlohmann::json& valor) {
  if (valor.is_object()) {
    // Parsed objects hold their keys in ascending order, so "datos" comes before "tipo" and is
    // held until the kind is known.
    const nlohmann::json* datos = nullptr;
    // Returns as soon as "tipo" is met, so keys that sort after it are not looked at.
    for (auto it = valor.begin(); it != valor.end(); ++it) {
      if (it.value().is_discarded() && (it.key() == "datos" || it.key() == "tipo")) {
        return fallo("duplicate field `{}`", it.key());
      }
      if (it.key() == "datos") {
        datos = &it.value();
      } else if (it.key() == "tipo") {
        auto tipo = desde_valor<TipoElemento>(it.value());
        if (!tipo) return fallo(std::move(tipo.error()));
        // Checked only now, so a bad kind is reported ahead of an absent record.
        if (datos == nullptr) return fallo("missing field `datos`");
        return leer_datos(*tipo, *datos, ModoValor::contenido);
      }
    }
    return fallo("missing field `tipo`");
  }
  if (valor.is_array()) {
    if (valor.empty()) return fallo("invalid length 0, expected adjacently tagged enum Elemento");
    if (!valor[0].is_string()) {
      return fallo("invalid type: {}, expected variant identifier", describir(valor[0]));
    }
    auto tipo = variante<TipoElemento>(valor[0].get_ref<const std::string&>());
    if (!tipo) return fallo(std::move(tipo.error()));
    if (valor.size() == 1) {
      return fallo("invalid length 1, expected adjacently tagged enum Elemento");
    }
    auto elemento = leer_datos(*tipo, valor[1], ModoValor::valor);
    // Checked after the record is read, so a fault inside the record is reported first; a good
    // record followed by one extra value gives "invalid length 3".
    if (elemento && valor.size() > 2) {
      return fallo("invalid length {}, expected fewer elements in array", valor.size());
    }
    return elemento;
  }
  return fallo("invalid type: {}, expected adjacently tagged enum Elemento", describir(valor));
}

}  // namespace orvi

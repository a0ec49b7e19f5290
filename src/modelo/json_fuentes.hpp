#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "plataforma/resultado.hpp"

namespace orvi {

// The two sources that the one reader (modelo/json_lector.hpp) takes its values from. Both
// offer the same operations on "the value at the cursor"; each consumes that value.

enum class TipoJson { nulo, booleano, numero, cadena, arreglo, objeto };

struct Numero {
  bool entero = true;     // written without fraction or exponent, and within 64 bits
  bool negativo = false;  // for an entero
  std::uint64_t magnitud = 0;
  double valor = 0;  // for a number that is not entero
};

// "integer `5`", "floating point `2.0`" and the like, as messages describe numbers.
std::string describir_numero(const Numero& numero);

// "string \"…\"", as messages describe a text, its quotes, backslashes and control characters
// escaped.
std::string describir_cadena(std::string_view texto);

// JSON text, read strictly by RFC 8259 without building a tree: members are taken in text
// order, unknown values are checked for well-formedness and passed over without recursion, so
// a million nested brackets costs a loop, not the stack.
class FuenteTexto {
 public:
  static constexpr bool es_texto = true;

  explicit FuenteTexto(std::string_view texto) : texto_(texto) {}

  Resultado<TipoJson> tipo();
  Resultado<std::string> cadena();
  Resultado<Numero> numero();
  Resultado<bool> booleano();
  Resultado<> nulo();
  // Consumes the value and describes it for an "invalid type" message.
  Resultado<std::string> descripcion();
  Resultado<> saltar();
  // Only white space may follow the root value.
  Resultado<> terminar();

  // Calls `por_miembro(clave)` for each member; it must consume the member's value.
  template <class F>
  Resultado<> miembros(F&& por_miembro);
  // Calls `por_elemento(i)` for each element, refusing more than `limite` of them; gives the
  // number of elements.
  template <class F>
  Resultado<std::size_t> elementos(std::size_t limite, F&& por_elemento);
  // An object of exactly one member is asked for: the text form can only tell when reading.
  static constexpr bool sabe_tamano = false;

 private:
  void espacios();
  bool tomar(char c);
  tl::unexpected<std::string> error_sintaxis(std::string_view que) const;
  Resultado<> saltar_cadena();
  Resultado<> saltar_escalar();

  std::string_view texto_;
  std::size_t posicion_ = 0;
};

enum class ModoValor {
  valor,      // a command argument, as parsed
  contenido,  // a value held before its record's kind was known
};

// A value already parsed by the command layer. Its objects hold their keys once, in
// ascending byte order; a key that the message gave twice holds the discarded value, which
// is refused as a duplicate field wherever it is read, and only there (a repeated key that
// no reader knows is passed over, as in a text). Never copied: a deeply nested value may only
// be read and destroyed.
class FuenteValor {
 public:
  static constexpr bool es_texto = false;
  static constexpr bool sabe_tamano = true;

  FuenteValor(const nlohmann::json& raiz, ModoValor modo) : actual_(&raiz), modo_(modo) {}

  Resultado<TipoJson> tipo() const;
  Resultado<std::string> cadena() const { return actual_->get_ref<const std::string&>(); }
  Resultado<Numero> numero() const;
  Resultado<bool> booleano() const { return actual_->get<bool>(); }
  Resultado<> nulo() const { return {}; }
  Resultado<std::string> descripcion() const;
  Resultado<> saltar() const { return {}; }
  std::size_t tamano() const { return actual_->size(); }
  bool objeto_vacio() const { return actual_->is_object() && actual_->empty(); }
  ModoValor modo() const { return modo_; }

  template <class F>
  Resultado<> miembros(F&& por_miembro) {
    const nlohmann::json* contenedor = actual_;
    for (auto it = contenedor->begin(); it != contenedor->end(); ++it) {
      actual_ = &it.value();
      clave_ = it.key();
      auto leido = por_miembro(clave_);
      actual_ = contenedor;
      if (!leido) return leido;
    }
    return {};
  }

  template <class F>
  Resultado<std::size_t> elementos(std::size_t limite, F&& por_elemento) {
    const nlohmann::json* contenedor = actual_;
    const std::size_t largo = contenedor->size();
    for (std::size_t i = 0; i < largo; ++i) {
      if (i == limite) {
        if (modo_ == ModoValor::contenido) {
          return fallo("invalid length {}, expected {} elements in sequence", largo, limite);
        }
        return fallo("invalid length {}, expected fewer elements in array", largo);
      }
      actual_ = &(*contenedor)[i];
      auto leido = por_elemento(i);
      actual_ = contenedor;
      if (!leido) return fallo(std::move(leido.error()));
    }
    return largo;
  }

 private:
  const nlohmann::json* actual_;
  ModoValor modo_;
  std::string_view clave_;  // the key of the member last entered, for a repeated one
};

template <class F>
Resultado<> FuenteTexto::miembros(F&& por_miembro) {
  tomar('{');
  espacios();
  if (tomar('}')) return {};
  for (;;) {
    espacios();
    if (posicion_ >= texto_.size() || texto_[posicion_] != '"') return error_sintaxis("key");
    auto clave = cadena();
    if (!clave) return fallo(std::move(clave.error()));
    espacios();
    if (!tomar(':')) return error_sintaxis("`:`");
    if (auto leido = por_miembro(std::string_view(*clave)); !leido) return leido;
    espacios();
    if (tomar(',')) continue;
    if (tomar('}')) return {};
    return error_sintaxis("`,` or `}`");
  }
}

template <class F>
Resultado<std::size_t> FuenteTexto::elementos(std::size_t limite, F&& por_elemento) {
  tomar('[');
  espacios();
  if (tomar(']')) return std::size_t{0};
  for (std::size_t i = 0;; ++i) {
    if (i == limite) return error_sintaxis("`]`");
    if (auto leido = por_elemento(i); !leido) return fallo(std::move(leido.error()));
    espacios();
    if (tomar(',')) continue;
    if (tomar(']')) return i + 1;
    return error_sintaxis("`,` or `]`");
  }
}

}  // namespace orvi

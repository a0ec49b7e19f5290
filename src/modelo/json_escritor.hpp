#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "modelo/forma.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

// The file form is indented by two blanks, with a line break before every key and every list
// element; the reply form has no white space outside texts. Both hold the same keys in the same
// order, so removing the white space of the file form gives the reply form.
enum class Estilo { archivo, respuesta };

// Writes JSON straight into one growing buffer, never piecemeal to a file.
class Escritor {
 public:
  Escritor(std::string& salida, Estilo estilo) : salida_(salida), estilo_(estilo) {}

  void abrir(char apertura) {
    salida_.push_back(apertura);
    ++nivel_;
  }
  // Before each member or element; `primero` for the first of its object or list.
  void separar(bool primero) {
    if (!primero) salida_.push_back(',');
    salto();
  }
  void cerrar(char cierre, bool vacio) {
    --nivel_;
    if (!vacio) salto();
    salida_.push_back(cierre);
  }
  void clave(std::string_view clave) {
    texto(clave);
    salida_.append(estilo_ == Estilo::archivo ? ": " : ":");
  }
  void crudo(std::string_view literal) { salida_.append(literal); }
  void texto(std::string_view texto);
  void numero(std::uint64_t valor);
  void uuid(const Uuid& id) {
    salida_.push_back('"');
    escribir_uuid(id, salida_);
    salida_.push_back('"');
  }
  // A path must be valid UTF-8 to be written; otherwise the whole writing fails.
  void ruta(const std::filesystem::path& ruta);

  const std::optional<std::string>& error() const { return error_; }

 private:
  void salto() {
    if (estilo_ == Estilo::respuesta) return;
    salida_.push_back('\n');
    salida_.append(2 * nivel_, ' ');
  }

  std::string& salida_;
  Estilo estilo_;
  std::size_t nivel_ = 0;
  std::optional<std::string> error_;
};

template <class T>
inline constexpr bool es_opcional = false;
template <class T>
inline constexpr bool es_opcional<std::optional<T>> = true;

template <class T>
inline constexpr bool es_lista = false;
template <class T>
inline constexpr bool es_lista<std::vector<T>> = true;

template <class>
inline constexpr bool sin_escritura = false;

template <class T>
void escribir(Escritor& escritor, const T& valor);

template <class R>
void escribir_registro(Escritor& escritor, const R& registro) {
  escritor.abrir('{');
  bool primero = true;
  std::apply(
      [&](const auto&... campo) {
        (
            [&] {
              const auto& miembro = registro.*(campo.miembro);
              if constexpr (es_opcional<std::remove_cvref_t<decltype(miembro)>>) {
                if (campo.presencia == Presencia::omitible && !miembro) return;
              }
              escritor.separar(primero);
              primero = false;
              escritor.clave(campo.clave);
              escribir(escritor, miembro);
            }(),
            ...);
      },
      forma<R>.campos);
  escritor.cerrar('}', primero);
}

template <class T>
void escribir(Escritor& escritor, const T& valor) {
  if constexpr (std::is_same_v<T, std::string>) {
    escritor.texto(valor);
  } else if constexpr (std::is_same_v<T, bool>) {
    escritor.crudo(valor ? "true" : "false");
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    escritor.crudo("null");
  } else if constexpr (es_enumeracion<T>) {
    escritor.texto(variantes<T>[static_cast<std::size_t>(valor)]);
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    escritor.numero(valor);
  } else if constexpr (std::is_same_v<T, Uuid>) {
    escritor.uuid(valor);
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    escritor.ruta(valor);
  } else if constexpr (es_opcional<T>) {
    if (valor) {
      escribir(escritor, *valor);
    } else {
      escritor.crudo("null");
    }
  } else if constexpr (es_lista<T>) {
    escritor.abrir('[');
    bool primero = true;
    for (const auto& elemento : valor) {
      escritor.separar(primero);
      primero = false;
      escribir(escritor, elemento);
    }
    escritor.cerrar(']', primero);
  } else if constexpr (tiene_forma<T>) {
    escribir_registro(escritor, valor);
  } else {
    static_assert(sin_escritura<T>, "this type has no JSON form");
  }
}

}  // namespace orvi

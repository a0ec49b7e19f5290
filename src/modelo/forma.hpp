#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace orvi {

// A record's JSON form is declared once, as a `forma`: its name and its fields in declaration
// order. The one reader and the one writer (modelo/json.hpp) walk these declarations.

enum class Presencia {
  obligatorio,  // a record without it is refused
  con_defecto,  // absent: takes its default
  opcional,     // may be left out of the object form only; the array form must hold it
  omitible,     // like con_defecto, and left out of the written form when it holds nothing
};

template <class R, class M>
struct Campo {
  using Registro = R;
  using Tipo = M;
  std::string_view clave;
  M R::*miembro;
  Presencia presencia;
  const char* defecto = nullptr;  // a text default; nullptr: the value-initialised member
};

template <class R, class M>
constexpr Campo<R, M> obligatorio(std::string_view clave, M R::*miembro) {
  return {clave, miembro, Presencia::obligatorio};
}
template <class R, class M>
constexpr Campo<R, M> con_defecto(std::string_view clave, M R::*miembro,
                                  const char* defecto = nullptr) {
  return {clave, miembro, Presencia::con_defecto, defecto};
}
template <class R, class M>
constexpr Campo<R, M> opcional(std::string_view clave, M R::*miembro) {
  return {clave, miembro, Presencia::opcional};
}
template <class R, class M>
constexpr Campo<R, M> omitible(std::string_view clave, M R::*miembro) {
  return {clave, miembro, Presencia::omitible};
}

template <class R, class... C>
struct Registro {
  using Tipo = R;
  static constexpr std::size_t cantidad = sizeof...(C);
  std::string_view nombre;
  std::tuple<C...> campos;
};

template <class C0, class... C>
constexpr Registro<typename C0::Registro, C0, C...> registro(std::string_view nombre, C0 primero,
                                                             C... resto) {
  return {nombre, {primero, resto...}};
}

struct SinForma {};
// Specialised for every record that has a JSON form.
template <class T>
inline constexpr SinForma forma{};

template <class T>
inline constexpr bool tiene_forma = !std::is_same_v<std::remove_cv_t<decltype(forma<T>)>, SinForma>;

// The names of an enumeration, by index; specialised for each enumeration.
template <class E>
inline constexpr SinForma variantes{};

template <class E>
inline constexpr bool es_enumeracion =
    std::is_enum_v<E> && !std::is_same_v<std::remove_cv_t<decltype(variantes<E>)>, SinForma>;

}  // namespace orvi

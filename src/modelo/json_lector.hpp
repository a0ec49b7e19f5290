/*
 * Fills a C++ object from the value at a source's cursor, with the rules picked at compile time by
 * the destination type. leer() asks the source for the kind of value, refuses one that does not
 * fit, and reads a scalar itself or hands over to leer_enumeracion() or leer_registro().
 * Optionals, lists and record fields go through leer() again, so the nesting of the types steers
 * the reading. Records are driven by forma<R>, whose tuple `campos` ties keys to members, presence
 * and defaults. The first error ends the read, and the destination may by then be partly filled.
 */
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "modelo/forma.hpp"
#include "modelo/json_escritor.hpp"
#include "modelo/json_fuentes.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

// The one reader: `leer(fuente, destino)` reads the value at the source's cursor into
// `destino` by the rules of its type, from either source (json_fuentes.hpp). Messages follow
// the forms "invalid type: {found}, expected {what}" and the like, in English, as the page
// shows them for a refused argument.

template <class F>
tl::unexpected<std::string> tipo_invalido(F& fuente, std::string_view esperado) {
  // Describing uses the value up, and in a text it can itself fail on bad syntax; that error then
  // takes the place of the type message.
  auto descripcion = fuente.descripcion();
  if (!descripcion) return fallo(std::move(descripcion.error()));
  return fallo("invalid type: {}, expected {}", *descripcion, esperado);
}

template <class T>
constexpr std::string_view nombre_entero() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return "u8";
  if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
  if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
  if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
}

template <class E>
std::string lista_variantes() {
  std::string lista = "one of ";
  for (std::size_t i = 0; i < variantes<E>.size(); ++i) {
    if (i > 0) lista += ", ";
    lista += fmt::format("`{}`", variantes<E>[i]);
  }
  return lista;
}

// The position in the list becomes the enumerator by a cast, so variantes<E> must follow the
// enumerators in order, from 0 and without gaps: the name at index 2 gives static_cast<E>(2).
template <class E>
Resultado<E> variante(std::string_view nombre) {
  for (std::size_t i = 0; i < variantes<E>.size(); ++i) {
    if (variantes<E>[i] == nombre) return static_cast<E>(i);
  }
  return fallo("unknown variant `{}`, expected {}", nombre, lista_variantes<E>());
}

template <class F, class T>
Resultado<> leer(F& fuente, T& destino);

// A fraction or exponent is a wrong type, a sign or an excess a wrong value: for u8, `2.0` is an
// invalid type, `300` and `-1` are invalid values. The range is tested before narrowing, and a
// failure leaves `destino` as it was.
template <class F, class T>
Resultado<> leer_entero(F& fuente, T& destino) {
  auto numero = fuente.numero();
  if (!numero) return fallo(std::move(numero.error()));
  if (!numero->entero) {
    return fallo("invalid type: {}, expected {}", describir_numero(*numero), nombre_entero<T>());
  }
  if (numero->negativo || numero->magnitud > std::numeric_limits<T>::max()) {
    return fallo("invalid value: {}, expected {}", describir_numero(*numero), nombre_entero<T>());
  }
  destino = static_cast<T>(numero->magnitud);
  return {};
}

// An enumeration travels by name: a text, or an object of one member whose key is the name
// and whose value is null (or, for a held value, an empty object). Never by index.
template <class F, class E>
Resultado<> leer_enumeracion(F& fuente, E& destino) {
  auto clase = fuente.tipo();
  if (!clase) return fallo(std::move(clase.error()));
  if (*clase == TipoJson::cadena) {
    auto nombre = fuente.cadena();
    if (!nombre) return fallo(std::move(nombre.error()));
    auto valor = variante<E>(*nombre);
    if (!valor) return fallo(std::move(valor.error()));
    destino = *valor;
    return {};
  }
  if (*clase != TipoJson::objeto) {
    if constexpr (F::es_texto) {
      return fallo("invalid type: expected a string or a map of one key for an enum");
    } else {
      return tipo_invalido(fuente, "string or map");
    }
  }
  // A tree knows its size beforehand. A text finds out while reading, hence the counter in the
  // callback and the test for zero after it.
  if constexpr (F::sabe_tamano) {
    if (fuente.tamano() != 1) return fallo("invalid value: map, expected map with a single key");
  }
  std::size_t miembros = 0;
  auto leido = fuente.miembros([&](std::string_view clave) -> Resultado<> {
    if (++miembros > 1) return fallo("invalid value: map, expected map with a single key");
    auto valor = variante<E>(clave);
    if (!valor) return fallo(std::move(valor.error()));
    destino = *valor;
    auto tipo_valor = fuente.tipo();
    if (!tipo_valor) return fallo(std::move(tipo_valor.error()));
    if (*tipo_valor == TipoJson::nulo) return fuente.nulo();
    if constexpr (!F::es_texto) {
      if (fuente.modo() == ModoValor::contenido && fuente.objeto_vacio()) return {};
    }
    return tipo_invalido(fuente, "unit");
  });
  if (!leido) return leido;
  if (miembros == 0) return fallo("invalid value: map, expected map with a single key");
  return {};
}

// Calls `accion(campo)` for field `indice` of the declaration.
template <class Forma, class A>
void con_campo(const Forma& declaracion, std::size_t indice, A&& accion) {
  // The fields differ in type, so a tuple cannot be indexed at run time: the fold passes over all
  // of them and calls `accion` where the count matches. `accion` must therefore compile for every
  // field, and an index past the end calls nothing.
  std::size_t i = 0;
  std::apply([&](const auto&... campo) { ((i++ == indice ? accion(campo) : void()), ...); },
             declaracion.campos);
}

template <class Forma>
std::optional<std::size_t> indice_de_clave(const Forma& declaracion, std::string_view clave) {
  // The first field with the key wins. The comma in the fold advances `i` whether or not the field
  // matched, which keeps it equal to the field's position.
  std::optional<std::size_t> indice;
  std::size_t i = 0;
  std::apply(
      [&](const auto&... campo) {
        ((!indice && campo.clave == clave ? void(indice = i) : void(), ++i), ...);
      },
      declaracion.campos);
  return indice;
}

template <class Campo, class R>
void poner_defecto(const Campo& campo, R& registro) {
  using M = typename Campo::Tipo;
  // A declared default is applied to strings, with a null one meaning empty text, since a
  // std::string must not be assigned a null pointer. Other types get M{}, such as 0, false or an
  // empty list.
  if constexpr (std::is_same_v<M, std::string>) {
    registro.*(campo.miembro) = campo.defecto != nullptr ? campo.defecto : "";
  } else {
    registro.*(campo.miembro) = M{};
  }
}

template <class F, class R>
Resultado<> leer_registro(F& fuente, R& destino) {
  constexpr auto& declaracion = forma<R>;
  constexpr std::size_t cantidad = std::remove_cvref_t<decltype(declaracion)>::cantidad;
  auto clase = fuente.tipo();
  if (!clase) return fallo(std::move(clase.error()));

  if (*clase == TipoJson::objeto) {
    std::bitset<cantidad> dados;
    auto leido = fuente.miembros([&](std::string_view clave) -> Resultado<> {
      const auto indice = indice_de_clave(declaracion, clave);
      // The value of an unknown key must still be consumed, or the cursor of a text would stay
      // before it and the next comma would not be found.
      if (!indice) return fuente.saltar();
      if (dados[*indice]) return fallo("duplicate field `{}`", clave);
      dados[*indice] = true;
      // con_campo() returns nothing, so the outcome is carried out through this variable.
      Resultado<> campo_leido;
      con_campo(declaracion, *indice,
                [&](const auto& campo) { campo_leido = leer(fuente, destino.*(campo.miembro)); });
      return campo_leido;
    });
    if (!leido) return leido;
    Resultado<> completo;
    // Absent fields are settled once the object has ended, as members may come in any order. The
    // first missing obligatory field in declaration order gives the message; fields that may be
    // absent are set to their default, whatever `destino` held before.
    for (std::size_t i = 0; i < cantidad && completo; ++i) {
      if (dados[i]) continue;
      con_campo(declaracion, i, [&](const auto& campo) {
        if (campo.presencia == Presencia::obligatorio) {
          completo = fallo("missing field `{}`", campo.clave);
        } else {
          poner_defecto(campo, destino);
        }
      });
    }
    return completo;
  }

  if (*clase == TipoJson::arreglo) {
    // An array gives the fields by position, in declaration order; `cantidad` as the limit refuses
    // surplus elements.
    auto dados = fuente.elementos(cantidad, [&](std::size_t indice) {
      Resultado<> campo_leido;
      con_campo(declaracion, indice,
                [&](const auto& campo) { campo_leido = leer(fuente, destino.*(campo.miembro)); });
      return campo_leido;
    });
    if (!dados) return fallo(std::move(dados.error()));
    Resultado<> completo;
    // A short array may leave off trailing fields, but opcional counts as required here, unlike in
    // an object. With 3 fields and 2 elements, field 2 either takes its default or fails with
    // `invalid length 2` and the expected 3.
    for (std::size_t i = *dados; i < cantidad && completo; ++i) {
      con_campo(declaracion, i, [&](const auto& campo) {
        if (campo.presencia == Presencia::obligatorio || campo.presencia == Presencia::opcional) {
          completo = fallo("invalid length {}, expected struct {} with {} elements", i,
                           declaracion.nombre, cantidad);
        } else {
          poner_defecto(campo, destino);
        }
      });
    }
    return completo;
  }

  return tipo_invalido(fuente, fmt::format("struct {}", declaracion.nombre));
}

// Depends on a template parameter so that the static_assert in leer() fires when an unsupported
// type is used, not whenever the header is compiled.
template <class>
inline constexpr bool sin_lectura = false;

template <class F, class T>
Resultado<> leer(F& fuente, T& destino) {
  auto clase = fuente.tipo();
  if (!clase) return fallo(std::move(clase.error()));
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::filesystem::path>) {
    if (*clase != TipoJson::cadena) return tipo_invalido(fuente, "a string");
    auto texto = fuente.cadena();
    if (!texto) return fallo(std::move(texto.error()));
    if constexpr (std::is_same_v<T, std::filesystem::path>) {
      // The system reads a path only up to its first NUL: the rest would silently name
      // another file.
      if (texto->find('\0') != std::string::npos) {
        return fallo("invalid value: {}, expected a path without NUL characters",
                     describir_cadena(*texto));
      }
    }
    destino = std::move(*texto);
    return {};
  } else if constexpr (std::is_same_v<T, bool>) {
    // bool is also an unsigned integral type, so this branch must stand before the integer one;
    // otherwise `true` would be refused for not being a number.
    if (*clase != TipoJson::booleano) return tipo_invalido(fuente, "a boolean");
    auto valor = fuente.booleano();
    if (!valor) return fallo(std::move(valor.error()));
    destino = *valor;
    return {};
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    if (*clase != TipoJson::numero) return tipo_invalido(fuente, nombre_entero<T>());
    return leer_entero(fuente, destino);
  } else if constexpr (std::is_same_v<T, Uuid>) {
    if (*clase != TipoJson::cadena) return tipo_invalido(fuente, "a formatted UUID string");
    auto texto = fuente.cadena();
    if (!texto) return fallo(std::move(texto.error()));
    auto id = leer_uuid(*texto);
    if (!id) return fallo("UUID parsing failed: {}", id.error());
    destino = *id;
    return {};
  } else if constexpr (es_opcional<T>) {
    if (*clase == TipoJson::nulo) {
      destino.reset();
      return fuente.nulo();
    }
    // The inner leer() needs an object to fill. It asks for the kind again, which is harmless
    // because tipo() does not consume the value. After a failed read the optional still holds a
    // value.
    destino.emplace();
    return leer(fuente, *destino);
  } else if constexpr (es_lista<T>) {
    if (*clase != TipoJson::arreglo) return tipo_invalido(fuente, "a sequence");
    // Reading replaces the old contents and does not add to them.
    destino.clear();
    auto leidos = fuente.elementos(std::numeric_limits<std::size_t>::max(), [&](std::size_t) {
      // The element is added first and filled in place, so a failed read leaves it at the end of
      // the list.
      destino.emplace_back();
      return leer(fuente, destino.back());
    });
    if (!leidos) return fallo(std::move(leidos.error()));
    return {};
  } else if constexpr (es_enumeracion<T>) {
    return leer_enumeracion(fuente, destino);
  } else if constexpr (tiene_forma<T>) {
    return leer_registro(fuente, destino);
  } else {
    static_assert(sin_lectura<T>, "this type has no JSON form");
  }
}

}  // namespace orvi

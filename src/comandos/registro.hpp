#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "comandos/llamada.hpp"
#include "modelo/elemento.hpp"
#include "modelo/json.hpp"
#include "plataforma/tareas.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

// The pieces of the command table: a name, its typed arguments in the order they are read,
// and the function that does the work.

template <class T>
struct Argumento {
  using Tipo = T;
  std::string_view clave;
};

template <class T>
constexpr Argumento<T> arg(std::string_view clave) {
  return {clave};
}

// Reads one argument; a refusal names the key and the command.
template <class T>
Resultado<T> leer_argumento(std::string_view comando, std::string_view clave,
                            const nlohmann::json& argumentos) {
  const auto valor = argumentos.find(clave);
  if (valor == argumentos.end()) {
    if constexpr (std::is_same_v<T, std::optional<Uuid>>) {
      return T{};
    } else {
      return fallo("invalid args `{}` for command `{}`: command {} missing required key {}", clave,
                   comando, comando, clave);
    }
  }
  // The message gave the key twice (comandos/mensajes.hpp).
  if (valor->is_discarded()) {
    return fallo("invalid args `{}` for command `{}`: duplicate field `{}`", clave, comando, clave);
  }
  auto leido = [&] {
    if constexpr (std::is_same_v<T, Elemento>) {
      return leer_elemento(*valor);
    } else {
      return desde_valor<T>(*valor);
    }
  }();
  if (!leido) return fallo("invalid args `{}` for command `{}`: {}", clave, comando, leido.error());
  return leido;
}

// Writes a command's result as its reply: a value in the compact form (nothing as null), or
// the command's own error text unchanged.
template <class R>
Respuesta respuesta_de(R&& resultado) {
  if (!resultado) return fallo(std::move(resultado.error()));
  if constexpr (std::is_void_v<typename std::remove_cvref_t<R>::value_type>) {
    return std::string("null");
  } else {
    return a_json(*resultado, Estilo::respuesta);
  }
}

// Reads the declared arguments in their order; the first refusal ends the reading.
template <class... A, std::size_t... I>
Resultado<std::tuple<A...>> leer_argumentos(std::string_view comando,
                                            const nlohmann::json& argumentos,
                                            const std::tuple<Argumento<A>...>& declarados,
                                            std::index_sequence<I...>) {
  std::tuple<A...> leidos;
  std::optional<std::string> error;
  // Unused by a command without arguments, whose fold below is empty.
  [[maybe_unused]] const auto leer_uno = [&](auto& destino, const auto& declarado) {
    using T = typename std::remove_cvref_t<decltype(declarado)>::Tipo;
    auto valor = leer_argumento<T>(comando, declarado.clave, argumentos);
    if (!valor) {
      error = std::move(valor.error());
      return false;
    }
    destino = std::move(*valor);
    return true;
  };
  if (!(leer_uno(std::get<I>(leidos), std::get<I>(declarados)) && ...)) {
    return fallo(std::move(*error));
  }
  return leidos;
}

// One entry of the command table.
struct Comando {
  std::string_view nombre;
  std::function<void(Contexto&, const nlohmann::json&, const Responder&)> atender;
};

// A command that answers within the call: its arguments are read in order (the first refusal
// ends the call), then `funcion` runs with them, and the shared state first when it takes it.
template <auto funcion, class... A>
Comando sincrono(std::string_view nombre, Argumento<A>... argumentos) {
  return {
      nombre, [nombre, declarados = std::tuple(argumentos...)](
                  Contexto& contexto, const nlohmann::json& valores, const Responder& responder) {
        auto leidos = leer_argumentos(nombre, valores, declarados, std::index_sequence_for<A...>{});
        if (!leidos) return responder(fallo(std::move(leidos.error())));
        responder(std::apply(
            [&](auto&&... a) {
              if constexpr (std::is_invocable_v<decltype(funcion), Estado&, A...>) {
                return respuesta_de(funcion(contexto.estado, std::move(a)...));
              } else {
                return respuesta_de(funcion(std::move(a)...));
              }
            },
            std::move(*leidos)));
      }};
}

// The result of a command that answers later, read off the Terminar it takes.
template <class F>
struct ResultadoAsincrono;
template <class R, class... P>
struct ResultadoAsincrono<void (*)(Estado&, Tareas&, const Emitir&, const Terminar<R>&, P...)> {
  using Tipo = R;
};

// A command that answers later. Its arguments are read in order on the calling thread, and a
// refusal is answered at once. Then `funcion(estado, tareas, emitir, terminar, argumentos...)`
// starts the work on a task of the host's Tareas and returns; `emitir` reaches
// Anfitrion::emitir and `terminar` writes the result as the reply, once, from whichever thread
// calls it (see comandos.hpp).
template <auto funcion, class... A>
Comando asincrono(std::string_view nombre, Argumento<A>... argumentos) {
  using R = typename ResultadoAsincrono<decltype(funcion)>::Tipo;
  return {
      nombre, [nombre, declarados = std::tuple(argumentos...)](
                  Contexto& contexto, const nlohmann::json& valores, const Responder& responder) {
        auto leidos = leer_argumentos(nombre, valores, declarados, std::index_sequence_for<A...>{});
        if (!leidos) return responder(fallo(std::move(leidos.error())));
        const Emitir emitir = [&anfitrion = contexto.anfitrion](std::string_view evento,
                                                                std::string datos) {
          anfitrion.emitir(evento, std::move(datos));
        };
        const Terminar<R> terminar = [responder](Resultado<R> resultado) {
          responder(respuesta_de(std::move(resultado)));
        };
        std::apply(
            [&](auto&&... a) {
              funcion(contexto.estado, contexto.tareas, emitir, terminar, std::move(a)...);
            },
            std::move(*leidos));
      }};
}

}  // namespace orvi

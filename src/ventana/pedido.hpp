#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "modelo/forma.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// One request of the page, as its side of the bridge (puente.js) posts it:
//   {"pagina": "…", "id": 7, "pedido": "invocar",
//    "datos": {"comando": "abrir_proyecto", "argumentos": {…}}}
//   {"pagina": "…", "id": 8, "pedido": "guardarArchivo", "datos": {"titulo": …, …}}
// `pagina` is the token of the page load that asks, given back with the answer.
// A request refers into the parsed message, which its reader keeps and never copies: a hostile
// message may nest deeper than a copy can bear.
struct Pedido {
  std::string_view tipo;
  const nlohmann::json* datos = nullptr;
};

// Where an answer goes: the page's token and the request's id (a whole number from 1 up).
struct Remite {
  std::string_view pagina;
  std::uint64_t id = 0;
};

// The sender of a message, when it can be answered at all.
std::optional<Remite> remite_del_mensaje(const nlohmann::json& mensaje);

// Reads the request of a message that can be answered; refuses one of any other shape.
Resultado<Pedido> leer_pedido(const nlohmann::json& mensaje);

// The "datos" of an "invocar" request.
struct Invocacion {
  std::string_view comando;
  const nlohmann::json* argumentos = nullptr;
};
Resultado<Invocacion> leer_invocacion(const nlohmann::json& datos);

// The "datos" of "mostrarEnCarpeta" and "abrirConAplicacion".
struct Destino {
  std::string ruta;
};
template <>
inline constexpr auto forma<Destino> = registro("Destino", obligatorio("ruta", &Destino::ruta));

}  // namespace orvi

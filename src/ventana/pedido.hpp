#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "modelo/forma.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The page's side of the bridge (puente.js) posts two kinds of message. A command travels as
// the command layer's call (comandos/mensajes.hpp); a request for one of the desktop's
// facilities begins with its "facilidad" member:
//   {"facilidad": "guardarArchivo", "id": "…", "datos": {"titulo": …, "ruta": …, …}}
// Both are answered in the same form, {"id", "respuesta"} or {"id", "error"}.
bool es_pedido_de_facilidad(std::string_view mensaje);

// A facility request, referring into its parsed message, which its reader keeps and never
// copies (a hostile message may nest deeper than a copy can bear).
struct Pedido {
  std::string_view facilidad;
  const nlohmann::json* datos = nullptr;
};

// The id of a request as JSON text, when it has one that can be answered: a text or a
// whole number, as in a call.
std::optional<std::string> id_del_pedido(const nlohmann::json& mensaje);

// Reads a facility request; refuses one of any other shape.
Resultado<Pedido> leer_pedido(const nlohmann::json& mensaje);

// The "datos" of "mostrarEnCarpeta" and "abrirConAplicacion".
struct Destino {
  std::filesystem::path ruta;  // a link, or a file's path
};
template <>
inline constexpr auto forma<Destino> = registro("Destino", obligatorio("ruta", &Destino::ruta));

}  // namespace orvi

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "comandos/llamada.hpp"

namespace orvi {

// The messages between the page and the command layer, one JSON object each, the same over the
// window's bridge as over the windowless host's lines:
//   call:    {"id":1,"comando":"abrir_proyecto","argumentos":{"ruta":"…"}}
//   answer:  {"id":1,"respuesta":…} or {"id":1,"error":"…"}
//   event:   {"evento":"progreso-generador","datos":{…}}

// Reads one call and hands it to the command table. `enviar` gets the answer's message exactly
// once, from whichever thread the command finishes on. A message that is not a call is answered
// with an error, under its id whenever one can be read, so that its caller is never left waiting.
void atender_mensaje(Contexto& contexto, std::string_view mensaje,
                     std::function<void(std::string)> enviar);

// The message of an answer under `id`, the call's id as JSON text.
std::string mensaje_de_respuesta(std::string_view id, const Respuesta& respuesta);

// The message of an event; `datos` is compact JSON.
std::string mensaje_de_evento(std::string_view evento, std::string_view datos);

}  // namespace orvi

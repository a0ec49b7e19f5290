#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "plataforma/resultado.hpp"
#include "plataforma/tareas.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// A command's answer: the compact JSON text of its reply, or its one error text.
using Respuesta = Resultado<std::string>;

// Answers one call; called exactly once for every call.
using Responder = std::function<void(Respuesta)>;

// What a front end (the window, or the windowless host that tests drive) offers the commands.
class Anfitrion {
 public:
  virtual ~Anfitrion() = default;
  // Sends an event to the page; `datos` is compact JSON. A failure to send is ignored.
  virtual void emitir(std::string_view evento, std::string datos) = 0;
};

struct Contexto {
  Estado& estado;
  Anfitrion& anfitrion;
  Tareas& tareas;  // where the commands that answer later run
};

}  // namespace orvi

#include <exception>
#include <vector>

#include "comandos/comandos.hpp"
#include "comandos/registro.hpp"
#include "modelo/formas.hpp"

namespace orvi {
namespace {

// The commands of the page, each with its arguments in the order they are read.
const std::vector<Comando>& tabla() {
  static const std::vector<Comando> comandos = {};
  return comandos;
}

}  // namespace

void atender_llamada(Contexto& contexto, std::string_view comando, const nlohmann::json& argumentos,
                     const Responder& responder) {
  for (const Comando& entrada : tabla()) {
    if (entrada.nombre != comando) continue;
    try {
      entrada.atender(contexto, argumentos, responder);
    } catch (const std::exception&) {
      // A fault under the project's lock has poisoned it; nothing more can be trusted.
      responder(fallo("Error interno. Cierra y vuelve a abrir Orvi."));
    }
    return;
  }
  responder(fallo("Command {} not found", comando));
}

}  // namespace orvi

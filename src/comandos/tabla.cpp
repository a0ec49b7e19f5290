#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "comandos/comandos.hpp"
#include "comandos/registro.hpp"
#include "modelo/formas.hpp"
#include "proyecto/proyectos.hpp"
#include "proyecto/recientes.hpp"

namespace orvi {
namespace {

// The commands of the page, each with its arguments in the order they are read.
const std::vector<Comando>& tabla() {
  using Ruta = std::filesystem::path;
  static const std::vector<Comando> comandos = {
      sincrono<recientes>("recientes"),
      sincrono<crear_proyecto>("crear_proyecto", arg<Ruta>("ruta"), arg<Institucion>("institucion"),
                               arg<AnioLectivo>("anio_lectivo"),
                               arg<Configuracion>("configuracion")),
      sincrono<abrir_proyecto>("abrir_proyecto", arg<Ruta>("ruta")),
      sincrono<cerrar_proyecto>("cerrar_proyecto"),
      sincrono<restaurar_proyecto>("restaurar_proyecto", arg<Proyecto>("proyecto")),
      sincrono<preparar_anio_nuevo>("nuevo_anio", arg<Ruta>("origen"), arg<Ruta>("ruta"),
                                    arg<std::string>("anio"), arg<bool>("conservar_asignaciones")),
      sincrono<archivo_inicial>("archivo_inicial"),
  };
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

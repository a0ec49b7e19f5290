/*
 * Routes each call from the page to the function that does its work, through one table of names,
 * argument keys and functions. atender_llamada finds the entry by name and runs it; the entry
 * reads its arguments from the JSON, calls the function and passes the reply to the responder. The
 * table is built once and then only read, so the project's state lives in the Contexto that each
 * call brings.
 */
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "comandos/comandos.hpp"
#include "comandos/registro.hpp"
#include "exportar/comandos.hpp"
#include "exportar/opciones.hpp"
#include "generador/trabajo.hpp"
#include "horario/colocacion.hpp"
#include "horario/reemplazo.hpp"
#include "horario/revision.hpp"
#include "modelo/formas.hpp"
#include "plantilla/carga.hpp"
#include "plantilla/escritura.hpp"
#include "proyecto/calculadora.hpp"
#include "proyecto/datos_generales.hpp"
#include "proyecto/elementos.hpp"
#include "proyecto/eliminar.hpp"
#include "proyecto/proyectos.hpp"
#include "proyecto/recientes.hpp"
#include "tamsa/horario.hpp"
#include "tamsa/importar.hpp"

namespace orvi {
namespace {

// The commands of the page, each with its arguments in the order they are read.
const std::vector<Comando>& tabla() {
  using Ruta = std::filesystem::path;
  // The keys stand in the order of the function's parameters, because the values read are passed
  // on by position. That order also decides which refusal the page sees: colocar_clase without
  // "dia" and "hora" is refused for "dia", and "hora" is not looked at. An optional Uuid may be
  // left out, so mover_clase without "intercambiar_con" runs with an empty one. The name is what
  // the page sends and need not match the function, as with "nuevo_anio".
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
      sincrono<crear_plantilla>("crear_plantilla", arg<Ruta>("ruta")),
      sincrono<archivo_inicial>("archivo_inicial"),
      sincrono<cargar_plantilla>("cargar_plantilla", arg<Ruta>("ruta")),
      sincrono<calcular_jornada>("calcular_jornada", arg<PlanJornada>("plan")),
      sincrono<actualizar_datos_generales>(
          "actualizar_datos_generales", arg<Institucion>("institucion"),
          arg<AnioLectivo>("anio_lectivo"), arg<Configuracion>("configuracion")),
      sincrono<guardar_elemento>("guardar_elemento", arg<Elemento>("elemento")),
      sincrono<eliminar_elemento>("eliminar_elemento", arg<TipoElemento>("tipo"), arg<Uuid>("id")),
      sincrono<revisar_horario>("revisar_horario"),
      sincrono<colocar_clase>("colocar_clase", arg<Uuid>("asignacion_id"), arg<Dia>("dia"),
                              arg<std::uint8_t>("hora")),
      sincrono<mover_clase>("mover_clase", arg<Uuid>("id"), arg<Dia>("dia"),
                            arg<std::uint8_t>("hora"),
                            arg<std::optional<Uuid>>("intercambiar_con")),
      sincrono<quitar_clase>("quitar_clase", arg<Uuid>("id")),
      sincrono<fijar_clase>("fijar_clase", arg<Uuid>("id"), arg<bool>("fijada")),
      sincrono<cambiar_aula_clase>("cambiar_aula_clase", arg<Uuid>("id"),
                                   arg<std::optional<Uuid>>("aula_id")),
      sincrono<vaciar_horario>("vaciar_horario", arg<bool>("conservar_fijadas")),
      sincrono<reemplazar_horario>("reemplazar_horario", arg<std::vector<Clase>>("horario")),
      asincrono<generar_horario>("generar_horario", arg<std::uint32_t>("segundos")),
      sincrono<detener_generacion>("detener_generacion"),
      sincrono<exportar_pdf>("exportar_pdf", arg<Ruta>("ruta"), arg<Opciones>("opciones")),
      sincrono<exportar_excel>("exportar_excel", arg<Ruta>("ruta"), arg<Opciones>("opciones")),
      sincrono<importar_archivo_tamsa>("importar_tamsa", arg<Ruta>("ruta")),
      sincrono<escribir_archivo_tamsa>("exportar_tamsa", arg<Ruta>("ruta")),
  };
  return comandos;
}

}  // namespace

// Names are compared exactly, letter case included, and the first match ends the search, so a
// second entry under the same name would not be reached.
void atender_llamada(Contexto& contexto, std::string_view comando, const nlohmann::json& argumentos,
                     const Responder& responder) {
  for (const Comando& entrada : tabla()) {
    if (entrada.nombre != comando) continue;
    // The try covers the reading of the arguments and, for a synchronous command, its whole work.
    // For generar_horario it reaches only as far as the start of the task: what is thrown later on
    // another thread does not pass through here.
    try {
      entrada.atender(contexto, argumentos, responder);
    } catch (const std::exception&) {
      // A fault under the project's lock has poisoned it; nothing more can be trusted.
      responder(fallo("Error interno. Cierra y vuelve a abrir Orvi."));
    }
    return;
  }
  // Reached only when no entry has the name, since a match returns from inside the loop.
  responder(fallo("Command {} not found", comando));
}

}  // namespace orvi

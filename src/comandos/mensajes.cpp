#include "comandos/mensajes.hpp"

#include <new>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "comandos/analisis.hpp"
#include "comandos/comandos.hpp"
#include "modelo/json_escritor.hpp"
#include "modelo/json_fuentes.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr const char* no_es_llamada =
    "Mensaje no válido: se esperaba {\"id\", \"comando\", \"argumentos\"}.";
constexpr const char* sin_memoria = "No hay memoria suficiente para leer este mensaje.";

std::string texto_json(std::string_view texto) {
  std::string salida;
  Escritor(salida, Estilo::respuesta).texto(texto);
  return salida;
}

// The id of a message that could not be parsed whole: the parser refuses some values that the
// call does not even read (a lone surrogate escape, 1e999), and its caller still awaits an
// answer. The first "id" member counts, as long as the text is sound up to it. A text id that
// is not UTF-8 names nobody the answer could reach: it would make the answer no JSON at all.
std::optional<std::string> rescatar_id(std::string_view mensaje) {
  FuenteTexto fuente(mensaje);
  const auto tipo = fuente.tipo();
  if (!tipo || *tipo != TipoJson::objeto) return std::nullopt;
  std::optional<std::string> id;
  (void)fuente.miembros([&](std::string_view clave) -> Resultado<> {
    if (clave != "id" || id) return fuente.saltar();
    const auto tipo_id = fuente.tipo();
    if (tipo_id && *tipo_id == TipoJson::cadena) {
      if (auto texto = fuente.cadena(); texto && es_utf8_valido(*texto)) id = texto_json(*texto);
    } else if (tipo_id && *tipo_id == TipoJson::numero) {
      if (auto numero = fuente.numero(); numero && numero->entero) {
        id = (numero->negativo ? "-" : "") + std::to_string(numero->magnitud);
      }
    }
    // Whatever the id was, nothing after it is needed.
    return fallo("");
  });
  return id;
}

}  // namespace

void atender_mensaje(Contexto& contexto, std::string_view mensaje,
                     std::function<void(std::string)> enviar) {
  // Never copied: a hostile message may nest deeper than a copy or a dump can bear.
  Mensaje analizado;
  try {
    if (!analizado.analizar(mensaje)) {
      enviar(mensaje_de_respuesta(rescatar_id(mensaje).value_or("null"), fallo(no_es_llamada)));
      return;
    }
  } catch (const std::bad_alloc&) {
    // What was built of it is freed already, and the program goes on with the next message.
    enviar(mensaje_de_respuesta(rescatar_id(mensaje).value_or("null"), fallo(sin_memoria)));
    return;
  }
  const nlohmann::json& llamada = analizado.valor();
  const auto id = llamada.is_object() ? llamada.find("id") : llamada.end();
  const auto comando = llamada.is_object() ? llamada.find("comando") : llamada.end();
  const auto argumentos = llamada.is_object() ? llamada.find("argumentos") : llamada.end();
  const bool id_valido = id != llamada.end() && (id->is_number_integer() || id->is_string());
  if (!id_valido || comando == llamada.end() || !comando->is_string() ||
      (argumentos != llamada.end() && !argumentos->is_object())) {
    // An id given twice holds the discarded value; its caller, named by the first one, still
    // awaits the refusal.
    enviar(mensaje_de_respuesta(id_valido ? id->dump() : rescatar_id(mensaje).value_or("null"),
                                fallo(no_es_llamada)));
    return;
  }
  static const nlohmann::json sin_argumentos = nlohmann::json::object();
  atender_llamada(contexto, comando->get_ref<const std::string&>(),
                  argumentos == llamada.end() ? sin_argumentos : *argumentos,
                  [enviar = std::move(enviar), id = id->dump()](const Respuesta& respuesta) {
                    enviar(mensaje_de_respuesta(id, respuesta));
                  });
}

std::string mensaje_de_respuesta(std::string_view id, const Respuesta& respuesta) {
  // Appended piece by piece into room made once: a reply may be a whole project.
  const std::string error = respuesta ? std::string() : texto_json(respuesta.error());
  const std::string_view cuerpo = respuesta ? std::string_view(*respuesta) : error;
  std::string mensaje;
  mensaje.reserve(id.size() + cuerpo.size() + 24);
  mensaje.append(R"({"id":)").append(id);
  mensaje.append(respuesta ? R"(,"respuesta":)" : R"(,"error":)").append(cuerpo).push_back('}');
  return mensaje;
}

std::string mensaje_de_evento(std::string_view evento, std::string_view datos) {
  std::string mensaje = R"({"evento":)" + texto_json(evento) + R"(,"datos":)";
  mensaje.append(datos);
  mensaje.push_back('}');
  return mensaje;
}

}  // namespace orvi

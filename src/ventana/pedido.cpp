/*
 * Tells facility requests from commands by their first bytes, then reads the id and the body from
 * the parsed JSON. The id is read apart from the rest, so a malformed request that has one can
 * still be answered with an error.
 */
#include "ventana/pedido.hpp"

namespace orvi {

bool es_pedido_de_facilidad(std::string_view mensaje) {
  return mensaje.starts_with(R"({"facilidad":)");
}

std::optional<std::string> id_del_pedido(const nlohmann::json& mensaje) {
  const auto id = mensaje.is_object() ? mensaje.find("id") : mensaje.end();
  if (id == mensaje.end() || !(id->is_string() || id->is_number_integer())) return std::nullopt;
  // Dumped as JSON, a text keeps its quotes and a number stays bare.
  return id->dump();
}

Resultado<Pedido> leer_pedido(const nlohmann::json& mensaje) {
  const auto facilidad = mensaje.is_object() ? mensaje.find("facilidad") : mensaje.end();
  const auto datos = mensaje.is_object() ? mensaje.find("datos") : mensaje.end();
  if (facilidad == mensaje.end() || !facilidad->is_string() || datos == mensaje.end()) {
    return fallo("Mensaje no válido: se esperaba {\"facilidad\", \"id\", \"datos\"}.");
  }
  return Pedido{facilidad->get_ref<const std::string&>(), &*datos};
}

}  // namespace orvi

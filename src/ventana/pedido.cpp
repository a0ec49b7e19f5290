#include "ventana/pedido.hpp"

namespace orvi {
namespace {

constexpr const char* mensaje_no_valido =
    "Mensaje no válido: se esperaba {\"id\", \"pedido\", \"datos\"}.";

}  // namespace

std::optional<Remite> remite_del_mensaje(const nlohmann::json& mensaje) {
  if (!mensaje.is_object()) return std::nullopt;
  const auto pagina = mensaje.find("pagina");
  const auto id = mensaje.find("id");
  if (pagina == mensaje.end() || !pagina->is_string() || id == mensaje.end() ||
      !id->is_number_unsigned() || id->get<std::uint64_t>() == 0) {
    return std::nullopt;
  }
  return Remite{pagina->get_ref<const std::string&>(), id->get<std::uint64_t>()};
}

Resultado<Pedido> leer_pedido(const nlohmann::json& mensaje) {
  if (!mensaje.is_object()) return fallo(mensaje_no_valido);
  const auto tipo = mensaje.find("pedido");
  const auto datos = mensaje.find("datos");
  if (tipo == mensaje.end() || !tipo->is_string() || datos == mensaje.end()) {
    return fallo(mensaje_no_valido);
  }
  return Pedido{tipo->get_ref<const std::string&>(), &*datos};
}

Resultado<Invocacion> leer_invocacion(const nlohmann::json& datos) {
  const auto comando = datos.is_object() ? datos.find("comando") : datos.end();
  const auto argumentos = datos.is_object() ? datos.find("argumentos") : datos.end();
  if (comando == datos.end() || !comando->is_string() || argumentos == datos.end() ||
      !argumentos->is_object()) {
    return fallo("Mensaje no válido: se esperaba {\"comando\", \"argumentos\"}.");
  }
  return Invocacion{comando->get_ref<const std::string&>(), &*argumentos};
}

}  // namespace orvi

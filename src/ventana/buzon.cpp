#include "ventana/buzon.hpp"

#include <utility>

#include "modelo/json_escritor.hpp"

namespace orvi {
namespace {

std::string texto_json(std::string_view texto) {
  std::string salida;
  Escritor(salida, Estilo::respuesta).texto(texto);
  return salida;
}

}  // namespace

void Buzon::al_avisar(std::function<void()> avisar) {
  const std::lock_guard bloqueo(mutex_);
  avisar_ = std::move(avisar);
}

void Buzon::cerrar() {
  const std::lock_guard bloqueo(mutex_);
  cerrado_ = true;
  avisar_ = nullptr;
  pendientes_.clear();
}

void Buzon::responder(std::string_view pagina, std::uint64_t id, const Respuesta& respuesta) {
  std::string mensaje = R"({"pagina":)" + texto_json(pagina) + R"(,"id":)" + std::to_string(id);
  if (respuesta) {
    mensaje += R"(,"ok":)" + *respuesta + "}";
  } else {
    mensaje += R"(,"error":)" + texto_json(respuesta.error()) + "}";
  }
  poner(mensaje);
}

void Buzon::emitir(std::string_view evento, std::string_view datos) {
  std::string mensaje = R"({"evento":)" + texto_json(evento) + R"(,"datos":)";
  mensaje.append(datos);
  mensaje += '}';
  poner(mensaje);
}

void Buzon::poner(std::string_view mensaje) {
  const std::lock_guard bloqueo(mutex_);
  if (cerrado_) return;
  const bool estaba_vacio = pendientes_.empty();
  if (!estaba_vacio) pendientes_ += ',';
  pendientes_.append(mensaje);
  // Announced under the lock, so that no announcement can follow cerrar().
  if (estaba_vacio && avisar_) avisar_();
}

std::string Buzon::sacar() {
  const std::lock_guard bloqueo(mutex_);
  std::string todos = "[" + pendientes_ + "]";
  pendientes_.clear();
  return todos;
}

}  // namespace orvi

/*
 * Gathers messages under a mutex as one comma-joined text, announcing only the first to enter an
 * empty box; sacar() then takes all that have gathered as one array.
 */
#include "ventana/buzon.hpp"

#include <utility>

#include "comandos/mensajes.hpp"

namespace orvi {

void Buzon::al_avisar(std::function<void()> avisar) {
  const std::lock_guard bloqueo(mutex_);
  avisar_ = std::move(avisar);
}

void Buzon::cerrar() {
  const std::lock_guard bloqueo(mutex_);
  // Closing is final: poner() drops whatever comes later.
  cerrado_ = true;
  avisar_ = nullptr;
  pendientes_.clear();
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
  // With nothing pending this gives "[]", still a valid array.
  std::string todos = "[" + pendientes_ + "]";
  pendientes_.clear();
  return todos;
}

void AnfitrionVentana::emitir(std::string_view evento, std::string datos) {
  buzon_.poner(mensaje_de_evento(evento, datos));
}

}  // namespace orvi

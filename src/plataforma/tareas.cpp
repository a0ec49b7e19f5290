#include "plataforma/tareas.hpp"

#include <system_error>
#include <utility>

namespace orvi {

Tareas::~Tareas() { esperar(); }

void Tareas::recoger_terminados() {
  // A task marks itself as its last step, so joining it now waits only for its thread to exit.
  const auto terminado = [](Hilo& hilo) {
    if (!*hilo.terminado) return false;
    hilo.hilo.join();
    return true;
  };
  std::erase_if(hilos_, terminado);
}

bool Tareas::lanzar(std::function<void()> tarea) {
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  recoger_terminados();
  auto terminado = std::make_shared<bool>(false);
  hilos_.reserve(hilos_.size() + 1);  // a started thread must never be dropped unjoined
  try {
    std::thread hilo([this, tarea = std::move(tarea), terminado] {
      tarea();
      const std::lock_guard<std::mutex> fin(mutex_);
      *terminado = true;
    });
    hilos_.push_back({std::move(hilo), std::move(terminado)});
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void Tareas::esperar() {
  for (;;) {
    std::vector<Hilo> pendientes;
    {
      const std::lock_guard<std::mutex> bloqueo(mutex_);
      pendientes.swap(hilos_);
    }
    if (pendientes.empty()) return;
    // Joined without the lock, which each task takes as it ends.
    for (Hilo& hilo : pendientes) hilo.hilo.join();
  }
}

}  // namespace orvi

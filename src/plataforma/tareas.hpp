#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "plataforma/resultado.hpp"

namespace orvi {

// Work that answers later, on a thread of its own: a generation. Its host owns one Tareas and
// waits for it before the things the tasks use (the shared state, the host itself) go away.
class Tareas {
 public:
  Tareas() = default;
  Tareas(const Tareas&) = delete;
  Tareas& operator=(const Tareas&) = delete;
  // Waits for every task still running.
  ~Tareas();

  // Runs `tarea` on a new thread. False when no thread could be started: `tarea` has then not
  // run and never will. Threads of tasks that have ended are joined here, so a long session
  // keeps none.
  bool lanzar(std::function<void()> tarea);

  // Returns when every task started so far has ended.
  void esperar();

 private:
  struct Hilo {
    std::thread hilo;
    std::shared_ptr<bool> terminado;  // written and read under mutex_
  };
  void recoger_terminados();

  std::mutex mutex_;
  std::vector<Hilo> hilos_;
};

// How a task that answers later reaches its caller, from the task's thread: `Emitir` sends an
// event with its compact JSON data (a failure to send is the caller's to ignore), and
// `Terminar` gives the result, exactly once.
using Emitir = std::function<void(std::string_view evento, std::string datos)>;
template <class R>
using Terminar = std::function<void(Resultado<R>)>;

}  // namespace orvi

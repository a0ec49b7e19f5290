#include "generador/trabajo.hpp"

#include <chrono>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "horario/reemplazo.hpp"
#include "modelo/json.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi {
namespace {

// The seed: nanoseconds since 1970 by the system clock; a clock set before then gives 1.
std::uint64_t semilla_del_reloj() {
  const auto desde = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(desde).count();
  return nanos < 0 ? 1 : static_cast<std::uint64_t>(nanos);
}

// A report the page cannot be sent is lost; the generator is never told.
void emitir_progreso(const Emitir& emitir, const Progreso& progreso) {
  try {
    if (auto datos = a_json(progreso, Estilo::respuesta)) {
      emitir("progreso-generador", std::move(*datos));
    }
  } catch (const std::exception&) {
  }
}

// The end of a generation: the generated classes, cleaned against the project open now,
// replace its class list, and the project is saved. Nothing is merged once the project the
// generation copied has been closed or opened again, even from the same file: the page has then
// been given another project, which the merge would change behind its back.
Resultado<RespuestaGenerar> fusionar(Estado& estado, std::uint64_t apertura,
                                     ResultadoGenerador resultado) {
  auto proyecto = modificar_si_abierto(
      estado, apertura, "Abriste otro horario mientras se generaba. El resultado se descartó.",
      [&](Proyecto& copia) -> Resultado<> {
        reemplazar_clases(copia, std::move(resultado.clases));
        return {};
      });
  if (!proyecto) return fallo(std::move(proyecto.error()));
  return RespuestaGenerar{std::move(*proyecto), std::move(resultado.resumen)};
}

// The start of a generation: copy the open project, clear the stop flag, take the seed and
// start the task. Any failure here is answered by the caller, which also clears the busy flag.
Resultado<> iniciar(Estado& estado, Tareas& tareas, const Emitir& emitir,
                    const Terminar<RespuestaGenerar>& terminar, std::uint32_t segundos,
                    Generador generador) {
  auto copia = copia_abierta(estado);
  if (!copia) return fallo(std::move(copia.error()));
  estado.cancelar->store(false);
  const std::uint64_t semilla = semilla_del_reloj();

  // The task owns what it uses, a shared hold on the stop flag included; only the shared state
  // is borrowed, and it outlives every task.
  auto tarea = [&estado, emitir, terminar, cancelar = estado.cancelar, segundos, semilla,
                generador = std::move(generador), copia = std::move(*copia)]() mutable {
    Resultado<ResultadoGenerador> resultado =
        fallo("El generador se detuvo por un error inesperado.");
    try {
      const Informar informar = [&emitir](const Progreso& p) { emitir_progreso(emitir, p); };
      resultado = generador(copia.abierto.proyecto, segundos, *cancelar, informar, semilla);
    } catch (const std::exception&) {
    }
    copia.abierto.proyecto = {};
    estado.generando.store(false);  // before the merge: a new generation may start meanwhile
    Resultado<RespuestaGenerar> respuesta = fallo("Error interno. Cierra y vuelve a abrir Orvi.");
    try {
      if (resultado) {
        respuesta = fusionar(estado, copia.apertura, std::move(*resultado));
      } else {
        respuesta = fallo(std::move(resultado.error()));
      }
    } catch (const std::exception&) {
      // A fault under the lock has poisoned it; the reply says so.
    }
    try {
      terminar(std::move(respuesta));
    } catch (const std::exception&) {
      // The call cannot be answered twice; the host lost this reply.
    }
  };
  try {
    if (!tareas.lanzar(std::move(tarea))) return fallo("No se pudo iniciar el generador.");
  } catch (const std::exception&) {
    return fallo("No se pudo iniciar el generador.");
  }
  return {};
}

}  // namespace

void ejecutar_generacion(Estado& estado, Tareas& tareas, const Emitir& emitir,
                         const Terminar<RespuestaGenerar>& terminar, std::uint32_t segundos,
                         Generador generador) {
  // The flag stays set when it was: it belongs to the generation that is running.
  if (estado.generando.exchange(true)) {
    terminar(fallo("Ya se está generando un horario."));
    return;
  }
  Resultado<> iniciado = fallo("Error interno.");
  try {
    iniciado = iniciar(estado, tareas, emitir, terminar, segundos, std::move(generador));
  } catch (const std::exception&) {
  }
  if (!iniciado) {
    estado.generando.store(false);
    terminar(fallo(std::move(iniciado.error())));
  }
}

void generar_horario(Estado& estado, Tareas& tareas, const Emitir& emitir,
                     const Terminar<RespuestaGenerar>& terminar, std::uint32_t segundos) {
  ejecutar_generacion(
      estado, tareas, emitir, terminar, segundos,
      [](const Proyecto& proyecto, std::uint32_t s, const std::atomic<bool>& cancelar,
         const Informar& informar, std::uint64_t semilla) {
        return calcular_horario(proyecto, s, cancelar, informar, semilla);
      });
}

Resultado<> detener_generacion(Estado& estado) {
  estado.cancelar->store(true);
  return {};
}

void abandonar_generacion(Estado& estado, Tareas& tareas) {
  // Closed before the stop, so that the generation, once stopped, finds nothing to merge into.
  (void)cerrar_proyecto(estado);
  estado.cancelar->store(true);
  tareas.esperar();
}

}  // namespace orvi

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "generador/generador.hpp"
#include "modelo/forma.hpp"
#include "modelo/formas.hpp"
#include "plataforma/resultado.hpp"
#include "plataforma/tareas.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The generation job: the commands generar_horario and detener_generacion around the
// generator. One generation at a time runs on a copy of the open project, on a task of its own,
// so that every other command goes on meanwhile; at its end the generated classes replace the
// class list of the project open at that moment, which is saved.
//
// Threads. generar_horario returns at once. A refusal before the generator starts (a
// generation already running, no open project, a poisoned lock, no thread) is given to
// `terminar` on the calling thread, before generar_horario returns. Otherwise `emitir` (the
// "progreso-generador" events, at most every 120 ms) and `terminar` (the reply, once) are
// called on the task's thread. Both must stay callable until the task has ended, which a host
// that is closing ensures with abandonar_generacion.

// The reply of generar_horario.
struct RespuestaGenerar {
  Proyecto proyecto;  // as saved
  ResumenGeneracion resumen;
};

template <>
inline constexpr auto forma<RespuestaGenerar> =
    registro("RespuestaGenerar", obligatorio("proyecto", &RespuestaGenerar::proyecto),
             obligatorio("resumen", &RespuestaGenerar::resumen));

void generar_horario(Estado& estado, Tareas& tareas, const Emitir& emitir,
                     const Terminar<RespuestaGenerar>& terminar, std::uint32_t segundos);

// Asks a running generation to stop; it then merges and saves what it has found. Without one,
// the flag waits for the next generation, which clears it before it starts.
Resultado<> detener_generacion(Estado& estado);

// For a host that stops delivering calls (its window closed, its input ended): a running
// generation is stopped and abandoned, its result never merged, so the project file keeps what
// was last saved; returns when every task has ended. The open project is closed for that, so
// the job still answers its call, with "No hay ningún horario abierto.".
void abandonar_generacion(Estado& estado, Tareas& tareas);

// The generator as the job calls it: the project copy, the seconds as received, the stop flag,
// the progress callback and the seed. Tests put a failing one in its place.
using Generador = std::function<Resultado<ResultadoGenerador>(
    const Proyecto&, std::uint32_t, const std::atomic<bool>&, const Informar&, std::uint64_t)>;

// generar_horario with the generator given.
void ejecutar_generacion(Estado& estado, Tareas& tareas, const Emitir& emitir,
                         const Terminar<RespuestaGenerar>& terminar, std::uint32_t segundos,
                         Generador generador);

}  // namespace orvi

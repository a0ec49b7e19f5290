#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modelo/forma.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The timetable generator: pinned classes first, then depth-first placement, greedy
// completion and improvement by simulated annealing under a time budget, on one thread.

// A progress report, sent at most every 120 ms.
struct Progreso {
  std::string fase;             // "Colocando clases" or "Mejorando el horario"
  std::uint8_t porcentaje = 0;  // elapsed share of the budget, 0 to 100
  std::uint64_t colocadas = 0;
  std::uint64_t total = 0;
};

// The summary that the user reads after a generation, and the `resumen` of its reply.
struct ResumenGeneracion {
  std::vector<std::string> faltan;  // one line per assignment with periods left unplaced
  std::vector<std::string> avisos;  // demands that no timetable can meet
  std::uint64_t colocadas = 0;
  std::uint64_t total = 0;
  std::uint32_t puntaje = 0;  // the penalty of the result
  std::uint32_t huecos_docentes = 0;
  bool cancelado = false;  // the user stopped the generation
};

struct ResultadoGenerador {
  std::vector<Clase> clases;  // the whole new class list, in lesson order
  ResumenGeneracion resumen;
};

using Informar = std::function<void(const Progreso&)>;

// A monotonic clock. Passed in, with the seed, so that a generation can be replayed.
using Reloj = std::function<std::chrono::nanoseconds()>;
std::chrono::nanoseconds reloj_monotono();

// What a generation did, for benchmarks and for the tests that check the search.
struct Medidas {
  // In: recompute every running figure from scratch after every step and compare. Always on
  // in debug builds, where a difference stops the program unless the caller asked for checks.
  bool comprobar = false;
  // Out.
  std::uint64_t nodos = 0;  // depth-first calls
  std::uint64_t pasos = 0;  // annealing steps
  std::chrono::nanoseconds tiempo_mejora{};
  std::uint64_t comprobaciones = 0;
  std::string primera_diferencia;  // empty when every check agreed
};

// The generator. `proyecto` is read only; `segundos` is clamped to 3..600; `cancelar` is read
// while it works; `informar` is called on this thread. Its only error is a clash of pinned
// classes.
Resultado<ResultadoGenerador> calcular_horario(const Proyecto& proyecto, std::uint32_t segundos,
                                               const std::atomic<bool>& cancelar,
                                               const Informar& informar, std::uint64_t semilla,
                                               const Reloj& reloj = reloj_monotono,
                                               Medidas* medidas = nullptr);

template <>
inline constexpr auto forma<ResumenGeneracion> =
    registro("ResumenGeneracion", obligatorio("colocadas", &ResumenGeneracion::colocadas),
             obligatorio("total", &ResumenGeneracion::total),
             obligatorio("faltan", &ResumenGeneracion::faltan),
             obligatorio("avisos", &ResumenGeneracion::avisos),
             obligatorio("puntaje", &ResumenGeneracion::puntaje),
             obligatorio("huecos_docentes", &ResumenGeneracion::huecos_docentes),
             obligatorio("cancelado", &ResumenGeneracion::cancelado));

template <>
inline constexpr auto forma<Progreso> = registro("Progreso", obligatorio("fase", &Progreso::fase),
                                                 obligatorio("porcentaje", &Progreso::porcentaje),
                                                 obligatorio("colocadas", &Progreso::colocadas),
                                                 obligatorio("total", &Progreso::total));

}  // namespace orvi

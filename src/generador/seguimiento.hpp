#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "generador/busqueda.hpp"
#include "generador/generador.hpp"

namespace orvi {

// The time keeping, stop flag, progress reports and checks that the search phases share.
struct Seguimiento {
  const Informar& informar;
  const std::atomic<bool>& cancelar;
  const Reloj& reloj;
  Medidas& medidas;
  std::chrono::nanoseconds comienzo{};
  std::uint32_t presupuesto = 3;  // whole seconds
  std::chrono::nanoseconds ultimo_informe{};
  bool abortar_si_difiere = false;  // debug builds, when the caller did not ask for the checks

  bool detenido() const { return cancelar.load(); }
  // Elapsed share of the budget, 0 to 1.
  double fraccion() const;
};

// Reports when 120 ms have passed since the last report.
void informar_avance(Seguimiento& seguimiento, std::string_view fase, const EstadoBusqueda& estado);

// Compares the running cost, counts and grids of the state with those computed from scratch;
// records the first difference.
void comprobar_a_fondo(Seguimiento& seguimiento, const EstadoBusqueda& estado,
                       std::string_view donde);

// The same, when checks are on.
inline void comprobar_estado(Seguimiento& seguimiento, const EstadoBusqueda& estado,
                             std::string_view donde) {
  if (seguimiento.medidas.comprobar) comprobar_a_fondo(seguimiento, estado, donde);
}

// Records a difference found by a phase's own check.
void anotar_diferencia(Seguimiento& seguimiento, std::string texto);

}  // namespace orvi

/*
 * Runs one generation over a single EstadoBusqueda that each stage changes in turn, from the
 * pinned lessons to the annealing. A clash of pinned classes ends it with an error, while a stop
 * only skips the stages still to come and a result is built from whatever is placed.
 */
#include "generador/generador.hpp"

#include <algorithm>

#include "generador/colocacion.hpp"
#include "generador/datos.hpp"
#include "generador/previos.hpp"
#include "generador/recocido.hpp"
#include "generador/resultado.hpp"

namespace orvi {

using namespace std::chrono_literals;

std::chrono::nanoseconds reloj_monotono() {
  // The epoch is arbitrary, so only differences between two readings mean anything.
  return std::chrono::steady_clock::now().time_since_epoch();
}

Resultado<ResultadoGenerador> calcular_horario(const Proyecto& proyecto, std::uint32_t segundos,
                                               const std::atomic<bool>& cancelar,
                                               const Informar& informar, std::uint64_t semilla,
                                               const Reloj& reloj, Medidas* medidas) {
  const DatosGenerador datos = construir_datos(proyecto);
  auto avisos = avisos_previos(datos, proyecto);
  EstadoBusqueda estado(datos);
  if (auto fijadas = colocar_fijadas(estado, proyecto); !fijadas)
    return fallo(std::move(fijadas.error()));

  Medidas propias;
  Seguimiento seguimiento{informar, cancelar, reloj, medidas ? *medidas : propias};
#ifndef NDEBUG
  // A caller that set comprobar itself gets differences recorded instead of an abort.
  if (!seguimiento.medidas.comprobar) {
    seguimiento.medidas.comprobar = true;
    seguimiento.abortar_si_difiere = true;
  }
#endif
  Azar azar(semilla);
  seguimiento.comienzo = reloj();
  seguimiento.presupuesto = std::clamp<std::uint32_t>(segundos, 3, 600);
  // Backdated by more than the 120 ms between reports, so the first one is due at once.
  seguimiento.ultimo_informe = seguimiento.comienzo - 1s;

  colocar_en_profundidad(estado, seguimiento, azar);
  if (!seguimiento.detenido()) completar_voraz(estado, seguimiento, azar);
  // With every lesson pinned there is nothing to move.
  if (!seguimiento.detenido() && datos.lecciones.size() > datos.num_fijadas) {
    mejorar_horario(estado, seguimiento, azar);
  }
  return construir_resultado(estado, proyecto, std::move(avisos), seguimiento.detenido());
}

}  // namespace orvi

/*
 * Paces the progress reports of the search and checks its incremental bookkeeping against a full
 * recomputation. The phases pass a shared Seguimiento through these functions, which update its
 * last report time and its Medidas. Every mismatch goes through anotar_diferencia, which either
 * ends the process or keeps the text and lets the search go on.
 */
#include "generador/seguimiento.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "generador/penalizacion.hpp"

namespace orvi {

using namespace std::chrono_literals;

double Seguimiento::fraccion() const {
  const std::chrono::duration<double> transcurrido = reloj() - comienzo;
  // With a budget of 3, 1.5 s elapsed gives 0.5, and 4 s gives 1 rather than 1.33.
  return std::min(transcurrido.count() / presupuesto, 1.0);
}

void informar_avance(Seguimiento& seguimiento, std::string_view fase,
                     const EstadoBusqueda& estado) {
  const auto ahora = seguimiento.reloj();
  if (ahora - seguimiento.ultimo_informe < 120ms) return;
  // Set before the callback runs, so the time the callback takes counts towards the next 120 ms.
  seguimiento.ultimo_informe = ahora;
  const std::chrono::duration<double> transcurrido = ahora - seguimiento.comienzo;
  const double parte = std::min(transcurrido.count() / seguimiento.presupuesto, 1.0) * 100;
  Progreso progreso;
  progreso.fase = std::string(fase);
  // Clamped before the cast, because converting a double outside the range of the target type is
  // undefined. The cast truncates: 1 s of 3 shows 33.
  progreso.porcentaje = static_cast<std::uint8_t>(std::clamp(parte, 0.0, 255.0));
  progreso.total = estado.colocaciones.size();
  progreso.colocadas = progreso.total - estado.pendientes;
  if (seguimiento.informar) seguimiento.informar(progreso);
}

void anotar_diferencia(Seguimiento& seguimiento, std::string texto) {
  if (seguimiento.abortar_si_difiere) {
    std::fprintf(stderr, "generator check failed: %s\n", texto.c_str());
    std::abort();
  }
  // Only the first text is kept; later mismatches may just follow from it.
  if (seguimiento.medidas.primera_diferencia.empty()) {
    seguimiento.medidas.primera_diferencia = std::move(texto);
  }
}

void comprobar_a_fondo(Seguimiento& seguimiento, const EstadoBusqueda& estado,
                       std::string_view donde) {
  ++seguimiento.medidas.comprobaciones;
  const CostoCorriente desde_cero = terminos_penalizacion(estado);
  const CostoCorriente& corriendo = estado.costo;
  const auto comparar = [&](std::string_view termino, std::uint64_t a, std::uint64_t b) {
    if (a == b) return;
    anotar_diferencia(seguimiento,
                      fmt::format("{} (check {}): {} is {} running, {} from scratch", donde,
                                  seguimiento.medidas.comprobaciones, termino, a, b));
  };
  // The terms are compared one by one, since errors in two of them could cancel out in the total.
  comparar("teacher gaps", corriendo.huecos_docentes, desde_cero.huecos_docentes);
  comparar("group gaps", corriendo.huecos_grupos, desde_cero.huecos_grupos);
  comparar("daily excess", corriendo.exceso_diario, desde_cero.exceso_diario);
  comparar("adjacent days", corriendo.dias_seguidos, desde_cero.dias_seguidos);
  comparar("preferences", corriendo.preferencias, desde_cero.preferencias);
  std::size_t pendientes = 0, libres_colocadas = 0;
  for (Indice l = 0; l < estado.colocaciones.size(); ++l) {
    // A placed pinned lesson enters neither count, because the tree is expected to mark free
    // lessons only.
    if (!estado.colocaciones[l].colocada())
      ++pendientes;
    else if (!estado.fijada(l))
      ++libres_colocadas;
  }
  comparar("pending lessons", estado.pendientes, pendientes);
  comparar("placed free lessons", estado.libres_colocadas().marcados(), libres_colocadas);

  // The grids and counts must be what placing every lesson afresh gives.
  EstadoBusqueda nuevo(estado.datos);
  // Placing in lesson order is enough even if the search used another order: the compared tables
  // must depend only on which placements are present.
  for (Indice l = 0; l < estado.colocaciones.size(); ++l) {
    if (estado.colocaciones[l].colocada()) poner_leccion(nuevo, l, estado.colocaciones[l]);
  }
  const auto igual = [&](std::string_view tabla, bool iguales) {
    if (!iguales) anotar_diferencia(seguimiento, fmt::format("{}: {} differ", donde, tabla));
  };
  igual("group cells", nuevo.ocupacion_grupos == estado.ocupacion_grupos);
  igual("teacher cells", nuevo.ocupacion_docentes == estado.ocupacion_docentes);
  igual("teacher day bits", nuevo.ocupado_docentes == estado.ocupado_docentes);
  igual("room cells", nuevo.ocupacion_aulas == estado.ocupacion_aulas);
  igual("unit day counts", nuevo.lecciones_unidad_dia == estado.lecciones_unidad_dia);
  igual("teacher day counts", nuevo.lecciones_docente_dia == estado.lecciones_docente_dia);
}

}  // namespace orvi

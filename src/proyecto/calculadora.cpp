/*
 * Turns a day plan into clock times by walking one running minute counter from the start time
 * through periods and breaks. Limits on count and length are checked before the walk, break
 * lengths during it, and the end of the day after it.
 */
#include "proyecto/calculadora.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "modelo/jornadas.hpp"

namespace orvi {

namespace {

constexpr std::uint32_t medianoche = 24 * 60;

// Hours and minutes, each of at least two digits; the end of the day is "24:00".
std::string texto_hora(std::uint32_t minutos) {
  return fmt::format("{:02}:{:02}", minutos / 60, minutos % 60);
}

}  // namespace

Resultado<JornadaCalculada> calcular_jornada(const PlanJornada& plan) {
  if (plan.cantidad_horas < 1 || plan.cantidad_horas > 14) {
    return fallo("Las horas por día deben estar entre 1 y 14.");
  }
  if (plan.duracion_hora < 20 || plan.duracion_hora > 120) {
    return fallo("Cada hora de clase debe durar entre 20 y 120 minutos.");
  }
  auto inicio = leer_hora(plan.inicio);
  if (!inicio) return fallo(std::move(inicio.error()));

  JornadaCalculada jornada;
  // Minutes since midnight. From 06:00 (360), periods of 55 and a break of 30 after the first give
  // 06:00-06:55, break 06:55-07:25, then 07:25-08:20.
  std::uint32_t t = *inicio;
  for (std::uint8_t i = 1; i <= plan.cantidad_horas; ++i) {
    jornada.horas.push_back({texto_hora(t), texto_hora(t + plan.duracion_hora)});
    t += plan.duracion_hora;
    // Leaving here means a break planned after the last period is neither added nor checked.
    if (i == plan.cantidad_horas) break;
    // Only the first planned break after each period counts; the rest are never examined.
    const auto recreo = std::find_if(plan.recreos.begin(), plan.recreos.end(),
                                     [&](const PlanRecreo& r) { return r.despues_de == i; });
    if (recreo == plan.recreos.end()) continue;
    if (recreo->duracion < 1 || recreo->duracion > 120) {
      return fallo("Cada recreo debe durar entre 1 y 120 minutos.");
    }
    jornada.recreos.push_back({i, texto_hora(t), texto_hora(t + recreo->duracion)});
    t += recreo->duracion;
  }
  // Ending exactly at 1440 is accepted and shows as "24:00".
  if (t > medianoche) {
    return fallo("La jornada termina después de medianoche. Revisa la hora de inicio.");
  }
  return jornada;
}

}  // namespace orvi

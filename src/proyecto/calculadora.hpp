#pragma once

#include <vector>

#include "modelo/formas.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The periods and breaks of a day plan with their clock times, for the jornada editor.
struct JornadaCalculada {
  std::vector<Hora> horas;
  std::vector<Recreo> recreos;
};

template <>
inline constexpr auto forma<JornadaCalculada> =
    registro("JornadaCalculada", obligatorio("horas", &JornadaCalculada::horas),
             obligatorio("recreos", &JornadaCalculada::recreos));

// Lays the periods end to end from the plan's start, each planned break after its period.
// Needs no open project and keeps nothing.
Resultado<JornadaCalculada> calcular_jornada(const PlanJornada& plan);

}  // namespace orvi

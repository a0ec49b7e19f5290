#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/forma.hpp"
#include "modelo/formas.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The review of a timetable: every clash and broken rule, each as one finding with its Spanish
// message. It changes nothing. Only classes whose period has a known time take part.

// The kinds of finding; the first six are grave, the rest warnings.
enum class TipoProblema : std::uint8_t {
  grupo,           // a group has classes at overlapping times
  docente,         // a teacher has classes at overlapping times
  aula,            // a room holds classes at overlapping times
  no_disponible,   // a class falls on a slot one of its teachers cannot teach
  aula_especial,   // a class of a subject with special rooms is in none of them
  sobran_horas,    // an assignment has more classes than its weekly hours
  maximo_dia,      // an assignment has more classes in one day than its maximum
  maximo_docente,  // a teacher has more classes in one day than the teacher's maximum
  hora_doble,      // two adjacent periods of one assignment that allows no doubles
};

struct Problema {
  TipoProblema tipo = TipoProblema::grupo;
  bool grave = false;
  Dia dia = Dia::lunes;
  std::uint8_t hora = 0;     // the period of the class that places the finding, in its jornada
  std::vector<Uuid> clases;  // the page selects the first on a click
  std::string mensaje;
};

using namespace std::string_view_literals;

template <>
inline constexpr auto variantes<TipoProblema> = std::array{
    "grupo"sv,        "docente"sv,    "aula"sv,           "no_disponible"sv, "aula_especial"sv,
    "sobran_horas"sv, "maximo_dia"sv, "maximo_docente"sv, "hora_doble"sv};

template <>
inline constexpr auto forma<Problema> = registro("Problema", obligatorio("tipo", &Problema::tipo),
                                                 obligatorio("grave", &Problema::grave),
                                                 obligatorio("dia", &Problema::dia),
                                                 obligatorio("hora", &Problema::hora),
                                                 obligatorio("clases", &Problema::clases),
                                                 obligatorio("mensaje", &Problema::mensaje));

// The findings in the order the page shows them: grave before warnings, then by day and
// period; findings equal in these keep the order in which the checks made them.
std::vector<Problema> buscar_problemas(const Proyecto& proyecto);

// The command: the review of the open project, read in place under the lock. It never fails:
// with no open project or a poisoned lock there are no findings.
Resultado<std::vector<Problema>> revisar_horario(Estado& estado);

}  // namespace orvi

/*
 * Tests calcular_jornada, which turns a start time, a period length, a number of periods and a
 * list of breaks into the times of a school day. Small helpers flatten the result into texts, so
 * that an expected day can be read at a glance, and turn a refusal into its sentence.
 */
#include "proyecto/calculadora.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvi {
namespace {

// Periods and breaks as "inicio-fin" texts, breaks prefixed by the period they follow.
std::vector<std::string> horas_de(const JornadaCalculada& jornada) {
  std::vector<std::string> textos;
  for (const auto& hora : jornada.horas) textos.push_back(hora.inicio + "-" + hora.fin);
  return textos;
}

std::vector<std::string> recreos_de(const JornadaCalculada& jornada) {
  std::vector<std::string> textos;
  for (const auto& recreo : jornada.recreos) {
    textos.push_back(fmt::format("{}:{}-{}", recreo.despues_de, recreo.inicio, recreo.fin));
  }
  return textos;
}

// An accepted plan gives a fixed text, so one table can hold both outcomes.
std::string error_de(const PlanJornada& plan) {
  const auto calculada = calcular_jornada(plan);
  return calculada ? std::string("(aceptado)") : calculada.error();
}

TEST(CalcularJornada, HorasSeguidasConSusRecreos) {
  // Two periods of 50 minutes run from 07:00 to 08:40. The 20 minutes after the second move the
  // third to 09:00.
  const auto jornada = calcular_jornada({"07:00", 50, 3, {{2, 20}}});
  ASSERT_TRUE(jornada) << jornada.error();
  EXPECT_EQ(horas_de(*jornada),
            (std::vector<std::string>{"07:00-07:50", "07:50-08:40", "09:00-09:50"}));
  EXPECT_EQ(recreos_de(*jornada), (std::vector<std::string>{"2:08:40-09:00"}));
}

TEST(CalcularJornada, RecreosEnOrdenDeHorasYSoloLosQueCaben) {
  // Listed after period 3 and then 1; after 0, after the last and a second one after 1 are
  // ignored whatever their length.
  const auto jornada =
      calcular_jornada({" 7:5 ", 45, 4, {{3, 10}, {1, 15}, {0, 500}, {4, 0}, {9, 5}, {1, 0}}});
  ASSERT_TRUE(jornada) << jornada.error();
  // The start " 7:5 " is read as 07:05. Period 1 ends at 07:50, its 15 minutes lead to 08:05, two
  // periods reach 09:35, and 10 more minutes lead to 09:45.
  EXPECT_EQ(horas_de(*jornada),
            (std::vector<std::string>{"07:05-07:50", "08:05-08:50", "08:50-09:35", "09:45-10:30"}));
  EXPECT_EQ(recreos_de(*jornada), (std::vector<std::string>{"1:07:50-08:05", "3:09:35-09:45"}));
}

TEST(CalcularJornada, TerminaALaMedianocheComoMucho) {
  // Ending exactly at midnight is allowed and written 24:00. Starting one minute later would end
  // at minute 1441 of a day of 1440.
  const auto jornada = calcular_jornada({"23:00", 60, 1, {}});
  ASSERT_TRUE(jornada);
  EXPECT_EQ(horas_de(*jornada), (std::vector<std::string>{"23:00-24:00"}));
  EXPECT_EQ(error_de({"23:01", 60, 1, {}}),
            "La jornada termina después de medianoche. Revisa la hora de inicio.");
}

TEST(CalcularJornada, LimitesYOrdenDeLosFallos) {
  const std::string horas = "Las horas por día deben estar entre 1 y 14.";
  const std::string duracion = "Cada hora de clase debe durar entre 20 y 120 minutos.";
  const std::string recreo = "Cada recreo debe durar entre 1 y 120 minutos.";
  const std::string aceptado = "(aceptado)";
  // Plans with several faults fix the order of the checks: number of periods, period length, start
  // time, breaks, end of the day. So "x" with 19 minutes and 0 periods reports the periods, and
  // "x" with 121 minutes the length.
  const std::vector<std::pair<PlanJornada, std::string>> casos = {
      {{"06:00", 60, 14, {}}, aceptado},
      {{"06:00", 60, 15, {}}, horas},
      {{"06:00", 60, 0, {}}, horas},
      {{"x", 19, 0, {}}, horas},
      {{"06:00", 20, 2, {}}, aceptado},
      {{"06:00", 120, 2, {}}, aceptado},
      {{"06:00", 19, 2, {}}, duracion},
      {{"x", 121, 2, {}}, duracion},
      {{"6.00", 60, 2, {}}, "«6.00» no es una hora válida. Usa el formato 07:30."},
      {{"06:00", 60, 2, {{1, 1}}}, aceptado},
      {{"06:00", 60, 2, {{1, 120}}}, aceptado},
      {{"06:00", 60, 2, {{1, 0}}}, recreo},
      {{"06:00", 60, 2, {{1, 121}}}, recreo},
      // A bad break is reported before a late end.
      {{"22:00", 120, 2, {{1, 121}}}, recreo},
  };
  for (const auto& [plan, esperado] : casos) {
    EXPECT_EQ(error_de(plan), esperado)
        << plan.inicio << " " << plan.duracion_hora << " " << int{plan.cantidad_horas};
  }
}

}  // namespace
}  // namespace orvi

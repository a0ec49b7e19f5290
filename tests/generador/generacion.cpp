/*
 * Runs whole timetable generations and checks what they return, how they spend their time and what
 * they report on the way. Every test ends in calcular_horario, and all but the one on clashing
 * pins give it a RelojFalso, so the budget is used up by readings of the clock and not by real
 * time. The schools come from escuela.hpp or from example files on disk, sometimes altered first.
 * Three sources serve as evidence: the result with its summary, the Medidas counters filled in by
 * the search, and the progress reports gathered by a callback.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "escuela.hpp"
#include "generador/generador.hpp"
#include "horario/reemplazo.hpp"
#include "horario/revision.hpp"
#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

using namespace std::chrono_literals;
using prueba::RelojFalso;

// Reads an example school from the ORVI_COLEGIOS directory and parses it. The error text is only
// evaluated when its expectation fails, because gtest does not run the streamed part on success.
Proyecto leer_colegio(const std::string& nombre) {
  auto texto = disco().leer(std::string(ORVI_COLEGIOS) + "/" + nombre);
  EXPECT_TRUE(texto) << texto.error();
  auto proyecto = leer_json<Proyecto>(*texto);
  EXPECT_TRUE(proyecto) << proyecto.error();
  return *proyecto;
}

// What one generation leaves behind. The search writes to medidas and informes while it runs;
// resultado is moved in once it has ended.
struct Corrida {
  ResultadoGenerador resultado;
  Medidas medidas;
  std::vector<Progreso> informes;
};

// Here paso decides how much work a run does. A budget of 3 seconds lasts about 300 clock readings
// at 10ms but only 30 at 100ms, so a larger step makes a shorter run. With comprobar set, the
// running figures are also compared with fresh ones, which is why tests that only look at the
// result turn it off.
Corrida generar(const Proyecto& proyecto, std::uint64_t semilla, std::chrono::nanoseconds paso,
                bool comprobar = true, std::uint32_t segundos = 3) {
  std::atomic<bool> cancelar{false};
  // The function returned by reloj() keeps a pointer to this object, so the object has to outlive
  // the call. A temporary or a copy would not show the time used.
  RelojFalso reloj{paso};
  Corrida corrida;
  corrida.medidas.comprobar = comprobar;
  auto resultado = calcular_horario(
      proyecto, segundos, cancelar, [&](const Progreso& p) { corrida.informes.push_back(p); },
      semilla, reloj.reloj(), &corrida.medidas);
  EXPECT_TRUE(resultado) << resultado.error();
  corrida.resultado = std::move(*resultado);
  return corrida;
}

// Where each generated class stands, without the new ids.
std::vector<std::tuple<Uuid, Dia, int, std::optional<Uuid>, bool>> lugares(
    const ResultadoGenerador& resultado) {
  // The order of the classes is kept, so comparing two of these lists also compares the order in
  // which the classes were returned. The class ids are left out because new ones would differ
  // between equal runs.
  std::vector<std::tuple<Uuid, Dia, int, std::optional<Uuid>, bool>> lista;
  for (const Clase& c : resultado.clases)
    lista.emplace_back(c.asignacion_id, c.dia, c.hora, c.aula_id, c.fijada);
  return lista;
}

// The search keeps its cost, counts and grids running by change; after every step of every
// phase (refused, tried, accepted and undone moves alike) they must equal what a fresh
// computation gives, and no move that could be made may be refused by its quick test.
TEST(Generacion, LasCifrasCorrientesIgualanLasCalculadasDesdeCero) {
  const Proyecto proyecto = prueba::escuela_completa();
  for (const std::uint64_t semilla : {1u, 2u, 3u}) {
    const Corrida corrida = generar(proyecto, semilla, 10ms);
    EXPECT_EQ(corrida.medidas.primera_diferencia, "") << "seed " << semilla;
    EXPECT_GT(corrida.medidas.pasos, 10'000u);
    // At least one check per step: without this, an empty primera_diferencia could simply mean
    // that the comparison hardly ran.
    EXPECT_GE(corrida.medidas.comprobaciones, corrida.medidas.pasos);
    // Group C holds more than its week, so insertions were tried all along.
    EXPECT_LT(corrida.resultado.resumen.colocadas, corrida.resultado.resumen.total);
    // Group C asks for 6 + 5 + 4 + 9 + 3 + 7 = 34 hours and its week has 5 * 6 = 30 slots, so at
    // least four lessons must be listed as missing.
    EXPECT_FALSE(corrida.resultado.resumen.faltan.empty());
  }
}

// Two jornadas of 40 periods make a day of 80 slots, more than one word of a day's bits.
TEST(Generacion, LasCifrasCorrientesIgualanEnDiasLargos) {
  Proyecto proyecto = prueba::escuela_completa();
  proyecto.configuracion.horas = prueba::horas_seguidas(40, 6 * 60, 20, 30);
  // Both jornadas have to grow, since the slots of a day are counted across them: 40 + 40 = 80,
  // over the 64 bits of one word. Starting 10 minutes later with 20-minute periods keeps the two
  // overlapping.
  proyecto.configuracion.otras_jornadas[0].horas = prueba::horas_seguidas(40, 6 * 60 + 10, 20, 30);
  const Corrida corrida = generar(proyecto, 5, 10ms);
  EXPECT_EQ(corrida.medidas.primera_diferencia, "");
  EXPECT_GT(corrida.medidas.pasos, 10'000u);
}

TEST(Generacion, LasCifrasCorrientesIgualanEnUnColegioReal) {
  // The step of 100ms leaves about 30 clock readings, hence the lower bound on steps than in the
  // tests above.
  const Corrida corrida = generar(leer_colegio("pequeno.orvi"), 7, 100ms);
  EXPECT_EQ(corrida.medidas.primera_diferencia, "");
  EXPECT_GT(corrida.medidas.pasos, 1000u);
  EXPECT_EQ(corrida.resultado.resumen.colocadas, corrida.resultado.resumen.total);
}

// The review judges the result on its own: what is generated from a school without pins
// breaks none of the rules it knows, on the made school and on two of the example ones.
TEST(Generacion, LaRevisionNoHallaNadaEnLoGenerado) {
  Proyecto hecha = prueba::escuela_completa();
  // One of the pins puts a science class in the hall, although its subject lists only the
  // laboratory. Pins are input and not a choice of the search, so they would blur what the review
  // says about it.
  hecha.horario.clear();
  const std::vector<std::pair<const char*, Proyecto>> colegios{
      {"made school", hecha},
      {"pequeno", leer_colegio("pequeno.orvi")},
      {"grande", leer_colegio("grande.orvi")}};
  for (const auto& [que, proyecto] : colegios) {
    const Corrida corrida = generar(proyecto, 3, 2ms, false);
    Proyecto generado = proyecto;
    reemplazar_clases(generado, corrida.resultado.clases);
    // Not an equality, because the made school cannot be completed: it asks for 115 hours and at
    // least four of group C's do not fit. In integer arithmetic 115 * 9 / 10 is 103, so 104 placed
    // classes are enough.
    EXPECT_GT(corrida.resultado.resumen.colocadas, corrida.resultado.resumen.total * 9 / 10) << que;
    // The generated classes must replace the old timetable, not add to it.
    EXPECT_EQ(generado.horario.size(), corrida.resultado.resumen.colocadas) << que;
    for (const Problema& problema : buscar_problemas(generado)) {
      ADD_FAILURE() << que << ": " << problema.mensaje;
    }
  }
}

TEST(Generacion, UnaSemillaYUnRelojRepitenLaGeneracion) {
  const Proyecto proyecto = prueba::escuela_completa();
  const Corrida a = generar(proyecto, 42, 1ms, false);
  const Corrida b = generar(proyecto, 42, 1ms, false);
  const Corrida c =
      generar(proyecto, 44, 1ms, false);  // 42 and 43 are one seed: the low bit is set
  EXPECT_TRUE(lugares(a.resultado) == lugares(b.resultado));
  EXPECT_EQ(a.resultado.resumen.puntaje, b.resultado.resumen.puntaje);
  EXPECT_EQ(a.medidas.pasos, b.medidas.pasos);
  EXPECT_EQ(a.informes.size(), b.informes.size());
  // Guards against a seed that is ignored, which would let all the equalities above pass.
  EXPECT_TRUE(lugares(a.resultado) != lugares(c.resultado));
}

TEST(Generacion, ElPresupuestoSeAcotaEntre3y600Segundos) {
  const Proyecto proyecto = prueba::escuela_completa();
  // Budgets below the range are raised to 3 seconds and 1000 is lowered to 600. The 500ms step
  // keeps that longest case to about 1200 clock readings.
  for (const auto& [segundos, paso, esperado] :
       {std::tuple{0u, 2ms, 3s}, std::tuple{2u, 2ms, 3s}, std::tuple{1000u, 500ms, 600s}}) {
    std::atomic<bool> cancelar{false};
    RelojFalso reloj{paso};
    const auto resultado = calcular_horario(proyecto, segundos, cancelar, {}, 1, reloj.reloj());
    ASSERT_TRUE(resultado);
    EXPECT_GE(reloj.ahora, esperado) << segundos;
    // The generator may overrun a little, as it only notices the end when it reads the clock: with
    // 500ms steps the limit is 600 + 1.5 + 1 = 602.5 seconds.
    EXPECT_LT(reloj.ahora, esperado + 3 * paso + 1s) << segundos;
  }
}

TEST(Generacion, InformesEspaciadosYEnOrden) {
  std::atomic<bool> cancelar{false};
  RelojFalso reloj{3ms};
  std::vector<std::pair<std::chrono::nanoseconds, Progreso>> informes;
  const auto resultado = calcular_horario(
      leer_colegio("pequeno.orvi"), 3, cancelar,
      [&](const Progreso& p) { informes.emplace_back(reloj.ahora, p); }, 1, reloj.reloj());
  ASSERT_TRUE(resultado);
  // Fatal, because front() and back() below need a report to exist. With at least 120ms between
  // reports, 3 seconds leave room for about 25.
  ASSERT_GT(informes.size(), 10u);
  EXPECT_EQ(informes.front().second.fase, "Colocando clases");
  EXPECT_EQ(informes.back().second.fase, "Mejorando el horario");
  for (std::size_t i = 1; i < informes.size(); ++i) {
    EXPECT_GE(informes[i].first - informes[i - 1].first, 120ms);
    EXPECT_GE(informes[i].second.porcentaje, informes[i - 1].second.porcentaje);
    EXPECT_LE(informes[i].second.porcentaje, 100);
    EXPECT_EQ(informes[i].second.total, resultado->resumen.total);
  }
}

TEST(Generacion, UnaParadaTerminaEnLaColocacion) {
  // The stop is seen at the depth-first placement's first check (its 256th call): its best
  // state is the result, and neither the greedy completion nor the improvement runs.
  std::atomic<bool> cancelar{true};
  RelojFalso reloj{1ms};
  std::vector<Progreso> informes;
  Medidas medidas;
  const auto resultado = calcular_horario(
      prueba::escuela_completa(), 15, cancelar, [&](const Progreso& p) { informes.push_back(p); },
      1, reloj.reloj(), &medidas);
  ASSERT_TRUE(resultado);
  EXPECT_TRUE(resultado->resumen.cancelado);
  EXPECT_EQ(medidas.nodos, 256u);
  EXPECT_EQ(medidas.pasos, 0u);
  ASSERT_EQ(informes.size(), 1u);
  EXPECT_EQ(informes[0].fase, "Colocando clases");
  EXPECT_EQ(informes[0].porcentaje, 0);
  EXPECT_LT(resultado->resumen.colocadas, resultado->resumen.total);
  EXPECT_EQ(resultado->clases.size(), resultado->resumen.colocadas);
}

TEST(Generacion, TodoFijadoNoMejoraNada) {
  Proyecto proyecto = prueba::escuela_vacia();
  proyecto.grupos = {prueba::grupo(20, "A")};
  proyecto.asignaturas = {prueba::asignatura(30, "Lengua")};
  proyecto.docentes = {prueba::docente(40, "Ana")};
  proyecto.asignaciones = {prueba::asignacion(50, 30, 20, 40, 1)};
  proyecto.horario = {{prueba::id_n(90), prueba::id_n(50), Dia::martes, 3, {}, true}};
  const Corrida corrida = generar(proyecto, 1, 1ms);
  EXPECT_EQ(corrida.medidas.pasos, 0u);
  EXPECT_EQ(corrida.resultado.resumen.colocadas, 1u);
  // A pinned class comes back under its own id instead of receiving a new one.
  EXPECT_EQ(corrida.resultado.clases.at(0).id, prueba::id_n(90));
  for (const Progreso& p : corrida.informes) EXPECT_NE(p.fase, "Mejorando el horario");
}

TEST(Generacion, FijadasQueChocanSonElUnicoError) {
  Proyecto proyecto = prueba::escuela_completa();
  // Assignment 51 belongs to group A, as does assignment 50, already pinned to the first period of
  // Tuesday. Their teachers differ, so it is the group that clashes.
  proyecto.horario.push_back({prueba::id_n(99), prueba::id_n(51), Dia::martes, 0, {}, true});
  std::atomic<bool> cancelar{false};
  const auto resultado = calcular_horario(proyecto, 3, cancelar, {}, 1);
  ASSERT_FALSE(resultado);
  EXPECT_EQ(resultado.error(),
            "Hay clases fijadas que chocan entre sí. Arregla esos choques antes de generar.");
}

// Files edited by hand or damaged can hold anything the readers accept; the generator must
// neither crash nor divide by zero nor let a count wrap, and still give a sound result.
TEST(Generacion, DatosMalosNoLaRompen) {
  using prueba::id_n;
  struct Caso {
    const char* que;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*dano)(Proyecto&);
  };
  const std::vector<Caso> casos{
      {"no class days", [](Proyecto& p) { p.configuracion.dias.clear(); }},
      {"a jornada without periods",
       [](Proyecto& p) { p.configuracion.otras_jornadas[0].horas.clear(); }},
      {"no periods at all",
       [](Proyecto& p) {
         p.configuracion.horas.clear();
         p.configuracion.otras_jornadas[0].horas.clear();
       }},
      {"times that do not read",
       [](Proyecto& p) {
         for (Hora& h : p.configuracion.horas) h = {"25:99", "mediodía"};
         p.configuracion.otras_jornadas[0].horas[2] = {"", ""};
       }},
      {"periods that end before they start",
       [](Proyecto& p) {
         for (Hora& h : p.configuracion.horas) std::swap(h.inicio, h.fin);
       }},
      {"breaks beyond the day",
       [](Proyecto& p) {
         // Neither 0 nor 200 is the number of a period that another one follows.
         p.configuracion.recreos = {{0, "", ""}, {200, "", ""}};
       }},
      {"dangling ids",
       [](Proyecto& p) {
         p.asignaciones[0].asignatura_id = id_n(999);
         p.asignaciones[1].docente_id = id_n(998);
         p.asignaciones[2].grupo_id = id_n(997);
         p.asignaciones[3].grupos_extra = {id_n(996)};
         p.grupos[0].aula_id = id_n(995);
         p.grupos[3].jornada_id = id_n(994);
         p.asignaturas[2].aulas_especiales = {id_n(993)};
         p.docentes[0].no_disponible.push_back({Dia::lunes, 200, id_n(992)});
         p.horario.push_back({id_n(95), id_n(991), Dia::lunes, 0, {}, true});
         p.horario[0].aula_id = id_n(990);
       }},
      {"repeated ids and days",
       [](Proyecto& p) {
         p.configuracion.dias.push_back(Dia::lunes);
         p.grupos.push_back(p.grupos[0]);
         p.docentes.push_back(p.docentes[4]);
         p.asignaciones.push_back(p.asignaciones[5]);
         p.asignaciones[6].docentes_extra = {id_n(41), id_n(42), id_n(41), id_n(42), id_n(41)};
         // Group B is already the main group of this assignment, so it appears twice in the same
         // class.
         p.asignaciones[7].grupos_extra = {id_n(21), id_n(20)};
         p.horario.push_back(p.horario[0]);
         // Moved to another period on purpose: two pins of group A at the same time would be
         // refused as a clash, and this case must yield a result.
         p.horario.back().hora = 5;
       }},
      {"huge weekly hours",
       [](Proyecto& p) {
         // Group A has 30 slots a week, so at least 225 of these 255 hours stay missing.
         p.asignaciones[0].intensidad_horaria = 255;
         p.asignaciones[0].max_horas_dia = 255;
         p.docentes[0].max_horas_dia = 0;
       }},
  };
  for (const Caso& caso : casos) {
    // A fresh school for each case, so that the damage does not add up.
    Proyecto proyecto = prueba::escuela_completa();
    caso.dano(proyecto);
    std::atomic<bool> cancelar{false};
    RelojFalso reloj{20ms};
    Medidas medidas;
    medidas.comprobar = true;
    const auto resultado = calcular_horario(proyecto, 3, cancelar, {}, 1, reloj.reloj(), &medidas);
    ASSERT_TRUE(resultado) << caso.que << ": " << resultado.error();
    EXPECT_LE(resultado->resumen.colocadas, resultado->resumen.total) << caso.que;
    EXPECT_EQ(resultado->resumen.faltan.empty(),
              resultado->resumen.colocadas == resultado->resumen.total)
        << caso.que;
    // An unsigned count taken below zero would wrap to a huge number and push the score past this
    // bound.
    EXPECT_LT(resultado->resumen.puntaje, 100'000u) << caso.que;
    EXPECT_EQ(medidas.primera_diferencia, "") << caso.que;
    for (const Clase& clase : resultado->clases) {
      // With no class days the list is empty and any class at all would fail here, so that case
      // must return none.
      EXPECT_NE(std::find(proyecto.configuracion.dias.begin(), proyecto.configuracion.dias.end(),
                          clase.dia),
                proyecto.configuracion.dias.end())
          << caso.que;
    }
  }
}

}  // namespace
}  // namespace orvi

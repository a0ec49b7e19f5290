/*
 * Checks what is reported before and after a search: warnings about loads that cannot fit, the
 * refusal of pinned classes that clash, and the lines naming the hours left unplaced. Each test
 * builds a project, derives the generator's data from it with construir_datos, and passes both on.
 * The texts are compared whole, so a change of wording, number or order fails here.
 */
#include "generador/previos.hpp"

#include <gtest/gtest.h>

#include "escuela.hpp"
#include "generador/resultado.hpp"

namespace orvi {
namespace {

using prueba::id_n;

Proyecto escuela_sobrecargada() {
  Proyecto p = prueba::escuela_vacia();
  p.aulas = {{id_n(10), {}, id_n(1), "Laboratorio", true}, {id_n(11), {}, id_n(1), "Taller", true}};
  p.grupos = {prueba::grupo(20, "A"), prueba::grupo(21, "B"), prueba::grupo(22, "C")};
  // Física and Química accept only room 10, so their 20 + 20 hours make the 40 expected for
  // Laboratorio. Biología may also use room 11, and its 20 hours are not counted there.
  p.asignaturas = {
      prueba::asignatura(30, "Física", {id_n(10)}), prueba::asignatura(31, "Química", {id_n(10)}),
      prueba::asignatura(32, "Biología", {id_n(11), id_n(10)}), prueba::asignatura(33, "Lengua")};
  p.docentes = {prueba::docente(40, "Ana"), prueba::docente(41, "Beto"),
                prueba::docente(42, "Carla")};
  // Four days of six periods take 24 of the week's 30, which leaves Beto the 6 hours of his
  // warning.
  for (const Dia dia : {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves}) {
    for (std::uint8_t h = 0; h < 6; ++h) p.docentes[1].no_disponible.push_back({dia, h, {}});
  }
  // The daily cap is reckoned apart from the blocked days: 3 x 5 = 15, not the 3 that Friday alone
  // would allow.
  p.docentes[1].max_horas_dia = 3;
  // Group A and Ana both reach 20 + 12 = 32 hours; Carla and groups B and C stay at 20 and must
  // give no warning.
  p.asignaciones = {
      prueba::asignacion(50, 30, 20, 40, 20, 6), prueba::asignacion(51, 31, 21, 42, 20, 6),
      prueba::asignacion(52, 33, 20, 40, 12, 6), prueba::asignacion(53, 32, 22, 41, 20, 6)};
  return p;
}

TEST(Previos, AvisosDeGruposAulasYDocentes) {
  const Proyecto p = escuela_sobrecargada();
  const DatosGenerador datos = construir_datos(p);
  const std::string por_dia =
      "Beto Prueba tiene 20 horas asignadas pero con su máximo por día solo caben 15 en la "
      "semana.";
  EXPECT_EQ(
      avisos_previos(datos, p),
      (std::vector<std::string>{
          "10 A tiene 32 horas asignadas pero la semana solo tiene 30.",
          "Se necesitan 40 horas en Laboratorio pero en la semana solo caben 30.",
          "Ana Prueba tiene 32 horas asignadas pero solo puede dar clase 30 horas a la semana.",
          "Beto Prueba tiene 20 horas asignadas pero solo puede dar clase 6 horas a la semana.",
          por_dia,
      }));
}

TEST(Previos, FijadasQueChocan) {
  const std::string choque =
      "Hay clases fijadas que chocan entre sí. Arregla esos choques antes de generar.";
  Proyecto base = prueba::escuela_completa();
  // Emptied so that each case holds just its own classes, which the count of pending lessons below
  // relies on.
  base.horario.clear();
  struct Caso {
    const char* que;
    std::vector<Clase> clases;
    bool choca;
  };
  // 50 and 51 are group A's; 53 (A's arts) and 70 (N1's arts) are both Elsa's, and Monday's
  // principal period 1 (07:50-08:40) overlaps Norte's period 0 (07:25-08:15); 52 is A's
  // science with Dario, 67 is N1's mathematics with Ana.
  const std::vector<Caso> casos{
      {"the same group at one slot",
       {{id_n(90), id_n(50), Dia::lunes, 1, {}, true},
        {id_n(91), id_n(51), Dia::lunes, 1, {}, true}},
       true},
      {"one teacher in overlapping jornadas",
       {{id_n(90), id_n(53), Dia::lunes, 1, {}, true},
        {id_n(91), id_n(70), Dia::lunes, 0, {}, true}},
       true},
      {"one room in overlapping jornadas",
       {{id_n(90), id_n(52), Dia::lunes, 1, id_n(10), true},
        {id_n(91), id_n(67), Dia::lunes, 0, id_n(10), true}},
       true},
      {"apart",
       {{id_n(90), id_n(50), Dia::lunes, 1, {}, true},
        {id_n(91), id_n(51), Dia::lunes, 2, {}, true}},
       false},
      {"where the teacher cannot teach", {{id_n(90), id_n(50), Dia::lunes, 0, {}, true}}, false},
  };
  for (const Caso& caso : casos) {
    Proyecto p = base;
    p.horario = caso.clases;
    const DatosGenerador datos = construir_datos(p);
    // Placing changes the state, so each case starts from a new one.
    EstadoBusqueda estado(datos);
    const auto colocadas = colocar_fijadas(estado, p);
    if (caso.choca) {
      ASSERT_FALSE(colocadas) << caso.que;
      EXPECT_EQ(colocadas.error(), choque);
    } else {
      EXPECT_TRUE(colocadas) << caso.que;
      // Each pinned class uses up one lesson: two classes leave two fewer pending.
      EXPECT_EQ(estado.pendientes, datos.lecciones.size() - caso.clases.size());
    }
  }
}

TEST(Resultado, LineasDeLoQueFalta) {
  const Proyecto p = prueba::escuela_completa();
  const DatosGenerador datos = construir_datos(p);
  // One count per unit, by unit index; those left at 0 must produce no line.
  std::vector<Indice> faltan(datos.unidades.size(), 0);
  faltan[12] = 3;  // physical education of A + B
  faltan[13] = 1;
  EXPECT_EQ(lineas_faltantes(faltan, datos, p),
            (std::vector<std::string>{"Educación física de 10 A + 10 B: faltan 3 horas",
                                      "Educación física de 10 C: falta 1 hora"}));
}

}  // namespace
}  // namespace orvi

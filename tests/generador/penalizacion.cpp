#include "generador/penalizacion.hpp"

#include <gtest/gtest.h>

#include "escuela.hpp"

namespace orvi {
namespace {

using prueba::id_n;

// Two jornadas: the principal one from 07:00 (50-minute periods, no break) and "Otra", whose
// periods start at 08:10, 09:30, ...; Ana teaches group A in the first and O in the second.
struct Caso {
  DatosGenerador datos;
  EstadoBusqueda estado;
  explicit Caso(const Proyecto& p) : datos(construir_datos(p)), estado(datos) {}
  // Puts the next free lesson of unit u at (jornada, day, period).
  void poner(Indice u, Indice jornada, Indice dia, Indice hora) {
    for (Indice l = 0; l < datos.lecciones.size(); ++l) {
      if (datos.lecciones[l].unidad != u || estado.colocaciones[l].colocada()) continue;
      const auto& j = datos.jornadas[jornada];
      poner_leccion(estado, l, {j.primera_franja + dia * j.num_horas + hora, ninguno});
      return;
    }
    FAIL() << "no lesson left";
  }
};

Proyecto escuela(std::uint8_t horas_a, bool dobles, std::vector<Hora> otra) {
  Proyecto p = prueba::escuela_vacia();
  p.configuracion.recreos.clear();
  p.configuracion.horas = prueba::horas_seguidas(6, 7 * 60);
  p.configuracion.otras_jornadas = {{id_n(3), "Otra", std::move(otra), {}}};
  p.grupos = {prueba::grupo(20, "A"), prueba::grupo(21, "O", {}, id_n(3))};
  p.asignaturas = {prueba::asignatura(30, "Matemáticas")};
  p.docentes = {prueba::docente(40, "Ana")};
  p.asignaciones = {prueba::asignacion(50, 30, 20, 40, horas_a, 6, dobles),
                    prueba::asignacion(51, 30, 21, 40, 2, 6)};
  return p;
}

TEST(Penalizacion, SinLeccionesNadaCuesta) {
  Caso caso(escuela(4, true, prueba::horas_seguidas(6, 8 * 60 + 10)));
  EXPECT_EQ(penalizacion(caso.estado), 0u);
  EXPECT_EQ(contar_huecos_docentes(caso.estado), 0u);
}

TEST(Penalizacion, HuecosDeDocentesYGrupos) {
  Caso caso(escuela(4, true, prueba::horas_seguidas(6, 8 * 60 + 10)));
  caso.poner(0, 0, 0, 0);
  caso.poner(0, 0, 0, 3);
  EXPECT_EQ(contar_huecos_docentes(caso.estado), 2u);
  caso.poner(0, 0, 0, 1);
  caso.poner(0, 0, 0, 2);
  EXPECT_EQ(contar_huecos_docentes(caso.estado), 0u);
  const CostoCorriente terminos = terminos_penalizacion(caso.estado);
  EXPECT_EQ(terminos.huecos_grupos, 0u);
  EXPECT_EQ(terminos.exceso_diario, 2u);  // four lessons, two allowed with double periods
}

TEST(Penalizacion, HuecosEntreJornadas) {
  // 07:00-07:50, then the other jornada's 09:30: (570 - 470) / 50 = 2 idle periods; starting
  // at 08:10 instead, (490 - 470) / 50 = 0.
  for (const auto& [inicio, huecos] : {std::pair{9 * 60 + 30, 2u}, std::pair{8 * 60 + 10, 0u}}) {
    Caso caso(escuela(2, false, prueba::horas_seguidas(3, inicio)));
    caso.poner(0, 0, 1, 0);
    caso.poner(1, 1, 1, 0);
    EXPECT_EQ(contar_huecos_docentes(caso.estado), huecos) << inicio;
    EXPECT_EQ(caso.estado.costo.huecos_docentes, huecos);
  }
}

TEST(Penalizacion, DiasSeguidosYExcesoDiario) {
  struct Fila {
    std::uint8_t horas;
    bool dobles;
    std::vector<Indice> dias;
    std::uint64_t seguidos, exceso;
  };
  const std::vector<Fila> filas{
      {2, false, {0, 1}, 1, 0},     // Monday and Tuesday
      {2, false, {0, 2}, 0, 0},     // Monday and Wednesday
      {3, false, {0, 1, 2}, 0, 0},  // 2 x 3 > 5: not a sparse unit
      {3, false, {0, 0, 0}, 0, 2},  // three in a day without double periods: 5 x 2
      {3, true, {0, 0, 0}, 0, 1},
  };
  for (const Fila& fila : filas) {
    Caso caso(escuela(fila.horas, fila.dobles, prueba::horas_seguidas(6, 13 * 60)));
    Indice hora = 0;
    for (const Indice d : fila.dias) caso.poner(0, 0, d, hora++);
    const CostoCorriente terminos = terminos_penalizacion(caso.estado);
    EXPECT_EQ(terminos.dias_seguidos, fila.seguidos) << int(fila.horas);
    EXPECT_EQ(terminos.exceso_diario, fila.exceso) << int(fila.horas);
    EXPECT_EQ(caso.estado.costo.total(), penalizacion(caso.estado));
  }
}

// Bad times can put a later period of one jornada before an earlier one in a day's time
// order; the gap between them is none, not a count that wraps round.
TEST(Penalizacion, HorasIlegiblesNoDanHuecosNegativos) {
  Proyecto p = escuela(2, false, prueba::horas_seguidas(6, 13 * 60));
  p.configuracion.horas[3] = {"??", "08:00"};
  Caso caso(p);
  caso.poner(0, 0, 0, 3);
  caso.poner(0, 0, 0, 1);
  EXPECT_EQ(contar_huecos_docentes(caso.estado), 0u);
  EXPECT_EQ(caso.estado.costo.total(), penalizacion(caso.estado));
  EXPECT_LT(penalizacion(caso.estado), 100u);
}

}  // namespace
}  // namespace orvi

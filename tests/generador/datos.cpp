#include "generador/datos.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "escuela.hpp"

namespace orvi {
namespace {

using prueba::id_n;

bool solapa(const DatosGenerador& datos, Indice a, Indice b) {
  const auto& lista = datos.solapadas[a];
  return std::find(lista.begin(), lista.end(), b) != lista.end();
}

// A principal jornada of four 50-minute periods from 07:00 with a break after the second, and
// a further one of 07:30-08:20, 08:40-09:30 and a period whose time does not read.
Proyecto dos_jornadas() {
  Proyecto p = prueba::escuela_vacia();
  p.configuracion.horas = prueba::horas_seguidas(4, 7 * 60);
  p.configuracion.recreos = {{2, "08:40", "09:00"}};
  p.configuracion.otras_jornadas.push_back(
      {id_n(3), "Otra", {{"07:30", "08:20"}, {"08:40", "09:30"}, {"mal", "09:40"}}, {}});
  return p;
}

TEST(Datos, FranjasContiguidadYSolapes) {
  const DatosGenerador datos = construir_datos(dos_jornadas());
  ASSERT_EQ(datos.num_franjas, 5u * 4 + 5u * 3);
  EXPECT_EQ(datos.jornadas[1].primera_franja, 20u);
  EXPECT_EQ(datos.jornadas[0].contigua, (std::vector<bool>{false, true, false, true}));
  // Principal periods of Monday: 0 07:00-07:50, 1 07:50-08:40, 2 08:40-09:30, 3 09:30-10:20.
  // The other jornada's: 20 07:30-08:20, 21 08:40-09:30, 22 unreadable.
  EXPECT_TRUE(solapa(datos, 0, 20) && solapa(datos, 20, 0));
  EXPECT_TRUE(solapa(datos, 1, 20) && solapa(datos, 20, 1));
  EXPECT_TRUE(solapa(datos, 2, 21));
  EXPECT_FALSE(solapa(datos, 1, 21));  // 08:40 ends one and starts the other: they only touch
  EXPECT_FALSE(solapa(datos, 0, 1));   // never within one jornada
  EXPECT_EQ(datos.solapadas[22], (std::vector<Indice>{22}));
  EXPECT_EQ(datos.minutos_de_franja[22].inicio, 0u);
  EXPECT_EQ(datos.franjas_del_dia[0].front(), 22u);  // (0, 0) sorts first
  EXPECT_EQ(datos.franjas_del_dia[0][1], 0u);
}

TEST(Datos, FranjasBloqueadasYEvitadas) {
  Proyecto p = dos_jornadas();
  p.grupos = {prueba::grupo(20, "A")};
  p.asignaturas = {prueba::asignatura(30, "Química", {}, Preferencia::temprano)};
  p.docentes = {prueba::docente(40, "Ana")};
  auto& ana = p.docentes[0];
  ana.no_disponible = {{Dia::lunes, 0, {}},         // blocks 0, and 20 that overlaps it
                       {Dia::martes, 1, id_n(99)},  // a deleted jornada: the principal one's 5
                       {Dia::sabado, 0, {}},        // not a class day
                       {Dia::lunes, 3, id_n(3)}};   // beyond that jornada's periods
  ana.evitar = {{Dia::miercoles, 3, {}}};
  p.asignaciones = {prueba::asignacion(50, 30, 20, 40, 2)};
  const DatosGenerador datos = construir_datos(p);
  std::vector<Indice> bloqueadas;
  for (Indice s = 0; s < datos.num_franjas; ++s) {
    if (datos.esta_bloqueado(0, s)) bloqueadas.push_back(s);
  }
  EXPECT_EQ(bloqueadas, (std::vector<Indice>{0, 5, 20, 23}));  // 23: Tuesday 07:30-08:20
  // "temprano" costs 6 in the later half (periods 2 and 3); avoiding adds 8.
  EXPECT_EQ(datos.costo(0, 2 * 4 + 3), 6 + 8);
  EXPECT_EQ(datos.costo(0, 2 * 4 + 1), 0);
  EXPECT_EQ(datos.costo(0, 20), 0);  // another jornada
  EXPECT_EQ(datos.max_docente_dia[0], 255u);
}

TEST(Datos, UnidadesDeIdsColgantesORepetidos) {
  Proyecto p = prueba::escuela_vacia();
  p.aulas = {{id_n(10), {}, id_n(1), "Lab", true}, {id_n(11), {}, id_n(1), "Aula", false}};
  p.grupos = {prueba::grupo(20, "A"), prueba::grupo(21, "B", id_n(11))};
  p.asignaturas = {prueba::asignatura(30, "Química", {id_n(99), id_n(10), id_n(10)})};
  p.docentes = {prueba::docente(40, "Ana"), prueba::docente(41, "Beto")};
  p.asignaciones = {
      prueba::asignacion(50, 30, 99, 40, 2),  // a dangling group: the first extra one leads
      prueba::asignacion(51, 31, 20, 98, 3),  // no teacher at all: no unit
      prueba::asignacion(52, 30, 20, 40, 2, 0),
  };
  p.asignaciones[0].grupos_extra = {id_n(21), id_n(21), id_n(20), id_n(21)};
  p.asignaciones[0].docentes_extra = {id_n(41), id_n(40)};
  const DatosGenerador datos = construir_datos(p);
  ASSERT_EQ(datos.unidades.size(), 2u);
  const Unidad& u = datos.unidades[0];
  EXPECT_EQ(u.grupos, (std::vector<Indice>{1, 0, 1}));
  EXPECT_EQ(u.docentes, (std::vector<Indice>{0, 1, 0}));
  EXPECT_EQ(u.aula_fija, Indice{1});
  EXPECT_EQ(u.aulas_especiales, (std::vector<Indice>{0, 0}));
  EXPECT_EQ(datos.unidades[1].max_dia, 1u);  // 0 counts as 1
  EXPECT_EQ(datos.lecciones.size(), 4u);     // the unit-less assignment counts nowhere
}

TEST(Datos, LeccionesFijadasPrimero) {
  Proyecto p = prueba::escuela_vacia();
  p.grupos = {prueba::grupo(20, "A")};
  p.asignaturas = {prueba::asignatura(30, "Química")};
  p.docentes = {prueba::docente(40, "Ana")};
  p.asignaciones = {prueba::asignacion(50, 30, 20, 40, 2), prueba::asignacion(51, 30, 20, 40, 3)};
  p.horario = {
      {id_n(90), id_n(50), Dia::lunes, 0, {}, true},
      {id_n(91), id_n(50), Dia::martes, 0, {}, true},
      {id_n(92), id_n(50), Dia::jueves, 0, {}, true},    // a third pin of a 2-hour assignment
      {id_n(93), id_n(51), Dia::lunes, 9, {}, true},     // beyond the jornada: left out
      {id_n(94), id_n(51), Dia::sabado, 0, {}, true},    // not a class day: left out
      {id_n(95), id_n(51), Dia::viernes, 0, {}, false},  // not pinned: left out
      {id_n(96), id_n(59), Dia::viernes, 0, {}, true},   // no such assignment
  };
  const DatosGenerador datos = construir_datos(p);
  ASSERT_EQ(datos.num_fijadas, 3u);
  ASSERT_EQ(datos.lecciones.size(), 3u + 3u);
  EXPECT_EQ(datos.lecciones[2].clase_fijada->id, id_n(92));
  for (std::size_t l = 3; l < 6; ++l) {
    EXPECT_EQ(datos.lecciones[l].unidad, 1u);
    EXPECT_FALSE(datos.lecciones[l].clase_fijada);
  }
}

TEST(Datos, PosicionesDeIds) {
  const std::vector<Uuid> lista{id_n(1), id_n(2), id_n(1)};
  const auto mapa = indices_por_id(lista);
  EXPECT_EQ(mapa.at(id_n(1)), 2u);  // the later position wins
  const std::vector<Uuid> pedidos{id_n(2), id_n(2), id_n(9), id_n(1), id_n(2)};
  EXPECT_EQ(posiciones_de_ids(pedidos, mapa), (std::vector<Indice>{1, 2, 1}));
}

}  // namespace
}  // namespace orvi

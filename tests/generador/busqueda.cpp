#include "generador/busqueda.hpp"
#include "generador/factible.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "escuela.hpp"
#include "generador/fenwick.hpp"
#include "generador/seguimiento.hpp"

namespace orvi {
namespace {

using prueba::id_n;

// Two groups of the principal jornada (A with its own room), one of "Temprana" (periods from
// 07:30, overlapping the principal 07:00-07:50 and 07:50-08:40) and one of "Media" (from
// 07:50, which only touches 07:00-07:50). Ana teaches in all three jornadas; a laboratory and
// a hall serve chemistry.
Proyecto escuela_reglas() {
  Proyecto p = prueba::escuela_vacia();
  p.configuracion.otras_jornadas = {
      {id_n(3), "Temprana", prueba::horas_seguidas(6, 7 * 60 + 30), {}},
      {id_n(4), "Media", prueba::horas_seguidas(6, 7 * 60 + 50), {}}};
  p.aulas = {{id_n(10), {}, id_n(1), "Laboratorio", true},
             {id_n(11), {}, id_n(1), "Salón", true},
             {id_n(12), {}, id_n(1), "Aula A", false}};
  p.grupos = {prueba::grupo(20, "A", id_n(12)), prueba::grupo(21, "B"),
              prueba::grupo(22, "T", {}, id_n(3)), prueba::grupo(23, "M", {}, id_n(4))};
  p.asignaturas = {prueba::asignatura(30, "Matemáticas"),
                   prueba::asignatura(31, "Química", {id_n(10), id_n(11)})};
  p.docentes = {prueba::docente(40, "Ana"), prueba::docente(41, "Beto"),
                prueba::docente(42, "Carla")};
  p.asignaciones = {prueba::asignacion(50, 30, 20, 40, 4, 2),         // u0: A, Ana
                    prueba::asignacion(51, 31, 20, 41, 2, 1),         // u1: A, lab or hall
                    prueba::asignacion(52, 30, 22, 40, 2, 1),         // u2: T, Ana
                    prueba::asignacion(53, 30, 23, 40, 2, 1),         // u3: M, Ana
                    prueba::asignacion(54, 31, 22, 40, 2, 1),         // u4: T, lab or hall
                    prueba::asignacion(55, 30, 21, 41, 2, 2, false),  // u5: B, no room
                    prueba::asignacion(56, 31, 21, 42, 2, 1)};        // u6: B, lab or hall
  return p;
}

class Reglas : public ::testing::Test {
 protected:
  Reglas() : datos(construir_datos(escuela_reglas())), estado(datos) {}
  // The first free lesson of unit u not yet placed.
  Indice leccion(Indice u) const {
    for (Indice l = 0; l < datos.lecciones.size(); ++l) {
      if (datos.lecciones[l].unidad == u && !estado.colocaciones[l].colocada()) return l;
    }
    return ninguno;
  }
  Indice franja(Indice jornada, Indice dia, Indice hora) const {
    return datos.jornadas[jornada].primera_franja + dia * datos.jornadas[jornada].num_horas + hora;
  }
  Colocacion poner(Indice u, Indice s) {
    const Indice l = leccion(u);
    const Colocacion colocacion = evaluar_franja(estado, l, s);
    EXPECT_TRUE(colocacion.colocada());
    poner_leccion(estado, l, colocacion);
    return colocacion;
  }
  bool cabe(Indice u, Indice s) const { return evaluar_franja(estado, leccion(u), s).colocada(); }

  DatosGenerador datos;
  EstadoBusqueda estado;
};

TEST_F(Reglas, MaximoDiarioDeLaUnidad) {
  poner(0, franja(0, 0, 0));
  poner(0, franja(0, 0, 2));
  for (Indice h = 0; h < 6; ++h) EXPECT_FALSE(cabe(0, franja(0, 0, h))) << h;
  EXPECT_TRUE(cabe(0, franja(0, 1, 0)));
  EXPECT_FALSE(cabe(0, franja(2, 1, 0)));  // another jornada than the unit's
}

TEST_F(Reglas, UnDocenteNoEstaEnDosJornadasALaVez) {
  poner(0, franja(0, 0, 0));               // Ana, Monday 07:00-07:50
  EXPECT_FALSE(cabe(2, franja(1, 0, 0)));  // 07:30-08:20
  EXPECT_TRUE(cabe(3, franja(2, 0, 0)));   // 07:50-08:40 only touches it
  EXPECT_FALSE(cabe(0, franja(0, 0, 0)));  // the group is busy
}

TEST_F(Reglas, HorasDoblesYRecreos) {
  // The principal jornada has a break after period number 3, between indices 2 and 3.
  poner(5, franja(0, 0, 2));
  EXPECT_FALSE(cabe(5, franja(0, 0, 1)));
  EXPECT_TRUE(cabe(5, franja(0, 0, 3)));
  EXPECT_TRUE(cabe(5, franja(0, 0, 0)));
  Proyecto sin_recreo = escuela_reglas();
  sin_recreo.configuracion.recreos.clear();
  const DatosGenerador otros = construir_datos(sin_recreo);
  EstadoBusqueda otro(otros);
  const Indice primera = otros.num_fijadas + 4 + 2 + 2 + 2 + 2;  // unit 5's first lesson
  ASSERT_EQ(otros.lecciones[primera].unidad, 5u);
  poner_leccion(otro, primera, evaluar_franja(otro, primera, 2));
  EXPECT_FALSE(evaluar_franja(otro, primera + 1, 3).colocada());
}

TEST_F(Reglas, EleccionDeAula) {
  EXPECT_EQ(poner(4, franja(1, 0, 0)).aula, 0u);  // the laboratory, first in the list
  // Now the laboratory is busy at an overlapping slot of another jornada: the hall, and never
  // A's own room, since the subject needs a special one.
  EXPECT_EQ(poner(1, franja(0, 0, 0)).aula, 1u);
  EXPECT_FALSE(cabe(6, franja(0, 0, 0)));  // both busy
  EXPECT_TRUE(cabe(6, franja(0, 0, 1)));
  EXPECT_EQ(poner(0, franja(0, 1, 0)).aula, 2u);       // A's own room
  EXPECT_EQ(poner(5, franja(0, 1, 1)).aula, ninguno);  // B has no room
}

TEST_F(Reglas, DeshacerUnIntercambioDevuelveAmbas) {
  const Indice a = leccion(0);
  const Colocacion donde_a = poner(0, franja(0, 0, 0));
  const Indice b = leccion(0);
  const Colocacion donde_b = poner(0, franja(0, 1, 3));
  const auto antes = estado.ocupacion_grupos;
  std::vector<Cambio> registro{{a, donde_a}, {b, donde_b}};
  quitar_leccion(estado, a);
  quitar_leccion(estado, b);
  poner_leccion(estado, b, donde_a);
  deshacer_cambios(estado, registro);
  EXPECT_TRUE(registro.empty());
  EXPECT_EQ(estado.colocaciones[a], donde_a);
  EXPECT_EQ(estado.colocaciones[b], donde_b);
  EXPECT_EQ(estado.ocupacion_grupos, antes);
  EXPECT_EQ(estado.pendientes, datos.lecciones.size() - 2);
}

// The debug check must notice a running figure that went wrong.
TEST_F(Reglas, LaComprobacionNotaUnaCifraCorridaErronea) {
  poner(0, franja(0, 0, 0));
  poner(0, franja(0, 0, 3));
  std::atomic<bool> cancelar{false};
  const Informar informar;
  const Reloj reloj = reloj_monotono;
  Medidas medidas;
  medidas.comprobar = true;
  Seguimiento seguimiento{informar, cancelar, reloj, medidas};
  comprobar_estado(seguimiento, estado, "prueba");
  EXPECT_EQ(medidas.primera_diferencia, "");
  estado.costo.huecos_grupos += 1;
  comprobar_estado(seguimiento, estado, "prueba");
  EXPECT_NE(medidas.primera_diferencia.find("group gaps"), std::string::npos)
      << medidas.primera_diferencia;
}

TEST(Fenwick, EncuentraLaKEsimaMarcadaYLaKEsimaLibre) {
  std::mt19937 azar(7);
  for (const std::size_t n : {1u, 2u, 7u, 64u, 100u}) {
    ArbolFenwick arbol(n);
    std::vector<bool> marcas(n, false);
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
      const std::size_t p = azar() % n;
      arbol.cambiar(p, marcas[p] ? -1 : +1);
      marcas[p] = !marcas[p];
      std::vector<std::size_t> marcadas, libres;
      for (std::size_t i = 0; i < n; ++i) (marcas[i] ? marcadas : libres).push_back(i);
      ASSERT_EQ(arbol.marcados(), marcadas.size());
      for (std::size_t k = 0; k < marcadas.size(); ++k) ASSERT_EQ(arbol.marcado(k), marcadas[k]);
      for (std::size_t k = 0; k < libres.size(); ++k) ASSERT_EQ(arbol.libre(k), libres[k]);
    }
  }
}

// The search finds a teacher's neighbouring lessons in a day by bits; a day of many jornadas
// spans several words.
TEST(Bits, ElMasCercanoPorDebajoYPorEncima) {
  std::mt19937_64 azar(3);
  const auto escasos = [&] {  // about a quarter of the bits set
    const std::uint64_t bits = azar();
    return bits & azar();
  };
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    std::uint64_t palabras[3] = {escasos(), vuelta % 4 == 0 ? 0 : escasos(), azar()};
    if (vuelta % 5 == 0) palabras[0] = 0;
    const auto puesto = [&](Indice i) { return (palabras[i / 64] >> (i % 64)) & 1; };
    for (Indice i = 0; i < 192; ++i) {
      Indice antes = ninguno, despues = ninguno;
      for (Indice j = 0; j < i; ++j)
        if (puesto(j)) antes = j;
      for (Indice j = 191; j > i; --j)
        if (puesto(j)) despues = j;
      ASSERT_EQ(bit_anterior(palabras, i), antes) << i;
      ASSERT_EQ(bit_siguiente(palabras, 3, i), despues) << i;
    }
  }
}

}  // namespace
}  // namespace orvi

#include "horario/reemplazo.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "horario/escuela.hpp"

namespace orvi {
namespace {

using namespace prueba;
using testing::ElementsAre;

TEST(Reemplazo, DejaFueraLoQueNoCabeYConservaElOrden) {
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(200, kMat6A, Dia::lunes, 0, std::nullopt, true)};

  reemplazar_clases(
      proyecto,
      {
          clase(100, kAsignacionBorrada, Dia::lunes, 0),  // dropped: its assignment is gone
          clase(101, kMat6A, Dia::lunes, 0),
          clase(100, kMat6A, Dia::lunes, 1),          // dropped: id 100 came first, though dropped
          clase(101, kMat6A, Dia::lunes, 2),          // dropped: a repeated id
          clase(102, kMat6A, Dia::sabado, 0),         // dropped: not a class day
          clase(103, kMat6A, Dia::martes, 4),         // dropped: beyond the jornada
          clase(104, kQui7B, Dia::martes, 2),         // Tarde's last period
          clase(105, kQui7B, Dia::martes, 3),         // dropped: beyond Tarde
          clase(106, kMatSinJornada, Dia::lunes, 3),  // its jornada deleted: the principal one
          clase(112, kMatSinJornada, Dia::lunes, 4),  // dropped: beyond the principal one
          clase(107, kMatSinGrupo, Dia::lunes, 3),    // held against the principal jornada
          clase(108, kMatSinGrupo, Dia::lunes, 4),    // dropped: beyond the principal one
          clase(109, kQui6A, Dia::jueves, 1, kAulaBorrada, true),
          clase(110, kQui6A, Dia::jueves, 2, kAula1),  // any room that exists stays
          clase(111, kMat6A, Dia::lunes, 0),           // a clash stays too
      });

  EXPECT_THAT(ids_de(proyecto.horario),
              ElementsAre(id(101), id(104), id(106), id(107), id(109), id(110), id(111)));
  const Clase& sin_aula = proyecto.horario[4];
  EXPECT_EQ(sin_aula.aula_id, std::nullopt);
  EXPECT_TRUE(sin_aula.fijada);
  EXPECT_EQ(sin_aula.dia, Dia::jueves);
  EXPECT_EQ(sin_aula.hora, 1);
  EXPECT_EQ(proyecto.horario[5].aula_id, kAula1);
  // Pins come as the list says: the class pinned in the old timetable is gone.
  EXPECT_FALSE(proyecto.horario[0].fijada);
}

TEST(Reemplazo, UnaListaVaciaVaciaElHorario) {
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0, std::nullopt, true)};
  reemplazar_clases(proyecto, {});
  EXPECT_TRUE(proyecto.horario.empty());
}

}  // namespace
}  // namespace orvi

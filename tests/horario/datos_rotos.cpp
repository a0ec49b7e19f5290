#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "horario/colocacion.hpp"
#include "horario/escuela.hpp"
#include "horario/reemplazo.hpp"
#include "horario/revision.hpp"

namespace orvi {
namespace {

using namespace prueba;

// A project that opens although saving would have refused most of it: dangling ids
// everywhere, times that do not read, a jornada without periods, repeated ids.
Proyecto rota() {
  Proyecto proyecto = escuela();
  const Uuid vacia = id(5);
  Configuracion& configuracion = proyecto.configuracion;
  configuracion.dias = {Dia::lunes, Dia::lunes, Dia::domingo};
  configuracion.horas = {{"7:00", "08:00"}, {"xx", "09:00"}, {"09:00", "08:00"}, {"", ""}};
  configuracion.recreos = {{0, "a", "b"}, {255, "10:00", "10:30"}};
  configuracion.otras_jornadas.push_back({vacia, "Vacía", {}, {}});
  configuracion.otras_jornadas.push_back({vacia, "Vacía otra vez", {{"08:00", "09:00"}}, {}});
  proyecto.grupos.push_back({id(13), std::nullopt, id(99), "", std::nullopt, "", id(98), vacia});
  proyecto.grupos.push_back(proyecto.grupos[0]);  // a repeated id
  proyecto.asignaturas.push_back(
      {id(32), std::nullopt, id(97), "Taller", "TAL", "rojo", {id(96), id(96), kAula1}, {}});
  proyecto.docentes[0].no_disponible = {
      {Dia::lunes, 255, std::nullopt}, {Dia::lunes, 0, id(95)}, {Dia::lunes, 1, std::nullopt}};
  proyecto.docentes[0].max_horas_dia = 0;
  proyecto.docentes.push_back(proyecto.docentes[0]);
  proyecto.asignaciones.push_back(asignacion(id(70), id(94), id(93), id(92), 0, 0, false));
  proyecto.asignaciones.push_back(asignacion(id(71), id(32), id(13), kAna, 255, 255, false));
  proyecto.asignaciones.push_back(asignacion(id(72), id(32), k6A, kAna, 3, 0, false));
  proyecto.asignaciones.back().grupos_extra = {id(91), k6A, k6A};
  proyecto.asignaciones.back().docentes_extra = {kAna, id(90)};
  proyecto.asignaciones.push_back(proyecto.asignaciones.back());  // a repeated id
  proyecto.horario = {
      clase(100, kAsignacionBorrada, Dia::lunes, 0),
      clase(101, id(70), Dia::lunes, 0, id(89)),
      clase(102, id(71), Dia::lunes, 0),
      clase(103, id(72), Dia::lunes, 255, kLabA, true),
      clase(104, id(72), Dia::lunes, 0),
      clase(104, id(72), Dia::lunes, 1),
      clase(105, id(72), Dia::domingo, 2),
      clase(106, id(72), Dia::sabado, 0, id(96)),
      clase(107, kMatSinJornada, Dia::lunes, 0),
      clase(108, kMat6A, Dia::lunes, 3),
  };
  return proyecto;
}

TEST(DatosRotos, NingunaOrdenSeCaeConDatosQueOtrasRechazarian) {
  const Proyecto original = rota();
  std::vector<Uuid> ids = ids_de(original.horario);
  ids.push_back(id(88));
  std::vector<Uuid> asignaciones;
  for (const Asignacion& asignacion : original.asignaciones) asignaciones.push_back(asignacion.id);
  asignaciones.push_back(kAsignacionBorrada);
  const Dia dias[] = {Dia::lunes, Dia::sabado, Dia::domingo};
  const std::uint8_t horas[] = {0, 1, 3, 4, 255};

  for (const Dia dia : dias) {
    for (const std::uint8_t hora : horas) {
      for (const Uuid& asignacion : asignaciones) {
        Proyecto proyecto = original;
        (void)colocar_clase_de_asignacion(proyecto, asignacion, dia, hora);
        (void)buscar_problemas(proyecto);
      }
      for (const Uuid& clase : ids) {
        for (const Uuid& otra : ids) {
          Proyecto proyecto = original;
          (void)mover_o_intercambiar_clase(proyecto, clase, dia, hora, otra);
          (void)buscar_problemas(proyecto);
        }
      }
    }
  }
  for (const Uuid& clase : ids) {
    Proyecto proyecto = original;
    (void)fijar_clase_de_horario(proyecto, clase, false);
    (void)cambiar_aula_de_clase(proyecto, clase, kLabB);
    (void)quitar_clase_de_horario(proyecto, clase);
    (void)buscar_problemas(proyecto);
  }
  Proyecto proyecto = original;
  reemplazar_clases(proyecto, original.horario);
  // What fits stays, whatever its times: a group that does not exist, like one whose jornada
  // was deleted, uses the principal jornada, and domingo is a class day here.
  EXPECT_EQ(ids_de(proyecto.horario),
            (std::vector<Uuid>{id(101), id(104), id(105), id(107), id(108)}));
  EXPECT_EQ(proyecto.horario[0].aula_id, std::nullopt);
  vaciar_clases(proyecto, true);
  EXPECT_TRUE(proyecto.horario.empty());
}

TEST(DatosRotos, LaRevisionSeQuedaConLoQueTieneHora) {
  const auto problemas = buscar_problemas(rota());
  // Periods 0 and 2 (reversed) of the principal jornada are the only ones with readable times,
  // and the review falls back to the principal jornada for a deleted one: only classes 101,
  // the first 104, 105, 106 and 107 take part.
  for (const Problema& problema : problemas) {
    for (const Uuid& clase : problema.clases) {
      EXPECT_THAT(clase, testing::AnyOf(id(101), id(104), id(105), id(106), id(107)));
    }
  }
  EXPECT_FALSE(problemas.empty());
}

TEST(DatosRotos, UnaJornadaSinHorasNoAdmiteClases) {
  Proyecto proyecto = rota();
  const auto colocada = colocar_clase_de_asignacion(proyecto, id(71), Dia::lunes, 0);
  ASSERT_FALSE(colocada);
  EXPECT_EQ(colocada.error(), "Ese día u hora no está en la jornada del grupo.");
}

}  // namespace
}  // namespace orvi

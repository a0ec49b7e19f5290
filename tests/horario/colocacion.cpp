/*
 * Runs the edits of a timetable against the small school of escuela.hpp: placing a class, choosing
 * its room, moving or swapping it, pinning, removing and emptying. Most tests take a fresh
 * project, whose timetable starts empty, put in the classes they need, call the edit and then read
 * the timetable back. The edits change the project in place and report failure through a result
 * that carries the message for the user. Those messages are compared word for word, so a change of
 * wording must be made here too. Classes are looked up by id but checked by index, which relies on
 * the edits keeping the order of the list.
 */
#include "horario/colocacion.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "horario/escuela.hpp"

namespace orvi {
namespace {

using prueba::clase;
using prueba::escuela;
using prueba::id;
using prueba::ids_de;
using testing::ElementsAre;
using namespace prueba;  // the school's ids

// Shared by placing and moving, which must refuse a bad place with the same words.
constexpr auto kDiaUHora = "Ese día u hora no está en la jornada del grupo.";

TEST(Colocacion, ColocaHastaLaIntensidadYLaNuevaVaAlFinalSinFijar) {
  Proyecto proyecto = escuela();
  // Mathematics of 6 A has 3 hours a week and two stand here, so exactly one more fits.
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0, kAula1, true),
                      clase(101, kQui6A, Dia::lunes, 1, kLabA),
                      clase(102, kMat6A, Dia::jueves, 3, kAula1)};

  ASSERT_TRUE(colocar_clase_de_asignacion(proyecto, kMat6A, Dia::martes, 2));
  ASSERT_EQ(proyecto.horario.size(), 4U);
  const Clase& nueva = proyecto.horario.back();
  EXPECT_EQ(nueva.asignacion_id, kMat6A);
  EXPECT_EQ(nueva.dia, Dia::martes);
  EXPECT_EQ(nueva.hora, 2);
  EXPECT_EQ(nueva.aula_id, kAula1);  // the group's own room
  EXPECT_FALSE(nueva.fijada);
  // The high half of byte 6 holds the version. The fixed ids of the tests set only byte 15, so
  // they could not pass this check.
  EXPECT_EQ(nueva.id.bytes[6] >> 4, 4);  // a random version-4 id
  EXPECT_THAT(ids_de(proyecto.horario), testing::Not(testing::Contains(testing::Eq(Uuid{}))));

  // Three classes now, one of them pinned: the weekly count is full wherever they stand.
  const auto lleno = colocar_clase_de_asignacion(proyecto, kMat6A, Dia::viernes, 0);
  // Viernes, period 0 is free and inside the jornada, so only the weekly count can refuse it.
  ASSERT_FALSE(lleno);
  EXPECT_EQ(lleno.error(), "Ya están puestas las 3 horas de esta asignación.");
  EXPECT_EQ(proyecto.horario.size(), 4U);
}

TEST(Colocacion, LaClaseDeUnGrupoSinAulaQuedaSinAula) {
  Proyecto proyecto = escuela();
  // Matemáticas lists no special rooms and 7 B has no room of its own, so nothing can supply one.
  // With Química, the class could get a laboratory instead.
  proyecto.asignaciones.push_back(asignacion(id(60), kMatematicas, k7B, kAna, 4, 2, true));
  ASSERT_TRUE(colocar_clase_de_asignacion(proyecto, id(60), Dia::lunes, 0));
  EXPECT_EQ(proyecto.horario.back().aula_id, std::nullopt);
}

TEST(Colocacion, SoloDentroDeLaJornadaDelGrupo) {
  struct Caso {
    const char* nombre;
    Uuid asignacion;
    Dia dia;
    std::uint8_t hora;
    bool cabe;
  };
  // The principal jornada has periods 0 to 3 and Tarde has 0 to 2. Period 3 therefore tells them
  // apart: it is refused to 7 B but accepted for a group that falls back to the principal one.
  const Caso casos[] = {
      {"última hora de la principal", kMat6A, Dia::viernes, 3, true},
      {"hora igual al número de horas", kMat6A, Dia::lunes, 4, false},
      {"día que no es de clase", kMat6A, Dia::sabado, 0, false},
      {"hora de la otra jornada", kQui7B, Dia::lunes, 2, true},
      {"más allá de la otra jornada", kQui7B, Dia::lunes, 3, false},
      {"jornada borrada: la principal", kMatSinJornada, Dia::lunes, 3, true},
      {"jornada borrada, más allá de la principal", kMatSinJornada, Dia::lunes, 4, false},
      {"grupo borrado: la principal", kMatSinGrupo, Dia::lunes, 3, true},
      {"grupo borrado, más allá de la principal", kMatSinGrupo, Dia::lunes, 4, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Proyecto proyecto = escuela();
    const auto colocada =
        colocar_clase_de_asignacion(proyecto, caso.asignacion, caso.dia, caso.hora);
    EXPECT_EQ(colocada.has_value(), caso.cabe);
    if (!caso.cabe) {
      EXPECT_EQ(colocada.error(), kDiaUHora);
      // A refused placing must leave no class behind.
      EXPECT_TRUE(proyecto.horario.empty());
    }
  }
}

TEST(Colocacion, UnaAsignacionQueNoExiste) {
  Proyecto proyecto = escuela();
  const auto colocada = colocar_clase_de_asignacion(proyecto, kAsignacionBorrada, Dia::lunes, 0);
  ASSERT_FALSE(colocada);
  EXPECT_EQ(colocada.error(), "Esa asignación ya no existe.");
}

// The room a new Química class of 6 A at lunes, period 1 (08:00-09:00), gets beside `otras`.
std::optional<Uuid> aula_elegida(std::vector<Clase> otras) {
  // The new class is not in the timetable; only its subject, group and place are passed, so
  // whatever holds a room comes from `otras`.
  Proyecto proyecto = escuela();
  proyecto.horario = std::move(otras);
  return elegir_aula(proyecto, kQuimica, k6A, Dia::lunes, 1, std::nullopt);
}

TEST(Colocacion, EligeLaPrimeraAulaEspecialLibre) {
  struct Caso {
    const char* nombre;
    std::vector<Clase> otras;
    std::optional<Uuid> aula;
  };
  // Rooms clash by day and clock time, not by period number. Tarde's period 0 shares 08:30-09:00
  // with the new class, while its period 2 starts at 13:00. A class that ends at 08:00 only
  // touches the new one and leaves the room free. Period 9 does not exist, so that class has no
  // time to compare. With both laboratories taken the first is still given, so a full hour does
  // not leave the class without a room.
  const Caso casos[] = {
      {"todas libres", {}, kLabA},
      {"A ocupada a la vez", {clase(100, kQui6A, Dia::lunes, 1, kLabA)}, kLabB},
      {"ambas ocupadas: la primera igual",
       {clase(100, kQui6A, Dia::lunes, 1, kLabA), clase(101, kQui6A, Dia::lunes, 1, kLabB)},
       kLabA},
      {"A ocupada otro día", {clase(100, kQui6A, Dia::martes, 1, kLabA)}, kLabA},
      {"A ocupada en la hora que termina al empezar esta",
       {clase(100, kQui6A, Dia::lunes, 0, kLabA)},
       kLabA},
      // Tarde's period 0 runs 08:30-09:30: another index, an overlapping clock time.
      {"A ocupada por otra jornada a la vez", {clase(100, kQui7B, Dia::lunes, 0, kLabA)}, kLabB},
      {"A ocupada por otra jornada sin solaparse",
       {clase(100, kQui7B, Dia::lunes, 2, kLabA)},
       kLabA},
      {"la clase de una asignación borrada no ocupa",
       {clase(100, kAsignacionBorrada, Dia::lunes, 1, kLabA)},
       kLabA},
      {"la clase sin hora válida no ocupa", {clase(100, kQui6A, Dia::lunes, 9, kLabA)}, kLabA},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(aula_elegida(caso.otras), caso.aula);
  }
}

TEST(Colocacion, SinAulaCuandoLaHoraNoTieneTiempo) {
  Proyecto proyecto = escuela();
  // Period 1 keeps its place in the list but its start cannot be read as a time, so there is
  // nothing to compare with other classes.
  proyecto.configuracion.horas[1].inicio = "8 y media";
  EXPECT_EQ(elegir_aula(proyecto, kQuimica, k6A, Dia::lunes, 1, std::nullopt), std::nullopt);
  // Period 7 is past the four of the principal jornada.
  EXPECT_EQ(elegir_aula(proyecto, kQuimica, k6A, Dia::lunes, 7, std::nullopt), std::nullopt);
  // Period 0 still has readable times, so here it is the unknown subject that gives no room,
  // although 6 A has its own.
  EXPECT_EQ(elegir_aula(proyecto, id(99), k6A, Dia::lunes, 0, std::nullopt), std::nullopt);
}

TEST(Mover, LaClaseFijadaSoloFallaPorElPinTrasValidarElLugar) {
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0, kAula1, true)};

  // Sábado is not a class day and the class is pinned too. The place is checked first, so its
  // message wins.
  const auto fuera = mover_o_intercambiar_clase(proyecto, id(100), Dia::sabado, 0, std::nullopt);
  ASSERT_FALSE(fuera);
  EXPECT_EQ(fuera.error(), kDiaUHora);

  // This place is valid, which leaves the pin as the only reason to refuse.
  const auto fijada = mover_o_intercambiar_clase(proyecto, id(100), Dia::martes, 0, std::nullopt);
  ASSERT_FALSE(fijada);
  EXPECT_EQ(fijada.error(), "Esta clase está fijada. Suéltala primero para moverla.");
  EXPECT_EQ(proyecto.horario[0].dia, Dia::lunes);
}

TEST(Mover, MoverSinIntercambioConservaElAulaSinAulasEspeciales) {
  Proyecto proyecto = escuela();
  // Lab B is not the room of 6 A, so the test can tell a room that was kept from one that was
  // chosen again.
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0, kLabB), clase(101, kMat6A, Dia::lunes, 1)};
  // Swapping with itself is a plain move.
  ASSERT_TRUE(mover_o_intercambiar_clase(proyecto, id(100), Dia::martes, 3, id(100)));
  EXPECT_EQ(proyecto.horario[0].dia, Dia::martes);
  EXPECT_EQ(proyecto.horario[0].hora, 3);
  EXPECT_EQ(proyecto.horario[0].aula_id, kLabB);
  // The class that took no part in the move stays where it was.
  EXPECT_EQ(proyecto.horario[1].dia, Dia::lunes);
}

TEST(Mover, IntercambiaYReubicaLasAulasEspeciales) {
  // X (Química of 6 A) holds Lab A at lunes, period 1. Y, another Química class, stands at
  // martes, period 2 and goes to X's old place, where X still holds Lab A: Y gets Lab B, or
  // Lab A all the same when Lab B is held too. X then takes Y's old place and Lab A with it.
  const Uuid otra_quimica = id(61);
  for (const bool lab_b_ocupado : {false, true}) {
    SCOPED_TRACE(lab_b_ocupado ? "Lab B ocupado" : "Lab B libre");
    Proyecto proyecto = escuela();
    // The group of this assignment does not exist, so it uses the principal jornada, and equal
    // period numbers mean equal clock times for both classes.
    proyecto.asignaciones.push_back(
        asignacion(otra_quimica, kQuimica, kGrupoBorrado, kAna, 3, 3, true));
    proyecto.horario = {clase(100, kQui6A, Dia::lunes, 1, kLabA),
                        clase(101, otra_quimica, Dia::martes, 2, kLabA)};
    // This third class stands in X's old place, so Y finds both laboratories taken there.
    if (lab_b_ocupado) proyecto.horario.push_back(clase(102, otra_quimica, Dia::lunes, 1, kLabB));

    ASSERT_TRUE(mover_o_intercambiar_clase(proyecto, id(100), Dia::martes, 2, id(101)));
    const Clase& x = proyecto.horario[0];
    const Clase& y = proyecto.horario[1];
    EXPECT_EQ(x.dia, Dia::martes);
    EXPECT_EQ(x.hora, 2);
    // X must get its room after Y has left martes, period 2. Chosen earlier, Y would still hold
    // Lab A there and X would end in Lab B.
    EXPECT_EQ(x.aula_id, kLabA);
    EXPECT_EQ(y.dia, Dia::lunes);
    EXPECT_EQ(y.hora, 1);
    // Y's room must be chosen while X still stands at lunes, period 1. Were X moved first, Lab A
    // would look free and Y would get it in both rounds.
    EXPECT_EQ(y.aula_id, lab_b_ocupado ? kLabA : kLabB);
  }
}

TEST(Mover, LaOtraClaseVieneDeDondeEste) {
  // The other class need not stand at the new place: it takes the old one from wherever it is.
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0), clase(101, kMat6A, Dia::viernes, 3)};
  // Miércoles, period 2 is empty. Class 101 comes from viernes, period 3 and ends at lunes, period
  // 0, the place that class 100 left.
  ASSERT_TRUE(mover_o_intercambiar_clase(proyecto, id(100), Dia::miercoles, 2, id(101)));
  EXPECT_EQ(proyecto.horario[0].dia, Dia::miercoles);
  EXPECT_EQ(proyecto.horario[1].dia, Dia::lunes);
  EXPECT_EQ(proyecto.horario[1].hora, 0);
}

TEST(Mover, LosFallosDelIntercambioNoCambianNada) {
  struct Caso {
    const char* nombre;
    Clase otra;
    const char* error;
  };
  // The call below asks for id 101, so the first case, which puts in id 109, is the one where the
  // other class is missing.
  const Caso casos[] = {
      {"la otra no está", clase(109, kQui6A, Dia::martes, 0),
       "Esa clase ya no está en el horario."},
      {"la otra está fijada", clase(101, kQui6A, Dia::martes, 0, std::nullopt, true),
       "La clase de ese lugar está fijada y no se puede cambiar."},
      {"la otra no tiene asignación", clase(101, kAsignacionBorrada, Dia::martes, 0),
       "Esa asignación ya no existe."},
      // The moved class's old place, period 3, lies beyond Tarde's three periods.
      {"la otra no cabe en el lugar viejo", clase(101, kQui7B, Dia::martes, 0), kDiaUHora},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Proyecto proyecto = escuela();
    // The moved class is unpinned and its new place is valid, so each failure comes from the other
    // class.
    proyecto.horario = {clase(100, kMat6A, Dia::lunes, 3), caso.otra};
    // A copy, since the edit works on the project itself.
    const auto antes = proyecto.horario;
    const auto movida = mover_o_intercambiar_clase(proyecto, id(100), Dia::lunes, 1, id(101));
    ASSERT_FALSE(movida);
    EXPECT_EQ(movida.error(), caso.error);
    // The move would stay on lunes and change only the hour from 3 to 1, while the other class
    // would go from martes to lunes. These two fields are the ones that would show a half-done
    // swap.
    EXPECT_EQ(proyecto.horario[0].hora, antes[0].hora);
    EXPECT_EQ(proyecto.horario[1].dia, antes[1].dia);
  }
}

TEST(Mover, LaClaseQueNoEstaOSuAsignacionBorrada) {
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(100, kAsignacionBorrada, Dia::lunes, 0)};
  // This id belongs to the sede of the school, not to a class.
  const auto sin_clase = mover_o_intercambiar_clase(proyecto, id(1), Dia::lunes, 0, std::nullopt);
  ASSERT_FALSE(sin_clase);
  EXPECT_EQ(sin_clase.error(), "Esa clase ya no está en el horario.");
  // The target is the class's own place, yet the move still fails: without the assignment there is
  // no group, and so no jornada to check the place against.
  const auto sin_asignacion =
      mover_o_intercambiar_clase(proyecto, id(100), Dia::lunes, 0, std::nullopt);
  ASSERT_FALSE(sin_asignacion);
  EXPECT_EQ(sin_asignacion.error(), "Esa asignación ya no existe.");
}

TEST(Edicion, QuitarFijarYCambiarAula) {
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0), clase(101, kMat6A, Dia::lunes, 1),
                      clase(102, kMat6A, Dia::lunes, 2)};

  ASSERT_TRUE(fijar_clase_de_horario(proyecto, id(101), true));
  // Pinning twice succeeds and leaves the class pinned: the flag is set to the value given, not
  // toggled.
  ASSERT_TRUE(fijar_clase_de_horario(proyecto, id(101), true));
  EXPECT_TRUE(proyecto.horario[1].fijada);
  ASSERT_TRUE(quitar_clase_de_horario(proyecto, id(101)));  // pinned or not
  // The rest keep their order, so class 102 is now at index 1, where the next checks look for it.
  EXPECT_THAT(ids_de(proyecto.horario), ElementsAre(id(100), id(102)));

  // Any room that exists, special or not, free or not.
  ASSERT_TRUE(cambiar_aula_de_clase(proyecto, id(102), kLabA));
  EXPECT_EQ(proyecto.horario[1].aula_id, kLabA);
  ASSERT_TRUE(cambiar_aula_de_clase(proyecto, id(102), std::nullopt));
  EXPECT_EQ(proyecto.horario[1].aula_id, std::nullopt);

  // The room is checked before the class.
  const auto sin_aula = cambiar_aula_de_clase(proyecto, id(109), kAulaBorrada);
  ASSERT_FALSE(sin_aula);
  EXPECT_EQ(sin_aula.error(), "Esa aula ya no existe.");

  // Class 101 was removed above. The three calls run in order before the loop starts, and Aula 1
  // exists, so the missing class is the only cause of failure.
  for (const auto& sin_clase : {quitar_clase_de_horario(proyecto, id(101)),
                                fijar_clase_de_horario(proyecto, id(101), false),
                                cambiar_aula_de_clase(proyecto, id(101), kAula1)}) {
    ASSERT_FALSE(sin_clase);
    EXPECT_EQ(sin_clase.error(), "Esa clase ya no está en el horario.");
  }
  EXPECT_THAT(ids_de(proyecto.horario), ElementsAre(id(100), id(102)));
}

TEST(Edicion, VaciarConservaLasFijadasEnSuOrden) {
  Proyecto proyecto = escuela();
  proyecto.horario = {clase(100, kMat6A, Dia::lunes, 0, std::nullopt, true),
                      clase(101, kMat6A, Dia::lunes, 1),
                      clase(102, kMat6A, Dia::lunes, 2, std::nullopt, true)};
  // With true the pinned classes stay; with false they go as well.
  vaciar_clases(proyecto, true);
  EXPECT_THAT(ids_de(proyecto.horario), ElementsAre(id(100), id(102)));
  vaciar_clases(proyecto, false);
  EXPECT_TRUE(proyecto.horario.empty());

  // Keeping the pinned classes when there are none empties the timetable.
  proyecto.horario = {clase(101, kMat6A, Dia::lunes, 1)};
  vaciar_clases(proyecto, true);
  EXPECT_TRUE(proyecto.horario.empty());
}

}  // namespace
}  // namespace orvi

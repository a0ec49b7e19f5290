/*
 * Checks the review that turns a project into an ordered list of findings. Each case starts from
 * the shared sample school, puts classes in its timetable, changes a limit or an assignment where
 * needed, and compares the findings' kinds, classes, positions or exact messages. Clashes and
 * unavailable slots are compared in minutes, because two jornadas can give different times to the
 * same period number. The order of the list is part of what is checked: grave findings come first,
 * then day and period decide. The last case fixes the JSON form of a finding.
 */
#include "horario/revision.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horario/escuela.hpp"
#include "modelo/json.hpp"
#include "modelo/nombres.hpp"

namespace orvi {
namespace {

using namespace prueba;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a fresh school on each call, so a change made by one case can't reach another. The cases
// rely on positions in it: assignments 0, 1 and 2 are Matemáticas of 6 A, Química of 6 A and
// Química of 7 B, and teachers 0 and 1 are Ana and Luis. Reordering the sample school would
// redirect their edits.
Proyecto con_clases(std::vector<Clase> clases) {
  Proyecto proyecto = escuela();
  proyecto.horario = std::move(clases);
  return proyecto;
}

// Keeps the order of the findings, so an ElementsAre on the result checks the sorting as well as
// the texts.
std::vector<std::string> mensajes(const std::vector<Problema>& problemas) {
  std::vector<std::string> textos;
  for (const Problema& problema : problemas) textos.push_back(problema.mensaje);
  return textos;
}

std::vector<TipoProblema> tipos(const std::vector<Problema>& problemas) {
  std::vector<TipoProblema> lista;
  for (const Problema& problema : problemas) lista.push_back(problema.tipo);
  return lista;
}

// Returns copies, so it can be given the temporary list from buscar_problemas and its result stays
// valid afterwards.
std::vector<Problema> de_tipo(const std::vector<Problema>& problemas, TipoProblema tipo) {
  std::vector<Problema> elegidos;
  for (const Problema& problema : problemas) {
    if (problema.tipo == tipo) elegidos.push_back(problema);
  }
  return elegidos;
}

TEST(Revision, SoloCuentanLasClasesConHoraConocida) {
  Proyecto hora_ilegible =
      con_clases({clase(100, kMat6A, Dia::lunes, 1), clase(101, kQui6A, Dia::lunes, 1, kLabA)});
  // Both classes sit in period 1, so one unreadable end is enough to leave neither with a known
  // time.
  hora_ilegible.configuracion.horas[1].fin = "9h";
  // Apart from the empty timetable, these are pairs that would clash if they counted. They fail to
  // count because the assignment is gone, because period 4 lies beyond the principal jornada's
  // periods 0 to 3, or because the end time can't be read.
  const Proyecto casos[] = {
      con_clases({}),
      con_clases({clase(100, kAsignacionBorrada, Dia::lunes, 0),
                  clase(101, kAsignacionBorrada, Dia::lunes, 0)}),
      con_clases({clase(100, kMat6A, Dia::lunes, 4), clase(101, kQui6A, Dia::lunes, 4)}),
      hora_ilegible,
  };
  for (const Proyecto& proyecto : casos) EXPECT_THAT(buscar_problemas(proyecto), IsEmpty());
}

TEST(Revision, ChoqueDeGrupo) {
  // Pinned classes are reviewed like every other.
  const auto problemas = buscar_problemas(con_clases(
      {clase(100, kMat6A, Dia::lunes, 1, kAula1, true), clase(101, kQui6A, Dia::lunes, 1, kLabA)}));
  // The two classes have different teachers and rooms, and Química is in a lab, so the shared
  // group is the one thing left to report.
  ASSERT_EQ(problemas.size(), 1U);
  const Problema& choque = problemas[0];
  EXPECT_EQ(choque.tipo, TipoProblema::grupo);
  EXPECT_TRUE(choque.grave);
  EXPECT_EQ(choque.dia, Dia::lunes);
  // Periods are stored from 0 and written from 1, so 1 here is the 2ª hora of the message.
  EXPECT_EQ(choque.hora, 1);
  EXPECT_THAT(choque.clases, ElementsAre(id(100), id(101)));
  EXPECT_EQ(choque.mensaje,
            "6 A tiene 2 clases a la vez el lunes a la 2ª hora: Matemáticas y Química.");
}

TEST(Revision, LosChoquesSeMidenEnMinutosEntreJornadas) {
  // Ana teaches Matemáticas to 6 A (principal jornada) and Química to 7 B (Tarde).
  struct Caso {
    const char* nombre;
    std::vector<Clase> clases;
    std::vector<std::string> mensajes;
  };
  // Tarde's period 0 runs from 08:30 and the principal period 1 until 09:00, so they overlap for
  // half an hour despite their different numbers. The class that starts first gives the period and
  // is named first, which is why 6 A leads although it is listed second. An end equal to the next
  // start, as at 10:30, is no overlap.
  const Caso casos[] = {
      {"08:00-09:00 y 08:30-09:30",
       {clase(100, kQui7B, Dia::lunes, 0, kLabA), clase(101, kMat6A, Dia::lunes, 1)},
       {"Ana Pérez está en 2 clases a la vez el lunes a la 2ª hora: 6 A y 7 B."}},
      {"09:30-10:30 y 10:30-11:30 se tocan",
       {clase(100, kQui7B, Dia::lunes, 1, kLabA), clase(101, kMat6A, Dia::lunes, 3)},
       {}},
      {"las mismas horas en días distintos",
       {clase(100, kQui7B, Dia::martes, 0, kLabA), clase(101, kMat6A, Dia::lunes, 1)},
       {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(mensajes(buscar_problemas(con_clases(caso.clases))), caso.mensajes);
  }
}

TEST(Revision, UnaTandaNoNecesitaQueTodosSeSolapen) {
  // A 08:00-10:00, B 08:30-09:00 and C 09:30-10:30: C overlaps A only, and joins all the same.
  Proyecto proyecto = escuela();
  const Uuid rara = id(4);
  const Uuid grupo = id(13);
  const Uuid matematicas = id(62);
  proyecto.configuracion.otras_jornadas.push_back(
      {rara, "Rara", {{"08:00", "10:00"}, {"08:30", "09:00"}, {"09:30", "10:30"}}, {}});
  proyecto.grupos.push_back(
      {grupo, std::nullopt, kSede, "9", std::nullopt, "D", std::nullopt, rara});
  proyecto.asignaciones.push_back(asignacion(matematicas, kMatematicas, grupo, kAna, 9, 9, true));
  // Listed out of order on purpose of the check: the finding must come back sorted by start. C
  // starts at 09:30, after B has ended at 09:00 but before A ends at 10:00, so the run has to be
  // measured against the latest end seen so far, not the end of the previous class.
  proyecto.horario = {clase(102, matematicas, Dia::lunes, 2),
                      clase(100, matematicas, Dia::lunes, 0),
                      clase(101, matematicas, Dia::lunes, 1)};

  // Ana teaches the three classes, so the same clash also exists for her as teacher. The filter
  // keeps the group's.
  const auto choques = de_tipo(buscar_problemas(proyecto), TipoProblema::grupo);
  ASSERT_EQ(choques.size(), 1U);
  EXPECT_THAT(choques[0].clases, ElementsAre(id(100), id(101), id(102)));
  EXPECT_EQ(choques[0].hora, 0);
  EXPECT_EQ(choques[0].mensaje,
            "9 D tiene 3 clases a la vez el lunes a la 1ª hora: Matemáticas y Matemáticas y "
            "Matemáticas.");
}

TEST(Revision, LasClasesCompartidas) {
  // Luis teaches Matemáticas to 6 A and 7 B together at 08:00-09:00, while 7 B has Química
  // with Ana at 08:30-09:30.
  Proyecto proyecto = escuela();
  const Uuid compartida = id(64);
  proyecto.asignaciones.push_back(asignacion(compartida, kMatematicas, k6A, kLuis, 3, 3, true));
  proyecto.asignaciones.back().grupos_extra = {k7B};
  // The shared class counts for both of its groups. 6 A has nothing else at that time, while 7 B
  // has two classes from 08:30 to 09:00, so one clash is expected. The teachers differ and give
  // none.
  proyecto.horario = {clase(100, compartida, Dia::lunes, 1),
                      clase(101, kQui7B, Dia::lunes, 0, kLabA)};
  EXPECT_EQ(unir_con_mas(proyecto, proyecto.asignaciones.back()), "6 A + 7 B");
  EXPECT_THAT(mensajes(buscar_problemas(proyecto)),
              ElementsAre("7 B tiene 2 clases a la vez el lunes a la 2ª hora: Matemáticas y "
                          "Química."));

  // With Luis teaching the Química too, his clash names each class by all its groups.
  proyecto.asignaciones[2].docentes_extra = {kLuis};
  EXPECT_THAT(mensajes(de_tipo(buscar_problemas(proyecto), TipoProblema::docente)),
              ElementsAre("Luis Gómez está en 2 clases a la vez el lunes a la 2ª hora: "
                          "6 A + 7 B y 7 B."));
}

TEST(Revision, NombresQueNoExistenYDuenosRepetidos) {
  // A group named twice by one assignment holds its class twice, clashing with itself.
  Proyecto dos_veces = con_clases({clase(100, kMat6A, Dia::lunes, 0)});
  dos_veces.asignaciones[0].grupos_extra = {k6A};
  // Ana holds the class once, so no teacher clash joins the group's.
  const auto repetido = buscar_problemas(dos_veces);
  ASSERT_EQ(repetido.size(), 1U);
  EXPECT_THAT(repetido[0].clases, ElementsAre(id(100), id(100)));
  EXPECT_EQ(repetido[0].mensaje,
            "6 A tiene 2 clases a la vez el lunes a la 1ª hora: Matemáticas y Matemáticas.");

  // A group that does not exist has the empty name, and so has its group text.
  const auto problemas =
      buscar_problemas(con_clases({clase(100, kMatSinGrupo, Dia::lunes, 0, kAula1),
                                   clase(101, kMat6A, Dia::lunes, 0, kAula1)}));
  // The missing group is not merged with 6 A: the two classes share a room and a time but have
  // different group ids, so the room clashes and no group does.
  EXPECT_THAT(mensajes(de_tipo(problemas, TipoProblema::grupo)), IsEmpty());
  EXPECT_THAT(mensajes(de_tipo(problemas, TipoProblema::aula)),
              ElementsAre("El aula Aula 1 tiene 2 grupos a la vez el lunes a la 1ª hora: "
                          " y 6 A."));
  // Here both classes carry the same missing group id, and that is enough for a group clash. The
  // empty name leaves the message starting with a space.
  const auto sin_grupo = buscar_problemas(con_clases(
      {clase(100, kMatSinGrupo, Dia::lunes, 0), clase(101, kMatSinGrupo, Dia::lunes, 0)}));
  EXPECT_EQ(de_tipo(sin_grupo, TipoProblema::grupo).at(0).mensaje,
            " tiene 2 clases a la vez el lunes a la 1ª hora: Matemáticas y Matemáticas.");
}

TEST(Revision, DocenteNoDisponible) {
  // The class runs from 08:00 to 09:00. Ana's principal slot 1 covers exactly that time and
  // Tarde's slot 0 overlaps it from 08:30, so both match the one class and must still be reported
  // once.
  Proyecto proyecto = con_clases({clase(100, kMat6A, Dia::lunes, 1)});
  // Two slots over the same class give one finding; a slot of a deleted jornada or beyond its
  // jornada gives none.
  proyecto.docentes[0].no_disponible = {{Dia::lunes, 1, std::nullopt},
                                        {Dia::lunes, 0, kTarde},
                                        {Dia::lunes, 1, kJornadaBorrada},
                                        {Dia::lunes, 200, std::nullopt}};
  // Luis has no class on lunes, so these slots stay silent until the martes class below. There the
  // principal slot gives his finding and the deleted jornada's adds no second one.
  proyecto.docentes[1].no_disponible = {{Dia::martes, 0, kJornadaBorrada},
                                        {Dia::martes, 0, std::nullopt}};
  EXPECT_THAT(
      mensajes(buscar_problemas(proyecto)),
      ElementsAre("Ana Pérez no puede dar clase el lunes a la 2ª hora (Matemáticas de 6 A)."));

  // Luis teaches Química of 6 A with Ana: both are unavailable, in the order of the teachers.
  proyecto.asignaciones[1].docentes_extra = {kAna};
  proyecto.horario = {clase(101, kQui6A, Dia::martes, 0, kLabB)};
  proyecto.docentes[0].no_disponible.push_back({Dia::martes, 0, std::nullopt});
  const auto problemas = buscar_problemas(proyecto);
  // Ana comes first although she is the extra teacher of the assignment: the order follows the
  // project's list of teachers.
  EXPECT_THAT(
      mensajes(problemas),
      ElementsAre("Ana Pérez no puede dar clase el martes a la 1ª hora (Química de 6 A).",
                  "Luis Gómez no puede dar clase el martes a la 1ª hora (Química de 6 A)."));
  EXPECT_THAT(problemas[0].clases, ElementsAre(id(101)));

  // Nor does the slot of a deleted jornada alone.
  proyecto.docentes[1].no_disponible = {{Dia::martes, 0, kJornadaBorrada}};
  // Ana's slots go too, leaving the deleted jornada's slot as the one thing that could produce a
  // finding.
  proyecto.docentes[0].no_disponible.clear();
  EXPECT_THAT(buscar_problemas(proyecto), IsEmpty());
}

TEST(Revision, AulaEspecial) {
  struct Caso {
    Clase clase;
    bool hallazgo;
  };
  // A missing room and an ordinary one count alike as not being in the special room. Either lab
  // will do for Química of 6 A, which other cases place in kLabA without a finding, and
  // Matemáticas asks for none.
  const Caso casos[] = {
      {clase(100, kQui6A, Dia::lunes, 0), true},
      {clase(100, kQui6A, Dia::lunes, 0, kAula1), true},
      {clase(100, kQui6A, Dia::lunes, 0, kLabB), false},
      {clase(100, kMat6A, Dia::lunes, 0), false},
  };
  for (const Caso& caso : casos) {
    const auto problemas = buscar_problemas(con_clases({caso.clase}));
    if (!caso.hallazgo) {
      EXPECT_THAT(problemas, IsEmpty());
      continue;
    }
    ASSERT_EQ(problemas.size(), 1U);
    EXPECT_EQ(problemas[0].tipo, TipoProblema::aula_especial);
    EXPECT_EQ(problemas[0].mensaje, "Química de 6 A debe darse en su aula especial.");
  }
}

TEST(Revision, SobranHoras) {
  const auto problemas = buscar_problemas(
      con_clases({clase(100, kMat6A, Dia::lunes, 0), clase(101, kMat6A, Dia::martes, 2),
                  clase(102, kMat6A, Dia::martes, 0), clase(103, kMat6A, Dia::jueves, 1)}));
  // Four classes against an intensity of 3 give one finding for the assignment, not one for each
  // class.
  ASSERT_EQ(problemas.size(), 1U);
  const Problema& sobran = problemas[0];
  EXPECT_EQ(sobran.tipo, TipoProblema::sobran_horas);
  EXPECT_TRUE(sobran.grave);
  // The finding lists the four classes, not just the surplus one, sorted by day and then period:
  // lunes 0, martes 0, martes 2, jueves 1. Dropping one of them, as the period 7 class below does,
  // leaves 3 against 3, which is no excess.
  EXPECT_THAT(sobran.clases, ElementsAre(id(100), id(102), id(101), id(103)));
  EXPECT_EQ(sobran.dia, Dia::jueves);  // the last one
  EXPECT_EQ(sobran.hora, 1);
  EXPECT_EQ(sobran.mensaje,
            "Matemáticas de 6 A tiene 4 horas puestas, pero su intensidad es de 3.");

  // A class without a valid time does not count.
  EXPECT_THAT(buscar_problemas(con_clases(
                  {clase(100, kMat6A, Dia::lunes, 0), clase(101, kMat6A, Dia::martes, 2),
                   clase(102, kMat6A, Dia::martes, 7), clase(103, kMat6A, Dia::jueves, 1)})),
              IsEmpty());
}

TEST(Revision, MaximoDelDiaYHorasDobles) {
  // Matemáticas of 6 A, at most 1 a day, no doubles, at periods 2 and 3, where the break
  // after the third period stands between them; and a grave finding on martes.
  Proyecto proyecto =
      con_clases({clase(100, kMat6A, Dia::lunes, 3), clase(101, kMat6A, Dia::lunes, 2),
                  clase(102, kQui6A, Dia::martes, 0)});
  proyecto.asignaciones[0].max_horas_dia = 1;
  auto problemas = buscar_problemas(proyecto);
  // The martes finding precedes the lunes one because being grave outweighs the earlier day. No
  // double hour appears, since the break falls between the two periods.
  EXPECT_THAT(tipos(problemas), ElementsAre(TipoProblema::aula_especial, TipoProblema::maximo_dia));
  EXPECT_FALSE(problemas[1].grave);
  EXPECT_EQ(problemas[1].hora, 2);
  EXPECT_THAT(problemas[1].clases, ElementsAre(id(101), id(100)));
  EXPECT_EQ(problemas[1].mensaje, "Matemáticas de 6 A tiene 2 horas el lunes (el máximo es 1).");

  // The period times stay as they were, so it is the list of breaks that decides whether
  // neighbouring periods count as a double hour.
  proyecto.configuracion.recreos.clear();
  problemas = buscar_problemas(proyecto);
  ASSERT_THAT(tipos(problemas), ElementsAre(TipoProblema::aula_especial, TipoProblema::maximo_dia,
                                            TipoProblema::hora_doble));
  EXPECT_EQ(problemas[2].hora, 2);
  EXPECT_THAT(problemas[2].clases, ElementsAre(id(101), id(100)));
  EXPECT_EQ(problemas[2].mensaje,
            "Matemáticas de 6 A quedó en hora doble el lunes y no se permiten horas dobles.");

  // Three in a row give two.
  proyecto = con_clases({clase(100, kMat6A, Dia::viernes, 0), clase(101, kMat6A, Dia::viernes, 1),
                         clase(102, kMat6A, Dia::viernes, 2)});
  proyecto.asignaciones[0].max_horas_dia = 3;
  problemas = buscar_problemas(proyecto);
  // Neighbours are taken in pairs, 0 with 1 and 1 with 2, so the middle class belongs to both
  // findings. A daily maximum of 3 keeps maximo_dia out of the list.
  ASSERT_THAT(tipos(problemas), ElementsAre(TipoProblema::hora_doble, TipoProblema::hora_doble));
  EXPECT_THAT(problemas[0].clases, ElementsAre(id(100), id(101)));
  EXPECT_THAT(problemas[1].clases, ElementsAre(id(101), id(102)));
}

TEST(Revision, MaximoDelDocente) {
  // Ana on martes: 10:30, 08:30 (Tarde) and 07:00.
  Proyecto proyecto =
      con_clases({clase(100, kMat6A, Dia::martes, 3), clase(101, kQui7B, Dia::martes, 0, kLabA),
                  clase(102, kMat6A, Dia::martes, 0)});
  // No finding appears until the teacher is given a maximum.
  EXPECT_THAT(buscar_problemas(proyecto), IsEmpty());

  proyecto.docentes[0].max_horas_dia = 2;
  const auto problemas = buscar_problemas(proyecto);
  ASSERT_EQ(problemas.size(), 1U);
  EXPECT_EQ(problemas[0].tipo, TipoProblema::maximo_docente);
  EXPECT_FALSE(problemas[0].grave);
  EXPECT_EQ(problemas[0].hora, 0);
  // Classes from both jornadas count together and are sorted by clock time: 07:00, 08:30, 10:30.
  // Period numbers could not decide this, as the first two are both period 0 of their own jornada.
  EXPECT_THAT(problemas[0].clases, ElementsAre(id(102), id(101), id(100)));
  EXPECT_EQ(problemas[0].mensaje, "Ana Pérez tiene 3 horas el martes (su máximo es 2).");
}

TEST(Revision, UnMaximoDeCeroSeComparaTalCual) {
  Proyecto proyecto =
      con_clases({clase(100, kMat6A, Dia::martes, 0), clase(101, kMat6A, Dia::lunes, 0)});
  proyecto.docentes[0].max_horas_dia = 0;
  proyecto.asignaciones[0].max_horas_dia = 0;
  const auto problemas = buscar_problemas(proyecto);
  // Zero is a real limit, not a sign for no limit, so one class already exceeds it: 1 > 0. On the
  // same day and period the teacher's finding comes before the assignment's, and lunes comes first
  // although its class is listed last.
  EXPECT_THAT(tipos(problemas),
              ElementsAre(TipoProblema::maximo_docente, TipoProblema::maximo_dia,
                          TipoProblema::maximo_docente, TipoProblema::maximo_dia));
  EXPECT_EQ(problemas[0].dia, Dia::lunes);
  EXPECT_EQ(problemas[2].dia, Dia::martes);
}

TEST(Revision, GravesPrimeroLuegoPorDiaYHora) {
  // Domingo is no class day; its class is reviewed all the same.
  Proyecto proyecto =
      con_clases({clase(100, kMat6A, Dia::lunes, 0), clase(101, kQui6A, Dia::domingo, 0),
                  clase(102, kQui6A, Dia::lunes, 3)});
  // Makes the earliest class of the week produce a finding that is not grave. It must end up last,
  // behind the grave ones of lunes at period 3 and of domingo.
  proyecto.asignaciones[0].max_horas_dia = 0;
  const auto problemas = buscar_problemas(proyecto);
  EXPECT_THAT(tipos(problemas), ElementsAre(TipoProblema::aula_especial,
                                            TipoProblema::aula_especial, TipoProblema::maximo_dia));
  EXPECT_THAT(problemas[0].clases, ElementsAre(id(102)));
  EXPECT_THAT(problemas[1].clases, ElementsAre(id(101)));
  EXPECT_THAT(problemas[2].clases, ElementsAre(id(100)));
}

TEST(Revision, FormaJsonDeUnHallazgo) {
  const Problema problema{.tipo = TipoProblema::sobran_horas,
                          .grave = true,
                          .dia = Dia::miercoles,
                          .hora = 2,
                          .clases = {id(100), id(171)},
                          .mensaje = "Química de 6 A"};
  // The ids are written in lower-case hexadecimal, so 100 ends in 64 and 171 in ab. The day is
  // written without its accent.
  EXPECT_EQ(a_json(std::vector<Problema>{problema}, Estilo::respuesta),
            R"([{"tipo":"sobran_horas","grave":true,"dia":"miercoles","hora":2,"clases":[)"
            R"("00000000-0000-0000-0000-000000000064","00000000-0000-0000-0000-0000000000ab"],)"
            R"("mensaje":"Química de 6 A"}])");
}

}  // namespace
}  // namespace orvi

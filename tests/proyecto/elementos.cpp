/*
 * Tests validar_y_guardar_elemento, which cleans and checks one element and then adds it to a
 * project in memory or replaces the one with the same id. A table of refusals covers the checks,
 * each case building its element from a fresh school, changing it and expecting one sentence and
 * an untouched project. The tests after it cover what an accepted element looks like once stored,
 * and the helpers for slots and groups that can also be called on their own.
 */
#include "proyecto/elementos.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "apoyo/escuela.hpp"

namespace orvi {
namespace {

using namespace prueba;

template <class T>
T copia_de(const std::vector<T>& lista, const Uuid& id) {
  // The search result is used without a check, so the id has to be in the list.
  return *buscar_por_id(lista, id);
}

// An accepted result gives a fixed text, so a case that is wrongly accepted shows up as a readable
// mismatch.
std::string error_de(const Resultado<>& resultado) {
  return resultado ? std::string("(aceptado)") : resultado.error();
}

using HacerElemento = std::function<Elemento(const Proyecto&)>;

// The stored element of that list and id, changed by `cambio`.
template <class T>
HacerElemento cambiado(std::vector<T> Proyecto::*lista, Uuid id,
                       std::type_identity_t<std::function<void(T&)>> cambio) {
  // Everything is captured by value, because the function is kept in a static table long after the
  // arguments are gone. T is deduced from the list alone: type_identity_t keeps `cambio` out of
  // the deduction, so a plain lambda can be passed for it.
  return [=](const Proyecto& p) {
    // The change is made on a copy, so the project itself is altered only if
    // validar_y_guardar_elemento stores the element.
    T copia = copia_de(p.*lista, id);
    cambio(copia);
    return Elemento(copia);
  };
}

// Starts from the stored mathematics subject, which is valid, so a case fails only for what its
// change breaks.
HacerElemento asignatura(std::function<void(Asignatura&)> cambio) {
  return cambiado(&Proyecto::asignaturas, ids::matematicas, std::move(cambio));
}
// Takes the id, unlike the subject helper, because the cases need groups with different jornadas
// and with or without classes.
HacerElemento grupo(Uuid id, std::function<void(Grupo&)> cambio) {
  return cambiado(&Proyecto::grupos, id, std::move(cambio));
}
HacerElemento docente(std::function<void(Docente&)> cambio) {
  return cambiado(&Proyecto::docentes, ids::ana, std::move(cambio));
}
HacerElemento aula(Uuid id, std::function<void(Aula&)> cambio) {
  return cambiado(&Proyecto::aulas, id, std::move(cambio));
}
// Starts from the mathematics assignment of group 10 A, with its own group, teacher and subject in
// place.
HacerElemento asignacion(std::function<void(Asignacion&)> cambio) {
  return cambiado(&Proyecto::asignaciones, ids::matematicas_10a, std::move(cambio));
}

// Some cases are wrong in two ways on purpose, and the expected sentence shows which check comes
// first. A subject without a name and with a bad colour reports the name, a group without a grade
// and with a deleted site reports the grade, and an assignment without subject and group reports
// the subject.
struct Rechazo {
  std::string caso;
  HacerElemento elemento;
  // The whole sentence is compared, including the names and limits put into it.
  std::string error;
  // Changes the school before the element is built from it. The default does nothing, so only
  // cases that need classes, shared groups or a missing jornada supply one.
  std::function<void(Proyecto&)> preparar = [](Proyecto&) {};
};

// One case per check, in the order in which each kind meets them.
const std::vector<Rechazo>& rechazos() {
  // The limits follow from the school. Five days of 6 periods allow 30 hours a week, and the
  // afternoon's 8 periods allow 40, so 31 and 41 are the first refused. A teacher's daily maximum
  // is bounded by the longest jornada, 8, while an assignment's is bounded by that of its own
  // group, 6 for 10 A. Twelve hours at 2 a day would need six days. An abbreviation counts letters
  // and not bytes, so seven accented ones are one too many.
  static const std::vector<Rechazo> casos = {
      {"sede sin nombre",
       [](const Proyecto&) {
         return Elemento(Sede{id_de(3), {}, " \t "});
       },
       "Falta escribir el nombre de la sede."},
      {"área sin nombre",
       [](const Proyecto&) {
         // A non-breaking space counts as blank. It takes two bytes in UTF-8, so trimming that
         // looked at ASCII blanks alone would accept this name.
         return Elemento(Area{id_de(12), {}, "\u00a0"});
       },
       "Falta escribir el nombre del área."},
      {"asignatura sin nombre y color malo",
       asignatura([](Asignatura& a) { a.nombre = "\u3000", a.color = "rojo"; }),
       "Falta escribir el nombre de la asignatura."},
      {"asignatura sin abreviatura", asignatura([](Asignatura& a) { a.abreviatura = ""; }),
       "Falta escribir la abreviatura."},
      {"abreviatura de siete letras", asignatura([](Asignatura& a) { a.abreviatura = "ÁÉÍÓÚÑA"; }),
       "La abreviatura debe tener máximo 6 letras."},
      {"color de tres cifras", asignatura([](Asignatura& a) { a.color = "#abc"; }),
       "Elige un color para la asignatura."},
      {"color sin almohadilla", asignatura([](Asignatura& a) { a.color = "1a2b3c"; }),
       "Elige un color para la asignatura."},
      {"color con blanco delante", asignatura([](Asignatura& a) { a.color = " #1a2b3c"; }),
       "Elige un color para la asignatura."},
      {"área borrada", asignatura([](Asignatura& a) { a.area_id = id_de(19); }),
       "El área elegida ya no existe."},
      {"aula especial que no es especial", asignatura([](Asignatura& a) {
         // The first room is special and the second is not: one wrong room is enough to refuse the
         // list.
         a.aulas_especiales = {ids::laboratorio, ids::aula};
       }),
       "Una de las aulas elegidas no es un aula especial."},
      {"aula especial borrada", asignatura([](Asignatura& a) { a.aulas_especiales = {id_de(29)}; }),
       "Una de las aulas elegidas no es un aula especial."},
      {"grupo sin grado",
       grupo(ids::grupo_10b, [](Grupo& g) { g.grado = "  ", g.sede_id = id_de(9); }),
       "Falta escribir el grado."},
      {"grupo de sede borrada", grupo(ids::grupo_10b, [](Grupo& g) { g.sede_id = id_de(9); }),
       "La sede elegida ya no existe."},
      {"grupo con aula borrada", grupo(ids::grupo_10b, [](Grupo& g) { g.aula_id = id_de(29); }),
       "El aula elegida ya no existe."},
      {"grupo con aula de otra sede",
       grupo(ids::grupo_10b, [](Grupo& g) { g.aula_id = ids::aula_otra_sede; }),
       "El aula elegida es de otra sede."},
      {"grupo con jornada borrada",
       grupo(ids::grupo_10b, [](Grupo& g) { g.jornada_id = id_de(79); }),
       "La jornada elegida ya no existe."},
      {"grupo con clases que cambia de jornada",
       grupo(ids::grupo_10a, [](Grupo& g) { g.jornada_id = ids::tarde; }),
       "Este grupo ya tiene clases en el horario. Quítalas antes de cambiarle la jornada.",
       [](Proyecto& p) { p.horario.push_back(clase(90, ids::matematicas_10a, Dia::lunes, 0)); }},
      {"grupo compartido con clases que vuelve a la principal",
       grupo(ids::grupo_tarde, [](Grupo& g) { g.jornada_id.reset(); }),
       "Este grupo ya tiene clases en el horario. Quítalas antes de cambiarle la jornada.",
       [](Proyecto& p) {
         // Only a shared group of an assignment that has a class.
         p.asignaciones[0].grupos_extra = {ids::grupo_tarde};
         // This assignment's own group is 10 A, so the class reaches the afternoon group only
         // through grupos_extra.
         p.horario.push_back(clase(90, ids::matematicas_10a, Dia::lunes, 0));
       }},
      {"grupo compartido sin clases que cambia de jornada",
       grupo(ids::grupo_10a, [](Grupo& g) { g.jornada_id = ids::tarde; }),
       "Este grupo tiene clases compartidas con otros grupos. Quítalas antes de cambiarle la "
       "jornada.",
       [](Proyecto& p) { p.asignaciones[0].grupos_extra = {ids::grupo_10b}; }},
      {"grupo repetido en su sede", grupo(ids::grupo_10b, [](Grupo& g) { g.nombre = " a "; }),
       "Ya existe el grupo 10 a en esa sede."},
      {"docente sin nombre", docente([](Docente& d) { d.nombres = ""; }),
       "Falta escribir el nombre del docente."},
      {"docente sin abreviatura", docente([](Docente& d) { d.abreviatura = " \t "; }),
       "Falta escribir la abreviatura del docente."},
      {"docente con abreviatura larga", docente([](Docente& d) { d.abreviatura = "ABCDEFG"; }),
       "La abreviatura debe tener máximo 6 letras."},
      {"docente con máximo 0", docente([](Docente& d) { d.max_horas_dia = 0; }),
       "El máximo de horas por día debe estar entre 1 y 8."},
      {"docente con máximo por encima de la jornada más larga",
       docente([](Docente& d) { d.max_horas_dia = 9; }),
       "El máximo de horas por día debe estar entre 1 y 8."},
      {"aula sin nombre", aula(ids::aula, [](Aula& a) { a.nombre = ""; }),
       "Falta escribir el nombre del aula."},
      {"aula de sede borrada", aula(ids::aula, [](Aula& a) { a.sede_id = id_de(9); }),
       "La sede elegida ya no existe."},
      {"laboratorio que deja de ser especial",
       aula(ids::laboratorio, [](Aula& a) { a.nombre = " Laboratorio 2 ", a.especial = false; }),
       "«Laboratorio 2» está elegida como aula especial de Química. Quítala de allí primero."},
      {"aula de un grupo que pasa a otra sede",
       aula(ids::aula, [](Aula& a) { a.sede_id = ids::otra_sede; }),
       "El grupo 10 A usa esta aula y es de otra sede."},
      {"asignación sin asignatura",
       asignacion([](Asignacion& a) { a.asignatura_id = id_de(39), a.grupo_id = id_de(49); }),
       "Elige una asignatura."},
      {"asignación sin grupo", asignacion([](Asignacion& a) { a.grupo_id = id_de(49); }),
       "Elige un grupo."},
      {"asignación sin docente", asignacion([](Asignacion& a) { a.docente_id = id_de(59); }),
       "Elige un docente."},
      {"grupo compartido borrado", asignacion([](Asignacion& a) {
         // Both lists hold a deleted id, and the expected sentence is about groups, so groups are
         // checked before teachers.
         a.grupos_extra = {id_de(49)}, a.docentes_extra = {id_de(59)};
       }),
       "Uno de los grupos que comparten la clase ya no existe."},
      {"docente compartido borrado",
       asignacion([](Asignacion& a) { a.docentes_extra = {id_de(59)}; }),
       "Uno de los docentes que comparten la clase ya no existe."},
      {"grupos compartidos de otra jornada", asignacion([](Asignacion& a) {
         // 10 B has the principal jornada like the assignment's own group. The afternoon group is
         // the one that does not fit.
         a.grupos_extra = {ids::grupo_10b, ids::grupo_tarde};
       }),
       "Los grupos que comparten una clase deben tener la misma jornada."},
      {"intensidad 0", asignacion([](Asignacion& a) { a.intensidad_horaria = 0; }),
       "La intensidad horaria debe estar entre 1 y 30 horas."},
      {"intensidad 31 con 5 días de 6 horas",
       asignacion([](Asignacion& a) { a.intensidad_horaria = 31; }),
       "La intensidad horaria debe estar entre 1 y 30 horas."},
      {"intensidad en una jornada de 8 horas",
       asignacion([](Asignacion& a) { a.grupo_id = ids::grupo_tarde, a.intensidad_horaria = 41; }),
       "La intensidad horaria debe estar entre 1 y 40 horas."},
      {"grupo cuya jornada ya no existe: la principal",
       asignacion([](Asignacion& a) { a.grupo_id = ids::grupo_tarde, a.intensidad_horaria = 31; }),
       "La intensidad horaria debe estar entre 1 y 30 horas.",
       [](Proyecto& p) { p.configuracion.otras_jornadas.clear(); }},
      {"máximo por día 0", asignacion([](Asignacion& a) { a.max_horas_dia = 0; }),
       "El máximo por día debe estar entre 1 y 6."},
      {"máximo por día 7", asignacion([](Asignacion& a) { a.max_horas_dia = 7; }),
       "El máximo por día debe estar entre 1 y 6."},
      {"no alcanzan los días",
       asignacion([](Asignacion& a) { a.intensidad_horaria = 12, a.max_horas_dia = 2; }),
       "Con máximo 2 por día no alcanzan los días para dar 12 horas."},
      {"horas dobles con máximo 1",
       asignacion([](Asignacion& a) { a.max_horas_dia = 1, a.horas_dobles = true; }),
       "Para horas dobles el máximo por día debe ser 2 o más."},
  };
  return casos;
}

TEST(ValidarYGuardarElemento, RechazaConElPrimerFalloYNoTocaElProyecto) {
  for (const auto& caso : rechazos()) {
    Proyecto proyecto = escuela();
    // Has to come before the element is built, since the element is copied from the prepared
    // project, and before `antes`, so that the preparation does not count as a change.
    caso.preparar(proyecto);
    const auto antes = json_de(proyecto);
    EXPECT_EQ(error_de(validar_y_guardar_elemento(proyecto, caso.elemento(proyecto))), caso.error)
        << caso.caso;
    // The whole project is compared, so a refusal that had already trimmed or stored some field
    // would be noticed.
    EXPECT_EQ(json_de(proyecto), antes) << caso.caso;
  }
}

TEST(ValidarYGuardarElemento, AgregaAlFinalOReemplazaEnSuSitio) {
  Proyecto proyecto = escuela();
  // No site has this id, so it is added after the two existing ones, with its name trimmed.
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, Sede{id_de(3), {}, "  Sede norte "}));
  ASSERT_EQ(proyecto.sedes.size(), 3u);
  EXPECT_EQ(proyecto.sedes[2].nombre, "Sede norte");

  // A repeated name is no error for sites and areas.
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, Area{ids::area, id_de(99), "Humanidades"}));
  // The id was already there, so the area is replaced in place: the count stays at two and the
  // position does not move.
  ASSERT_EQ(proyecto.areas.size(), 2u);
  EXPECT_EQ(proyecto.areas[0].nombre, "Humanidades");
  EXPECT_EQ(proyecto.areas[0].tamsa_id, id_de(99));

  // Making a room special is allowed freely. Only the opposite change is refused, when a subject
  // has chosen the room.
  Aula aula{ids::aula, {}, ids::sede, "\tAula 1B", true};
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, aula));
  EXPECT_EQ(proyecto.aulas[0].nombre, "Aula 1B");
  EXPECT_TRUE(proyecto.aulas[0].especial);
}

TEST(ValidarYGuardarElemento, Asignatura) {
  Proyecto proyecto = escuela();
  Asignatura asignatura{id_de(32),
                        {},
                        {},
                        " Física ",
                        " ÁÉÍÓÚÑ",
                        "#Aa09fF",
                        {ids::sala, ids::laboratorio, ids::sala},
                        Preferencia::no_ultima};
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, asignatura));
  // A reference into the list, valid only until another subject is added, since that may move the
  // elements.
  const auto& guardada = proyecto.asignaturas.back();
  EXPECT_EQ(guardada.nombre, "Física");
  EXPECT_EQ(guardada.abreviatura, "ÁÉÍÓÚÑ");  // six letters in twelve bytes
  // Both letter cases of the hexadecimal digits are accepted, and the text is stored as typed.
  EXPECT_EQ(guardada.color, "#Aa09fF");
  // Sent as sala, laboratorio, sala: the repeat is dropped and the rest is put in order of id.
  EXPECT_EQ(guardada.aulas_especiales, (std::vector<Uuid>{ids::laboratorio, ids::sala}));
  EXPECT_EQ(guardada.preferencia, Preferencia::no_ultima);
}

TEST(ValidarYGuardarElemento, Grupo) {
  Proyecto proyecto = escuela();
  // An empty name is accepted; the same display name in another site too.
  Grupo jardin{id_de(44), {}, ids::sede, " Jardín ", {}, "  ", {}, {}};
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, jardin));
  EXPECT_EQ(proyecto.grupos.back().grado, "Jardín");
  // Two blanks are trimmed to an empty name. Unlike the grade, a group's name may be empty.
  EXPECT_EQ(proyecto.grupos.back().nombre, "");
  Grupo otro_10a{id_de(45), {}, ids::otra_sede, "10", {}, "A", {}, {}};
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, otro_10a));

  // Re-saving a group unchanged does not collide with itself; a group with classes may change
  // anything but its jornada.
  proyecto.horario.push_back(clase(90, ids::matematicas_10a, Dia::lunes, 0));
  // The copy keeps its id and its jornada. The search for repeated groups has to skip that id, or
  // the group would be refused as a repeat of itself, and the jornada check must look at a change
  // and not merely at the presence of classes.
  auto g = copia_de(proyecto.grupos, ids::grupo_10a);
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, g));
  g.aula_id.reset();
  g.nombre = "A1";
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, g));
  EXPECT_EQ(proyecto.grupos[0].nombre, "A1");
  EXPECT_FALSE(proyecto.grupos[0].aula_id);

  // Without classes and shared assignments, the jornada may change.
  auto b = copia_de(proyecto.grupos, ids::grupo_10b);
  // The only class in the timetable belongs to 10 A, so nothing ties 10 B to its jornada.
  b.jornada_id = ids::tarde;
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, b));
  EXPECT_EQ(proyecto.grupos[1].jornada_id, ids::tarde);
}

TEST(ValidarYGuardarElemento, DocenteLimpiaSusFranjas) {
  Proyecto proyecto = escuela();
  // Period 7 exists only in the afternoon's eight periods. The same slot in the principal jornada
  // would be discarded.
  const Franja tarde_7{Dia::martes, 7, ids::tarde};
  Docente docente{id_de(52),
                  {},
                  " Marta ",
                  "  ",
                  "MR",
                  {
                      {Dia::viernes, 5, {}},
                      tarde_7,
                      {Dia::sabado, 0, {}},        // not a class day
                      {Dia::lunes, 6, {}},         // beyond the principal jornada's 6
                      {Dia::lunes, 0, id_de(79)},  // a jornada that no longer exists
                      {Dia::lunes, 2, {}},
                      {Dia::viernes, 5, {}},
                  },
                  {{Dia::lunes, 2, {}}, {Dia::jueves, 1, {}}, {Dia::lunes, 3, {}}},
                  8};
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, docente));
  const auto& guardado = proyecto.docentes.back();
  EXPECT_EQ(guardado.nombres, "Marta");
  EXPECT_EQ(guardado.apellidos, "");
  // Seven slots become three. Three are dropped for their day, period or jornada, viernes 5 is
  // kept once, and the rest is sorted with the principal jornada before the afternoon. Slots that
  // do not fit are removed silently and are no reason for a refusal.
  EXPECT_EQ(guardado.no_disponible,
            (std::vector<Franja>{{Dia::lunes, 2, {}}, {Dia::viernes, 5, {}}, tarde_7}));
  // Lunes 2 is already unavailable, so it is taken out of the slots to avoid, and the other two
  // are sorted.
  EXPECT_EQ(guardado.evitar, (std::vector<Franja>{{Dia::lunes, 3, {}}, {Dia::jueves, 1, {}}}));
  // Eight is the highest value accepted, the length of the longest jornada; the table above shows
  // 9 refused.
  EXPECT_EQ(guardado.max_horas_dia, 8);

  // Two teachers with the same names and abbreviations are both accepted.
  docente.id = id_de(53);
  // The maximum is optional: with no value there is nothing to check against the limits.
  docente.max_horas_dia.reset();
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, docente));
  EXPECT_EQ(proyecto.docentes.size(), 4u);
}

TEST(ValidarYGuardarElemento, AsignacionNormalizaLasCompartidas) {
  Proyecto proyecto = escuela();
  // Added straight to the list, without validation, only so that the assignment has a second group
  // of the same jornada to share with.
  proyecto.grupos.push_back({id_de(44), {}, ids::sede, "10", {}, "C", {}, {}});
  auto a = copia_de(proyecto.asignaciones, ids::matematicas_10a);
  // Holds the assignment's own group and one group twice. Neither is refused: both are cleaned
  // away, and what stays is sorted by id, which puts 10 B before the new group.
  a.grupos_extra = {id_de(44), ids::grupo_10a, ids::grupo_10b, id_de(44)};
  // Ana already teaches the assignment, so she is dropped from the extra teachers, and Luis is
  // kept once.
  a.docentes_extra = {ids::luis, ids::ana, ids::luis};
  // Thirty hours at 6 a day fill all five days, so both numbers are at their highest allowed
  // value. Double hours need a maximum of 2 or more, which 6 meets.
  a.intensidad_horaria = 30;
  a.max_horas_dia = 6;
  a.horas_dobles = true;
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, a));
  const auto& guardada = proyecto.asignaciones[0];
  EXPECT_EQ(guardada.grupos_extra, (std::vector<Uuid>{ids::grupo_10b, id_de(44)}));
  EXPECT_EQ(guardada.docentes_extra, (std::vector<Uuid>{ids::luis}));

  a.grupos_extra.clear();
  a.intensidad_horaria = 10;
  // The lower edge of the check on days: these numbers fit exactly, while 12 hours at the same
  // maximum are refused in the table.
  a.max_horas_dia = 2;
  ASSERT_TRUE(validar_y_guardar_elemento(proyecto, a));  // 2 a day on 5 days gives 10
}

TEST(Franjas, ValidezOrdenYDescarte) {
  const Configuracion configuracion = escuela().configuracion;
  // Periods are counted from 0, so the last valid one is 5 in a jornada of six and 7 in the
  // afternoon's eight.
  EXPECT_TRUE(franja_valida(configuracion, {Dia::viernes, 5, {}}));
  EXPECT_FALSE(franja_valida(configuracion, {Dia::viernes, 6, {}}));
  EXPECT_TRUE(franja_valida(configuracion, {Dia::viernes, 7, ids::tarde}));
  EXPECT_FALSE(franja_valida(configuracion, {Dia::viernes, 8, ids::tarde}));
  EXPECT_FALSE(franja_valida(configuracion, {Dia::domingo, 0, {}}));
  // A slot of an unknown jornada is invalid. It does not fall back to the principal one, as an
  // assignment whose group has lost its jornada does.
  EXPECT_FALSE(franja_valida(configuracion, {Dia::lunes, 0, id_de(79)}));

  std::vector<Franja> franjas = {{Dia::lunes, 0, id_de(72)},
                                 {Dia::martes, 1, {}},
                                 {Dia::lunes, 3, id_de(71)},
                                 {Dia::lunes, 4, {}},
                                 {Dia::lunes, 1, {}}};
  // The order is by jornada first, with the principal one, which has no id, ahead of the others by
  // id, and then by day and period. That is why lunes 3 of another jornada comes after martes 1 of
  // the principal.
  ordenar_franjas(franjas);
  EXPECT_EQ(franjas, (std::vector<Franja>{{Dia::lunes, 1, {}},
                                          {Dia::lunes, 4, {}},
                                          {Dia::martes, 1, {}},
                                          {Dia::lunes, 3, id_de(71)},
                                          {Dia::lunes, 0, id_de(72)}}));

  std::vector<Franja> evitar = {
      {Dia::jueves, 0, {}}, {Dia::lunes, 1, {}}, {Dia::lunes, 1, id_de(71)}, {Dia::martes, 0, {}}};
  // A slot is a repeat only if day, period and jornada all match. Lunes 1 of the principal goes
  // and lunes 1 of jornada 71 stays. The slots left keep their order, so sorting is a separate
  // step.
  descartar_franjas_repetidas(evitar, franjas);
  EXPECT_EQ(evitar, (std::vector<Franja>{
                        {Dia::jueves, 0, {}}, {Dia::lunes, 1, id_de(71)}, {Dia::martes, 0, {}}}));
}

TEST(Franjas, GruposYSusClases) {
  Proyecto p = escuela();
  // Tells whether a listed group has a jornada other than the one given, where an empty value
  // stands for the principal. The same afternoon group therefore gives opposite answers in the
  // next two lines.
  EXPECT_FALSE(grupos_con_otra_jornada(std::vector{ids::grupo_10a, ids::grupo_10b}, p, {}));
  EXPECT_TRUE(grupos_con_otra_jornada(std::vector{ids::grupo_tarde}, p, {}));
  EXPECT_FALSE(grupos_con_otra_jornada(std::vector{ids::grupo_tarde}, p, ids::tarde));

  // Having an assignment is not enough: 10 A has one, but without a class in the timetable the
  // answer is no.
  EXPECT_FALSE(grupo_tiene_clases(p.asignaciones, ids::grupo_10a, p.horario));
  p.horario.push_back(clase(90, ids::quimica_10b, Dia::lunes, 0));
  // The class added belongs to chemistry of 10 B, so it counts for that group alone.
  EXPECT_FALSE(grupo_tiene_clases(p.asignaciones, ids::grupo_10a, p.horario));
  EXPECT_TRUE(grupo_tiene_clases(p.asignaciones, ids::grupo_10b, p.horario));

  EXPECT_FALSE(grupo_comparte_clases(p.asignaciones, ids::grupo_10b));
  // Sharing is read from the assignments, with no timetable involved. It holds in both directions,
  // for the group that owns the assignment and for the one added to it, and leaves 10 A out.
  p.asignaciones[1].grupos_extra = {ids::grupo_otra_sede};
  EXPECT_TRUE(grupo_comparte_clases(p.asignaciones, ids::grupo_10b));
  EXPECT_TRUE(grupo_comparte_clases(p.asignaciones, ids::grupo_otra_sede));
  EXPECT_FALSE(grupo_comparte_clases(p.asignaciones, ids::grupo_10a));

  // A new id with the name "b" against the stored "B": letter case is ignored when names are
  // compared, and the same name in another site is no repeat.
  Grupo repetido{id_de(44), {}, ids::sede, "10", {}, "b", {}, {}};
  EXPECT_TRUE(grupo_repetido_en_sede(p.grupos, repetido));
  repetido.sede_id = ids::otra_sede;
  EXPECT_FALSE(grupo_repetido_en_sede(p.grupos, repetido));
  // A stored group compared with its own list is not its own repeat, which is what lets it be
  // saved again.
  EXPECT_FALSE(grupo_repetido_en_sede(p.grupos, p.grupos[1]));
}

}  // namespace
}  // namespace orvi

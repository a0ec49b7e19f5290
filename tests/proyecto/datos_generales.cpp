/*
 * Tests cambiar_datos_generales, which replaces the school's name, year and configuration in a
 * project held in memory. The new values are checked first, and a refusal leaves the project as it
 * was. Once accepted, a smaller configuration also prunes the classes and teacher slots that no
 * longer fit, each judged by the jornada it belongs to.
 */
#include "proyecto/datos_generales.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/escuela.hpp"

namespace orvi {
namespace {

using namespace prueba;

std::string error_de(const Resultado<>& resultado) {
  return resultado ? std::string("(aceptado)") : resultado.error();
}

// Sends the name and year back unchanged, so the outcome depends on the configuration alone.
Resultado<> actualizar(Proyecto& p, Configuracion configuracion) {
  return cambiar_datos_generales(p, p.institucion, p.anio_lectivo, std::move(configuracion));
}

TEST(ActualizarDatosGenerales, NombresObligatoriosYGuardadosTalComoLlegan) {
  Proyecto p = escuela();
  // Set so that its loss can be seen further down, when an institution without the id is sent.
  p.institucion.tamsa_id = id_de(100);
  EXPECT_EQ(error_de(cambiar_datos_generales(p, {{}, " "}, {{}, "2028"}, p.configuracion)),
            "Falta escribir el nombre del colegio.");
  EXPECT_EQ(error_de(cambiar_datos_generales(p, {{}, "Otro"}, {{}, "\t"}, p.configuracion)),
            "Falta escribir el año escolar.");
  // The second call had a valid name and failed on the year, and the name was still not stored:
  // nothing is written before the checks pass.
  EXPECT_EQ(p.institucion.nombre, "Colegio San José");

  Configuracion configuracion = p.configuracion;
  // Six entries with martes twice, of which five are stored.
  configuracion.dias = {Dia::martes,    Dia::lunes,  Dia::martes,
                        Dia::miercoles, Dia::jueves, Dia::viernes};
  configuracion.nombre_jornada = " Mañana ";
  ASSERT_TRUE(
      cambiar_datos_generales(p, {{}, " Liceo Nuevo "}, {id_de(101), " 2028 "}, configuracion));
  EXPECT_EQ(p.institucion.nombre, "Liceo Nuevo");
  EXPECT_FALSE(p.institucion.tamsa_id);  // what is sent is what is stored
  EXPECT_EQ(p.anio_lectivo.nombre, "2028");
  EXPECT_EQ(p.anio_lectivo.tamsa_id, id_de(101));
  EXPECT_EQ(p.configuracion.dias.size(), 5u);
  EXPECT_EQ(p.configuracion.nombre_jornada, "Mañana");
}

TEST(ActualizarDatosGenerales, RechazaConfiguracionesInvalidasSinTocarNada) {
  Proyecto p = escuela();
  // Period numbers start at 0, so this class sits in the last of six. It is there to show that a
  // refused configuration prunes nothing.
  p.horario.push_back(clase(90, ids::matematicas_10a, Dia::lunes, 5));
  const Proyecto original = p;
  Configuracion sin_dias = p.configuracion;
  sin_dias.dias.clear();
  EXPECT_EQ(error_de(actualizar(p, sin_dias)), "Elige al menos un día de clase.");
  Configuracion hora_mala = p.configuracion;
  hora_mala.horas[5].fin = "25:00";
  EXPECT_EQ(error_de(actualizar(p, hora_mala)),
            "«25:00» no es una hora válida. Usa el formato 07:30.");
  EXPECT_EQ(json_de(p), json_de(original));
}

TEST(ActualizarDatosGenerales, NoQuitaUnaJornadaQueUnGrupoUsa) {
  Proyecto p = escuela();
  Configuracion sin_tarde = p.configuracion;
  sin_tarde.otras_jornadas.clear();
  // 11 T has no assignment and no class, and still keeps its jornada.
  EXPECT_EQ(error_de(actualizar(p, sin_tarde)),
            "El grupo 11 T usa una jornada que quitaste. Cámbialo de jornada primero.");
  EXPECT_EQ(p.configuracion.otras_jornadas.size(), 1u);

  // A jornada that no group uses may go.
  p.grupos[2].jornada_id.reset();
  ASSERT_TRUE(actualizar(p, sin_tarde));
  EXPECT_TRUE(p.configuracion.otras_jornadas.empty());
}

TEST(ActualizarDatosGenerales, QuitarUnDiaPodaClasesYFranjas) {
  Proyecto p = escuela();
  // Exactly what four days of six periods give, so this assignment must not stand in the way of
  // the shorter week.
  p.asignaciones[0].intensidad_horaria = 24;
  p.docentes[0].no_disponible = {
      {Dia::lunes, 0, {}}, {Dia::viernes, 1, {}}, {Dia::viernes, 1, ids::tarde}};
  p.docentes[0].evitar = {{Dia::jueves, 2, {}}, {Dia::jueves, 2, {}}, {Dia::viernes, 0, {}}};
  // Classes 90 and 92 fall on the removed day and go, whatever their period or the extra flag on
  // 90. Class 91 is on lunes and stays.
  p.horario = {clase(90, ids::matematicas_10a, Dia::viernes, 0, {}, true),
               clase(91, ids::matematicas_10a, Dia::lunes, 0),
               clase(92, ids::quimica_10b, Dia::viernes, 3)};
  Configuracion cuatro_dias = p.configuracion;
  // Removes viernes, the last of the five days.
  cuatro_dias.dias.pop_back();

  p.asignaciones[1].intensidad_horaria = 25;  // 4 days of 6 periods give 24
  EXPECT_EQ(error_de(actualizar(p, cuatro_dias)),
            "La nueva jornada solo tiene 24 horas a la semana, pero hay asignaciones de 25 horas. "
            "Bájales la intensidad primero.");
  p.asignaciones[1].intensidad_horaria = 2;

  ASSERT_TRUE(actualizar(p, cuatro_dias));
  // Both viernes slots go, the one of the principal jornada and the one of the afternoon.
  EXPECT_EQ(p.docentes[0].no_disponible, (std::vector<Franja>{{Dia::lunes, 0, {}}}));
  // Repeats stay: only saving a teacher removes them.
  EXPECT_EQ(p.docentes[0].evitar,
            (std::vector<Franja>{{Dia::jueves, 2, {}}, {Dia::jueves, 2, {}}}));
  ASSERT_EQ(p.horario.size(), 1u);
  EXPECT_EQ(p.horario[0].id, id_de(91));
}

TEST(ActualizarDatosGenerales, AcortarUnaJornadaSoloPodaLaSuya) {
  Proyecto p = escuela();
  // Moves chemistry to the afternoon group, so its classes are measured against that jornada's
  // eight periods and not the principal's six.
  p.asignaciones[1].grupo_id = ids::grupo_tarde;
  p.docentes[1].no_disponible = {
      {Dia::lunes, 7, ids::tarde}, {Dia::lunes, 5, {}}, {Dia::lunes, 6, ids::tarde}};
  p.horario = {clase(90, ids::quimica_10b, Dia::lunes, 7),
               clase(91, ids::quimica_10b, Dia::lunes, 6),
               clase(92, ids::matematicas_10a, Dia::lunes, 5)};
  Configuracion mas_corta = p.configuracion;
  // Seven periods leave 0 to 6 valid. Class 90 in period 7 goes and class 91 in period 6 stays,
  // while class 92 belongs to the principal jornada and is not affected.
  mas_corta.otras_jornadas[0].horas.pop_back();  // 8 to 7 periods
  ASSERT_TRUE(actualizar(p, mas_corta));
  EXPECT_EQ(p.docentes[1].no_disponible,
            (std::vector<Franja>{{Dia::lunes, 5, {}}, {Dia::lunes, 6, ids::tarde}}));
  ASSERT_EQ(p.horario.size(), 2u);
  EXPECT_EQ(p.horario[0].id, id_de(91));
  EXPECT_EQ(p.horario[1].id, id_de(92));
}

TEST(ActualizarDatosGenerales, ClasesSinAsignacionOSinGrupo) {
  Proyecto p = escuela();
  // Chemistry's group is gone: its classes are judged in the principal jornada.
  p.asignaciones[1].grupo_id = id_de(49);
  // Class 90 has no assignment and is dropped. Judged by six periods, class 91 in period 5 stays
  // and class 92 in period 6 goes.
  p.horario = {clase(90, id_de(69), Dia::lunes, 0), clase(91, ids::quimica_10b, Dia::lunes, 5),
               clase(92, ids::quimica_10b, Dia::lunes, 6)};
  // The configuration is the same as before, yet the pruning still runs: it is not tied to a
  // change of days or periods.
  ASSERT_TRUE(cambiar_datos_generales(p, {{}, "Otro nombre"}, p.anio_lectivo, p.configuracion));
  ASSERT_EQ(p.horario.size(), 1u);
  EXPECT_EQ(p.horario[0].id, id_de(91));
}

}  // namespace
}  // namespace orvi

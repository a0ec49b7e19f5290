/*
 * Checks how jornadas are read, validated and looked up. Clock texts become minutes since
 * midnight, and validation uses those to compare periods and breaks within one jornada before
 * whole configurations are checked. Validation also tidies what it is given: it sorts days and
 * breaks, trims names and fills in the principal name, so callers must pass objects they are
 * willing to see changed. The principal jornada has no id, and the lookups use that absence to
 * stand for it.
 */
#include "modelo/jornadas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/escuela.hpp"

namespace orvi {
namespace {

using prueba::horas_seguidas;
using prueba::id_de;

// Five class days, so the weekly slots of a jornada are five times its number of periods.
Configuracion semana(int periodos = 6) {
  Configuracion configuracion;
  configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves, Dia::viernes};
  configuracion.horas = horas_seguidas(periodos);
  return configuracion;
}

// An accepted result becomes a text that matches no expected error, so a wrong acceptance appears
// readably in the failure.
std::string error_de(const Resultado<>& resultado) {
  return resultado ? std::string("(aceptado)") : resultado.error();
}

TEST(LeerHora, AceptaHorasYMinutosConSignoCerosYBlancos) {
  // The value is hours times 60 plus minutes: 7:5 is 7 * 60 + 5 = 425, not 7:50. Leading zeros and
  // a plus sign are allowed in both parts, and the blanks trimmed from the ends include Unicode
  // ones.
  const std::vector<std::pair<std::string, std::uint32_t>> casos = {
      {"07:30", 450},
      {" \t07:30\u00a0\n", 450},
      {"7:30", 450},
      {"007:030", 450},
      {"7:5", 425},
      {"+7:+30", 450},
      {"23:59", 1439},
      {"0:0", 0},
      {"\u300012:00\u2003", 720},
  };
  for (const auto& [texto, minutos] : casos) {
    const auto leida = leer_hora(texto);
    ASSERT_TRUE(leida) << texto << ": " << leida.error();
    EXPECT_EQ(*leida, minutos) << texto;
  }
}

TEST(LeerHora, RechazaLoQueNoEsUnaHoraCitandoElTextoTalCual) {
  // Blanks inside the text, a minus sign, an empty part and digits outside ASCII are refused. The
  // long numbers check overflow: 4294967296 is 2^32, which would wrap to 0 in 32 bits and pass as
  // 7:00.
  for (const std::string texto :
       {"07.30", "07h30", "-7:30", "7:-30", ":30", "7:", "07:30:00", "24:00", "12:60", "", "+:30",
        "7 :30", "7: 30", "٠٧:٣٠", "99999999999:00", "7:4294967296", "siete"}) {
    const auto leida = leer_hora(texto);
    ASSERT_FALSE(leida) << texto;
    EXPECT_EQ(leida.error(), "«" + texto + "» no es una hora válida. Usa el formato 07:30.");
  }
  // Blanks are skipped for reading but kept in the quotation.
  EXPECT_EQ(leer_hora("  25:00 ").error(),
            "«  25:00 » no es una hora válida. Usa el formato 07:30.");
}

TEST(ValidarJornada, AceptaHorasContiguasConHuecosYRecreosQueTocanSusVecinas) {
  std::vector<Hora> horas = {
      {"07:00", "07:50"}, {"07:50", "08:40"}, {"09:00", "09:50"}, {"10:00", "10:50"}};
  // The first number counts periods from 1: a break after period 3 lies between the third, ending
  // at 09:50, and the fourth, starting at 10:00. Touching both neighbours is allowed. The breaks
  // are given in reverse to show that validation sorts them in place.
  std::vector<Recreo> recreos = {{3, "09:50", "10:00"}, {2, "08:40", "09:00"}};
  EXPECT_TRUE(validar_jornada(horas, recreos, ""));
  ASSERT_EQ(recreos.size(), 2u);
  EXPECT_EQ(recreos[0].despues_de, 2);
  EXPECT_EQ(recreos[1].despues_de, 3);
}

TEST(ValidarJornada, DaElPrimerFalloConSuSufijo) {
  const std::string sufijo = " de «Tarde»";
  struct Caso {
    std::vector<Hora> horas;
    std::vector<Recreo> recreos;
    std::string error;
  };
  // Periods are checked in order, and an end equal to the start is already refused. A break's
  // position must lie from 1 to one less than the number of periods, so 0 and 3 both fail with
  // three periods. Its times must then fit the gap: with 07:50 to 08:10 free, starting at 07:49 or
  // ending at 08:11 is a minute too much. The message about an unreadable time carries no suffix.
  const std::vector<Caso> casos = {
      {{}, {}, "La jornada de «Tarde» necesita al menos una hora de clase."},
      {{{"07:00", "7.50"}}, {}, "«7.50» no es una hora válida. Usa el formato 07:30."},
      {{{"07:00", "07:00"}}, {}, "La hora 1 de «Tarde» termina antes de empezar."},
      {{{"07:00", "07:50"}, {"08:00", "07:55"}},
       {},
       "La hora 2 de «Tarde» termina antes de empezar."},
      {{{"07:00", "07:50"}, {"07:49", "08:40"}},
       {},
       "La hora 2 de «Tarde» empieza antes de que termine la anterior."},
      // With one period no break fits anywhere.
      {horas_seguidas(1), {{1, "07:50", "08:00"}}, "Hay un recreo fuera de la jornada de «Tarde»."},
      {horas_seguidas(3), {{0, "07:00", "07:10"}}, "Hay un recreo fuera de la jornada de «Tarde»."},
      {horas_seguidas(3), {{3, "09:30", "09:40"}}, "Hay un recreo fuera de la jornada de «Tarde»."},
      {horas_seguidas(3), {{1, "07:50", "x"}}, "«x» no es una hora válida. Usa el formato 07:30."},
      {horas_seguidas(3),
       {{1, "07:50", "07:50"}},
       "El recreo después de la hora 1 de «Tarde» no cuadra con las horas."},
      {{{"07:00", "07:50"}, {"08:10", "09:00"}},
       {{1, "07:49", "08:00"}},
       "El recreo después de la hora 1 de «Tarde» no cuadra con las horas."},
      {{{"07:00", "07:50"}, {"08:10", "09:00"}},
       {{1, "07:55", "08:11"}},
       "El recreo después de la hora 1 de «Tarde» no cuadra con las horas."},
  };
  // Taken by copy because validation may reorder the breaks and the table is const.
  for (auto caso : casos) {
    EXPECT_EQ(error_de(validar_jornada(caso.horas, caso.recreos, sufijo)), caso.error);
  }
}

TEST(ValidarJornada, NoComparaLosRecreosEntreSi) {
  const std::vector<Hora> horas = {{"07:00", "07:50"}, {"08:20", "09:10"}};
  // The two breaks overlap from 08:00 to 08:10, yet each one fits the gap from 07:50 to 08:20.
  std::vector<Recreo> recreos = {{1, "07:50", "08:10"}, {1, "08:00", "08:20"}};
  EXPECT_TRUE(validar_jornada(horas, recreos, ""));
  EXPECT_EQ(recreos[0].inicio, "07:50");  // equal despues_de keep their order
}

TEST(ValidarConfiguracion, NormalizaDiasNombresYRecreos) {
  Configuracion configuracion = semana(4);
  configuracion.dias = {Dia::viernes, Dia::lunes, Dia::viernes};
  configuracion.nombre_jornada = " \u00a0 ";
  configuracion.horas = {
      {"07:00", "07:50"}, {"08:00", "08:50"}, {"09:00", "09:50"}, {"10:00", "10:50"}};
  configuracion.recreos = {{3, "09:50", "10:00"}, {1, "07:50", "08:00"}, {2, "08:50", "09:00"}};
  configuracion.otras_jornadas.push_back({id_de(1), "  Tarde ", horas_seguidas(2, 13 * 60), {}});

  // The assertions below read the same object, since the tidied values are written back into it.
  ASSERT_TRUE(validar_configuracion(configuracion));
  EXPECT_EQ(configuracion.dias, (std::vector<Dia>{Dia::lunes, Dia::viernes}));
  // A name of blanks alone, including the no-break space, counts as empty and takes the default.
  EXPECT_EQ(configuracion.nombre_jornada, "Jornada principal");
  std::vector<int> orden;
  for (const auto& recreo : configuracion.recreos) orden.push_back(recreo.despues_de);
  EXPECT_EQ(orden, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(configuracion.otras_jornadas[0].nombre, "Tarde");
}

TEST(ValidarConfiguracion, RechazaEnOrden) {
  {
    Configuracion sin_nada;
    EXPECT_EQ(error_de(validar_configuracion(sin_nada)), "Elige al menos un día de clase.");
  }
  {
    Configuracion sin_horas = semana();
    sin_horas.horas.clear();
    EXPECT_EQ(error_de(validar_configuracion(sin_horas)),
              "La jornada necesita al menos una hora de clase.");
  }
  {
    Configuracion sin_nombre = semana();
    sin_nombre.otras_jornadas.push_back({id_de(1), "\t", horas_seguidas(2), {}});
    // Unlike the principal jornada, another one gets no default: a name that is empty after
    // trimming is an error.
    EXPECT_EQ(error_de(validar_configuracion(sin_nombre)),
              "Falta escribir el nombre de la jornada.");
  }
  {
    // An empty principal name counts as "Jornada principal" when names are compared.
    Configuracion repetida = semana();
    repetida.nombre_jornada = "";
    repetida.otras_jornadas.push_back({id_de(1), " JORNADA Principal  ", horas_seguidas(2), {}});
    // Names are compared without case or outer blanks, and the message quotes the later one
    // trimmed but in its own capitals.
    EXPECT_EQ(error_de(validar_configuracion(repetida)),
              "Hay dos jornadas llamadas «JORNADA Principal».");
  }
  {
    Configuracion repetida = semana();
    repetida.otras_jornadas.push_back({id_de(1), "Tarde", horas_seguidas(2), {}});
    repetida.otras_jornadas.push_back({id_de(2), "TARDE", horas_seguidas(2), {}});
    EXPECT_EQ(error_de(validar_configuracion(repetida)), "Hay dos jornadas llamadas «TARDE».");
  }
  {
    // Accents are not folded: "Mañana" and "Manana" are two names.
    Configuracion distintas = semana();
    distintas.otras_jornadas.push_back({id_de(1), "Mañana", horas_seguidas(2), {}});
    distintas.otras_jornadas.push_back({id_de(2), "Manana", horas_seguidas(2), {}});
    EXPECT_TRUE(validar_configuracion(distintas));
  }
  {
    Configuracion mala = semana();
    mala.otras_jornadas.push_back({id_de(1), " Tarde", {{"13:00", "12:00"}}, {}});
    // The suffix uses the trimmed name. The principal jornada's errors carry none, as in the case
    // without periods above.
    EXPECT_EQ(error_de(validar_configuracion(mala)),
              "La hora 1 de «Tarde» termina antes de empezar.");
  }
}

TEST(Jornadas, VistasBusquedaYFranjasPorSemana) {
  Configuracion configuracion = semana(7);
  configuracion.nombre_jornada = "Mañana";
  configuracion.otras_jornadas.push_back({id_de(1), "Tarde", horas_seguidas(5), {}});
  configuracion.otras_jornadas.push_back({id_de(2), "Noche", horas_seguidas(3), {}});

  // The principal jornada comes first, followed by the others in their stored order.
  const auto vistas = lista_jornadas(configuracion);
  ASSERT_EQ(vistas.size(), 3u);
  EXPECT_EQ(vistas[0].nombre, "Mañana");
  EXPECT_FALSE(vistas[0].id);
  EXPECT_EQ(vistas[2].nombre, "Noche");
  EXPECT_EQ(vistas[2].id, id_de(2));
  EXPECT_EQ(vistas[1].horas.size(), 5u);

  EXPECT_EQ(buscar_jornada(configuracion, std::nullopt)->nombre, "Mañana");
  EXPECT_EQ(buscar_jornada(configuracion, id_de(1))->nombre, "Tarde");
  // An unknown id finds nothing here and does not fall back to the principal jornada, as the
  // lookup by group does.
  EXPECT_FALSE(buscar_jornada(configuracion, id_de(9)));

  // Days times periods: 5 * 7 = 35 for the principal and 5 * 3 = 15 for Noche. An unknown jornada
  // offers 0 slots.
  EXPECT_EQ(franjas_por_semana(configuracion, std::nullopt), 35u);
  EXPECT_EQ(franjas_por_semana(configuracion, id_de(2)), 15u);
  EXPECT_EQ(franjas_por_semana(configuracion, id_de(9)), 0u);
}

TEST(Jornadas, JornadaDelGrupoCaeEnLaPrincipal) {
  Proyecto proyecto;
  proyecto.configuracion = semana(7);
  proyecto.configuracion.otras_jornadas.push_back({id_de(1), "Tarde", horas_seguidas(5), {}});
  Grupo de_tarde;
  de_tarde.id = id_de(10);
  de_tarde.jornada_id = id_de(1);
  Grupo de_jornada_borrada;
  de_jornada_borrada.id = id_de(11);
  de_jornada_borrada.jornada_id = id_de(2);
  proyecto.grupos = {de_tarde, de_jornada_borrada};

  EXPECT_EQ(jornada_del_grupo(proyecto, id_de(10)).nombre, "Tarde");
  // The 7 periods tell the principal jornada from Tarde with 5. A group whose jornada is gone gets
  // it, and so does a group id that isn't in the project.
  EXPECT_EQ(jornada_del_grupo(proyecto, id_de(11)).horas.size(), 7u);
  EXPECT_FALSE(jornada_del_grupo(proyecto, id_de(11)).id);
  EXPECT_FALSE(jornada_del_grupo(proyecto, id_de(99)).id);
}

TEST(Jornadas, MinutosDeHora) {
  const std::vector<Hora> horas = {{"07:00", "07:50"}, {"8", "09:00"}};
  EXPECT_EQ(minutos_de_hora(horas, 0), (std::pair<std::uint32_t, std::uint32_t>{420, 470}));
  // An unreadable start gives no value, and neither does an index equal to the number of periods,
  // so callers must test the result before using it.
  EXPECT_FALSE(minutos_de_hora(horas, 1));
  EXPECT_FALSE(minutos_de_hora(horas, 2));
}

}  // namespace
}  // namespace orvi

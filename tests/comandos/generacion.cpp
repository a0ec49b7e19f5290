#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::SinVentana;

// The smallest example school, opened from a copy of its file.
std::filesystem::path abrir_copia(SinVentana& host, const prueba::CarpetaTemporal& carpeta) {
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(std::filesystem::path(ORVI_COLEGIOS) / "pequeno.orvi", ruta);
  const auto abierto = host.llamar("abrir_proyecto", {{"ruta", ruta.string()}});
  EXPECT_TRUE(abierto.contains("respuesta")) << abierto.dump();
  return ruta;
}

TEST(Generar, ElAnfitrionSigueAtendiendoYUnaParadaSeResponde) {
  prueba::CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  const auto ruta = abrir_copia(host, carpeta);

  const int generacion = host.pedir("generar_horario", {{"segundos", 600}});
  ASSERT_TRUE(host.esperar_eventos(2));
  // The other commands are answered while the generator works, and a second generation is
  // refused at once.
  EXPECT_EQ(host.llamar("generar_horario", {{"segundos", 3}})["error"],
            "Ya se está generando un horario.");
  EXPECT_TRUE(host.llamar("revisar_horario", json::object())["respuesta"].is_array());
  EXPECT_EQ(host.llamar("recientes", json::object())["respuesta"], json::array({ruta.string()}));
  for (const json& evento : host.eventos) {
    EXPECT_EQ(evento["evento"], "progreso-generador");
    const json& datos = evento["datos"];
    EXPECT_EQ(datos.size(), 4u) << datos.dump();
    EXPECT_TRUE(datos["fase"] == "Colocando clases" || datos["fase"] == "Mejorando el horario")
        << datos.dump();
    EXPECT_LE(datos["porcentaje"].get<int>(), 100);
    EXPECT_EQ(datos["total"], 354);
  }

  const json detenida = host.llamar("detener_generacion", json::object());
  EXPECT_TRUE(detenida.contains("respuesta") && detenida["respuesta"].is_null()) << detenida;
  const json respuesta = host.esperar(generacion)["respuesta"];
  const json& resumen = respuesta["resumen"];
  EXPECT_EQ(resumen["cancelado"], true);
  EXPECT_EQ(resumen["total"], 354);
  EXPECT_EQ(respuesta["proyecto"]["horario"].size(), resumen["colocadas"].get<std::size_t>());
  EXPECT_EQ(json::parse(prueba::leer_archivo(ruta)), respuesta["proyecto"]);
  EXPECT_EQ(host.terminar(), 0);
}

// A result belongs to the opening it was generated from. Opening the project again, the same
// file included, discards it, so the file keeps what the page shows; an undo sent meanwhile is
// an edit of that opening, and the result still replaces its class list.
TEST(Generar, ElResultadoEsSoloDeLaAperturaDeLaQueSalio) {
  struct Caso {
    const char* que;
    bool descartado;
  };
  for (const Caso& caso : {Caso{"closed and opened again", true}, Caso{"created over it", true},
                           Caso{"opened again while open", true}, Caso{"undone", false}}) {
    prueba::CarpetaTemporal carpeta;
    SinVentana host({}, carpeta / "datos");
    const auto ruta = abrir_copia(host, carpeta);
    const json abierto = json::parse(prueba::leer_archivo(ruta));

    const int generacion = host.pedir("generar_horario", {{"segundos", 600}});
    ASSERT_TRUE(host.esperar_eventos(1)) << caso.que;
    const std::string que = caso.que;
    if (que == "closed and opened again") {
      prueba::respuesta(host.llamar("cerrar_proyecto", json::object()));
      prueba::respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
    } else if (que == "created over it") {
      prueba::respuesta(
          host.llamar("crear_proyecto", {{"ruta", ruta.string()},
                                         {"institucion", abierto["institucion"]},
                                         {"anio_lectivo", abierto["anio_lectivo"]},
                                         {"configuracion", abierto["configuracion"]}}));
    } else if (que == "opened again while open") {
      prueba::respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
    } else {
      prueba::respuesta(host.llamar("restaurar_proyecto", {{"proyecto", abierto}}));
    }
    const std::string antes = prueba::leer_archivo(ruta);
    prueba::respuesta(host.llamar("detener_generacion", json::object()));

    const json final = host.esperar(generacion);
    if (caso.descartado) {
      EXPECT_EQ(final, (json{{"id", generacion},
                             {"error",
                              "Abriste otro horario mientras se generaba. "
                              "El resultado se descartó."}}))
          << que;
      EXPECT_EQ(prueba::leer_archivo(ruta), antes) << que;
    } else {
      ASSERT_TRUE(final.contains("respuesta")) << que << final.dump();
      EXPECT_FALSE(final["respuesta"]["proyecto"]["horario"].empty()) << que;
      EXPECT_EQ(json::parse(prueba::leer_archivo(ruta)), final["respuesta"]["proyecto"]) << que;
    }
    EXPECT_EQ(host.terminar(), 0) << que;
  }
}

// The end of the input is the end of the program: a running generation is abandoned and the
// file keeps what was last saved.
TEST(Generar, AlTerminarLaEntradaSeAbandonaSinGuardar) {
  prueba::CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  const auto ruta = abrir_copia(host, carpeta);
  const std::string antes = prueba::leer_archivo(ruta);
  const int generacion = host.pedir("generar_horario", {{"segundos", 600}});
  ASSERT_TRUE(host.esperar_eventos(1));
  EXPECT_EQ(host.terminar(), 0);
  ASSERT_FALSE(host.ultimas.empty());
  EXPECT_EQ(host.ultimas.back(),
            (json{{"id", generacion}, {"error", "No hay ningún horario abierto."}}));
  EXPECT_EQ(prueba::leer_archivo(ruta), antes);
}

}  // namespace
}  // namespace orvi

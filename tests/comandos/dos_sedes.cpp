// Special rooms at two sites: a class takes a free one at its group's own site first, whether
// it is placed by hand or by the generator.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

constexpr const char* sede_norte = "5ede0000-0000-4000-8000-000000000002";
// Listed first by the subject, as saving keeps special rooms in the order of their ids.
constexpr const char* laboratorio_norte = "0000ab00-0000-4000-8000-000000000002";

struct DosSedes {
  json escuela;
  std::string laboratorio;                                  // the subject
  std::string laboratorio_sur;                              // its room at the first site
  std::map<std::string, std::string> laboratorio_de_grupo;  // group id: its site's laboratory
  std::map<std::string, std::string> asignacion_de_grupo;   // group id: its laboratory class
};

// The small example school with a second site that holds the "B" groups, their rooms and a
// second laboratory, which the subject lists before the first one.
DosSedes dos_sedes() {
  DosSedes d;
  d.escuela = json::parse(leer_archivo(std::filesystem::path(ORVI_COLEGIOS) / "pequeno.orvi"));
  json& e = d.escuela;
  e["sedes"].push_back({{"id", sede_norte}, {"tamsa_id", nullptr}, {"nombre", "Sede norte"}});
  e["aulas"].push_back({{"id", laboratorio_norte},
                        {"tamsa_id", nullptr},
                        {"sede_id", sede_norte},
                        {"nombre", "Laboratorio 2"},
                        {"especial", true}});
  for (json& asignatura : e["asignaturas"]) {
    if (asignatura["nombre"] != "Laboratorio") continue;
    d.laboratorio = asignatura["id"];
    d.laboratorio_sur = asignatura["aulas_especiales"][0];
    asignatura["aulas_especiales"] = {laboratorio_norte, d.laboratorio_sur};
  }
  for (json& grupo : e["grupos"]) {
    const bool al_norte = grupo["nombre"] == "B";
    d.laboratorio_de_grupo[grupo["id"]] = al_norte ? laboratorio_norte : d.laboratorio_sur;
    if (!al_norte) continue;
    grupo["sede_id"] = sede_norte;
    for (json& aula : e["aulas"]) {
      if (aula["id"] == grupo["aula_id"]) aula["sede_id"] = sede_norte;
    }
  }
  for (const json& asignacion : e["asignaciones"]) {
    if (asignacion["asignatura_id"] == d.laboratorio) {
      d.asignacion_de_grupo[asignacion["grupo_id"]] = asignacion["id"];
    }
  }
  EXPECT_EQ(d.asignacion_de_grupo.size(), 12u);
  return d;
}

std::filesystem::path escribir(const CarpetaTemporal& carpeta, const json& escuela) {
  const auto ruta = carpeta / "curso.orvi";
  std::ofstream(ruta, std::ios::binary) << escuela.dump(2);
  return ruta;
}

TEST(DosSedes, ALaManoPrimeroElAulaDeSuSede) {
  const DosSedes d = dos_sedes();
  std::map<std::string, std::string> grupo;  // display name: id
  for (const json& g : d.escuela["grupos"]) {
    grupo[g["grado"].get<std::string>() + " " + g["nombre"].get<std::string>()] = g["id"];
  }

  CarpetaTemporal carpeta;
  const auto ruta = escribir(carpeta, d.escuela);
  SinVentana host({}, carpeta / "datos");
  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  const auto poner = [&](const char* nombre, const char* dia) {
    const json proyecto = respuesta(
        host.llamar("colocar_clase", {{"asignacion_id", d.asignacion_de_grupo.at(grupo.at(nombre))},
                                      {"dia", dia},
                                      {"hora", 0}}));
    return proyecto["horario"].back()["aula_id"];
  };
  // Each group's own laboratory while it is free, whichever the subject lists first; then the
  // other site's, when its own is taken; and its own all the same when both are.
  EXPECT_EQ(poner("6º A", "lunes"), d.laboratorio_sur);
  EXPECT_EQ(poner("6º B", "lunes"), laboratorio_norte);
  EXPECT_EQ(poner("7º A", "martes"), d.laboratorio_sur);
  EXPECT_EQ(poner("8º A", "martes"), laboratorio_norte);
  EXPECT_EQ(poner("9º A", "martes"), d.laboratorio_sur);
  EXPECT_EQ(poner("7º B", "martes"), laboratorio_norte);
  EXPECT_EQ(json::parse(leer_archivo(ruta))["horario"].size(), 6u);
  EXPECT_EQ(host.terminar(), 0);
}

TEST(DosSedes, ElGeneradorPrimeroElAulaDeSuSede) {
  DosSedes d = dos_sedes();
  // One laboratory class at each site, so that neither laboratory is ever wanted twice at once.
  json& asignaciones = d.escuela["asignaciones"];
  const std::string sur = d.escuela["grupos"][0]["id"], norte = d.escuela["grupos"][1]["id"];
  ASSERT_NE(d.laboratorio_de_grupo.at(sur), d.laboratorio_de_grupo.at(norte));
  for (auto a = asignaciones.begin(); a != asignaciones.end();) {
    const bool suya = (*a)["grupo_id"] == sur || (*a)["grupo_id"] == norte;
    a = (*a)["asignatura_id"] == d.laboratorio && !suya ? asignaciones.erase(a) : a + 1;
  }
  for (json& asignacion : asignaciones) {
    if (asignacion["asignatura_id"] == d.laboratorio) asignacion["intensidad_horaria"] = 3;
  }

  CarpetaTemporal carpeta;
  const auto ruta = escribir(carpeta, d.escuela);
  SinVentana host({}, carpeta / "datos");
  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  const json generado = respuesta(host.llamar("generar_horario", {{"segundos", 2}}));

  std::map<std::string, std::string> grupo_de;
  for (const json& asignacion : asignaciones) grupo_de[asignacion["id"]] = asignacion["grupo_id"];
  int de_laboratorio = 0;
  for (const json& clase : generado["proyecto"]["horario"]) {
    const std::string& grupo = grupo_de.at(clase["asignacion_id"]);
    if (d.asignacion_de_grupo.at(grupo) != clase["asignacion_id"]) continue;
    ++de_laboratorio;
    EXPECT_EQ(clase["aula_id"], d.laboratorio_de_grupo.at(grupo)) << clase.dump();
  }
  EXPECT_EQ(de_laboratorio, 6);
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

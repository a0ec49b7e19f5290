// One running program per project file, through two real windowless hosts: a file that one
// holds open is refused to the other, by any of its names and across every save, and is free
// again as soon as the first lets it go, however it ends.

#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

const std::string ya_abierto = "Este horario ya está abierto en otra ventana de Orvi.";

json abrir(SinVentana& host, const fs::path& ruta) {
  return host.llamar("abrir_proyecto", {{"ruta", ruta.string()}});
}

json renombrar(SinVentana& host, const json& proyecto, const std::string& nombre) {
  return host.llamar("actualizar_datos_generales", {{"institucion", {{"nombre", nombre}}},
                                                    {"anio_lectivo", proyecto["anio_lectivo"]},
                                                    {"configuracion", proyecto["configuracion"]}});
}

TEST(Retencion, UnHorarioAbiertoNoSeAbreEnOtroOrvi) {
  CarpetaTemporal carpeta;
  const auto curso = carpeta / "curso.orvi";
  const auto otro = carpeta / "otro.orvi";
  fs::copy_file(fs::path(ORVI_COLEGIOS) / "pequeno.orvi", curso);
  fs::copy_file(fs::path(ORVI_COLEGIOS) / "pequeno.orvi", otro);
  fs::create_symlink(curso, carpeta / "enlace.orvi");
  fs::create_hard_link(curso, carpeta / "duro.orvi");
  SinVentana primero({}, carpeta / "datos-1");
  SinVentana segundo({}, carpeta / "datos-2");

  const json proyecto = respuesta(abrir(primero, curso))["proyecto"];
  // Opening it again in the same program is no conflict.
  respuesta(abrir(primero, carpeta / "enlace.orvi"));
  for (const auto& nombre : {curso, carpeta / "enlace.orvi", carpeta / "duro.orvi"}) {
    SCOPED_TRACE(nombre.string());
    EXPECT_EQ(abrir(segundo, nombre)["error"], ya_abierto);
  }
  // Every save replaces the file with a new one: the hold goes with it, and at no moment of
  // the saves is the file under its name free, whatever the other program's openings meet.
  std::vector<int> ediciones;
  std::vector<int> aperturas;
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    ediciones.push_back(
        primero.pedir("actualizar_datos_generales",
                      {{"institucion", {{"nombre", fmt::format("Colegio {}", vuelta)}}},
                       {"anio_lectivo", proyecto["anio_lectivo"]},
                       {"configuracion", proyecto["configuracion"]}}));
    aperturas.push_back(segundo.pedir("abrir_proyecto", {{"ruta", curso.string()}}));
  }
  for (const int id : ediciones) respuesta(primero.esperar(id));
  for (const int id : aperturas) EXPECT_EQ(segundo.esperar(id)["error"], ya_abierto);
  // Nor is it written over by a new project or a new year from the other program.
  const auto guardado = leer_archivo(curso);
  EXPECT_EQ(
      segundo.llamar("crear_proyecto", {{"ruta", curso.string()},
                                        {"institucion", proyecto["institucion"]},
                                        {"anio_lectivo", proyecto["anio_lectivo"]},
                                        {"configuracion", proyecto["configuracion"]}})["error"],
      ya_abierto);
  EXPECT_EQ(segundo.llamar("nuevo_anio", {{"origen", otro.string()},
                                          {"ruta", curso.string()},
                                          {"anio", "2028"},
                                          {"conservar_asignaciones", true}})["error"],
            ya_abierto);
  EXPECT_EQ(leer_archivo(curso), guardado);

  // Opening another project lets the first go; the other program now holds it in turn.
  respuesta(abrir(primero, otro));
  respuesta(abrir(segundo, curso));
  EXPECT_EQ(abrir(primero, curso)["error"], ya_abierto);
  EXPECT_EQ(abrir(segundo, otro)["error"], ya_abierto);
  // Closing lets it go too, and so does a program that ends.
  EXPECT_EQ(respuesta(segundo.llamar("cerrar_proyecto", json::object())), nullptr);
  respuesta(abrir(primero, curso));
  respuesta(abrir(segundo, otro));
  EXPECT_EQ(primero.terminar(), 0);
  respuesta(abrir(segundo, curso));
  EXPECT_EQ(segundo.terminar(), 0);
}

TEST(Retencion, UnOrviQueMuereNoDejaElHorarioRetenido) {
  CarpetaTemporal carpeta;
  const auto curso = carpeta / "curso.orvi";
  fs::copy_file(fs::path(ORVI_COLEGIOS) / "pequeno.orvi", curso);
  {
    SinVentana matado({}, carpeta / "datos-1");
    const json proyecto = respuesta(abrir(matado, curso))["proyecto"];
    respuesta(renombrar(matado, proyecto, "Colegio guardado"));
    SinVentana otro({}, carpeta / "datos-2");
    EXPECT_EQ(abrir(otro, curso)["error"], ya_abierto);
    ASSERT_EQ(::kill(matado.pid(), SIGKILL), 0);
    matado.terminar();  // waits until the system has ended it
    EXPECT_EQ(respuesta(abrir(otro, curso))["proyecto"]["institucion"]["nombre"],
              "Colegio guardado");
  }
}

}  // namespace
}  // namespace orvi

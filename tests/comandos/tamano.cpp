// What a save may write, through the windowless host: never a project file that opening it
// again would refuse. The command that would leave one is refused, and the file and the open
// project stay as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "apoyo/libro_de_prueba.hpp"
#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

const std::string demasiado_grande = fmt::format(
    "No se pudo preparar el archivo: el horario ocuparía más de {} MB, y Orvi no podría volver "
    "a abrirlo.",
    maximo_proyecto >> 20);

// After a refused save: the file is the one it was, the open project goes on as it was, and
// both open again.
void sigue_como_estaba(SinVentana& host, const fs::path& curso, const std::string& antes,
                       const json& proyecto) {
  EXPECT_EQ(leer_archivo(curso), antes);
  const json renombrado = respuesta(
      host.llamar("actualizar_datos_generales", {{"institucion", proyecto["institucion"]},
                                                 {"anio_lectivo", {{"nombre", "2030"}}},
                                                 {"configuracion", proyecto["configuracion"]}}));
  json esperado = proyecto;
  esperado["anio_lectivo"]["nombre"] = "2030";
  EXPECT_EQ(renombrado, esperado);
  CarpetaTemporal datos;
  SinVentana otro({}, datos.ruta());
  host.terminar();
  EXPECT_EQ(respuesta(otro.llamar("abrir_proyecto", {{"ruta", curso.string()}}))["proyecto"],
            esperado);
}

TEST(Tamano, UnNombreQueHariaElArchivoIlegibleNoSeGuarda) {
  CarpetaTemporal carpeta;
  const auto curso = carpeta / "curso.orvi";
  fs::copy_file(fs::path(ORVI_COLEGIOS) / "pequeno.orvi", curso);
  SinVentana host({}, carpeta / "datos");
  const json proyecto =
      respuesta(host.llamar("abrir_proyecto", {{"ruta", curso.string()}}))["proyecto"];
  const auto antes = leer_archivo(curso);

  EXPECT_EQ(host.llamar("actualizar_datos_generales",
                        {{"institucion", {{"nombre", std::string(maximo_proyecto, 'a')}}},
                         {"anio_lectivo", proyecto["anio_lectivo"]},
                         {"configuracion", proyecto["configuracion"]}})["error"],
            demasiado_grande);
  // Nor is a project that only a newer program reads, restored from the page.
  json nuevo = proyecto;
  nuevo["version"] = 2;
  EXPECT_EQ(host.llamar("restaurar_proyecto", {{"proyecto", nuevo}})["error"],
            "No se pudo preparar el archivo: este horario es de una versión más nueva de Orvi.");
  sigue_como_estaba(host, curso, antes, proyecto);
}

TEST(Tamano, UnaPlantillaQueHariaElArchivoIlegibleNoSeCarga) {
  CarpetaTemporal carpeta;
  const auto curso = carpeta / "curso.orvi";
  fs::copy_file(fs::path(ORVI_COLEGIOS) / "pequeno.orvi", curso);
  SinVentana host({}, carpeta / "datos");
  json proyecto = respuesta(host.llamar("abrir_proyecto", {{"ruta", curso.string()}}))["proyecto"];
  // A project just under what a file may hold: its school's name takes nearly all of it.
  proyecto = respuesta(host.llamar(
      "actualizar_datos_generales",
      {{"institucion", {{"nombre", std::string(maximo_proyecto - (std::size_t{1} << 20), 'a')}}},
       {"anio_lectivo", proyecto["anio_lectivo"]},
       {"configuracion", proyecto["configuracion"]}}));
  const auto antes = leer_archivo(curso);
  // A small workbook, well within what a workbook may make us hold, whose long names, each a
  // subject, a room and a teacher, add more than the megabyte left.
  const std::string largo(9000, 'x');
  prueba::FilasDePrueba asignaturas{{"Nombre"}};
  prueba::FilasDePrueba docentes{{"Nombres"}};
  for (std::size_t i = 0; 3 * i * largo.size() <= (std::size_t{4} << 20); ++i) {
    asignaturas.push_back({fmt::format("{} {}", i, largo)});
    docentes.push_back(asignaturas.back());
  }
  const auto plantilla = carpeta / "plantilla.xlsx";
  prueba::escribir_libro(
      plantilla, {{"Asignaturas", asignaturas}, {"Aulas", asignaturas}, {"Docentes", docentes}});

  EXPECT_EQ(host.llamar("cargar_plantilla", {{"ruta", plantilla.string()}})["error"],
            demasiado_grande);
  sigue_como_estaba(host, curso, antes, proyecto);
}

}  // namespace
}  // namespace orvi

// The files that the exports and the template write, through the windowless host: never the
// open project's own file, by any of its names, nor one of its safety copies.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::contenido;
using prueba::respuesta;
using prueba::SinVentana;

TEST(Destinos, NingunArchivoPropioSeEscribeSobreElHorarioAbiertoNiSusCopias) {
  CarpetaTemporal carpeta;
  const auto proyecto = carpeta / "curso.orvi";
  fs::copy_file(fs::path(ORVI_COLEGIOS) / "pequeno.orvi", proyecto);
  fs::create_directory(carpeta / "otra");
  fs::create_symlink(proyecto, carpeta / "otra" / "enlace.xlsx");
  fs::create_hard_link(proyecto, carpeta / "otra" / "duro.pdf");
  SinVentana host({}, carpeta / "datos");
  respuesta(host.llamar("abrir_proyecto", {{"ruta", proyecto.string()}}));
  // The two copies made before a load, so that every safety copy stands beside the project.
  std::ofstream(carpeta / "curso.antes-de-excel.orvi") << "copia de la plantilla";
  std::ofstream(carpeta / "curso.antes-de-tamsa.orvi") << "copia de Tamsa";
  const auto antes = contenido(carpeta.ruta());

  const std::string el_horario =
      "Ese archivo es el horario abierto. Elige otro nombre para no borrarlo.";
  const std::string una_copia =
      "Ese archivo es una copia de seguridad del horario abierto. Elige otro nombre para no "
      "borrarla.";
  const struct {
    fs::path destino;
    const std::string& error;
  } destinos[] = {
      {proyecto, el_horario},
      {carpeta / "otra" / ".." / "curso.orvi", el_horario},
      {carpeta / "otra" / "enlace.xlsx", el_horario},
      {carpeta / "otra" / "duro.pdf", el_horario},
      {carpeta / "curso.orvi.bak", una_copia},
      {carpeta / "curso.antes-de-excel.orvi", una_copia},
      {carpeta / "curso.antes-de-tamsa.orvi", una_copia},
  };
  const json opciones = {true, true, true};
  for (const auto& [destino, error] : destinos) {
    SCOPED_TRACE(destino.string());
    const auto ruta = destino.string();
    for (const auto& [comando, argumentos] : std::map<std::string, json>{
             {"exportar_pdf", {{"ruta", ruta}, {"opciones", opciones}}},
             {"exportar_excel", {{"ruta", ruta}, {"opciones", opciones}}},
             {"exportar_tamsa", {{"ruta", ruta}}},
             {"crear_plantilla", {{"ruta", ruta}}},
         }) {
      SCOPED_TRACE(comando);
      EXPECT_EQ(host.llamar(comando, argumentos)["error"], error);
    }
  }
  EXPECT_EQ(contenido(carpeta.ruta()), antes) << "nothing is written";
  EXPECT_TRUE(fs::is_symlink(carpeta / "otra" / "enlace.xlsx"));

  // A file of its own beside them is written as before.
  EXPECT_TRUE(respuesta(host.llamar("exportar_pdf", {{"ruta", (carpeta / "curso.pdf").string()},
                                                     {"opciones", opciones}}))
                  .is_number());
  EXPECT_TRUE(fs::exists(carpeta / "curso.pdf"));
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

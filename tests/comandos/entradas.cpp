// What reaches the commands from outside, through the windowless host: paths, the files they
// name, the start-up file, and messages the parser cannot hold or reads twice over.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

const std::filesystem::path colegios(ORVI_COLEGIOS);

TEST(Entradas, SoloSeLeenArchivosNormales) {
  CarpetaTemporal carpeta;
  const auto tuberia = carpeta / "tuberia.orvi";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const auto datos = carpeta / "datos";
  std::filesystem::create_directories(datos / "org.orvi.app");
  ASSERT_EQ(::mkfifo((datos / "org.orvi.app" / "recientes.json").c_str(), 0600), 0);
  // One byte over the limit, and costing no disk: the file holds no blocks.
  const auto enorme = carpeta / "enorme.orvi";
  std::ofstream(enorme) << "{";
  std::filesystem::resize_file(enorme, maximo_proyecto + 1);
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);

  SinVentana host({}, datos);
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())), json::array());
  const std::string no_se_abre = "No se pudo abrir el archivo: no es un archivo normal";
  for (const auto& origen : {tuberia, std::filesystem::path("/dev/zero")}) {
    EXPECT_EQ(host.llamar("abrir_proyecto", {{"ruta", origen.string()}})["error"], no_se_abre);
    EXPECT_EQ(host.llamar("nuevo_anio", {{"origen", origen.string()},
                                         {"ruta", (carpeta / "nuevo").string()},
                                         {"anio", "2027"},
                                         {"conservar_asignaciones", true}})["error"],
              no_se_abre);
  }
  EXPECT_EQ(host.llamar("abrir_proyecto", {{"ruta", enorme.string()}})["error"],
            "No se pudo abrir el archivo: el archivo es demasiado grande");
  EXPECT_EQ(host.llamar("abrir_proyecto", {{"ruta", carpeta.ruta().string()}})["error"],
            "No se pudo abrir el archivo: Is a directory");

  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  for (const auto& origen : {tuberia, std::filesystem::path("/dev/zero")}) {
    EXPECT_EQ(host.llamar("cargar_plantilla", {{"ruta", origen.string()}})["error"],
              "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?");
    EXPECT_EQ(host.llamar("importar_tamsa", {{"ruta", origen.string()}})["error"], no_se_abre);
  }
  EXPECT_FALSE(std::filesystem::exists(carpeta / "nuevo.orvi"));
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

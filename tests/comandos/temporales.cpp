// The temporary files that a save or a safety copy cut short leaves under its own fresh name
// go when the project is next opened or saved, once they are too old to belong to a save still
// under way; whatever else stands beside the project stays.

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::nombres;
using prueba::respuesta;
using prueba::SinVentana;

const fs::path pequeno = fs::path(ORVI_COLEGIOS) / "pequeno.orvi";

// Sets the last modification of `ruta` itself (of a link, not what it leads to) `horas` from
// now: in the past when negative.
void fechar(const fs::path& ruta, int horas) {
  const auto momento = std::chrono::system_clock::now() + std::chrono::hours(horas);
  const auto segundos = std::chrono::system_clock::to_time_t(momento);
  const timespec tiempos[2] = {{segundos, 0}, {segundos, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, ruta.c_str(), tiempos, AT_SYMLINK_NOFOLLOW), 0) << ruta;
}

// Puts what a crash could have left beside a project, and what else may stand there; gives
// the names that must stay.
std::set<std::string> plantar(const fs::path& carpeta, const std::string& propio) {
  std::ofstream(carpeta / propio) << "un guardado que se cortó";
  fechar(carpeta / propio, -2);
  const struct {
    const char* nombre;
    int horas;
  } ajenos[] = {
      {"orvi-89efcdab.tmp", 0},       // a save of another window, under way
      {"orvi-4567cdef.tmp", 2},       // one from a clock ahead of this one
      {"curso.orvi.tmp", -2},         // the name asked for: the user may keep it
      {"orvi-notas.tmp", -2},         // the user's own
      {"orvi-0123ABCD.tmp", -2},      // not a name the program makes
      {"orvi-0123abcd.tmp.txt", -2},  // nor this
  };
  std::set<std::string> quedan{"curso.orvi", "datos"};
  for (const auto& ajeno : ajenos) {
    std::ofstream(carpeta / ajeno.nombre) << "ajeno";
    fechar(carpeta / ajeno.nombre, ajeno.horas);
    quedan.insert(ajeno.nombre);
  }
  // Under the program's own pattern, but no file: a link, and a folder.
  fs::create_symlink(carpeta / "orvi-notas.tmp", carpeta / "orvi-11111111.tmp");
  fechar(carpeta / "orvi-11111111.tmp", -2);
  fs::create_directory(carpeta / "orvi-22222222.tmp");
  fechar(carpeta / "orvi-22222222.tmp", -2);
  quedan.insert({"orvi-11111111.tmp", "orvi-22222222.tmp"});
  return quedan;
}

TEST(Temporales, LosAbandonadosSeBorranAlAbrirYAlGuardar) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  fs::copy_file(pequeno, ruta);
  auto quedan = plantar(carpeta.ruta(), "orvi-0123abcd.tmp");

  SinVentana host({}, carpeta / "datos");
  const auto abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  quedan.insert("curso.orvi.bak");
  EXPECT_EQ(nombres(carpeta.ruta()), quedan);
  EXPECT_EQ(leer_archivo(carpeta / "orvi-notas.tmp"), "ajeno");

  std::ofstream(carpeta / "orvi-fedcba98.tmp") << "otro guardado que se cortó";
  fechar(carpeta / "orvi-fedcba98.tmp", -2);
  respuesta(host.llamar("vaciar_horario", {{"conservar_fijadas", false}}));
  EXPECT_EQ(nombres(carpeta.ruta()), quedan);
  EXPECT_EQ(host.terminar(), 0);
}

TEST(Temporales, AbriendoPorUnEnlaceSeLimpianAmbasCarpetas) {
  // The saves go beside the file the link leads to, the safety copies beside the link.
  CarpetaTemporal carpeta;
  fs::create_directory(carpeta / "real");
  fs::create_directory(carpeta / "enlaces");
  fs::copy_file(pequeno, carpeta / "real" / "curso.orvi");
  fs::create_symlink(carpeta / "real" / "curso.orvi", carpeta / "enlaces" / "curso.orvi");
  for (const auto* sub : {"real", "enlaces"}) {
    std::ofstream(carpeta / sub / "orvi-0123abcd.tmp") << "un guardado que se cortó";
    fechar(carpeta / sub / "orvi-0123abcd.tmp", -2);
  }
  SinVentana host({}, carpeta / "datos");
  respuesta(
      host.llamar("abrir_proyecto", {{"ruta", (carpeta / "enlaces" / "curso.orvi").string()}}));
  EXPECT_EQ(nombres(carpeta / "real"), std::set<std::string>{"curso.orvi"});
  EXPECT_EQ(nombres(carpeta / "enlaces"), (std::set<std::string>{"curso.orvi", "curso.orvi.bak"}));

  std::ofstream(carpeta / "real" / "orvi-fedcba98.tmp") << "otro guardado que se cortó";
  fechar(carpeta / "real" / "orvi-fedcba98.tmp", -2);
  respuesta(host.llamar("vaciar_horario", {{"conservar_fijadas", false}}));
  EXPECT_EQ(nombres(carpeta / "real"), std::set<std::string>{"curso.orvi"});
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

// Links through the windowless host: a project opened through one is saved into the file it
// led to when it was opened, wherever it points later; a file being created replaces whatever
// stands at its name and never writes where a link there leads; and a new file's permission
// bits come from the file it is made from, never from something else standing at its name.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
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
using prueba::escribir;
using prueba::leer_archivo;
using prueba::nombres;
using prueba::proyecto_en;
using prueba::respuesta;
using prueba::SinVentana;

const fs::path pequeno = fs::path(ORVI_COLEGIOS) / "pequeno.orvi";
const fs::path mediano = fs::path(ORVI_COLEGIOS) / "mediano.orvi";
constexpr std::string_view carta = "Querida Ana: te escribo desde el colegio...";

unsigned permisos(const fs::path& ruta) {
  return static_cast<unsigned>(fs::symlink_status(ruta).permissions() & fs::perms::all);
}

json renombrar(SinVentana& host, const json& proyecto, const std::string& nombre) {
  return host.llamar("actualizar_datos_generales", {{"institucion", {{"nombre", nombre}}},
                                                    {"anio_lectivo", proyecto["anio_lectivo"]},
                                                    {"configuracion", proyecto["configuracion"]}});
}

json crear(SinVentana& host, const fs::path& ruta, const json& configuracion) {
  return host.llamar("crear_proyecto", {{"ruta", ruta.string()},
                                        {"institucion", {{"nombre", "Colegio Nuevo"}}},
                                        {"anio_lectivo", {{"nombre", "2027"}}},
                                        {"configuracion", configuracion}});
}

json nuevo_anio(SinVentana& host, const fs::path& origen, const fs::path& ruta) {
  return host.llamar("nuevo_anio", {{"origen", origen.string()},
                                    {"ruta", ruta.string()},
                                    {"anio", "2027"},
                                    {"conservar_asignaciones", true}});
}

// A socket bound at `ruta`, left there when the test's descriptor is closed.
void plantar_socket(const fs::path& ruta) {
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(descriptor, 0);
  sockaddr_un direccion{};
  direccion.sun_family = AF_UNIX;
  ASSERT_LT(ruta.native().size(), sizeof direccion.sun_path);
  std::memcpy(direccion.sun_path, ruta.c_str(), ruta.native().size());
  ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion), 0);
  ::close(descriptor);
}

TEST(Enlaces, UnEnlaceQueCambiaDeDestinoNoDesviaElGuardado) {
  // Where the link is pointed while its project is open: another year's project, a letter, and
  // a file that does not exist, in another folder.
  const struct {
    const char* nombre;
    fs::path destino;  // relative to the test's folder
  } casos[] = {
      {"otro año", "2025.orvi"},
      {"una carta", "carta.txt"},
      {"un archivo que falta", "otra/nuevo.orvi"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CarpetaTemporal carpeta;
    fs::create_directory(carpeta / "otra");
    fs::copy_file(pequeno, carpeta / "2026.orvi");
    fs::copy_file(mediano, carpeta / "2025.orvi");
    escribir(carpeta / "carta.txt", carta);
    fs::create_symlink("2026.orvi", carpeta / "curso.orvi");
    const auto antes = leer_archivo(carpeta / caso.destino);

    SinVentana host({}, carpeta / "datos");
    const auto abierto =
        respuesta(host.llamar("abrir_proyecto", {{"ruta", (carpeta / "curso.orvi").string()}}));
    fs::remove(carpeta / "curso.orvi");
    fs::create_symlink(caso.destino, carpeta / "curso.orvi");
    // The safety copy is made from the open project's file too, not from the new target.
    escribir(carpeta / "de-tamsa.json", R"({"formato": "tamsa-orvi", "version": 1})");
    respuesta(host.llamar("importar_tamsa", {{"ruta", (carpeta / "de-tamsa.json").string()}}));
    EXPECT_TRUE(proyecto_en(carpeta / "curso.antes-de-tamsa.orvi") == abierto["proyecto"]);
    const auto cambiado = respuesta(renombrar(host, abierto["proyecto"], "Colegio Nuevo"));
    EXPECT_EQ(cambiado["institucion"]["nombre"], "Colegio Nuevo");

    EXPECT_TRUE(proyecto_en(carpeta / "2026.orvi") == cambiado);
    EXPECT_TRUE(leer_archivo(carpeta / caso.destino) == antes);
    EXPECT_EQ(fs::read_symlink(carpeta / "curso.orvi"), caso.destino);
    EXPECT_EQ(nombres(carpeta / "otra"), std::set<std::string>{});
    EXPECT_EQ(host.terminar(), 0);
  }

  // A link on the way, to the folder, is followed once too.
  CarpetaTemporal carpeta;
  fs::create_directories(carpeta / "2026");
  fs::create_directories(carpeta / "2025");
  fs::copy_file(pequeno, carpeta / "2026" / "curso.orvi");
  fs::copy_file(mediano, carpeta / "2025" / "curso.orvi");
  const auto anterior = leer_archivo(carpeta / "2025" / "curso.orvi");
  fs::create_directory_symlink("2026", carpeta / "actual");
  SinVentana host({}, carpeta / "datos");
  const auto abierto = respuesta(
      host.llamar("abrir_proyecto", {{"ruta", (carpeta / "actual" / "curso.orvi").string()}}));
  fs::remove(carpeta / "actual");
  fs::create_directory_symlink("2025", carpeta / "actual");
  const auto cambiado = respuesta(renombrar(host, abierto["proyecto"], "Colegio Nuevo"));
  EXPECT_TRUE(proyecto_en(carpeta / "2026" / "curso.orvi") == cambiado);
  EXPECT_TRUE(leer_archivo(carpeta / "2025" / "curso.orvi") == anterior);
}

TEST(Enlaces, UnArchivoNuevoReemplazaElEnlaceQueHayEnSuNombre) {
  // A link planted where the new file goes, to a letter in a private folder or to a name that
  // does not exist there yet: the new project takes the link's place and the private folder
  // stays as it was.
  for (const bool existe : {true, false}) {
    for (const bool es_anio_nuevo : {false, true}) {
      SCOPED_TRACE(testing::Message() << (existe ? "destino existente" : "destino roto")
                                      << (es_anio_nuevo ? ", nuevo_anio" : ", crear_proyecto"));
      CarpetaTemporal carpeta;
      fs::create_directory(carpeta / "privada");
      fs::permissions(carpeta / "privada", fs::perms::owner_all);
      if (existe) escribir(carpeta / "privada" / "carta.txt", carta);
      fs::create_symlink(carpeta / "privada" / "carta.txt", carpeta / "2027.orvi");
      fs::copy_file(pequeno, carpeta / "2026.orvi");

      SinVentana host({}, carpeta / "datos");
      const auto abierto =
          respuesta(host.llamar("abrir_proyecto", {{"ruta", (carpeta / "2026.orvi").string()}}));
      const auto hecho = respuesta(
          es_anio_nuevo ? nuevo_anio(host, carpeta / "2026.orvi", carpeta / "2027")
                        : crear(host, carpeta / "2027", abierto["proyecto"]["configuracion"]));
      EXPECT_EQ(hecho["ruta"], (carpeta / "2027.orvi").string());
      EXPECT_FALSE(fs::is_symlink(carpeta / "2027.orvi"));
      EXPECT_TRUE(proyecto_en(carpeta / "2027.orvi") == hecho["proyecto"]);
      EXPECT_EQ(nombres(carpeta / "privada"),
                existe ? std::set<std::string>{"carta.txt"} : std::set<std::string>{});
      if (existe) {
        EXPECT_TRUE(leer_archivo(carpeta / "privada" / "carta.txt") == carta);
      }

      // And its saves go on into it.
      const auto cambiado = respuesta(renombrar(host, hecho["proyecto"], "Colegio Otro"));
      EXPECT_TRUE(proyecto_en(carpeta / "2027.orvi") == cambiado);
      EXPECT_EQ(nombres(carpeta / "privada"),
                existe ? std::set<std::string>{"carta.txt"} : std::set<std::string>{});
      EXPECT_EQ(host.terminar(), 0);
    }
  }
}

TEST(Enlaces, ElAnioNuevoTieneLosPermisosDelAnterior) {
  const auto mascara_previa = ::umask(022);
  for (const unsigned mascara : {022u, 000u}) {
    for (const unsigned modo : {0600u, 0640u, 0644u}) {
      SCOPED_TRACE(testing::Message() << "umask " << mascara << ", modo " << modo);
      ::umask(mascara);
      CarpetaTemporal carpeta;
      fs::copy_file(pequeno, carpeta / "2026.orvi");
      fs::permissions(carpeta / "2026.orvi", static_cast<fs::perms>(modo));
      // Through a link to it, as well.
      fs::create_symlink("2026.orvi", carpeta / "actual.orvi");
      SinVentana host({}, carpeta / "datos");
      respuesta(nuevo_anio(host, carpeta / "2026.orvi", carpeta / "2027"));
      EXPECT_EQ(permisos(carpeta / "2027.orvi"), modo);
      respuesta(nuevo_anio(host, carpeta / "actual.orvi", carpeta / "2028"));
      EXPECT_EQ(permisos(carpeta / "2028.orvi"), modo);
      EXPECT_EQ(host.terminar(), 0);
    }
  }
  ::umask(mascara_previa);
}

TEST(Enlaces, SoloUnArchivoNormalPrestaSusPermisos) {
  // What stands where the new file goes lends it nothing: it gets the origin's bits, or, for a
  // new school, the system's default.
  const auto mascara = ::umask(022);
  const struct {
    const char* nombre;
    void (*plantar)(const fs::path& ruta);
  } casos[] = {
      {"un socket", [](const fs::path& r) { plantar_socket(r); }},
      {"un enlace a una carpeta",
       [](const fs::path& r) {
         fs::create_directory(r.parent_path() / "carpeta");
         fs::permissions(r.parent_path() / "carpeta", static_cast<fs::perms>(0777));
         fs::create_directory_symlink(r.parent_path() / "carpeta", r);
       }},
      {"un enlace a un ejecutable",
       [](const fs::path& r) {
         escribir(r.parent_path() / "programa", "#!/bin/sh\n");
         fs::permissions(r.parent_path() / "programa", static_cast<fs::perms>(0755));
         fs::create_symlink(r.parent_path() / "programa", r);
       }},
  };
  for (const auto& caso : casos) {
    for (const bool es_anio_nuevo : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << caso.nombre << (es_anio_nuevo ? ", nuevo_anio" : ", crear_proyecto"));
      CarpetaTemporal carpeta;
      fs::copy_file(pequeno, carpeta / "2026.orvi");
      fs::permissions(carpeta / "2026.orvi", static_cast<fs::perms>(0600));
      caso.plantar(carpeta / "2027.orvi");
      SinVentana host({}, carpeta / "datos");
      const auto abierto =
          respuesta(host.llamar("abrir_proyecto", {{"ruta", (carpeta / "2026.orvi").string()}}));
      respuesta(es_anio_nuevo
                    ? nuevo_anio(host, carpeta / "2026.orvi", carpeta / "2027")
                    : crear(host, carpeta / "2027", abierto["proyecto"]["configuracion"]));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(carpeta / "2027.orvi")));
      EXPECT_EQ(permisos(carpeta / "2027.orvi"), es_anio_nuevo ? 0600u : 0644u);
      EXPECT_EQ(host.terminar(), 0);
    }
  }
  ::umask(mascara);
}

}  // namespace
}  // namespace orvi

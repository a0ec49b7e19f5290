// Where a save and a safety copy write, through the windowless host: never into a file that
// happens to stand under the temporary file's name, always into the file that a link leads to,
// with the project file's permissions, for every name the system allows, and never cutting the
// previous safety copy.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "apoyo/disco_lleno.hpp"
#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::DiscoQueSeLlena;
using prueba::escribir;
using prueba::leer_archivo;
using prueba::nombres;
using prueba::proyecto_en;
using prueba::respuesta;
using prueba::SinVentana;

// The tests only read or copy the two example schools. Each test works on a copy in its own
// temporary folder, because the commands under test rewrite the file they open.
const fs::path pequeno = fs::path(ORVI_COLEGIOS) / "pequeno.orvi";
const fs::path grande = fs::path(ORVI_COLEGIOS) / "grande.orvi";
constexpr std::string_view carta = "Querida Ana: te escribo desde el colegio...";

// What a link holds; nothing when the path is no link.
fs::path enlace_de(const fs::path& ruta) {
  // The overload with an error code returns an empty path on failure instead of throwing. A link
  // that a save replaced with a plain file therefore shows up as a failed comparison, not as an
  // exception.
  std::error_code error;
  return fs::read_symlink(ruta, error);
}

// status follows links, so for a link this gives the mode of the file it leads to. The mask keeps
// only the mode bits, so the number compares directly with an octal literal such as 0640.
unsigned permisos(const fs::path& ruta) {
  return static_cast<unsigned>(fs::status(ruta).permissions() & fs::perms::all);
}

// An edit that every school takes: the school gets another name, and the project is saved.
json renombrar(SinVentana& host, const json& proyecto, const std::string& nombre) {
  // The year and the configuration go back as they came, so the name is the only thing changed.
  // The raw reply is returned, and callers unwrap it with respuesta.
  return host.llamar("actualizar_datos_generales", {{"institucion", {{"nombre", nombre}}},
                                                    {"anio_lectivo", proyecto["anio_lectivo"]},
                                                    {"configuracion", proyecto["configuracion"]}});
}

TEST(Guardado, LoQueYaSeLlamaComoElTemporalNoSeTocaNiSeSigue) {
  // A link planted under the temporary file's name, a second name of the user's letter, and a
  // file of the user's own: a save writes into none of them and leaves each as it was.
  const struct {
    const char* nombre;
    // A plain function pointer is enough because the lambdas capture nothing. Both link calls take
    // the target first and the new name second, hence the swapped arguments.
    void (*plantar)(const fs::path& temporal, const fs::path& carta);
  } casos[] = {
      {"enlace simbolico", [](const fs::path& t, const fs::path& c) { fs::create_symlink(c, t); }},
      {"enlace duro", [](const fs::path& t, const fs::path& c) { fs::create_hard_link(c, t); }},
      {"archivo propio", [](const fs::path& t, const fs::path&) { escribir(t, "mío"); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CarpetaTemporal carpeta;
    // This is the project's full name plus ".tmp", the name a save would naturally pick for its
    // temporary file. It has to be occupied before the first command that writes.
    const auto temporal = carpeta / "curso.orvi.tmp";
    escribir(carpeta / "carta.txt", carta);
    caso.plantar(temporal, carpeta / "carta.txt");
    // For the two links this reads the letter through the link; for the third case it reads the
    // user's own text.
    const auto antes = leer_archivo(temporal);

    SinVentana host({}, carpeta / "datos");
    fs::copy_file(pequeno, carpeta / "curso.orvi");
    const auto abierto =
        respuesta(host.llamar("abrir_proyecto", {{"ruta", (carpeta / "curso.orvi").string()}}));
    const auto cambiado = respuesta(renombrar(host, abierto["proyecto"], "Colegio Nuevo"));
    EXPECT_EQ(cambiado["institucion"]["nombre"], "Colegio Nuevo");
    // Comparing inside EXPECT_TRUE keeps a failure short: it prints false instead of two whole
    // projects.
    EXPECT_TRUE(proyecto_en(carpeta / "curso.orvi") == cambiado);
    // And a new project written in its place.
    respuesta(
        host.llamar("crear_proyecto", {{"ruta", (carpeta / "curso").string()},
                                       {"institucion", {{"nombre", "Colegio Otro"}}},
                                       {"anio_lectivo", {{"nombre", "2027"}}},
                                       {"configuracion", abierto["proyecto"]["configuracion"]}}));

    EXPECT_TRUE(leer_archivo(carpeta / "carta.txt") == carta);
    EXPECT_TRUE(leer_archivo(temporal) == antes);
    // The content check alone would pass if the symbolic link had been replaced with a plain copy
    // of the letter, so the kind of file is checked too.
    EXPECT_EQ(fs::is_symlink(temporal), std::string_view(caso.nombre) == "enlace simbolico");
    // The set is exact, so a temporary file left under some other name would fail here. The only
    // ".tmp" allowed is the planted one, and the path "curso" given without an ending must have
    // become curso.orvi.
    EXPECT_EQ(nombres(carpeta.ruta()),
              (std::set<std::string>{"carta.txt", "curso.orvi", "curso.orvi.bak", "curso.orvi.tmp",
                                     "datos"}));
    EXPECT_EQ(host.terminar(), 0);
  }
}

TEST(Guardado, ElAnioNuevoNoEscribeSobreUnOrigenQueSeLlamaComoElTemporal) {
  CarpetaTemporal carpeta;
  // The destination below is given as "curso" and becomes curso.orvi, whose temporary name would
  // be curso.orvi.tmp, exactly the source. Writing there would destroy the school being copied
  // from.
  const auto origen = carpeta / "curso.orvi.tmp";
  fs::copy_file(pequeno, origen);
  const auto antes = leer_archivo(origen);
  SinVentana host({}, carpeta / "datos");
  const auto nuevo = respuesta(host.llamar("nuevo_anio", {{"origen", origen.string()},
                                                          {"ruta", (carpeta / "curso").string()},
                                                          {"anio", "2027"},
                                                          {"conservar_asignaciones", true}}));
  EXPECT_EQ(nuevo["ruta"], (carpeta / "curso.orvi").string());
  EXPECT_TRUE(leer_archivo(origen) == antes);
  EXPECT_TRUE(proyecto_en(carpeta / "curso.orvi") == nuevo["proyecto"]);
  EXPECT_EQ(nuevo["proyecto"]["anio_lectivo"]["nombre"], "2027");
}

TEST(Guardado, CualquierNombreQueElSistemaAdmiteSeGuarda) {
  // The longest names leave no room for the temporary file's ending (nor for the opening
  // copy's, which is then not made).
  std::string enies;
  // Each "ñ" takes two bytes in UTF-8, so 125 of them make 250 bytes, and ".orvi" brings the name
  // to 255, the usual limit for a file name. Counting characters instead of bytes would give 130
  // and miss the limit.
  for (int i = 0; i < 125; ++i) enies += "ñ";
  // With 247 letters the name has 252 bytes with its ending, and four more for ".tmp" or ".bak"
  // make 256, one too many. With 250 the project's own name already fills all 255.
  for (const std::string& nombre : {std::string(247, 'a'), std::string(250, 'b'), enies}) {
    SCOPED_TRACE(nombre.size());
    CarpetaTemporal carpeta;
    const auto ruta = carpeta / (nombre + ".orvi");
    fs::copy_file(pequeno, ruta);
    SinVentana host({}, carpeta / "datos");
    const auto abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
    ASSERT_TRUE(abierto.is_object());
    const auto cambiado = respuesta(renombrar(host, abierto["proyecto"], "Colegio Nuevo"));
    EXPECT_TRUE(proyecto_en(ruta) == cambiado);

    // Two bytes are swapped for two bytes, so the new name is just as long. In the third name they
    // are exactly one whole "ñ", which keeps the rest valid UTF-8.
    const std::string otro = "zz" + nombre.substr(2);
    const auto creado = respuesta(
        host.llamar("crear_proyecto", {{"ruta", (carpeta / otro).string()},
                                       {"institucion", {{"nombre", "Colegio Andino"}}},
                                       {"anio_lectivo", {{"nombre", "2026"}}},
                                       {"configuracion", abierto["proyecto"]["configuracion"]}}));
    ASSERT_TRUE(creado.is_object());
    EXPECT_EQ(creado["ruta"], (carpeta / (otro + ".orvi")).string());
    EXPECT_TRUE(proyecto_en(carpeta / (otro + ".orvi")) == creado["proyecto"]);
    // Neither a safety copy nor a leftover temporary file may appear, whatever shorter name the
    // save used on the way.
    EXPECT_EQ(nombres(carpeta.ruta()),
              (std::set<std::string>{nombre + ".orvi", otro + ".orvi", "datos"}));
  }
}

TEST(Guardado, ElArchivoConservaSusPermisos) {
  // The mask belongs to the whole process, so it is fixed here to make the default mode
  // predictable and put back at the end. It is set before any host starts, so that the host runs
  // under it.
  const auto mascara = ::umask(022);
  // Each mode tests something different. 0666 would come out as 0644 if a new file were simply
  // created under the mask, and 0444 forbids an ordinary user to open the file for writing, yet
  // the save must succeed.
  for (const unsigned modo : {0600u, 0640u, 0666u, 0444u}) {
    SCOPED_TRACE(modo);
    CarpetaTemporal carpeta;
    const auto ruta = carpeta / "curso.orvi";
    fs::copy_file(pequeno, ruta);
    fs::permissions(ruta, static_cast<fs::perms>(modo));
    SinVentana host({}, carpeta / "datos");
    const auto abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
    respuesta(renombrar(host, abierto["proyecto"], "Colegio Nuevo"));
    EXPECT_EQ(permisos(ruta), modo);
    EXPECT_EQ(permisos(carpeta / "curso.orvi.bak"), modo);
    // A new project takes the system's default.
    respuesta(
        host.llamar("crear_proyecto", {{"ruta", (carpeta / "otro").string()},
                                       {"institucion", {{"nombre", "Colegio Otro"}}},
                                       {"anio_lectivo", {{"nombre", "2027"}}},
                                       {"configuracion", abierto["proyecto"]["configuracion"]}}));
    // The default is 0666 without the bits of mask 022, which is 0644. It must not depend on the
    // mode of the project that was open before.
    EXPECT_EQ(permisos(carpeta / "otro.orvi"), 0644u);
  }
  ::umask(mascara);
}

TEST(Guardado, UnProyectoAbiertoPorUnEnlaceSeGuardaEnElArchivoAlQueLleva) {
  CarpetaTemporal carpeta;
  fs::create_directory(carpeta / "sincronizada");
  const auto real = carpeta / "sincronizada" / "Horario 2026.orvi";
  fs::copy_file(pequeno, real);
  // A chain of two links, the first relative to its own folder.
  fs::create_symlink("sincronizada/Horario 2026.orvi", carpeta / "enlace.orvi");
  // This second link holds an absolute path, so the chain mixes both kinds and each has to be
  // resolved in its own way.
  fs::create_symlink(carpeta / "enlace.orvi", carpeta / "curso.orvi");
  SinVentana host({}, carpeta / "datos");
  const auto abierto =
      respuesta(host.llamar("abrir_proyecto", {{"ruta", (carpeta / "curso.orvi").string()}}));
  // The project keeps the path the user opened; the resolved one is not reported.
  EXPECT_EQ(abierto["ruta"], (carpeta / "curso.orvi").string());
  const auto cambiado = respuesta(renombrar(host, abierto["proyecto"], "Colegio Nuevo"));

  EXPECT_TRUE(proyecto_en(real) == cambiado);
  // Renaming a finished temporary file over the opened path would replace the link itself, and the
  // real file would silently stop receiving changes. Both links must still hold the very text they
  // were made with.
  EXPECT_EQ(enlace_de(carpeta / "curso.orvi"), carpeta / "enlace.orvi");
  EXPECT_EQ(enlace_de(carpeta / "enlace.orvi"), "sincronizada/Horario 2026.orvi");
  // The real file's folder gains nothing, while the safety copy stands beside the link that was
  // opened, as the next check shows.
  EXPECT_EQ(nombres(carpeta / "sincronizada"), std::set<std::string>{"Horario 2026.orvi"});
  EXPECT_EQ(nombres(carpeta.ruta()), (std::set<std::string>{"curso.orvi", "curso.orvi.bak", "datos",
                                                            "enlace.orvi", "sincronizada"}));
}

TEST(Guardado, UnaCopiaDeSeguridadQueNoCabeDejaEnteraLaAnterior) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  fs::copy_file(grande, ruta);
  const auto tamsa = carpeta / "de-tamsa.json";
  escribir(tamsa, R"({"formato": "tamsa-orvi", "version": 1})");
  const std::string apertura = leer_archivo(pequeno);
  // The added space makes the two earlier copies differ by one byte, so mixing them up would be
  // noticed. Both also differ from the large school that the host will try to copy over them.
  const std::string importacion = apertura + " ";
  escribir(carpeta / "curso.orvi.bak", apertura);
  escribir(carpeta / "curso.antes-de-tamsa.orvi", importacion);

  // The limit is in force while the host starts and is lifted for the test right after. The host
  // keeps it, as the errors below show, while the test itself can write freely again. The large
  // school has to exceed these 256 KiB for the copies to fail.
  std::optional<DiscoQueSeLlena> lleno(std::in_place, 256 * 1024);
  SinVentana host({}, carpeta / "datos");
  lleno.reset();
  // The opening copy's failure is ignored; the import's ends the import with the real cause.
  EXPECT_TRUE(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}).contains("respuesta"));
  // The import stops at its safety copy, so the project is left unchanged, which is checked
  // further down.
  EXPECT_EQ(host.llamar("importar_tamsa", {{"ruta", tamsa.string()}})["error"],
            "No se pudo hacer la copia de seguridad: File too large");
  EXPECT_EQ(host.terminar(), 0);

  EXPECT_TRUE(leer_archivo(carpeta / "curso.orvi.bak") == apertura);
  EXPECT_TRUE(leer_archivo(carpeta / "curso.antes-de-tamsa.orvi") == importacion);
  EXPECT_TRUE(leer_archivo(ruta) == leer_archivo(grande));
  EXPECT_EQ(nombres(carpeta.ruta()),
            (std::set<std::string>{"curso.antes-de-tamsa.orvi", "curso.orvi", "curso.orvi.bak",
                                   "datos", "de-tamsa.json"}));
}

TEST(Guardado, UnGuardadoQueNoCabeNoDejaTemporalYElSiguienteGuardaBien) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  fs::copy_file(grande, ruta);
  const auto antes = leer_archivo(ruta);
  {
    // Even with its timetable emptied, the large school must take more than these 200 KiB, or the
    // save below would succeed. The block ends this host before another one uses the same data
    // folder.
    std::optional<DiscoQueSeLlena> lleno(std::in_place, 200 * 1024);
    SinVentana host({}, carpeta / "datos");
    lleno.reset();
    ASSERT_TRUE(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}).contains("respuesta"));
    EXPECT_EQ(host.llamar("vaciar_horario", {{"conservar_fijadas", false}})["error"],
              "No se pudo guardar el archivo: File too large");
    EXPECT_EQ(host.terminar(), 0);
  }
  // What was cut short is of no use to anyone: it goes, and the project file stays whole.
  EXPECT_TRUE(leer_archivo(ruta) == antes);
  // The opening copy did not fit either, so no ".bak" may remain, not even a partial one.
  EXPECT_EQ(nombres(carpeta.ruta()), (std::set<std::string>{"curso.orvi", "datos"}));

  // This host starts without the limit, on the same project and data folder, to show that the
  // failed save left nothing in the way of the next.
  SinVentana host({}, carpeta / "datos");
  ASSERT_TRUE(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}).contains("respuesta"));
  const auto vaciado = respuesta(host.llamar("vaciar_horario", {{"conservar_fijadas", false}}));
  EXPECT_TRUE(proyecto_en(ruta) == vaciado);
  // Now that there is room, the safety copy appears as well, and still no temporary file.
  EXPECT_EQ(nombres(carpeta.ruta()),
            (std::set<std::string>{"curso.orvi", "curso.orvi.bak", "datos"}));
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

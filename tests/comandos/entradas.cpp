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
using prueba::contenido;
using prueba::respuesta;
using prueba::SinVentana;

// The macro must come from the build. The tests below copy a school out of this folder and open
// the copy, so the example itself is never the open project.
const std::filesystem::path colegios(ORVI_COLEGIOS);

// Ten calls to nine commands, with a NUL inside one path each. System calls end a path at the NUL,
// so "curso.orvi", NUL, ".pdf" passes for a PDF by its ending yet would name the open project on
// disk. The command has to refuse such a path while reading its arguments.
TEST(Entradas, UnaRutaConUnNulNoSeLee) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);
  // Stands where the path "a", NUL, "b" would lead if it were cut at the NUL. It has no extension
  // because one added at the end of that path would be cut off too, and a new project would then
  // replace this letter.
  std::ofstream(carpeta / "a") << "la carta de Ana";
  SinVentana host({}, carpeta / "datos");
  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  // Both this and the recent list are taken after the project is opened, as opening it puts it on
  // that list; from here on neither may change.
  const auto antes = contenido(carpeta.ruta());
  const auto recientes = respuesta(host.llamar("recientes", json::object()));

  // Built by count: a "\0" literal joined to a string would add nothing, since a C string ends at
  // its first NUL.
  const std::string nul(1, '\0');
  // Flags by position instead of by name. They are well formed, so in the exports the path alone
  // is at fault.
  const auto opciones = json{true, true, true};
  const auto con_nul = ruta.string() + nul + ".pdf";
  const auto a = (carpeta / "a").string() + nul + "b";
  const json institucion = {{"nombre", "Colegio"}};
  const json anio = {{"nombre", "2027"}};
  const json configuracion = {{"dias", {"lunes"}}, {"horas", {{"07:00", "08:00"}}}};
  // `clave` is the argument that the error must blame. nuevo_anio stands here twice because it
  // takes two paths, and each is spoiled in turn while the other is good.
  const struct {
    const char* comando;
    const char* clave;
    json argumentos;
  } casos[] = {
      {"exportar_pdf", "ruta", {{"ruta", con_nul}, {"opciones", opciones}}},
      {"exportar_excel", "ruta", {{"ruta", ruta.string() + nul + ".xlsx"}, {"opciones", opciones}}},
      {"exportar_tamsa", "ruta", {{"ruta", ruta.string() + nul + ".json"}}},
      {"crear_plantilla", "ruta", {{"ruta", ruta.string() + nul + ".xlsx"}}},
      {"crear_proyecto",
       "ruta",
       {{"ruta", a},
        {"institucion", institucion},
        {"anio_lectivo", anio},
        {"configuracion", configuracion}}},
      {"abrir_proyecto", "ruta", {{"ruta", ruta.string() + nul + "x"}}},
      {"nuevo_anio",
       "origen",
       {{"origen", ruta.string() + nul},
        {"ruta", (carpeta / "nuevo").string()},
        {"anio", "2027"},
        {"conservar_asignaciones", true}}},
      {"nuevo_anio",
       "ruta",
       {{"origen", ruta.string()},
        {"ruta", a},
        {"anio", "2027"},
        {"conservar_asignaciones", true}}},
      {"cargar_plantilla", "ruta", {{"ruta", ruta.string() + nul + ".xlsx"}}},
      {"importar_tamsa", "ruta", {{"ruta", ruta.string() + nul + ".json"}}},
  };
  for (const auto& caso : casos) {
    const auto mensaje = host.llamar(caso.comando, caso.argumentos);
    // Just the two ends of the message are compared in the loop, since the path quoted between
    // them differs from case to case; one whole message is checked after it.
    const std::string esperado = std::string("invalid args `") + caso.clave + "` for command `" +
                                 caso.comando + "`: invalid value: string ";
    // A call that succeeded has no "error", so value() gives an empty text and the check fails
    // with the answer printed, instead of throwing.
    EXPECT_TRUE(mensaje.value("error", "").starts_with(esperado)) << mensaje.dump();
    EXPECT_TRUE(mensaje.value("error", "").ends_with("\", expected a path without NUL characters"))
        << mensaje.dump();
  }
  EXPECT_EQ(host.llamar("exportar_pdf", {{"ruta", con_nul}, {"opciones", opciones}})["error"],
            "invalid args `ruta` for command `exportar_pdf`: invalid value: string \"" +
                ruta.string() + "\\u{0}.pdf\", expected a path without NUL characters");
  EXPECT_EQ(contenido(carpeta.ruta()), antes) << "nothing is written";
  // The refused abrir_proyecto and nuevo_anio must not have added an entry either.
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())), recientes);
  // The project stays open and answers as before.
  EXPECT_EQ(respuesta(host.llamar("exportar_pdf", {{"ruta", (carpeta / "curso.pdf").string()},
                                                   {"opciones", {false, false, false, true}}})),
            1);
  EXPECT_EQ(host.terminar(), 0);
}

TEST(Entradas, UnaRutaConUnNulDeUnaListaAntiguaNoSeOfrece) {
  // Earlier versions wrote such entries; what stands before the NUL is a real project, and
  // checking that would offer a path that no command takes.
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);
  const auto datos = carpeta / "datos";
  // The list is kept in this folder inside the data folder, and has to be in place before the host
  // is asked for it.
  std::filesystem::create_directories(datos / "org.orvi.app");
  std::ofstream(datos / "org.orvi.app" / "recientes.json")
      << json::array({ruta.string() + std::string(1, '\0') + "b.orvi", ruta.string()}).dump();
  SinVentana host({}, datos);
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())), json::array({ruta.string()}));
  EXPECT_EQ(host.terminar(), 0);
}

// Reading a pipe that has no writer would wait for good, and /dev/zero has no end, so a plain read
// of either would hang the test or fill the memory. Getting an answer is therefore part of what is
// checked, along with its text.
TEST(Entradas, SoloSeLeenArchivosNormales) {
  CarpetaTemporal carpeta;
  const auto tuberia = carpeta / "tuberia.orvi";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const auto datos = carpeta / "datos";
  std::filesystem::create_directories(datos / "org.orvi.app");
  // The host's own list is a pipe here as well: it has to count as an empty list, not as an error
  // or a wait.
  ASSERT_EQ(::mkfifo((datos / "org.orvi.app" / "recientes.json").c_str(), 0600), 0);
  // One byte over the limit, and costing no disk: the file holds no blocks.
  const auto enorme = carpeta / "enorme.orvi";
  // resize_file() needs a file that exists, so this makes it, and the temporary stream is closed
  // before the size changes.
  std::ofstream(enorme) << "{";
  std::filesystem::resize_file(enorme, maximo_proyecto + 1);
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);

  SinVentana host({}, datos);
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())), json::array());
  const std::string no_se_abre = "No se pudo abrir el archivo: no es un archivo normal";
  // The same reason is expected whether the file is to be opened or to serve as the origin of a
  // new year.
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
  // A folder is answered with the system's own text for the failure, not with the wording used for
  // the pipe and the device.
  EXPECT_EQ(host.llamar("abrir_proyecto", {{"ruta", carpeta.ruta().string()}})["error"],
            "No se pudo abrir el archivo: Is a directory");

  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  for (const auto& origen : {tuberia, std::filesystem::path("/dev/zero")}) {
    // The template loader has one message for a file it cannot read, whatever the reason, while
    // the Tamsa import passes the reason on.
    EXPECT_EQ(host.llamar("cargar_plantilla", {{"ruta", origen.string()}})["error"],
              "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?");
    EXPECT_EQ(host.llamar("importar_tamsa", {{"ruta", origen.string()}})["error"], no_se_abre);
  }
  // nuevo_anio was given "nuevo" and adds the extension itself, so this is the name a file would
  // have if a refused origin had still produced one.
  EXPECT_FALSE(std::filesystem::exists(carpeta / "nuevo.orvi"));
  EXPECT_EQ(host.terminar(), 0);
}

TEST(Entradas, SoloSeEscribenArchivosNormales) {
  // A pipe with no reader would hold every export, and every command after it, for good.
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);
  const auto tuberia = carpeta / "salida";
  // The pipe is made before the host starts and nothing opens its other end during the test.
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  const json opciones = {true, true, true, true};
  SinVentana host({}, carpeta / "datos");
  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  for (const auto& [comando, argumentos] : std::vector<std::pair<std::string, json>>{
           {"exportar_pdf", {{"ruta", tuberia.string()}, {"opciones", opciones}}},
           {"exportar_excel", {{"ruta", tuberia.string()}, {"opciones", opciones}}},
           {"crear_plantilla", {{"ruta", tuberia.string()}}},
       }) {
    SCOPED_TRACE(comando);
    const std::string error = host.llamar(comando, argumentos).value("error", "");
    // The ending alone is compared, which leaves each command free to begin its message in its own
    // way.
    EXPECT_TRUE(error.ends_with(": no es un archivo normal")) << error;
  }
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())), json::array({ruta.string()}));
  EXPECT_EQ(host.terminar(), 0);
}

// The host starts in the project's folder with a relative name. Both spellings must give the
// folder's full path plus "curso.orvi", with no "./" left inside, so that the name does not depend
// on the working folder later.
TEST(Entradas, ElArchivoInicialSeGuardaConSuRutaCompleta) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);
  for (const char* escrita : {"curso.orvi", "./curso.orvi"}) {
    // A new host for each spelling, because the name is given on its command line.
    SinVentana host({escrita}, carpeta / "datos", carpeta.ruta());
    EXPECT_EQ(host.llamar("archivo_inicial", json::object())["respuesta"], ruta.string())
        << escrita;
  }
}

TEST(Entradas, UnMensajeQueAgotaLaMemoriaSeResponde) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
  // The last argument limits the host's memory to 256 MiB, or 268,435,456 bytes: room for the text
  // of the message, but not for the values parsed from it.
  SinVentana host({}, {}, {}, std::size_t{256} << 20);
  // About 50 MB of text, which the parser would make into some 800 MB of values.
  std::string mensaje = R"({"id":41,"comando":"reemplazar_horario","argumentos":{"horario":[)";
  // Three bytes a turn, 48,000,000 in all. Each empty array is tiny as text but becomes a value of
  // its own in memory.
  for (int i = 0; i < 16'000'000; ++i) mensaje += "[],";
  // The last element has no comma after it, so the message is valid JSON and its size is the one
  // reason to refuse it.
  mensaje += "[]]}}";
  // The id comes back although the message could not be held as a whole, so the caller can still
  // match the answer to its call.
  EXPECT_EQ(host.enviar(mensaje),
            (json{{"id", 41}, {"error", "No hay memoria suficiente para leer este mensaje."}}));
  // clear() alone keeps the buffer; shrink_to_fit() asks for the test's own 48 MB to be given
  // back.
  mensaje.clear();
  mensaje.shrink_to_fit();
  EXPECT_EQ(host.llamar("cerrar_proyecto", json::object())["respuesta"], nullptr);
  EXPECT_EQ(host.terminar(), 0);
}

// By default the JSON library keeps the last of two equal keys without a word, so the host has to
// notice the repeat itself. The messages are sent as raw text because a json object cannot hold
// the same key twice.
TEST(Entradas, UnaClaveRepetidaSeRechaza) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "curso.orvi";
  std::filesystem::copy_file(colegios / "pequeno.orvi", ruta);
  SinVentana host({}, carpeta / "datos");
  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  const auto pdf = (carpeta / "curso.pdf").string();
  const auto id = "66666666-6666-4666-8666-666666666666";
  // The error names the argument first and then the repeated field, which may lie deeper: `grupos`
  // twice inside `opciones` blames `opciones`. In the last case the missing `ruta` is answered
  // although `opciones` is what the message holds, so arguments are read in the command's order,
  // not the message's.
  const struct {
    std::string argumentos;
    std::string error;
  } casos[] = {
      {R"({"ruta":")" + pdf +
           R"(","opciones":{"grupos":true,"docentes":false,"aulas":false,"grupos":false}})",
       "invalid args `opciones` for command `exportar_pdf`: duplicate field `grupos`"},
      {R"({"ruta":"a.pdf","ruta":")" + pdf + R"(","opciones":[true,true,true]})",
       "invalid args `ruta` for command `exportar_pdf`: duplicate field `ruta`"},
      // The first argument that cannot be read is the one answered.
      {R"({"opciones":{"grupos":1,"grupos":1}})",
       "invalid args `ruta` for command `exportar_pdf`: command exportar_pdf missing required key "
       "ruta"},
  };
  for (const auto& caso : casos) {
    const auto mensaje =
        host.enviar(R"({"id":1,"comando":"exportar_pdf","argumentos":)" + caso.argumentos + "}");
    EXPECT_EQ(mensaje["error"], caso.error) << caso.argumentos;
  }
  // Neither of the two values was taken: the export did not run with the first or with the last.
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // Deeper records, an element's tag, and a day given by a one-key object.
  const std::string clase = std::string(R"({"id":")") + id + R"(","asignacion_id":")" + id + "\"";
  // The first element spells out its type because the list's type is deduced from it; the others
  // are bare braces. In each case the outer argument is blamed and the inner field named, as with
  // `hora` given as 0 and then 1 inside `horario`.
  for (const auto& [comando, argumentos, error] : {
           std::tuple<const char*, std::string, std::string>{
               "reemplazar_horario",
               R"({"horario":[)" + clase + R"(,"dia":"lunes","hora":0,"hora":1}]})",
               "invalid args `horario` for command `reemplazar_horario`: duplicate field `hora`"},
           {"guardar_elemento",
            R"({"elemento":{"tipo":"area","tipo":"area","datos":{"id":")" + std::string(id) +
                R"(","nombre":"Artes"}}})",
            "invalid args `elemento` for command `guardar_elemento`: duplicate field `tipo`"},
           {"guardar_elemento",
            R"({"elemento":{"tipo":"area","datos":{"id":")" + std::string(id) +
                R"(","nombre":"Artes","nombre":"Artes"}}})",
            "invalid args `elemento` for command `guardar_elemento`: duplicate field `nombre`"},
           {"colocar_clase",
            R"({"asignacion_id":")" + std::string(id) +
                R"(","dia":{"lunes":null,"lunes":null},"hora":0})",
            "invalid args `dia` for command `colocar_clase`: duplicate field `lunes`"},
       }) {
    const auto mensaje = host.enviar(std::string(R"({"id":2,"comando":")") + comando +
                                     R"(","argumentos":)" + argumentos + "}");
    EXPECT_EQ(mensaje["error"], error) << argumentos;
  }

  // A key that no reader knows may stand twice, as in a project file.
  EXPECT_EQ(host.enviar(R"({"id":3,"comando":"exportar_pdf","argumentos":{"ruta":")" + pdf +
                        R"(","opciones":{"grupos":false,"docentes":false,"aulas":false,)"
                        R"("general_grupos":true,"x":1,"x":[2]},"y":0,"y":0}})"),
            (json{{"id", 3}, {"respuesta", 1}}));
  // A repeated member of the message itself makes it no call; the refusal still goes to the
  // caller that the first id names.
  for (const auto& [mensaje, esperado] : {
           std::pair<std::string, json>{R"({"id":6,"id":7,"comando":"recientes"})", 6},
           {R"({"id":"a:4","id":"a:4","comando":"recientes"})", "a:4"},
           {R"({"id":5,"comando":"recientes","comando":"recientes"})", 5},
           {R"({"id":5,"comando":"recientes","argumentos":{},"argumentos":{}})", 5},
       }) {
    // With ids 6 and 7 the answer carries 6, and a text id such as "a:4" comes back as text.
    EXPECT_EQ(host.enviar(mensaje), (json{{"id", esperado},
                                          {"error",
                                           "Mensaje no válido: se esperaba {\"id\", \"comando\", "
                                           "\"argumentos\"}."}}))
        << mensaje;
  }
  EXPECT_EQ(host.terminar(), 0);
}

}  // namespace
}  // namespace orvi

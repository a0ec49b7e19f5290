/*
 * Drives real windowless hosts through their line protocol and checks both what they answer and
 * what they leave on disk. One test follows a project from its creation to its closing, and the
 * others cover refused arguments, malformed messages, the file given at start, the exports and a
 * save that changes nothing. No test depends on another: each starts its own hosts, and those that
 * need files make them in a temporary folder. Within a test the order of calls matters, because
 * the host remembers the open project and its recent files between messages.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "apoyo/externo.hpp"
#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

// The days are out of order and name Monday twice on purpose, so that creating the project has
// something to put right. The break fills the gap between the second hour's end at 08:40 and the
// third's start at 09:00.
const json configuracion = json::parse(R"({
  "dias": ["viernes", "lunes", "martes", "lunes"],
  "horas": [{"inicio": "07:00", "fin": "07:50"}, {"inicio": "07:50", "fin": "08:40"},
            {"inicio": "09:00", "fin": "09:50"}],
  "recreos": [{"despues_de": 2, "inicio": "08:40", "fin": "09:00"}]})");

// One host serves the whole session, and most steps need what earlier ones left: the class placed
// is later moved, fixed and removed, and the saved project becomes the origin of the next year. A
// step cannot be moved without checking the counts after it.
TEST(SinVentana, UnCursoDeTrabajoPorLosComandos) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  // The data folder is new, so no recent files are remembered yet; the host was also started
  // without arguments, so it has no initial file to give.
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())), json::array());
  EXPECT_EQ(respuesta(host.llamar("archivo_inicial", json::object())), nullptr);

  const auto plan = respuesta(
      host.llamar("calcular_jornada", {{"plan",
                                        {{"inicio", "7:00"},
                                         {"duracion_hora", 50},
                                         {"cantidad_horas", 3},
                                         {"recreos", {{{"despues_de", 2}, {"duracion", 20}}}}}}}));
  // From 7:00, two hours of 50 minutes end at 8:40 and the 20-minute break at 9:00, so the third
  // hour runs from 09:00 to 09:50. The start is sent as "7:00", without the leading zero that the
  // replies carry.
  EXPECT_EQ(plan["horas"][2], (json{{"inicio", "09:00"}, {"fin", "09:50"}}));

  const auto creado =
      respuesta(host.llamar("crear_proyecto", {{"ruta", (carpeta / "curso").string()},
                                               {"institucion", {{"nombre", " Colegio Andino "}}},
                                               {"anio_lectivo", {{"nombre", "2026"}}},
                                               {"configuracion", configuracion}}));
  // The path was sent without an extension; the host adds it and answers with the name it really
  // used, which the later steps need.
  const auto ruta = (carpeta / "curso.orvi").string();
  EXPECT_EQ(creado["ruta"], ruta);
  EXPECT_EQ(creado["proyecto"]["configuracion"]["dias"], json({"lunes", "martes", "viernes"}));
  // No sede was sent: a new project comes with one, and its id is needed for the room and the
  // group below.
  const std::string sede = creado["proyecto"]["sedes"][0]["id"];

  // The ids are chosen here and not by the host, so that elements can name one another before any
  // reply is read.
  const std::string area = "11111111-1111-4111-8111-111111111111";
  const std::string asignatura = "22222222-2222-4222-8222-222222222222";
  const std::string grupo = "33333333-3333-4333-8333-333333333333";
  const std::string docente = "44444444-4444-4444-8444-444444444444";
  const std::string aula = "55555555-5555-4555-8555-555555555555";
  const std::string asignacion = "66666666-6666-4666-8666-666666666666";
  // An element comes after those it refers to: the area before its subject, the room before its
  // group, and the assignment, which names subject, group and teacher, at the end.
  for (const json& elemento : {
           json{{"tipo", "area"}, {"datos", {{"id", area}, {"nombre", "Ciencias"}}}},
           json{{"tipo", "aula"},
                {"datos",
                 {{"id", aula}, {"sede_id", sede}, {"nombre", "101"}, {"especial", false}}}},
           json{{"tipo", "asignatura"},
                {"datos",
                 {{"id", asignatura},
                  {"area_id", area},
                  {"nombre", "Física"},
                  {"abreviatura", "FIS"},
                  {"color", "#3366cc"}}}},
           json{{"tipo", "grupo"},
                {"datos",
                 {{"id", grupo},
                  {"sede_id", sede},
                  {"grado", "10"},
                  {"nombre", "A"},
                  {"aula_id", aula}}}},
           json{{"tipo", "docente"},
                {"datos",
                 {{"id", docente},
                  {"nombres", "Ana"},
                  {"apellidos", "Ruiz"},
                  {"abreviatura", "AR"},
                  {"no_disponible", {{{"dia", "martes"}, {"hora", 0}}}}}}},
           json{{"tipo", "asignacion"},
                {"datos",
                 {{"id", asignacion},
                  {"asignatura_id", asignatura},
                  {"grupo_id", grupo},
                  {"docente_id", docente},
                  {"intensidad_horaria", 3},
                  {"max_horas_dia", 2},
                  {"horas_dobles", false}}}},
       }) {
    respuesta(host.llamar("guardar_elemento", {{"elemento", elemento}}));
  }

  // Tuesday at hour 0 is just when the teacher was saved as unavailable. Placing the class there
  // by hand still succeeds; it is the review below that reports the clash.
  auto proyecto = respuesta(host.llamar(
      "colocar_clase", {{"asignacion_id", asignacion}, {"dia", "martes"}, {"hora", 0}}));
  // Stops the test here if it fails, since the next lines index the first class.
  ASSERT_EQ(proyecto["horario"].size(), 1u);
  const std::string clase = proyecto["horario"][0]["id"];
  // The call named no room, so the class took that of its group.
  EXPECT_EQ(proyecto["horario"][0]["aula_id"], aula);
  const auto problemas = respuesta(host.llamar("revisar_horario", json::object()));
  ASSERT_EQ(problemas.size(), 1u);
  EXPECT_EQ(problemas[0]["tipo"], "no_disponible");

  // Monday at hour 1 is free for the teacher, so the clash goes. The room is then taken away, and
  // the empty review shows that a class without a room is not a problem either.
  respuesta(host.llamar("mover_clase", {{"id", clase}, {"dia", "lunes"}, {"hora", 1}}));
  respuesta(host.llamar("fijar_clase", {{"id", clase}, {"fijada", true}}));
  respuesta(host.llamar("cambiar_aula_clase", {{"id", clase}, {"aula_id", nullptr}}));
  EXPECT_EQ(respuesta(host.llamar("revisar_horario", json::object())), json::array());
  // The class survives because it was fixed above; without that step this count would be 0.
  proyecto = respuesta(host.llamar("vaciar_horario", {{"conservar_fijadas", true}}));
  EXPECT_EQ(proyecto["horario"].size(), 1u);
  // Being fixed protects a class from the emptying, not from being removed by its id.
  proyecto = respuesta(host.llamar("quitar_clase", {{"id", clase}}));
  EXPECT_TRUE(proyecto["horario"].empty());
  // Both entries carry the same id, and only one may stay. Which of the two is kept is not checked
  // here.
  proyecto = respuesta(host.llamar(
      "reemplazar_horario",
      {{"horario",
        {{{"id", clase}, {"asignacion_id", asignacion}, {"dia", "viernes"}, {"hora", 2}},
         {{"id", clase}, {"asignacion_id", asignacion}, {"dia", "lunes"}, {"hora", 0}}}}}));
  EXPECT_EQ(proyecto["horario"].size(), 1u);

  // The exports answer with what they wrote, and change nothing.
  const auto opciones = json{{"grupos", true}, {"docentes", true}, {"aulas", false}};
  EXPECT_GT(respuesta(host.llamar("exportar_pdf", {{"ruta", (carpeta / "curso.pdf").string()},
                                                   {"opciones", opciones}})),
            0);
  // One group and one teacher exist and the rooms are left out, which makes 2.
  EXPECT_EQ(respuesta(host.llamar("exportar_excel", {{"ruta", (carpeta / "curso.xlsx").string()},
                                                     {"opciones", opciones}})),
            2);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "curso.pdf"));
  // `proyecto` dates from the replacement of the timetable, so this also shows that the two
  // exports left the file alone.
  EXPECT_EQ(json::parse(leer_archivo(ruta)), proyecto);

  auto cambiado = proyecto;
  cambiado["institucion"]["nombre"] = "Colegio Andino del Sur";
  proyecto = respuesta(host.llamar("restaurar_proyecto", {{"proyecto", cambiado}}));
  proyecto = respuesta(
      host.llamar("actualizar_datos_generales", {{"institucion", proyecto["institucion"]},
                                                 {"anio_lectivo", {{"nombre", " 2026 "}}},
                                                 {"configuracion", proyecto["configuracion"]}}));
  // The year was sent as " 2026 "; the spaces around it are dropped.
  EXPECT_EQ(proyecto["anio_lectivo"]["nombre"], "2026");
  // The subject saved above still belongs to the area, hence the count of 1 in the message.
  EXPECT_EQ(
      host.llamar("eliminar_elemento", {{"tipo", "area"}, {"id", area}})["error"],
      "No se puede borrar: el área tiene 1 asignatura. Cámbialas de área o bórralas primero.");
  // The assignment's one remaining class goes with it, so no class is left naming an assignment
  // that is gone.
  proyecto =
      respuesta(host.llamar("eliminar_elemento", {{"tipo", "asignacion"}, {"id", asignacion}}));
  EXPECT_TRUE(proyecto["horario"].empty());

  // The file holds what the last change returned, in the indented form.
  EXPECT_EQ(json::parse(leer_archivo(ruta)), proyecto);

  const auto nuevo =
      respuesta(host.llamar("nuevo_anio", {{"origen", ruta},
                                           {"ruta", (carpeta / "curso-2027").string()},
                                           {"anio", "2027"},
                                           {"conservar_asignaciones", false}}));
  EXPECT_EQ(nuevo["proyecto"]["anio_lectivo"]["nombre"], "2027");
  // Here the new file would be the origin itself. It is refused even though the open project is by
  // now the one of 2027.
  EXPECT_EQ(host.llamar("nuevo_anio", {{"origen", ruta},
                                       {"ruta", ruta},
                                       {"anio", "2028"},
                                       {"conservar_asignaciones", true}})["error"],
            "Guarda el año nuevo con otro nombre, para no borrar el horario anterior.");
  EXPECT_EQ(respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta}}))["ruta"], ruta);
  // The latest comes first: the old file was just opened again, which puts it ahead of the new
  // year's. It is listed once, although it was both created and opened.
  EXPECT_EQ(respuesta(host.llamar("recientes", json::object())),
            json({ruta, (carpeta / "curso-2027.orvi").string()}));
  EXPECT_EQ(respuesta(host.llamar("cerrar_proyecto", json::object())), nullptr);
  // The class's id no longer matters: with the project closed, the command is refused for that
  // reason first.
  EXPECT_EQ(host.llamar("quitar_clase", {{"id", clase}})["error"],
            "No hay ningún horario abierto.");
  EXPECT_EQ(host.terminar(), 0);
}

// No project is ever opened in this host, so arguments that can be read end in the refusal for
// having nothing open, and the others in a message about the argument.
TEST(SinVentana, ArgumentosYNombresRechazados) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  // The texts are compared whole, down to the two spaces that " recientes" leaves in its message.
  // Several cases hold more than one mistake to pin which is told: `asignacion_id` as 5 hides the
  // missing day and hour, and the unknown `tipo` hides an id that is no UUID. Options given as a
  // list are refused with two values but accepted with three, though the struct has five.
  const struct {
    const char* comando;
    json argumentos;
    const char* error;
  } casos[] = {
      {"Generar_horario", json::object(), "Command Generar_horario not found"},
      {" recientes", json::object(), "Command  recientes not found"},
      {"recientes2", json::object(), "Command recientes2 not found"},
      {"colocar_clase",
       {{"asignacion_id", "66666666-6666-4666-8666-666666666666"}, {"dia", "lunes"}, {"hora", 300}},
       "invalid args `hora` for command `colocar_clase`: invalid value: integer `300`, expected "
       "u8"},
      {"colocar_clase",
       {{"asignacion_id", 5}},
       "invalid args `asignacion_id` for command `colocar_clase`: invalid type: integer `5`, "
       "expected a formatted UUID string"},
      {"vaciar_horario",
       {{"conservar_fijadas", "true"}},
       "invalid args `conservar_fijadas` for command `vaciar_horario`: invalid type: string "
       "\"true\", expected a boolean"},
      {"eliminar_elemento",
       {{"tipo", "docentes"}, {"id", "x"}},
       "invalid args `tipo` for command `eliminar_elemento`: unknown variant `docentes`, expected "
       "one of `sede`, `area`, `asignatura`, `grupo`, `docente`, `aula`, `asignacion`"},
      {"abrir_proyecto", json::object(),
       "invalid args `ruta` for command `abrir_proyecto`: command abrir_proyecto missing required "
       "key ruta"},
      // Arguments are read before any logic: with nothing open the refusal is still theirs.
      {"mover_clase",
       {{"id", "66666666-6666-4666-8666-666666666666"}, {"dia", "lunes"}, {"hora", 0}},
       "No hay ningún horario abierto."},
      {"vaciar_horario",
       {{"conservar_fijadas", true}, {"extra", {1, 2}}},
       "No hay ningún horario abierto."},
      // The path is read first, so a call without it never looks at the options.
      {"exportar_pdf",
       {{"opciones", 3}},
       "invalid args `ruta` for command `exportar_pdf`: command exportar_pdf missing required key "
       "ruta"},
      {"exportar_excel",
       {{"ruta", (carpeta / "a.xlsx").string()}, {"opciones", {true, true}}},
       "invalid args `opciones` for command `exportar_excel`: invalid length 2, expected struct "
       "Opciones with 5 elements"},
      {"exportar_excel",
       {{"ruta", (carpeta / "a.xlsx").string()}, {"opciones", {true, true, true}}},
       "No hay ningún horario abierto."},
  };
  for (const auto& caso : casos) {
    // If a command succeeded, `error` would be missing and read as null, which fails the
    // comparison instead of throwing.
    EXPECT_EQ(host.llamar(caso.comando, caso.argumentos)["error"], caso.error) << caso.comando;
  }
  // These four take no arguments: an unknown one is ignored, whatever its shape. They also succeed
  // with nothing open and nothing being generated.
  for (const char* comando :
       {"recientes", "archivo_inicial", "cerrar_proyecto", "detener_generacion"}) {
    EXPECT_TRUE(host.llamar(comando, {{"x", {1, {{"y", nullptr}}}}}).contains("respuesta"));
  }
}

// One host receives all of these lines, so each also shows that it survived those before. `enviar`
// reads a single line per message: an answer too many or too few would shift every later check.
TEST(SinVentana, MensajesMalFormadosNoHacenDano) {
  SinVentana host;
  // Valid JSON, but nested a million levels deep: a reader that called itself for each level could
  // run out of stack.
  const std::string profundo =
      R"({"id":7,"comando":"restaurar_proyecto","argumentos":{"proyecto":)" +
      std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}}";
  for (const std::string& linea :
       {std::string("no es json"), std::string("[1,2]"), std::string(R"({"comando":"recientes"})"),
        std::string(R"({"id":{"a":1},"comando":"recientes"})"),
        std::string(R"({"id":1,"comando":"recientes","argumentos":3})"),
        std::string(200'000, '[')}) {
    const auto mensaje = host.enviar(linea);
    // The text is cut because the last line is 200,000 brackets long.
    EXPECT_TRUE(mensaje.contains("error")) << linea.substr(0, 60);
  }
  // Just the id is checked: what matters is that the host lives and answers the right call.
  EXPECT_EQ(host.enviar(profundo)["id"], 7);
  // Values that the parser refuses even where no command reads them: the call is still answered
  // under its own id, so the page never waits for it.
  for (const char* linea : {R"({"id":8,"comando":"recientes","argumentos":{"x":"\ud800"}})",
                            R"({"id":"ocho","comando":"recientes","argumentos":{"x":1e999}})",
                            R"({"comando":"recientes","id":-8,"argumentos":{"x":"\udc00")"}) {
    const auto mensaje = host.enviar(linea);
    EXPECT_TRUE(mensaje.contains("error")) << linea;
    // Numbers, negative numbers and strings all serve as ids here. The third line also lacks its
    // closing braces and names the id after the command, so the id has to be found in text that
    // does not parse.
    EXPECT_NE(mensaje["id"], nullptr) << linea;
  }
  // An id that is not UTF-8 cannot be answered under itself, since every answer is JSON text:
  // it is answered as a message that cannot be read. Elsewhere such bytes keep the message's id.
  const json ilegible{{"id", nullptr},
                      {"error",
                       "Mensaje no válido: se esperaba {\"id\", \"comando\", "
                       "\"argumentos\"}."}};
  // Different ways of not being UTF-8: a byte that never occurs in it, an overlong form after a
  // valid letter, an encoded surrogate, a sequence cut short, and a value just past U+10FFFF.
  for (const std::string bytes :
       {"\xff", "a\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80"}) {
    const auto linea = R"({"id":")" + bytes + R"(","comando":"recientes","argumentos":{}})";
    EXPECT_EQ(host.enviar(linea), ilegible) << linea;
  }
  // The same kind of byte inside the arguments leaves the id readable, so the answer carries 9.
  EXPECT_EQ(
      host.enviar("{\"id\":9,\"comando\":\"recientes\",\"argumentos\":{\"x\":\"\xff\"}}")["id"], 9);
  // After all of the above the same host still runs an ordinary command, and below it ends
  // normally.
  EXPECT_EQ(host.llamar("recientes", json::object()).count("respuesta"), 1u);
  EXPECT_EQ(host.terminar(), 0);
}

// The file names probe the rule for what counts as a project: the extension in capitals is
// accepted, while a bare ".orvi", a further extension, an accented letter, a folder and a file
// that does not exist are not.
TEST(SinVentana, ArchivoInicial) {
  CarpetaTemporal carpeta;
  std::ofstream(carpeta / "2025.ORVI") << "{}";
  std::ofstream(carpeta / "otro.orvi") << "{}";
  std::ofstream(carpeta / ".orvi") << "{}";
  std::ofstream(carpeta / "z.orvi.bak") << "{}";
  std::ofstream(carpeta / "horario.Orví") << "{}";
  std::filesystem::create_directory(carpeta / "x.orvi");
  // Starts a new host for each list of arguments, as they are given once, at its start. The second
  // call must give null: the file is handed over a single time, so asking again does not open it
  // twice.
  const auto inicial = [&](std::vector<std::string> argumentos) {
    SinVentana host(argumentos, carpeta / "datos");
    const auto primera = host.llamar("archivo_inicial", json::object())["respuesta"];
    EXPECT_EQ(host.llamar("archivo_inicial", json::object())["respuesta"], nullptr);
    return primera;
  };
  const auto archivo = (carpeta / "2025.ORVI").string();
  // With two valid files, the first one is taken.
  EXPECT_EQ(inicial({archivo, (carpeta / "otro.orvi").string()}), archivo);
  for (const char* nombre : {"x.orvi", "y.orvi", ".orvi", "z.orvi.bak", "horario.Orví"}) {
    EXPECT_EQ(inicial({(carpeta / nombre).string()}), nullptr) << nombre;
  }
  EXPECT_EQ(inicial({}), nullptr);
}

TEST(SinVentana, ExportaElHorarioAbiertoSinCambiarlo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "pequeno.orvi";
  std::filesystem::copy_file(std::filesystem::path(ORVI_COLEGIOS) / "pequeno.orvi", ruta);
  SinVentana host({}, carpeta / "datos");
  const auto proyecto =
      respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}))["proyecto"];
  // Refers into `proyecto`, which has to stay alive and unchanged while this is used.
  const json& asignacion = proyecto["asignaciones"][0];
  // Gives the export a class to show; the subject's name is looked for in the PDF below.
  respuesta(host.llamar("colocar_clase",
                        {{"asignacion_id", asignacion["id"]}, {"dia", "lunes"}, {"hora", 0}}));
  // Read after the class is placed, since that call saves the file; from here on it must not
  // change.
  const std::string antes = leer_archivo(ruta);
  std::string asignatura;
  for (const auto& a : proyecto["asignaturas"]) {
    if (a["id"] == asignacion["asignatura_id"]) asignatura = a["nombre"];
  }
  // An empty name would be found in any text, and the check on the PDF would then prove nothing.
  ASSERT_FALSE(asignatura.empty());
  const auto grupos = proyecto["grupos"].size();

  // Both forms of the choice; each reply is a bare count.
  const auto pdf = carpeta / "horario.pdf";
  // The whole message is compared. Its id is 3 because opening and placing were calls 1 and 2, and
  // the count is one for each group plus one for the general timetable.
  EXPECT_EQ(
      host.llamar(
          "exportar_pdf",
          {{"ruta", pdf.string()},
           {"opciones",
            {{"grupos", true}, {"docentes", false}, {"aulas", false}, {"general_grupos", true}}}}),
      (json{{"id", 3}, {"respuesta", grupos + 1}}));
  const auto libro = carpeta / "horario.xlsx";
  // The same choice as a list, by position, so the count must be the same.
  EXPECT_EQ(respuesta(host.llamar("exportar_excel", {{"ruta", libro.string()},
                                                     {"opciones", {true, false, false, true}}})),
            grupos + 1);
  EXPECT_EQ(leer_archivo(ruta), antes) << "an export changes nothing";

  // The final "-" sends the text to standard output, where it can be searched.
  const auto texto = prueba::ejecutar({"pdftotext", "-enc", "UTF-8", pdf.string(), "-"});
  EXPECT_EQ(texto.codigo, 0) << texto.texto;
  EXPECT_NE(texto.texto.find("Horario general de grupos"), std::string::npos);
  EXPECT_NE(texto.texto.find(asignatura), std::string::npos) << asignatura;
  // Counts the sheets with a separate library, so the number the host gave is checked against the
  // workbook itself. The newline in the comparison is the one that print adds.
  const auto hojas = prueba::ejecutar(
      {prueba::python(), "-c",
       "import sys, openpyxl\nprint(len(openpyxl.load_workbook(sys.argv[1]).sheetnames))",
       libro.string()});
  EXPECT_EQ(hojas.texto, std::to_string(grupos + 1) + "\n");

  // A path that cannot be written is an error, never a count.
  EXPECT_EQ(host.llamar("exportar_pdf", {{"ruta", (carpeta / "no" / "a.pdf").string()},
                                         {"opciones", {true, true, true}}})["error"],
            "No se pudo guardar el PDF: No such file or directory");
  // This path exists but is a device, so the refusal has its own message and not one from the
  // system.
  EXPECT_EQ(host.llamar("exportar_excel",
                        {{"ruta", "/dev/full"}, {"opciones", {true, true, true}}})["error"],
            "No se pudo crear el Excel: no es un archivo normal");
  EXPECT_EQ(host.terminar(), 0);
}

// A file Orvi wrote is byte for byte the same after being opened and saved.
TEST(SinVentana, AbrirYGuardarNoCambiaUnByte) {
  CarpetaTemporal carpeta;
  for (const char* colegio : {"pequeno", "grande"}) {
    const auto ruta = carpeta / (std::string(colegio) + ".orvi");
    std::filesystem::copy_file(std::filesystem::path(ORVI_COLEGIOS) / ruta.filename(), ruta);
    const std::string antes = leer_archivo(ruta);
    // A new host for each school; the one before has ended by then, as its destructor waits for
    // it.
    SinVentana host({}, carpeta / "datos");
    const auto abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
    // Used for the save it causes: the bytes can stay the same only because the example schools
    // have no classes placed to remove.
    respuesta(host.llamar("vaciar_horario", {{"conservar_fijadas", false}}));
    EXPECT_EQ(leer_archivo(ruta), antes) << colegio;
    // The folder had no such file before, so its presence proves that a save really took place;
    // without it, a host that wrote nothing would pass too.
    EXPECT_EQ(leer_archivo(ruta.string() + ".bak"), antes) << colegio;
  }
}

}  // namespace
}  // namespace orvi

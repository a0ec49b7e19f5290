/*
 * Checks the data that the exports draw, before any drawing: which views a project gives, in what
 * order, and the text and colour of their cells. An Escuela builds a small project, Opciones
 * chooses the kinds of view, and the results are read by position. A view of one group, teacher or
 * room has a row for each period and each break, with a cell for each day; a general view has a
 * row for each group or teacher, with the cells of the days one after another. The last tests
 * cover the helpers for colours and capitals, and names whose id leads nowhere.
 */
#include "exportar/vistas.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "escuela.hpp"
#include "modelo/json.hpp"

namespace orvi {
namespace {

using prueba::Escuela;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// `fila` counts the breaks too, so with a break after the second period the third one is row 3.
// Asking for a break's row throws, since std::get finds the other type. The reference points into
// `vista`, which has to outlive it.
const FilaPeriodo& periodo(const VistaHorario& vista, std::size_t fila) {
  return std::get<FilaPeriodo>(vista.filas.at(fila));
}

TEST(Opciones, SeLeenComoArregloOComoObjeto) {
  struct Caso {
    const char* json;
    std::array<bool, 5> esperado;
  };
  // An array is read by position, and with three elements the two general views stay false. An
  // object is read by key, in whatever order; the general views may be left out, and the unknown
  // key "otro" is ignored.
  for (
      const Caso& caso : std::initializer_list<Caso>{
          {R"([true, false, true])", {true, false, true, false, false}},
          {R"([false, false, false, true, true])", {false, false, false, true, true}},
          {R"({"aulas": false, "grupos": true, "docentes": false})",
           {true, false, false, false, false}},
          {R"({"grupos": false, "docentes": true, "aulas": false, "general_docentes": true, "otro": 1})",
           {false, true, false, false, true}}}) {
    const auto leidas = desde_valor<Opciones>(nlohmann::json::parse(caso.json));
    ASSERT_TRUE(leidas) << caso.json << ": " << leidas.error();
    EXPECT_EQ((std::array{leidas->grupos, leidas->docentes, leidas->aulas, leidas->general_grupos,
                          leidas->general_docentes}),
              caso.esperado)
        << caso.json;
  }
  // What is refused: an array too short or too long, a number or a text where a boolean belongs, a
  // missing key of the first three, and a value that is neither array nor object.
  for (const auto& [json, motivo] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"([true, true])", "struct Opciones with 5 elements"},
           {R"([true, true, true, true, true, true])", "fewer elements in array"},
           {R"([true, 1, true])", "invalid type"},
           {R"({"docentes": true, "aulas": true})", "missing field `grupos`"},
           {R"({"grupos": true, "docentes": "sí", "aulas": true})", "invalid type"},
           {R"("todo")", "struct Opciones"}}) {
    const auto leidas = desde_valor<Opciones>(nlohmann::json::parse(json));
    ASSERT_FALSE(leidas) << json;
    EXPECT_THAT(leidas.error(), HasSubstr(motivo)) << json;
  }
}

// Shows how a cell is put together when two classes meet in it, and that classes which cannot be
// placed are left out without an error.
TEST(VistasPorEntidad, LaDeUnGrupoTienePeriodosRecreosYSusClases) {
  Escuela e;
  const auto grupo = e.grupo("10º", "A");
  const auto otro = e.grupo("10º", "B");
  const auto mat = e.asignatura("Matemáticas", "MAT", "#1a2B3c");
  const auto cie = e.asignatura("Ciencias", "CIE", "#ffffff");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  const auto tomas = e.docente("Tomás", "Ibarra", "TI");
  const auto luis = e.docente("Luis", "Mora", "LM");
  const auto aula = e.aula("Aula 1");
  // The arguments after the hours are the extra groups and the extra teachers, so 10º B shares
  // this class and Tomás teaches it with Nora.
  const auto compartida = e.asignacion(mat, grupo, nora, 3, {otro}, {tomas});
  const auto ciencias = e.asignacion(cie, grupo, luis, 1);
  e.clase(compartida, Dia::lunes, 0, aula);
  e.clase(ciencias, Dia::lunes, 0, uuid_aleatorio());  // its room was deleted
  e.clase(compartida, Dia::miercoles, 2);
  e.clase(compartida, Dia::domingo, 1);       // not a class day
  e.clase(compartida, Dia::martes, 7);        // beyond the jornada
  e.clase(uuid_aleatorio(), Dia::martes, 1);  // its assignment was deleted

  const auto vistas = vistas_por_entidad(e.proyecto, {true, false, false, false, false});
  ASSERT_EQ(vistas.size(), 2u);
  const VistaHorario& a = vistas[0];
  EXPECT_EQ(a.tipo, "Grupo");
  EXPECT_EQ(a.nombre, "10º A");
  // The hours are those of the assignments, 3 + 1, not the classes on the grid, of which there are
  // three.
  EXPECT_EQ(a.subtitulo, "4 horas semanales");
  EXPECT_THAT(a.dias, ElementsAre("Lunes", "Martes", "Miércoles"));
  ASSERT_EQ(a.filas.size(), 4u);
  EXPECT_EQ(periodo(a, 0).rotulo, "1ª");
  EXPECT_EQ(periodo(a, 0).rango, "07:00 – 07:50");
  EXPECT_EQ(periodo(a, 1).rotulo, "2ª");
  EXPECT_EQ(std::get<FilaRecreo>(a.filas[2]).texto, "Recreo  08:40 – 09:10");
  EXPECT_EQ(periodo(a, 3).rotulo, "3ª");

  const Celda& lunes = periodo(a, 0).celdas[0];
  ASSERT_TRUE(lunes);
  EXPECT_EQ(lunes->titulo, "Matemáticas / Ciencias");
  // Classes in one cell are joined with " / " in the order in which they were placed, and the
  // first gives the colour. The second has a room that no longer exists, so its detail ends with
  // the teacher.
  EXPECT_EQ(lunes->detalle, "Nora Vidal y Tomás Ibarra · Aula 1 / Luis Mora");
  // The parentheses keep the preprocessor from splitting the braces at their commas into more
  // macro arguments.
  EXPECT_EQ(lunes->color, (Rgb{0x1a, 0x2b, 0x3c}));
  ASSERT_TRUE(periodo(a, 3).celdas[2]);
  EXPECT_EQ(periodo(a, 3).celdas[2]->detalle, "Nora Vidal y Tomás Ibarra");
  std::size_t llenas = 0;
  // Row 2 is the break, where periodo would throw.
  for (std::size_t f : {0, 1, 3}) {
    for (const auto& celda : periodo(a, f).celdas) llenas += celda.has_value();
  }
  EXPECT_EQ(llenas, 2u) << "classes off the grid or without assignment are in no cell";

  // The extra group sees the shared class, and carries its load.
  EXPECT_EQ(vistas[1].nombre, "10º B");
  EXPECT_EQ(vistas[1].subtitulo, "3 horas semanales");
  EXPECT_EQ(periodo(vistas[1], 0).celdas[0]->titulo, "Matemáticas");
}

// A teacher or room that works in two jornadas gets two views, since the jornadas have different
// rows. The principal one comes first, although the afternoon class is created before the other.
TEST(VistasPorEntidad, DocentesYAulasTienenUnaVistaPorJornadaEnQueTrabajan) {
  Escuela e;
  const auto tarde = e.jornada("Tarde", 2);
  const auto manana = e.grupo("6º", "A");
  const auto vespertino = e.grupo("6º", "B", tarde);
  const auto mat = e.asignatura("Matemáticas", "MAT", "#000000");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  e.docente("Ana", "Zapata", "AZ");  // no classes
  const auto lab = e.aula("Laboratorio", true);
  e.clase(e.asignacion(mat, vespertino, nora, 1), Dia::martes, 1, lab);
  e.clase(e.asignacion(mat, manana, nora, 2), Dia::lunes, 0, lab);

  const auto vistas = vistas_por_entidad(e.proyecto, {false, true, true, false, false});
  ASSERT_EQ(vistas.size(), 5u);
  EXPECT_EQ(vistas[0].nombre, "Nora Vidal") << "ordered by surname";
  // Both of Nora's views give her total, 1 + 2 = 3 hours, not the part that belongs to the jornada
  // shown.
  EXPECT_EQ(vistas[0].subtitulo, "Jornada principal · 3 horas semanales");
  EXPECT_EQ(vistas[1].nombre, "Nora Vidal");
  EXPECT_EQ(vistas[1].subtitulo, "Tarde · 3 horas semanales");
  ASSERT_EQ(vistas[1].filas.size(), 2u) << "the rows of its own jornada";
  const Celda& tarde_martes = periodo(vistas[1], 1).celdas[1];
  ASSERT_TRUE(tarde_martes);
  // A cell leaves out whom the view is about: a teacher's has the group over subject and room, a
  // room's has the group over subject and teacher.
  EXPECT_EQ(tarde_martes->titulo, "6º B");
  EXPECT_EQ(tarde_martes->detalle, "Matemáticas · Laboratorio");
  EXPECT_EQ(tarde_martes->color, (Rgb{0, 0, 0}));

  // A teacher without classes still gets one view, of the principal jornada, with empty cells.
  EXPECT_EQ(vistas[2].nombre, "Ana Zapata");
  EXPECT_EQ(vistas[2].subtitulo, "Jornada principal · 0 horas semanales");
  for (const auto& fila : vistas[2].filas) {
    if (const auto* p = std::get_if<FilaPeriodo>(&fila)) {
      for (const auto& celda : p->celdas) EXPECT_FALSE(celda);
    }
  }

  EXPECT_EQ(vistas[3].tipo, "Aula");
  EXPECT_EQ(vistas[3].subtitulo, "Jornada principal · Aula especial");
  EXPECT_EQ(periodo(vistas[3], 0).celdas[0]->detalle, "Matemáticas · Nora Vidal");
  EXPECT_EQ(vistas[4].subtitulo, "Tarde · Aula especial");
}

TEST(VistasPorEntidad, ConDosSedesElGrupoNombraLaSuya) {
  Escuela e;
  const auto norte = e.sede("Norte");
  e.grupo("7º", "A");
  // The group just created is the last one, and its site is set by hand. The next group gets an id
  // that no site has.
  e.proyecto.grupos.back().sede_id = norte;
  e.grupo("7º", "B");
  e.proyecto.grupos.back().sede_id = uuid_aleatorio();
  const auto vistas = vistas_por_entidad(e.proyecto, {true, false, false, false, false});
  ASSERT_EQ(vistas.size(), 2u);
  EXPECT_EQ(vistas[0].subtitulo, "Norte · 0 horas semanales");
  EXPECT_EQ(vistas[1].subtitulo, " · 0 horas semanales") << "a missing site has an empty name";
  // A second jornada adds its name in front of the site's. With one jornada or one site, the
  // subtitle leaves that name out.
  e.jornada("Tarde", 1);
  EXPECT_EQ(vistas_por_entidad(e.proyecto, {true, false, false, false, false})[0].subtitulo,
            "Jornada principal · Norte · 0 horas semanales");
}

// Settled for the exports: a group whose jornada no longer exists is one of the principal one.
TEST(VistasPorEntidad, UnGrupoDeJornadaInexistenteEsDeLaPrincipal) {
  // The class is on Tuesday's third period, which exists in the principal jornada but not in
  // "Tarde", with its single period, so finding it shows which grid was used.
  Escuela e;
  e.jornada("Tarde", 1);
  const auto perdido = e.grupo("9º", "A", uuid_aleatorio());
  const auto mat = e.asignatura("Matemáticas", "MAT", "#336699");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  e.clase(e.asignacion(mat, perdido, nora), Dia::martes, 2);
  const auto vistas = vistas_por_entidad(e.proyecto, {true, true, false, false, false});
  ASSERT_EQ(vistas.size(), 2u);
  EXPECT_EQ(periodo(vistas[0], 3).celdas[1]->titulo, "Matemáticas");
  EXPECT_EQ(vistas[1].subtitulo, "Jornada principal · 2 horas semanales");
  const auto generales = vistas_generales(e.proyecto, {false, false, false, true, false});
  ASSERT_EQ(generales.size(), 1u);
  EXPECT_EQ(generales[0].jornada, "Jornada principal");
  // A general row is flat: the index is day × periods + period, here 1 × 3 + 2 = 5.
  EXPECT_EQ(generales[0].filas[0].celdas[1 * 3 + 2]->titulo, "MAT");
}

TEST(VistasGenerales, UnaFilaPorGrupoODocenteYLosDocentesAlFinal) {
  Escuela e;
  const auto tarde = e.jornada("Tarde", 2);
  const auto a = e.grupo("10º", "A");
  const auto b = e.grupo("10º", "B");
  const auto t = e.grupo("11º", "T", tarde);
  const auto mat = e.asignatura("Matemáticas", "MAT", "#aa0000");
  const auto cie = e.asignatura("Ciencias", "CIE", "#00aa00");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  const auto tomas = e.docente("Tomás", "Ibarra", "TI");
  const auto sin_clases = e.docente("Rosa", "Paz", "RP");
  e.docente("Ana", "Zapata", "AZ");  // no assignment at all
  const auto vespertina = e.docente("Iris", "Luna", "IL");
  // The shared class has an extra group, an extra teacher and a teacher who does not exist; the
  // last one leaves no trace in "NV+TI".
  const auto compartida = e.asignacion(mat, a, nora, 2, {b}, {tomas, uuid_aleatorio()});
  e.clase(compartida, Dia::martes, 1);
  e.clase(e.asignacion(cie, a, tomas, 1), Dia::martes, 1);
  e.asignacion(cie, b, sin_clases, 1);
  e.clase(e.asignacion(mat, t, vespertina, 1), Dia::lunes, 1);

  const auto vistas = vistas_generales(e.proyecto, {false, false, false, true, true});
  ASSERT_EQ(vistas.size(), 4u);
  EXPECT_EQ(vistas[0].titulo, "Horario general de grupos");
  EXPECT_EQ(vistas[0].jornada, "Jornada principal");
  EXPECT_THAT(vistas[0].horas, ElementsAre("1", "2", "3"));
  // A break is given by the number of periods before it.
  EXPECT_THAT(vistas[0].recreos, ElementsAre(2));
  EXPECT_THAT(vistas[0].dias, ElementsAre("Lunes", "Martes", "Miércoles"));
  ASSERT_EQ(vistas[0].filas.size(), 2u);
  EXPECT_EQ(vistas[0].filas[0].nombre, "10º A");
  ASSERT_EQ(vistas[0].filas[0].celdas.size(), 9u);
  const Celda& martes = vistas[0].filas[0].celdas[1 * 3 + 1];
  ASSERT_TRUE(martes);
  EXPECT_EQ(martes->titulo, "MAT/CIE") << "a second class adds its title only";
  EXPECT_EQ(martes->detalle, "NV+TI");
  EXPECT_EQ(martes->color, (Rgb{0xaa, 0, 0}));
  EXPECT_EQ(vistas[0].filas[1].celdas[1 * 3 + 1]->titulo, "MAT");

  EXPECT_EQ(vistas[1].titulo, "Horario general de grupos");
  EXPECT_EQ(vistas[1].jornada, "Tarde");
  ASSERT_EQ(vistas[1].filas.size(), 1u);
  // Three days of two periods: the afternoon's rows have the length of their own jornada, not the
  // nine cells of the principal one.
  EXPECT_EQ(vistas[1].filas[0].celdas.size(), 6u);

  EXPECT_EQ(vistas[2].titulo, "Horario general de docentes");
  std::vector<std::string> nombres;
  for (const auto& fila : vistas[2].filas) nombres.push_back(fila.nombre);
  // The order is by surname: Ibarra, Paz, Vidal, Zapata. Rosa is here through an assignment
  // without classes, and Ana, who has none, falls to the principal jornada. Iris teaches in the
  // afternoon alone and is in the last view.
  EXPECT_THAT(nombres, ElementsAre("Tomás Ibarra", "Rosa Paz", "Nora Vidal", "Ana Zapata"));
  EXPECT_EQ(vistas[2].filas[2].celdas[1 * 3 + 1]->titulo, "10º A+10º B");
  EXPECT_EQ(vistas[2].filas[2].celdas[1 * 3 + 1]->detalle, "MAT");
  ASSERT_EQ(vistas[3].filas.size(), 1u);
  EXPECT_EQ(vistas[3].filas[0].nombre, "Iris Luna");
}

// A view without rows is left out, so an empty project gives an empty list even with all the
// options on. With one group and no teachers, just the view of groups remains.
TEST(VistasGenerales, SinFilasNoHayVista) {
  Escuela e;
  EXPECT_TRUE(vistas_generales(e.proyecto, {true, true, true, true, true}).empty());
  e.grupo("1º", "A");
  const auto vistas = vistas_generales(e.proyecto, {false, false, false, true, true});
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_FALSE(vistas[0].jornada) << "one jornada: no name";
}

TEST(Colores, DeTextoAColorYSuContraste) {
  // The text is read as one hexadecimal number after its leading # signs, and its low 24 bits are
  // the colour. So "#abc" is 0x000abc, that is 0, 10, 188, and not a short form of "#aabbcc";
  // "#12345678" keeps 0x345678. A number beyond 32 bits, as in "#123456789", or a text that is no
  // such number gives the grey 221, 221, 221.
  for (const auto& [texto, color] :
       std::initializer_list<std::pair<const char*, Rgb>>{{"#1a2B3c", {26, 43, 60}},
                                                          {"#abc", {0, 10, 188}},
                                                          {"#12345678", {52, 86, 120}},
                                                          {"##ff0000", {255, 0, 0}},
                                                          {"+ff", {0, 0, 255}},
                                                          {"rojo", {221, 221, 221}},
                                                          {"#", {221, 221, 221}},
                                                          {"#+", {221, 221, 221}},
                                                          {"#-1", {221, 221, 221}},
                                                          {"#123456789", {221, 221, 221}},
                                                          {"", {221, 221, 221}}}) {
    EXPECT_EQ(color_hex(texto), color) << texto;
  }
  // On a light background the ink is the dark 1b2238. The next line uses that same colour, 27, 34,
  // 56, as the background and gets white.
  EXPECT_EQ(color_contraste({221, 221, 221}), (Rgb{0x1b, 0x22, 0x38}));
  EXPECT_EQ(color_contraste({27, 34, 56}), (Rgb{255, 255, 255}));
}

TEST(Textos, Capitalizar) {
  // The first letter is a whole character, not a byte: "é" takes two bytes in UTF-8. Its capital
  // may be longer, as "ß" gives "SS", and the rest of the text is left as it is.
  EXPECT_EQ(capitalizar("miércoles"), "Miércoles");
  EXPECT_EQ(capitalizar("ßa"), "SSa");
  EXPECT_EQ(capitalizar("élan élan"), "Élan élan");
  EXPECT_EQ(capitalizar(""), "");
}

// A name that leads nowhere is empty where names are joined with blanks, and left out where
// they are joined with "+".
TEST(Textos, LosNombresQueFaltan) {
  Escuela e;
  const auto a = e.grupo("10º", "A");
  const auto mat = e.asignatura("Matemáticas", "MAT", "#336699");
  const auto nora = e.docente(" Nora ", "Vidal", "NV");
  // Both lists hold an unknown id and then a repetition of the main group or teacher. Repeated
  // names are kept, so "Nora Vidal" appears twice, but the repeated group still has a single view.
  e.clase(e.asignacion(mat, a, nora, 1, {uuid_aleatorio(), a}, {uuid_aleatorio(), nora}),
          Dia::lunes, 0);
  const auto vistas = vistas_por_entidad(e.proyecto, {true, true, false, false, false});
  ASSERT_EQ(vistas.size(), 2u);
  // The unknown teacher leaves two blanks between the "y"s, where the name would stand. The blanks
  // around " Nora " are trimmed.
  EXPECT_EQ(periodo(vistas[0], 0).celdas[0]->detalle, "Nora Vidal y  y Nora Vidal");
  EXPECT_EQ(periodo(vistas[1], 0).celdas[0]->titulo, "10º A +  + 10º A");
  const auto generales = vistas_generales(e.proyecto, {false, false, false, true, true});
  ASSERT_EQ(generales.size(), 2u);
  EXPECT_EQ(generales[0].filas[0].celdas[0]->detalle, "NV+NV");
  EXPECT_EQ(generales[1].filas[0].celdas[0]->titulo, "10º A+10º A");
}

}  // namespace
}  // namespace orvi

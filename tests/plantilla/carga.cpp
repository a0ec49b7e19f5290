// Loading a filled-in template: what each row adds or updates, the warnings of the rows it
// skips, and the two refusals of a whole workbook.

#include "plantilla/carga.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "apoyo/escuela.hpp"
#include "apoyo/libro_de_prueba.hpp"
#include "apoyo/temporal.hpp"
#include "modelo/buscar.hpp"
#include "plantilla/resumen.hpp"

namespace orvi {
namespace {

using ::testing::ElementsAre;
namespace ids = prueba::ids;

using Hojas = std::vector<std::pair<std::string, prueba::FilasDePrueba>>;

// Goes the whole way through a real workbook: it writes the sheets to a temporary folder, opens
// them with abrir_plantilla and applies them with leer_plantilla. proyecto is changed in place, so
// later loads in a test build on earlier ones. A workbook that abrir_plantilla refuses returns its
// error before the project is touched.
Resultado<ResumenCarga> cargar(Proyecto& proyecto, const Hojas& hojas) {
  const prueba::CarpetaTemporal carpeta;
  prueba::escribir_libro(carpeta / "plantilla.xlsx", hojas);
  auto leidas = abrir_plantilla(carpeta / "plantilla.xlsx");
  if (!leidas) return fallo(leidas.error());
  return leer_plantilla(proyecto, std::move(*leidas));
}

// Rows below these titles may be shorter; the cells they lack count as empty.
const prueba::FilasDePrueba::value_type titulos_asignaciones = {
    "Grupo", "Asignatura", "Docente", "Horas semanales", "Máximo por día", "Horas dobles"};

// The sheet is found as "AULAS" and the room as "sala", so neither depends on case. The other
// sheets may be missing without a warning. An empty Especial cell means false.
TEST(Carga, UnaHojaSolaSeCargaYLasOtrasFaltan) {
  Proyecto p = prueba::escuela();
  const auto resumen = cargar(
      p, {{"AULAS", {{"Nombre", "Sede", "Especial"}, {"Aula 9", "", "x"}, {"sala", "Norte", ""}}}});
  ASSERT_TRUE(resumen) << resumen.error();
  EXPECT_THAT(resumen->lineas, ElementsAre("Aulas: 1 nuevas y 1 actualizadas"));
  EXPECT_TRUE(resumen->avisos.empty());
  ASSERT_EQ(p.aulas.size(), 5u);
  EXPECT_EQ(p.aulas[4].nombre, "Aula 9");
  EXPECT_EQ(p.aulas[4].sede_id, ids::sede) << "an empty site is the first one";
  EXPECT_TRUE(p.aulas[4].especial);
  EXPECT_EQ(p.aulas[3].nombre, "Sala") << "the stored name stays";
  EXPECT_EQ(p.aulas[3].sede_id, ids::otra_sede);
  EXPECT_FALSE(p.aulas[3].especial);
}

// Plain text under an .xlsx name and a file that doesn't exist give the same message. A readable
// workbook gets the other one when it has no usable sheet.
TEST(Carga, RechazaLoQueNoEsUnaPlantilla) {
  const prueba::CarpetaTemporal carpeta;
  std::ofstream(carpeta / "texto.xlsx") << "no soy un libro";
  EXPECT_EQ(abrir_plantilla(carpeta / "texto.xlsx").error(),
            "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?");
  EXPECT_EQ(abrir_plantilla(carpeta / "no_existe.xlsx").error(),
            "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?");
  // The Aulas sheet here has no rows, not even titles, and that doesn't make the workbook a
  // template; a sheet with titles does, as in the test above.
  prueba::escribir_libro(carpeta / "otro.xlsx", {{"Hoja1", {{"Nombre"}, {"x"}}}, {"Aulas", {}}});
  EXPECT_EQ(abrir_plantilla(carpeta / "otro.xlsx").error(),
            "Este Excel no es una plantilla de Orvi: no tiene las hojas Asignaturas, Grupos, "
            "Docentes…");
}

// Title rows alone are enough for a template, so this load succeeds and says so in its one line.
// Comparing the project's JSON before and after covers all that is written of it, not just the two
// lists.
TEST(Carga, SinFilasNoHayNadaQueCargar) {
  Proyecto p = prueba::escuela();
  const std::string antes = prueba::json_de(p);
  const auto resumen = cargar(p, {{"Asignaturas", {{"Nombre"}}}, {"Docentes", {{"Nombres"}}}});
  ASSERT_TRUE(resumen);
  EXPECT_THAT(resumen->lineas, ElementsAre("La plantilla no tenía datos para cargar."));
  EXPECT_TRUE(resumen->avisos.empty());
  EXPECT_EQ(prueba::json_de(p), antes);
}

TEST(Carga, AsignaturasConSuAreaSuColorYSuPreferencia) {
  Proyecto p = prueba::escuela();
  // The test school brings two subjects; nine more make eleven, so the first new one takes the
  // last of the twelve colours and the next ones show the palette starting over.
  for (int i = 0; i < 9; ++i) {
    p.asignaturas.push_back({prueba::id_de(static_cast<std::uint8_t>(100 + i)),
                             {},
                             {},
                             fmt::format("Otra {}", i),
                             "OT",
                             "#000000",
                             {},
                             {}});
  }
  // Warnings number rows as the sheet does: the titles are row 1, so "Física" is row 2 and the row
  // without a name is row 6. The preference is recognised in free text and without regard to case
  // or accents, as in "no a ULTIMA hora".
  const auto resumen = cargar(p, {{"Asignaturas",
                                   {{"Nombre", "Abreviatura", "Área", "Preferencia"},
                                    {"Física", "", "CIENCIAS", "Temprano"},
                                    {"Dibujo", "DIB", "Artes", "mejor en la MAÑANA"},
                                    {"Ética", "", "", "no a ULTIMA hora"},
                                    {"quimica", "QM", "", ""},
                                    {"", "X"},
                                    {"Larga", "LARGUISIMA"}}}});
  ASSERT_TRUE(resumen);
  EXPECT_THAT(resumen->lineas, ElementsAre("Asignaturas: 3 nuevas y 1 actualizadas"));
  EXPECT_THAT(resumen->avisos,
              ElementsAre("Asignaturas, fila 6: falta el nombre.",
                          "Asignaturas, fila 7: La abreviatura debe tener máximo 6 letras."));
  // Of the two areas named in the rows just Artes is unknown, and it is created on the way.
  ASSERT_EQ(p.areas.size(), 3u) << "CIENCIAS is the area Ciencias";
  EXPECT_EQ(p.areas[2].nombre, "Artes");
  const Asignatura& fisica = p.asignaturas[11];
  // The cell was empty, so the abbreviation is worked out from the name.
  EXPECT_EQ(fisica.abreviatura, "FIS");
  EXPECT_EQ(fisica.area_id, ids::area);
  EXPECT_EQ(fisica.color, "#d4d4aa") << "the project had 11 subjects: the 12th colour";
  EXPECT_EQ(fisica.preferencia, Preferencia::temprano);
  // This was the thirteenth subject: 12 modulo 12 is 0, the first colour again.
  EXPECT_EQ(p.asignaturas[12].color, "#f4a259");
  EXPECT_EQ(p.asignaturas[13].color, "#f6d55c") << "13 modulo 12";
  EXPECT_EQ(p.asignaturas[12].preferencia, Preferencia::temprano);
  EXPECT_EQ(p.asignaturas[13].preferencia, Preferencia::no_ultima);
  EXPECT_FALSE(p.asignaturas[13].area_id);
  const Asignatura& quimica = p.asignaturas[1];
  EXPECT_EQ(quimica.nombre, "Química") << "the stored name stays";
  EXPECT_EQ(quimica.abreviatura, "QM");
  // The row's area cell is empty, so the stored area stays. The special rooms checked below have
  // no column in this sheet and stay as well.
  EXPECT_EQ(quimica.area_id, ids::area);
  EXPECT_EQ(quimica.preferencia, Preferencia::ninguna);
  EXPECT_EQ(quimica.aulas_especiales, std::vector<Uuid>{ids::laboratorio});
}

// A grade in a numeric cell works like text: 10.0 and "A" find the stored 10 A. A grade alone is
// enough for a group, as with 12 in Sur, and the row is refused when both are empty. An unknown
// site is created, but an unknown jornada or room refuses its row, and so does a room at another
// site.
TEST(Carga, GruposConSuSedeSuJornadaYSuAula) {
  Proyecto p = prueba::escuela();
  const auto resumen = cargar(p, {{"Grupos",
                                   {{"Grado", "Grupo", "Sede", "Jornada", "Aula"},
                                    {10.0, "A", "", "", ""},
                                    {"11", "T", "Principal", "TARDE", "sala"},
                                    {"12", "", "Sur", "", ""},
                                    {"", "", "Sur"},
                                    {"12", "B", "Principal", "Noche"},
                                    {"12", "C", "", "", "Aula 7"},
                                    {"9", "X", "Norte", "", "Aula 1"}}}});
  ASSERT_TRUE(resumen);
  EXPECT_THAT(resumen->lineas, ElementsAre("Grupos: 1 nuevos y 2 actualizados"));
  EXPECT_THAT(resumen->avisos,
              ElementsAre("Grupos, fila 5: falta el grado o el grupo.",
                          "Grupos, fila 6: no existe la jornada «Noche». Créala primero en "
                          "«Colegio».",
                          "Grupos, fila 7: no existe el aula «Aula 7». Agrégala en la hoja Aulas.",
                          "Grupos, fila 8: El aula elegida es de otra sede."));
  const Grupo& a = p.grupos[0];
  EXPECT_EQ(a.aula_id, ids::aula) << "an empty room keeps the group's";
  EXPECT_EQ(a.sede_id, ids::sede);
  const Grupo& t = p.grupos[2];
  EXPECT_EQ(t.jornada_id, ids::tarde);
  EXPECT_EQ(t.aula_id, ids::sala);
  ASSERT_EQ(p.sedes.size(), 3u) << "a site made for a row stays";
  EXPECT_EQ(p.sedes[2].nombre, "Sur");
  EXPECT_EQ(p.grupos[4].grado, "12");
  EXPECT_EQ(p.grupos[4].sede_id, p.sedes[2].id);
  // The room Aula 1 belongs to another site than Norte, so the whole row is dropped, not just its
  // room.
  EXPECT_EQ(p.grupos[3].sede_id, ids::otra_sede) << "the refused row changed nothing";
}

// A missing column and an empty cell differ: the first leaves the stored value, the second clears
// it. The order of the loads matters, since the second takes away the jornada that the first must
// have kept.
TEST(Carga, UnGrupoSinColumnaDeJornadaLaConserva) {
  Proyecto p = prueba::escuela();
  ASSERT_TRUE(cargar(p, {{"Grupos", {{"Grado", "Grupo"}, {"11", "T"}}}}));
  EXPECT_EQ(p.grupos[2].jornada_id, ids::tarde);
  ASSERT_TRUE(cargar(p, {{"Grupos", {{"Grado", "Grupo", "Jornada"}, {"11", "T"}}}}));
  EXPECT_FALSE(p.grupos[2].jornada_id) << "an empty cell is the principal jornada";
}

// The title is recognised without its accents, and "luis" with " GOMEZ " finds the stored Luis
// Gómez. Rows with a bad maximum are dropped whole, so Eva isn't added and Ana isn't counted as
// updated.
TEST(Carga, DocentesConYSinMaximo) {
  Proyecto p = prueba::escuela();
  const auto resumen =
      cargar(p, {{"Docentes",
                  {{"Nombres", "Apellidos", "Abreviatura", "Maximo de horas por dia"},
                   {"luis", " GOMEZ ", "", ""},
                   {"Nora", "", "", 3.0},
                   {"Eva", "Ríos Luna", "", "tres"},
                   {"", "Solo"},
                   {"Ana", "Pérez", "ANA", 99.0}}}});
  ASSERT_TRUE(resumen);
  EXPECT_THAT(resumen->lineas, ElementsAre("Docentes: 1 nuevos y 1 actualizados"));
  EXPECT_THAT(resumen->avisos,
              ElementsAre("Docentes, fila 4: «tres» no es un número de horas.",
                          "Docentes, fila 5: faltan los nombres.",
                          "Docentes, fila 6: El máximo de horas por día debe estar entre 1 y 8."));
  EXPECT_FALSE(p.docentes[1].max_horas_dia) << "an empty cell takes the maximum away";
  EXPECT_EQ(p.docentes[1].abreviatura, "LG");
  EXPECT_EQ(p.docentes[2].nombres, "Nora");
  // With no surname the full name is a single word, hence its first three letters instead of
  // initials.
  EXPECT_EQ(p.docentes[2].abreviatura, "NOR");
  EXPECT_EQ(p.docentes[2].max_horas_dia, 3);

  // Set by hand because the load above took the maximum away; without a value there would be
  // nothing to keep.
  p.docentes[1].max_horas_dia = 4;
  ASSERT_TRUE(cargar(p, {{"Docentes", {{"Nombres", "Apellidos"}, {"Luis", "Gómez"}}}}));
  EXPECT_EQ(p.docentes[1].max_horas_dia, 4) << "without the column the maximum stays";
}

// A row belongs to a stored assignment when its main group and subject match; the teacher may
// differ and is replaced. In "10B + 10 a" the first group is the main one and the rest are extras,
// and teachers work the same way. The empty row is passed over without a warning. The last two
// rows name the same pair: one creates the assignment and the other updates it, which makes 1 new
// and 3 updated.
TEST(Carga, AsignacionesNuevasYActualizadas) {
  Proyecto p = prueba::escuela();
  const auto resumen =
      cargar(p, {{"Asignaciones",
                  {titulos_asignaciones,
                   {"10 A", "mat", "Luis Gómez", 4.0, "", "No"},
                   {"10B + 10 a", "QUI", "Ana Pérez + luis gomez", "3,6", "", "sí"},
                   {},
                   {"10 B", "Matemáticas", "Ana Pérez", 15.0, "", ""},
                   {"10 B", "Matemáticas", "Ana Pérez", 7.0, "", ""}}}});
  ASSERT_TRUE(resumen);
  EXPECT_THAT(resumen->lineas, ElementsAre("Asignaciones: 1 nuevas y 3 actualizadas"));
  EXPECT_TRUE(resumen->avisos.empty()) << ::testing::PrintToString(resumen->avisos);
  const Asignacion& mat = p.asignaciones[0];
  EXPECT_EQ(mat.docente_id, ids::luis) << "another teacher for the same group and subject";
  const Asignacion& qui = p.asignaciones[1];
  // The cell held the text "3,6": the decimal comma is understood and the value is rounded to 4.
  EXPECT_EQ(qui.intensidad_horaria, 4);
  EXPECT_EQ(qui.grupos_extra, std::vector<Uuid>{ids::grupo_10a});
  EXPECT_EQ(qui.docente_id, ids::ana);
  EXPECT_EQ(qui.docentes_extra, std::vector<Uuid>{ids::luis});
  EXPECT_EQ(qui.max_horas_dia, 2) << "4 over 5 days is 1, raised to 2";
  EXPECT_TRUE(qui.horas_dobles);
  ASSERT_EQ(p.asignaciones.size(), 3u);
  const Asignacion& nueva = p.asignaciones[2];
  EXPECT_EQ(nueva.grupo_id, ids::grupo_10b);
  EXPECT_EQ(nueva.intensidad_horaria, 7) << "the second row updated the first one's assignment";
  // The maximum is worked out again on the update: 15 hours over 5 days gave 3, and 7 over 5,
  // rounded up, gives 2.
  EXPECT_EQ(nueva.max_horas_dia, 2);
}

// With the daily maximum left empty it is worked out from the weekly hours: 15 over 5 days is 3.
TEST(Carga, ElMaximoCalculadoYSusLimites) {
  Proyecto p = prueba::escuela();
  ASSERT_TRUE(cargar(
      p, {{"Asignaciones", {titulos_asignaciones, {"10 A", "Matemáticas", "Ana Pérez", 15.0}}}}));
  EXPECT_EQ(p.asignaciones[0].max_horas_dia, 3);
  // Leaves the other jornada, that of 11 T, with a single period a day. The 4 hours would give a
  // maximum of 2, and the number of periods brings it down to 1.
  p.configuracion.otras_jornadas[0].horas.resize(1);
  ASSERT_TRUE(cargar(
      p, {{"Asignaciones", {titulos_asignaciones, {"11 T", "Química", "Luis Gómez", 4.0}}}}));
  EXPECT_EQ(p.asignaciones[2].max_horas_dia, 1) << "no more than its jornada's periods";
}

// The empty third row gives no warning but still counts, so the next failure is reported as row 4.
// The "+" at the end of "10 A +" leaves an empty name after it, shown as «». Zero hours and the
// text "cuatro" are both reported as missing hours. A row is applied whole or not at all: 10 A
// exists, but 10 Z refuses the row for both.
TEST(Carga, CadaFilaFallidaDiceSuNumeroYSuMotivo) {
  Proyecto p = prueba::escuela();
  const std::string antes = prueba::json_de(p);
  const auto resumen = cargar(p, {{"Asignaciones",
                                   {titulos_asignaciones,
                                    {"", "Matemáticas", "Ana Pérez", 2.0},
                                    {},
                                    {"10 A + 10 Z", "Matemáticas", "Ana Pérez", 2.0},
                                    {"10 A +", "Matemáticas", "Ana Pérez", 2.0},
                                    {"10 A", "Matemáticas", "", 2.0},
                                    {"10 A", "Matemáticas", "Eva", 2.0},
                                    {"10 A", "", "Ana Pérez", 2.0},
                                    {"10 A", "Historia", "Ana Pérez", 2.0},
                                    {"10 A", "Matemáticas", "Ana Pérez", 0.0},
                                    {"10 A", "Matemáticas", "Ana Pérez", "cuatro"},
                                    {"10 A", "Matemáticas", "Ana Pérez", 2.0, -1.0},
                                    {"10 A", "Matemáticas", "Ana Pérez", 31.0},
                                    {"10 A + 11 T", "Matemáticas", "Ana Pérez", 2.0}}}});
  ASSERT_TRUE(resumen);
  EXPECT_THAT(resumen->lineas, ElementsAre("La plantilla no tenía datos para cargar."));
  EXPECT_THAT(
      resumen->avisos,
      ElementsAre("Asignaciones, fila 2: falta el grupo.",
                  "Asignaciones, fila 4: no existe el grupo «10 Z».",
                  "Asignaciones, fila 5: no existe el grupo «».",
                  "Asignaciones, fila 6: falta el docente.",
                  "Asignaciones, fila 7: no existe el docente «Eva».",
                  "Asignaciones, fila 8: falta la asignatura.",
                  "Asignaciones, fila 9: no existe la asignatura «Historia». Agrégala en la hoja "
                  "Asignaturas.",
                  "Asignaciones, fila 10: faltan las horas semanales.",
                  "Asignaciones, fila 11: faltan las horas semanales.",
                  "Asignaciones, fila 12: «-1» no es un número de horas.",
                  "Asignaciones, fila 13: La intensidad horaria debe estar entre 1 y 30 horas.",
                  "Asignaciones, fila 14: Los grupos que comparten una clase deben tener la misma "
                  "jornada."));
  // Thirteen rows were read and none was applied, so the project must come out unchanged even
  // where the first cells of a row were valid.
  EXPECT_EQ(prueba::json_de(p), antes);
}

// Where several elements bear a row's names, the row goes to the one it describes in full.
TEST(Carga, EntreVariosDelMismoNombreEligeElQueLaFilaDescribe) {
  Proyecto p = prueba::escuela();
  // A second 10 A, in the other site; and a subject Mat whose name is Matemáticas's
  // abbreviation.
  p.grupos.push_back({prueba::id_de(44), {}, ids::otra_sede, "10", {}, "A", {}, {}});
  p.asignaturas.push_back({prueba::id_de(32), {}, {}, "Mat", "M", "#000000", {}, {}});
  // The first row could fit either 10 A, and its site settles it; taking the first match would
  // have changed the group of Principal. In Asignaciones, MAT is both the name of the new subject,
  // in another case, and the abbreviation of Matemáticas, and the name wins.
  const auto resumen =
      cargar(p, {{"Grupos",
                  {{"Grado", "Grupo", "Sede", "Aula"},
                   {"10", "A", "Norte", "Aula N1"},
                   {"10", "A", "Principal", ""}}},
                 {"Asignaciones", {titulos_asignaciones, {"10 A", "MAT", "Luis Gómez", 2.0}}}});
  ASSERT_TRUE(resumen);
  EXPECT_TRUE(resumen->avisos.empty()) << ::testing::PrintToString(resumen->avisos);
  EXPECT_EQ(p.grupos[4].aula_id, ids::aula_otra_sede) << "the 10 A of Norte took its row";
  EXPECT_EQ(p.grupos[0].aula_id, ids::aula);
  EXPECT_EQ(p.grupos[0].sede_id, ids::sede);
  ASSERT_EQ(p.asignaciones.size(), 3u) << "Mat by its name, not Matemáticas by its abbreviation";
  EXPECT_EQ(p.asignaciones[2].asignatura_id, prueba::id_de(32));
  // The assignment of 10 A in Matemáticas still has Ana, which shows that Luis's row didn't update
  // it.
  EXPECT_EQ(p.asignaciones[0].docente_id, ids::ana);
}

TEST(Carga, UnaPlantillaDeMasFilasQueLasDeUnColegioNoSeLee) {
  prueba::FilasDePrueba filas{{"Nombre"}};
  // The loop runs up to and including the limit, so the sheet has one row of data too many,
  // besides its titles. Such a workbook is refused with the same message as an unreadable file.
  for (std::size_t i = 0; i <= maximo_filas_plantilla; ++i)
    filas.push_back({fmt::format("A{}", i)});
  const prueba::CarpetaTemporal carpeta;
  prueba::escribir_libro(carpeta / "enorme.xlsx", {{"Aulas", filas}});
  EXPECT_EQ(abrir_plantilla(carpeta / "enorme.xlsx").error(),
            "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?");
}

// The two numbers are the new and the updated elements, and the flag chooses the feminine endings:
// true gives "nuevas", false gives "nuevos". A section with both at zero, like Áreas, gets no
// line; with one of them above zero both are written, the zero too.
TEST(Resumen, UnaLineaPorSeccionConAlgo) {
  const std::vector<SeccionImportada> secciones = {{"Aulas", 2, 0, true},
                                                   {"Áreas", 0, 0, true},
                                                   {"Docentes", 0, 5, false},
                                                   {"Grupos", 1, 1, false}};
  EXPECT_THAT(lineas_resumen(secciones),
              ElementsAre("Aulas: 2 nuevas y 0 actualizadas", "Docentes: 0 nuevos y 5 actualizados",
                          "Grupos: 1 nuevos y 1 actualizados"));
  // No sections give no lines. The sentence about a template without data, seen in the loads
  // above, therefore doesn't come from this function.
  EXPECT_TRUE(lineas_resumen({}).empty());
}

}  // namespace
}  // namespace orvi

/*
 * Merges small Tamsa files into projects held in memory and checks what fusionar_archivo_tamsa
 * leaves behind. A test builds a project, mostly from escuela(), fills an ArchivoTamsa that starts
 * as vacio() or completo(), merges it and compares the project, the summary lines or the warnings.
 * Ids from tid() stand for Tamsa's side, while id_de() and ids:: belong to the project. That
 * separation tells an adopted element from a new one: both end up with the Tamsa id, but only the
 * adopted one keeps a project id known beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoyo/escuela.hpp"
#include "modelo/buscar.hpp"
#include "modelo/nombres.hpp"
#include "plantilla/paleta.hpp"
#include "tamsa/ids.hpp"
#include "tamsa/importar.hpp"

namespace orvi::prueba {
namespace {

// This format and version are accepted by the merge, so a test that wants a refusal over the
// format has to set another one itself.
ArchivoTamsa vacio() {
  ArchivoTamsa archivo;
  archivo.formato = "tamsa-orvi";
  archivo.version = 1;
  return archivo;
}

// Some of everything, some of it already in the sample school under the same names.
ArchivoTamsa completo() {
  ArchivoTamsa a = vacio();
  a.institucion = ItemTamsa{tid(1), "Colegio San José de Tamsa"};
  a.anio_lectivo = ItemTamsa{tid(2), "Año 2027"};
  a.sedes = {{tid(3), "PRINCIPAL"}};
  a.areas = {{tid(4), "Ciencias"}, {tid(5), "Artes"}};
  a.asignaturas = {{tid(6), "Matemáticas", "M", tid(4)}, {tid(7), "Dibujo", std::nullopt, tid(5)}};
  a.grados = {{tid(8), "10"}};
  // Both groups give their grade only as tid(8), without text. The merge has to find "10" in
  // grados before "A" can match the sample's 10 A.
  a.grupos = {{tid(9), tid(3), tid(8), std::nullopt, "A"}, {tid(10), tid(3), tid(8), {}, "C"}};
  // The first teacher is written in another case than the sample's Ana Pérez and must still be
  // matched; the second one is new.
  a.docentes = {{tid(11), "ana", "PÉREZ"}, {tid(12), "Marta", "Ríos"}};
  a.asignaciones = {{tid(13), tid(6), tid(9), tid(11), 4}, {tid(14), tid(7), tid(10), tid(12), 2}};
  return a;
}

// A failed merge is recorded as a test failure and yields an empty summary, so the calling test
// goes on. Tests that expect a refusal must call fusionar_archivo_tamsa directly.
ResumenCarga fusionar(Proyecto& proyecto, const ArchivoTamsa& archivo) {
  auto resumen = fusionar_archivo_tamsa(proyecto, archivo);
  EXPECT_TRUE(resumen) << resumen.error();
  return resumen ? *resumen : ResumenCarga{};
}

// The reference points into the given list, so it holds only while that vector is neither changed
// nor destroyed. A missing element throws, which GoogleTest reports as a failure of the test.
template <class T>
const T& con_tamsa(const std::vector<T>& lista, const Uuid& tamsa_id) {
  const auto encontrado =
      std::find_if(lista.begin(), lista.end(), [&](const T& e) { return e.tamsa_id == tamsa_id; });
  if (encontrado == lista.end()) throw std::runtime_error("no element has that Tamsa id");
  return *encontrado;
}

TEST(Fusion, UnArchivoVacioSoloEnlazaElColegioYElAnio) {
  Proyecto proyecto = escuela();
  auto archivo = vacio();
  // Both names differ from the sample's on purpose. The comparison of the whole JSON at the end
  // fails if the merge takes anything but the two ids.
  archivo.institucion = ItemTamsa{tid(1), "Otro nombre"};
  archivo.anio_lectivo = ItemTamsa{tid(2), "Otro año"};
  const auto resumen = fusionar(proyecto, archivo);
  // A kind with no entries in the file gets no summary line, not one with two zeros.
  EXPECT_TRUE(resumen.lineas.empty());
  EXPECT_TRUE(resumen.avisos.empty());
  Proyecto esperado = escuela();
  esperado.institucion.tamsa_id = tid(1);
  esperado.anio_lectivo.tamsa_id = tid(2);
  EXPECT_EQ(json_de(proyecto), json_de(esperado));
}

TEST(Fusion, LaSegundaVezNoAgregaNada) {
  Proyecto proyecto = escuela();
  // A placed class shows that the merge leaves the timetable alone when it updates the assignment
  // under it.
  proyecto.horario = {clase(90, ids::matematicas_10a, Dia::lunes, 0, ids::aula)};
  const auto primera = fusionar(proyecto, completo());
  // Of the two areas, Ciencias is adopted and Artes is added, hence 1 and 1. The file also brings
  // a grade, but grades have no line of their own.
  EXPECT_EQ(primera.lineas,
            (std::vector<std::string>{
                "Sedes: 0 nuevas y 1 actualizadas", "Áreas: 1 nuevas y 1 actualizadas",
                "Asignaturas: 1 nuevas y 1 actualizadas", "Grupos: 1 nuevos y 1 actualizados",
                "Docentes: 1 nuevos y 1 actualizados", "Asignaciones: 1 nuevas y 1 actualizadas"}));
  // GoogleTest evaluates the streamed part only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(primera.avisos.empty()) << primera.avisos.front();
  const auto despues = json_de(proyecto);

  const auto segunda = fusionar(proyecto, completo());
  EXPECT_EQ(segunda.lineas,
            (std::vector<std::string>{
                "Sedes: 0 nuevas y 1 actualizadas", "Áreas: 0 nuevas y 2 actualizadas",
                "Asignaturas: 0 nuevas y 2 actualizadas", "Grupos: 0 nuevos y 2 actualizados",
                "Docentes: 0 nuevos y 2 actualizados", "Asignaciones: 0 nuevas y 2 actualizadas"}));
  // Every element is now found by its Tamsa id and counts as updated. Equal JSON means that
  // updating writes the same values again, with no new ids, colors or abbreviations.
  EXPECT_EQ(json_de(proyecto), despues);

  // Adopted elements keep their ids and what the file does not speak of.
  const Sede& sede = con_tamsa(proyecto.sedes, tid(3));
  EXPECT_EQ(sede.id, ids::sede);
  EXPECT_EQ(sede.nombre, "PRINCIPAL");
  const Asignatura& matematicas = con_tamsa(proyecto.asignaturas, tid(6));
  EXPECT_EQ(matematicas.id, ids::matematicas);
  // The file says "M", yet an adopted subject keeps the abbreviation it had.
  EXPECT_EQ(matematicas.abreviatura, "MAT");
  EXPECT_EQ(matematicas.color, "#1a2b3c");
  const Grupo& a = con_tamsa(proyecto.grupos, tid(9));
  EXPECT_EQ(a.id, ids::grupo_10a);
  EXPECT_EQ(a.aula_id, ids::aula);
  EXPECT_EQ(a.grado_tamsa_id, tid(8));
  const Docente& ana = con_tamsa(proyecto.docentes, tid(11));
  EXPECT_EQ(ana.id, ids::ana);
  // The name does follow the file, down to its lower case, while the abbreviation below stays.
  EXPECT_EQ(ana.nombres, "ana");
  EXPECT_EQ(ana.abreviatura, "AP");
  EXPECT_EQ(con_tamsa(proyecto.asignaciones, tid(13)).id, ids::matematicas_10a);
  EXPECT_EQ(proyecto.horario.size(), 1u);

  // New ones take what a new element of their kind takes.
  const Asignatura& dibujo = con_tamsa(proyecto.asignaturas, tid(7));
  EXPECT_EQ(dibujo.area_id, con_tamsa(proyecto.areas, tid(5)).id);
  // The file gives no abbreviation, so it is made from the name: the first three letters of a
  // single word.
  EXPECT_EQ(dibujo.abreviatura, "DIB");
  EXPECT_EQ(dibujo.color, PALETA_ASIGNATURAS[2]);
  EXPECT_EQ(con_tamsa(proyecto.docentes, tid(12)).abreviatura, "MR");
  const Asignacion& nueva = con_tamsa(proyecto.asignaciones, tid(14));
  EXPECT_EQ(nueva.grupo_id, con_tamsa(proyecto.grupos, tid(10)).id);
  // Two weekly hours over five days would fit with one a day, but a new assignment starts at 2
  // when its weekly hours allow it.
  EXPECT_EQ(nueva.max_horas_dia, 2);
  EXPECT_FALSE(nueva.horas_dobles);
}

TEST(Fusion, LaPrimeraSedeDelArchivoTomaLaUnicaSedeDeUnProyectoNuevo) {
  Proyecto proyecto;
  proyecto.configuracion = escuela().configuracion;
  // The only site has a name that matches none in the file, so adopting it cannot come from a
  // comparison of names.
  proyecto.sedes = {{id_de(1), {}, "Sede principal"}};
  auto archivo = vacio();
  // The third entry repeats tid(3). By then that id is linked, so it counts as an update: tid(3)
  // twice gives 2 updated, and tid(4) gives 1 new.
  archivo.sedes = {{tid(3), "Sede Centro"}, {tid(4), "Sede Norte"}, {tid(3), "Sede Centro"}};
  const auto resumen = fusionar(proyecto, archivo);
  EXPECT_EQ(resumen.lineas, std::vector<std::string>{"Sedes: 1 nuevas y 2 actualizadas"});
  ASSERT_EQ(proyecto.sedes.size(), 2u);
  EXPECT_EQ(proyecto.sedes[0].id, id_de(1));
  EXPECT_EQ(proyecto.sedes[0].nombre, "Sede Centro");
  EXPECT_EQ(proyecto.sedes[0].tamsa_id, tid(3));
  EXPECT_EQ(proyecto.sedes[1].nombre, "Sede Norte");
}

TEST(Fusion, LosNombresCoincidenSinMayusculasNiBlancosPeroConAcentos) {
  Proyecto proyecto = escuela();
  auto archivo = vacio();
  // The first name differs from Química in its blanks and its capital and is adopted. The second
  // lacks the accent of Matemáticas, so it becomes a separate subject.
  archivo.asignaturas = {{tid(1), "  química\t", {}, {}}, {tid(2), "Matematicas", {}, {}}};
  const auto resumen = fusionar(proyecto, archivo);
  EXPECT_EQ(resumen.lineas, std::vector<std::string>{"Asignaturas: 1 nuevas y 1 actualizadas"});
  EXPECT_EQ(con_tamsa(proyecto.asignaturas, tid(1)).id, ids::quimica);
  // The stored name is the file's, trimmed but with its own case; the lower case key serves only
  // for comparing.
  EXPECT_EQ(con_tamsa(proyecto.asignaturas, tid(1)).nombre, "química");
  EXPECT_NE(con_tamsa(proyecto.asignaturas, tid(2)).id, ids::matematicas);
  // Lowering the case must cover accented letters too: Á becomes á, not a.
  EXPECT_EQ(clave_mismo_nombre(" ÁRBOL "), "árbol");
}

TEST(Fusion, UnElementoYaEnlazadoNoSeAdoptaPorSuNombre) {
  Proyecto proyecto = escuela();
  proyecto.sedes[0].tamsa_id = tid(3);
  // 10 A already belongs to Tamsa's tid(50), while the file below brings a 10 A with tid(9).
  // Taking it over by name would break the first link, and adding a second 10 A to the same site
  // is refused, so only a warning remains.
  proyecto.grupos[0].tamsa_id = tid(50);
  auto archivo = vacio();
  archivo.sedes = {{tid(3), "Principal"}};
  archivo.grupos = {{tid(9), tid(3), {}, "10", "A"}};
  const auto resumen = fusionar(proyecto, archivo);
  EXPECT_EQ(resumen.avisos,
            std::vector<std::string>{
                "No se importó el grupo 10 A: Ya existe el grupo 10 A en esa sede."});
  EXPECT_EQ(proyecto.grupos.size(), escuela().grupos.size());
}

TEST(Fusion, LoQueNoSePuedeImportarSeSaltaConSuAviso) {
  Proyecto proyecto = escuela();
  auto archivo = vacio();
  // The blank site is refused, and that reaches further down: group 7 B needs it, and the first
  // assignment needs 7 B.
  archivo.sedes = {{tid(1), "Principal"}, {tid(2), "   "}};
  archivo.areas = {{tid(3), ""}};
  archivo.asignaturas = {{tid(4), "Química", {}, tid(3)}};
  archivo.docentes = {{tid(5), "Luis", "Gómez"}};
  archivo.grupos = {
      {tid(6), tid(2), {}, "7", "B"},        // its site was refused
      {tid(7), tid(99), {}, "8", "C"},       // its site is not in the file
      {tid(8), tid(1), tid(98), {}, " A "},  // no grade at all
      {tid(9), tid(1), {}, "10", "B"},
  };
  // The three assignments fail or pass for different reasons: the first has a refused group, the
  // second has 0 hours, outside 1 to 30, and the third is valid and adopts the sample's Química in
  // 10 B.
  archivo.asignaciones = {{tid(10), tid(4), tid(6), tid(5), 2},
                          {tid(11), tid(4), tid(9), tid(5), 0},
                          {tid(12), tid(4), tid(9), tid(5), 3}};
  const auto resumen = fusionar(proyecto, archivo);
  const std::string intensidad =
      "No se importó una asignación de Química en 10 B: La intensidad horaria debe estar entre 1 "
      "y 30 horas.";
  // Warnings come in the order in which kinds are merged: sites, areas, groups, assignments. A
  // refused name is quoted with its blanks as they came. In "grupo  A" the two blanks surround the
  // missing grade, and the group's own name is trimmed.
  EXPECT_EQ(
      resumen.avisos,
      (std::vector<std::string>{
          "No se importó la sede «   »: Falta escribir el nombre de la sede.",
          "No se importó el área «»: Falta escribir el nombre del área.",
          "No se importó el grupo 7 B: su sede no viene en el archivo.",
          "No se importó el grupo 8 C: su sede no viene en el archivo.",
          "No se importó el grupo  A: Falta escribir el grado.",
          "Se saltó una asignación porque su asignatura, grupo o docente no se pudo importar.",
          intensidad,
      }));
  // There is no line for areas, because the only one in the file was refused and nothing was added
  // or updated.
  EXPECT_EQ(resumen.lineas,
            (std::vector<std::string>{
                "Sedes: 0 nuevas y 1 actualizadas", "Asignaturas: 0 nuevas y 1 actualizadas",
                "Grupos: 0 nuevos y 1 actualizados", "Docentes: 0 nuevos y 1 actualizados",
                "Asignaciones: 0 nuevas y 1 actualizadas"}));
  // The area of a subject whose area failed stays as it was.
  EXPECT_EQ(con_tamsa(proyecto.asignaturas, tid(4)).area_id, ids::area);
  EXPECT_EQ(con_tamsa(proyecto.asignaciones, tid(12)).id, ids::quimica_10b);
}

TEST(Fusion, LaAbreviaturaDeUnaAsignaturaNueva) {
  // A missing or blank abbreviation is made from the name: initials for several words, three
  // letters for one. A given one is cut to six characters before it is trimmed, so "  Informática"
  // becomes "  Info" and then "Info". The cut counts characters, not bytes: ÁÉÍÓÚÑ takes twelve
  // bytes in UTF-8.
  const struct {
    std::optional<std::string> del_archivo;
    const char* nombre;
    const char* esperada;
  } casos[] = {
      {std::nullopt, "Educación Física", "EF"},
      {" \t ", "Informática", "INF"},
      {"  Informática", "Informática", "Info"},
      {"ÁÉÍÓÚÑÜ", "Vocales", "ÁÉÍÓÚÑ"},
      {"ING", "Inglés", "ING"},
  };
  for (const auto& caso : casos) {
    // Each case needs a fresh project, because tid(1) would otherwise find the subject linked by
    // the case before it.
    Proyecto proyecto = escuela();
    auto archivo = vacio();
    archivo.asignaturas = {{tid(1), caso.nombre, caso.del_archivo, {}}};
    fusionar(proyecto, archivo);
    EXPECT_EQ(con_tamsa(proyecto.asignaturas, tid(1)).abreviatura, caso.esperada) << caso.nombre;
  }
}

TEST(Fusion, LasAsignaturasNuevasTomanLosColoresEnOrden) {
  Proyecto proyecto = escuela();
  proyecto.asignaturas.clear();
  // The assignments refer to the subjects just removed, so they have to go as well.
  proyecto.asignaciones.clear();
  auto archivo = vacio();
  // Thirteen is one more than the colors in use, so the last subject shows the wrap: 12 % 12 is 0,
  // the first color again.
  for (std::uint8_t i = 0; i < 13; ++i) {
    archivo.asignaturas.push_back({tid(i), fmt::format("Asignatura {}", i), "A", {}});
  }
  fusionar(proyecto, archivo);
  ASSERT_EQ(proyecto.asignaturas.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(proyecto.asignaturas[i].color, PALETA_ASIGNATURAS[i % 12]) << i;
  }
}

// 5 class days; the principal jornada has 6 periods, "Tarde" 8 and "Corta" 1.
TEST(Fusion, ElMaximoPorDiaCabeEnLaJornadaDeSuPropioGrupo) {
  const Uuid corta = id_de(71);
  const Uuid grupo_corto = id_de(44);
  // A new assignment gets 2, or 1 if it has a single weekly hour. The value rises to what the week
  // needs, so 12 hours over 5 days give 3, and never passes the periods of the group's jornada. A
  // maximum already there is raised when too low, so 30 hours turn 2 into 6, but 4 stays 4 with
  // only 2 weekly hours. 35 hours in "Tarde" give 7, which the principal jornada could not hold.
  const struct {
    Uuid grupo;
    std::uint8_t semanales;
    std::optional<std::uint8_t> actual;  // an assignment already there, with this maximum
    std::uint8_t esperado;
  } casos[] = {
      {ids::grupo_10b, 5, {}, 2},    {ids::grupo_10b, 1, {}, 1},   {ids::grupo_10b, 12, {}, 3},
      {ids::grupo_10b, 2, 4, 4},     {ids::grupo_10b, 12, 2, 3},   {ids::grupo_10b, 30, 2, 6},
      {ids::grupo_tarde, 35, {}, 7}, {ids::grupo_tarde, 40, 3, 8}, {grupo_corto, 2, {}, 1},
      {grupo_corto, 5, {}, 1},
  };
  for (const auto& caso : casos) {
    Proyecto proyecto = escuela();
    proyecto.configuracion.otras_jornadas.push_back({corta, "Corta", horas_seguidas(1), {}});
    proyecto.grupos.push_back({grupo_corto, tid(3), ids::sede, "5", {}, "C", {}, corta});
    proyecto.grupos[1].tamsa_id = tid(1);  // 10 B
    proyecto.grupos[2].tamsa_id = tid(2);  // 11 T
    proyecto.asignaturas[1].tamsa_id = tid(4);
    proyecto.docentes[1].tamsa_id = tid(5);
    // The sample's own assignment of Química would be adopted, and its maximum would spoil the
    // cases that expect a new one.
    proyecto.asignaciones.erase(proyecto.asignaciones.begin() + 1);
    if (caso.actual) {
      // It carries tid(6), the id that the file uses below, so the merge finds it by its link.
      proyecto.asignaciones.push_back(
          {id_de(62), tid(6), ids::quimica, caso.grupo, ids::luis, 2, *caso.actual, false, {}, {}});
    }
    auto archivo = vacio();
    archivo.sedes = {{tid(9), "Principal"}};
    archivo.asignaturas = {{tid(4), "Química", {}, {}}};
    archivo.docentes = {{tid(5), "Luis", "Gómez"}};
    const Grupo& grupo = *buscar_por_id(proyecto.grupos, caso.grupo);
    // The group is sent back with its own grade and name, so that only the assignment can make a
    // difference.
    archivo.grupos = {{*grupo.tamsa_id, tid(9), {}, grupo.grado, grupo.nombre}};
    archivo.asignaciones = {{tid(6), tid(4), *grupo.tamsa_id, tid(5), caso.semanales}};
    const auto resumen = fusionar(proyecto, archivo);
    const auto contexto = fmt::format("{} {}", nombre_completo(grupo), caso.semanales);
    EXPECT_TRUE(resumen.avisos.empty()) << contexto << ": " << resumen.avisos.front();
    EXPECT_EQ(con_tamsa(proyecto.asignaciones, tid(6)).max_horas_dia, caso.esperado) << contexto;
  }
}

TEST(Fusion, UnGrupoActualizadoConservaSuJornadaYSuAulaMientrasNoCambieDeSede) {
  Proyecto proyecto = escuela();
  proyecto.grupos[2].tamsa_id = tid(1);  // 11 T, of the "Tarde" jornada
  proyecto.grupos[0].tamsa_id = tid(2);  // 10 A, with its room in the first site
  proyecto.asignaciones.push_back(
      {id_de(62), {}, ids::quimica, ids::grupo_tarde, ids::luis, 3, 2, false, {}, {}});
  // Index 7 is the eighth period. "Tarde" has it and the principal jornada, with six, does not, so
  // this class depends on the group keeping its jornada.
  proyecto.horario = {clase(90, id_de(62), Dia::martes, 7)};
  auto archivo = vacio();
  archivo.sedes = {{tid(3), "Principal"}, {tid(4), "Norte"}};
  // The first group changes its name only. The second goes from Principal to Norte and must lose
  // its room, which belongs to the site it leaves.
  archivo.grupos = {{tid(1), tid(3), {}, "11", "T2"}, {tid(2), tid(4), {}, "10", "A"}};
  const auto resumen = fusionar(proyecto, archivo);
  EXPECT_TRUE(resumen.avisos.empty()) << resumen.avisos.front();
  const Grupo& tarde = *buscar_por_id(proyecto.grupos, ids::grupo_tarde);
  EXPECT_EQ(tarde.nombre, "T2");
  EXPECT_EQ(tarde.jornada_id, ids::tarde);
  const Grupo& movido = *buscar_por_id(proyecto.grupos, ids::grupo_10a);
  EXPECT_EQ(movido.sede_id, ids::otra_sede);
  EXPECT_FALSE(movido.aula_id);
  EXPECT_EQ(proyecto.horario.size(), 1u);
}

TEST(Fusion, ElColegioYElAnioDelArchivo) {
  Proyecto proyecto = escuela();
  proyecto.institucion.tamsa_id = tid(1);
  proyecto.anio_lectivo.tamsa_id = tid(2);
  auto archivo = completo();
  // Another year than the linked one only warns: the rest is merged, as the six lines show, and
  // the project keeps its own year id.
  archivo.anio_lectivo = ItemTamsa{tid(20), "2028"};
  const auto resumen = fusionar(proyecto, archivo);
  ASSERT_FALSE(resumen.avisos.empty());
  EXPECT_EQ(resumen.avisos[0], "El archivo es del año lectivo 2028, y este horario es del 2027.");
  EXPECT_EQ(proyecto.anio_lectivo.tamsa_id, tid(2));
  EXPECT_EQ(resumen.lineas.size(), 6u);

  // Another school, in contrast, refuses the whole file.
  archivo.institucion = ItemTamsa{tid(21), "Liceo Norte"};
  Proyecto otro = escuela();
  otro.institucion.tamsa_id = tid(1);
  const auto antes = json_de(otro);
  EXPECT_EQ(fusionar_archivo_tamsa(otro, archivo).error(),
            "Este archivo es de otro colegio (Liceo Norte).");
  // With no school in the file there is nothing to compare, which leaves the format as the reason
  // for the refusal.
  archivo.institucion.reset();
  archivo.formato = "tamsa";
  EXPECT_EQ(fusionar_archivo_tamsa(otro, archivo).error(),
            "Este archivo no es una exportación de Tamsa para Orvi.");
  // Neither refusal may leave a partly merged project behind.
  EXPECT_EQ(json_de(otro), antes);
}

}  // namespace
}  // namespace orvi::prueba

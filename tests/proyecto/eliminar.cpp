/*
 * Checks what borrar_elemento refuses, what it removes and what it changes elsewhere in the
 * project. Each test takes the sample school and edits its lists by hand until the wanted number
 * of references is reached. Refusals go through error_de, which also compares the project before
 * and after; accepted deletions are called directly and the lists inspected. Classes in the
 * timetable do not hold back a deletion: they lose their room, or go with their assignment.
 */
#include "proyecto/eliminar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/escuela.hpp"

namespace orvi {
namespace {

using namespace prueba;

// The refusal's text; a refusal must leave the project as it was.
std::string error_de(Proyecto& proyecto, TipoElemento tipo, const Uuid& id) {
  const auto antes = json_de(proyecto);
  const auto eliminado = borrar_elemento(proyecto, tipo, id);
  // An unexpected deletion comes back as this marker, so the caller's text comparison fails with a
  // readable value. By then the project has already changed, and later steps of the test work on
  // it.
  if (eliminado) return "(aceptado)";
  EXPECT_EQ(json_de(proyecto), antes) << eliminado.error();
  return eliminado.error();
}

// The school with no assignments, so that only what a test adds refers to anything.
Proyecto sin_asignaciones() {
  Proyecto p = escuela();
  p.asignaciones.clear();
  return p;
}

TEST(EliminarElemento, SedeUltimaYUsada) {
  Proyecto una_sede = sin_asignaciones();
  una_sede.grupos.clear();
  una_sede.aulas.clear();
  una_sede.sedes.resize(1);
  // With groups and rooms emptied, the number of sites is the only reason left to refuse. The
  // second id is not the remaining site's, yet the answer is the same.
  for (const auto& id : {ids::sede, id_de(9)}) {
    EXPECT_EQ(error_de(una_sede, TipoElemento::sede, id), "Debe quedar al menos una sede.");
  }

  Proyecto p = sin_asignaciones();
  // Norte holds 9 X and Aula N1.
  EXPECT_EQ(error_de(p, TipoElemento::sede, ids::otra_sede),
            "No se puede borrar: la sede tiene 1 grupo y 1 aula. Muévelos o bórralos primero.");
  // 9 X is the last group, so Norte drops to 0 groups, and Aula N2 brings it to 2 rooms. Each noun
  // follows its own count, and zero takes the plural.
  p.grupos.pop_back();
  p.aulas.push_back({id_de(24), {}, ids::otra_sede, "Aula N2", false});
  EXPECT_EQ(error_de(p, TipoElemento::sede, ids::otra_sede),
            "No se puede borrar: la sede tiene 0 grupos y 2 aulas. Muévelos o bórralos primero.");
  // Principal holds 10 A, 10 B, 11 T and three rooms.
  EXPECT_EQ(error_de(p, TipoElemento::sede, ids::sede),
            "No se puede borrar: la sede tiene 3 grupos y 3 aulas. Muévelos o bórralos primero.");

  // Five rooms are listed by now. Keeping the first two drops Aula N1 and Aula N2 along with one
  // of Principal's, so nothing refers to Norte and it can go.
  p.aulas.erase(p.aulas.begin() + 2, p.aulas.end());
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::sede, ids::otra_sede));
  ASSERT_EQ(p.sedes.size(), 1u);
  EXPECT_EQ(p.sedes[0].id, ids::sede);
}

TEST(EliminarElemento, AreaAsignaturaGrupoYDocente) {
  Proyecto p = escuela();
  EXPECT_EQ(error_de(p, TipoElemento::area, ids::area),
            "No se puede borrar: el área tiene 2 asignaturas. Cámbialas de área o bórralas "
            "primero.");
  p.asignaturas[1].area_id.reset();
  EXPECT_EQ(error_de(p, TipoElemento::area, ids::area),
            "No se puede borrar: el área tiene 1 asignatura. Cámbialas de área o bórralas "
            "primero.");
  p.asignaturas[0].area_id = ids::otra_area;
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::area, ids::area));
  EXPECT_EQ(p.areas.size(), 1u);

  EXPECT_EQ(error_de(p, TipoElemento::asignatura, ids::quimica),
            "No se puede borrar: la asignatura está en 1 asignación. Bórralas primero en "
            "«Asignaciones».");

  // Shared groups and teachers count too, each assignment once.
  p.asignaciones[0].grupos_extra = {ids::grupo_tarde};
  // grupo_tarde is an extra in both assignments, which gives 2. grupo_10a also reaches 2, as the
  // first one's own group and an extra of the second, so both places must be searched.
  p.asignaciones[1].grupos_extra = {ids::grupo_tarde, ids::grupo_10a};
  EXPECT_EQ(error_de(p, TipoElemento::grupo, ids::grupo_tarde),
            "No se puede borrar: el grupo tiene 2 asignaciones. Bórralas primero en "
            "«Asignaciones».");
  EXPECT_EQ(error_de(p, TipoElemento::grupo, ids::grupo_10a),
            "No se puede borrar: el grupo tiene 2 asignaciones. Bórralas primero en "
            "«Asignaciones».");
  p.asignaciones[1].docentes_extra = {ids::ana};
  EXPECT_EQ(error_de(p, TipoElemento::docente, ids::ana),
            "No se puede borrar: el docente tiene 2 asignaciones. Bórralas o cámbiales el "
            "docente primero.");

  ASSERT_TRUE(borrar_elemento(p, TipoElemento::grupo, ids::grupo_otra_sede));
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::asignatura, id_de(39)));
  EXPECT_EQ(p.grupos.size(), 3u);
  EXPECT_EQ(p.asignaturas.size(), 2u);
  p.asignaciones.clear();
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::docente, ids::ana));
  ASSERT_EQ(p.docentes.size(), 1u);
  EXPECT_EQ(p.docentes[0].id, ids::luis);
}

TEST(EliminarElemento, AulaDejaSinAulaASusClases) {
  Proyecto p = escuela();
  // The laboratory is listed by chemistry alone; Aula 1 is the own room of 10 A alone.
  EXPECT_EQ(error_de(p, TipoElemento::aula, ids::laboratorio),
            "No se puede borrar: el aula la usan 0 grupos y 1 asignatura. Quítala de allí "
            "primero.");
  p.grupos[1].aula_id = ids::aula;
  p.grupos[2].aula_id = ids::aula;
  EXPECT_EQ(error_de(p, TipoElemento::aula, ids::aula),
            "No se puede borrar: el aula la usan 3 grupos y 0 asignaturas. Quítala de allí "
            "primero.");

  // No group or subject lists the sala, so only classes refer to it and the deletion goes ahead.
  // Classes 90 and 92 lose their room; 91, in the laboratory, keeps its own.
  p.horario = {clase(90, ids::quimica_10b, Dia::lunes, 1, ids::sala, true),
               clase(91, ids::quimica_10b, Dia::martes, 2, ids::laboratorio),
               clase(92, ids::matematicas_10a, Dia::jueves, 3, ids::sala)};
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::aula, ids::sala));
  EXPECT_EQ(p.aulas.size(), 3u);
  ASSERT_EQ(p.horario.size(), 3u);
  EXPECT_FALSE(p.horario[0].aula_id);
  // Pinning does not protect the room, and losing the room does not unpin the class or move it
  // from its day and hour.
  EXPECT_TRUE(p.horario[0].fijada);
  EXPECT_EQ(p.horario[0].dia, Dia::lunes);
  EXPECT_EQ(p.horario[0].hora, 1);
  EXPECT_EQ(p.horario[1].aula_id, ids::laboratorio);
  EXPECT_FALSE(p.horario[2].aula_id);

  // Clearing the room from the classes does not depend on finding the room.
  p.horario[1].aula_id = id_de(29);
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::aula, id_de(29)));
  EXPECT_FALSE(p.horario[1].aula_id);
}

TEST(EliminarElemento, AsignacionSeLlevaSusClases) {
  Proyecto p = escuela();
  for (std::uint8_t i = 0; i < 5; ++i) {
    p.horario.push_back(
        clase(static_cast<std::uint8_t>(90 + i), ids::matematicas_10a, Dia::lunes, i, {}, i < 2));
  }
  // Put among the classes to be removed, so the list ends up as 90, 91, 80, 92, 93, 94, 81, 82.
  // The pinned 90 and 91 go too, and the rest must keep their order: 80, 81, 82.
  p.horario.insert(p.horario.begin() + 2, clase(80, ids::quimica_10b, Dia::martes, 0));
  p.horario.push_back(clase(81, ids::quimica_10b, Dia::martes, 1));
  // Names an assignment the school does not have. It outlives the first deletion, whose id
  // differs, and the second one removes it, taking the classes from 3 to 2.
  p.horario.push_back(clase(82, id_de(69), Dia::martes, 2));

  ASSERT_TRUE(borrar_elemento(p, TipoElemento::asignacion, ids::matematicas_10a));
  ASSERT_EQ(p.asignaciones.size(), 1u);
  ASSERT_EQ(p.horario.size(), 3u);
  EXPECT_EQ(p.horario[0].id, id_de(80));
  EXPECT_EQ(p.horario[1].id, id_de(81));

  // An id that no assignment has still takes the classes that name it.
  ASSERT_TRUE(borrar_elemento(p, TipoElemento::asignacion, id_de(69)));
  EXPECT_EQ(p.asignaciones.size(), 1u);
  EXPECT_EQ(p.horario.size(), 2u);
}

}  // namespace
}  // namespace orvi

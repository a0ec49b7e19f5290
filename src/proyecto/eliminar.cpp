/*
 * Applies one deletion rule per kind of element: it counts the records that still refer to the id,
 * refuses with those counts in the message, and erases only once the checks have passed. The
 * helpers work on a plain Proyecto and take no lock themselves. The command at the end runs them
 * through modificar, which hands them a working copy and saves the result, so a refusal here never
 * reaches the stored project.
 */
#include "proyecto/eliminar.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "proyecto/elementos.hpp"

namespace orvi {

namespace {

// "1 grupo", "0 grupos", "3 grupos".
std::string cuenta(std::size_t cantidad, std::string_view singular, std::string_view plural) {
  return cantidad == 1 ? fmt::format("1 {}", singular) : fmt::format("{} {}", cantidad, plural);
}

template <class T, class Predicado>
std::size_t contar(const std::vector<T>& lista, Predicado predicado) {
  return static_cast<std::size_t>(std::count_if(lista.begin(), lista.end(), predicado));
}

bool contiene(const std::vector<Uuid>& ids, const Uuid& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class T>
void quitar(std::vector<T>& lista, const Uuid& id) {
  std::erase_if(lista, [&](const T& registro) { return registro.id == id; });
}

// Removes the element unless `usos` elements still name it; the message carries their count.
template <class T>
Resultado<> quitar_sin_usos(std::vector<T>& lista, const Uuid& id, std::size_t usos,
                            fmt::format_string<std::string> mensaje, std::string_view singular,
                            std::string_view plural) {
  // The message has a single placeholder for the whole phrase: 3 uses with "asignatura" and
  // "asignaturas" fill it with "3 asignaturas". The caller counts the uses beforehand, on the same
  // project.
  if (usos != 0) return fallo(mensaje, cuenta(usos, singular, plural));
  quitar(lista, id);
  return {};
}

Resultado<> eliminar_sede(Proyecto& proyecto, const Uuid& id) {
  // Tested before the id is looked at: of two sites one may go, but a lone site is refused
  // whatever the id.
  if (proyecto.sedes.size() < 2) return fallo("Debe quedar al menos una sede.");
  const auto grupos = contar(proyecto.grupos, [&](const Grupo& g) { return g.sede_id == id; });
  const auto aulas = contar(proyecto.aulas, [&](const Aula& a) { return a.sede_id == id; });
  // The sum only decides; both counts go into the message, zeros included, so two groups and no
  // rooms read "2 grupos y 0 aulas".
  if (grupos + aulas != 0) {
    return fallo("No se puede borrar: la sede tiene {} y {}. Muévelos o bórralos primero.",
                 cuenta(grupos, "grupo", "grupos"), cuenta(aulas, "aula", "aulas"));
  }
  quitar(proyecto.sedes, id);
  return {};
}

Resultado<> eliminar_aula(Proyecto& proyecto, const Uuid& id) {
  const auto grupos = contar(proyecto.grupos, [&](const Grupo& g) { return g.aula_id == id; });
  // Counts subjects, not mentions: one that lists the room twice still counts once.
  const auto asignaturas = contar(
      proyecto.asignaturas, [&](const Asignatura& a) { return contiene(a.aulas_especiales, id); });
  // Classes in the timetable are not counted, so a room used only there can be deleted; the loop
  // below then clears it from them.
  if (grupos + asignaturas != 0) {
    return fallo("No se puede borrar: el aula la usan {} y {}. Quítala de allí primero.",
                 cuenta(grupos, "grupo", "grupos"),
                 cuenta(asignaturas, "asignatura", "asignaturas"));
  }
  quitar(proyecto.aulas, id);
  // Classes keep their place and their pin; they only lose the room.
  for (auto& clase : proyecto.horario) {
    if (clase.aula_id == id) clase.aula_id.reset();
  }
  return {};
}

Resultado<> eliminar_asignacion(Proyecto& proyecto, const Uuid& id) {
  quitar(proyecto.asignaciones, id);
  // Classes refer to their assignment by id, so they must go in the same change or they would name
  // one that no longer exists.
  std::erase_if(proyecto.horario, [&](const Clase& clase) { return clase.asignacion_id == id; });
  return {};
}

}  // namespace

Resultado<> borrar_elemento(Proyecto& p, TipoElemento tipo, const Uuid& id) {
  switch (tipo) {
    case TipoElemento::sede:
      return eliminar_sede(p, id);
    case TipoElemento::area:
      return quitar_sin_usos(
          p.areas, id, contar(p.asignaturas, [&](const Asignatura& a) { return a.area_id == id; }),
          "No se puede borrar: el área tiene {}. Cámbialas de área o bórralas primero.",
          "asignatura", "asignaturas");
    // Only assignments are checked: a class names its assignment, so a subject without assignments
    // has no classes to account for.
    case TipoElemento::asignatura:
      return quitar_sin_usos(
          p.asignaturas, id,
          contar(p.asignaciones, [&](const Asignacion& a) { return a.asignatura_id == id; }),
          "No se puede borrar: la asignatura está en {}. Bórralas primero en «Asignaciones».",
          "asignación", "asignaciones");
    case TipoElemento::grupo:
      return quitar_sin_usos(
          p.grupos, id,
          contar(p.asignaciones, [&](const Asignacion& a) { return tiene_grupo(a, id); }),
          "No se puede borrar: el grupo tiene {}. Bórralas primero en «Asignaciones».",
          "asignación", "asignaciones");
    case TipoElemento::docente:
      return quitar_sin_usos(
          p.docentes, id,
          contar(p.asignaciones, [&](const Asignacion& a) { return tiene_docente(a, id); }),
          "No se puede borrar: el docente tiene {}. Bórralas o cámbiales el docente primero.",
          "asignación", "asignaciones");
    case TipoElemento::aula:
      return eliminar_aula(p, id);
    case TipoElemento::asignacion:
      return eliminar_asignacion(p, id);
  }
  // Reached only by a value outside the cases above; it changes nothing and reports success.
  return {};
}

Resultado<Proyecto> eliminar_elemento(Estado& estado, TipoElemento tipo, const Uuid& id) {
  // An id that matched nothing still counts as success, so modificar saves the file in that case
  // too.
  return modificar(estado, [&](Proyecto& proyecto) { return borrar_elemento(proyecto, tipo, id); });
}

}  // namespace orvi

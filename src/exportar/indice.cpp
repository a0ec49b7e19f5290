/*
 * Turns a project into lookup tables once and from then on just answers questions from them. The
 * constructor settles the jornada of the groups first, then goes through the assignments for
 * loads, jornadas of teachers and joined names, and last through the timetable, matching classes
 * to those assignments and listing them by group, teacher and room. The lists hold positions in
 * clases(), not in the stored timetable. The index keeps a reference to the project and pointers
 * into its records, so the project must outlive it and its assignments and classes must stay where
 * they are.
 */
#include "exportar/indice.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "modelo/nombres.hpp"

namespace orvi {
namespace {

// Appends the position once, however often an owner is named in one assignment.
void anotar(Posiciones& posiciones, std::uint32_t posicion) {
  // Looking at the last entry is enough because the constructor finishes one class before it hands
  // out the next, higher position.
  if (posiciones.empty() || posiciones.back() != posicion) posiciones.push_back(posicion);
}

// The owners named by one assignment, each once: the main one first, then the extra ones.
std::vector<Uuid> duenos(const Uuid& principal, const std::vector<Uuid>& extra) {
  std::vector<Uuid> todos{principal};
  for (const auto& id : extra) {
    if (std::find(todos.begin(), todos.end(), id) == todos.end()) todos.push_back(id);
  }
  return todos;
}

// Has static lifetime, so the lookups below can return a reference to it for an id without
// classes.
const Posiciones ninguna{};

// Joins the texts of the ids' records; `con_vacios` keeps an empty text for an id that names
// nothing, otherwise it is skipped.
template <class Mapa>
std::string unir(const Uuid& principal, const std::vector<Uuid>& extra, const Mapa& textos,
                 std::string_view separador, bool con_vacios) {
  std::string unidos;
  bool primero = true;
  const auto agregar = [&](const Uuid& id) {
    const auto texto = textos.find(id);
    if (texto == textos.end() && !con_vacios) return;
    // The flag changes only once an id has passed the skip above, so a skipped main id leaves no
    // separator in front: with a missing main group and "10º B" the result is "10º B", or " + 10º
    // B" when blanks are kept.
    if (!std::exchange(primero, false)) unidos += separador;
    if (texto != textos.end()) unidos += texto->second;
  };
  agregar(principal);
  for (const auto& id : extra) agregar(id);
  return unidos;
}

}  // namespace

IndiceHorario::IndiceHorario(const Proyecto& proyecto)
    : proyecto_(proyecto),
      jornadas_(lista_jornadas(proyecto.configuracion)),
      asignaturas_(indice_por_id(proyecto.asignaturas)),
      aulas_(indice_por_id(proyecto.aulas)) {
  for (const auto& grupo : proyecto.grupos) {
    std::size_t jornada = 0;
    // Starts at 1 because index 0 is already the fallback; a group without jornada_id never enters
    // the loop.
    for (std::size_t j = 1; grupo.jornada_id && j < jornadas_.size(); ++j) {
      if (jornadas_[j].id == grupo.jornada_id) {
        jornada = j;
        break;
      }
    }
    jornada_de_grupo_.emplace(grupo.id, jornada);
  }

  // Needed only while the names are joined below. As emplace ignores a repeated id, the first
  // record with it gives the text.
  PorId<std::string> nombres_grupos, nombres_docentes, abreviaturas;
  for (const auto& grupo : proyecto.grupos)
    nombres_grupos.emplace(grupo.id, nombre_completo(grupo));
  for (const auto& docente : proyecto.docentes) {
    nombres_docentes.emplace(docente.id, nombre_completo(docente));
    abreviaturas.emplace(docente.id, docente.abreviatura);
  }

  IndicePorId<Asignacion> asignaciones;
  PorId<std::vector<Uuid>> grupos_de, docentes_de;
  for (const auto& asignacion : proyecto.asignaciones) {
    const auto grupos = duenos(asignacion.grupo_id, asignacion.grupos_extra);
    const auto docentes = duenos(asignacion.docente_id, asignacion.docentes_extra);
    // Each owner gets the full load, not a share: 4 weekly periods given to two groups together
    // add 4 to both.
    for (const auto& id : grupos) carga_grupo_[id] += asignacion.intensidad_horaria;
    const std::size_t jornada = jornada_de_grupo(asignacion.grupo_id);
    for (const auto& id : docentes) {
      carga_docente_[id] += asignacion.intensidad_horaria;
      auto& jornadas = jornadas_de_docente_[id];
      // Gives a teacher seen for the first time one false flag per jornada; on later visits the
      // size is already right and the flags stay.
      jornadas.resize(jornadas_.size());
      jornadas[jornada] = true;
    }
    // A class names its assignment by id: the first assignment of that id is the one.
    if (asignaciones.emplace(asignacion.id, &asignacion).second) {
      grupos_de.emplace(asignacion.id, grupos);
      docentes_de.emplace(asignacion.id, docentes);
      const auto& g = asignacion.grupos_extra;
      const auto& d = asignacion.docentes_extra;
      textos_.emplace(asignacion.id,
                      TextosAsignacion{
                          unir(asignacion.grupo_id, g, nombres_grupos, " + ", true),
                          unir(asignacion.docente_id, d, nombres_docentes, " y ", true),
                          unir(asignacion.grupo_id, g, nombres_grupos, "+", false),
                          unir(asignacion.docente_id, d, abreviaturas, "+", false),
                      });
    }
  }

  std::array<std::optional<std::size_t>, 7> dia_indice{};
  const auto& dias = proyecto.configuracion.dias;
  // Goes backwards so that the first position wins when a day is repeated: a day at positions 0
  // and 2 is set to 2, then to 0. Days that are not class days stay empty.
  for (std::size_t d = dias.size(); d-- > 0;) dia_indice[static_cast<std::size_t>(dias[d])] = d;

  clases_.reserve(proyecto.horario.size());
  for (const auto& clase : proyecto.horario) {
    const auto asignacion = asignaciones.find(clase.asignacion_id);
    // Classes without an assignment are left out here, so a position can be lower than the place
    // of the class in the stored timetable.
    if (asignacion == asignaciones.end()) continue;
    const auto posicion = static_cast<std::uint32_t>(clases_.size());
    // The at() cannot fail, since each id in asignaciones got its texts in the same step. The
    // pointer to them stays good because an unordered_map does not move its elements.
    clases_.push_back({&clase, asignacion->second, &textos_.at(clase.asignacion_id),
                       jornada_de_grupo(asignacion->second->grupo_id),
                       dia_indice[static_cast<std::size_t>(clase.dia)]});
    for (const auto& id : grupos_de[clase.asignacion_id]) anotar(de_grupo_[id], posicion);
    for (const auto& id : docentes_de[clase.asignacion_id]) anotar(de_docente_[id], posicion);
    if (clase.aula_id) anotar(de_aula_[*clase.aula_id], posicion);
  }
}

const Asignatura* IndiceHorario::asignatura(const Uuid& id) const {
  return encontrar(asignaturas_, id);
}
const Aula* IndiceHorario::aula(const Uuid& id) const { return encontrar(aulas_, id); }

// The constructor already calls this while it builds the other tables, so it may depend on nothing
// but jornada_de_grupo_, which is filled first.
std::size_t IndiceHorario::jornada_de_grupo(const Uuid& grupo_id) const {
  const auto encontrada = jornada_de_grupo_.find(grupo_id);
  return encontrada == jornada_de_grupo_.end() ? 0 : encontrada->second;
}

std::size_t IndiceHorario::jornada_de(const Grupo& grupo) const {
  return jornada_de_grupo(grupo.id);
}

const Posiciones& IndiceHorario::de_grupo(const Uuid& id) const {
  const auto encontradas = de_grupo_.find(id);
  return encontradas == de_grupo_.end() ? ninguna : encontradas->second;
}
const Posiciones& IndiceHorario::de_docente(const Uuid& id) const {
  const auto encontradas = de_docente_.find(id);
  return encontradas == de_docente_.end() ? ninguna : encontradas->second;
}
const Posiciones& IndiceHorario::de_aula(const Uuid& id) const {
  const auto encontradas = de_aula_.find(id);
  return encontradas == de_aula_.end() ? ninguna : encontradas->second;
}

std::uint32_t IndiceHorario::carga_de_grupo(const Uuid& id) const {
  const auto carga = carga_grupo_.find(id);
  return carga == carga_grupo_.end() ? 0 : carga->second;
}
std::uint32_t IndiceHorario::carga_de_docente(const Uuid& id) const {
  const auto carga = carga_docente_.find(id);
  return carga == carga_docente_.end() ? 0 : carga->second;
}

// `jornada` must be an index into jornadas(): the flag is read without a range check.
bool IndiceHorario::docente_en_jornada(const Uuid& id, std::size_t jornada) const {
  const auto jornadas = jornadas_de_docente_.find(id);
  return jornadas != jornadas_de_docente_.end() && jornadas->second[jornada];
}

// Goes by assignments, not classes: a teacher whose assignments have no class in the timetable yet
// still counts as having them.
bool IndiceHorario::docente_sin_asignaciones(const Uuid& id) const {
  return !jornadas_de_docente_.contains(id);
}

}  // namespace orvi

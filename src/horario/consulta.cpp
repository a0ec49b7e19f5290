/*
 * Answers a review's look-ups from indexes built once over the project. The constructor indexes
 * the records and reads the principal jornada; other jornadas, and the one that applies to each
 * group, are worked out on first request and kept in mutable maps, so even const calls write to
 * the object. The text methods build on those indexes, and what they return as string_view points
 * into the project, which must outlive it.
 */
#include "horario/consulta.hpp"

#include <fmt/format.h>

#include "modelo/nombres.hpp"

namespace orvi {
namespace {

Periodos periodos(const VistaJornada& jornada) {
  Periodos periodos{.recreos = jornada.recreos, .minutos = {}};
  periodos.minutos.reserve(jornada.horas.size());
  // The index is wider than a period number, so the loop ends after period 255 instead of wrapping
  // round; a jornada of 300 periods would give 256 entries.
  for (std::size_t hora = 0; hora < jornada.horas.size() && hora <= UINT8_MAX; ++hora) {
    periodos.minutos.push_back(minutos_de_hora(jornada.horas, static_cast<std::uint8_t>(hora)));
  }
  return periodos;
}

}  // namespace

Consulta::Consulta(const Proyecto& proyecto)
    : configuracion_(proyecto.configuracion),
      grupos_(indice_por_id(proyecto.grupos)),
      docentes_(indice_por_id(proyecto.docentes)),
      aulas_(indice_por_id(proyecto.aulas)),
      asignaturas_(indice_por_id(proyecto.asignaturas)),
      principal_(periodos(*buscar_jornada(proyecto.configuracion, std::nullopt))) {
  asignaciones_.reserve(proyecto.asignaciones.size());
  for (const Asignacion& asignacion : proyecto.asignaciones) {
    // Assignment overwrites an earlier entry, whereas indice_por_id keeps the first.
    asignaciones_[asignacion.id] = &asignacion;
  }
}

const Periodos* Consulta::jornada(const std::optional<Uuid>& id) const {
  if (!id) return &principal_;
  auto [otra, nueva] = otras_.try_emplace(*id);
  // An id that names no jornada keeps its empty entry, so the failed search is not repeated.
  if (nueva) {
    if (const auto vista = buscar_jornada(configuracion_, id)) otra->second = periodos(*vista);
  }
  return otra->second ? &*otra->second : nullptr;
}

const Periodos& Consulta::jornada_del_grupo(const Uuid& grupo_id) const {
  // The entry starts at the principal jornada and changes only if the group and its jornada are
  // found. The stored pointers stay good as otras_ grows, because unordered_map does not move its
  // elements.
  auto [suya, nueva] = de_grupo_.try_emplace(grupo_id, &principal_);
  if (nueva) {
    const Grupo* grupo = encontrar(grupos_, grupo_id);
    const Periodos* propia = grupo != nullptr ? jornada(grupo->jornada_id) : nullptr;
    if (propia != nullptr) suya->second = propia;
  }
  return *suya->second;
}

std::string Consulta::grupo(const Uuid& id) const {
  const Grupo* grupo = encontrar(grupos_, id);
  return grupo != nullptr ? nombre_completo(*grupo) : std::string();
}

std::string Consulta::docente(const Uuid& id) const {
  const Docente* docente = encontrar(docentes_, id);
  return docente != nullptr ? nombre_completo(*docente) : std::string();
}

std::string_view Consulta::aula(const Uuid& id) const {
  const Aula* aula = encontrar(aulas_, id);
  return aula != nullptr ? std::string_view(aula->nombre) : std::string_view();
}

std::string_view Consulta::nombre_asignatura(const Asignacion& asignacion) const {
  const Asignatura* encontrada = asignatura(asignacion);
  return encontrada != nullptr ? std::string_view(encontrada->nombre) : std::string_view();
}

std::string Consulta::texto_grupos(const Asignacion& asignacion) const {
  return unir_con_mas(asignacion, [this](const Uuid& id) { return grupo(id); });
}

std::string Consulta::texto_clase(const Asignacion& asignacion) const {
  return fmt::format("{} de {}", nombre_asignatura(asignacion), texto_grupos(asignacion));
}

}  // namespace orvi

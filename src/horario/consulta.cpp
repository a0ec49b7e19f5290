#include "horario/consulta.hpp"

#include <fmt/format.h>

#include "modelo/nombres.hpp"

namespace orvi {

Consulta::Consulta(const Proyecto& proyecto)
    : configuracion_(proyecto.configuracion),
      grupos_(indice_por_id(proyecto.grupos)),
      docentes_(indice_por_id(proyecto.docentes)),
      aulas_(indice_por_id(proyecto.aulas)),
      asignaturas_(indice_por_id(proyecto.asignaturas)) {
  asignaciones_.reserve(proyecto.asignaciones.size());
  for (const Asignacion& asignacion : proyecto.asignaciones) {
    asignaciones_[asignacion.id] = &asignacion;
  }
}

const VistaJornada& Consulta::jornada(const Uuid& grupo_id) const {
  auto [vista, nueva] = jornadas_.try_emplace(grupo_id);
  if (nueva) {
    const Grupo* grupo = encontrar(grupos_, grupo_id);
    auto propia = grupo != nullptr && grupo->jornada_id
                      ? buscar_jornada(configuracion_, grupo->jornada_id)
                      : std::nullopt;
    vista->second = propia ? *propia : *buscar_jornada(configuracion_, std::nullopt);
  }
  return vista->second;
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
  std::string texto = grupo(asignacion.grupo_id);
  for (const Uuid& id : asignacion.grupos_extra) texto += " + " + grupo(id);
  return texto;
}

std::string Consulta::texto_clase(const Asignacion& asignacion) const {
  return fmt::format("{} de {}", nombre_asignatura(asignacion), texto_grupos(asignacion));
}

}  // namespace orvi

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/registros.hpp"

namespace orvi {

// A jornada's periods with their times read once: start and end minute of each, nothing for
// one whose times do not read (as minutos_de_hora gives them).
struct Periodos {
  std::span<const Recreo> recreos;
  std::vector<std::optional<std::pair<std::uint32_t, std::uint32_t>>> minutos;

  // Nothing also for a period beyond the jornada.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> de(std::uint8_t hora) const {
    return hora < minutos.size() ? minutos[hora] : std::nullopt;
  }
};

// Everything a review looks up in the project, indexed once so that the review stays
// proportional to the school. It borrows from the project. Names come from the first record
// with the id; an id that names none gives the empty text.
class Consulta {
 public:
  explicit Consulta(const Proyecto& proyecto);

  // Where two assignments share an id, the later one is the one found.
  const Asignacion* asignacion(const Uuid& id) const { return encontrar(asignaciones_, id); }
  const Asignatura* asignatura(const Asignacion& asignacion) const {
    return encontrar(asignaturas_, asignacion.asignatura_id);
  }

  // buscar_jornada's rule: the principal jornada for no id, null for an id that names none.
  const Periodos* jornada(const std::optional<Uuid>& id) const;
  // jornada_del_grupo's rule: the group's own jornada when both exist, else the principal one.
  const Periodos& jornada_del_grupo(const Uuid& grupo_id) const;

  std::string grupo(const Uuid& id) const;
  std::string docente(const Uuid& id) const;
  std::string_view aula(const Uuid& id) const;
  std::string_view nombre_asignatura(const Asignacion& asignacion) const;
  // unir_con_mas: the assignment's groups joined with " + ".
  std::string texto_grupos(const Asignacion& asignacion) const;
  // "{subject} de {groups}".
  std::string texto_clase(const Asignacion& asignacion) const;

 private:
  const Configuracion& configuracion_;
  IndicePorId<Grupo> grupos_;
  IndicePorId<Docente> docentes_;
  IndicePorId<Aula> aulas_;
  IndicePorId<Asignatura> asignaturas_;
  IndicePorId<Asignacion> asignaciones_;
  // Each jornada and each group's is worked out once, when first asked for.
  Periodos principal_;
  mutable std::unordered_map<Uuid, std::optional<Periodos>, HashUuid> otras_;
  mutable std::unordered_map<Uuid, const Periodos*, HashUuid> de_grupo_;
};

}  // namespace orvi

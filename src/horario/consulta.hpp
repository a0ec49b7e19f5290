#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "horario/indice.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/registros.hpp"

namespace orvi {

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

  // jornada_del_grupo's rule, worked out once per group: the group's own jornada when both
  // exist, else the principal one.
  const VistaJornada& jornada(const Uuid& grupo_id) const;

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
  mutable std::unordered_map<Uuid, VistaJornada, HashUuid> jornadas_;
};

}  // namespace orvi

#pragma once

#include <cstdint>
#include <vector>

#include "generador/busqueda.hpp"

namespace orvi {

// How many slots each unit may take in the current state, kept per unit and day. The placing
// phases ask it for every unit at every step; a placement changes only the day it lies on, and
// only for the units that share a group, a teacher or the room with the placed lesson, so only
// those are counted again.
class ConteoFactible {
 public:
  explicit ConteoFactible(const DatosGenerador& datos);

  void contar_todo(const EstadoBusqueda& estado);

  // After `leccion` was put at or taken from `colocacion`.
  void recontar(const EstadoBusqueda& estado, Indice leccion, Colocacion colocacion);

  std::uint32_t factibles(Indice unidad) const { return total_[unidad]; }

  // Whether every count equals a fresh count, for the checks.
  bool al_dia(const EstadoBusqueda& estado) const;

 private:
  std::uint32_t contar_dia(const EstadoBusqueda& estado, Indice unidad, Indice dia) const;
  void recontar_unidad(const EstadoBusqueda& estado, Indice unidad, Indice dia);

  const DatosGenerador& datos_;
  std::vector<Indice> representante_;   // a lesson of each unit, or ninguno
  std::vector<std::uint32_t> por_dia_;  // unit x day
  std::vector<std::uint32_t> total_;
  std::vector<std::vector<Indice>> de_grupo_, de_docente_, de_aula_;  // the units of each
  std::vector<std::uint32_t> sello_;  // per unit: the recount that last saw it
  std::uint32_t recuento_ = 0;
};

}  // namespace orvi

/*
 * Keeps, for each unit, the number of slots that pass evaluar_franja, split by day and summed. The
 * constructor only builds the lists that tell which units depend on a group, teacher or room; the
 * counts stay zero until contar_todo fills them. From then on recontar must follow each change to
 * the state, because it refreshes one day and leaves the other counts as they were.
 */
#include "generador/conteo.hpp"

#include "generador/factible.hpp"

namespace orvi {

ConteoFactible::ConteoFactible(const DatosGenerador& datos)
    : datos_(datos),
      representante_(datos.unidades.size(), ninguno),
      por_dia_(datos.unidades.size() * datos.num_dias, 0),
      total_(datos.unidades.size(), 0),
      de_grupo_(datos.num_grupos),
      de_docente_(datos.num_docentes),
      de_aula_(datos.num_aulas),
      sello_(datos.unidades.size(), 0) {
  for (Indice l = 0; l < datos.lecciones.size(); ++l) {
    auto& representante = representante_[datos.lecciones[l].unidad];
    if (representante == ninguno) representante = l;
  }
  const auto anotar = [](std::vector<Indice>& unidades, Indice u) {
    if (unidades.empty() || unidades.back() != u) unidades.push_back(u);
  };
  for (Indice u = 0; u < datos.unidades.size(); ++u) {
    const Unidad& unidad = datos.unidades[u];
    for (const Indice g : unidad.grupos) anotar(de_grupo_[g], u);
    for (const Indice t : unidad.docentes) anotar(de_docente_[t], u);
    for (const Indice a : unidad.aulas_especiales) anotar(de_aula_[a], u);
    // A unit with special rooms is never tested against its fixed room, so it is listed under the
    // fixed room only when it has no special ones.
    if (unidad.aulas_especiales.empty() && unidad.aula_fija) anotar(de_aula_[*unidad.aula_fija], u);
  }
}

// Any lesson of the unit gives the same answer, since evaluar_franja uses the lesson only to find
// its unit. A unit without lessons counts 0.
std::uint32_t ConteoFactible::contar_dia(const EstadoBusqueda& estado, Indice u, Indice d) const {
  const Indice leccion = representante_[u];
  if (leccion == ninguno) return 0;
  const auto& jornada = datos_.jornadas[datos_.unidades[u].jornada];
  const Indice base = jornada.primera_franja + d * jornada.num_horas;
  std::uint32_t cuenta = 0;
  for (Indice s = base; s < base + jornada.num_horas; ++s) {
    if (evaluar_franja(estado, leccion, s).colocada()) ++cuenta;
  }
  return cuenta;
}

void ConteoFactible::contar_todo(const EstadoBusqueda& estado) {
  for (Indice u = 0; u < datos_.unidades.size(); ++u) {
    total_[u] = 0;
    for (Indice d = 0; d < datos_.num_dias; ++d) {
      por_dia_[std::size_t{u} * datos_.num_dias + d] = contar_dia(estado, u, d);
      total_[u] += por_dia_[std::size_t{u} * datos_.num_dias + d];
    }
  }
}

void ConteoFactible::recontar_unidad(const EstadoBusqueda& estado, Indice u, Indice d) {
  // A unit that shares both a group and a teacher with the lesson turns up in several lists; the
  // stamp lets it be counted once per recontar.
  if (sello_[u] == recuento_) return;
  sello_[u] = recuento_;
  auto& cuenta = por_dia_[std::size_t{u} * datos_.num_dias + d];
  const std::uint32_t nueva = contar_dia(estado, u, d);
  // With a total of 12 and a day going from 4 to 3, the total becomes 12 - 4 + 3 = 11.
  total_[u] = total_[u] - cuenta + nueva;
  cuenta = nueva;
}

void ConteoFactible::recontar(const EstadoBusqueda& estado, Indice leccion, Colocacion colocacion) {
  // Everything a unit's test reads at a slot of day d (its groups' cells there, its teachers'
  // cells at overlapping slots and their day counts, its own day count, its rooms' cells) is
  // changed by a lesson of day d only through a shared group, teacher or room.
  if (++recuento_ == 0) {
    // After the counter wraps to 0, old stamps could equal a new number and their units would be
    // skipped, so all are cleared and numbering restarts at 1.
    std::fill(sello_.begin(), sello_.end(), 0);
    recuento_ = 1;
  }
  const Indice d = datos_.dia_de_franja[colocacion.franja];
  const Unidad& unidad = datos_.unidades[datos_.unidad_de_leccion[leccion]];
  for (const Indice g : unidad.grupos) {
    for (const Indice u : de_grupo_[g]) recontar_unidad(estado, u, d);
  }
  for (const Indice t : unidad.docentes) {
    for (const Indice u : de_docente_[t]) recontar_unidad(estado, u, d);
  }
  if (colocacion.aula != ninguno) {
    for (const Indice u : de_aula_[colocacion.aula]) recontar_unidad(estado, u, d);
  }
}

bool ConteoFactible::al_dia(const EstadoBusqueda& estado) const {
  for (Indice u = 0; u < datos_.unidades.size(); ++u) {
    std::uint32_t suma = 0;
    for (Indice d = 0; d < datos_.num_dias; ++d) {
      const std::uint32_t cuenta = contar_dia(estado, u, d);
      if (cuenta != por_dia_[std::size_t{u} * datos_.num_dias + d]) return false;
      suma += cuenta;
    }
    // The sum is checked too, as total_ is adjusted by differences and could drift from its days.
    if (suma != total_[u]) return false;
  }
  return true;
}

}  // namespace orvi

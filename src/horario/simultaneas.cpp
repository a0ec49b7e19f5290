/*
 * Collects timed classes by owner and finds the runs that coincide within one owner's list. Both
 * parts handle pointers to the caller's classes, which must stay in place meanwhile.
 */
#include "horario/simultaneas.hpp"

#include <algorithm>
#include <tuple>

namespace orvi {

void Duenos::agregar(const Uuid& id, const ClaseConHorario& clase) {
  // An index is stored because growing listas_ may move its elements.
  const auto [posicion, nueva] = posiciones_.try_emplace(id, listas_.size());
  if (nueva) listas_.emplace_back(id, ClasesConHorario{});
  listas_[posicion->second].second.push_back(&clase);
}

const ClasesConHorario* Duenos::de(const Uuid& id) const {
  const auto posicion = posiciones_.find(id);
  return posicion != posiciones_.end() ? &listas_[posicion->second].second : nullptr;
}

namespace {

void ordenar_por_dia_inicio_fin(ClasesConHorario& clases) {
  std::stable_sort(clases.begin(), clases.end(),
                   [](const ClaseConHorario* a, const ClaseConHorario* b) {
                     return std::tuple(a->clase->dia, a->inicio, a->fin) <
                            std::tuple(b->clase->dia, b->inicio, b->fin);
                   });
}

}  // namespace

std::vector<ClasesConHorario> agrupar_simultaneas(ClasesConHorario clases) {
  ordenar_por_dia_inicio_fin(clases);
  std::vector<ClasesConHorario> grupos;
  ClasesConHorario actual;
  std::uint32_t fin_mayor = 0;
  const auto cerrar = [&] {
    // Runs of one are dropped; clearing also gives the moved-from vector a known state.
    if (actual.size() >= 2) grupos.push_back(std::move(actual));
    actual.clear();
  };
  for (const ClaseConHorario* clase : clases) {
    // A member need not overlap every other one: starting before the latest end is enough.
    const bool se_une = !actual.empty() && clase->clase->dia == actual.back()->clase->dia &&
                        clase->inicio < fin_mayor;
    if (!se_une) {
      cerrar();
      fin_mayor = clase->fin;
    }
    actual.push_back(clase);
    // A short class inside a longer one must not lower the end: after 420-540 and 430-460 it stays
    // 540.
    fin_mayor = std::max(fin_mayor, clase->fin);
  }
  cerrar();
  return grupos;
}

}  // namespace orvi

#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modelo/registros.hpp"

namespace orvi {

// The working views of one review. They borrow from the reviewed project and live only while
// the review runs.

// A class whose assignment exists and whose period has a known time, in minutes after midnight.
struct ClaseConHorario {
  const Clase* clase = nullptr;
  const Asignacion* asignacion = nullptr;
  std::uint32_t inicio = 0;
  std::uint32_t fin = 0;
};

using ClasesConHorario = std::vector<const ClaseConHorario*>;

// The timed classes of each owner (a group, a teacher, a room, an assignment), each list in the
// order its classes were added. Owners are kept in the order they first appear, which fixes the
// order of their findings.
class Duenos {
 public:
  void agregar(const Uuid& id, const ClaseConHorario& clase);
  // The owner's list, or null when no class was added for it.
  const ClasesConHorario* de(const Uuid& id) const;
  const std::vector<std::pair<Uuid, ClasesConHorario>>& listas() const { return listas_; }

 private:
  std::unordered_map<Uuid, std::size_t, HashUuid> posiciones_;  // into listas_
  std::vector<std::pair<Uuid, ClasesConHorario>> listas_;
};

// The runs of classes at the same time in one owner's list: after a stable sort by day, start
// and end, a class joins the run when it falls on the run's day and starts strictly before the
// latest end in the run so far. Only runs of two or more come out, in walking order.
std::vector<ClasesConHorario> agrupar_simultaneas(ClasesConHorario clases);

}  // namespace orvi

#pragma once

#include "plataforma/uuid.hpp"

namespace orvi {

// The first record of the list (a vector or a span) with that id, or nullptr. Where ids repeat
// (data that saving would refuse) it finds the first, as a search from the start of the list does.
template <class Lista>
const typename Lista::value_type* buscar_por_id(const Lista& lista, const Uuid& id) {
  for (const auto& registro : lista) {
    if (registro.id == id) return &registro;
  }
  return nullptr;
}

template <class Lista>
bool existe_id(const Lista& lista, const Uuid& id) {
  return buscar_por_id(lista, id) != nullptr;
}

}  // namespace orvi

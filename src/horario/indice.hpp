#pragma once

#include <unordered_map>
#include <vector>

#include "plataforma/uuid.hpp"

namespace orvi {

// Look-ups of records by id; where ids repeat, each finds the first record with the id, like
// buscar_por_id (modelo/buscar.hpp).

// For finding many ids in one list in constant time each. It borrows from the list.
template <class T>
using IndicePorId = std::unordered_map<Uuid, const T*, HashUuid>;

template <class T>
IndicePorId<T> indice_por_id(const std::vector<T>& lista) {
  IndicePorId<T> indice;
  indice.reserve(lista.size());
  for (const T& elemento : lista) indice.try_emplace(elemento.id, &elemento);
  return indice;
}

template <class T>
const T* encontrar(const IndicePorId<T>& indice, const Uuid& id) {
  const auto encontrado = indice.find(id);
  return encontrado != indice.end() ? encontrado->second : nullptr;
}

}  // namespace orvi

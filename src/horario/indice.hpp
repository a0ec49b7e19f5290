#pragma once

#include <unordered_map>
#include <vector>

#include "plataforma/uuid.hpp"

namespace orvi {

// Look-ups of records by id. Where ids repeat (data that saving would refuse), each finds the
// first record of the list with the id, as a search from the start of the list does.

template <class T>
const T* buscar_por_id(const std::vector<T>& lista, const Uuid& id) {
  for (const T& elemento : lista) {
    if (elemento.id == id) return &elemento;
  }
  return nullptr;
}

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

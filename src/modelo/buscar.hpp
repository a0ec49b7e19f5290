#pragma once

#include <unordered_map>
#include <vector>

#include "plataforma/uuid.hpp"

namespace orvi {

// Look-ups of records by id. Where ids repeat (data that saving would refuse) each finds the
// first record with the id, as a search from the start of the list does.

// The first record of the list (a vector or a span) with that id, or nullptr.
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

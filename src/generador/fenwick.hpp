#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvi {

// A set of positions 0..n-1, some marked, that finds the k-th marked or the k-th unmarked
// position in O(log n) without listing them: the annealing draws "the k-th placed free lesson"
// millions of times a second while lessons come and go.
class ArbolFenwick {
 public:
  explicit ArbolFenwick(std::size_t n = 0) : arbol_(n + 1, 0), tamano_(n) {
    alto_ = 1;
    while (alto_ * 2 <= n) alto_ *= 2;
  }

  std::size_t tamano() const { return tamano_; }
  std::size_t marcados() const { return marcados_; }

  // Marks (delta +1) or unmarks (delta -1) a position; the caller never repeats a state.
  void cambiar(std::size_t posicion, int delta) {
    marcados_ += static_cast<std::size_t>(delta);
    for (std::size_t i = posicion + 1; i <= tamano_; i += i & (~i + 1)) {
      arbol_[i] += static_cast<std::uint32_t>(delta);
    }
  }

  // The k-th marked position (k from 0, k < marcados()).
  std::size_t marcado(std::size_t k) const {
    return marcados_ == tamano_ ? k : buscar(k, true);  // all marked: the common case
  }
  // The k-th unmarked position (k from 0, k < tamano() - marcados()).
  std::size_t libre(std::size_t k) const { return marcados_ == 0 ? k : buscar(k, false); }

 private:
  // Which way each level goes is a coin toss, so the descent takes it without a branch.
  std::size_t buscar(std::size_t k, bool marcadas) const {
    std::size_t posicion = 0;
    for (std::size_t paso = alto_; paso > 0; paso /= 2) {
      const std::size_t siguiente = posicion + paso;
      if (siguiente > tamano_) continue;
      const std::size_t cuenta = marcadas ? arbol_[siguiente] : paso - arbol_[siguiente];
      const std::size_t tomar = cuenta <= k ? ~std::size_t{0} : 0;
      posicion += paso & tomar;
      k -= cuenta & tomar;
    }
    return posicion;  // 1-based node after the last whole block, i.e. the 0-based answer
  }

  // 1-based. Lessons are Indice, 32 bits, and so are the counts: more of the tree stays cached.
  std::vector<std::uint32_t> arbol_;
  std::size_t tamano_;
  std::size_t alto_ = 1;
  std::size_t marcados_ = 0;
};

}  // namespace orvi

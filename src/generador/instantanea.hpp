#pragma once

#include <cstdint>
#include <vector>

#include "generador/busqueda.hpp"

namespace orvi {

// The best placement seen so far. It is refreshed by copying only the lessons that changed
// since the last copy, so a search that finds a new best at every step does not copy the whole
// timetable each time.
class Instantanea {
 public:
  explicit Instantanea(const std::vector<Colocacion>& colocaciones)
      : guardadas_(colocaciones), sucias_(colocaciones.size(), false) {}

  // The lesson's placement may now differ from the saved one.
  void cambio(Indice leccion) {
    if (sucias_[leccion]) return;
    sucias_[leccion] = true;
    cambiadas_.push_back(leccion);
  }

  // Makes the saved placement equal to `colocaciones`.
  void tomar(const std::vector<Colocacion>& colocaciones) {
    for (const Indice l : cambiadas_) {
      guardadas_[l] = colocaciones[l];
      sucias_[l] = false;
    }
    cambiadas_.clear();
  }

  const std::vector<Colocacion>& guardadas() const { return guardadas_; }

 private:
  std::vector<Colocacion> guardadas_;
  std::vector<bool> sucias_;
  std::vector<Indice> cambiadas_;
};

}  // namespace orvi

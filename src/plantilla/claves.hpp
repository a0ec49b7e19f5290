#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "modelo/nombres.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The names of a project as a template load matches them: the key of every name computed
// once, and kept in step with the project as rows store elements.

// The key of each element of one list of the project, and the positions of each key.
template <class T>
class Claves {
 public:
  using Funcion = std::string (*)(const T&);

  Claves(const std::vector<T>& lista, Funcion clave) : lista_(&lista), clave_(clave) { al_dia(); }

  // The positions whose key is `clave`, in stored order.
  [[nodiscard]] const std::vector<std::size_t>& buscar(const std::string& clave) const {
    static const std::vector<std::size_t> ninguna;
    const auto encontradas = posiciones_.find(clave);
    return encontradas == posiciones_.end() ? ninguna : encontradas->second;
  }

  [[nodiscard]] const std::string& de(std::size_t posicion) const { return claves_[posicion]; }

  // After an element was stored in its old place: its key again.
  void guardado(std::size_t posicion) {
    std::string clave = clave_((*lista_)[posicion]);
    if (clave == claves_[posicion]) return;
    auto& antes = posiciones_[claves_[posicion]];
    antes.erase(std::find(antes.begin(), antes.end(), posicion));
    auto& ahora = posiciones_[clave];
    ahora.insert(std::lower_bound(ahora.begin(), ahora.end(), posicion), posicion);
    claves_[posicion] = std::move(clave);
  }

  // After elements were appended: their keys.
  void al_dia() {
    while (claves_.size() < lista_->size()) {
      claves_.push_back(clave_((*lista_)[claves_.size()]));
      posiciones_[claves_.back()].push_back(claves_.size() - 1);
    }
  }

 private:
  const std::vector<T>* lista_;
  Funcion clave_;
  std::vector<std::string> claves_;
  std::unordered_map<std::string, std::vector<std::size_t>> posiciones_;
};

struct ClavesProyecto {
  explicit ClavesProyecto(const Proyecto& proyecto);

  Claves<Sede> sedes;
  Claves<Area> areas;
  Claves<Asignatura> asignaturas;   // by name
  Claves<Asignatura> abreviaturas;  // the same subjects by abbreviation
  Claves<Grupo> grupos;             // by display name
  Claves<Docente> docentes;         // by display name
  Claves<Aula> aulas;
};

// The elements of one list that fit a row, by position.
using Candidatos = std::vector<std::size_t>;

// Of the candidates (never none), the one with the highest `puntaje`: how much of the row it
// bears. Among equals, the first in stored order that `tomados` (the elements that earlier
// rows of the sheet updated) does not hold, else the first.
std::size_t elegir(const Candidatos& candidatos, const std::unordered_set<std::size_t>& tomados,
                   const std::function<int(std::size_t)>& puntaje);

// The groups, or teachers, that each "+"-separated piece of `texto` names, in the order
// written; never none for a piece. A piece that names nothing: "no existe el {} «{}».".
template <class T>
Resultado<std::vector<Candidatos>> piezas_de_celda(const Claves<T>& claves, std::string_view texto,
                                                   std::string_view que);

inline Resultado<std::vector<Candidatos>> grupos_de_celda(const ClavesProyecto& claves,
                                                          std::string_view texto) {
  return piezas_de_celda(claves.grupos, texto, "grupo");
}
inline Resultado<std::vector<Candidatos>> docentes_de_celda(const ClavesProyecto& claves,
                                                            std::string_view texto) {
  return piezas_de_celda(claves.docentes, texto, "docente");
}

// The sites that `nombre` (trimmed) names: for an empty name the project's first; else every
// site of that key; else a new site of that name, stored in the project, which stays even when
// the row fails later.
Resultado<Candidatos> sede_por_nombre(Proyecto& proyecto, ClavesProyecto& claves,
                                      std::string_view nombre);

}  // namespace orvi

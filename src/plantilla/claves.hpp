#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "hojas/limites.hpp"
#include "modelo/nombres.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The names of a project as a template load matches them, found by their keys and kept in
// step with the project as rows store elements.

// The positions of each key in one list of the project. Only a hash of each element's key is
// kept, never the key itself, so that a list of long names costs no second copy of them; a
// lookup computes the keys of the few elements whose hash is the one sought.
template <class T>
class Claves {
 public:
  using Funcion = std::string (*)(const T&);

  Claves(const std::vector<T>& lista, Funcion clave) : lista_(&lista), clave_(clave) { al_dia(); }

  // The positions whose key is `clave`, in stored order.
  [[nodiscard]] std::vector<std::size_t> buscar(const std::string& clave) const {
    std::vector<std::size_t> halladas;
    const auto encontradas = posiciones_.find(resumen(clave));
    if (encontradas == posiciones_.end()) return halladas;
    for (const std::size_t posicion : encontradas->second) {
      if (de(posicion) == clave) halladas.push_back(posicion);
    }
    return halladas;
  }

  // The key of the element at `posicion`.
  [[nodiscard]] std::string de(std::size_t posicion) const { return clave_((*lista_)[posicion]); }

  // After an element was stored in its old place: its key again.
  void guardado(std::size_t posicion) {
    const std::size_t ahora = resumen(de(posicion));
    const std::size_t antes = resumenes_[posicion];
    if (ahora == antes) return;
    auto& de_antes = posiciones_[antes];
    de_antes.erase(std::find(de_antes.begin(), de_antes.end(), posicion));
    if (de_antes.empty()) posiciones_.erase(antes);
    auto& de_ahora = posiciones_[ahora];
    de_ahora.insert(std::lower_bound(de_ahora.begin(), de_ahora.end(), posicion), posicion);
    resumenes_[posicion] = ahora;
  }

  // After elements were appended: their keys.
  void al_dia() {
    while (resumenes_.size() < lista_->size()) {
      resumenes_.push_back(resumen(de(resumenes_.size())));
      posiciones_[resumenes_.back()].push_back(resumenes_.size() - 1);
    }
  }

 private:
  static std::size_t resumen(std::string_view clave) {
    return std::hash<std::string_view>{}(clave);
  }

  const std::vector<T>* lista_;
  Funcion clave_;
  std::vector<std::size_t> resumenes_;  // the hash of each element's key, by position
  std::unordered_map<std::size_t, std::vector<std::size_t>> posiciones_;  // by hash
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

// What one piece of a cell costs while its row is matched, besides its candidates: its list of
// them, its id in the row's lists and in the stored element, its place among those chosen.
inline constexpr std::size_t costo_de_pieza = 128;

// The groups, or teachers, that each "+"-separated piece of `texto` names, in the order
// written; never none for a piece. A piece that names nothing: "no existe el {} «{}».". Each
// piece is charged to `retenido` as it is made, so that a cell of millions of pieces ends when
// the budget does (`retenido` then says it was refused).
template <class T>
Resultado<std::vector<Candidatos>> piezas_de_celda(const Claves<T>& claves, std::string_view texto,
                                                   std::string_view que, Retenido& retenido);

inline Resultado<std::vector<Candidatos>> grupos_de_celda(const ClavesProyecto& claves,
                                                          std::string_view texto,
                                                          Retenido& retenido) {
  return piezas_de_celda(claves.grupos, texto, "grupo", retenido);
}
inline Resultado<std::vector<Candidatos>> docentes_de_celda(const ClavesProyecto& claves,
                                                            std::string_view texto,
                                                            Retenido& retenido) {
  return piezas_de_celda(claves.docentes, texto, "docente", retenido);
}

// The sites that `nombre` (trimmed) names: for an empty name the project's first; else every
// site of that key; else a new site of that name, stored in the project, which stays even when
// the row fails later.
Resultado<Candidatos> sede_por_nombre(Proyecto& proyecto, ClavesProyecto& claves,
                                      std::string_view nombre);

}  // namespace orvi

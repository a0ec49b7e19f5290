#include <algorithm>
#include <cstdint>

#include "generador/colocacion.hpp"
#include "generador/factible.hpp"

namespace orvi {
namespace {

// Early periods, days on which the unit has fewer lessons, periods next to the first teacher's
// other lessons and cheap slots score lower; the noise (0 to 5) only breaks near ties.
std::int64_t puntuar_franja(const EstadoBusqueda& estado, Indice u, Indice s, std::uint64_t r) {
  const auto& datos = estado.datos;
  const Unidad& unidad = datos.unidades[u];
  const auto& jornada = datos.jornadas[unidad.jornada];
  const Indice h = datos.hora_de_franja[s];
  const std::int64_t c = estado.unidad_dia(u, datos.dia_de_franja[s]);
  const Indice docente = unidad.docentes.front();
  bool vecino = h > 0 && estado.celda_docente(docente, s - 1) != ninguno;
  if (!vecino)
    vecino = h + 1 < jornada.num_horas && estado.celda_docente(docente, s + 1) != ninguno;
  const std::int64_t v = vecino ? 1 : 0;
  return static_cast<std::int64_t>(r % 6) + 4 * (std::int64_t{h} + 10 * c - 3 * v) +
         8 * std::int64_t{datos.costo(u, s)};
}

// Stable, smallest score first. Lists are short (one week of one jornada), so insertion sort
// serves them without allocating.
void ordenar_candidatos(std::vector<Candidato>& lista) {
  if (lista.size() > 64) {
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Candidato& a, const Candidato& b) { return a.puntaje < b.puntaje; });
    return;
  }
  for (std::size_t i = 1; i < lista.size(); ++i) {
    const Candidato actual = lista[i];
    std::size_t j = i;
    for (; j > 0 && lista[j - 1].puntaje > actual.puntaje; --j) lista[j] = lista[j - 1];
    lista[j] = actual;
  }
}

}  // namespace

void candidatos(const EstadoBusqueda& estado, Indice leccion, Azar& azar,
                std::vector<Candidato>& lista) {
  lista.clear();
  const auto& datos = estado.datos;
  const Indice u = datos.unidad_de_leccion[leccion];
  const Indice jornada = datos.unidades[u].jornada;
  const Indice primera = datos.jornadas[jornada].primera_franja;
  for (Indice s = primera; s < primera + datos.franjas_de_jornada(jornada); ++s) {
    if (const Colocacion colocacion = evaluar_franja(estado, leccion, s); colocacion.colocada()) {
      lista.push_back({puntuar_franja(estado, u, s, azar.siguiente()), colocacion});
    }
  }
  ordenar_candidatos(lista);
}

}  // namespace orvi

#include <limits>

#include "generador/colocacion.hpp"
#include "generador/conteo.hpp"

namespace orvi {

void completar_voraz(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar) {
  if (estado.pendientes == 0) return;
  const auto& datos = estado.datos;
  ConteoFactible conteo(datos);
  conteo.contar_todo(estado);

  // A unit's free lessons are consecutive and units follow each other, so the first missing
  // lesson in lesson order belongs to the first unit, in unit order, that misses one.
  std::vector<Indice> primera(datos.unidades.size(), ninguno);
  std::vector<Indice> faltan(datos.unidades.size(), 0);
  for (Indice l = datos.num_fijadas; l < datos.lecciones.size(); ++l) {
    const Indice u = datos.lecciones[l].unidad;
    if (primera[u] == ninguno) primera[u] = l;
    if (!estado.colocaciones[l].colocada()) ++faltan[u];
  }

  std::vector<Candidato> lista;
  for (;;) {
    Indice elegida = ninguno;
    std::uint32_t menor = std::numeric_limits<std::uint32_t>::max();
    for (Indice u = 0; u < datos.unidades.size(); ++u) {
      const std::uint32_t cuenta = conteo.factibles(u);
      if (faltan[u] > 0 && cuenta > 0 && cuenta < menor) {
        elegida = u;
        menor = cuenta;
      }
    }
    if (elegida == ninguno) return;
    Indice leccion = primera[elegida];
    while (estado.colocaciones[leccion].colocada()) ++leccion;
    candidatos(estado, leccion, azar, lista);
    if (lista.empty()) {  // the count said otherwise; never loop on it
      anotar_diferencia(seguimiento, "greedy completion: slot counts differ");
      return;
    }
    poner_leccion(estado, leccion, lista.front().colocacion);
    --faltan[elegida];
    conteo.recontar(estado, leccion, lista.front().colocacion);
    if (seguimiento.medidas.comprobar) {
      comprobar_estado(seguimiento, estado, "greedy completion");
      if (!conteo.al_dia(estado))
        anotar_diferencia(seguimiento, "greedy completion: slot counts differ");
    }
  }
}

}  // namespace orvi

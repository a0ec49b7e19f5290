/*
 * Recomputes the soft cost by walking the grids and placements of a finished or running state,
 * without changing it. terminos_penalizacion gathers the unweighted terms, taking teacher gaps
 * from contar_huecos_docentes, and penalizacion returns their total.
 */
#include "generador/penalizacion.hpp"

#include <algorithm>

namespace orvi {

// In one jornada, hours 1 and 4 leave 4 - 1 - 1 = 2 gaps. Across jornadas, a lesson from minute
// 420 to 465 and a next one at 555 leave 90 free minutes, or 90 / 45 = 2 gaps; 80 minutes would
// give 1.
std::int64_t huecos_entre(const DatosGenerador& datos, Indice p, Indice s) {
  if (datos.jornada_de_franja[p] == datos.jornada_de_franja[s]) {
    // Times that do not read sort first and can put a later period before an earlier one.
    return std::max<std::int64_t>(
        0, std::int64_t{datos.hora_de_franja[s]} - datos.hora_de_franja[p] - 1);
  }
  const Minutos a = datos.minutos_de_franja[p];
  const Minutos b = datos.minutos_de_franja[s];
  // Signed arithmetic lets an overlap come out negative and be cut to 0.
  const std::int64_t libre = std::max<std::int64_t>(0, std::int64_t{b.inicio} - a.fin);
  // The lower bound of 1 avoids dividing by zero when a period has no length.
  return libre / std::max<std::int64_t>(1, std::int64_t{a.fin} - a.inicio);
}

std::uint64_t contar_huecos_docentes(const EstadoBusqueda& estado) {
  const auto& datos = estado.datos;
  std::uint64_t huecos = 0;
  for (Indice t = 0; t < datos.num_docentes; ++t) {
    // A day's list mixes the slots of all jornadas, so a gap can span two of them.
    for (const auto& dia : datos.franjas_del_dia) {
      Indice anterior = ninguno;
      for (const Indice s : dia) {
        if (estado.celda_docente(t, s) == ninguno) continue;
        if (anterior != ninguno)
          huecos += static_cast<std::uint64_t>(huecos_entre(datos, anterior, s));
        anterior = s;
      }
    }
  }
  return huecos;
}

CostoCorriente terminos_penalizacion(const EstadoBusqueda& estado) {
  const auto& datos = estado.datos;
  CostoCorriente terminos;
  terminos.huecos_docentes = contar_huecos_docentes(estado);
  for (Indice g = 0; g < datos.num_grupos; ++g) {
    for (const auto& jornada : datos.jornadas) {
      for (Indice d = 0; d < datos.num_dias; ++d) {
        // Slots run day by day within a jornada, so base is its first hour on day d.
        const Indice base = jornada.primera_franja + d * jornada.num_horas;
        Indice menor = ninguno, mayor = 0, ocupadas = 0;
        for (Indice h = 0; h < jornada.num_horas; ++h) {
          if (estado.celda_grupo(g, base + h) == ninguno) continue;
          menor = std::min(menor, h);
          mayor = h;
          ++ocupadas;
        }
        // Hours 1, 2 and 5 give 5 - 1 + 1 - 3 = 2 gaps. The span is never shorter than the number
        // of occupied hours, so the unsigned result cannot wrap.
        if (ocupadas > 0) terminos.huecos_grupos += mayor - menor + 1 - ocupadas;
      }
    }
  }
  for (Indice u = 0; u < datos.unidades.size(); ++u) {
    const Unidad& unidad = datos.unidades[u];
    const std::uint32_t permitidas = unidad.horas_dobles ? 2 : 1;
    for (Indice d = 0; d < datos.num_dias; ++d) {
      const std::uint32_t cuenta = estado.unidad_dia(u, d);
      if (cuenta > permitidas) terminos.exceso_diario += cuenta - permitidas;
    }
    // Only units that could leave a day between lessons count: in a five-day week, intensities 1
    // and 2 qualify, but 3 does not (6 > 5).
    if (2 * std::uint64_t{unidad.intensidad} <= datos.num_dias) {
      for (Indice d = 0; d + 1 < datos.num_dias; ++d) {
        if (estado.unidad_dia(u, d) > 0 && estado.unidad_dia(u, d + 1) > 0)
          ++terminos.dias_seguidos;
      }
    }
  }
  for (Indice l = 0; l < estado.colocaciones.size(); ++l) {
    const Colocacion& colocacion = estado.colocaciones[l];
    // Unplaced lessons add nothing, so a lower cost alone does not mean a better timetable.
    if (!colocacion.colocada()) continue;
    terminos.preferencias +=
        static_cast<std::uint64_t>(datos.costo(datos.lecciones[l].unidad, colocacion.franja));
  }
  return terminos;
}

std::uint64_t penalizacion(const EstadoBusqueda& estado) {
  return terminos_penalizacion(estado).total();
}

}  // namespace orvi

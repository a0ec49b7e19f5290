#include "generador/busqueda.hpp"

#include <algorithm>

#include "generador/penalizacion.hpp"

namespace orvi {
namespace {

// What a group's idle periods change by when its cell at period h of one jornada-day fills
// (the negative when it empties): only the neighbouring occupied periods matter, since the
// gaps of a row are the sum of the gaps between successive occupied periods.
std::int64_t delta_huecos_grupo(const EstadoBusqueda& estado, Indice grupo, Indice franja) {
  const auto& datos = estado.datos;
  const auto& jornada = datos.jornadas[datos.jornada_de_franja[franja]];
  const Indice h = datos.hora_de_franja[franja];
  const Indice base = franja - h;  // period 0 of the same day
  const std::size_t fila = estado.fila(grupo);
  std::int64_t antes = -1, despues = -1;
  for (Indice p = h; p-- > 0;) {
    if (estado.ocupacion_grupos[fila + base + p] != ninguno) {
      antes = p;
      break;
    }
  }
  for (Indice n = h + 1; n < jornada.num_horas; ++n) {
    if (estado.ocupacion_grupos[fila + base + n] != ninguno) {
      despues = n;
      break;
    }
  }
  if (antes >= 0 && despues >= 0) return -1;
  if (antes >= 0) return std::int64_t{h} - antes - 1;
  if (despues >= 0) return despues - std::int64_t{h} - 1;
  return 0;
}

// The same for a teacher's cell, whose day runs across every jornada in time order.
std::int64_t delta_huecos_docente(const EstadoBusqueda& estado, Indice docente, Indice franja) {
  const auto& datos = estado.datos;
  const Indice d = datos.dia_de_franja[franja];
  const auto& dia = datos.franjas_del_dia[d];
  const Indice i = datos.posicion_en_dia[franja];
  const std::uint64_t* fila = estado.ocupado_docente(docente, d);
  const Indice antes = bit_anterior(fila, i);
  const Indice despues = bit_siguiente(fila, datos.palabras_dia, i);
  std::int64_t delta = 0;
  if (antes != ninguno) delta += huecos_entre(datos, dia[antes], franja);
  if (despues != ninguno) delta += huecos_entre(datos, franja, dia[despues]);
  if (antes != ninguno && despues != ninguno)
    delta -= huecos_entre(datos, dia[antes], dia[despues]);
  return delta;
}

template <bool poner>
void sumar(std::uint64_t& total, std::int64_t delta) {
  total += static_cast<std::uint64_t>(poner ? delta : -delta);
}

// The unit's day count moves by one: the daily allowance and adjacent-day terms follow it.
template <bool poner>
void contar_unidad_dia(EstadoBusqueda& estado, Indice u, Indice d) {
  const auto& datos = estado.datos;
  const Unidad& unidad = datos.unidades[u];
  auto& cuenta = estado.lecciones_unidad_dia[std::size_t{u} * datos.num_dias + d];
  const std::uint32_t permitidas = unidad.horas_dobles ? 2 : 1;
  const std::uint32_t mayor = poner ? cuenta : cuenta - 1;  // the larger of before and after
  if (mayor >= permitidas) sumar<poner>(estado.costo.exceso_diario, 1);
  if (mayor == 0 && 2 * std::uint64_t{unidad.intensidad} <= datos.num_dias) {
    std::int64_t vecinos = 0;
    if (d > 0 && estado.unidad_dia(u, d - 1) > 0) ++vecinos;
    if (d + 1 < datos.num_dias && estado.unidad_dia(u, d + 1) > 0) ++vecinos;
    sumar<poner>(estado.costo.dias_seguidos, vecinos);
  }
  cuenta = poner ? cuenta + 1 : cuenta - 1;
}

// One body for each direction, so that neither tests which way it goes.
template <bool poner>
void marcar(EstadoBusqueda& estado, Indice leccion, Colocacion colocacion) {
  const auto& datos = estado.datos;
  const Indice u = datos.unidad_de_leccion[leccion];
  const Unidad& unidad = datos.unidades[u];
  const Indice s = colocacion.franja;
  const Indice d = datos.dia_de_franja[s];
  const Indice valor = poner ? leccion : ninguno;
  for (const Indice g : unidad.grupos) {
    Indice& celda = estado.ocupacion_grupos[estado.fila(g) + s];
    // A group listed twice fills its cell once; the cost moves only when occupancy does.
    if ((celda == ninguno) == poner) {
      sumar<poner>(estado.costo.huecos_grupos, delta_huecos_grupo(estado, g, s));
    }
    celda = valor;
  }
  for (const Indice t : unidad.docentes) {
    Indice& celda = estado.ocupacion_docentes[estado.fila(t) + s];
    if ((celda == ninguno) == poner) {
      sumar<poner>(estado.costo.huecos_docentes, delta_huecos_docente(estado, t, s));
      const Indice p = datos.posicion_en_dia[s];
      estado.ocupado_docente(t, d)[p / 64] ^= std::uint64_t{1} << (p % 64);
    }
    celda = valor;
    auto& cuenta = estado.lecciones_docente_dia[std::size_t{t} * datos.num_dias + d];
    cuenta = poner ? cuenta + 1 : cuenta - 1;
  }
  if (colocacion.aula != ninguno) estado.ocupacion_aulas[estado.fila(colocacion.aula) + s] = valor;
  contar_unidad_dia<poner>(estado, u, d);
  // A lesson stands in its unit's jornada, inside the unit's row of costs.
  const Indice primera = datos.jornadas[unidad.jornada].primera_franja;
  sumar<poner>(estado.costo.preferencias,
               datos.costo_preferencia[datos.inicio_costo[u] + s - primera]);
}

}  // namespace

EstadoBusqueda::EstadoBusqueda(const DatosGenerador& datos_)
    : datos(datos_),
      colocaciones(datos_.lecciones.size()),
      ocupacion_grupos(datos_.num_grupos * datos_.num_franjas, ninguno),
      ocupacion_docentes(datos_.num_docentes * datos_.num_franjas, ninguno),
      ocupacion_aulas(datos_.num_aulas * datos_.num_franjas, ninguno),
      ocupado_docentes(datos_.num_docentes * datos_.num_dias * datos_.palabras_dia, 0),
      lecciones_unidad_dia(datos_.unidades.size() * datos_.num_dias, 0),
      lecciones_docente_dia(datos_.num_docentes * datos_.num_dias, 0),
      pendientes(datos_.lecciones.size()),
      arbol_(datos_.lecciones.size() - datos_.num_fijadas),
      en_arbol_(datos_.lecciones.size() - datos_.num_fijadas, 0),
      por_contar_(datos_.lecciones.size() - datos_.num_fijadas, 0) {}

const ArbolFenwick& EstadoBusqueda::libres_colocadas() const {
  for (const Indice libre : pendientes_arbol_) {
    por_contar_[libre] = 0;
    const std::uint8_t colocada = colocaciones[datos.num_fijadas + libre].colocada() ? 1 : 0;
    if (colocada == en_arbol_[libre]) continue;
    en_arbol_[libre] = colocada;
    arbol_.cambiar(libre, colocada != 0 ? +1 : -1);
  }
  pendientes_arbol_.clear();
  return arbol_;
}

void marcar_leccion(EstadoBusqueda& estado, Indice leccion, Colocacion colocacion, bool poner) {
  if (poner)
    marcar<true>(estado, leccion, colocacion);
  else
    marcar<false>(estado, leccion, colocacion);
}

void poner_leccion(EstadoBusqueda& estado, Indice leccion, Colocacion colocacion) {
  marcar<true>(estado, leccion, colocacion);
  estado.colocaciones[leccion] = colocacion;
  --estado.pendientes;
  if (!estado.fijada(leccion)) estado.anotar_libre(leccion);
}

void quitar_leccion(EstadoBusqueda& estado, Indice leccion) {
  marcar<false>(estado, leccion, estado.colocaciones[leccion]);
  estado.colocaciones[leccion] = {};
  ++estado.pendientes;
  if (!estado.fijada(leccion)) estado.anotar_libre(leccion);
}

void aplicar_solucion(EstadoBusqueda& estado, std::span<const Colocacion> guardadas) {
  // Lessons that already stand where the saved state has them stay: taking them out and
  // putting them back would end in the same grids, counts and cost.
  const Indice total = static_cast<Indice>(estado.colocaciones.size());
  for (Indice l = estado.datos.num_fijadas; l < total; ++l) {
    if (estado.colocaciones[l].colocada() && estado.colocaciones[l] != guardadas[l]) {
      quitar_leccion(estado, l);
    }
  }
  for (Indice l = estado.datos.num_fijadas; l < total; ++l) {
    if (guardadas[l].colocada() && !estado.colocaciones[l].colocada()) {
      poner_leccion(estado, l, guardadas[l]);
    }
  }
}

void deshacer_cambios(EstadoBusqueda& estado, std::vector<Cambio>& registro) {
  for (const Cambio& cambio : registro) {
    if (estado.colocaciones[cambio.leccion].colocada()) quitar_leccion(estado, cambio.leccion);
  }
  for (const Cambio& cambio : registro) {
    if (cambio.anterior.colocada()) poner_leccion(estado, cambio.leccion, cambio.anterior);
  }
  registro.clear();
}

}  // namespace orvi

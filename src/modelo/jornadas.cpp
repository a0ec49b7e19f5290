/*
 * Resolves which jornada applies to an id or a group, and parses, checks and normalises the times
 * of a configuration. The look-ups build views that borrow from the Configuracion, with the
 * principal jornada as the answer for no id. The checks go from validar_configuracion to
 * validar_jornada for each jornada, and from there to leer_hora, which turns text into minutes so
 * that periods and breaks compare as numbers. The first fault stops the validation with a message
 * in Spanish.
 */
#include "modelo/jornadas.hpp"

#include <algorithm>
#include <limits>

#include "modelo/buscar.hpp"
#include "modelo/nombres.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {

namespace {

// The view points into the configuration's own text and vectors, so it must not outlive them or be
// used after they are resized. The empty id marks the principal jornada.
VistaJornada vista_principal(const Configuracion& configuracion) {
  return {configuracion.nombre_jornada, configuracion.horas, configuracion.recreos, std::nullopt};
}

VistaJornada vista_de(const OtraJornada& jornada) {
  return {jornada.nombre, jornada.horas, jornada.recreos, jornada.id};
}

// One part of a time: an optional "+" and one or more ASCII digits that fit in 32 bits.
std::optional<std::uint32_t> leer_parte(std::string_view parte) {
  if (!parte.empty() && parte.front() == '+') parte.remove_prefix(1);
  if (parte.empty()) return std::nullopt;
  std::uint64_t valor = 0;
  for (const char c : parte) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = valor * 10 + static_cast<std::uint64_t>(c - '0');
    // Testing after each digit keeps valor within 32 bits before the next multiplication, so the
    // 64-bit arithmetic cannot overflow however long the text is.
    if (valor > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(valor);
}

}  // namespace

std::vector<VistaJornada> lista_jornadas(const Configuracion& configuracion) {
  std::vector<VistaJornada> vistas;
  vistas.reserve(1 + configuracion.otras_jornadas.size());
  vistas.push_back(vista_principal(configuracion));
  for (const auto& jornada : configuracion.otras_jornadas) vistas.push_back(vista_de(jornada));
  return vistas;
}

std::optional<VistaJornada> buscar_jornada(const Configuracion& configuracion,
                                           const std::optional<Uuid>& id) {
  if (!id) return vista_principal(configuracion);
  const OtraJornada* jornada = buscar_por_id(configuracion.otras_jornadas, *id);
  if (jornada == nullptr) return std::nullopt;
  return vista_de(*jornada);
}

VistaJornada jornada_del_grupo(const Proyecto& proyecto, const Uuid& grupo_id) {
  const Grupo* grupo = buscar_por_id(proyecto.grupos, grupo_id);
  return grupo != nullptr ? jornada_del_grupo(proyecto.configuracion, *grupo)
                          : vista_principal(proyecto.configuracion);
}

VistaJornada jornada_del_grupo(const Configuracion& configuracion, const Grupo& grupo) {
  // An id that names no jornada falls back to the principal one here, whereas franjas_por_semana
  // answers 0 for it.
  if (auto vista = buscar_jornada(configuracion, grupo.jornada_id)) return *vista;
  return vista_principal(configuracion);
}

std::size_t franjas_por_semana(const Configuracion& configuracion,
                               const std::optional<Uuid>& jornada) {
  const auto vista = buscar_jornada(configuracion, jornada);
  return vista ? configuracion.dias.size() * vista->horas.size() : 0;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> minutos_de_hora(std::span<const Hora> horas,
                                                                       std::uint8_t indice) {
  // indice counts from 0, unlike despues_de in a break, which counts from 1.
  if (indice >= horas.size()) return std::nullopt;
  const auto inicio = leer_hora(horas[indice].inicio);
  const auto fin = leer_hora(horas[indice].fin);
  if (!inicio || !fin) return std::nullopt;
  return std::pair{*inicio, *fin};
}

Resultado<std::uint32_t> leer_hora(std::string_view texto) {
  const std::string_view limpio = recortar(texto);
  const auto dos_puntos = limpio.find(':');
  if (dos_puntos != std::string_view::npos) {
    const auto horas = leer_parte(limpio.substr(0, dos_puntos));
    const auto minutos = leer_parte(limpio.substr(dos_puntos + 1));
    // "07:30" gives 7 * 60 + 30 = 450, and the largest result is 1439, for "23:59". A second
    // colon, as in "07:30:00", stays in the minutes part and is refused there as a non-digit.
    if (horas && minutos && *horas <= 23 && *minutos <= 59) return *horas * 60 + *minutos;
  }
  return fallo("«{}» no es una hora válida. Usa el formato 07:30.", texto);
}

Resultado<> validar_jornada(std::span<const Hora> horas, std::vector<Recreo>& recreos,
                            std::string_view sufijo) {
  if (horas.empty()) return fallo("La jornada{} necesita al menos una hora de clase.", sufijo);
  // Starting from 0 lets the first period begin at midnight. Periods may touch but not overlap:
  // after one that ends at 08:00 (480), a start at 08:00 passes and one at 07:59 (479) is refused.
  // As each end must exceed its start, no period crosses midnight.
  std::uint32_t fin_anterior = 0;
  for (std::size_t n = 1; n <= horas.size(); ++n) {
    const auto inicio = leer_hora(horas[n - 1].inicio);
    if (!inicio) return fallo(inicio.error());
    const auto fin = leer_hora(horas[n - 1].fin);
    if (!fin) return fallo(fin.error());
    if (*fin <= *inicio) return fallo("La hora {}{} termina antes de empezar.", n, sufijo);
    if (*inicio < fin_anterior) {
      return fallo("La hora {}{} empieza antes de que termine la anterior.", n, sufijo);
    }
    fin_anterior = *fin;
  }

  // Sorts the caller's list before the breaks are checked, so the new order remains even if one of
  // them is then refused.
  ordenar_recreos(recreos);
  for (const auto& recreo : recreos) {
    const std::size_t d = recreo.despues_de;
    // A break needs a period on each side: with 6 periods d runs from 1 to 5. This also keeps
    // horas[d - 1] and horas[d] in range below.
    if (d == 0 || d >= horas.size()) return fallo("Hay un recreo fuera de la jornada{}.", sufijo);
    const auto inicio = leer_hora(recreo.inicio);
    if (!inicio) return fallo(inicio.error());
    const auto fin = leer_hora(recreo.fin);
    if (!fin) return fallo(fin.error());
    // Both neighbours were read above, so these cannot fail.
    const auto fin_de_la_hora = leer_hora(horas[d - 1].fin);
    const auto inicio_de_la_siguiente = leer_hora(horas[d].inicio);
    // The break may fill the whole gap between its neighbours: between an end at 09:00 and a start
    // at 09:30, 09:00 to 09:30 fits and 08:55 to 09:30 does not.
    if (*fin <= *inicio || *inicio < *fin_de_la_hora || *fin > *inicio_de_la_siguiente) {
      return fallo("El recreo después de la hora {}{} no cuadra con las horas.", d, sufijo);
    }
  }
  return {};
}

// Works in place, so a refusal can leave the days, names or breaks handled so far already
// normalised.
Resultado<> validar_configuracion(Configuracion& configuracion) {
  auto& dias = configuracion.dias;
  // std::unique drops only adjacent repeats, so the days must be sorted first.
  std::sort(dias.begin(), dias.end());
  dias.erase(std::unique(dias.begin(), dias.end()), dias.end());
  if (dias.empty()) return fallo("Elige al menos un día de clase.");

  configuracion.nombre_jornada = std::string(recortar(configuracion.nombre_jornada));
  if (configuracion.nombre_jornada.empty()) configuracion.nombre_jornada = "Jornada principal";
  if (auto valida = validar_jornada(configuracion.horas, configuracion.recreos, ""); !valida) {
    return valida;
  }

  // Names are compared lower-cased as they are written: no accent folding.
  std::vector<std::string> nombres{minusculas(configuracion.nombre_jornada)};
  for (auto& jornada : configuracion.otras_jornadas) {
    if (auto escrito = exigir_texto(jornada.nombre, "el nombre de la jornada"); !escrito) {
      return escrito;
    }
    auto minuscula = minusculas(jornada.nombre);
    // The list starts with the principal name, so another jornada cannot share that one either.
    if (std::find(nombres.begin(), nombres.end(), minuscula) != nombres.end()) {
      return fallo("Hay dos jornadas llamadas «{}».", jornada.nombre);
    }
    nombres.push_back(std::move(minuscula));
    // Completes the messages of validar_jornada, as in "La hora 2 de «Tarde» termina antes de
    // empezar."
    const std::string sufijo = fmt::format(" de «{}»", jornada.nombre);
    if (auto valida = validar_jornada(jornada.horas, jornada.recreos, sufijo); !valida) {
      return valida;
    }
  }
  return {};
}

// Breaks with the same despues_de keep their relative order.
void ordenar_recreos(std::vector<Recreo>& recreos) {
  std::stable_sort(recreos.begin(), recreos.end(),
                   [](const Recreo& a, const Recreo& b) { return a.despues_de < b.despues_de; });
}

}  // namespace orvi

/*
 * Turns a project into the index tables the generator searches. construir_datos runs the steps in
 * a fixed order: slots first, then the time order and overlaps of each day, then the teachers'
 * blocked and avoided slots, which spread over those overlaps, then the units with their cost
 * rows, and last the lessons. Each step reads tables filled by the ones before it. Avoided slots
 * survive only as added cost, while blocked ones stay as a table of their own.
 */
#include "generador/datos.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"

namespace orvi {
namespace {

// A Clase and a Franja address periods with one byte, so a jornada longer than that has no
// period the generator could write back.
constexpr std::size_t max_horas_jornada = 256;

// Position of each week day among the class days, or ninguno.
using PosicionesDia = std::array<Indice, 7>;

PosicionesDia posiciones_de_dias(const std::vector<Dia>& dias) {
  PosicionesDia posiciones;
  posiciones.fill(ninguno);
  for (std::size_t i = 0; i < dias.size(); ++i)
    posiciones[static_cast<std::size_t>(dias[i])] = static_cast<Indice>(i);
  return posiciones;
}

// The class days in stored order; a day stored twice is the same day, so it counts once.
std::vector<Dia> dias_de_clase(const Configuracion& configuracion) {
  std::vector<Dia> dias;
  for (const Dia dia : configuracion.dias) {
    if (std::find(dias.begin(), dias.end(), dia) == dias.end()) dias.push_back(dia);
  }
  return dias;
}

// One unreadable end discards both, giving (0, 0). The overlap test between jornadas never holds
// for such a slot, so it collides only with itself.
Minutos leer_minutos(const Hora& hora) {
  const auto inicio = leer_hora(hora.inicio);
  const auto fin = leer_hora(hora.fin);
  if (!inicio || !fin) return {};
  return {*inicio, *fin};
}

// Numbers the slots jornada by jornada, then day by day, then period by period, so a slot is
// primera_franja + d * num_horas + h. With 6 periods and a first slot of 30, period 3 of day 2 is
// slot 30 + 12 + 3 = 45.
void crear_franjas(const std::vector<VistaJornada>& vistas, DatosGenerador& datos) {
  for (std::size_t j = 0; j < vistas.size(); ++j) {
    const auto& vista = vistas[j];
    JornadaGenerador jornada;
    jornada.num_horas = static_cast<Indice>(std::min(vista.horas.size(), max_horas_jornada));
    jornada.primera_franja = static_cast<Indice>(datos.dia_de_franja.size());
    jornada.contigua.assign(jornada.num_horas, true);
    if (jornada.num_horas > 0) jornada.contigua[0] = false;
    for (const Recreo& recreo : vista.recreos) {
      // Periods count from 0, so a break after 3 periods lies before index 3 and clears
      // contigua[3]. A break after the last period fails the range check.
      if (recreo.despues_de < jornada.num_horas) jornada.contigua[recreo.despues_de] = false;
    }
    for (Indice d = 0; d < datos.num_dias; ++d) {
      for (Indice h = 0; h < jornada.num_horas; ++h) {
        datos.dia_de_franja.push_back(d);
        datos.hora_de_franja.push_back(h);
        datos.jornada_de_franja.push_back(static_cast<Indice>(j));
        datos.minutos_de_franja.push_back(leer_minutos(vista.horas[h]));
      }
    }
    datos.jornadas.push_back(std::move(jornada));
  }
  datos.num_franjas = datos.dia_de_franja.size();
}

void ordenar_dias_y_solapes(DatosGenerador& datos) {
  datos.franjas_del_dia.assign(datos.num_dias, {});
  for (Indice s = 0; s < datos.num_franjas; ++s)
    datos.franjas_del_dia[datos.dia_de_franja[s]].push_back(s);
  datos.posicion_en_dia.assign(datos.num_franjas, 0);
  for (auto& franjas : datos.franjas_del_dia) {
    ordenar_franjas_del_dia(franjas, datos);
    // Positions hold only for the sorted list, so they are taken after the sort; the overlap bits
    // below are built on them.
    for (std::size_t i = 0; i < franjas.size(); ++i)
      datos.posicion_en_dia[franjas[i]] = static_cast<Indice>(i);
  }
  datos.solapadas.assign(datos.num_franjas, {});
  for (Indice s = 0; s < datos.num_franjas; ++s) {
    const Minutos a = datos.minutos_de_franja[s];
    for (const Indice x : datos.franjas_del_dia[datos.dia_de_franja[s]]) {
      const Minutos b = datos.minutos_de_franja[x];
      const bool otra = datos.jornada_de_franja[x] != datos.jornada_de_franja[s];
      // Inside one jornada a slot overlaps only itself, whatever its times. Between jornadas the
      // ends are open: 420-480 and 480-540 do not overlap, while 420-480 and 450-510 do.
      if (x == s || (otra && a.inicio < b.fin && b.inicio < a.fin)) datos.solapadas[s].push_back(x);
    }
  }
  std::size_t mas_largo = 0;
  for (const auto& franjas : datos.franjas_del_dia) mas_largo = std::max(mas_largo, franjas.size());
  // Rounds up to whole 64-bit words: 64 slots need 1 word, 70 need (70 + 63) / 64 = 2. One word is
  // kept even when there are no slots.
  datos.palabras_dia = std::max<std::size_t>(1, (mas_largo + 63) / 64);
  datos.solape_en_dia.assign(datos.num_franjas * datos.palabras_dia, 0);
  for (Indice s = 0; s < datos.num_franjas; ++s) {
    for (const Indice o : datos.solapadas[s]) {
      const Indice p = datos.posicion_en_dia[o];
      datos.solape_en_dia[s * datos.palabras_dia + p / 64] |= std::uint64_t{1} << (p % 64);
    }
  }
}

// The jornada index an id names: the first further jornada with that id; the principal
// jornada for no id or an id that names none.
Indice indice_jornada(const std::vector<VistaJornada>& vistas, const std::optional<Uuid>& id) {
  if (!id) return 0;
  for (std::size_t j = 1; j < vistas.size(); ++j) {
    if (vistas[j].id == id) return static_cast<Indice>(j);
  }
  return 0;
}

// Marks the teacher at the slot of the Franja and at every slot overlapping it.
void marcar_franjas(const std::vector<Franja>& franjas, Indice docente,
                    const std::vector<VistaJornada>& vistas, const PosicionesDia& dias,
                    const DatosGenerador& datos, std::vector<bool>& tabla) {
  for (const Franja& franja : franjas) {
    const Indice j = indice_jornada(vistas, franja.jornada);
    const Indice d = dias[static_cast<std::size_t>(franja.dia)];
    const auto& jornada = datos.jornadas[j];
    // This has to come before the slot is computed: ninguno or a period past the end would give
    // the index of another slot or of none.
    if (d == ninguno || franja.hora >= jornada.num_horas) continue;
    const Indice s = jornada.primera_franja + d * jornada.num_horas + franja.hora;
    for (const Indice o : datos.solapadas[s])
      tabla[std::size_t{docente} * datos.num_franjas + o] = true;
  }
}

// Soft cost of a period, higher where it goes against the preference. With 7 periods, temprano
// charges periods 4 to 6 and tarde periods 0 to 2, so the middle one is free under both.
std::int32_t termino_preferencia(Preferencia preferencia, Indice h, Indice horas) {
  switch (preferencia) {
    case Preferencia::ninguna:
      return 0;
    case Preferencia::temprano:
      return h >= horas - horas / 2 ? 6 : 0;
    case Preferencia::tarde:
      return h < horas / 2 ? 6 : 0;
    case Preferencia::no_primera:
      return h == 0 ? 8 : 0;
    case Preferencia::no_ultima:
      return h + 1 == horas ? 8 : 0;
  }
  return 0;
}

template <class Registro>
std::vector<Uuid> ids_de(const std::vector<Registro>& registros) {
  std::vector<Uuid> ids;
  ids.reserve(registros.size());
  for (const auto& registro : registros) ids.push_back(registro.id);
  return ids;
}

void crear_unidades(const Proyecto& proyecto, const std::vector<VistaJornada>& vistas,
                    const std::vector<bool>& evitar, DatosGenerador& datos) {
  const auto grupos = indices_por_id(ids_de(proyecto.grupos));
  const auto docentes = indices_por_id(ids_de(proyecto.docentes));
  const auto aulas = indices_por_id(ids_de(proyecto.aulas));
  for (std::size_t a = 0; a < proyecto.asignaciones.size(); ++a) {
    const Asignacion& asignacion = proyecto.asignaciones[a];
    // The main group goes first, so it is the front one unless its id is unknown; the front group
    // decides the unit's jornada and fixed room.
    std::vector<Uuid> ids{asignacion.grupo_id};
    ids.insert(ids.end(), asignacion.grupos_extra.begin(), asignacion.grupos_extra.end());
    Unidad unidad;
    unidad.grupos = posiciones_de_ids(ids, grupos);
    ids.assign({asignacion.docente_id});
    ids.insert(ids.end(), asignacion.docentes_extra.begin(), asignacion.docentes_extra.end());
    unidad.docentes = posiciones_de_ids(ids, docentes);
    // Later code calls front() on both lists, so an empty one must not get through. Skipping here
    // makes unit indexes differ from assignment positions, hence the position stored in the unit.
    if (unidad.grupos.empty() || unidad.docentes.empty()) continue;

    const Asignatura* asignatura = nullptr;
    for (std::size_t i = 0; i < proyecto.asignaturas.size(); ++i) {
      if (proyecto.asignaturas[i].id == asignacion.asignatura_id) {
        asignatura = &proyecto.asignaturas[i];
        unidad.asignatura = static_cast<Indice>(i);
        break;
      }
    }
    const Grupo& primero = proyecto.grupos[unidad.grupos.front()];
    unidad.jornada = indice_jornada(vistas, primero.jornada_id);
    if (asignatura) {
      // The order matters, because evaluar_franja takes the first free room of this list.
      for (const Uuid& id : aulas_especiales_en_orden(proyecto, *asignatura, &primero)) {
        if (auto aula = aulas.find(id); aula != aulas.end())
          unidad.aulas_especiales.push_back(aula->second);
      }
    }
    if (primero.aula_id) {
      if (auto aula = aulas.find(*primero.aula_id); aula != aulas.end())
        unidad.aula_fija = aula->second;
    }
    unidad.asignacion_id = asignacion.id;
    unidad.asignacion = static_cast<Indice>(a);
    unidad.intensidad = asignacion.intensidad_horaria;
    unidad.horas_dobles = asignacion.horas_dobles;
    unidad.max_dia = std::max<Indice>(asignacion.max_horas_dia, 1);

    const auto& jornada = datos.jornadas[unidad.jornada];
    const Preferencia preferencia = asignatura ? asignatura->preferencia : Preferencia::ninguna;
    // One start per unit, pushed after the skip above and before the row is filled, so that it
    // stays in step with unidades and points at the row's first cost.
    datos.inicio_costo.push_back(datos.costo_preferencia.size());
    for (Indice s = jornada.primera_franja;
         s < jornada.primera_franja + datos.franjas_de_jornada(unidad.jornada); ++s) {
      std::int32_t costo =
          termino_preferencia(preferencia, datos.hora_de_franja[s], jornada.num_horas);
      for (const Indice t : unidad.docentes) {
        // Each teacher adds separately: a first period under no_primera that two teachers avoid
        // costs 8 + 8 + 8 = 24.
        if (evitar[std::size_t{t} * datos.num_franjas + s]) costo += 8;
      }
      datos.costo_preferencia.push_back(costo);
    }
    datos.unidades.push_back(std::move(unidad));
  }
}

// Makes each unit's lessons from its weekly count, with every usable pinned class taking the place
// of one free lesson. Pinned lessons must come first, as num_fijadas marks the end of their range.
void crear_lecciones(const Proyecto& proyecto, const PosicionesDia& dias, DatosGenerador& datos) {
  std::vector<Uuid> ids;
  for (const Unidad& unidad : datos.unidades) ids.push_back(unidad.asignacion_id);
  const auto unidades = indices_por_id(ids);
  std::vector<Indice> fijadas(datos.unidades.size(), 0);
  for (const Clase& clase : proyecto.horario) {
    if (!clase.fijada) continue;
    const auto unidad = unidades.find(clase.asignacion_id);
    if (unidad == unidades.end()) continue;
    const auto& jornada = datos.jornadas[datos.unidades[unidad->second].jornada];
    // A pinned class outside the class days or the unit's periods is dropped without being
    // counted, so a free lesson takes its place.
    if (dias[static_cast<std::size_t>(clase.dia)] == ninguno || clase.hora >= jornada.num_horas)
      continue;
    ++fijadas[unidad->second];
    datos.lecciones.push_back({unidad->second, clase});
  }
  datos.num_fijadas = static_cast<Indice>(datos.lecciones.size());
  for (Indice u = 0; u < datos.unidades.size(); ++u) {
    // With an intensidad of 5 and 2 pinned classes, 3 free lessons follow; with 6 pinned none do,
    // and all 6 pinned ones stay.
    for (Indice i = fijadas[u]; i < datos.unidades[u].intensidad; ++i)
      datos.lecciones.push_back({u, {}});
  }
  for (const Leccion& leccion : datos.lecciones) datos.unidad_de_leccion.push_back(leccion.unidad);
}

}  // namespace

MapaIndices indices_por_id(std::span<const Uuid> ids) {
  MapaIndices mapa;
  mapa.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) mapa[ids[i]] = static_cast<Indice>(i);
  return mapa;
}

std::vector<Indice> posiciones_de_ids(std::span<const Uuid> ids, const MapaIndices& mapa) {
  std::vector<Indice> posiciones;
  for (const Uuid& id : ids) {
    const auto encontrado = mapa.find(id);
    if (encontrado == mapa.end()) continue;
    // Only neighbours in the result are compared: ids A, A, B, A give the positions of A, B, A.
    if (!posiciones.empty() && posiciones.back() == encontrado->second) continue;
    posiciones.push_back(encontrado->second);
  }
  return posiciones;
}

void ordenar_franjas_del_dia(std::vector<Indice>& franjas, const DatosGenerador& datos) {
  std::stable_sort(franjas.begin(), franjas.end(), [&](Indice a, Indice b) {
    const auto clave = [&](Indice s) {
      const Minutos m = datos.minutos_de_franja[s];
      // Slots with unreadable times have a key that begins (0, 0) and so come first in the day;
      // the stable sort keeps equal keys in their given order.
      return std::tuple(m.inicio, m.fin, datos.jornada_de_franja[s]);
    };
    return clave(a) < clave(b);
  });
}

DatosGenerador construir_datos(const Proyecto& proyecto) {
  DatosGenerador datos;
  datos.dias = dias_de_clase(proyecto.configuracion);
  datos.num_dias = datos.dias.size();
  const auto dias = posiciones_de_dias(datos.dias);
  const auto vistas = lista_jornadas(proyecto.configuracion);
  crear_franjas(vistas, datos);
  ordenar_dias_y_solapes(datos);

  datos.num_grupos = proyecto.grupos.size();
  datos.num_docentes = proyecto.docentes.size();
  datos.num_aulas = proyecto.aulas.size();
  datos.bloqueado.assign(datos.num_docentes * datos.num_franjas, false);
  std::vector<bool> evitar(datos.num_docentes * datos.num_franjas, false);
  datos.max_docente_dia.reserve(datos.num_docentes);
  for (Indice t = 0; t < datos.num_docentes; ++t) {
    const Docente& docente = proyecto.docentes[t];
    marcar_franjas(docente.no_disponible, t, vistas, dias, datos, datos.bloqueado);
    marcar_franjas(docente.evitar, t, vistas, dias, datos, evitar);
    const auto maximo = docente.max_horas_dia.value_or(255);
    // A teacher without a limit gets 255, and a stored 0 is raised to 1.
    datos.max_docente_dia.push_back(std::max<Indice>(maximo, 1));
  }
  crear_unidades(proyecto, vistas, evitar, datos);
  crear_lecciones(proyecto, dias, datos);
  return datos;
}

}  // namespace orvi

/*
 * Compares the hours demanded of groups, special rooms and teachers with what the week offers, and
 * puts the pinned lessons on the grids. The warnings read only the problem data and are computed
 * apart from any placement. colocar_fijadas changes the state lesson by lesson, so each pinned
 * lesson is tested against those placed before it.
 */
#include "generador/previos.hpp"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "modelo/nombres.hpp"

namespace orvi {
namespace {

void avisos_de_grupos(const DatosGenerador& datos, const Proyecto& proyecto,
                      std::vector<std::string>& avisos) {
  std::vector<std::uint64_t> horas(datos.num_grupos, 0);
  std::vector<Indice> jornada(datos.num_grupos, ninguno);
  for (const Unidad& unidad : datos.unidades) {
    for (const Indice g : unidad.grupos) {
      horas[g] += unidad.intensidad;
      // The first unit that names the group decides which jornada its capacity is taken from.
      if (jornada[g] == ninguno) jornada[g] = unidad.jornada;
    }
  }
  for (Indice g = 0; g < datos.num_grupos; ++g) {
    // A group without units borrows jornada 0; its zero hours cannot exceed any capacity, so it
    // gets no warning.
    const Indice j = jornada[g] == ninguno ? 0 : jornada[g];
    const std::uint64_t capacidad = datos.franjas_de_jornada(j);
    if (capacidad < horas[g]) {
      avisos.push_back(fmt::format("{} tiene {} horas asignadas pero la semana solo tiene {}.",
                                   nombre_completo(proyecto.grupos[g]), horas[g], capacidad));
    }
  }
}

// Demand is summed per set of interchangeable rooms. Units whose sets merely overlap are kept in
// separate entries.
void avisos_de_aulas(const DatosGenerador& datos, const Proyecto& proyecto,
                     std::vector<std::string>& avisos) {
  std::map<std::vector<Indice>, std::uint64_t> horas;
  for (const Unidad& unidad : datos.unidades) {
    if (unidad.aulas_especiales.empty()) continue;
    auto clave = unidad.aulas_especiales;
    // Sorting makes units that list the same rooms in a different order share one entry.
    std::sort(clave.begin(), clave.end());
    horas[clave] += unidad.intensidad;
  }
  std::uint64_t mayor = 0;
  for (Indice j = 0; j < datos.jornadas.size(); ++j)
    mayor = std::max<std::uint64_t>(mayor, datos.franjas_de_jornada(j));
  for (const auto& [clave, necesarias] : horas) {
    const std::uint64_t capacidad = mayor * clave.size();
    if (capacidad >= necesarias) continue;
    std::vector<std::string_view> nombres;
    for (const Indice a : clave) nombres.push_back(proyecto.aulas[a].nombre);
    avisos.push_back(fmt::format("Se necesitan {} horas en {} pero en la semana solo caben {}.",
                                 necesarias, fmt::join(nombres, " o "), capacidad));
  }
}

// Makes two independent tests, open slots and daily maximum, so one teacher can receive two
// warnings.
void avisos_de_docentes(const DatosGenerador& datos, const Proyecto& proyecto,
                        std::vector<std::string>& avisos) {
  std::vector<std::uint64_t> horas(datos.num_docentes, 0);
  std::vector<std::set<Indice>> jornadas(datos.num_docentes);
  for (const Unidad& unidad : datos.unidades) {
    std::vector<Indice> docentes = unidad.docentes;
    std::sort(docentes.begin(), docentes.end());
    // unique drops only adjacent repeats, hence the sort; a teacher listed twice in a unit has its
    // hours counted once.
    docentes.erase(std::unique(docentes.begin(), docentes.end()), docentes.end());
    for (const Indice t : docentes) {
      horas[t] += unidad.intensidad;
      jornadas[t].insert(unidad.jornada);
    }
  }
  for (Indice t = 0; t < datos.num_docentes; ++t) {
    const std::string nombre = nombre_completo(proyecto.docentes[t]);
    // Open slots are counted only for a teacher with a single jornada, since slots of different
    // jornadas may overlap and could not simply be added up.
    if (jornadas[t].size() == 1) {
      const Indice j = *jornadas[t].begin();
      const Indice primera = datos.jornadas[j].primera_franja;
      std::uint64_t libres = 0;
      for (Indice s = primera; s < primera + datos.franjas_de_jornada(j); ++s) {
        if (!datos.esta_bloqueado(t, s)) ++libres;
      }
      if (libres < horas[t]) {
        avisos.push_back(fmt::format(
            "{} tiene {} horas asignadas pero solo puede dar clase {} horas a la semana.", nombre,
            horas[t], libres));
      }
    }
    // A maximum of 4 over 5 days gives 20, so 20 hours pass and 21 warn. The product is taken in
    // 64 bits to keep it from overflowing.
    const std::uint64_t capacidad = std::uint64_t{datos.max_docente_dia[t]} * datos.num_dias;
    if (capacidad < horas[t]) {
      avisos.push_back(fmt::format(
          "{} tiene {} horas asignadas pero con su máximo por día solo caben {} en la semana.",
          nombre, horas[t], capacidad));
    }
  }
}

}  // namespace

std::vector<std::string> avisos_previos(const DatosGenerador& datos, const Proyecto& proyecto) {
  std::vector<std::string> avisos;
  avisos_de_grupos(datos, proyecto, avisos);
  avisos_de_aulas(datos, proyecto, avisos);
  avisos_de_docentes(datos, proyecto, avisos);
  return avisos;
}

// Checks only collisions on group, teacher and room cells. Blocked slots, daily maximums and the
// room rules of Lectura::evaluar are not applied, so a pinned lesson may stand where the search
// would refuse it. On failure the lessons already placed stay in the state, which calcular_horario
// then drops.
Resultado<> colocar_fijadas(EstadoBusqueda& estado, const Proyecto& proyecto) {
  const auto& datos = estado.datos;
  std::vector<Uuid> ids;
  // Ids are pushed in project order, so a position in ids is also the room's index.
  for (const Aula& aula : proyecto.aulas) ids.push_back(aula.id);
  const auto aulas = indices_por_id(ids);
  // Pinned lessons take the first num_fijadas indices, and each must carry its clase_fijada.
  for (Indice l = 0; l < datos.num_fijadas; ++l) {
    const Leccion& leccion = datos.lecciones[l];
    const Clase& clase = *leccion.clase_fijada;
    const Unidad& unidad = datos.unidades[leccion.unidad];
    const auto& jornada = datos.jornadas[unidad.jornada];
    const auto dia =
        std::find(datos.dias.begin(), datos.dias.end(), clase.dia) - datos.dias.begin();
    // With a first slot of 30, six hours a day, day 2 and hour 3, the slot is 30 + 2 * 6 + 3 = 45.
    const Indice s =
        jornada.primera_franja + static_cast<Indice>(dia) * jornada.num_horas + clase.hora;
    Colocacion colocacion{s, ninguno};
    if (clase.aula_id) {
      // An id that matches no room leaves the lesson placed without one.
      if (auto aula = aulas.find(*clase.aula_id); aula != aulas.end())
        colocacion.aula = aula->second;
    }
    bool choca = false;
    for (const Indice g : unidad.grupos) choca = choca || estado.celda_grupo(g, s) != ninguno;
    // Teachers and rooms can be shared across jornadas, so they are tested at every overlapping
    // slot, whereas groups are tested at s alone, as in Lectura::evaluar.
    for (const Indice o : datos.solapadas[s]) {
      for (const Indice t : unidad.docentes) choca = choca || estado.celda_docente(t, o) != ninguno;
      if (colocacion.aula != ninguno)
        choca = choca || estado.celda_aula(colocacion.aula, o) != ninguno;
    }
    if (choca)
      return fallo(
          "Hay clases fijadas que chocan entre sí. Arregla esos choques antes de generar.");
    // Must come before the next lesson is tested, or a clash between the two would go unseen.
    poner_leccion(estado, l, colocacion);
  }
  return {};
}

}  // namespace orvi

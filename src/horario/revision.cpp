#include "horario/revision.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "horario/consulta.hpp"
#include "horario/simultaneas.hpp"
#include "modelo/nombres.hpp"

namespace orvi {
namespace {

// In the order of horario, each class whose assignment exists and whose period has a time in
// the jornada of the assignment's group. Whether its day is a class day is not looked at.
std::vector<ClaseConHorario> clases_con_horario(const Proyecto& proyecto,
                                                const Consulta& consulta) {
  std::vector<ClaseConHorario> clases;
  clases.reserve(proyecto.horario.size());
  for (const Clase& clase : proyecto.horario) {
    const Asignacion* asignacion = consulta.asignacion(clase.asignacion_id);
    if (asignacion == nullptr) continue;
    const auto minutos = consulta.jornada_del_grupo(asignacion->grupo_id).de(clase.hora);
    if (!minutos) continue;
    clases.push_back({&clase, asignacion, minutos->first, minutos->second});
  }
  return clases;
}

const Clase& clase_de(const Clase& clase) { return clase; }
const Clase& clase_de(const ClaseConHorario& clase) { return *clase.clase; }

unsigned ordinal(std::uint8_t hora) { return hora + 1U; }

// `lugar` gives the finding its day and period; `clases` holds pointers to Clase or to
// ClaseConHorario.
Problema problema(TipoProblema tipo, const Clase& lugar, const auto& clases, std::string mensaje) {
  Problema nuevo{.tipo = tipo,
                 .grave = tipo <= TipoProblema::sobran_horas,
                 .dia = lugar.dia,
                 .hora = lugar.hora,
                 .clases = {},
                 .mensaje = std::move(mensaje)};
  nuevo.clases.reserve(clases.size());
  for (const auto* clase : clases) nuevo.clases.push_back(clase_de(*clase).id);
  return nuevo;
}

// A list sorted by day cut into its days.
template <class T>
std::vector<std::span<const T* const>> por_dias(const std::vector<const T*>& clases) {
  std::vector<std::span<const T* const>> dias;
  std::size_t inicio = 0;
  for (std::size_t i = 1; i <= clases.size(); ++i) {
    if (i == clases.size() || clase_de(*clases[i]).dia != clase_de(*clases[inicio]).dia) {
      dias.emplace_back(clases.data() + inicio, i - inicio);
      inicio = i;
    }
  }
  return dias;
}

// The text of each class of the run, by the Consulta member `texto`, joined with " y ".
std::string unir_con_y(const Consulta& consulta, const ClasesConHorario& clases,
                       const auto& texto) {
  std::string unido;
  for (std::size_t i = 0; i < clases.size(); ++i) {
    if (i > 0) unido += " y ";
    unido += std::invoke(texto, consulta, *clases[i]->asignacion);
  }
  return unido;
}

// The owner's name, the size of the run, its day and period, the texts of its classes.
using FormaChoque =
    fmt::format_string<std::string, std::size_t, std::string_view, unsigned, std::string>;

// One finding for each run of an owner's classes at the same time. `dueno` and `texto` are
// the Consulta members that name the owner and each class of the run.
void buscar_choques(const Consulta& consulta, TipoProblema tipo, const Duenos& duenos,
                    const auto& dueno, const auto& texto, FormaChoque forma,
                    std::vector<Problema>& problemas) {
  for (const auto& [id, clases] : duenos.listas()) {
    for (const ClasesConHorario& juntas : agrupar_simultaneas(clases)) {
      const Clase& primera = *juntas.front()->clase;
      problemas.push_back(
          problema(tipo, primera, juntas,
                   fmt::format(forma, std::string(std::invoke(dueno, consulta, id)), juntas.size(),
                               nombre_dia(primera.dia), ordinal(primera.hora),
                               unir_con_y(consulta, juntas, texto))));
    }
  }
}

// Whether one of the teacher's unavailable slots overlaps the class, by clock times. A slot
// whose jornada, period or times are gone is passed over.
bool cae_en_no_disponible(const Consulta& consulta, const Docente& docente,
                          const ClaseConHorario& clase) {
  return std::any_of(
      docente.no_disponible.begin(), docente.no_disponible.end(), [&](const Franja& franja) {
        if (franja.dia != clase.clase->dia) return false;
        const Periodos* jornada = consulta.jornada(franja.jornada);
        if (jornada == nullptr) return false;
        const auto minutos = jornada->de(franja.hora);
        return minutos && minutos->first < clase.fin && clase.inicio < minutos->second;
      });
}

// The unavailable teachers of each class, then its special room.
void revisar_cada_clase(const Proyecto& proyecto, const Consulta& consulta,
                        const std::vector<ClaseConHorario>& clases,
                        std::vector<Problema>& problemas) {
  // Every teacher record of an id is checked, in the order of docentes.
  std::unordered_map<Uuid, std::vector<std::size_t>, HashUuid> docentes;
  for (std::size_t i = 0; i < proyecto.docentes.size(); ++i) {
    docentes[proyecto.docentes[i].id].push_back(i);
  }
  std::vector<std::size_t> suyos;
  for (const ClaseConHorario& clase : clases) {
    const Asignacion& asignacion = *clase.asignacion;
    const auto sumar = [&](const Uuid& id) {
      if (const auto encontrados = docentes.find(id); encontrados != docentes.end()) {
        suyos.insert(suyos.end(), encontrados->second.begin(), encontrados->second.end());
      }
    };
    suyos.clear();
    sumar(asignacion.docente_id);
    for (const Uuid& id : asignacion.docentes_extra) sumar(id);
    std::sort(suyos.begin(), suyos.end());
    suyos.erase(std::unique(suyos.begin(), suyos.end()), suyos.end());

    const ClaseConHorario* const unica[] = {&clase};
    for (const std::size_t posicion : suyos) {
      const Docente& docente = proyecto.docentes[posicion];
      if (!cae_en_no_disponible(consulta, docente, clase)) continue;
      problemas.push_back(
          problema(TipoProblema::no_disponible, *clase.clase, std::span(unica),
                   fmt::format("{} no puede dar clase el {} a la {}ª hora ({}).",
                               consulta.docente(docente.id), nombre_dia(clase.clase->dia),
                               ordinal(clase.clase->hora), consulta.texto_clase(asignacion))));
    }

    const Asignatura* asignatura = consulta.asignatura(asignacion);
    if (asignatura == nullptr || asignatura->aulas_especiales.empty()) continue;
    const auto& especiales = asignatura->aulas_especiales;
    const auto& aula = clase.clase->aula_id;
    if (aula && std::find(especiales.begin(), especiales.end(), *aula) != especiales.end()) {
      continue;
    }
    problemas.push_back(problema(
        TipoProblema::aula_especial, *clase.clase, std::span(unica),
        fmt::format("{} debe darse en su aula especial.", consulta.texto_clase(asignacion))));
  }
}

// A teacher's classes for the daily maximum: stable, by day, then start minute.
void ordenar_por_dia_e_inicio(ClasesConHorario& clases) {
  std::stable_sort(
      clases.begin(), clases.end(), [](const ClaseConHorario* a, const ClaseConHorario* b) {
        return std::tuple(a->clase->dia, a->inicio) < std::tuple(b->clase->dia, b->inicio);
      });
}

void revisar_maximos_docentes(const Proyecto& proyecto, const Consulta& consulta,
                              const Duenos& docentes, std::vector<Problema>& problemas) {
  for (const Docente& docente : proyecto.docentes) {
    if (!docente.max_horas_dia) continue;
    const ClasesConHorario* suyas = docentes.de(docente.id);
    if (suyas == nullptr) continue;
    ClasesConHorario ordenadas = *suyas;
    ordenar_por_dia_e_inicio(ordenadas);
    for (const auto dia : por_dias(ordenadas)) {
      if (dia.size() <= *docente.max_horas_dia) continue;
      const Clase& primera = *dia.front()->clase;
      problemas.push_back(
          problema(TipoProblema::maximo_docente, primera, dia,
                   fmt::format("{} tiene {} horas el {} (su máximo es {}).",
                               consulta.docente(docente.id), dia.size(), nombre_dia(primera.dia),
                               static_cast<unsigned>(*docente.max_horas_dia))));
    }
  }
}

// Weekly hours, daily maximum and double periods of each assignment.
void revisar_asignaciones(const Consulta& consulta, const Duenos& asignaciones,
                          std::vector<Problema>& problemas) {
  std::vector<const Clase*> ordenadas;
  for (const auto& [id, suyas] : asignaciones.listas()) {
    const Asignacion& asignacion = *suyas.front()->asignacion;
    ordenadas.clear();
    for (const ClaseConHorario* clase : suyas) ordenadas.push_back(clase->clase);
    ordenar_clases_por_dia_hora(ordenadas);

    if (ordenadas.size() > asignacion.intensidad_horaria) {
      problemas.push_back(
          problema(TipoProblema::sobran_horas, *ordenadas.back(), ordenadas,
                   fmt::format("{} tiene {} horas puestas, pero su intensidad es de {}.",
                               consulta.texto_clase(asignacion), ordenadas.size(),
                               static_cast<unsigned>(asignacion.intensidad_horaria))));
    }
    for (const auto dia : por_dias(ordenadas)) {
      const Clase& primera = *dia.front();
      if (dia.size() > asignacion.max_horas_dia) {
        problemas.push_back(problema(
            TipoProblema::maximo_dia, primera, dia,
            fmt::format("{} tiene {} horas el {} (el máximo es {}).",
                        consulta.texto_clase(asignacion), dia.size(), nombre_dia(primera.dia),
                        static_cast<unsigned>(asignacion.max_horas_dia))));
      }
      if (asignacion.horas_dobles) continue;
      const auto& recreos = consulta.jornada_del_grupo(asignacion.grupo_id).recreos;
      for (std::size_t i = 1; i < dia.size(); ++i) {
        const Clase& antes = *dia[i - 1];
        const int siguiente = antes.hora + 1;
        // despues_de counts periods from 1, so a break right after period p has p + 1.
        const bool con_recreo =
            std::any_of(recreos.begin(), recreos.end(),
                        [&](const Recreo& recreo) { return recreo.despues_de == siguiente; });
        if (dia[i]->hora != siguiente || con_recreo) continue;
        problemas.push_back(
            problema(TipoProblema::hora_doble, antes, dia.subspan(i - 1, 2),
                     fmt::format("{} quedó en hora doble el {} y no se permiten horas dobles.",
                                 consulta.texto_clase(asignacion), nombre_dia(antes.dia))));
      }
    }
  }
}

// Grave findings first, then by day and period; equal ones keep the order of the checks.
void ordenar_problemas(std::vector<Problema>& problemas) {
  std::stable_sort(problemas.begin(), problemas.end(), [](const Problema& a, const Problema& b) {
    return std::tuple(!a.grave, a.dia, a.hora) < std::tuple(!b.grave, b.dia, b.hora);
  });
}

}  // namespace

std::vector<Problema> buscar_problemas(const Proyecto& proyecto) {
  const Consulta consulta(proyecto);
  const std::vector<ClaseConHorario> clases = clases_con_horario(proyecto, consulta);

  // An id listed twice by one assignment puts its class twice into that owner's list, where
  // the two entries clash like two classes.
  Duenos grupos;
  Duenos docentes;
  Duenos aulas;
  Duenos asignaciones;
  for (const ClaseConHorario& clase : clases) {
    const Asignacion& asignacion = *clase.asignacion;
    grupos.agregar(asignacion.grupo_id, clase);
    for (const Uuid& id : asignacion.grupos_extra) grupos.agregar(id, clase);
    docentes.agregar(asignacion.docente_id, clase);
    for (const Uuid& id : asignacion.docentes_extra) docentes.agregar(id, clase);
    if (clase.clase->aula_id) aulas.agregar(*clase.clase->aula_id, clase);
    asignaciones.agregar(clase.clase->asignacion_id, clase);
  }

  std::vector<Problema> problemas;
  buscar_choques(consulta, TipoProblema::grupo, grupos, &Consulta::grupo,
                 &Consulta::nombre_asignatura,
                 "{} tiene {} clases a la vez el {} a la {}ª hora: {}.", problemas);
  buscar_choques(consulta, TipoProblema::docente, docentes, &Consulta::docente,
                 &Consulta::texto_grupos, "{} está en {} clases a la vez el {} a la {}ª hora: {}.",
                 problemas);
  buscar_choques(consulta, TipoProblema::aula, aulas, &Consulta::aula, &Consulta::texto_grupos,
                 "El aula {} tiene {} grupos a la vez el {} a la {}ª hora: {}.", problemas);
  revisar_cada_clase(proyecto, consulta, clases, problemas);
  revisar_maximos_docentes(proyecto, consulta, docentes, problemas);
  revisar_asignaciones(consulta, asignaciones, problemas);
  ordenar_problemas(problemas);
  return problemas;
}

Resultado<std::vector<Problema>> revisar_horario(Estado& estado) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado() || !abierto->has_value()) return std::vector<Problema>();
  return buscar_problemas((*abierto)->proyecto);
}

}  // namespace orvi

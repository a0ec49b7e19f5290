// The row rule of the sheet of assignments.

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "plantilla/filas.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {
namespace {

bool contiene(const Candidatos& candidatos, std::size_t posicion) {
  return std::find(candidatos.begin(), candidatos.end(), posicion) != candidatos.end();
}

// Whether the elements with `ids`, one for each piece and in its order, bear the pieces' names.
bool lleva_los_nombres(const std::vector<Uuid>& ids, const std::vector<Candidatos>& piezas,
                       const std::unordered_map<Uuid, std::size_t, HashUuid>& posiciones) {
  if (ids.size() != piezas.size()) return false;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto posicion = posiciones.find(ids[i]);
    if (posicion == posiciones.end() || !contiene(piezas[i], posicion->second)) return false;
  }
  return true;
}

// The position of each id in the list; of an id given twice, the first.
template <class T>
std::unordered_map<Uuid, std::size_t, HashUuid> posiciones_de(const std::vector<T>& lista) {
  std::unordered_map<Uuid, std::size_t, HashUuid> posiciones;
  for (std::size_t i = lista.size(); i-- > 0;) posiciones.insert_or_assign(lista[i].id, i);
  return posiciones;
}

// The id of the element that `preferido` ranks first for each piece; among equals, one that
// no earlier piece took, so that two pieces of one name keep two elements.
template <class T>
std::vector<Uuid> ids_de_piezas(const std::vector<Candidatos>& piezas, const std::vector<T>& lista,
                                const std::function<int(std::size_t)>& preferido) {
  std::vector<Uuid> ids;
  std::unordered_set<std::size_t> elegidos;
  for (const auto& pieza : piezas) {
    const std::size_t elegido = elegir(pieza, elegidos, preferido);
    elegidos.insert(elegido);
    ids.push_back(lista[elegido].id);
  }
  return ids;
}

std::vector<Uuid> todos(const Uuid& primero, const std::vector<Uuid>& otros) {
  std::vector<Uuid> ids{primero};
  ids.insert(ids.end(), otros.begin(), otros.end());
  return ids;
}

// The daily maximum of a row whose cell is empty: the weekly hours spread over the class days,
// at least 2 and at most the periods of the jornada, and never 0.
std::uint8_t maximo_calculado(std::size_t horas, std::size_t dias, std::size_t periodos) {
  std::size_t m = (horas + dias - 1) / dias;
  if (m < 3) m = 2;
  if (m > periodos) m = periodos;
  if (m == 0) m = 1;
  return static_cast<std::uint8_t>(m);
}

}  // namespace

IndiceAsignaciones::IndiceAsignaciones(const Proyecto& proyecto)
    : grupos(posiciones_de(proyecto.grupos)), docentes(posiciones_de(proyecto.docentes)) {
  for (std::size_t i = 0; i < proyecto.asignaciones.size(); ++i) {
    por_grupo[proyecto.asignaciones[i].grupo_id].push_back(i);
  }
}

Resultado<Guardado> fila_asignacion(Carga& c) {
  auto& p = c.proyecto;
  if (!c.asignaciones) c.asignaciones.emplace(p);
  auto& indice = *c.asignaciones;
  // What the row builds from its cells, given back when it ends.
  Retenido retenido(c.presupuesto);
  const auto fallo_de_piezas = [&](const std::string& error) {
    c.agotado = retenido.rehusado();
    return fallo(error);
  };
  const std::string texto_grupos = c.celda("Grupo");
  if (texto_grupos.empty()) return fallo("falta el {}.", "grupo");
  const auto grupos = grupos_de_celda(c.claves, texto_grupos, retenido);
  if (!grupos) return fallo_de_piezas(grupos.error());
  const std::string texto_docentes = c.celda("Docente");
  if (texto_docentes.empty()) return fallo("falta el {}.", "docente");
  const auto docentes = docentes_de_celda(c.claves, texto_docentes, retenido);
  if (!docentes) return fallo_de_piezas(docentes.error());

  const std::string texto_asignatura = c.celda("Asignatura");
  if (texto_asignatura.empty()) return fallo("falta la asignatura.");
  // A subject's name before another's abbreviation.
  const std::string clave_asignatura = clave_nombre(texto_asignatura);
  Candidatos asignaturas = c.claves.asignaturas.buscar(clave_asignatura);
  if (asignaturas.empty()) asignaturas = c.claves.abreviaturas.buscar(clave_asignatura);
  if (asignaturas.empty()) {
    return fallo("no existe la asignatura «{}». Agrégala en la hoja Asignaturas.",
                 texto_asignatura);
  }
  const auto horas = celda_horas(c.celda("Horas semanales"));
  if (!horas || *horas == 0) return fallo("faltan las horas semanales.");
  const bool dobles = celda_si_no(c.celda("Horas dobles"));
  const std::string texto_maximo = c.celda("Máximo por día");
  std::optional<std::uint8_t> maximo;
  if (!texto_maximo.empty()) {
    maximo = celda_horas(texto_maximo);
    if (!maximo) return fallo("«{}» no es un número de horas.", texto_maximo);
  }

  // The existing assignment: of the first group and the subject; the teachers play no part.
  Candidatos candidatas;
  for (const std::size_t g : grupos->front()) {
    const auto de_grupo = indice.por_grupo.find(p.grupos[g].id);
    if (de_grupo == indice.por_grupo.end()) continue;
    for (const std::size_t a : de_grupo->second) {
      if (entre(asignaturas, p.asignaturas, p.asignaciones[a].asignatura_id)) {
        candidatas.push_back(a);
      }
    }
  }
  std::sort(candidatas.begin(), candidatas.end());
  const auto grupos_de = [&](const Asignacion& a) { return todos(a.grupo_id, a.grupos_extra); };
  const auto docentes_de = [&](const Asignacion& a) {
    return todos(a.docente_id, a.docentes_extra);
  };
  std::optional<std::size_t> existente;
  if (!candidatas.empty()) {
    existente = elegir(candidatas, c.tomados, [&](std::size_t i) {
      const Asignacion& a = p.asignaciones[i];
      return int{lleva_los_nombres(grupos_de(a), *grupos, indice.grupos)} +
             int{lleva_los_nombres(docentes_de(a), *docentes, indice.docentes)};
    });
  }

  Asignacion asignacion;
  std::vector<Uuid> propios_grupos, propios_docentes;
  if (existente) {
    asignacion = p.asignaciones[*existente];
    propios_grupos = grupos_de(asignacion);
    propios_docentes = docentes_de(asignacion);
  } else {
    asignacion.id = uuid_aleatorio();
    const std::size_t asignatura = asignaturas.front();
    asignacion.asignatura_id = p.asignaturas[asignatura].id;
  }
  // Each piece names the assignment's own element when one of them bears its name. Of a new
  // assignment, the first group is the first of its name, and the others are of its site.
  const auto propio = [](const std::vector<Uuid>& propios, const Uuid& id) {
    return int{std::find(propios.begin(), propios.end(), id) != propios.end()};
  };
  const Grupo& primero = p.grupos[elegir(
      grupos->front(), {}, [&](std::size_t i) { return propio(propios_grupos, p.grupos[i].id); })];
  auto ids_grupos = ids_de_piezas(*grupos, p.grupos, [&](std::size_t i) {
    return 2 * propio(propios_grupos, p.grupos[i].id) + int{p.grupos[i].sede_id == primero.sede_id};
  });
  ids_grupos.front() = primero.id;
  const auto ids_docentes = ids_de_piezas(*docentes, p.docentes, [&](std::size_t i) {
    return propio(propios_docentes, p.docentes[i].id);
  });

  const std::size_t periodos = jornada_del_grupo(p.configuracion, primero).horas.size();
  const std::size_t dias = std::max<std::size_t>(p.configuracion.dias.size(), 1);

  asignacion.grupo_id = ids_grupos.front();
  asignacion.grupos_extra.assign(ids_grupos.begin() + 1, ids_grupos.end());
  asignacion.docente_id = ids_docentes.front();
  asignacion.docentes_extra.assign(ids_docentes.begin() + 1, ids_docentes.end());
  asignacion.intensidad_horaria = *horas;
  asignacion.max_horas_dia = maximo.value_or(maximo_calculado(*horas, dias, periodos));
  asignacion.horas_dobles = dobles;

  if (auto guardada = validar_y_guardar_elemento(p, asignacion); !guardada) {
    return fallo(std::move(guardada.error()));
  }
  if (existente) {
    c.tomados.insert(*existente);
    return Guardado::actualizado;
  }
  indice.por_grupo[asignacion.grupo_id].push_back(p.asignaciones.size() - 1);
  c.tomados.insert(p.asignaciones.size() - 1);
  return Guardado::nuevo;
}

}  // namespace orvi

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "modelo/registros.hpp"
#include "plantilla/claves.hpp"
#include "plantilla/hoja.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/elementos.hpp"

namespace orvi {

// The row rules of the template's five data sheets, and what a load keeps while it runs them.
// Each rule stores one element or gives the row's message; a message ends the row.

enum class Guardado { nuevo, actualizado };

// The positions that the assignment rows look up by id. The groups and teachers are those of
// the earlier sheets, so the index is made once, when the sheet of assignments starts.
struct IndiceAsignaciones {
  explicit IndiceAsignaciones(const Proyecto& proyecto);

  std::unordered_map<Uuid, std::size_t, HashUuid> grupos;
  std::unordered_map<Uuid, std::size_t, HashUuid> docentes;
  // The assignments of each group, as their main group.
  std::unordered_map<Uuid, std::vector<std::size_t>, HashUuid> por_grupo;
};

// What one load keeps while it goes through the rows.
struct Carga {
  Carga(Proyecto& p, Presupuesto& presupuesto_libro)
      : proyecto(p), claves(p), presupuesto(presupuesto_libro) {
    for (const auto& jornada : lista_jornadas(p.configuracion)) {
      jornadas.push_back(clave_nombre(jornada.nombre));
    }
  }
  Carga(const Carga&) = delete;
  Carga& operator=(const Carga&) = delete;

  Proyecto& proyecto;
  ClavesProyecto claves;
  std::vector<std::string> jornadas;  // keys, in the order of lista_jornadas
  // The elements that earlier rows of the current sheet updated, by position in their list.
  std::unordered_set<std::size_t> tomados;
  std::optional<IndiceAsignaciones> asignaciones;  // made by the first assignment row
  // The budget of the workbook, which the rows go on spending for what they build from it;
  // once it refused a row, the load ends.
  Presupuesto& presupuesto;
  bool agotado = false;

  const HojaPlantilla* hoja = nullptr;
  const FilaPlantilla* fila = nullptr;
  [[nodiscard]] std::string celda(std::string_view titulo) const {
    return celda_por_titulo(*hoja, *fila, titulo);
  }
  [[nodiscard]] bool columna(std::string_view titulo) const { return tiene_columna(*hoja, titulo); }

  // Stores the element, updating `existente` or adding it; keeps the keys in step.
  template <class T>
  Resultado<Guardado> guardar(T elemento, std::optional<std::size_t> existente,
                              const std::vector<T>& lista, Claves<T>& claves_lista) {
    if (auto guardado = validar_y_guardar_elemento(proyecto, std::move(elemento)); !guardado) {
      return fallo(std::move(guardado.error()));
    }
    if (existente) {
      claves_lista.guardado(*existente);
      tomados.insert(*existente);
      return Guardado::actualizado;
    }
    claves_lista.al_dia();
    tomados.insert(lista.size() - 1);
    return Guardado::nuevo;
  }
};

// The position in `lista` of the element with `id`, when it is one of `candidatos`.
template <class T>
std::optional<std::size_t> entre(const Candidatos& candidatos, const std::vector<T>& lista,
                                 const std::optional<Uuid>& id) {
  if (!id) return std::nullopt;
  for (const std::size_t posicion : candidatos) {
    if (lista[posicion].id == *id) return posicion;
  }
  return std::nullopt;
}

Resultado<Guardado> fila_asignatura(Carga& c);
Resultado<Guardado> fila_aula(Carga& c);
Resultado<Guardado> fila_grupo(Carga& c);
Resultado<Guardado> fila_docente(Carga& c);
Resultado<Guardado> fila_asignacion(Carga& c);

}  // namespace orvi

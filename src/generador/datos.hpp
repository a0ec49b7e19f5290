#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "modelo/registros.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

// The generator's read-only view of a project: every jornada, day, slot, group, teacher, room,
// teaching unit and lesson is a small index, and every question the search asks millions of
// times is one array lookup. Built once per generation by construir_datos; never changed after.

using Indice = std::uint32_t;
inline constexpr Indice ninguno = std::numeric_limits<Indice>::max();

struct JornadaGenerador {
  std::vector<bool> contigua;  // [h]: period h follows period h - 1 with no break between
  Indice primera_franja = 0;
  Indice num_horas = 0;  // periods per day (H)
};

struct Unidad {
  std::optional<Indice> aula_fija;  // the first group's own room
  std::vector<Indice> grupos;       // never empty
  std::vector<Indice> docentes;     // never empty
  std::vector<Indice> aulas_especiales;
  Uuid asignacion_id;
  Indice asignacion = 0;             // position in the project's asignaciones
  std::optional<Indice> asignatura;  // position in the project's asignaturas
  Indice jornada = 0;
  Indice intensidad = 0;  // lessons a week
  bool horas_dobles = false;
  Indice max_dia = 1;  // at least 1
};

// A lesson is one weekly period of a unit; a pinned lesson stands for a pinned class.
struct Leccion {
  Indice unidad = 0;
  std::optional<Clase> clase_fijada;
};

struct Minutos {
  std::uint32_t inicio = 0;
  std::uint32_t fin = 0;
};

struct DatosGenerador {
  std::vector<Dia> dias;  // the class days, by day index
  std::vector<JornadaGenerador> jornadas;
  std::vector<Indice> dia_de_franja;
  std::vector<Indice> hora_de_franja;
  std::vector<Indice> jornada_de_franja;
  std::vector<Minutos> minutos_de_franja;            // (0, 0) when a time does not read
  std::vector<std::vector<Indice>> solapadas;        // the slot itself and overlapping ones
  std::vector<std::vector<Indice>> franjas_del_dia;  // every slot of a day, in time order
  std::vector<Indice> posicion_en_dia;               // where each slot stands in its day's list
  // A day's slots as bits, by their position in franjas_del_dia: `palabras_dia` words a day.
  // solape_en_dia holds, per slot, the bits of its solapadas.
  std::size_t palabras_dia = 1;
  std::vector<std::uint64_t> solape_en_dia;
  std::vector<Unidad> unidades;
  std::vector<Leccion> lecciones;         // pinned lessons first, then each unit's free ones
  std::vector<Indice> unidad_de_leccion;  // lecciones[l].unidad, packed for the search
  std::vector<bool> bloqueado;            // teacher x slot
  std::vector<Indice> max_docente_dia;
  // Each unit's row covers the slots of its own jornada only: a lesson never stands elsewhere,
  // and elsewhere the cost is 0.
  std::vector<std::int32_t> costo_preferencia;
  std::vector<std::size_t> inicio_costo;  // per unit: where its row starts
  Indice num_fijadas = 0;                 // pinned lessons, which are lecciones[0, num_fijadas)
  std::size_t num_dias = 0, num_franjas = 0, num_grupos = 0, num_docentes = 0, num_aulas = 0;

  // The slots of a jornada: [primera_franja, primera_franja + num_dias * num_horas).
  Indice franjas_de_jornada(Indice jornada) const {
    return static_cast<Indice>(num_dias * jornadas[jornada].num_horas);
  }
  const std::uint64_t* solape(Indice franja) const {
    return &solape_en_dia[std::size_t{franja} * palabras_dia];
  }
  bool esta_bloqueado(Indice docente, Indice franja) const {
    return bloqueado[std::size_t{docente} * num_franjas + franja];
  }
  std::int32_t costo(Indice unidad, Indice franja) const {
    const auto& jornada = jornadas[unidades[unidad].jornada];
    if (franja < jornada.primera_franja) return 0;
    const std::size_t desde = franja - jornada.primera_franja;
    if (desde >= franjas_de_jornada(unidades[unidad].jornada)) return 0;
    return costo_preferencia[inicio_costo[unidad] + desde];
  }
};

// Cannot fail: bad or dangling data is dropped or defaulted.
DatosGenerador construir_datos(const Proyecto& proyecto);

using MapaIndices = std::unordered_map<Uuid, Indice, HashUuid>;

// Id to position; when an id occurs twice the later position wins.
MapaIndices indices_por_id(std::span<const Uuid> ids);

// The positions of the ids that the map knows, in order, without directly repeated positions.
std::vector<Indice> posiciones_de_ids(std::span<const Uuid> ids, const MapaIndices& mapa);

// Stable, by (start minute, end minute, jornada).
void ordenar_franjas_del_dia(std::vector<Indice>& franjas, const DatosGenerador& datos);

}  // namespace orvi

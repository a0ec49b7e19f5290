#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "apoyo/escuela.hpp"
#include "generador/generador.hpp"
#include "modelo/registros.hpp"

namespace orvi::prueba {

// Small schools for the generator's tests. Ids are id_n(n): the number says what it is.
inline Uuid id_n(std::uint16_t n) {
  Uuid id;
  id.bytes[0] = 0x40;
  id.bytes[14] = static_cast<std::uint8_t>(n >> 8);
  id.bytes[15] = static_cast<std::uint8_t>(n);
  return id;
}

// A bare school: five days, a principal jornada of six periods from 07:00 with a break after
// the third, one site and one area; no groups, teachers, rooms or subjects.
inline Proyecto escuela_vacia() {
  Proyecto p;
  p.institucion.nombre = "Colegio de prueba";
  p.anio_lectivo.nombre = "2027";
  p.configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves, Dia::viernes};
  p.configuracion.horas = horas_seguidas(6, 7 * 60, 50, 30);
  p.configuracion.recreos = {{3, "09:30", "10:00"}};
  p.sedes = {{id_n(1), {}, "Sede"}};
  p.areas = {{id_n(2), {}, "Área"}};
  return p;
}

inline Grupo grupo(std::uint16_t n, std::string nombre, std::optional<Uuid> aula = {},
                   std::optional<Uuid> jornada = {}) {
  return {id_n(n), {}, id_n(1), "10", {}, std::move(nombre), aula, jornada};
}

inline Docente docente(std::uint16_t n, std::string nombre) {
  return {id_n(n), {}, std::move(nombre), "Prueba", "DP", {}, {}, {}};
}

inline Asignatura asignatura(std::uint16_t n, std::string nombre, std::vector<Uuid> especiales = {},
                             Preferencia preferencia = Preferencia::ninguna) {
  return {id_n(n),    {}, id_n(2), std::move(nombre), "ASG", "#123456", std::move(especiales),
          preferencia};
}

inline Asignacion asignacion(std::uint16_t n, std::uint16_t asignatura, std::uint16_t grupo,
                             std::uint16_t docente, std::uint8_t horas, std::uint8_t max_dia = 2,
                             bool dobles = false) {
  return {id_n(n), {},      id_n(asignatura), id_n(grupo), id_n(docente),
          horas,   max_dia, dobles,           {},          {}};
}

// A school that uses every rule the search knows: the principal jornada and "Norte", whose
// periods start 25 minutes later and so overlap two of the principal one's; teachers in both;
// a laboratory and a hall shared by several subjects; a class shared by two groups; double
// periods; daily maxima; unavailable and avoided slots; preferences; pinned classes; and one
// group with more hours than its week, so that lessons stay missing and insertions happen.
inline Proyecto escuela_completa() {
  Proyecto p = escuela_vacia();
  const Uuid norte = id_n(3);
  p.configuracion.otras_jornadas.push_back(
      {norte, "Norte", horas_seguidas(6, 7 * 60 + 25, 50, 30), {{3, "09:55", "10:25"}}});
  p.aulas = {{id_n(10), {}, id_n(1), "Laboratorio", true},
             {id_n(11), {}, id_n(1), "Salón", true},
             {id_n(12), {}, id_n(1), "Aula A", false},
             {id_n(13), {}, id_n(1), "Aula B", false},
             {id_n(14), {}, id_n(1), "Aula N", false}};
  p.grupos = {grupo(20, "A", id_n(12)), grupo(21, "B", id_n(13)), grupo(22, "C"),
              grupo(23, "N1", id_n(14), norte), grupo(24, "N2", {}, norte)};
  p.asignaturas = {asignatura(30, "Matemáticas", {}, Preferencia::temprano),
                   asignatura(31, "Lengua", {}, Preferencia::no_primera),
                   asignatura(32, "Ciencias", {id_n(10)}, Preferencia::tarde),
                   asignatura(33, "Educación física", {id_n(11), id_n(10)}),
                   asignatura(34, "Artes", {}, Preferencia::no_ultima)};
  p.docentes = {docente(40, "Ana"), docente(41, "Beto"), docente(42, "Carla"), docente(43, "Dario"),
                docente(44, "Elsa")};
  p.docentes[0].no_disponible = {{Dia::lunes, 0, {}}, {Dia::martes, 5, norte}};
  p.docentes[0].evitar = {{Dia::viernes, 4, {}}};
  p.docentes[1].max_horas_dia = 4;
  p.docentes[2].evitar = {{Dia::miercoles, 1, norte}, {Dia::jueves, 0, {}}};
  p.docentes[3].no_disponible = {{Dia::viernes, 2, {}}};
  std::uint16_t n = 50;
  // Each group of the principal jornada: 30 hours in its 30 slots; group C holds 34.
  for (std::uint16_t g = 20; g <= 22; ++g) {
    p.asignaciones.push_back(
        asignacion(n++, 30, g, static_cast<std::uint16_t>(40 + (g - 20) % 2), 6, 2, true));
    p.asignaciones.push_back(asignacion(n++, 31, g, 42, 5, 1));
    p.asignaciones.push_back(asignacion(n++, 32, g, 43, 4, 2, true));
    p.asignaciones.push_back(asignacion(n++, 34, g, 44, g == 22 ? 9 : 5, 2));
  }
  // Physical education for A and B together, then for C alone.
  p.asignaciones.push_back(asignacion(n++, 33, 20, 44, 3, 1));
  p.asignaciones.back().grupos_extra = {id_n(21)};
  p.asignaciones.push_back(asignacion(n++, 33, 22, 44, 3, 1));
  p.asignaciones.push_back(asignacion(n++, 31, 20, 41, 7, 2, true));
  p.asignaciones.push_back(asignacion(n++, 31, 21, 41, 7, 2, true));
  p.asignaciones.push_back(asignacion(n++, 31, 22, 43, 7, 2, true));
  // The Norte groups share teachers with the principal jornada.
  for (std::uint16_t g = 23; g <= 24; ++g) {
    p.asignaciones.push_back(asignacion(n++, 30, g, 40, 4, 2, true));
    p.asignaciones.push_back(asignacion(n++, 32, g, 43, 3, 1));
    p.asignaciones.push_back(asignacion(n++, 33, g, 42, 2, 1));
    p.asignaciones.push_back(asignacion(n++, 34, g, 44, 3, 1));
  }
  p.asignaciones.back().docentes_extra = {id_n(41)};
  // Pinned classes, one in a room that is not its subject's, and one unpinned class that the
  // generation drops.
  p.horario = {
      {id_n(90), id_n(50), Dia::martes, 0, id_n(12), true},
      {id_n(91), id_n(52), Dia::lunes, 4, id_n(11), true},
      {id_n(92), p.asignaciones.back().id, Dia::jueves, 2, {}, true},
      {id_n(93), id_n(51), Dia::viernes, 1, {}, false},
  };
  return p;
}

// A clock that moves on by `paso` each time it is read: a generation then takes the same steps
// on every run, whatever the machine is doing.
struct RelojFalso {
  std::chrono::nanoseconds paso;
  std::chrono::nanoseconds ahora{0};
  Reloj reloj() {
    return [this] { return ahora += paso; };
  }
};

}  // namespace orvi::prueba

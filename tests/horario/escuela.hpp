#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "modelo/registros.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

// So that a failed expectation shows ids as text.
inline void PrintTo(const Uuid& id, std::ostream* salida) { *salida << texto_uuid(id); }

}  // namespace orvi

namespace orvi::prueba {

// A small school with fixed ids, for the timetable tests.
//
// Principal jornada, lunes to viernes: 0 07:00-08:00, 1 08:00-09:00, 2 09:00-10:00, a break,
// 3 10:30-11:30. Jornada "Tarde": 0 08:30-09:30, 1 09:30-10:30, 2 13:00-14:00.
// Group 6 A follows the principal jornada and has room Aula 1; 7 B follows Tarde and has no
// room; the third group names a jornada that was deleted.

constexpr Uuid id(std::uint8_t n) {
  Uuid uuid{};
  uuid.bytes[15] = n;
  return uuid;
}

inline constexpr Uuid kSede = id(1);
inline constexpr Uuid kTarde = id(2);
inline constexpr Uuid kJornadaBorrada = id(3);
inline constexpr Uuid k6A = id(10);
inline constexpr Uuid k7B = id(11);
inline constexpr Uuid kGrupoSinJornada = id(12);
inline constexpr Uuid kGrupoBorrado = id(19);
inline constexpr Uuid kAula1 = id(20);
inline constexpr Uuid kLabA = id(21);
inline constexpr Uuid kLabB = id(22);
inline constexpr Uuid kAulaBorrada = id(29);
inline constexpr Uuid kMatematicas = id(30);
inline constexpr Uuid kQuimica = id(31);  // special rooms: Lab A, then Lab B
inline constexpr Uuid kAna = id(40);
inline constexpr Uuid kLuis = id(41);
inline constexpr Uuid kMat6A = id(50);          // Ana, 3 a week, at most 2 a day, no doubles
inline constexpr Uuid kQui6A = id(51);          // Luis, 2 a week, at most 1 a day, doubles
inline constexpr Uuid kQui7B = id(52);          // Ana, 2 a week, at most 2 a day, doubles
inline constexpr Uuid kMatSinJornada = id(53);  // Luis, group whose jornada was deleted
inline constexpr Uuid kMatSinGrupo = id(54);    // Luis, group that does not exist
inline constexpr Uuid kAsignacionBorrada = id(59);

inline Asignacion asignacion(Uuid id_, Uuid asignatura, Uuid grupo, Uuid docente,
                             std::uint8_t intensidad, std::uint8_t maximo, bool dobles) {
  return Asignacion{.id = id_,
                    .tamsa_id = std::nullopt,
                    .asignatura_id = asignatura,
                    .grupo_id = grupo,
                    .docente_id = docente,
                    .intensidad_horaria = intensidad,
                    .max_horas_dia = maximo,
                    .horas_dobles = dobles,
                    .grupos_extra = {},
                    .docentes_extra = {}};
}

inline Proyecto escuela() {
  Proyecto proyecto;
  proyecto.institucion.nombre = "Colegio de prueba";
  proyecto.anio_lectivo.nombre = "2027";
  Configuracion& configuracion = proyecto.configuracion;
  configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves, Dia::viernes};
  configuracion.horas = {
      {"07:00", "08:00"}, {"08:00", "09:00"}, {"09:00", "10:00"}, {"10:30", "11:30"}};
  configuracion.recreos = {{3, "10:00", "10:30"}};
  configuracion.otras_jornadas = {
      {kTarde, "Tarde", {{"08:30", "09:30"}, {"09:30", "10:30"}, {"13:00", "14:00"}}, {}}};
  proyecto.sedes = {{kSede, std::nullopt, "Sede"}};
  proyecto.grupos = {
      {k6A, std::nullopt, kSede, "6", std::nullopt, "A", kAula1, std::nullopt},
      {k7B, std::nullopt, kSede, "7", std::nullopt, "B", std::nullopt, kTarde},
      {kGrupoSinJornada, std::nullopt, kSede, "8", std::nullopt, "C", kAula1, kJornadaBorrada},
  };
  proyecto.aulas = {
      {kAula1, std::nullopt, kSede, "Aula 1", false},
      {kLabA, std::nullopt, kSede, "Laboratorio A", true},
      {kLabB, std::nullopt, kSede, "Laboratorio B", true},
  };
  proyecto.asignaturas = {
      {kMatematicas, std::nullopt, std::nullopt, "Matemáticas", "MAT", "#112233", {}, {}},
      {kQuimica, std::nullopt, std::nullopt, "Química", "QUI", "#445566", {kLabA, kLabB}, {}},
  };
  proyecto.docentes = {
      {kAna, std::nullopt, "Ana", "Pérez", "AP", {}, {}, std::nullopt},
      {kLuis, std::nullopt, "Luis", "Gómez", "LG", {}, {}, std::nullopt},
  };
  proyecto.asignaciones = {
      asignacion(kMat6A, kMatematicas, k6A, kAna, 3, 2, false),
      asignacion(kQui6A, kQuimica, k6A, kLuis, 2, 1, true),
      asignacion(kQui7B, kQuimica, k7B, kAna, 2, 2, true),
      asignacion(kMatSinJornada, kMatematicas, kGrupoSinJornada, kLuis, 2, 2, true),
      asignacion(kMatSinGrupo, kMatematicas, kGrupoBorrado, kLuis, 2, 2, true),
  };
  return proyecto;
}

inline Clase clase(std::uint8_t n, Uuid asignacion_id, Dia dia, std::uint8_t hora,
                   std::optional<Uuid> aula = std::nullopt, bool fijada = false) {
  return Clase{.id = id(n),
               .asignacion_id = asignacion_id,
               .dia = dia,
               .hora = hora,
               .aula_id = aula,
               .fijada = fijada};
}

inline std::vector<Uuid> ids_de(const std::vector<Clase>& clases) {
  std::vector<Uuid> ids;
  for (const Clase& c : clases) ids.push_back(c.id);
  return ids;
}

}  // namespace orvi::prueba

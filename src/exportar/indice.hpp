#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/registros.hpp"

namespace orvi {

// One pass over a project that every view then reads: records by id, the jornada of each
// group, and each group's, teacher's and room's classes in stored order, so that no view
// scans the whole timetable.

// The names an assignment's cells show, joined once for all its classes. Ids that name
// nothing give an empty name in the joins with blanks and are skipped in the others.
struct TextosAsignacion {
  std::string grupos;                 // "10º A + 10º B"
  std::string docentes;               // "Nora Vidal y Tomás Ibarra"
  std::string grupos_juntos;          // "10º A+10º B"
  std::string abreviaturas_docentes;  // "NV+TI"
};

// A class whose assignment exists, with what every view asks of it.
struct ClaseVista {
  const Clase* clase = nullptr;
  const Asignacion* asignacion = nullptr;
  const TextosAsignacion* textos = nullptr;
  std::size_t jornada = 0;         // of its main group, by index in lista_jornadas
  std::optional<std::size_t> dia;  // by index in the class days; nothing: not a class day
};

using Posiciones = std::vector<std::uint32_t>;  // into IndiceHorario::clases

class IndiceHorario {
 public:
  explicit IndiceHorario(const Proyecto& proyecto);
  IndiceHorario(const IndiceHorario&) = delete;
  IndiceHorario& operator=(const IndiceHorario&) = delete;

  const Proyecto& proyecto() const { return proyecto_; }
  const std::vector<VistaJornada>& jornadas() const { return jornadas_; }
  const std::vector<ClaseVista>& clases() const { return clases_; }

  // The first record with that id, or nothing.
  const Asignatura* asignatura(const Uuid& id) const;
  const Aula* aula(const Uuid& id) const;

  // A group whose jornada_id names no jornada, like a group that does not exist, counts as
  // one of the principal jornada.
  std::size_t jornada_de_grupo(const Uuid& grupo_id) const;
  std::size_t jornada_de(const Grupo& grupo) const;

  // The classes of which the group is the main or an extra group, the teacher the main or an
  // extra teacher, or which are held in the room.
  const Posiciones& de_grupo(const Uuid& id) const;
  const Posiciones& de_docente(const Uuid& id) const;
  const Posiciones& de_aula(const Uuid& id) const;

  // Weekly periods of the assignments that the group or teacher takes part in.
  std::uint32_t carga_de_grupo(const Uuid& id) const;
  std::uint32_t carga_de_docente(const Uuid& id) const;
  // Whether one of the teacher's assignments has its main group in that jornada.
  bool docente_en_jornada(const Uuid& id, std::size_t jornada) const;
  bool docente_sin_asignaciones(const Uuid& id) const;

 private:
  template <class T>
  using PorId = std::unordered_map<Uuid, T, HashUuid>;

  const Proyecto& proyecto_;
  std::vector<VistaJornada> jornadas_;
  std::vector<ClaseVista> clases_;
  IndicePorId<Asignatura> asignaturas_;
  IndicePorId<Aula> aulas_;
  PorId<TextosAsignacion> textos_;
  PorId<std::size_t> jornada_de_grupo_;
  PorId<Posiciones> de_grupo_, de_docente_, de_aula_;
  PorId<std::uint32_t> carga_grupo_, carga_docente_;
  PorId<std::vector<bool>> jornadas_de_docente_;
};

}  // namespace orvi

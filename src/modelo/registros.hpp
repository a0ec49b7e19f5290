#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plataforma/uuid.hpp"

namespace orvi {

// The records of a project. They are plain values: a copy is a deep copy that shares nothing
// with its source, which is how every change is made on a copy of the open project.
// Their JSON forms are declared once, in modelo/formas.hpp.

enum class Dia : std::uint8_t { lunes, martes, miercoles, jueves, viernes, sabado, domingo };
enum class Preferencia : std::uint8_t { ninguna, temprano, tarde, no_primera, no_ultima };
enum class TipoElemento : std::uint8_t { sede, area, asignatura, grupo, docente, aula, asignacion };

struct Institucion {
  std::optional<Uuid> tamsa_id;
  std::string nombre;
};

struct AnioLectivo {
  std::optional<Uuid> tamsa_id;
  std::string nombre;
};

// One class period; times are "HH:MM" texts, read by leer_hora.
struct Hora {
  std::string inicio;
  std::string fin;
};

// A break after period `despues_de`, counted from 1.
struct Recreo {
  std::uint8_t despues_de = 0;
  std::string inicio;
  std::string fin;
};

struct OtraJornada {
  Uuid id;
  std::string nombre;
  std::vector<Hora> horas;
  std::vector<Recreo> recreos;
};

// The school week and the principal jornada.
struct Configuracion {
  std::vector<Dia> dias;
  std::vector<Hora> horas;
  std::vector<Recreo> recreos;
  std::string nombre_jornada = "Jornada principal";
  std::vector<OtraJornada> otras_jornadas;
};

struct Sede {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  std::string nombre;
};

struct Area {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  std::string nombre;
};

struct Asignatura {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  std::optional<Uuid> area_id;
  std::string nombre;
  std::string abreviatura;
  std::string color;
  std::vector<Uuid> aulas_especiales;
  Preferencia preferencia = Preferencia::ninguna;
};

struct Grupo {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  Uuid sede_id;
  std::string grado;
  std::optional<Uuid> grado_tamsa_id;
  std::string nombre;
  std::optional<Uuid> aula_id;
  std::optional<Uuid> jornada_id;  // nothing: the principal jornada
};

// A time slot of a teacher: period `hora` of jornada `jornada` (nothing: the principal one).
struct Franja {
  Dia dia = Dia::lunes;
  std::uint8_t hora = 0;
  std::optional<Uuid> jornada;
  bool operator==(const Franja&) const = default;
};

struct Docente {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  std::string nombres;
  std::string apellidos;
  std::string abreviatura;
  std::vector<Franja> no_disponible;
  std::vector<Franja> evitar;
  std::optional<std::uint8_t> max_horas_dia;  // nothing: no limit
};

struct Aula {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  Uuid sede_id;
  std::string nombre;
  bool especial = false;
};

struct Asignacion {
  Uuid id;
  std::optional<Uuid> tamsa_id;
  Uuid asignatura_id;
  Uuid grupo_id;
  Uuid docente_id;
  std::uint8_t intensidad_horaria = 0;  // periods a week
  std::uint8_t max_horas_dia = 0;
  bool horas_dobles = false;
  std::vector<Uuid> grupos_extra;
  std::vector<Uuid> docentes_extra;
};

// One placed class: period `hora` of the jornada of its assignment's group.
struct Clase {
  Uuid id;
  Uuid asignacion_id;
  Dia dia = Dia::lunes;
  std::uint8_t hora = 0;
  std::optional<Uuid> aula_id;
  bool fijada = false;
};

struct Proyecto {
  std::uint32_t version = 1;
  Institucion institucion;
  AnioLectivo anio_lectivo;
  Configuracion configuracion;
  std::vector<Sede> sedes;
  std::vector<Area> areas;
  std::vector<Asignatura> asignaturas;
  std::vector<Grupo> grupos;
  std::vector<Docente> docentes;
  std::vector<Aula> aulas;
  std::vector<Asignacion> asignaciones;
  std::vector<Clase> horario;
};

// One element of the school's data; the alternative's index is its TipoElemento.
using Elemento = std::variant<Sede, Area, Asignatura, Grupo, Docente, Aula, Asignacion>;

// The input of the day plan calculator.
struct PlanRecreo {
  std::uint8_t despues_de = 0;
  std::uint16_t duracion = 0;  // minutes
};

struct PlanJornada {
  std::string inicio;
  std::uint16_t duracion_hora = 0;  // minutes
  std::uint8_t cantidad_horas = 0;
  std::vector<PlanRecreo> recreos;
};

}  // namespace orvi

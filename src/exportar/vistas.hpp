#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exportar/opciones.hpp"
#include "modelo/registros.hpp"

namespace orvi {

// The timetable as both exports print it: a list of views, each a grid of days and periods
// whose cells name the classes of that slot. Views own their texts; nothing in them points
// back into the project.

struct Rgb {
  std::uint8_t rojo = 0;
  std::uint8_t verde = 0;
  std::uint8_t azul = 0;
  bool operator==(const Rgb&) const = default;
};

struct CeldaHorario {
  std::string titulo;
  std::string detalle;  // may be empty
  Rgb color;
};

using Celda = std::optional<CeldaHorario>;

struct FilaPeriodo {
  std::string rotulo;         // "3ª"
  std::string rango;          // "08:00 – 08:50"
  std::vector<Celda> celdas;  // one per class day
};

struct FilaRecreo {
  std::string texto;  // "Recreo  09:30 – 10:00"
};

using FilaHorario = std::variant<FilaPeriodo, FilaRecreo>;

// The week of one group, teacher or room in one jornada.
struct VistaHorario {
  std::string tipo;  // "Grupo", "Docente" or "Aula"
  std::string nombre;
  std::string subtitulo;
  std::vector<std::string> dias;  // "Lunes", "Miércoles", ...
  std::vector<FilaHorario> filas;
  // On a teacher's or room's second and later views, each in another jornada: its name.
  std::optional<std::string> otra_jornada;
};

struct FilaGeneral {
  std::string nombre;
  std::vector<Celda> celdas;  // day-major: day d, period h at d * periods + h
};

// All groups or all teachers of one jornada.
struct VistaGeneral {
  std::string titulo;
  std::vector<std::string> dias;
  std::vector<std::string> horas;     // "1", "2", ...
  std::vector<std::uint8_t> recreos;  // the period after which each break comes
  std::vector<FilaGeneral> filas;
  std::optional<std::string> jornada;  // its name, when the school has several
};

// Which views there are, and how many rows a general view has, the export screen counts by the
// same rules (web/src/pantallas/exportar/exportar.ts); a change here changes that count.

// Groups first, then teachers, then rooms.
std::vector<VistaHorario> vistas_por_entidad(const Proyecto& proyecto, const Opciones& opciones);
// The group views of every jornada, then the teacher views; a view without rows is left out.
std::vector<VistaGeneral> vistas_generales(const Proyecto& proyecto, const Opciones& opciones);

inline constexpr std::string_view titulo_general_grupos = "Horario general de grupos";
inline constexpr std::string_view titulo_general_docentes = "Horario general de docentes";

// "#1a2B3c" to its colour; anything unreadable to 221, 221, 221.
Rgb color_hex(std::string_view texto);
// The first character by its full Unicode upper-case mapping, the rest as it is.
std::string capitalizar(std::string_view texto);

// The colour of text on a cell of that colour: dark on light fills, white on dark ones.
Rgb color_contraste(Rgb fondo);

}  // namespace orvi

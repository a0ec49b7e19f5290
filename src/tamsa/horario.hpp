#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modelo/formas.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The timetable file that Tamsa reads back: the school, its year, the principal jornada and one
// row per class with Tamsa's ids of what the class is made of.

struct HoraIntercambio {
  std::uint32_t numero = 0;  // the period's position, from 1
  std::string inicio;
  std::string fin;
};

// The principal jornada, which gives every row its period number.
struct JornadaIntercambio {
  std::vector<Dia> dias;
  std::vector<HoraIntercambio> horas;
  std::vector<Recreo> recreos;
};

// One class, with its assignment's main group and main teacher only.
struct ClaseIntercambio {
  std::optional<Uuid> asignacion_tamsa_id;
  std::optional<Uuid> asignatura_tamsa_id;
  std::optional<Uuid> grupo_tamsa_id;
  std::optional<Uuid> docente_tamsa_id;
  std::optional<Uuid> sede_tamsa_id;
  Dia dia = Dia::lunes;
  std::uint32_t hora = 0;  // the period's position, from 1
  std::string inicio;      // the period's times in the group's own jornada
  std::string fin;
  std::string asignatura;
  std::string grupo;
  std::string docente;
  std::optional<std::string> aula;
};

struct ArchivoHorarioTamsa {
  std::string formato = "orvi-horario";
  std::uint32_t version = 1;
  std::string generado;  // the UTC date of writing, "2026-12-29"
  Institucion institucion;
  AnioLectivo anio_lectivo;
  JornadaIntercambio jornada;
  std::vector<ClaseIntercambio> clases;
};

struct RespuestaExportarTamsa {
  std::size_t clases = 0;     // rows written
  std::size_t sin_tamsa = 0;  // of those, rows whose assignment has no Tamsa id
};

template <>
inline constexpr auto forma<HoraIntercambio> = registro(
    "HoraIntercambio", obligatorio("numero", &HoraIntercambio::numero),
    obligatorio("inicio", &HoraIntercambio::inicio), obligatorio("fin", &HoraIntercambio::fin));

template <>
inline constexpr auto forma<JornadaIntercambio> =
    registro("JornadaIntercambio", obligatorio("dias", &JornadaIntercambio::dias),
             obligatorio("horas", &JornadaIntercambio::horas),
             obligatorio("recreos", &JornadaIntercambio::recreos));

template <>
inline constexpr auto forma<ClaseIntercambio> = registro(
    "ClaseIntercambio", obligatorio("asignacion_tamsa_id", &ClaseIntercambio::asignacion_tamsa_id),
    obligatorio("asignatura_tamsa_id", &ClaseIntercambio::asignatura_tamsa_id),
    obligatorio("grupo_tamsa_id", &ClaseIntercambio::grupo_tamsa_id),
    obligatorio("docente_tamsa_id", &ClaseIntercambio::docente_tamsa_id),
    obligatorio("sede_tamsa_id", &ClaseIntercambio::sede_tamsa_id),
    obligatorio("dia", &ClaseIntercambio::dia), obligatorio("hora", &ClaseIntercambio::hora),
    obligatorio("inicio", &ClaseIntercambio::inicio), obligatorio("fin", &ClaseIntercambio::fin),
    obligatorio("asignatura", &ClaseIntercambio::asignatura),
    obligatorio("grupo", &ClaseIntercambio::grupo),
    obligatorio("docente", &ClaseIntercambio::docente),
    obligatorio("aula", &ClaseIntercambio::aula));

template <>
inline constexpr auto forma<ArchivoHorarioTamsa> =
    registro("ArchivoHorarioTamsa", obligatorio("formato", &ArchivoHorarioTamsa::formato),
             obligatorio("version", &ArchivoHorarioTamsa::version),
             obligatorio("generado", &ArchivoHorarioTamsa::generado),
             obligatorio("institucion", &ArchivoHorarioTamsa::institucion),
             obligatorio("anio_lectivo", &ArchivoHorarioTamsa::anio_lectivo),
             obligatorio("jornada", &ArchivoHorarioTamsa::jornada),
             obligatorio("clases", &ArchivoHorarioTamsa::clases));

template <>
inline constexpr auto forma<RespuestaExportarTamsa> =
    registro("RespuestaExportarTamsa", obligatorio("clases", &RespuestaExportarTamsa::clases),
             obligatorio("sin_tamsa", &RespuestaExportarTamsa::sin_tamsa));

// The file's content for a project, dated `generado`. Classes are taken by day and period;
// a class whose assignment is gone, or whose period lies beyond the principal jornada's, is
// left out.
ArchivoHorarioTamsa archivo_horario_tamsa(const Proyecto& proyecto, std::string generado);

// The command `exportar_tamsa`: writes the open project's timetable to `ruta` as it stands,
// dated today in UTC. The project is only read.
Resultado<RespuestaExportarTamsa> escribir_archivo_tamsa(Estado& estado,
                                                         const std::filesystem::path& ruta);

}  // namespace orvi

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modelo/forma.hpp"
#include "plataforma/resultado.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

// The file in which Tamsa hands the school's data over to Orvi. Orvi only reads it. Every
// record may come as an object (keys in any order, unknown keys skipped) or as an array of
// its values in declaration order; ids are Tamsa's own. References between the lists are
// followed only while merging (tamsa/importar.hpp).

// A school, school year, site, area or grade.
struct ItemTamsa {
  Uuid id;
  std::string nombre;
};

struct AsignaturaTamsa {
  Uuid id;
  std::string nombre;
  std::optional<std::string> abreviatura;
  std::optional<Uuid> area_id;
};

struct GrupoTamsa {
  Uuid id;
  Uuid sede_id;
  std::optional<Uuid> grado_id;
  std::optional<std::string> grado;  // present, even empty, it wins over grado_id
  std::string nombre;
};

struct DocenteTamsa {
  Uuid id;
  std::string nombres;
  std::string apellidos;
};

struct AsignacionTamsa {
  Uuid id;
  Uuid asignatura_id;
  Uuid grupo_id;
  Uuid docente_id;
  std::uint8_t intensidad_horaria = 0;  // periods a week
};

struct ArchivoTamsa {
  std::string formato;
  std::uint32_t version = 0;
  std::optional<ItemTamsa> institucion;
  std::optional<ItemTamsa> anio_lectivo;
  std::vector<ItemTamsa> sedes;
  std::vector<ItemTamsa> areas;
  std::vector<AsignaturaTamsa> asignaturas;
  std::vector<ItemTamsa> grados;
  std::vector<GrupoTamsa> grupos;
  std::vector<DocenteTamsa> docentes;
  std::vector<AsignacionTamsa> asignaciones;
};

template <>
inline constexpr auto forma<ItemTamsa> = registro("ItemTamsa", obligatorio("id", &ItemTamsa::id),
                                                  obligatorio("nombre", &ItemTamsa::nombre));

template <>
inline constexpr auto forma<AsignaturaTamsa> =
    registro("AsignaturaTamsa", obligatorio("id", &AsignaturaTamsa::id),
             obligatorio("nombre", &AsignaturaTamsa::nombre),
             con_defecto("abreviatura", &AsignaturaTamsa::abreviatura),
             con_defecto("area_id", &AsignaturaTamsa::area_id));

template <>
inline constexpr auto forma<GrupoTamsa> = registro("GrupoTamsa", obligatorio("id", &GrupoTamsa::id),
                                                   obligatorio("sede_id", &GrupoTamsa::sede_id),
                                                   con_defecto("grado_id", &GrupoTamsa::grado_id),
                                                   con_defecto("grado", &GrupoTamsa::grado),
                                                   obligatorio("nombre", &GrupoTamsa::nombre));

template <>
inline constexpr auto forma<DocenteTamsa> = registro("DocenteTamsa",
                                                     obligatorio("id", &DocenteTamsa::id),
                                                     obligatorio("nombres", &DocenteTamsa::nombres),
                                                     con_defecto("apellidos",
                                                                 &DocenteTamsa::apellidos));

template <>
inline constexpr auto forma<AsignacionTamsa> =
    registro("AsignacionTamsa", obligatorio("id", &AsignacionTamsa::id),
             obligatorio("asignatura_id", &AsignacionTamsa::asignatura_id),
             obligatorio("grupo_id", &AsignacionTamsa::grupo_id),
             obligatorio("docente_id", &AsignacionTamsa::docente_id),
             obligatorio("intensidad_horaria", &AsignacionTamsa::intensidad_horaria));

template <>
inline constexpr auto forma<ArchivoTamsa> = registro(
    "ArchivoTamsa", obligatorio("formato", &ArchivoTamsa::formato),
    obligatorio("version", &ArchivoTamsa::version),
    opcional("institucion", &ArchivoTamsa::institucion),
    opcional("anio_lectivo", &ArchivoTamsa::anio_lectivo),
    con_defecto("sedes", &ArchivoTamsa::sedes), con_defecto("areas", &ArchivoTamsa::areas),
    con_defecto("asignaturas", &ArchivoTamsa::asignaturas),
    con_defecto("grados", &ArchivoTamsa::grados), con_defecto("grupos", &ArchivoTamsa::grupos),
    con_defecto("docentes", &ArchivoTamsa::docentes),
    con_defecto("asignaciones", &ArchivoTamsa::asignaciones));

// Reads the whole file at `ruta`. Any fault of its form gives one sentence, since the reader's
// own description would tell a coordinator nothing they could act on.
Resultado<ArchivoTamsa> leer_archivo_tamsa(const std::filesystem::path& ruta);

// Whether Orvi takes a file that has been read: its tag first, then its version.
Resultado<> aceptar_archivo_tamsa(const ArchivoTamsa& archivo);

}  // namespace orvi

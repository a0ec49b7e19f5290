#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "modelo/registros.hpp"
#include "modelo/respuestas.hpp"
#include "plataforma/resultado.hpp"
#include "plataforma/retencion.hpp"

namespace orvi {

// The project file: the whole Proyecto as indented JSON.

// The version that new projects are written with; a file of a higher one is refused.
inline constexpr std::uint32_t version_proyecto = 1;

// The largest project file that is read: some sixty times the largest school measured, and
// small enough that reading it never strains the machine.
inline constexpr std::size_t maximo_proyecto = std::size_t{64} << 20;

// The one reader of project files.
Resultado<Proyecto> leer_proyecto(const std::filesystem::path& ruta);

// The one writer of project files: the text is built whole, written to a new ".orvi.tmp" file
// beside `ruta` (under a fresh name when that one is taken or too long), flushed to disk and
// moved over `ruta` in one step. Whatever stands at `ruta`, a link included, is replaced;
// nothing is ever written where a link there leads. The file gets `permisos`; with none, those
// of the regular file it replaces, or a new file's default. The temporary files that earlier
// saves cut short left in that folder go first. A project that leer_proyecto would refuse is not
// written. Gives the hold of the file written, taken before it had the project's name.
Resultado<Retencion> guardar_proyecto(
    const std::filesystem::path& ruta, const Proyecto& proyecto,
    std::optional<std::filesystem::perms> permisos = std::nullopt);

// The path with its file name's extension replaced by `extension` (or given it, when it has
// none): "curso.json" with "orvi.tmp" gives "curso.orvi.tmp".
std::filesystem::path con_extension(const std::filesystem::path& ruta, std::string_view extension);

// The path unchanged when its extension is exactly "orvi", else with ".orvi" appended.
std::filesystem::path con_extension_proyecto(std::filesystem::path ruta);

// Copies the open project's file to "{stem}.{motivo}.orvi" beside the path it was opened by and
// gives the copy's path. The copy is made from the file that path led to when it was opened,
// and replaced whole, as the project file is, so a failure leaves the previous one.
Resultado<std::filesystem::path> copia_de_seguridad(const ProyectoAbierto& abierto,
                                                    std::string_view motivo);

// The `motivo` of the safety copy made before a template load, and before a Tamsa import.
inline constexpr std::string_view antes_de_plantilla = "antes-de-excel";
inline constexpr std::string_view antes_de_tamsa = "antes-de-tamsa";

// The copy made each time the project file is opened: its ".orvi.bak".
std::filesystem::path copia_de_apertura(const std::filesystem::path& ruta);

// Whether the two paths name one file: the same path by the rule of the recent files, or two
// names of one file on disk (a link, a hard link, a "..", a letter case that the disk ignores).
bool mismo_archivo(const std::filesystem::path& a, const std::filesystem::path& b);

// Refuses `destino`, the file that a command writes of its own (an export, a template), when it
// is the open project's file, by any of its names, or one of its safety copies.
Resultado<> exigir_ajeno_al_proyecto(const ProyectoAbierto& abierto,
                                     const std::filesystem::path& destino);

}  // namespace orvi

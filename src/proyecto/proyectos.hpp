#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "modelo/registros.hpp"
#include "modelo/respuestas.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The commands that start, open, close and restore projects, and the one step by which a
// file becomes the open project.

// Records `ruta` first in the recent-files list, then makes it, with `proyecto` and the hold of
// its file, the open project in place of any other; its saves go to `archivo`, the file `ruta`
// led to when it was read or written. Fails only on a poisoned lock.
Resultado<ProyectoAbierto> establecer_abierto(Estado& estado, std::filesystem::path ruta,
                                              std::filesystem::path archivo, Proyecto proyecto,
                                              Retencion retencion = {});

// Writes a new project with one site, "Sede principal", to `ruta` (given the extension "orvi")
// and opens it. Whatever stood at that name, a link included, is replaced.
Resultado<ProyectoAbierto> crear_proyecto(Estado& estado, std::filesystem::path ruta,
                                          Institucion institucion, AnioLectivo anio_lectivo,
                                          Configuracion configuracion);

// Opens the project file at `ruta`, whatever its extension, after copying it to its
// ".orvi.bak" beside it; later saves go to the file `ruta` leads to now, even when a link on
// the way is pointed elsewhere meanwhile.
Resultado<ProyectoAbierto> abrir_proyecto(Estado& estado, const std::filesystem::path& ruta);

// The command `nuevo_anio`: writes next year's project, made from the file at `origen`, to
// `ruta` and opens it, with the origin's permission bits; whatever stood at `ruta`, a link
// included, is replaced. The origin file is never written.
Resultado<ProyectoAbierto> preparar_anio_nuevo(Estado& estado, const std::filesystem::path& origen,
                                               std::filesystem::path ruta, std::string anio,
                                               bool conservar_asignaciones);

// Puts a whole project sent by the page (an undo or redo snapshot) in place of the open one.
Resultado<Proyecto> restaurar_proyecto(Estado& estado, Proyecto proyecto);

// Forgets the open project; nothing is saved, since the file already holds it. Never fails:
// with a poisoned lock nothing is cleared.
Resultado<> cerrar_proyecto(Estado& estado);

// The project file named on the command line, handed out once; nothing afterwards. It never
// fails: with a poisoned lock it gives nothing.
Resultado<std::optional<std::filesystem::path>> archivo_inicial(Estado& estado);

}  // namespace orvi

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/registros.hpp"
#include "modelo/respuestas.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"
#include "tamsa/archivo.hpp"

namespace orvi {

// Bringing Tamsa's data into the open project. An item of the file updates the element that
// already carries its Tamsa id, or adopts one of the same name that has none yet, or becomes
// a new element. Nothing is ever deleted and the timetable is never touched; an item that
// cannot be taken is skipped with a warning and the rest goes on.

// The command `importar_tamsa`: reads the file, copies the project file to its
// "antes-de-tamsa" safety copy, then merges the file into the open project and saves it, with
// the lock held from the merge's checks to the save. The safety copy stays whatever follows it.
Resultado<ResultadoCarga> importar_archivo_tamsa(Estado& estado, const std::filesystem::path& ruta);

// The merge itself, on a copy of the project: the file's tag and version, its school and
// school year, then sites, areas, subjects, groups, teachers and assignments. A refusal leaves
// the copy to be thrown away; otherwise it gives the summary lines and the warnings.
Resultado<ResumenCarga> fusionar_archivo_tamsa(Proyecto& proyecto, const ArchivoTamsa& archivo);

// The key under which Tamsa's names meet the project's: trimmed of white space and
// lower-cased, accents kept. Two names are the same name when their keys are equal.
std::string clave_mismo_nombre(std::string_view nombre);

}  // namespace orvi

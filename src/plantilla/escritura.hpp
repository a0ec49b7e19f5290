#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// The data template: a workbook of instructions and five data sheets, filled with what the
// project already has, in exactly the form that the loader reads back.

// The command: writes the template of the open project to `ruta`, from a copy taken under the
// lock, which is released at once.
Resultado<> crear_plantilla(Estado& estado, const std::filesystem::path& ruta);

// Builds the whole workbook in memory and saves it to `ruta` as it is, no extension added.
// Every failure is "No se pudo crear la plantilla: {}" with the writer's own words.
Resultado<> escribir_plantilla(const Proyecto& proyecto, const std::filesystem::path& ruta);

// The rows of the data sheets, in the order they are written.
using FilasPlantilla = std::vector<std::vector<std::string>>;
FilasPlantilla filas_asignaturas_plantilla(const Proyecto& proyecto);
FilasPlantilla filas_aulas_plantilla(const Proyecto& proyecto);
FilasPlantilla filas_grupos_plantilla(const Proyecto& proyecto);
FilasPlantilla filas_docentes_plantilla(const Proyecto& proyecto);
FilasPlantilla filas_asignaciones_plantilla(const Proyecto& proyecto);

}  // namespace orvi

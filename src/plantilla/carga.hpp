#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "modelo/registros.hpp"
#include "modelo/respuestas.hpp"
#include "plantilla/hoja.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// Loading a filled-in data template: every row of the five data sheets adds an element or
// updates the one of its name, and nothing is ever deleted. A row that cannot be loaded is
// skipped with a warning. A template written for a project and loaded back untouched changes
// nothing and warns of nothing: where several elements bear a row's names, the row goes to the
// one it describes in full, and among equals to one that no earlier row has taken.

// More data rows than this, in all sheets, are no school's data template.
inline constexpr std::size_t maximo_filas_plantilla = 10'000;

// Reads the workbook at `ruta` and its data sheets, as texts; it touches no project, so it
// runs before the project is locked. Refuses a file that is no workbook and a workbook with
// none of the data sheets.
Resultado<std::vector<HojaPlantilla>> abrir_plantilla(const std::filesystem::path& ruta);

// Loads the sheets into the project copy, in the fixed order of the sheets. What the rows
// build from the workbook's cells is charged, with the cells, to a workbook's budget: a
// template that would pass it is refused as one that cannot be read, and the copy is then to
// be discarded.
Resultado<ResumenCarga> leer_plantilla(Proyecto& proyecto, std::vector<HojaPlantilla> hojas);

// The command: makes the safety copy "antes-de-excel" of the project file, then loads the
// template at `ruta` into the open project and saves it. A refused template leaves the project
// and its file as they were; the safety copy stays.
Resultado<ResultadoCarga> cargar_plantilla(Estado& estado, const std::filesystem::path& ruta);

}  // namespace orvi

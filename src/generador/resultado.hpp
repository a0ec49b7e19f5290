#pragma once

#include <string>
#include <vector>

#include "generador/busqueda.hpp"
#include "generador/generador.hpp"

namespace orvi {

// The final state as the job merges and the user reads it: the class list, pinned classes
// first and unchanged, then the placed free lessons unit by unit under new ids; what is missing;
// and the quality figures, computed from scratch.
ResultadoGenerador construir_resultado(const EstadoBusqueda& estado, const Proyecto& proyecto,
                                       std::vector<std::string> avisos, bool cancelado);

// One line per unit with lessons left unplaced: "{subject} de {groups}: falta 1 hora".
std::vector<std::string> lineas_faltantes(const std::vector<Indice>& faltan_por_unidad,
                                          const DatosGenerador& datos, const Proyecto& proyecto);

}  // namespace orvi

#pragma once

#include "exportar/indice.hpp"
#include "exportar/vistas.hpp"

namespace orvi {

// What a class's cell says in each kind of view. A missing subject gives empty texts and the
// grey of "#dddddd"; a room is named only when the class has one that exists.
CeldaHorario etiqueta_de_grupo(const IndiceHorario& indice, const ClaseVista& clase);
CeldaHorario etiqueta_de_docente(const IndiceHorario& indice, const ClaseVista& clase);
CeldaHorario etiqueta_de_aula(const IndiceHorario& indice, const ClaseVista& clase);
CeldaHorario etiqueta_general_de_grupos(const IndiceHorario& indice, const ClaseVista& clase);
CeldaHorario etiqueta_general_de_docentes(const IndiceHorario& indice, const ClaseVista& clase);

}  // namespace orvi

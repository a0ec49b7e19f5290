#pragma once

#include <string>
#include <vector>

#include "generador/busqueda.hpp"
#include "generador/datos.hpp"
#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// Before the search: the demands no timetable can meet, as warnings that never stop it, and the
// pinned lessons, which stand where the user fixed them.

// Groups, then shared special rooms, then teachers; `proyecto` gives the names.
std::vector<std::string> avisos_previos(const DatosGenerador& datos, const Proyecto& proyecto);

// Places every pinned lesson in a fresh state; fails when two of them collide.
Resultado<> colocar_fijadas(EstadoBusqueda& estado, const Proyecto& proyecto);

}  // namespace orvi

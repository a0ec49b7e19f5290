#pragma once

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// Deletes one element of the school's data. An element that others still name is refused
// with how many use it; only an assignment's classes go with it, and the classes placed in a
// deleted room lose their room. An id that names nothing deletes nothing and is no error.
Resultado<> borrar_elemento(Proyecto& proyecto, TipoElemento tipo, const Uuid& id);

// The command: the same change on the open project, saved before it replies.
Resultado<Proyecto> eliminar_elemento(Estado& estado, TipoElemento tipo, const Uuid& id);

}  // namespace orvi

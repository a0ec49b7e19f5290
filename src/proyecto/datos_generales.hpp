#pragma once

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"
#include "proyecto/estado.hpp"

namespace orvi {

// Replaces the school, its year and its week. A change of the week is refused while a group
// uses a jornada that it takes away or an assignment needs more weekly slots than it leaves;
// otherwise the teachers' slots and the classes that no longer fit it are dropped silently.
Resultado<> cambiar_datos_generales(Proyecto& proyecto, Institucion institucion,
                                    AnioLectivo anio_lectivo, Configuracion configuracion);

// The command: the same change on the open project, saved before it replies.
Resultado<Proyecto> actualizar_datos_generales(Estado& estado, Institucion institucion,
                                               AnioLectivo anio_lectivo,
                                               Configuracion configuracion);

}  // namespace orvi

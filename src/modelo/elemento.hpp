#pragma once

#include <nlohmann/json.hpp>

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// Reads the argument `elemento` of guardar_elemento: {"tipo": kind, "datos": record} (keys in
// any order, further keys ignored) or [kind, record]. The kind is always examined before the
// record. A kind alone is read with desde_valor<TipoElemento>.
Resultado<Elemento> leer_elemento(const nlohmann::json& valor);

}  // namespace orvi

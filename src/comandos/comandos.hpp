#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "comandos/llamada.hpp"

namespace orvi {

// The one entry point of the page's commands, for every front end. Finds the command by its
// exact name, reads its arguments and runs it; every call is answered through `responder`
// exactly once, with "Command {} not found" for a name that is none of the table's.
void atender_llamada(Contexto& contexto, std::string_view comando, const nlohmann::json& argumentos,
                     const Responder& responder);

}  // namespace orvi

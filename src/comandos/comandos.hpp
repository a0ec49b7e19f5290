#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "comandos/llamada.hpp"

namespace orvi {

// The one entry point of the page's commands, for every front end. Finds the command by its
// exact name, reads its arguments and runs it; every call is answered through `responder`
// exactly once, with "Command {} not found" for a name that is none of the table's.
//
// Threads. A host may call this from any thread, and for one call while another runs. Every
// command but generar_horario answers on the calling thread before this returns. So does
// generar_horario when it refuses at once (bad arguments, a generation already running, no
// open project). Otherwise it returns at once, and its progress events (Anfitrion::emitir,
// "progreso-generador") and then its one reply (`responder`) come later from the generation's
// own thread, in `contexto.tareas`; a host with a GUI thread hands both over to it.
//
// At exit a host calls abandonar_generacion(contexto.estado, contexto.tareas)
// (generador/trabajo.hpp) before its Anfitrion, its responders or the state go away: a running
// generation is stopped without merging anything, the project file keeps what was last saved,
// and it returns once the generation's thread has ended (within moments: the search looks at
// the stop flag every 256 placements or 512 improving steps).
void atender_llamada(Contexto& contexto, std::string_view comando, const nlohmann::json& argumentos,
                     const Responder& responder);

}  // namespace orvi

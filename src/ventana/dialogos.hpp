#pragma once

#include <filesystem>
#include <optional>

#include "ventana/filtros.hpp"

class wxWindow;

namespace orvi {

// The native dialogs, modal over `padre`. They run a loop of their own, so whoever calls them
// must hold no lock.

// A file to open, or nothing when the user cancels.
std::optional<std::filesystem::path> elegir_para_abrir(wxWindow* padre,
                                                       const OpcionesAbrir& opciones);

// Where to save: the final name, with the chosen filter's extension added when the user typed
// none, and confirmed by the user when that file exists. Nothing when the user cancels.
std::optional<std::filesystem::path> elegir_para_guardar(wxWindow* padre,
                                                         const OpcionesGuardar& opciones);

// True only when the user pressed the confirming button; the other one is the default, so that
// Enter alone never confirms.
bool preguntar(wxWindow* padre, const Pregunta& pregunta);

}  // namespace orvi

#pragma once

#include <functional>
#include <string>

#include "plataforma/resultado.hpp"

namespace orvi {

// Opening with the system's default application and revealing a file in the file manager,
// as the page asks for them. Each runs a desktop tool without a shell and answers through
// `listo`, on the window's thread, once the tool has ended.
using Listo = std::function<void(Resultado<>)>;

// Refuses at once, with the capability's text, anything but the links and files the page may
// open (ventana/permisos.hpp).
void abrir_con_aplicacion(const std::string& destino, Listo listo);

// Asks the file manager to show the file selected; when none answers, opens its folder.
// It never opens the file itself.
void mostrar_en_carpeta(const std::string& ruta, Listo listo);

}  // namespace orvi

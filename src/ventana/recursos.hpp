#pragma once

#include <span>
#include <string_view>

namespace orvi {

// One file built into the program: its path from its root, beginning with "/", and its bytes.
struct Recurso {
  std::string_view clave;
  std::string_view datos;
};

// The page's files (web/dist), built into the program at compile time.
std::span<const Recurso> recursos_pagina();

// The window's own files (the bridge's page side, the icon), built in the same way.
std::span<const Recurso> recursos_ventana();

// The file of `tabla` under `clave`, or nullptr.
const Recurso* buscar_recurso(std::span<const Recurso> tabla, std::string_view clave);

// The media type under which a file is served, from its extension.
std::string_view tipo_de_contenido(std::string_view clave);

}  // namespace orvi

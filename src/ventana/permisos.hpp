#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/resultado.hpp"

namespace orvi {

// What the page may ask of the desktop, checked here and nowhere else. The window shows only
// its own page, served from the program under this origin.
inline constexpr std::string_view origen_propio = "orvi://app/";
inline constexpr std::string_view pagina_inicial = "orvi://app/index.html";

// Whether `url` lies under the program's own origin.
bool es_pagina_propia(std::string_view url);

// Whether a link may be opened with the default application: "http://", "https://",
// "mailto:" and "tel:" links only, the scheme written in lower case.
bool enlace_permitido(std::string_view enlace);

// Whether a file may be opened with the default application: only paths ending in ".xlsx",
// the extension in any letter case.
bool archivo_permitido(std::string_view ruta);

// The `file://` URI of an absolute path, every byte but the unreserved ones and "/"
// percent-encoded, so that no program it is handed to can read it as anything else.
std::string uri_de_archivo(const std::filesystem::path& ruta);

// A program and its arguments, run without a shell.
using Orden = std::vector<std::string>;

// Opens a link or a file with the default application; refuses anything the page may not open.
// Every argument is a URI, so none can be taken for an option.
Resultado<Orden> orden_abrir(std::string_view destino);

// Asks the file manager to show the file selected.
Orden orden_mostrar_en_carpeta(const std::filesystem::path& ruta);

// Opens the folder that holds the file, for when no file manager answers the request above.
Orden orden_abrir_carpeta(const std::filesystem::path& ruta);

}  // namespace orvi

/*
 * Decides which addresses and files the page may reach, and builds the command lines that open
 * them. Paths are made absolute, normalized and percent-encoded into a URI before they enter a
 * command; links go in as they came. Nothing is run here: the functions return argument lists or a
 * refusal.
 */
#include "ventana/permisos.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include <fmt/format.h>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// The absolute form of a path, without touching the disk; a path that cannot be made
// absolute is kept as it is (it then names nothing that can be opened).
std::filesystem::path absoluta(const std::filesystem::path& ruta) {
  // The error_code overload reports failure without throwing. Normalizing is purely textual:
  // "/a/b/../c.xlsx" becomes "/a/c.xlsx", whatever links the disk holds.
  std::error_code error;
  auto completa = std::filesystem::absolute(ruta, error);
  return error ? ruta : completa.lexically_normal();
}

}  // namespace

// The origin ends in "/", so a longer host that merely begins with "app" does not match.
bool es_pagina_propia(std::string_view url) { return url.starts_with(origen_propio); }

bool enlace_permitido(std::string_view enlace) {
  static constexpr std::array<std::string_view, 4> prefijos{"http://", "https://",
                                                            "mailto:", "tel:"};
  for (const auto prefijo : prefijos) {
    if (enlace.starts_with(prefijo)) return true;
  }
  return false;
}

bool archivo_permitido(std::string_view ruta) {
  // In any letter case, as the save dialog leaves what the user typed.
  static constexpr std::string_view extension = ".xlsx";
  // Without this test the subtraction below would wrap around for a shorter path and substr would
  // throw.
  if (ruta.size() < extension.size()) return false;
  const auto final = ruta.substr(ruta.size() - extension.size());
  return std::equal(final.begin(), final.end(), extension.begin(),
                    [](char a, char b) { return minuscula_ascii(a) == b; });
}

std::string uri_de_archivo(const std::filesystem::path& ruta) {
  std::string uri = "file://";
  for (const char c : absoluta(ruta).generic_string()) {
    // Unsigned, so that bytes above 127 format as two hex digits: "ñ" in UTF-8 becomes "%C3%B1",
    // and a space "%20".
    const auto byte = static_cast<unsigned char>(c);
    const bool libre = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                       byte == '~' || byte == '/';
    if (libre) {
      uri += static_cast<char>(byte);
    } else {
      uri += fmt::format("%{:02X}", byte);
    }
  }
  return uri;
}

Resultado<Orden> orden_abrir(std::string_view destino) {
  if (enlace_permitido(destino)) return Orden{"gio", "open", std::string(destino)};
  if (archivo_permitido(destino)) {
    return Orden{"gio", "open", uri_de_archivo(std::filesystem::path(std::string(destino)))};
  }
  return fallo("Orvi solo abre enlaces web o de correo y archivos de Excel (.xlsx).");
}

// The last two arguments are ShowItems' own, in GVariant text: a list with one URI and an empty
// startup id. A quote in the path arrives as "%27", so it cannot end the quoted string early.
Orden orden_mostrar_en_carpeta(const std::filesystem::path& ruta) {
  return {"gdbus",
          "call",
          "--session",
          "--timeout",
          "5",
          "--dest",
          "org.freedesktop.FileManager1",
          "--object-path",
          "/org/freedesktop/FileManager1",
          "--method",
          "org.freedesktop.FileManager1.ShowItems",
          fmt::format("['{}']", uri_de_archivo(ruta)),
          "''"};
}

Orden orden_abrir_carpeta(const std::filesystem::path& ruta) {
  // Made absolute before taking the parent, since a bare "curso.xlsx" has an empty one.
  return {"gio", "open", uri_de_archivo(absoluta(ruta).parent_path())};
}

}  // namespace orvi

#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/forma.hpp"

namespace orvi {

// What the page asks of the native dialogs, in the forms it sends them.

// A file-type filter: extensions without dots, such as "orvi".
struct Filtro {
  std::string nombre;
  std::vector<std::string> extensiones;
};

struct OpcionesAbrir {
  std::string titulo;
  std::vector<Filtro> filtros;
};

struct OpcionesGuardar {
  std::string titulo;
  std::filesystem::path ruta;  // a proposed path, or only a file name
  std::vector<Filtro> filtros;
};

enum class TipoPregunta { advertencia, informacion };

// A question with two buttons; only `si` answers yes.
struct Pregunta {
  std::string titulo;
  std::string mensaje;
  TipoPregunta tipo{};
  std::string si;
  std::string no;
};

template <>
inline constexpr auto forma<Filtro> = registro("Filtro", obligatorio("nombre", &Filtro::nombre),
                                               obligatorio("extensiones", &Filtro::extensiones));
template <>
inline constexpr auto forma<OpcionesAbrir> = registro("OpcionesAbrir",
                                                      obligatorio("titulo", &OpcionesAbrir::titulo),
                                                      obligatorio("filtros",
                                                                  &OpcionesAbrir::filtros));
template <>
inline constexpr auto forma<OpcionesGuardar> = registro(
    "OpcionesGuardar", obligatorio("titulo", &OpcionesGuardar::titulo),
    obligatorio("ruta", &OpcionesGuardar::ruta), obligatorio("filtros", &OpcionesGuardar::filtros));
template <>
inline constexpr auto variantes<TipoPregunta> =
    std::array{std::string_view("advertencia"), std::string_view("informacion")};
template <>
inline constexpr auto forma<Pregunta> = registro("Pregunta",
                                                 obligatorio("titulo", &Pregunta::titulo),
                                                 obligatorio("mensaje", &Pregunta::mensaje),
                                                 obligatorio("tipo", &Pregunta::tipo),
                                                 obligatorio("si", &Pregunta::si),
                                                 obligatorio("no", &Pregunta::no));

// The filters as the dialogs take them: "Excel (*.xlsx;*.ods)|*.xlsx;*.ods", one pair a
// filter, joined by "|". A "|" or ";" inside a name or an extension is dropped, since it
// would split the list.
std::string comodines(const std::vector<Filtro>& filtros);

// The name that a save dialog gives back, completed as Windows completes it: when its
// extension is none of the chosen filter's (letter case aside), the filter's first extension
// is added, so that typing "curso" gives "curso.orvi".
std::filesystem::path con_extension(const std::filesystem::path& elegida, const Filtro* filtro);

}  // namespace orvi

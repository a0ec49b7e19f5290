/*
 * Builds the two texts and the colour of a class's cell for each kind of view, and holds the
 * colour and capital-letter helpers they share with other exports. Each label function looks up
 * the subject in the index, which may give null, and the small helpers turn that null into empty
 * texts and a grey.
 */
#include "exportar/etiquetas.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr std::string_view sin_color = "#dddddd";

Rgb color_de(const Asignatura* asignatura) {
  return color_hex(asignatura != nullptr ? std::string_view(asignatura->color) : sin_color);
}

std::string_view nombre_de(const Asignatura* asignatura) {
  return asignatura != nullptr ? std::string_view(asignatura->nombre) : std::string_view();
}

std::string_view abreviatura_de(const Asignatura* asignatura) {
  return asignatura != nullptr ? std::string_view(asignatura->abreviatura) : std::string_view();
}

// Null both when the class has no room and when the index does not find the room's id, so con_aula
// treats the two alike.
const Aula* aula_de(const IndiceHorario& indice, const ClaseVista& clase) {
  return clase.clase->aula_id ? indice.aula(*clase.clase->aula_id) : nullptr;
}

// "a · b", or the one that is there when the other is empty.
std::string con_aula(std::string texto, const Aula* aula) {
  if (aula == nullptr) return texto;
  if (texto.empty()) return aula->nombre;
  return fmt::format("{} · {}", texto, aula->nombre);
}

}  // namespace

// Reads the text as one hexadecimal number and takes its low three bytes: "#1b2238" gives 27, 34,
// 56. The value counts, not the number of digits, so "#fff" is 0x000fff and gives 0, 15, 255.
// Anything that is not wholly a number of at most 32 bits gives the grey.
Rgb color_hex(std::string_view texto) {
  constexpr Rgb gris{221, 221, 221};
  while (!texto.empty() && texto.front() == '#') texto.remove_prefix(1);
  // from_chars takes no plus sign, so one is dropped here first.
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  if (texto.empty()) return gris;
  std::uint32_t valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor, 16);
  // Without the check on `fin`, a text such as "12zz" would pass as 0x12, because from_chars stops
  // at the first character it cannot use.
  if (error != std::errc() || fin != texto.data() + texto.size()) return gris;
  return {static_cast<std::uint8_t>(valor >> 16), static_cast<std::uint8_t>(valor >> 8),
          static_cast<std::uint8_t>(valor)};
}

std::string capitalizar(std::string_view texto) {
  if (texto.empty()) return {};
  std::size_t posicion = 0;
  // Moves `posicion` past the first character, however many bytes it has, so that "área" is split
  // after the whole "á" and not inside it. The rest of the text keeps its case.
  leer_caracter(texto, posicion);
  return mayusculas(texto.substr(0, posicion)) + std::string(texto.substr(posicion));
}

Rgb color_contraste(Rgb fondo) {
  const float luminancia = 0.299f * static_cast<float>(fondo.rojo) +
                           0.587f * static_cast<float>(fondo.verde) +
                           0.114f * static_cast<float>(fondo.azul);
  // Dark text on light fills, white on the others. The grey 221, 221, 221 has a luminance of 221
  // and gets dark text; pure green comes to about 149.7, just under the limit, and gets white.
  return luminancia > 150.0f ? Rgb{0x1b, 0x22, 0x38} : Rgb{0xff, 0xff, 0xff};
}

CeldaHorario etiqueta_de_grupo(const IndiceHorario& indice, const ClaseVista& clase) {
  const auto* asignatura = indice.asignatura(clase.asignacion->asignatura_id);
  return {std::string(nombre_de(asignatura)),
          con_aula(clase.textos->docentes, aula_de(indice, clase)), color_de(asignatura)};
}

CeldaHorario etiqueta_de_docente(const IndiceHorario& indice, const ClaseVista& clase) {
  const auto* asignatura = indice.asignatura(clase.asignacion->asignatura_id);
  return {clase.textos->grupos,
          con_aula(std::string(nombre_de(asignatura)), aula_de(indice, clase)),
          color_de(asignatura)};
}

// The room is the subject of this view, so the detail names the subject and the teachers instead.
CeldaHorario etiqueta_de_aula(const IndiceHorario& indice, const ClaseVista& clase) {
  const auto* asignatura = indice.asignatura(clase.asignacion->asignatura_id);
  return {clase.textos->grupos,
          fmt::format("{} · {}", nombre_de(asignatura), clase.textos->docentes),
          color_de(asignatura)};
}

// The general views use the abbreviations in place of the full names.
CeldaHorario etiqueta_general_de_grupos(const IndiceHorario& indice, const ClaseVista& clase) {
  const auto* asignatura = indice.asignatura(clase.asignacion->asignatura_id);
  return {std::string(abreviatura_de(asignatura)), clase.textos->abreviaturas_docentes,
          color_de(asignatura)};
}

CeldaHorario etiqueta_general_de_docentes(const IndiceHorario& indice, const ClaseVista& clase) {
  const auto* asignatura = indice.asignatura(clase.asignacion->asignatura_id);
  return {clase.textos->grupos_juntos, std::string(abreviatura_de(asignatura)),
          color_de(asignatura)};
}

}  // namespace orvi

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The shared rules by which elements are named, checked, matched and ordered.

// `nombres` and `apellidos` of a teacher, `grado` and `nombre` of a group: each trimmed, joined
// by a blank, trimmed again.
std::string nombre_completo(const Docente& docente);
std::string nombre_completo(const Grupo& grupo);

// Trims `texto` in place; refuses it when empty with "Falta escribir {etiqueta}."
Resultado<> exigir_texto(std::string& texto, std::string_view etiqueta);

// The words of a name that are not small words (y, e, de, la, ...), as written.
std::vector<std::string_view> palabras_significativas(std::string_view nombre);

// The abbreviation proposed from a name; "?" when it has no significant word.
std::string abreviatura_automatica(std::string_view nombre);

// "#" and six hexadecimal digits, exactly.
bool es_color(std::string_view texto);

// The key under which two names count as the same name.
std::string clave_nombre(std::string_view nombre);

// The natural-order key: the leading number (4294967295 when there is none or it overflows)
// and the rest, lower-cased: what follows the number, or the whole name when it has none.
struct ClaveNatural {
  std::uint32_t numero = 0;
  std::string resto;
  std::strong_ordering operator<=>(const ClaveNatural&) const = default;
};
ClaveNatural clave_natural(std::string_view nombre);
std::strong_ordering comparar_natural(std::string_view a, std::string_view b);

// The names of `primero` and then of each of `resto`, joined with " + "; `nombre(id)` names one
// (the empty text for an id that names none). An assignment's groups are joined so, and so are
// its teachers where a row lists them.
template <class Nombre>
std::string unir_con_mas(const Uuid& primero, const std::vector<Uuid>& resto,
                         const Nombre& nombre) {
  std::string unidos = nombre(primero);
  for (const Uuid& id : resto) {
    unidos += " + ";
    unidos += nombre(id);
  }
  return unidos;
}

// The assignment's group and extra groups, each named by the first of the project's groups
// with its id.
std::string unir_con_mas(const Proyecto& proyecto, const Asignacion& asignacion);

// "lunes", "martes", "miércoles", ... as messages and exports show them.
std::string_view nombre_dia(Dia dia);

// Stable orderings of references; the records themselves stay where they are.
void ordenar_aulas_por_nombre(std::vector<const Aula*>& aulas);
void ordenar_grupos_por_nombre(std::vector<const Grupo*>& grupos);
void ordenar_docentes_por_apellido(std::vector<const Docente*>& docentes);
void ordenar_clases_por_dia_hora(std::vector<const Clase*>& clases);

// The subject's special rooms in the order in which a class of `grupo` tries them: those at the
// group's site first, then the others (an id that names no room among them), each in stored
// order. Without a group, the stored order. Hand placement and the generator both go by it.
std::vector<Uuid> aulas_especiales_en_orden(const Proyecto& proyecto, const Asignatura& asignatura,
                                            const Grupo* grupo);

}  // namespace orvi

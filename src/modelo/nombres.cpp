/*
 * Derives the texts by which records are shown, compared and sorted: full names, abbreviations,
 * folded keys and natural sort keys. clave_nombre() drops white space, case and Spanish accents so
 * that different spellings of a name meet, while clave_natural() splits off a leading number so
 * that 2 comes before 10. The sorting functions rearrange lists of pointers and leave the objects
 * alone; those with a text key go through ordenar_por_clave(). No state is kept between calls.
 */
#include "modelo/nombres.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "modelo/buscar.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {

namespace {

std::string unir_recortados(std::string_view primero, std::string_view segundo) {
  // Trimmed again after joining, because an empty part leaves its separating space behind: `Ana`
  // and nothing give `Ana ` and then `Ana`.
  return std::string(recortar(fmt::format("{} {}", recortar(primero), recortar(segundo))));
}

// Entries must be in small letters, as the word is lowered before it is looked up.
constexpr std::array<std::string_view, 9> palabras_vacias{"y",  "e",   "de",  "la", "el",
                                                          "en", "del", "las", "los"};

// The plain small letter of a Spanish accented vowel, ü or ñ, in either case; 0 for any other.
char32_t letra_sin_tilde(char32_t c) {
  // The two strings run in parallel: ñ is at index 7 of the first, and index 7 of the second is n.
  // A letter added to one needs its partner at the same place in the other.
  constexpr std::u32string_view con_tilde = U"ÁáÉéÍíÑñÓóÚúÜü";
  constexpr std::u32string_view sin_tilde = U"aaeeiinnoouuuu";
  const auto posicion = con_tilde.find(c);
  return posicion == std::u32string_view::npos ? 0 : sin_tilde[posicion];
}

// For an abbreviation: Spanish letters lose their accents, ASCII letters become capitals, and
// everything else (other accented letters, small ones too) stays as it is.
char32_t plegar_para_abreviatura(char32_t c) {
  // The accent goes first, since the next step knows only a to z: é becomes e and then E.
  if (const char32_t plana = letra_sin_tilde(c)) c = plana;
  return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// The key character of one character of a name; nothing for white space.
std::optional<char32_t> plegar_para_clave(char32_t c) {
  if (es_espacio(c)) return std::nullopt;
  // Makes `1ª`, `1°` and `1º` share one key.
  if (c == U'ª' || c == U'°') return U'º';
  if (const char32_t plana = letra_sin_tilde(c)) return plana;
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (c < 0xc0) return c;
  // In this range a small letter lies 32 above its capital: Ç is 0xc7 and ç is 0xe7.
  if (c <= 0xde) return c == 0xd7 ? c : c + 32;  // Latin-1 capitals, but for ×
  if (c <= 0xff) return c;
  return primera_minuscula(c);
}

// A stable sort of references by a key worked out once per element.
template <class T, class FuncionClave>
void ordenar_por_clave(std::vector<const T*>& lista, FuncionClave clave) {
  using Clave = decltype(clave(std::declval<const T&>()));
  std::vector<std::pair<Clave, const T*>> pares;
  pares.reserve(lista.size());
  for (const T* elemento : lista) pares.emplace_back(clave(*elemento), elemento);
  // Compares the keys alone: whole pairs would order equal keys by address and lose the order they
  // came in.
  std::stable_sort(pares.begin(), pares.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < lista.size(); ++i) lista[i] = pares[i].second;
}

}  // namespace

std::string nombre_completo(const Docente& docente) {
  return unir_recortados(docente.nombres, docente.apellidos);
}

std::string nombre_completo(const Grupo& grupo) {
  return unir_recortados(grupo.grado, grupo.nombre);
}

// Trims the caller's text in place even when it then fails, so a text of blanks comes back empty.
Resultado<> exigir_texto(std::string& texto, std::string_view etiqueta) {
  texto = std::string(recortar(texto));
  if (texto.empty()) return fallo("Falta escribir {}.", etiqueta);
  return {};
}

// The results are views into `nombre`, which must outlive them, and they keep its spelling:
// `Ciencias de la Tierra` gives `Ciencias` and `Tierra`.
std::vector<std::string_view> palabras_significativas(std::string_view nombre) {
  std::vector<std::string_view> palabras;
  std::size_t posicion = 0;
  std::size_t inicio = 0;
  const auto cerrar = [&](std::size_t fin) {
    const auto palabra = nombre.substr(inicio, fin - inicio);
    if (palabra.empty()) return;
    const auto minuscula = minusculas(palabra);
    if (std::find(palabras_vacias.begin(), palabras_vacias.end(), minuscula) ==
        palabras_vacias.end()) {
      palabras.push_back(palabra);
    }
  };
  while (posicion < nombre.size()) {
    const std::size_t antes = posicion;
    // leer_caracter() moves `posicion` past the whole character, so the word ends at `antes` and
    // the next starts at `posicion`. Two blanks in a row make an empty word, which `cerrar` drops.
    if (es_espacio(leer_caracter(nombre, posicion))) {
      cerrar(antes);
      inicio = posicion;
    }
  }
  // The last word has no blank after it to close it.
  cerrar(nombre.size());
  return palabras;
}

// A single word gives its first three characters, several give the initials of up to four:
// `Inglés` becomes `ING` and `Historia de la Música` becomes `HM`. Characters are counted, not
// bytes.
std::string abreviatura_automatica(std::string_view nombre) {
  const auto palabras = palabras_significativas(nombre);
  if (palabras.empty()) return "?";
  std::string abreviatura;
  const auto tomar = [&](std::string_view palabra, std::size_t& posicion) {
    escribir_caracter(plegar_para_abreviatura(leer_caracter(palabra, posicion)), abreviatura);
  };
  if (palabras.size() == 1) {
    std::size_t posicion = 0;
    for (int i = 0; i < 3 && posicion < palabras[0].size(); ++i) tomar(palabras[0], posicion);
  } else {
    for (std::size_t i = 0; i < palabras.size() && i < 4; ++i) {
      std::size_t posicion = 0;
      tomar(palabras[i], posicion);
    }
  }
  return abreviatura;
}

bool es_color(std::string_view texto) {
  if (texto.size() != 7 || texto[0] != '#') return false;
  return std::all_of(texto.begin() + 1, texto.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
}

// `Sexto A` and `sexto  a` both give `sextoa`, and `6° Ñ` gives `6ºn`.
std::string clave_nombre(std::string_view nombre) {
  std::string clave;
  clave.reserve(nombre.size());
  std::size_t posicion = 0;
  while (posicion < nombre.size()) {
    // ASCII, the most of any name, folds byte by byte as plegar_para_clave would fold it.
    if (const char c = nombre[posicion]; static_cast<unsigned char>(c) < 0x80) {
      ++posicion;
      if (!es_espacio(static_cast<unsigned char>(c))) clave.push_back(minuscula_ascii(c));
      continue;
    }
    if (const auto c = plegar_para_clave(leer_caracter(nombre, posicion))) {
      escribir_caracter(*c, clave);
    }
  }
  return clave;
}

// `2B` gives 2 and `b`, `10A` gives 10 and `a`, so 2B sorts first, where plain text would put 10A
// first. A name without a number takes the largest value and goes after the numbered ones.
ClaveNatural clave_natural(std::string_view nombre) {
  constexpr std::uint32_t sin_numero = std::numeric_limits<std::uint32_t>::max();
  std::size_t digitos = 0;
  std::uint64_t valor = 0;
  while (digitos < nombre.size() && nombre[digitos] >= '0' && nombre[digitos] <= '9') {
    // Stops growing once past 32 bits, so `valor` stays below 2^36 and cannot wrap, however many
    // digits follow.
    if (valor <= sin_numero) valor = valor * 10 + static_cast<std::uint64_t>(nombre[digitos] - '0');
    ++digitos;
  }
  // A number too large to be one is no number: its digits stay in the rest, so that such a
  // name sorts among those without a number by all that it says.
  if (digitos == 0 || valor > sin_numero) return {sin_numero, minusculas(nombre)};
  return {static_cast<std::uint32_t>(valor), minusculas(nombre.substr(digitos))};
}

std::strong_ordering comparar_natural(std::string_view a, std::string_view b) {
  return clave_natural(a) <=> clave_natural(b);
}

std::string unir_con_mas(const Proyecto& proyecto, const Asignacion& asignacion) {
  return unir_con_mas(asignacion.grupo_id, asignacion.grupos_extra, [&](const Uuid& id) {
    // An id that matches no group contributes an empty name.
    const Grupo* grupo = buscar_por_id(proyecto.grupos, id);
    return grupo != nullptr ? nombre_completo(*grupo) : std::string();
  });
}

std::string_view nombre_dia(Dia dia) {
  constexpr std::array<std::string_view, 7> nombres{"lunes",   "martes", "miércoles", "jueves",
                                                    "viernes", "sábado", "domingo"};
  // The enumerators of Dia must count from 0 at Monday, as the index is not checked. The views
  // point at string literals, so they stay valid after the local array is gone.
  return nombres[static_cast<std::size_t>(dia)];
}

std::vector<Uuid> aulas_especiales_en_orden(const Proyecto& proyecto, const Asignatura& asignatura,
                                            const Grupo* grupo) {
  std::vector<Uuid> aulas = asignatura.aulas_especiales;
  if (grupo == nullptr) return aulas;
  // Rooms at the group's sede move to the front, and both parts keep their order: with rooms A, B,
  // C at sedes 2, 1, 1 and a group at sede 1, the result is B, C, A. A room id not found in the
  // project goes with the others.
  std::stable_partition(aulas.begin(), aulas.end(), [&](const Uuid& id) {
    const Aula* aula = buscar_por_id(proyecto.aulas, id);
    return aula != nullptr && aula->sede_id == grupo->sede_id;
  });
  return aulas;
}

void ordenar_aulas_por_nombre(std::vector<const Aula*>& aulas) {
  ordenar_por_clave(aulas, [](const Aula& aula) { return clave_natural(aula.nombre); });
}

void ordenar_grupos_por_nombre(std::vector<const Grupo*>& grupos) {
  // The full name starts with `grado`, so a number there sorts by value: `9 B` before `10 A`.
  ordenar_por_clave(grupos,
                    [](const Grupo& grupo) { return clave_natural(nombre_completo(grupo)); });
}

void ordenar_docentes_por_apellido(std::vector<const Docente*>& docentes) {
  ordenar_por_clave(docentes, [](const Docente& docente) {
    return minusculas(fmt::format("{} {}", docente.apellidos, docente.nombres));
  });
}

void ordenar_clases_por_dia_hora(std::vector<const Clase*>& clases) {
  // The keys are two plain fields, so they are compared directly. Classes at the same day and hour
  // keep their order.
  std::stable_sort(clases.begin(), clases.end(), [](const Clase* a, const Clase* b) {
    return std::pair(a->dia, a->hora) < std::pair(b->dia, b->hora);
  });
}

}  // namespace orvi

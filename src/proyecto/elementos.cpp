/*
 * Checks and stores one element of the school's data. The variant's kind selects a comprobar
 * overload, which normalises the element and tests its references and limits against a read-only
 * project; then lista_de finds the matching list and guardar_en_lista replaces or appends by id.
 * Since the project is written only after the check passes, a refusal leaves it unchanged. Some
 * rules tie two kinds together, such as a group and its room, and are tested when either side is
 * saved, so both checks must change together. The functions after the checks are the shared rules
 * on slots, groups and assignments.
 */
#include "proyecto/elementos.hpp"

#include <algorithm>
#include <tuple>

#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {

namespace {

// Applies to the abbreviations of subjects and teachers alike. Both refusal messages spell out the
// 6 in their text, so they have to change along with this value.
constexpr std::size_t max_letras_abreviatura = 6;

// Stores the record in place of the first one with its id, or at the end when none has it.
template <class T>
void guardar_en_lista(std::vector<T>& lista, T registro) {
  const auto igual = std::find_if(lista.begin(), lista.end(),
                                  [&](const T& existente) { return existente.id == registro.id; });
  if (igual == lista.end()) {
    lista.push_back(std::move(registro));
  } else {
    *igual = std::move(registro);
  }
}

// The order in which the ids were chosen is lost: the list ends up sorted by id.
void ordenar_sin_repetidos(std::vector<Uuid>& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// A teacher's slot list: only the slots that fit the week, in slot order, each once.
void limpiar_franjas(const Configuracion& configuracion, std::vector<Franja>& franjas) {
  std::erase_if(franjas, [&](const Franja& f) { return !franja_valida(configuracion, f); });
  ordenar_franjas(franjas);
  // std::unique drops only neighbouring duplicates, so this depends on the sort just before it.
  franjas.erase(std::unique(franjas.begin(), franjas.end()), franjas.end());
}

// Each check normalises its element and tests it against the project, which it does not
// change; the element is stored only once its check has passed.

Resultado<> comprobar(const Proyecto&, Sede& sede) {
  return exigir_texto(sede.nombre, "el nombre de la sede");
}

Resultado<> comprobar(const Proyecto&, Area& area) {
  return exigir_texto(area.nombre, "el nombre del área");
}

Resultado<> comprobar(const Proyecto& proyecto, Asignatura& asignatura) {
  if (auto r = exigir_texto(asignatura.nombre, "el nombre de la asignatura"); !r) return r;
  if (auto r = exigir_texto(asignatura.abreviatura, "la abreviatura"); !r) return r;
  if (contar_caracteres(asignatura.abreviatura) > max_letras_abreviatura) {
    return fallo("La abreviatura debe tener máximo 6 letras.");
  }
  if (!es_color(asignatura.color)) return fallo("Elige un color para la asignatura.");
  // The area is optional: a subject without one passes, but an id that is given must exist.
  if (asignatura.area_id && !existe_id(proyecto.areas, *asignatura.area_id)) {
    return fallo("El área elegida ya no existe.");
  }
  ordenar_sin_repetidos(asignatura.aulas_especiales);
  for (const auto& id : asignatura.aulas_especiales) {
    // The other half of this rule is in the check of a room, which cannot stop being special while
    // a subject lists it.
    const Aula* aula = buscar_por_id(proyecto.aulas, id);
    if (aula == nullptr || !aula->especial) {
      return fallo("Una de las aulas elegidas no es un aula especial.");
    }
  }
  return {};
}

Resultado<> comprobar(const Proyecto& proyecto, Grupo& grupo) {
  if (auto r = exigir_texto(grupo.grado, "el grado"); !r) return r;
  // Unlike the grade, the name may be left empty; it is only trimmed.
  grupo.nombre = std::string(recortar(grupo.nombre));
  if (!existe_id(proyecto.sedes, grupo.sede_id)) return fallo("La sede elegida ya no existe.");
  if (grupo.aula_id) {
    const Aula* aula = buscar_por_id(proyecto.aulas, *grupo.aula_id);
    if (aula == nullptr) return fallo("El aula elegida ya no existe.");
    if (aula->sede_id != grupo.sede_id) return fallo("El aula elegida es de otra sede.");
  }
  // A jornada that is gone is refused when it is chosen. A group that already had it follows
  // the principal jornada, like everywhere else, and may be saved as it is.
  const Grupo* guardado = buscar_por_id(proyecto.grupos, grupo.id);
  // Compares the stored id, not the jornada it resolves to, so only a group that keeps the very
  // same id is excused from the existence test below.
  const bool la_tenia = guardado != nullptr && guardado->jornada_id == grupo.jornada_id;
  if (grupo.jornada_id && !la_tenia && !buscar_jornada(proyecto.configuracion, grupo.jornada_id)) {
    return fallo("La jornada elegida ya no existe.");
  }
  // Here the resolved jornadas are compared. Going from the id of a jornada that is gone to no id
  // at all is no change, since both resolve to the principal one, and it passes even with classes
  // placed.
  if (guardado != nullptr && jornada_del_grupo(proyecto.configuracion, *guardado).id !=
                                 jornada_del_grupo(proyecto.configuracion, grupo).id) {
    // Placed classes are slots of the group's jornada; under another one the same day and period
    // would mean a different time or none.
    if (grupo_tiene_clases(proyecto.asignaciones, grupo.id, proyecto.horario)) {
      return fallo(
          "Este grupo ya tiene clases en el horario. Quítalas antes de cambiarle la jornada.");
    }
    // Groups that share an assignment must have one jornada, so moving a single one of them would
    // break that rule even with nothing placed yet.
    if (grupo_comparte_clases(proyecto.asignaciones, grupo.id)) {
      return fallo(
          "Este grupo tiene clases compartidas con otros grupos. Quítalas antes de cambiarle la "
          "jornada.");
    }
  }
  if (grupo_repetido_en_sede(proyecto.grupos, grupo)) {
    return fallo("Ya existe el grupo {} en esa sede.", nombre_completo(grupo));
  }
  return {};
}

Resultado<> comprobar(const Proyecto& proyecto, Docente& docente) {
  if (auto r = exigir_texto(docente.nombres, "el nombre del docente"); !r) return r;
  docente.apellidos = std::string(recortar(docente.apellidos));
  if (auto r = exigir_texto(docente.abreviatura, "la abreviatura del docente"); !r) return r;
  if (contar_caracteres(docente.abreviatura) > max_letras_abreviatura) {
    return fallo("La abreviatura debe tener máximo 6 letras.");
  }
  // Both lists are cleaned first, then a slot found in both stays only in no_disponible: being
  // unavailable outweighs a wish to avoid the slot.
  limpiar_franjas(proyecto.configuracion, docente.no_disponible);
  limpiar_franjas(proyecto.configuracion, docente.evitar);
  descartar_franjas_repetidas(docente.evitar, docente.no_disponible);
  if (docente.max_horas_dia) {
    // A teacher is not tied to one jornada, so the longest sets the limit: with jornadas of 6 and
    // 8 periods, up to 8 is accepted.
    std::size_t mas_larga = 0;
    for (const auto& jornada : lista_jornadas(proyecto.configuracion)) {
      mas_larga = std::max(mas_larga, jornada.horas.size());
    }
    if (*docente.max_horas_dia == 0 || *docente.max_horas_dia > mas_larga) {
      return fallo("El máximo de horas por día debe estar entre 1 y {}.", mas_larga);
    }
  }
  return {};
}

Resultado<> comprobar(const Proyecto& proyecto, Aula& aula) {
  if (auto r = exigir_texto(aula.nombre, "el nombre del aula"); !r) return r;
  if (!existe_id(proyecto.sedes, aula.sede_id)) return fallo("La sede elegida ya no existe.");
  // Only an ordinary room needs this search: it would leave a subject pointing at a room that is
  // not special.
  if (!aula.especial) {
    for (const auto& asignatura : proyecto.asignaturas) {
      const auto& especiales = asignatura.aulas_especiales;
      if (std::find(especiales.begin(), especiales.end(), aula.id) != especiales.end()) {
        return fallo("«{}» está elegida como aula especial de {}. Quítala de allí primero.",
                     aula.nombre, asignatura.nombre);
      }
    }
  }
  for (const auto& grupo : proyecto.grupos) {
    // A group without a room has an empty aula_id, which never equals an id, so it is passed over.
    if (grupo.aula_id == aula.id && grupo.sede_id != aula.sede_id) {
      return fallo("El grupo {} usa esta aula y es de otra sede.", nombre_completo(grupo));
    }
  }
  return {};
}

Resultado<> comprobar(const Proyecto& proyecto, Asignacion& asignacion) {
  if (!existe_id(proyecto.asignaturas, asignacion.asignatura_id)) {
    return fallo("Elige una asignatura.");
  }
  const Grupo* grupo = buscar_por_id(proyecto.grupos, asignacion.grupo_id);
  if (grupo == nullptr) return fallo("Elige un grupo.");
  if (!existe_id(proyecto.docentes, asignacion.docente_id)) return fallo("Elige un docente.");

  // The assignment's own group and teacher are taken out of the extra lists, so those name only
  // others. grupo_comparte_clases relies on this when it takes a non-empty list to mean that the
  // class is shared.
  std::erase(asignacion.grupos_extra, asignacion.grupo_id);
  ordenar_sin_repetidos(asignacion.grupos_extra);
  std::erase(asignacion.docentes_extra, asignacion.docente_id);
  ordenar_sin_repetidos(asignacion.docentes_extra);
  for (const auto& id : asignacion.grupos_extra) {
    if (!existe_id(proyecto.grupos, id)) {
      return fallo("Uno de los grupos que comparten la clase ya no existe.");
    }
  }
  for (const auto& id : asignacion.docentes_extra) {
    if (!existe_id(proyecto.docentes, id)) {
      return fallo("Uno de los docentes que comparten la clase ya no existe.");
    }
  }

  const VistaJornada jornada = jornada_del_grupo(proyecto.configuracion, *grupo);
  // The loop above has to run first: grupos_con_otra_jornada skips ids without a group, so a
  // missing one would go unnoticed here.
  if (grupos_con_otra_jornada(asignacion.grupos_extra, proyecto, jornada.id)) {
    return fallo("Los grupos que comparten una clase deben tener la misma jornada.");
  }
  const std::size_t semanales = franjas_por_semana(proyecto.configuracion, jornada.id);
  if (asignacion.intensidad_horaria == 0 || asignacion.intensidad_horaria > semanales) {
    return fallo("La intensidad horaria debe estar entre 1 y {} horas.", semanales);
  }
  const std::size_t por_dia = jornada.horas.size();
  if (asignacion.max_horas_dia == 0 || asignacion.max_horas_dia > por_dia) {
    return fallo("El máximo por día debe estar entre 1 y {}.", por_dia);
  }
  // With 5 class days and at most 1 period a day, 5 < 6 refuses 6 weekly periods; at most 2 a day
  // gives 10 and passes. The product is computed as std::size_t, so a narrow field type cannot
  // overflow it.
  if (std::size_t{asignacion.max_horas_dia} * proyecto.configuracion.dias.size() <
      asignacion.intensidad_horaria) {
    return fallo("Con máximo {} por día no alcanzan los días para dar {} horas.",
                 asignacion.max_horas_dia, asignacion.intensidad_horaria);
  }
  if (asignacion.max_horas_dia == 1 && asignacion.horas_dobles) {
    return fallo("Para horas dobles el máximo por día debe ser 2 o más.");
  }
  return {};
}

// The list of the project that holds elements of the record's kind.
std::vector<Sede>& lista_de(Proyecto& p, const Sede&) { return p.sedes; }
// The second parameter only selects the overload. A new kind in Elemento needs its own lista_de
// and comprobar, or the visit below does not compile.
std::vector<Area>& lista_de(Proyecto& p, const Area&) { return p.areas; }
std::vector<Asignatura>& lista_de(Proyecto& p, const Asignatura&) { return p.asignaturas; }
std::vector<Grupo>& lista_de(Proyecto& p, const Grupo&) { return p.grupos; }
std::vector<Docente>& lista_de(Proyecto& p, const Docente&) { return p.docentes; }
std::vector<Aula>& lista_de(Proyecto& p, const Aula&) { return p.aulas; }
std::vector<Asignacion>& lista_de(Proyecto& p, const Asignacion&) { return p.asignaciones; }

}  // namespace

Resultado<> validar_y_guardar_elemento(Proyecto& proyecto, Elemento elemento) {
  return std::visit(
      [&](auto& registro) -> Resultado<> {
        // The check edits the visited record in place, so what is stored afterwards is the
        // normalised form, not the one received.
        if (auto comprobado = comprobar(proyecto, registro); !comprobado) return comprobado;
        auto& lista = lista_de(proyecto, registro);
        guardar_en_lista(lista, std::move(registro));
        return {};
      },
      elemento);
}

Resultado<Proyecto> guardar_elemento(Estado& estado, Elemento elemento) {
  // The element is moved out when the lambda runs, so the lambda is good for a single call.
  return modificar(estado, [&](Proyecto& proyecto) {
    return validar_y_guardar_elemento(proyecto, std::move(elemento));
  });
}

bool franja_valida(const Configuracion& configuracion, const Franja& franja) {
  const auto& dias = configuracion.dias;
  if (std::find(dias.begin(), dias.end(), franja.dia) == dias.end()) return false;
  const auto jornada = buscar_jornada(configuracion, franja.jornada);
  // Periods count from 0: a jornada of 6 accepts 0 to 5. A slot whose jornada is gone is invalid,
  // whereas a group in that position falls back to the principal one.
  return jornada && franja.hora < jornada->horas.size();
}

void ordenar_franjas(std::vector<Franja>& franjas) {
  // std::optional orders nothing before any value, which puts the principal jornada first.
  std::sort(franjas.begin(), franjas.end(), [](const Franja& a, const Franja& b) {
    return std::tie(a.jornada, a.dia, a.hora) < std::tie(b.jornada, b.dia, b.hora);
  });
}

void descartar_franjas_repetidas(std::vector<Franja>& lista, std::span<const Franja> otras) {
  std::erase_if(lista, [&](const Franja& franja) {
    return std::find(otras.begin(), otras.end(), franja) != otras.end();
  });
}

bool grupos_con_otra_jornada(std::span<const Uuid> ids, const Proyecto& proyecto,
                             const std::optional<Uuid>& jornada) {
  return std::any_of(ids.begin(), ids.end(), [&](const Uuid& id) {
    const Grupo* grupo = buscar_por_id(proyecto.grupos, id);
    // An id without a group does not count as a different jornada; callers that care must check
    // existence themselves.
    return grupo != nullptr && jornada_del_grupo(proyecto.configuracion, *grupo).id != jornada;
  });
}

bool tiene_grupo(const Asignacion& asignacion, const Uuid& grupo) {
  const auto& extra = asignacion.grupos_extra;
  return asignacion.grupo_id == grupo ||
         std::find(extra.begin(), extra.end(), grupo) != extra.end();
}

bool tiene_docente(const Asignacion& asignacion, const Uuid& docente) {
  const auto& extra = asignacion.docentes_extra;
  return asignacion.docente_id == docente ||
         std::find(extra.begin(), extra.end(), docente) != extra.end();
}

bool grupo_tiene_clases(std::span<const Asignacion> asignaciones, const Uuid& grupo,
                        std::span<const Clase> horario) {
  return std::any_of(asignaciones.begin(), asignaciones.end(), [&](const Asignacion& a) {
    // Classes carry only their assignment's id, so the group's classes are reached through the
    // assignments it takes part in.
    return tiene_grupo(a, grupo) &&
           std::any_of(horario.begin(), horario.end(),
                       [&](const Clase& clase) { return clase.asignacion_id == a.id; });
  });
}

bool grupo_comparte_clases(std::span<const Asignacion> asignaciones, const Uuid& grupo) {
  return std::any_of(asignaciones.begin(), asignaciones.end(), [&](const Asignacion& a) {
    // True for the main group and for the extra ones alike, as either side is bound by the shared
    // jornada.
    return tiene_grupo(a, grupo) && !a.grupos_extra.empty();
  });
}

bool grupo_repetido_en_sede(std::span<const Grupo> grupos, const Grupo& grupo) {
  const std::string nombre = minusculas(nombre_completo(grupo));
  return std::any_of(grupos.begin(), grupos.end(), [&](const Grupo& otro) {
    // Skipping the group's own id lets a stored group be saved again under its name. The same name
    // at another site is no duplicate.
    return otro.id != grupo.id && otro.sede_id == grupo.sede_id &&
           minusculas(nombre_completo(otro)) == nombre;
  });
}

}  // namespace orvi

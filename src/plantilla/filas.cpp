/*
 * Turns one sheet row into a stored subject, room, group or teacher. Each function reads its
 * cells, resolves the names they mention to candidate positions, and looks up stored elements with
 * the row's own key. elegir picks the one that agrees best with the other cells; the row then
 * changes a copy of it, or a new element with a fresh id, and c.guardar stores the result. Related
 * elements are resolved first because both the choice and the new values depend on them.
 */
#include "plantilla/filas.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "plantilla/paleta.hpp"
#include "plataforma/uuid.hpp"

namespace orvi {

Resultado<Guardado> fila_asignatura(Carga& c) {
  auto& p = c.proyecto;
  const std::string nombre = c.celda("Nombre");
  if (nombre.empty()) return fallo("falta el nombre.");

  const std::string area = c.celda("Área");
  Candidatos areas;
  if (!area.empty()) {
    areas = c.claves.areas.buscar(clave_nombre(area));
    if (areas.empty()) {
      Area nueva{uuid_aleatorio(), {}, area};
      // The area is stored before the subject, and nothing here takes it out again if the subject
      // is refused later.
      if (auto guardada = validar_y_guardar_elemento(p, std::move(nueva)); !guardada) {
        return fallo(std::move(guardada.error()));
      }
      c.claves.areas.al_dia();
      // The braces make a list with one position in it, not a list of that length.
      areas = {p.areas.size() - 1};
    }
  }

  const std::string abreviatura = c.celda("Abreviatura");
  const std::string clave_abreviatura = clave_nombre(abreviatura);
  std::optional<std::size_t> existente;
  if (const auto& candidatos = c.claves.asignaturas.buscar(clave_nombre(nombre));
      !candidatos.empty()) {
    existente = elegir(candidatos, c.tomados, [&](std::size_t i) {
      // From 0 to 2: one point for the abbreviation, one for the area. Of two subjects with the
      // same name, one that matches only the area (1) loses to one that matches both (2). Blank
      // cells give no points, so the tie rule of elegir decides.
      return int{!abreviatura.empty() && c.claves.abreviaturas.de(i) == clave_abreviatura} +
             int{entre(areas, p.areas, p.asignaturas[i].area_id).has_value()};
    });
  }

  Asignatura asignatura;
  if (existente) {
    // Starting from the stored subject keeps whatever the row leaves blank. Its name is not
    // assigned either, so a cell that differs only in ways the key ignores does not rewrite it.
    asignatura = p.asignaturas[*existente];
  } else {
    asignatura = {uuid_aleatorio(),
                  {},
                  {},
                  nombre,
                  abreviatura_automatica(nombre),
                  color_nuevo(p.asignaturas.size()),
                  {},
                  Preferencia::ninguna};
  }
  if (!areas.empty()) {
    // Several areas can share the key. If the subject already belongs to one of them it stays
    // there; otherwise it takes the first.
    const auto propia = entre(areas, p.areas, asignatura.area_id);
    asignatura.area_id = p.areas[propia.value_or(areas.front())].id;
  }
  if (!abreviatura.empty()) asignatura.abreviatura = abreviatura;
  // A missing column leaves the preference as it was, but a blank cell under the title resets it
  // to ninguna.
  if (c.columna("Preferencia")) {
    const std::string k = clave_nombre(c.celda("Preferencia"));
    const auto tiene = [&](std::string_view parte) { return k.find(parte) != std::string::npos; };
    // The first word found wins, so a text with both "primera" and "tarde" gives no_primera.
    asignatura.preferencia = tiene("primera")                       ? Preferencia::no_primera
                             : tiene("ultima")                      ? Preferencia::no_ultima
                             : tiene("temprano") || tiene("manana") ? Preferencia::temprano
                             : tiene("tarde")                       ? Preferencia::tarde
                                                                    : Preferencia::ninguna;
  }
  auto guardada = c.guardar(std::move(asignatura), existente, p.asignaturas, c.claves.asignaturas);
  if (guardada) {
    // c.guardar is handed only the name index, so the abbreviation index is brought up to date
    // here: an updated subject is hashed again in place, a new one is added at the end. Otherwise
    // a search by the new abbreviation would miss it.
    if (existente) {
      c.claves.abreviaturas.guardado(*existente);
    } else {
      c.claves.abreviaturas.al_dia();
    }
  }
  return guardada;
}

Resultado<Guardado> fila_aula(Carga& c) {
  auto& p = c.proyecto;
  const std::string nombre = c.celda("Nombre");
  if (nombre.empty()) return fallo("falta el nombre.");
  auto sedes = sede_por_nombre(p, c.claves, c.celda("Sede"));
  if (!sedes) return fallo(std::move(sedes.error()));

  std::optional<std::size_t> existente;
  if (const auto& candidatos = c.claves.aulas.buscar(clave_nombre(nombre)); !candidatos.empty()) {
    existente = elegir(candidatos, c.tomados, [&](std::size_t i) {
      return int{entre(*sedes, p.sedes, p.aulas[i].sede_id).has_value()};
    });
  }
  Aula aula = existente ? p.aulas[*existente] : Aula{uuid_aleatorio(), {}, {}, nombre, false};
  // A room whose site is among the candidates stays there. A blank cell offers just the project's
  // first site, so a stored room of another site moves to it.
  aula.sede_id = p.sedes[entre(*sedes, p.sedes, aula.sede_id).value_or(sedes->front())].id;
  aula.especial = celda_si_no(c.celda("Especial"));
  return c.guardar(std::move(aula), existente, p.aulas, c.claves.aulas);
}

Resultado<Guardado> fila_grupo(Carga& c) {
  auto& p = c.proyecto;
  const std::string grado = c.celda("Grado");
  const std::string nombre = c.celda("Grupo");
  if (grado.empty() && nombre.empty()) return fallo("falta el grado o el grupo.");
  auto sedes = sede_por_nombre(p, c.claves, c.celda("Sede"));
  if (!sedes) return fallo(std::move(sedes.error()));

  // Positions found in c.jornadas are used as positions in vistas, so both must hold the jornadas
  // in the same order.
  const auto vistas = lista_jornadas(p.configuracion);
  const std::string jornada = c.celda("Jornada");
  Candidatos jornadas;
  if (!jornada.empty()) {
    const std::string clave = clave_nombre(jornada);
    for (std::size_t i = 0; i < c.jornadas.size(); ++i) {
      if (c.jornadas[i] == clave) jornadas.push_back(i);
    }
    if (jornadas.empty()) {
      return fallo("no existe la jornada «{}». Créala primero en «Colegio».", jornada);
    }
  }
  // Goes through jornada_del_grupo because the group's own jornada_id can be empty.
  const auto es_su_jornada = [&](std::size_t j, const Grupo& g) {
    return vistas[j].id == jornada_del_grupo(p.configuracion, g).id;
  };

  const std::string aula = c.celda("Aula");
  Candidatos aulas;
  if (!aula.empty()) {
    aulas = c.claves.aulas.buscar(clave_nombre(aula));
    if (aulas.empty()) return fallo("no existe el aula «{}». Agrégala en la hoja Aulas.", aula);
  }

  std::optional<std::size_t> existente;
  if (const auto& candidatos = c.claves.grupos.buscar(clave_nombre(grado) + clave_nombre(nombre));
      !candidatos.empty()) {
    existente = elegir(candidatos, c.tomados, [&](std::size_t i) {
      const Grupo& g = p.grupos[i];
      // From 0 to 3: one point each for site, jornada and room. A blank Jornada cell leaves its
      // list empty, and any_of over nothing gives no point.
      return int{entre(*sedes, p.sedes, g.sede_id).has_value()} +
             int{std::any_of(jornadas.begin(), jornadas.end(),
                             [&](std::size_t j) { return es_su_jornada(j, g); })} +
             int{entre(aulas, p.aulas, g.aula_id).has_value()};
    });
  }
  Grupo grupo =
      existente ? p.grupos[*existente] : Grupo{uuid_aleatorio(), {}, {}, grado, {}, nombre, {}, {}};
  // Set before the room is chosen, because that choice compares sites with the group.
  grupo.sede_id = p.sedes[entre(*sedes, p.sedes, grupo.sede_id).value_or(sedes->front())].id;
  if (c.columna("Jornada")) {
    if (jornada.empty()) {
      grupo.jornada_id.reset();
    } else {
      // When jornadas share a name, the group keeps the one it already follows instead of
      // switching to the first.
      const auto propia = std::find_if(jornadas.begin(), jornadas.end(),
                                       [&](std::size_t j) { return es_su_jornada(j, grupo); });
      grupo.jornada_id = vistas[propia == jornadas.end() ? jornadas.front() : *propia].id;
    }
  }
  if (!aulas.empty()) {
    // Its own room, else one of its site.
    const std::size_t elegida = elegir(aulas, {}, [&](std::size_t i) {
      // The current room weighs 2 and the site 1, so the current room in another site (2) still
      // beats a different room in the group's site (1). No room counts as taken, so equal scores
      // go to the first stored.
      return 2 * int{p.aulas[i].id == grupo.aula_id} + int{p.aulas[i].sede_id == grupo.sede_id};
    });
    grupo.aula_id = p.aulas[elegida].id;
  }
  return c.guardar(std::move(grupo), existente, p.grupos, c.claves.grupos);
}

Resultado<Guardado> fila_docente(Carga& c) {
  auto& p = c.proyecto;
  const std::string nombres = c.celda("Nombres");
  const std::string apellidos = c.celda("Apellidos");
  if (nombres.empty()) return fallo("faltan los nombres.");
  const std::string abreviatura = c.celda("Abreviatura");
  const bool con_maximo = c.columna("Máximo de horas por día");
  const std::string maximo_texto = c.celda("Máximo de horas por día");
  // Stays empty for a blank cell; a text that celda_horas cannot read rejects the row before
  // anything is stored.
  std::optional<std::uint8_t> maximo;
  if (!maximo_texto.empty()) {
    maximo = celda_horas(maximo_texto);
    if (!maximo) return fallo("«{}» no es un número de horas.", maximo_texto);
  }

  std::optional<std::size_t> existente;
  if (const auto& candidatos =
          c.claves.docentes.buscar(clave_nombre(nombres) + clave_nombre(apellidos));
      !candidatos.empty()) {
    const std::string clave_abreviatura = clave_nombre(abreviatura);
    existente = elegir(candidatos, c.tomados, [&](std::size_t i) {
      const Docente& d = p.docentes[i];
      // Two empty maximums count as equal, so a blank cell favours a teacher without a limit.
      return int{!abreviatura.empty() && clave_nombre(d.abreviatura) == clave_abreviatura} +
             int{con_maximo && d.max_horas_dia == maximo};
    });
  }
  Docente docente = existente
                        ? p.docentes[*existente]
                        : Docente{uuid_aleatorio(),
                                  {},
                                  nombres,
                                  apellidos,
                                  abreviatura_automatica(fmt::format("{} {}", nombres, apellidos)),
                                  {},
                                  {},
                                  {}};
  if (!abreviatura.empty()) docente.abreviatura = abreviatura;
  // Under a present column a blank cell removes the stored limit; without the column the limit
  // stays.
  if (con_maximo) docente.max_horas_dia = maximo;
  return c.guardar(std::move(docente), existente, p.docentes, c.claves.docentes);
}

}  // namespace orvi

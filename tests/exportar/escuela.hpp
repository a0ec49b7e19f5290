/*
 * Builds school projects for the export tests, either record by record or from a stored file. The
 * builder holds one project that its calls extend in place, each making a record with a random id
 * and handing that id back. Those ids tie the records together, so calls go in order: subject,
 * group and teacher first, then the teaching that joins them, then the class that sets it on a day
 * and period. The loader reads a whole project from JSON instead.
 */
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "modelo/registros.hpp"
#include "plataforma/disco.hpp"

namespace orvi::prueba {

// A small school built in code, one call per record; every call gives the new record's id.
struct Escuela {
  Proyecto proyecto;

  // Three days of three periods, with the break after period 2: it fills the gap from 08:40, where
  // the second ends, to 09:10, where the third starts. The first site is added here because groups
  // and rooms take the front one, which must exist by then.
  Escuela() {
    proyecto.institucion.nombre = "Colegio Andino";
    proyecto.anio_lectivo.nombre = "2025";
    proyecto.configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles};
    proyecto.configuracion.horas = {{"07:00", "07:50"}, {"07:50", "08:40"}, {"09:10", "10:00"}};
    proyecto.configuracion.recreos = {{2, "08:40", "09:10"}};
    sede("Principal");
  }

  Uuid sede(std::string nombre) {
    proyecto.sedes.push_back({uuid_aleatorio(), {}, std::move(nombre)});
    return proyecto.sedes.back().id;
  }
  Uuid jornada(std::string nombre, std::size_t periodos) {
    OtraJornada j{uuid_aleatorio(), std::move(nombre), {}, {}};
    // Each period gets the same times; just their number varies.
    for (std::size_t i = 0; i < periodos; ++i) j.horas.push_back({"13:00", "13:45"});
    proyecto.configuracion.otras_jornadas.push_back(j);
    return j.id;
  }
  Uuid asignatura(std::string nombre, std::string abreviatura, std::string color) {
    Asignatura a;
    a.id = uuid_aleatorio();
    a.nombre = std::move(nombre);
    a.abreviatura = std::move(abreviatura);
    a.color = std::move(color);
    proyecto.asignaturas.push_back(a);
    return a.id;
  }
  Uuid grupo(std::string grado, std::string nombre, std::optional<Uuid> jornada = {}) {
    Grupo g;
    g.id = uuid_aleatorio();
    g.sede_id = proyecto.sedes.front().id;
    g.grado = std::move(grado);
    g.nombre = std::move(nombre);
    // Without a value the group belongs to the principal jornada.
    g.jornada_id = jornada;
    proyecto.grupos.push_back(g);
    return g.id;
  }
  Uuid docente(std::string nombres, std::string apellidos, std::string abreviatura) {
    Docente d;
    d.id = uuid_aleatorio();
    d.nombres = std::move(nombres);
    d.apellidos = std::move(apellidos);
    d.abreviatura = std::move(abreviatura);
    proyecto.docentes.push_back(d);
    return d.id;
  }
  Uuid aula(std::string nombre, bool especial = false) {
    proyecto.aulas.push_back(
        {uuid_aleatorio(), {}, proyecto.sedes.front().id, std::move(nombre), especial});
    return proyecto.aulas.back().id;
  }
  Uuid asignacion(Uuid asignatura, Uuid grupo, Uuid docente, std::uint8_t horas = 2,
                  std::initializer_list<Uuid> grupos_extra = {},
                  std::initializer_list<Uuid> docentes_extra = {}) {
    Asignacion a;
    a.id = uuid_aleatorio();
    a.asignatura_id = asignatura;
    a.grupo_id = grupo;
    a.docente_id = docente;
    a.intensidad_horaria = horas;
    a.max_horas_dia = 2;
    a.grupos_extra = grupos_extra;
    a.docentes_extra = docentes_extra;
    proyecto.asignaciones.push_back(a);
    return a.id;
  }
  // The hour counts from 0, so 2 is the period at 09:10. Clashes are not looked for, which lets a
  // test place one teacher in several groups at once.
  Uuid clase(Uuid asignacion, Dia dia, std::uint8_t hora, std::optional<Uuid> aula = {}) {
    proyecto.horario.push_back({uuid_aleatorio(), asignacion, dia, hora, aula, false});
    return proyecto.horario.back().id;
  }
};

// One of the invented schools that the benchmarks measure, with its full timetable.
inline Proyecto colegio(const std::string& archivo) {
  const auto texto = disco().leer(std::filesystem::path(ORVI_COLEGIOS) / archivo);
  EXPECT_TRUE(texto) << texto.error();
  auto proyecto = leer_json<Proyecto>(*texto);
  EXPECT_TRUE(proyecto) << proyecto.error();
  return std::move(*proyecto);
}

}  // namespace orvi::prueba

/*
 * Builds a whole school project in memory from a group count and a load factor, reading no file
 * and no clock. The fixed subject table drives it: subjects are made first, then groups, then
 * teachers and assignments that point back at both by id. Ids come from one counter and the random
 * draws from one fixed seed, so the order of the calls is part of the result. An added, removed or
 * moved id request or draw changes what comes after it, including the timetable fingerprint the
 * generator bench prints.
 */
#include "colegio_hecho.hpp"

#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace orvi {
namespace {

// Ids that are the same on every run, so that a made school is the same school every time.
Uuid id_fijo(std::uint64_t numero) {
  // The number goes in big-endian, so 258 ends in bytes 1, 2. The version and variant bytes are
  // set afterwards, and the variant overwrites the number's top byte: ids stay distinct below
  // 2^56.
  Uuid id;
  for (int i = 0; i < 8; ++i) id.bytes[15 - i] = static_cast<std::uint8_t>(numero >> (8 * i));
  id.bytes[6] = 0x40;
  id.bytes[8] = 0x80;
  return id;
}

std::string hora_texto(int minutos) {
  return fmt::format("{:02}:{:02}", minutos / 60, minutos % 60);
}

// Seven 50-minute periods from `inicio`, with a 20-minute break after the third.
std::vector<Hora> periodos(int inicio) {
  std::vector<Hora> horas;
  int t = inicio;
  for (int h = 0; h < 7; ++h) {
    // From 06:30 the third period ends at 09:00 and the fourth starts at 09:20; the seventh ends
    // at 12:40, 370 minutes after the start.
    if (h == 3) t += 20;
    horas.push_back({hora_texto(t), hora_texto(t + 50)});
    t += 50;
  }
  return horas;
}

struct Materia {
  const char* nombre;
  std::uint8_t horas;
  Preferencia preferencia;
  int aula_especial;  // -1: none, 0: laboratory, 1: sports field
  bool compartida;    // taught to two groups together
};

// The hours add up to 35, which is five days of seven periods; changing one without balancing
// another leaves a group's week short or overfull.
constexpr std::array<Materia, 12> materias{{
    {"Matemáticas", 5, Preferencia::temprano, -1, false},
    {"Lengua", 5, Preferencia::ninguna, -1, false},
    {"Ciencias", 4, Preferencia::ninguna, 0, false},
    {"Sociales", 4, Preferencia::ninguna, -1, false},
    {"Inglés", 3, Preferencia::no_primera, -1, false},
    {"Educación física", 3, Preferencia::tarde, 1, true},
    {"Artes", 3, Preferencia::no_ultima, -1, false},
    {"Tecnología", 2, Preferencia::ninguna, 0, false},
    {"Música", 2, Preferencia::ninguna, -1, false},
    {"Ética", 2, Preferencia::ninguna, -1, false},
    {"Religión", 1, Preferencia::ninguna, -1, false},
    {"Química", 1, Preferencia::ninguna, 0, false},
}};

}  // namespace

Proyecto colegio_hecho(std::size_t num_grupos, std::size_t carga) {
  std::uint64_t siguiente_id = 1;
  const auto nuevo_id = [&] { return id_fijo(siguiente_id++); };
  std::uint64_t azar = 0x9E3779B97F4A7C15ULL;
  const auto sorteo = [&](std::uint64_t n) {
    // The product wraps modulo 2^64 by design. The draw uses the high bits because the low bits of
    // such a generator repeat in short cycles.
    azar = azar * 6364136223846793005ULL + 1442695040888963407ULL;
    return (azar >> 33) % n;
  };

  Proyecto proyecto;
  proyecto.institucion.nombre = fmt::format("Colegio hecho de {} grupos", num_grupos);
  proyecto.anio_lectivo.nombre = "2027";
  auto& configuracion = proyecto.configuracion;
  configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves, Dia::viernes};
  configuracion.horas = periodos(6 * 60 + 30);
  // The break repeats the arithmetic of `periodos`: 150 minutes is three periods, 170 adds the
  // pause. Both places must change together.
  configuracion.recreos = {{3, hora_texto(6 * 60 + 30 + 150), hora_texto(6 * 60 + 30 + 170)}};
  // Norte runs from 07:00 to 13:10 and Tarde starts at 13:00, so even these two overlap.
  for (const auto& [nombre, inicio] : {std::pair{"Norte", 7 * 60}, std::pair{"Tarde", 13 * 60}}) {
    configuracion.otras_jornadas.push_back(
        {nuevo_id(),
         nombre,
         periodos(inicio),
         {{3, hora_texto(inicio + 150), hora_texto(inicio + 170)}}});
  }
  const Uuid sede = nuevo_id();
  proyecto.sedes.push_back({sede, {}, "Sede principal"});
  const Uuid area = nuevo_id();
  proyecto.areas.push_back({area, {}, "General"});

  // 39 groups get one laboratory and one field, 40 get two, 286 get eight.
  const std::size_t especiales = 1 + num_grupos / 40;  // of each kind
  std::array<std::vector<Uuid>, 2> aulas_especiales;
  for (std::size_t k = 0; k < 2; ++k) {
    for (std::size_t i = 0; i < especiales; ++i) {
      const Uuid id = nuevo_id();
      proyecto.aulas.push_back(
          {id, {}, sede, fmt::format("{} {}", k == 0 ? "Laboratorio" : "Cancha", i + 1), true});
      aulas_especiales[k].push_back(id);
    }
  }
  for (const Materia& materia : materias) {
    Asignatura asignatura{nuevo_id(),
                          {},
                          area,
                          materia.nombre,
                          std::string(materia.nombre).substr(0, 3),
                          "#336699",
                          {},
                          materia.preferencia};
    if (materia.aula_especial >= 0)
      asignatura.aulas_especiales = aulas_especiales[materia.aula_especial];
    // Subjects keep the order of `materias`, since the assignment loop uses one index for both.
    proyecto.asignaturas.push_back(std::move(asignatura));
  }

  for (std::size_t g = 0; g < num_grupos; ++g) {
    const Uuid aula = nuevo_id();
    proyecto.aulas.push_back({aula, {}, sede, fmt::format("Aula {}", g + 1), false});
    Grupo grupo{nuevo_id(), {}, sede, fmt::format("{}", 6 + g % 6), {}, fmt::format("{}", g + 1),
                aula,       {}};
    // 0 leaves the group without a jornada id, on the main hours; 1 and 2 pick Norte and Tarde.
    const std::size_t jornada = g % 3;
    if (jornada > 0) grupo.jornada_id = configuracion.otras_jornadas[jornada - 1].id;
    proyecto.grupos.push_back(std::move(grupo));
  }

  // Teachers take one subject for consecutive groups until they reach about 25 hours, so that
  // many teach in two jornadas; each has a couple of unavailable and avoided slots.
  for (std::size_t m = 0; m < materias.size() * carga; ++m) {
    const Materia& materia = materias[m % materias.size()];
    const Uuid& asignatura = proyecto.asignaturas[m % materias.size()].id;
    // Any value above 25 works here: it makes the first group of each subject create a teacher.
    std::size_t horas_docente = 99;
    for (std::size_t g = 0; g < num_grupos; ++g) {
      // Groups g and g + 3 share a jornada, because it depends on g % 3, so a joint class has the
      // same periods for both.
      if (materia.compartida && g % 6 >= 3) continue;  // taught together with group g + 3
      // With 5 hours a subject, five groups reach exactly 25 and the sixth would make 30, so it
      // opens a new teacher. A joint class counts its hours once.
      if (horas_docente + materia.horas > 25) {
        Docente docente{nuevo_id(),
                        {},
                        fmt::format("Docente {}", proyecto.docentes.size() + 1),
                        materia.nombre,
                        fmt::format("D{}", proyecto.docentes.size() + 1),
                        {},
                        {},
                        {}};
        for (int k = 0; k < 2; ++k) {
          const auto dia = static_cast<Dia>(sorteo(5));
          docente.no_disponible.push_back({dia, static_cast<std::uint8_t>(sorteo(7)), {}});
          // Braces evaluate left to right, so the day is drawn before the period; the same slot
          // may come up twice.
          docente.evitar.push_back(
              {static_cast<Dia>(sorteo(5)), static_cast<std::uint8_t>(sorteo(7)), {}});
        }
        if (sorteo(4) == 0) docente.max_horas_dia = 6;
        proyecto.docentes.push_back(std::move(docente));
        horas_docente = 0;
      }
      horas_docente += materia.horas;
      Asignacion asignacion{nuevo_id(),
                            {},
                            asignatura,
                            proyecto.grupos[g].id,
                            proyecto.docentes.back().id,
                            materia.horas,
                            2,
                            materia.horas >= 4,
                            {},
                            {}};
      // With four groups, group 0 takes group 3 along, while groups 1 and 2 have no partner and
      // are taught alone.
      if (materia.compartida && g + 3 < num_grupos)
        asignacion.grupos_extra.push_back(proyecto.grupos[g + 3].id);
      proyecto.asignaciones.push_back(std::move(asignacion));
    }
  }
  return proyecto;
}

}  // namespace orvi

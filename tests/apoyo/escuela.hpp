#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "modelo/registros.hpp"

namespace orvi::prueba {

// A small school to change in tests: every id is id_de(n) with a number that says what it is.
inline Uuid id_de(std::uint8_t n) {
  Uuid id;
  id.bytes[0] = 0x40;
  id.bytes[15] = n;
  return id;
}

namespace ids {
inline const Uuid sede = id_de(1), otra_sede = id_de(2);
inline const Uuid area = id_de(10), otra_area = id_de(11);
inline const Uuid aula = id_de(20), laboratorio = id_de(21), aula_otra_sede = id_de(22),
                  sala = id_de(23);
inline const Uuid matematicas = id_de(30), quimica = id_de(31);
inline const Uuid grupo_10a = id_de(40), grupo_10b = id_de(41), grupo_tarde = id_de(42),
                  grupo_otra_sede = id_de(43);
inline const Uuid ana = id_de(50), luis = id_de(51);
inline const Uuid matematicas_10a = id_de(60), quimica_10b = id_de(61);
inline const Uuid tarde = id_de(70);
}  // namespace ids

// `cantidad` periods of `duracion` minutes from `desde` (minutes after midnight), with `recreo`
// minutes between the third and the fourth.
inline std::vector<Hora> horas_seguidas(int cantidad, int desde = 7 * 60, int duracion = 50,
                                        int recreo = 0) {
  const auto texto = [](int minutos) {
    return fmt::format("{:02}:{:02}", minutos / 60, minutos % 60);
  };
  std::vector<Hora> horas;
  for (int i = 0, inicio = desde; i < cantidad; ++i, inicio += duracion) {
    if (i == 3) inicio += recreo;
    horas.push_back({texto(inicio), texto(inicio + duracion)});
  }
  return horas;
}

// Five days; a principal jornada of 6 periods and "Tarde" of 8; two sites; a room, a special
// laboratory and a hall in the first site and a room in the second; groups 10 A and 10 B in
// the principal jornada, 11 T in "Tarde", 9 X in the second site; mathematics for 10 A with
// Ana, and chemistry in the laboratory for 10 B with Luis.
inline Proyecto escuela() {
  Proyecto p;
  p.institucion.nombre = "Colegio San José";
  p.anio_lectivo.nombre = "2027";
  p.configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves, Dia::viernes};
  p.configuracion.horas = horas_seguidas(6);
  p.configuracion.otras_jornadas.push_back({ids::tarde, "Tarde", horas_seguidas(8, 13 * 60), {}});
  p.sedes = {{ids::sede, {}, "Principal"}, {ids::otra_sede, {}, "Norte"}};
  p.areas = {{ids::area, {}, "Ciencias"}, {ids::otra_area, {}, "Humanidades"}};
  p.aulas = {{ids::aula, {}, ids::sede, "Aula 1", false},
             {ids::laboratorio, {}, ids::sede, "Laboratorio", true},
             {ids::aula_otra_sede, {}, ids::otra_sede, "Aula N1", false},
             {ids::sala, {}, ids::sede, "Sala", true}};
  p.asignaturas = {{ids::matematicas, {}, ids::area, "Matemáticas", "MAT", "#1a2b3c", {}, {}},
                   {ids::quimica,
                    {},
                    ids::area,
                    "Química",
                    "QUI",
                    "#aabbcc",
                    {ids::laboratorio},
                    Preferencia::temprano}};
  p.grupos = {{ids::grupo_10a, {}, ids::sede, "10", {}, "A", ids::aula, {}},
              {ids::grupo_10b, {}, ids::sede, "10", {}, "B", {}, {}},
              {ids::grupo_tarde, {}, ids::sede, "11", {}, "T", {}, ids::tarde},
              {ids::grupo_otra_sede, {}, ids::otra_sede, "9", {}, "X", ids::aula_otra_sede, {}}};
  p.docentes = {{ids::ana, {}, "Ana", "Pérez", "AP", {}, {}, {}},
                {ids::luis, {}, "Luis", "Gómez", "LG", {}, {}, 4}};
  p.asignaciones = {
      {ids::matematicas_10a, {}, ids::matematicas, ids::grupo_10a, ids::ana, 4, 2, false, {}, {}},
      {ids::quimica_10b, {}, ids::quimica, ids::grupo_10b, ids::luis, 2, 2, true, {}, {}}};
  return p;
}

inline Clase clase(std::uint8_t id, const Uuid& asignacion, Dia dia, std::uint8_t hora,
                   std::optional<Uuid> aula = {}, bool fijada = false) {
  return {id_de(id), asignacion, dia, hora, aula, fijada};
}

// The whole project in its reply form, to see that a refused change left it as it was.
inline std::string json_de(const Proyecto& proyecto) {
  return *a_json(proyecto, Estilo::respuesta);
}

}  // namespace orvi::prueba

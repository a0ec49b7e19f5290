/*
 * Turns names from a sheet into positions in the project's lists. Each name becomes a key, a
 * Claves index gives the positions that share it, and elegir settles on one of them. The indexes
 * point into the project, so it must outlive them, and they need a refresh after an element is
 * stored.
 */
#include "plantilla/claves.hpp"

#include "plataforma/unicode.hpp"
#include "plataforma/uuid.hpp"
#include "proyecto/elementos.hpp"

namespace orvi {
namespace {

template <class T>
std::string clave_de_nombre(const T& elemento) {
  return clave_nombre(elemento.nombre);
}

std::string clave_de_abreviatura(const Asignatura& asignatura) {
  return clave_nombre(asignatura.abreviatura);
}

// fila_grupo and fila_docente search with the keys of the two name parts joined, so the key of the
// full name has to equal that join.
template <class T>
std::string clave_completa(const T& elemento) {
  return clave_nombre(nombre_completo(elemento));
}

}  // namespace

ClavesProyecto::ClavesProyecto(const Proyecto& proyecto)
    : sedes(proyecto.sedes, clave_de_nombre<Sede>),
      areas(proyecto.areas, clave_de_nombre<Area>),
      asignaturas(proyecto.asignaturas, clave_de_nombre<Asignatura>),
      abreviaturas(proyecto.asignaturas, clave_de_abreviatura),
      grupos(proyecto.grupos, clave_completa<Grupo>),
      docentes(proyecto.docentes, clave_completa<Docente>),
      aulas(proyecto.aulas, clave_de_nombre<Aula>) {}

std::size_t elegir(const Candidatos& candidatos, const std::unordered_set<std::size_t>& tomados,
                   const std::function<int(std::size_t)>& puntaje) {
  std::size_t mejor = candidatos.front();
  int mejor_puntaje = puntaje(mejor);
  bool mejor_libre = !tomados.contains(mejor);
  for (std::size_t i = 1; i < candidatos.size(); ++i) {
    const std::size_t candidato = candidatos[i];
    const int p = puntaje(candidato);
    const bool libre = !tomados.contains(candidato);
    // The score comes first, so a taken candidate can still win. If positions 2, 5 and 7 score the
    // same and only 2 is taken, 5 replaces 2 and 7 does not replace 5.
    if (p > mejor_puntaje || (p == mejor_puntaje && libre && !mejor_libre)) {
      mejor = candidato;
      mejor_puntaje = p;
      mejor_libre = libre;
    }
  }
  return mejor;
}

template <class T>
Resultado<std::vector<Candidatos>> piezas_de_celda(const Claves<T>& claves, std::string_view texto,
                                                   std::string_view que, Retenido& retenido) {
  std::vector<Candidatos> piezas;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t mas = texto.find('+', inicio);
    // For the last piece mas is npos, and substr cuts the huge count at the end of the text. A
    // final "+" leaves one more piece, an empty one.
    const std::string_view pieza = texto.substr(inicio, mas - inicio);
    auto candidatos = claves.buscar(clave_nombre(pieza));
    if (candidatos.empty()) return fallo("no existe el {} «{}».", que, recortar(pieza));
    if (!retenido.retener(costo_de_pieza + sizeof(std::size_t) * candidatos.size())) {
      return fallo("la celda tiene demasiados nombres.");
    }
    piezas.push_back(std::move(candidatos));
    if (mas == std::string_view::npos) return piezas;
    inicio = mas + 1;
  }
}

// The body is in this file but the header's inline functions call it, so another element type
// needs its own line here to link.
template Resultado<std::vector<Candidatos>> piezas_de_celda(const Claves<Grupo>&, std::string_view,
                                                            std::string_view, Retenido&);
template Resultado<std::vector<Candidatos>> piezas_de_celda(const Claves<Docente>&,
                                                            std::string_view, std::string_view,
                                                            Retenido&);

Resultado<Candidatos> sede_por_nombre(Proyecto& proyecto, ClavesProyecto& claves,
                                      std::string_view nombre) {
  if (nombre.empty()) {
    if (proyecto.sedes.empty()) return fallo("No hay ninguna sede.");
    return Candidatos{0};
  }
  if (auto sedes = claves.sedes.buscar(clave_nombre(nombre)); !sedes.empty()) return sedes;
  Sede nueva{uuid_aleatorio(), {}, std::string(nombre)};
  if (auto guardada = validar_y_guardar_elemento(proyecto, std::move(nueva)); !guardada) {
    return fallo(std::move(guardada.error()));
  }
  // Without this, a later row with the same site name would not find it and would store a second
  // site.
  claves.sedes.al_dia();
  return Candidatos{proyecto.sedes.size() - 1};
}

}  // namespace orvi

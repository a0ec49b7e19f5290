/*
 * Merges a Tamsa file into a project, section by section, in the order in which the sections refer
 * to one another. Each section asks a Destinos where an item belongs, copies the element found
 * there or starts a new one with a random id, lays the file's fields over it and passes it to
 * guardar. guardar stores it through the element check, then updates the Destinos, the map of ids
 * and the section's counts, so that later items and sections build on what was accepted.
 * importar_archivo_tamsa wraps that merge with the reading, the safety copy and the save.
 */
#include "tamsa/importar.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "plantilla/claves.hpp"
#include "plantilla/paleta.hpp"
#include "plantilla/resumen.hpp"
#include "plataforma/unicode.hpp"
#include "plataforma/uuid.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/elementos.hpp"

namespace orvi {
namespace {

// From a Tamsa id to the project element that took it in this import. Later sections find the
// file's references here only, never among elements that the file did not bring.
using MapaIds = std::unordered_map<Uuid, Uuid, HashUuid>;

// Empty when the file lacks the item and also when the item was refused, since guardar records
// accepted ones alone.
std::optional<Uuid> buscar_en(const MapaIds& mapa, const Uuid& tamsa_id) {
  const auto encontrado = mapa.find(tamsa_id);
  if (encontrado == mapa.end()) return std::nullopt;
  return encontrado->second;
}

// Where the items of one section land: the first element that carries the item's Tamsa id,
// else the first without one whose name key is the item's. It follows the list as the merge
// stores elements, so that placing an item never walks the list.
template <class T>
class Destinos {
 public:
  Destinos(const std::vector<T>& lista, typename Claves<T>::Funcion clave)
      : lista_(lista), claves_(lista, clave) {
    // try_emplace keeps the first position when two elements carry the same Tamsa id.
    for (std::size_t i = 0; i < lista.size(); ++i) {
      if (lista[i].tamsa_id) por_tamsa_.try_emplace(*lista[i].tamsa_id, i);
    }
  }

  std::optional<std::size_t> buscar(const Uuid& tamsa_id, const std::string& clave) const {
    // The id is tried before the name, so an item renamed in Tamsa still updates its element
    // instead of becoming a second one.
    if (const auto propio = por_tamsa_.find(tamsa_id); propio != por_tamsa_.end()) {
      return propio->second;
    }
    // An element that has another Tamsa id is passed over. If the file holds two subjects named
    // Arte with different ids and the project one Arte without an id, the first item adopts it and
    // the second, finding it taken, becomes a new element.
    for (const std::size_t posicion : claves_.buscar(clave)) {
      if (!lista_[posicion].tamsa_id) return posicion;
    }
    return std::nullopt;
  }

  // After the element that took `tamsa_id` was stored at `destino`, or appended.
  void guardado(const Uuid& tamsa_id, std::optional<std::size_t> destino) {
    // The list must already hold the element: a stored one may have a new name to index, and an
    // appended one is taken to be at the last position.
    if (destino) {
      claves_.guardado(*destino);
    } else {
      claves_.al_dia();
    }
    por_tamsa_.try_emplace(tamsa_id, destino.value_or(lista_.size() - 1));
  }

 private:
  // Refers to the project's own list, which grows during the merge; positions stay right where
  // pointers to elements could dangle.
  const std::vector<T>& lista_;
  Claves<T> claves_;
  std::unordered_map<Uuid, std::size_t, HashUuid> por_tamsa_;
};

struct Fusion {
  Proyecto& proyecto;
  std::vector<std::string> avisos;
};

// The element check; a refusal becomes a warning that names the element.
bool validar_importado(Proyecto& proyecto, Elemento elemento, std::string_view etiqueta,
                       std::vector<std::string>& avisos) {
  auto guardado = validar_y_guardar_elemento(proyecto, std::move(elemento));
  if (!guardado) avisos.push_back(fmt::format("No se importó {}: {}", etiqueta, guardado.error()));
  return guardado.has_value();
}

// Stores an element built from an item, in place of the one at `destino` or as a new one. Only
// an element that passed its check counts, and its Tamsa id is then where later items find it.
template <class T>
void guardar(Fusion& fusion, Destinos<T>& destinos, std::optional<std::size_t> destino, T elemento,
             std::string_view etiqueta, SeccionImportada& seccion, MapaIds* mapa) {
  // Both ids are read first, because the element is moved into the check.
  const Uuid tamsa_id = *elemento.tamsa_id;
  const Uuid id = elemento.id;
  // A refusal leaves the index, the map and the counts as they were, so a refused subject's
  // assignments are later skipped too.
  if (!validar_importado(fusion.proyecto, std::move(elemento), etiqueta, fusion.avisos)) return;
  destinos.guardado(tamsa_id, destino);
  if (mapa != nullptr) (*mapa)[tamsa_id] = id;
  ++(destino ? seccion.actualizados : seccion.nuevos);
}

// Sites and areas: a name and nothing more.
template <class T>
void fusionar_items(Fusion& fusion, std::vector<T>& lista, const std::vector<ItemTamsa>& items,
                    SeccionImportada& seccion, MapaIds& mapa) {
  constexpr bool sedes = std::is_same_v<T, Sede>;
  Destinos<T> destinos(lista,
                       [](const T& elemento) { return clave_mismo_nombre(elemento.nombre); });
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemTamsa& item = items[i];
    auto destino = destinos.buscar(item.id, clave_mismo_nombre(item.nombre));
    // A new project starts with one site of Orvi's naming, which the file's first site takes.
    if (sedes && !destino && i == 0 && lista.size() == 1 && !lista[0].tamsa_id) destino = 0;
    T elemento;
    if (destino) {
      // Starting from a copy keeps the element's own id, which other elements refer to, and the
      // fields that the file does not bring.
      elemento = lista[*destino];
    } else {
      elemento.id = uuid_aleatorio();
    }
    elemento.tamsa_id = item.id;
    elemento.nombre = item.nombre;
    const auto etiqueta =
        sedes ? fmt::format("la sede «{}»", item.nombre) : fmt::format("el área «{}»", item.nombre);
    guardar(fusion, destinos, destino, std::move(elemento), etiqueta, seccion, &mapa);
  }
}

// The file's abbreviation of a new subject, its first six characters as written, unless it
// holds only blanks.
std::string abreviatura_nueva(const AsignaturaTamsa& item) {
  if (!item.abreviatura || recortar(*item.abreviatura).empty()) {
    return abreviatura_automatica(item.nombre);
  }
  const std::string_view texto = *item.abreviatura;
  // Counts characters and not bytes, so an accented letter is not cut in half: Matemáticas gives
  // Matemá, seven bytes in UTF-8.
  std::size_t fin = 0;
  for (int i = 0; i < 6 && fin < texto.size(); ++i) leer_caracter(texto, fin);
  return std::string(texto.substr(0, fin));
}

void fusionar_asignaturas(Fusion& fusion, const std::vector<AsignaturaTamsa>& items,
                          const MapaIds& areas, SeccionImportada& seccion, MapaIds& mapa) {
  auto& lista = fusion.proyecto.asignaturas;
  Destinos destinos(lista, [](const Asignatura& a) { return clave_mismo_nombre(a.nombre); });
  for (const AsignaturaTamsa& item : items) {
    const auto destino = destinos.buscar(item.id, clave_mismo_nombre(item.nombre));
    const auto area = item.area_id ? buscar_en(areas, *item.area_id) : std::nullopt;
    Asignatura asignatura;
    if (destino) {
      asignatura = lista[*destino];
      // Without this test, an update whose area is absent or was refused would wipe the one the
      // subject has.
      if (area) asignatura.area_id = area;
    } else {
      asignatura.id = uuid_aleatorio();
      asignatura.area_id = area;
      asignatura.abreviatura = abreviatura_nueva(item);
      // The size is taken before the subject is stored, so it is the position it will have: with
      // nine subjects in the list, the new one asks for colour 9.
      asignatura.color = color_nuevo(lista.size());
    }
    asignatura.tamsa_id = item.id;
    asignatura.nombre = item.nombre;
    guardar(fusion, destinos, destino, std::move(asignatura),
            fmt::format("la asignatura «{}»", item.nombre), seccion, &mapa);
  }
}

// A group's name key belongs to its site: two sites may each have a 6º A.
std::string clave_de_grupo(const Uuid& sede, std::string_view nombre) {
  return texto_uuid(sede) + clave_mismo_nombre(nombre);
}

void fusionar_grupos(Fusion& fusion, const ArchivoTamsa& archivo, const MapaIds& sedes,
                     SeccionImportada& seccion, MapaIds& mapa) {
  std::unordered_map<Uuid, std::string, HashUuid> grados_por_id;
  for (const ItemTamsa& grado : archivo.grados) grados_por_id[grado.id] = grado.nombre;

  auto& lista = fusion.proyecto.grupos;
  Destinos destinos(lista,
                    [](const Grupo& g) { return clave_de_grupo(g.sede_id, nombre_completo(g)); });
  for (const GrupoTamsa& item : archivo.grupos) {
    std::string grado;
    // A grade written in the group wins over its id; with neither a text nor a known id the grade
    // stays empty.
    if (item.grado) {
      grado = *item.grado;
    } else if (const auto nombrado =
                   item.grado_id ? grados_por_id.find(*item.grado_id) : grados_por_id.end();
               nombrado != grados_por_id.end()) {
      grado = nombrado->second;
    }
    const auto sede = buscar_en(sedes, item.sede_id);
    if (!sede) {
      fusion.avisos.push_back(fmt::format(
          "No se importó el grupo {} {}: su sede no viene en el archivo.", grado, item.nombre));
      continue;
    }
    const auto nombre = fmt::format("{} {}", recortar(grado), recortar(item.nombre));
    const auto destino = destinos.buscar(item.id, clave_de_grupo(*sede, nombre));
    Grupo grupo;
    if (destino) {
      // The file says nothing of rooms or jornadas: the group keeps its own, and its room
      // while it stays in the room's site.
      grupo = lista[*destino];
      // Must come before sede_id is overwritten below, since the old site is what is compared.
      if (grupo.sede_id != *sede) grupo.aula_id.reset();
    } else {
      grupo.id = uuid_aleatorio();
    }
    grupo.tamsa_id = item.id;
    grupo.sede_id = *sede;
    grupo.grado = std::move(grado);
    grupo.grado_tamsa_id = item.grado_id;
    grupo.nombre = item.nombre;
    guardar(fusion, destinos, destino, std::move(grupo), fmt::format("el grupo {}", nombre),
            seccion, &mapa);
  }
}

// Teachers are matched by names and surnames together, trimmed for the key but stored as the file
// writes them. An existing teacher keeps its abbreviation.
void fusionar_docentes(Fusion& fusion, const std::vector<DocenteTamsa>& items,
                       SeccionImportada& seccion, MapaIds& mapa) {
  auto& lista = fusion.proyecto.docentes;
  Destinos destinos(lista, [](const Docente& d) { return clave_mismo_nombre(nombre_completo(d)); });
  for (const DocenteTamsa& item : items) {
    const auto nombre = fmt::format("{} {}", recortar(item.nombres), recortar(item.apellidos));
    const auto destino = destinos.buscar(item.id, clave_mismo_nombre(nombre));
    Docente docente;
    if (destino) {
      docente = lista[*destino];
    } else {
      docente.id = uuid_aleatorio();
      docente.abreviatura = abreviatura_automatica(nombre);
    }
    docente.tamsa_id = item.id;
    docente.nombres = item.nombres;
    docente.apellidos = item.apellidos;
    guardar(fusion, destinos, destino, std::move(docente), fmt::format("el docente {}", nombre),
            seccion, &mapa);
  }
}

// Assignments have no names: one without a Tamsa id is adopted when its subject, group and
// teacher are the item's.
std::string clave_de_asignacion(const Uuid& asignatura, const Uuid& grupo, const Uuid& docente) {
  // The ids are joined as raw bytes of one fixed size, so different triples cannot run together
  // into one key and no separator is needed.
  std::string clave;
  for (const Uuid* id : {&asignatura, &grupo, &docente}) {
    clave.append(reinterpret_cast<const char*>(id->bytes.data()), id->bytes.size());
  }
  return clave;
}

// The daily maximum that the item's weekly periods need, within the group's own jornada: an
// updated assignment never drops below its own maximum unless the jornada is shorter.
std::uint8_t maximo_por_dia(const Proyecto& proyecto, const Uuid& grupo, std::uint8_t semanales,
                            std::optional<std::uint8_t> actual) {
  // At least one day and one period, so that an empty configuration neither divides by zero nor
  // gives a maximum of 0.
  const std::size_t dias = std::max<std::size_t>(1, proyecto.configuracion.dias.size());
  const std::size_t horas =
      std::max<std::size_t>(1, jornada_del_grupo(proyecto, grupo).horas.size());
  // Rounds up: 7 weekly periods over 5 days need (7 + 4) / 5 = 2 a day.
  const std::size_t necesarias = (semanales + dias - 1) / dias;
  std::size_t maximo = 0;
  if (actual) {
    // With 2 needed and a present maximum of 3, the result is 3 in a jornada of 6 periods and 2 in
    // one of 2.
    maximo = std::min(horas, std::max(necesarias, std::size_t{*actual}));
  } else {
    // A new assignment may have 2 periods a day where its week has them: 4 weekly over 5 days need
    // 1 and get 2, 1 weekly gets 1, and 0 weekly gets 1 through the next line.
    const std::size_t m = std::max(necesarias, std::min<std::size_t>(semanales, 2));
    maximo = m == 0 ? 1 : std::min(m, horas);
  }
  // The cast loses nothing: neither the needed periods nor the present maximum exceeds 255, and
  // the jornada can only lower them.
  return static_cast<std::uint8_t>(maximo);
}

void fusionar_asignaciones(Fusion& fusion, const std::vector<AsignacionTamsa>& items,
                           const MapaIds& asignaturas, const MapaIds& grupos,
                           const MapaIds& docentes, SeccionImportada& seccion) {
  Proyecto& proyecto = fusion.proyecto;
  auto& lista = proyecto.asignaciones;
  Destinos destinos(lista, [](const Asignacion& a) {
    return clave_de_asignacion(a.asignatura_id, a.grupo_id, a.docente_id);
  });
  for (const AsignacionTamsa& item : items) {
    const auto asignatura = buscar_en(asignaturas, item.asignatura_id);
    const auto grupo = buscar_en(grupos, item.grupo_id);
    const auto docente = buscar_en(docentes, item.docente_id);
    if (!asignatura || !grupo || !docente) {
      fusion.avisos.emplace_back(
          "Se saltó una asignación porque su asignatura, grupo o docente no se pudo importar.");
      continue;
    }
    const auto destino =
        destinos.buscar(item.id, clave_de_asignacion(*asignatura, *grupo, *docente));
    Asignacion asignacion;
    if (destino) {
      asignacion = lista[*destino];
    } else {
      asignacion.id = uuid_aleatorio();
    }
    // An assignment that the file moves to another group is measured by the new group's jornada,
    // so that group must already be stored.
    asignacion.max_horas_dia =
        maximo_por_dia(proyecto, *grupo, item.intensidad_horaria,
                       destino ? std::optional(asignacion.max_horas_dia) : std::nullopt);
    asignacion.tamsa_id = item.id;
    asignacion.asignatura_id = *asignatura;
    asignacion.grupo_id = *grupo;
    asignacion.docente_id = *docente;
    asignacion.intensidad_horaria = item.intensidad_horaria;

    const Asignatura* de_asignatura = buscar_por_id(proyecto.asignaturas, *asignatura);
    const Grupo* de_grupo = buscar_por_id(proyecto.grupos, *grupo);
    const auto etiqueta =
        fmt::format("una asignación de {} en {}", de_asignatura ? de_asignatura->nombre : "",
                    de_grupo ? nombre_completo(*de_grupo) : "");
    guardar(fusion, destinos, destino, std::move(asignacion), etiqueta, seccion, nullptr);
  }
}

}  // namespace

// Serves for comparing; elements store names as the file writes them. "  Sede Norte " and "sede
// norte" share the key "sede norte".
std::string clave_mismo_nombre(std::string_view nombre) { return minusculas(recortar(nombre)); }

Resultado<ResumenCarga> fusionar_archivo_tamsa(Proyecto& proyecto, const ArchivoTamsa& archivo) {
  if (auto aceptado = aceptar_archivo_tamsa(archivo); !aceptado) return fallo(aceptado.error());
  Fusion fusion{proyecto, {}};

  if (archivo.institucion) {
    // A project without a school id takes the file's, and from then on refuses files of another
    // school. This comes before the sections, so a refusal happens before any element is merged.
    auto& propia = proyecto.institucion.tamsa_id;
    if (propia && *propia != archivo.institucion->id) {
      return fallo("Este archivo es de otro colegio ({}).", archivo.institucion->nombre);
    }
    propia = archivo.institucion->id;
  }
  if (archivo.anio_lectivo) {
    auto& anio = proyecto.anio_lectivo;
    // Another school year only warns: the project keeps its year id and the merge goes on.
    if (anio.tamsa_id && *anio.tamsa_id != archivo.anio_lectivo->id) {
      fusion.avisos.push_back(
          fmt::format("El archivo es del año lectivo {}, y este horario es del {}.",
                      archivo.anio_lectivo->nombre, anio.nombre));
    } else {
      anio.tamsa_id = archivo.anio_lectivo->id;
    }
  }

  std::array<SeccionImportada, 6> secciones = {{{"Sedes", 0, 0, true},
                                                {"Áreas", 0, 0, true},
                                                {"Asignaturas", 0, 0, true},
                                                {"Grupos", 0, 0, false},
                                                {"Docentes", 0, 0, false},
                                                {"Asignaciones", 0, 0, true}}};
  // Each map is filled by one call and read by later ones: areas by subjects, sites by groups, and
  // subjects, groups and teachers by assignments. A call moved before the one that fills its map
  // would find nothing there, and would skip its items or leave new subjects without an area.
  MapaIds sedes, areas, asignaturas, grupos, docentes;
  fusionar_items(fusion, proyecto.sedes, archivo.sedes, secciones[0], sedes);
  fusionar_items(fusion, proyecto.areas, archivo.areas, secciones[1], areas);
  fusionar_asignaturas(fusion, archivo.asignaturas, areas, secciones[2], asignaturas);
  fusionar_grupos(fusion, archivo, sedes, secciones[3], grupos);
  fusionar_docentes(fusion, archivo.docentes, secciones[4], docentes);
  fusionar_asignaciones(fusion, archivo.asignaciones, asignaturas, grupos, docentes, secciones[5]);
  return ResumenCarga{lineas_resumen(secciones), std::move(fusion.avisos)};
}

Resultado<ResultadoCarga> importar_archivo_tamsa(Estado& estado,
                                                 const std::filesystem::path& ruta) {
  const auto archivo = leer_archivo_tamsa(ruta);
  if (!archivo) return fallo(archivo.error());
  // Runs in a lambda so that `abierto`, and whatever it holds, is gone before modificar starts.
  auto copia = [&]() -> Resultado<std::filesystem::path> {
    const auto abierto = proyecto_abierto(estado);
    if (!abierto) return fallo(abierto.error());
    return copia_de_seguridad(*abierto, antes_de_tamsa);
  }();
  if (!copia) return fallo(std::move(copia.error()));

  // Kept outside the callback, which can return only success or an error to modificar.
  ResumenCarga resumen;
  auto proyecto = modificar(estado, [&](Proyecto& cambiado) -> Resultado<> {
    auto fusionado = fusionar_archivo_tamsa(cambiado, *archivo);
    if (!fusionado) return fallo(std::move(fusionado.error()));
    resumen = std::move(*fusionado);
    return {};
  });
  if (!proyecto) return fallo(std::move(proyecto.error()));
  return ResultadoCarga{std::move(*proyecto), std::move(resumen), std::move(*copia)};
}

}  // namespace orvi

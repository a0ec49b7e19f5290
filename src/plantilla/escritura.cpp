#include "plantilla/escritura.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <tuple>

#include "hojas/libro.hpp"
#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "plantilla/numeros.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr std::array<std::string_view, 14> instrucciones = {
    "Plantilla de datos de Orvi",
    "",  // the school and its year
    "",
    "1. Llena cada hoja (las pestañas de abajo). Una fila por cada asignatura, aula, grupo, "
    "docente o asignación.",
    "2. No cambies los títulos de la primera fila. Puedes dejar en blanco las columnas que no "
    "necesites.",
    "3. Llénalas en este orden: Asignaturas, Aulas, Grupos, Docentes y, al final, Asignaciones.",
    "4. En Asignaciones escribe el grupo, la asignatura y el docente exactamente como en sus "
    "hojas (las tildes y mayúsculas no importan).",
    "5. Guarda el archivo y en Orvi pulsa «Cargar plantilla».",
    "",
    "Lo que ya existe en Orvi con el mismo nombre se actualiza. Lo nuevo se agrega. Orvi nunca "
    "borra nada al cargar la plantilla.",
    "Si una fila tiene un error, Orvi la salta y te dice cuál fue.",
    "",
    "Clases compartidas: si dos grupos reciben una clase juntos, escribe los dos en Grupo "
    "separados por «+» (por ejemplo: 10º A + 10º B).",
    "Lo mismo para dos docentes en una misma clase (por ejemplo: Nora Vidal + Tomás Ibarra).",
};

constexpr std::array<std::string_view, 5> etiquetas_preferencia = {
    "", "Mejor temprano", "Mejor tarde", "No a primera hora", "No a última hora"};

std::string etiqueta_preferencia(Preferencia preferencia) {
  return std::string(etiquetas_preferencia[static_cast<std::size_t>(preferencia)]);
}

struct HojaDeDatos {
  std::string_view nombre;
  std::vector<std::string_view> titulos;
  std::vector<double> anchos;
  FilasPlantilla (*filas)(const Proyecto&);
};

const std::array<HojaDeDatos, 5>& hojas_de_datos() {
  static const std::array<HojaDeDatos, 5> hojas = {{
      {"Asignaturas",
       {"Nombre", "Abreviatura", "Área", "Preferencia"},
       {32, 14, 26, 22},
       filas_asignaturas_plantilla},
      {"Aulas", {"Nombre", "Sede", "Especial"}, {28, 24, 12}, filas_aulas_plantilla},
      {"Grupos",
       {"Grado", "Grupo", "Sede", "Jornada", "Aula"},
       {14, 10, 24, 22, 20},
       filas_grupos_plantilla},
      {"Docentes",
       {"Nombres", "Apellidos", "Abreviatura", "Máximo de horas por día"},
       {24, 24, 14, 24},
       filas_docentes_plantilla},
      {"Asignaciones",
       {"Grupo", "Asignatura", "Docente", "Horas semanales", "Máximo por día", "Horas dobles"},
       {16, 30, 30, 16, 16, 14},
       filas_asignaciones_plantilla},
  }};
  return hojas;
}

// The name of the element with `id` in `lista`; empty when there is none.
template <class Lista>
std::string nombre_de(const Lista& lista, const std::optional<Uuid>& id) {
  if (!id) return {};
  const auto* elemento = buscar_por_id(lista, *id);
  return elemento == nullptr ? std::string() : elemento->nombre;
}

// The teachers of the assignment, joined as its groups are.
std::string unir_docentes(const Proyecto& proyecto, const Asignacion& asignacion) {
  return unir_con_mas(asignacion.docente_id, asignacion.docentes_extra, [&](const Uuid& id) {
    const auto* docente = buscar_por_id(proyecto.docentes, id);
    return docente == nullptr ? std::string() : nombre_completo(*docente);
  });
}

std::string si_no(bool si) { return si ? "Sí" : "No"; }

// By name, lower-cased by the full Unicode mapping without folding accents, byte by byte: a
// name beginning with É comes after every name beginning with a plain letter.
void ordenar_asignaturas_por_nombre(std::vector<const Asignatura*>& asignaturas) {
  std::vector<std::pair<std::string, const Asignatura*>> claves;
  claves.reserve(asignaturas.size());
  for (const Asignatura* a : asignaturas) claves.emplace_back(minusculas(a->nombre), a);
  std::stable_sort(claves.begin(), claves.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (std::size_t i = 0; i < claves.size(); ++i) asignaturas[i] = claves[i].second;
}

// An assignment's row, by the main group's display name and the subject's name.
struct ClaveFila {
  ClaveNatural grupo;  // of the main group alone: the shared groups do not count
  std::string asignatura;
  const Asignacion* asignacion;
};

std::vector<ClaveFila> claves_filas_asignaciones(const Proyecto& proyecto) {
  std::vector<ClaveFila> claves;
  claves.reserve(proyecto.asignaciones.size());
  for (const auto& a : proyecto.asignaciones) {
    const auto* grupo = buscar_por_id(proyecto.grupos, a.grupo_id);
    claves.push_back({clave_natural(grupo == nullptr ? std::string() : nombre_completo(*grupo)),
                      nombre_de(proyecto.asignaturas, a.asignatura_id), &a});
  }
  return claves;
}

// The natural order of the groups' names, then the subjects' names byte by byte; stable.
void ordenar_filas_asignaciones(std::vector<ClaveFila>& claves) {
  std::stable_sort(claves.begin(), claves.end(), [](const ClaveFila& x, const ClaveFila& y) {
    return std::tie(x.grupo, x.asignatura) < std::tie(y.grupo, y.asignatura);
  });
}

// One row per element, in the order that `ordenar` gives the list.
template <class T, class Fila>
FilasPlantilla filas_en_orden(const std::vector<T>& lista, void (*ordenar)(std::vector<const T*>&),
                              Fila fila) {
  std::vector<const T*> orden;
  orden.reserve(lista.size());
  for (const T& elemento : lista) orden.push_back(&elemento);
  ordenar(orden);
  FilasPlantilla filas;
  filas.reserve(orden.size());
  for (const T* elemento : orden) filas.push_back(fila(*elemento));
  return filas;
}

// One data sheet: titles with the header format, widths, the first row frozen, then the rows
// without a format. A text goes as a number only when that number reads back as the same
// text, and never in a column titled "Grupo", whose names stay texts.
Resultado<> escribir_hoja_plantilla(Libro& libro, Formato encabezado, const HojaDeDatos& datos,
                                    const FilasPlantilla& filas) {
  auto hoja = libro.agregar_hoja(datos.nombre);
  if (!hoja) return fallo(hoja.error());
  for (std::uint32_t c = 0; c < datos.titulos.size(); ++c) {
    if (auto hecho = hoja->texto(0, c, datos.titulos[c], encabezado); !hecho) return hecho;
    const double ancho = c < datos.anchos.size() ? datos.anchos[c] : 18;
    if (auto hecho = hoja->ancho_columna(c, ancho); !hecho) return hecho;
  }
  if (auto hecho = hoja->inmovilizar(1, 0); !hecho) return hecho;
  for (std::uint32_t f = 0; f < filas.size(); ++f) {
    for (std::uint32_t c = 0; c < filas[f].size(); ++c) {
      const std::string& texto = filas[f][c];
      const bool de_grupo = c < datos.titulos.size() && datos.titulos[c] == "Grupo";
      const auto numero = de_grupo ? std::nullopt : numero_que_vuelve(texto);
      auto hecho = numero ? hoja->numero(f + 1, c, *numero) : hoja->texto(f + 1, c, texto);
      if (!hecho) return hecho;
    }
  }
  return {};
}

// The drop-down list of the jornadas' names, which the groups' sheet offers only when there
// are two or more. Written out in full, it is built even for a single name, so that a list the
// writer refuses (one too long) fails the template in every case. But Excel splits a list
// written out at its commas: names that hold one are offered from the cells of a hidden sheet
// instead, where each stays whole.
Resultado<std::optional<ListaDesplegable>> lista_de_jornadas(
    Libro& libro, const std::vector<std::string>& nombres) {
  const bool con_coma = std::any_of(nombres.begin(), nombres.end(), [](const std::string& n) {
    return n.find(',') != std::string::npos;
  });
  if (!con_coma) {
    auto lista = lista_desplegable(nombres);
    if (!lista) return fallo(lista.error());
    if (nombres.size() < 2) return std::nullopt;
    return std::move(*lista);
  }
  if (nombres.size() < 2) return std::nullopt;
  auto hoja = libro.agregar_hoja("Jornadas");
  if (!hoja) return fallo(hoja.error());
  for (std::uint32_t f = 0; f < nombres.size(); ++f) {
    if (auto hecho = hoja->texto(f, 0, nombres[f]); !hecho) return fallo(hecho.error());
  }
  hoja->ocultar();
  return ListaDesplegable{fmt::format("=Jornadas!$A$1:$A${}", nombres.size())};
}

Resultado<> construir(Libro& libro, const Proyecto& proyecto) {
  EstiloCelda grande;
  grande.tamano = 16;
  grande.negrita = true;
  EstiloCelda parrafo;
  parrafo.vertical = Vertical::arriba;
  parrafo.ajustar = true;
  EstiloCelda titulos;
  titulos.negrita = true;
  titulos.color = 0xFFFFFF;
  titulos.fondo = 0x16203A;
  titulos.borde = Linea::fina;
  const auto titulo = libro.formato(grande);
  const auto texto = libro.formato(parrafo);
  const auto encabezado = libro.formato(titulos);
  for (const auto* hecho : {&titulo, &texto, &encabezado}) {
    if (!*hecho) return fallo(hecho->error());
  }

  auto inicio = libro.agregar_hoja("Instrucciones");
  if (!inicio) return fallo(inicio.error());
  if (auto hecho = inicio->ancho_columna(0, 100); !hecho) return hecho;
  for (std::uint32_t f = 0; f < instrucciones.size(); ++f) {
    const std::string linea = f == 1
                                  ? fmt::format("{} · Año escolar {}", proyecto.institucion.nombre,
                                                proyecto.anio_lectivo.nombre)
                                  : std::string(instrucciones[f]);
    if (auto hecho = inicio->texto(f, 0, linea, f == 0 ? *titulo : *texto); !hecho) return hecho;
  }
  // Excel fits a row to its text as it opens the file, LibreOffice keeps the default height:
  // there the title would be cut and the two long lines would show only their first line.
  for (const auto& [fila, alto] :
       {std::pair{0u, 21.0}, std::pair{6u, 30.0}, std::pair{12u, 30.0}}) {
    if (auto hecho = inicio->alto_fila(fila, alto); !hecho) return hecho;
  }

  for (const HojaDeDatos& datos : hojas_de_datos()) {
    if (auto hecho = escribir_hoja_plantilla(libro, *encabezado, datos, datos.filas(proyecto));
        !hecho) {
      return hecho;
    }
  }

  // The lists are all built before any is attached, so that a list the writer refuses fails
  // the template even where it would not be attached.
  const std::vector<std::string> si_o_no = {"Sí", "No"};
  const std::vector<std::string> preferencias(etiquetas_preferencia.begin() + 1,
                                              etiquetas_preferencia.end());
  std::vector<std::string> jornadas;
  for (const auto& jornada : lista_jornadas(proyecto.configuracion)) {
    jornadas.emplace_back(jornada.nombre);
  }
  const auto lista_si_no = lista_desplegable(si_o_no);
  const auto lista_preferencias = lista_desplegable(preferencias);
  for (const auto* hecha : {&lista_si_no, &lista_preferencias}) {
    if (!*hecha) return fallo(hecha->error());
  }
  const auto lista_jornadas_grupo = lista_de_jornadas(libro, jornadas);
  if (!lista_jornadas_grupo) return fallo(lista_jornadas_grupo.error());

  struct Validacion {
    std::string_view hoja;
    std::uint32_t columna;
    std::uint32_t ultima_fila;  // from the second row to this one, counted from 0
    ListaDesplegable lista;
  };
  std::vector<Validacion> validaciones = {{"Asignaturas", 3, 999, *lista_preferencias},
                                          {"Aulas", 2, 999, *lista_si_no}};
  if (*lista_jornadas_grupo) validaciones.push_back({"Grupos", 3, 999, **lista_jornadas_grupo});
  validaciones.push_back({"Grupos", 4, 999, {"=Aulas!$A$2:$A$1000"}});
  validaciones.push_back({"Asignaciones", 1, 1999, {"=Asignaturas!$A$2:$A$1000"}});
  validaciones.push_back({"Asignaciones", 5, 1999, *lista_si_no});
  for (const Validacion& v : validaciones) {
    auto hoja = libro.hoja(v.hoja);
    if (!hoja) return fallo(hoja.error());
    if (auto hecho = hoja->lista(1, v.columna, v.ultima_fila, v.columna, v.lista); !hecho) {
      return hecho;
    }
  }
  return {};
}

}  // namespace

FilasPlantilla filas_asignaturas_plantilla(const Proyecto& proyecto) {
  return filas_en_orden(proyecto.asignaturas, ordenar_asignaturas_por_nombre,
                        [&](const Asignatura& a) {
                          return std::vector<std::string>{a.nombre, a.abreviatura,
                                                          nombre_de(proyecto.areas, a.area_id),
                                                          etiqueta_preferencia(a.preferencia)};
                        });
}

FilasPlantilla filas_aulas_plantilla(const Proyecto& proyecto) {
  return filas_en_orden(proyecto.aulas, ordenar_aulas_por_nombre, [&](const Aula& a) {
    return std::vector<std::string>{a.nombre, nombre_de(proyecto.sedes, a.sede_id),
                                    si_no(a.especial)};
  });
}

FilasPlantilla filas_grupos_plantilla(const Proyecto& proyecto) {
  return filas_en_orden(proyecto.grupos, ordenar_grupos_por_nombre, [&](const Grupo& g) {
    const auto jornada = buscar_jornada(proyecto.configuracion, g.jornada_id);
    return std::vector<std::string>{g.grado, g.nombre, nombre_de(proyecto.sedes, g.sede_id),
                                    jornada ? std::string(jornada->nombre) : std::string(),
                                    nombre_de(proyecto.aulas, g.aula_id)};
  });
}

FilasPlantilla filas_docentes_plantilla(const Proyecto& proyecto) {
  return filas_en_orden(proyecto.docentes, ordenar_docentes_por_apellido, [](const Docente& d) {
    return std::vector<std::string>{
        d.nombres, d.apellidos, d.abreviatura,
        d.max_horas_dia ? std::to_string(*d.max_horas_dia) : std::string()};
  });
}

FilasPlantilla filas_asignaciones_plantilla(const Proyecto& proyecto) {
  auto claves = claves_filas_asignaciones(proyecto);
  ordenar_filas_asignaciones(claves);
  FilasPlantilla filas;
  filas.reserve(claves.size());
  for (const ClaveFila& clave : claves) {
    const Asignacion& a = *clave.asignacion;
    filas.push_back({unir_con_mas(proyecto, a), clave.asignatura, unir_docentes(proyecto, a),
                     std::to_string(a.intensidad_horaria), std::to_string(a.max_horas_dia),
                     si_no(a.horas_dobles)});
  }
  return filas;
}

Resultado<> escribir_plantilla(const Proyecto& proyecto, const std::filesystem::path& ruta) {
  auto libro = Libro::crear();
  if (!libro) return fallo("No se pudo crear la plantilla: {}", libro.error());
  auto hecho = construir(*libro, proyecto);
  if (hecho) hecho = libro->guardar(ruta);
  if (!hecho) return fallo("No se pudo crear la plantilla: {}", hecho.error());
  return {};
}

Resultado<> crear_plantilla(Estado& estado, const std::filesystem::path& ruta) {
  const auto abierto = proyecto_para_exportar(estado, ruta);
  if (!abierto) return fallo(abierto.error());
  return escribir_plantilla(abierto->proyecto, ruta);
}

}  // namespace orvi

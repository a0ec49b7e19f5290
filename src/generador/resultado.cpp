/*
 * Turns the finished search state into the classes and the summary handed back to the user. One
 * pass over the lessons splits them into pinned classes, newly built classes and per-unit counts
 * of what is missing; those counts then become lines of text. The state is only read, and its
 * colocaciones must line up by index with datos.lecciones.
 */
#include "generador/resultado.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "generador/penalizacion.hpp"
#include "modelo/nombres.hpp"

namespace orvi {
namespace {

// Caps the value where a bare cast would wrap: 4294967296 becomes 4294967295, not 0.
std::uint32_t en_32_bits(std::uint64_t valor) {
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(valor, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// faltan_por_unidad must hold one count per entry of datos.unidades, since the same index reads
// both. Two groups whose full names are A and B, missing 2 hours, end their line with "A + B:
// faltan 2 horas".
std::vector<std::string> lineas_faltantes(const std::vector<Indice>& faltan_por_unidad,
                                          const DatosGenerador& datos, const Proyecto& proyecto) {
  std::vector<std::string> lineas;
  for (Indice u = 0; u < datos.unidades.size(); ++u) {
    const Indice faltan = faltan_por_unidad[u];
    if (faltan == 0) continue;
    const Unidad& unidad = datos.unidades[u];
    const std::string_view asignatura =
        unidad.asignatura ? std::string_view(proyecto.asignaturas[*unidad.asignatura].nombre) : "";
    std::vector<std::string> grupos;
    for (const Indice g : unidad.grupos) grupos.push_back(nombre_completo(proyecto.grupos[g]));
    const std::string horas = faltan == 1 ? "falta 1 hora" : fmt::format("faltan {} horas", faltan);
    lineas.push_back(fmt::format("{} de {}: {}", asignatura, fmt::join(grupos, " + "), horas));
  }
  return lineas;
}

ResultadoGenerador construir_resultado(const EstadoBusqueda& estado, const Proyecto& proyecto,
                                       std::vector<std::string> avisos, bool cancelado) {
  const auto& datos = estado.datos;
  ResultadoGenerador resultado;
  std::vector<Indice> faltan(datos.unidades.size(), 0);
  for (Indice l = 0; l < datos.lecciones.size(); ++l) {
    const Leccion& leccion = datos.lecciones[l];
    // A pinned lesson is settled before its placement is looked at, so it never adds to faltan.
    if (leccion.clase_fijada) {
      resultado.clases.push_back(*leccion.clase_fijada);
      resultado.clases.back().fijada = true;
      continue;
    }
    const Colocacion& colocacion = estado.colocaciones[l];
    if (!colocacion.colocada()) {
      ++faltan[leccion.unidad];
      continue;
    }
    Clase clase;
    clase.id = uuid_aleatorio();
    clase.asignacion_id = datos.unidades[leccion.unidad].asignacion_id;
    // Two lookups: the slot gives a position in datos.dias, and that position gives the day stored
    // in the class.
    clase.dia = datos.dias[datos.dia_de_franja[colocacion.franja]];
    clase.hora = static_cast<std::uint8_t>(datos.hora_de_franja[colocacion.franja]);
    if (colocacion.aula != ninguno) clase.aula_id = proyecto.aulas[colocacion.aula].id;
    clase.fijada = false;
    resultado.clases.push_back(clase);
  }
  ResumenGeneracion& resumen = resultado.resumen;
  resumen.faltan = lineas_faltantes(faltan, datos, proyecto);
  resumen.avisos = std::move(avisos);
  resumen.total = datos.lecciones.size();
  resumen.colocadas = resumen.total - estado.pendientes;
  resumen.puntaje = en_32_bits(penalizacion(estado));
  resumen.huecos_docentes = en_32_bits(contar_huecos_docentes(estado));
  resumen.cancelado = cancelado;
  return resultado;
}

}  // namespace orvi

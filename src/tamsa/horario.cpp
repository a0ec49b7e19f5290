/*
 * Turns a project's timetable into Tamsa's exchange file and writes it as JSON.
 * escribir_archivo_tamsa gets the open project, refuses an empty timetable, has
 * archivo_horario_tamsa build the whole content in memory, and then serialises and writes it. Rows
 * are resolved through id indexes built once per export. The header's jornada and the rows number
 * their periods from the same principal list, so a row's number always finds its entry there.
 */
#include "tamsa/horario.hpp"

#include <algorithm>
#include <chrono>

#include "modelo/buscar.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/json.hpp"
#include "modelo/nombres.hpp"
#include "plataforma/escritura.hpp"
#include "plataforma/reloj.hpp"

namespace orvi {
namespace {

// A reference that leads nowhere and a record without a Tamsa id give the same empty result, so a
// row is still written with what is left of it.
template <class T>
std::optional<Uuid> tamsa_de(const T* registro) {
  return registro != nullptr ? registro->tamsa_id : std::nullopt;
}

JornadaIntercambio jornada_principal(const Configuracion& configuracion) {
  JornadaIntercambio jornada{configuracion.dias, {}, configuracion.recreos};
  for (std::size_t i = 0; i < configuracion.horas.size(); ++i) {
    const Hora& hora = configuracion.horas[i];
    // Position 0 in the project becomes period 1 in the file.
    jornada.horas.push_back({static_cast<std::uint32_t>(i + 1), hora.inicio, hora.fin});
  }
  return jornada;
}

// Month and day are padded to two digits: 5 March 2026 gives 2026-03-05.
std::string fecha_iso(std::chrono::year_month_day fecha) {
  return fmt::format("{}-{:02}-{:02}", static_cast<int>(fecha.year()),
                     static_cast<unsigned>(fecha.month()), static_cast<unsigned>(fecha.day()));
}

}  // namespace

ArchivoHorarioTamsa archivo_horario_tamsa(const Proyecto& proyecto, std::string generado) {
  ArchivoHorarioTamsa archivo;
  archivo.generado = std::move(generado);
  archivo.institucion = proyecto.institucion;
  archivo.anio_lectivo = proyecto.anio_lectivo;
  archivo.jornada = jornada_principal(proyecto.configuracion);

  const auto asignaciones = indice_por_id(proyecto.asignaciones);
  const auto asignaturas = indice_por_id(proyecto.asignaturas);
  const auto grupos = indice_por_id(proyecto.grupos);
  const auto docentes = indice_por_id(proyecto.docentes);
  const auto sedes = indice_por_id(proyecto.sedes);
  const auto aulas = indice_por_id(proyecto.aulas);
  const auto& principal = proyecto.configuracion.horas;

  // Sorting pointers leaves the project's own list in its order and copies no class.
  std::vector<const Clase*> clases;
  clases.reserve(proyecto.horario.size());
  for (const Clase& clase : proyecto.horario) clases.push_back(&clase);
  ordenar_clases_por_dia_hora(clases);

  for (const Clase* clase : clases) {
    const Asignacion* asignacion = encontrar(asignaciones, clase->asignacion_id);
    // Tamsa numbers every period by the principal jornada, so a row beyond it has no number.
    if (asignacion == nullptr || clase->hora >= principal.size()) continue;
    const Asignatura* asignatura = encontrar(asignaturas, asignacion->asignatura_id);
    const Grupo* grupo = encontrar(grupos, asignacion->grupo_id);
    const Docente* docente = encontrar(docentes, asignacion->docente_id);
    // The site is reached through the group, so a row without a group has no site either.
    const Sede* sede = grupo != nullptr ? encontrar(sedes, grupo->sede_id) : nullptr;
    const Aula* aula = clase->aula_id ? encontrar(aulas, *clase->aula_id) : nullptr;
    // The times are those of the group's own jornada; a class that lies beyond it keeps the
    // principal jornada's, the only ones there are at its position.
    const auto propias = jornada_del_grupo(proyecto, asignacion->grupo_id).horas;
    // With eight principal periods and six in the group's jornada, position 5 takes the group's
    // times and position 6 the principal's; the numbers written, 6 and 7, are principal ones in
    // both cases.
    const Hora& hora = clase->hora < propias.size() ? propias[clase->hora] : principal[clase->hora];
    archivo.clases.push_back({
        asignacion->tamsa_id,
        tamsa_de(asignatura),
        tamsa_de(grupo),
        tamsa_de(docente),
        tamsa_de(sede),
        clase->dia,
        std::uint32_t{clase->hora} + 1,
        hora.inicio,
        hora.fin,
        asignatura != nullptr ? asignatura->nombre : "",
        grupo != nullptr ? nombre_completo(*grupo) : "",
        docente != nullptr ? nombre_completo(*docente) : "",
        aula != nullptr ? std::optional(aula->nombre) : std::nullopt,
    });
  }
  return archivo;
}

Resultado<RespuestaExportarTamsa> escribir_archivo_tamsa(Estado& estado,
                                                         const std::filesystem::path& ruta) {
  const auto abierto = proyecto_para_exportar(estado, ruta);
  if (!abierto) return fallo(abierto.error());
  const Proyecto& proyecto = abierto->proyecto;
  // Refused before escribir_archivo is reached, so an empty timetable never replaces a file.
  if (proyecto.horario.empty()) {
    return fallo("El horario está vacío. Genéralo o arma las clases antes de enviarlo a Tamsa.");
  }
  const auto archivo =
      archivo_horario_tamsa(proyecto, fecha_iso(dia_utc(std::chrono::system_clock::now())));
  const auto texto = a_json(archivo, Estilo::archivo);
  if (!texto) return fallo("No se pudo guardar el archivo: {}", texto.error());
  if (auto escrito = escribir_archivo(ruta, *texto); !escrito) {
    return fallo("No se pudo guardar el archivo: {}", escrito.error());
  }
  // Counts over the rows written, not the timetable, so classes left out appear in neither number.
  const auto sin_tamsa =
      std::count_if(archivo.clases.begin(), archivo.clases.end(),
                    [](const ClaseIntercambio& fila) { return !fila.asignacion_tamsa_id; });
  return RespuestaExportarTamsa{archivo.clases.size(), static_cast<std::size_t>(sin_tamsa)};
}

}  // namespace orvi

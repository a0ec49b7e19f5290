#include "proyecto/proyectos.hpp"

#include <utility>

#include "modelo/jornadas.hpp"
#include "modelo/nombres.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/escritura.hpp"
#include "plataforma/uuid.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/recientes.hpp"

namespace orvi {

namespace {

// The one name on disk of a file just written at `ruta`: its folder's links are followed, but
// not a link that may have been put at `ruta` itself since.
std::filesystem::path nombre_real_de_nuevo(const std::filesystem::path& ruta) {
  const auto carpeta = ruta.has_parent_path() ? ruta.parent_path() : std::filesystem::path(".");
  return disco().resolver(carpeta) / ruta.filename();
}

}  // namespace

Resultado<ProyectoAbierto> establecer_abierto(Estado& estado, std::filesystem::path ruta,
                                              std::filesystem::path archivo, Proyecto proyecto,
                                              Retencion retencion) {
  anotar_reciente(ruta);
  // The copy is made before the lock is taken, and the project it replaces is dropped after
  // the lock is released, so that the lock is held only for the exchange.
  if (auto cambiado =
          cambiar_apertura(estado, ProyectoAbierto{ruta, proyecto, archivo}, std::move(retencion));
      !cambiado) {
    return fallo(std::move(cambiado.error()));
  }
  return ProyectoAbierto{std::move(ruta), std::move(proyecto), std::move(archivo)};
}

Resultado<ProyectoAbierto> crear_proyecto(Estado& estado, std::filesystem::path ruta,
                                          Institucion institucion, AnioLectivo anio_lectivo,
                                          Configuracion configuracion) {
  ruta = con_extension_proyecto(std::move(ruta));
  if (auto escrito = exigir_texto(institucion.nombre, "el nombre del colegio"); !escrito) {
    return fallo(std::move(escrito.error()));
  }
  if (auto escrito = exigir_texto(anio_lectivo.nombre, "el año escolar"); !escrito) {
    return fallo(std::move(escrito.error()));
  }
  if (auto valida = validar_configuracion(configuracion); !valida) {
    return fallo(std::move(valida.error()));
  }
  Proyecto proyecto;
  proyecto.version = version_proyecto;
  proyecto.institucion = std::move(institucion);
  proyecto.anio_lectivo = std::move(anio_lectivo);
  proyecto.configuracion = std::move(configuracion);
  proyecto.sedes.push_back(Sede{uuid_aleatorio(), std::nullopt, "Sede principal"});
  // The file standing there stays held until the new one, held itself, has replaced it.
  const auto anterior = retener(estado, ruta);
  if (!anterior) return fallo(anterior.error());
  auto guardado = guardar_proyecto(ruta, proyecto);
  if (!guardado) return fallo(std::move(guardado.error()));
  auto archivo = nombre_real_de_nuevo(ruta);
  return establecer_abierto(estado, std::move(ruta), std::move(archivo), std::move(proyecto),
                            std::move(*guardado));
}

Resultado<ProyectoAbierto> abrir_proyecto(Estado& estado, const std::filesystem::path& ruta) {
  // Links are followed here once, before the file is read: what is read, copied and saved is
  // that one file, wherever the links are pointed later. It is held before it is read, so that
  // what is read is what no other Orvi will save over.
  auto archivo = disco().resolver(ruta);
  auto retencion = retener(estado, archivo);
  if (!retencion) return fallo(std::move(retencion.error()));
  auto proyecto = leer_proyecto(archivo);
  if (!proyecto) return fallo(std::move(proyecto.error()));
  // Both folders, the link's and the file's, may hold what a save or a copy cut short left.
  borrar_temporales_abandonados(ruta.parent_path());
  if (archivo.parent_path() != ruta.parent_path()) {
    borrar_temporales_abandonados(archivo.parent_path());
  }
  // The opening copy is a courtesy: a folder where it cannot be made still opens the file.
  (void)copiar_archivo(archivo, copia_de_apertura(ruta));
  return establecer_abierto(estado, ruta, std::move(archivo), std::move(*proyecto),
                            std::move(*retencion));
}

Resultado<ProyectoAbierto> preparar_anio_nuevo(Estado& estado, const std::filesystem::path& origen,
                                               std::filesystem::path ruta, std::string anio,
                                               bool conservar_asignaciones) {
  ruta = con_extension_proyecto(std::move(ruta));
  // Two texts can name one file through a link, a ".." or a letter case that the disk
  // ignores; writing there would overwrite last year's timetable.
  if (mismo_archivo(ruta, origen)) {
    return fallo("Guarda el año nuevo con otro nombre, para no borrar el horario anterior.");
  }
  // Followed once: the bits come from the same file that is read.
  const auto archivo_origen = disco().resolver(origen);
  auto proyecto = leer_proyecto(archivo_origen);
  if (!proyecto) return fallo(std::move(proyecto.error()));
  if (auto escrito = exigir_texto(anio, "el año escolar"); !escrito) {
    return fallo(std::move(escrito.error()));
  }

  // The school, its week and its people stay; what belongs to one school year goes.
  proyecto->anio_lectivo = AnioLectivo{std::nullopt, std::move(anio)};
  proyecto->horario.clear();
  for (auto& grupo : proyecto->grupos) grupo.tamsa_id.reset();
  if (conservar_asignaciones) {
    for (auto& asignacion : proyecto->asignaciones) asignacion.tamsa_id.reset();
  } else {
    proyecto->asignaciones.clear();
  }

  // As for a new project, the file standing there stays held until the new one replaced it.
  const auto anterior = retener(estado, ruta);
  if (!anterior) return fallo(anterior.error());
  // The new year is the same school's data: it is no more readable than last year's file.
  auto guardado = guardar_proyecto(ruta, *proyecto, disco().permisos(archivo_origen));
  if (!guardado) return fallo(std::move(guardado.error()));
  auto archivo = nombre_real_de_nuevo(ruta);
  return establecer_abierto(estado, std::move(ruta), std::move(archivo), std::move(*proyecto),
                            std::move(*guardado));
}

Resultado<Proyecto> restaurar_proyecto(Estado& estado, Proyecto proyecto) {
  return modificar(estado, [&](Proyecto& copia) -> Resultado<> {
    if (auto valida = validar_configuracion(proyecto.configuracion); !valida) return valida;
    copia = std::move(proyecto);
    return {};
  });
}

Resultado<> cerrar_proyecto(Estado& estado) {
  (void)cambiar_apertura(estado, std::nullopt);
  return {};
}

Resultado<std::optional<std::filesystem::path>> archivo_inicial(Estado& estado) {
  auto inicial = estado.ruta_inicial.bloquear();
  if (inicial.envenenado()) return std::optional<std::filesystem::path>();
  return std::exchange(*inicial, std::nullopt);
}

}  // namespace orvi

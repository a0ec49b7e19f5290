#include "proyecto/archivo.hpp"

#include <string>

#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/escritura.hpp"
#include "plataforma/unicode.hpp"
#include "proyecto/recientes.hpp"

namespace orvi {

Resultado<Proyecto> leer_proyecto(const std::filesystem::path& ruta) {
  auto texto = disco().leer_hasta(ruta, maximo_proyecto);
  if (!texto) return fallo("No se pudo abrir el archivo: {}", texto.error());
  if (!es_utf8_valido(*texto)) {
    return fallo("No se pudo abrir el archivo: {}", "stream did not contain valid UTF-8");
  }
  // The reader's own description never reaches the user: a coordinator can do nothing with
  // a line and column, only with knowing that this file is not one Orvi can open.
  auto proyecto = leer_json<Proyecto>(*texto);
  if (!proyecto) return fallo("Este archivo no es un horario de Orvi o está dañado.");
  if (proyecto->version > version_proyecto) {
    return fallo("Este archivo se hizo con una versión más nueva de Orvi. Actualiza Orvi.");
  }
  return proyecto;
}

Resultado<Retencion> guardar_proyecto(const std::filesystem::path& ruta, const Proyecto& proyecto,
                                      std::optional<std::filesystem::perms> permisos) {
  // What the reader refuses is never written: every later change would go into a file that
  // the coordinator could no longer open.
  if (proyecto.version > version_proyecto) {
    return fallo(
        "No se pudo preparar el archivo: este horario es de una versión más nueva de Orvi.");
  }
  // The whole text is ready before the disk is touched, so the file under its own name is
  // only ever replaced whole: until the final move it holds the previous project.
  const auto texto = a_json(proyecto, Estilo::archivo);
  if (!texto) return fallo("No se pudo preparar el archivo: {}", texto.error());
  if (texto->size() > maximo_proyecto) {
    return fallo(
        "No se pudo preparar el archivo: el horario ocuparía más de {} MB, y Orvi no podría "
        "volver a abrirlo.",
        maximo_proyecto >> 20);
  }

  borrar_temporales_abandonados(ruta.parent_path());
  // The move replaces the name itself: a link standing there goes, and what it led to is never
  // touched. Nor is the kernel's guard against another user's link in a shared folder passed
  // by: no link is followed here at all.
  if (!permisos) permisos = disco().permisos(ruta);
  auto temporal = crear_temporal(ruta, con_extension(ruta, "orvi.tmp").filename(), permisos);
  if (!temporal) return fallo("No se pudo guardar en esa carpeta: {}", temporal.error());
  // Held before it takes the project's name, so that another Orvi finds the name held at every
  // moment: by the hold of the file it replaces until the move, by this one after it.
  auto retencion = Retencion::del_descriptor(temporal->archivo);
  if (auto guardado = reemplazar_con(*temporal, *texto, ruta); !guardado) {
    return fallo("No se pudo guardar el archivo: {}", guardado.error());
  }
  return retencion;
}

std::filesystem::path con_extension(const std::filesystem::path& ruta, std::string_view extension) {
  // std::filesystem draws the line between stem and extension exactly where the project
  // files' names need it: ".orvi" and ".." have no extension.
  auto resultado = ruta;
  resultado.replace_extension(std::filesystem::path(extension));
  return resultado;
}

std::filesystem::path con_extension_proyecto(std::filesystem::path ruta) {
  if (ruta.extension() == ".orvi") return ruta;
  ruta += ".orvi";
  return ruta;
}

namespace {

std::filesystem::path ruta_de_copia(const std::filesystem::path& ruta, std::string_view motivo) {
  const auto raiz = utf8_con_reemplazo(ruta.filename().stem().native());
  return ruta.parent_path() / fmt::format("{}.{}.orvi", raiz, motivo);
}

}  // namespace

Resultado<std::filesystem::path> copia_de_seguridad(const ProyectoAbierto& abierto,
                                                    std::string_view motivo) {
  const auto copia = ruta_de_copia(abierto.ruta, motivo);
  if (auto copiado = copiar_archivo(abierto.archivo, copia); !copiado) {
    return fallo("No se pudo hacer la copia de seguridad: {}", copiado.error());
  }
  return copia;
}

std::filesystem::path copia_de_apertura(const std::filesystem::path& ruta) {
  return con_extension(ruta, "orvi.bak");
}

bool mismo_archivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  return misma_ruta(a, b) || disco().mismo_archivo(a, b);
}

Resultado<> exigir_ajeno_al_proyecto(const ProyectoAbierto& abierto,
                                     const std::filesystem::path& destino) {
  const auto& proyecto = abierto.ruta;
  if (mismo_archivo(destino, abierto.archivo) || mismo_archivo(destino, proyecto)) {
    return fallo("Ese archivo es el horario abierto. Elige otro nombre para no borrarlo.");
  }
  for (const auto& copia :
       {copia_de_apertura(proyecto), ruta_de_copia(proyecto, antes_de_plantilla),
        ruta_de_copia(proyecto, antes_de_tamsa)}) {
    if (mismo_archivo(destino, copia)) {
      return fallo(
          "Ese archivo es una copia de seguridad del horario abierto. Elige otro nombre para no "
          "borrarla.");
    }
  }
  return {};
}

}  // namespace orvi

#include "proyecto/estado.hpp"

#include "proyecto/archivo.hpp"
#include "proyecto/recientes.hpp"

namespace orvi {
namespace {

// `ruta`: the file the change was meant for, or null for the project open now, whichever it is.
Resultado<Proyecto> modificar_en(Estado& estado, const std::filesystem::path* ruta,
                                 std::string_view otro_abierto, const Cambio& cambio) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado()) return fallo("Error interno. Cierra y vuelve a abrir Orvi.");
  if (!abierto->has_value()) return fallo("No hay ningún horario abierto.");
  if (ruta != nullptr && !misma_ruta((*abierto)->ruta, *ruta))
    return fallo(std::string(otro_abierto));
  Proyecto copia = (*abierto)->proyecto;
  if (auto cambiado = cambio(copia); !cambiado) return fallo(std::move(cambiado.error()));
  if (auto guardado = guardar_proyecto((*abierto)->ruta, copia); !guardado) {
    return fallo(std::move(guardado.error()));
  }
  (*abierto)->proyecto = std::move(copia);
  return (*abierto)->proyecto;
}

}  // namespace

Resultado<Proyecto> modificar(Estado& estado, const Cambio& cambio) {
  return modificar_en(estado, nullptr, {}, cambio);
}

Resultado<Proyecto> modificar_si_abierto(Estado& estado, const std::filesystem::path& ruta,
                                         std::string_view otro_abierto, const Cambio& cambio) {
  return modificar_en(estado, &ruta, otro_abierto, cambio);
}

Resultado<ProyectoAbierto> proyecto_abierto(Estado& estado) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado()) return fallo("Error interno.");
  if (!abierto->has_value()) return fallo("No hay ningún horario abierto.");
  return **abierto;
}

}  // namespace orvi

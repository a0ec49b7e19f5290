#include "proyecto/estado.hpp"

#include "proyecto/archivo.hpp"

namespace orvi {

Resultado<Proyecto> modificar(Estado& estado, const Cambio& cambio) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado()) return fallo("Error interno. Cierra y vuelve a abrir Orvi.");
  if (!abierto->has_value()) return fallo("No hay ningún horario abierto.");
  Proyecto copia = (*abierto)->proyecto;
  if (auto cambiado = cambio(copia); !cambiado) return fallo(std::move(cambiado.error()));
  if (auto guardado = guardar_proyecto((*abierto)->ruta, copia); !guardado) {
    return fallo(std::move(guardado.error()));
  }
  (*abierto)->proyecto = std::move(copia);
  return (*abierto)->proyecto;
}

Resultado<ProyectoAbierto> proyecto_abierto(Estado& estado) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado()) return fallo("Error interno.");
  if (!abierto->has_value()) return fallo("No hay ningún horario abierto.");
  return **abierto;
}

}  // namespace orvi

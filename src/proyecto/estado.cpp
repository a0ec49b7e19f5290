/*
 * Keeps the open project behind the lock of `actual` and gives callers copies, never references
 * into it. Edits all pass through one routine that changes a copy, saves it and only then stores
 * it. Opening and closing exchange the project, its file hold and the opening counter under that
 * same lock, which lets a change prepared elsewhere find out that its project is gone.
 */
#include "proyecto/estado.hpp"

#include <utility>

#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

// `apertura`: the opening the change was meant for, or null for the one open now, whichever it
// is.
Resultado<Proyecto> modificar_en(Estado& estado, const std::uint64_t* apertura,
                                 std::string_view otro_abierto, const Cambio& cambio) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado()) return fallo("Error interno. Cierra y vuelve a abrir Orvi.");
  if (!abierto->has_value()) return fallo("No hay ningún horario abierto.");
  // Compared with the lock held, so the opening cannot change between this test and the save. A
  // change prepared in opening 4 is refused after a close (5) and a reopening (6).
  if (apertura != nullptr && *apertura != estado.apertura.load()) {
    return fallo(std::string(otro_abierto));
  }
  Proyecto copia = (*abierto)->proyecto;
  if (auto cambiado = cambio(copia); !cambiado) return fallo(std::move(cambiado.error()));
  // Saving comes before the stored project is replaced: if it fails, memory still matches the
  // file.
  auto guardado = guardar_proyecto((*abierto)->archivo, copia);
  if (!guardado) return fallo(std::move(guardado.error()));
  (*abierto)->proyecto = std::move(copia);
  estado.retencion = std::move(*guardado);
  return (*abierto)->proyecto;
}

}  // namespace

Resultado<Proyecto> modificar(Estado& estado, const Cambio& cambio) {
  // A null opening skips the comparison, so the empty text is never shown.
  return modificar_en(estado, nullptr, {}, cambio);
}

Resultado<Proyecto> modificar_si_abierto(Estado& estado, std::uint64_t apertura,
                                         std::string_view otro_abierto, const Cambio& cambio) {
  return modificar_en(estado, &apertura, otro_abierto, cambio);
}

Resultado<CopiaAbierta> copia_abierta(Estado& estado) {
  auto abierto = estado.actual.bloquear();
  if (abierto.envenenado()) return fallo("Error interno.");
  if (!abierto->has_value()) return fallo("No hay ningún horario abierto.");
  // Both values are read under one lock, so the number belongs to the copied project and can later
  // be passed to modificar_si_abierto.
  return CopiaAbierta{**abierto, estado.apertura.load()};
}

Resultado<ProyectoAbierto> proyecto_abierto(Estado& estado) {
  auto copia = copia_abierta(estado);
  if (!copia) return fallo(std::move(copia.error()));
  return std::move(copia->abierto);
}

Resultado<ProyectoAbierto> proyecto_para_exportar(Estado& estado,
                                                  const std::filesystem::path& destino) {
  auto abierto = proyecto_abierto(estado);
  if (!abierto) return fallo(std::move(abierto.error()));
  if (auto ajeno = exigir_ajeno_al_proyecto(*abierto, destino); !ajeno) {
    return fallo(std::move(ajeno.error()));
  }
  return abierto;
}

Resultado<Retencion> retener(Estado& estado, const std::filesystem::path& ruta) {
  // The lambda limits the lock to the call that reads the current hold; it is released before the
  // result is examined.
  auto retenida = [&] {
    auto abierto = estado.actual.bloquear();
    return Retencion::tomar(ruta, estado.retencion);
  }();
  if (!retenida) return fallo("Este horario ya está abierto en otra ventana de Orvi.");
  return std::move(*retenida);
}

Resultado<std::optional<ProyectoAbierto>> cambiar_apertura(Estado& estado,
                                                           std::optional<ProyectoAbierto> nuevo,
                                                           Retencion retencion) {
  auto actual = estado.actual.bloquear();
  if (actual.envenenado()) return fallo("Error interno.");
  // After the two swaps the parameters own the previous project and hold: the project is returned
  // to the caller, and the hold ends with its parameter.
  actual->swap(nuevo);
  std::swap(estado.retencion, retencion);
  estado.apertura.fetch_add(1);
  return nuevo;
}

}  // namespace orvi

#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "modelo/registros.hpp"
#include "modelo/respuestas.hpp"
#include "plataforma/resultado.hpp"
#include "plataforma/retencion.hpp"
#include "proyecto/cerrojo.hpp"

namespace orvi {

// The shared state of the running program, made once at start-up.
struct Estado {
  // Asks a running generation to stop; the job keeps its own reference.
  std::shared_ptr<std::atomic<bool>> cancelar = std::make_shared<std::atomic<bool>>(false);
  // The one open project. The stored project is never changed in place: see modificar.
  Cerrojo<std::optional<ProyectoAbierto>> actual;
  // The project file named on the command line, handed out once by archivo_inicial.
  Cerrojo<std::optional<std::filesystem::path>> ruta_inicial;
  // Admits one generation at a time.
  std::atomic<bool> generando{false};
  // Counts the openings: every project made the open one, and every close, adds one; the
  // edits of the open project, an undo among them, do not. Changed only under the lock of
  // `actual`, so that whoever holds it reads the opening of the project it sees.
  std::atomic<std::uint64_t> apertura{0};
  // The open project's file held for this program, so that another Orvi refuses to open it:
  // each would save its own copy over the other's. Touched only under the lock of `actual`; a
  // save moves it onto the file it writes.
  Retencion retencion;
};

// A copy of the open project with the opening it belongs to.
struct CopiaAbierta {
  ProyectoAbierto abierto;
  std::uint64_t apertura;
};

// A change to the open project, made on a copy; it must not lock `actual` itself.
using Cambio = std::function<Resultado<>(Proyecto&)>;

// The editing step of every command that changes the open project: copy it under the lock,
// apply the change to the copy, save the copy to the project file with the lock still held,
// put it in place and give a copy of it. A refused change or a failed save leaves the stored
// project and its file as they were.
Resultado<Proyecto> modificar(Estado& estado, const Cambio& cambio);

// The same step for a change that was prepared away from the lock from the opening
// `apertura`: when the project has been closed or opened since, even from the same file, it
// fails with `otro_abierto` and changes nothing, since the page has left that opening behind.
Resultado<Proyecto> modificar_si_abierto(Estado& estado, std::uint64_t apertura,
                                         std::string_view otro_abierto, const Cambio& cambio);

// A copy of the open project and its path, for the commands that only read it.
Resultado<ProyectoAbierto> proyecto_abierto(Estado& estado);

// The same copy for a command that writes a file of its own at `destino`: refused when that is
// the project's file or one of its safety copies.
Resultado<ProyectoAbierto> proyecto_para_exportar(Estado& estado,
                                                  const std::filesystem::path& destino);

// Holds the file at `ruta` for this program before it becomes the open project or is written
// as one; refused while another Orvi holds it. The open project's own file is shared with it.
Resultado<Retencion> retener(Estado& estado, const std::filesystem::path& ruta);

// The same copy with its opening, for a change prepared away from the lock.
Resultado<CopiaAbierta> copia_abierta(Estado& estado);

// Makes `nuevo` the open project (nothing, to close it) as a new opening, with the hold of its
// file, and lets the previous hold go; gives the project it replaces, to be dropped after the
// lock is released. Fails only on a poisoned lock.
Resultado<std::optional<ProyectoAbierto>> cambiar_apertura(Estado& estado,
                                                           std::optional<ProyectoAbierto> nuevo,
                                                           Retencion retencion = {});

}  // namespace orvi

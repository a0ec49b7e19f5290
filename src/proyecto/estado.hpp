#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "modelo/registros.hpp"
#include "modelo/respuestas.hpp"
#include "plataforma/resultado.hpp"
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
};

// A change to the open project, made on a copy; it must not lock `actual` itself.
using Cambio = std::function<Resultado<>(Proyecto&)>;

// The editing step of every command that changes the open project: copy it under the lock,
// apply the change to the copy, save the copy to the project file with the lock still held,
// put it in place and give a copy of it. A refused change or a failed save leaves the stored
// project and its file as they were.
Resultado<Proyecto> modificar(Estado& estado, const Cambio& cambio);

// The same step for a change that was prepared away from the lock for the project open at
// `ruta`: when another project has been opened since, it fails with `otro_abierto` and
// changes nothing.
Resultado<Proyecto> modificar_si_abierto(Estado& estado, const std::filesystem::path& ruta,
                                         std::string_view otro_abierto, const Cambio& cambio);

// A copy of the open project and its path, for the commands that only read it.
Resultado<ProyectoAbierto> proyecto_abierto(Estado& estado);

}  // namespace orvi

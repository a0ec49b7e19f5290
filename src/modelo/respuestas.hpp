#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "modelo/formas.hpp"
#include "modelo/registros.hpp"

namespace orvi {

// The open project: the file it was opened from or first written to, and its project.
struct ProyectoAbierto {
  std::filesystem::path ruta;  // as the user named it
  Proyecto proyecto;
  // The one name of that file on disk, with every link on the way to it followed once, when it
  // became the open project: every save goes here, wherever those links lead later. It is no
  // part of the reply.
  std::filesystem::path archivo;
};

// What a template load or an import did: one line per section, and the rows it skipped.
struct ResumenCarga {
  std::vector<std::string> lineas;
  std::vector<std::string> avisos;
};

struct ResultadoCarga {
  Proyecto proyecto;
  ResumenCarga resumen;
  std::filesystem::path copia;  // the safety copy made before the change
};

template <>
inline constexpr auto forma<ProyectoAbierto> = registro("ProyectoAbierto",
                                                        obligatorio("ruta", &ProyectoAbierto::ruta),
                                                        obligatorio("proyecto",
                                                                    &ProyectoAbierto::proyecto));

template <>
inline constexpr auto forma<ResumenCarga> = registro("ResumenCarga",
                                                     obligatorio("lineas", &ResumenCarga::lineas),
                                                     obligatorio("avisos", &ResumenCarga::avisos));

template <>
inline constexpr auto forma<ResultadoCarga> = registro(
    "ResultadoCarga", obligatorio("proyecto", &ResultadoCarga::proyecto),
    obligatorio("resumen", &ResultadoCarga::resumen), obligatorio("copia", &ResultadoCarga::copia));

}  // namespace orvi

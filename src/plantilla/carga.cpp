#include "plantilla/carga.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "hojas/lectura.hpp"
#include "plantilla/filas.hpp"
#include "plantilla/resumen.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

constexpr std::string_view no_se_lee = "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?";

// The data sheets in the order they load, so that the subjects, rooms, groups and teachers of
// a workbook exist when its assignments name them.
struct Seccion {
  std::string_view nombre;
  bool femenino;  // of the words of its summary line
  Resultado<Guardado> (*fila)(Carga&);
};
constexpr std::array<Seccion, 5> secciones = {{{"Asignaturas", true, fila_asignatura},
                                               {"Aulas", true, fila_aula},
                                               {"Grupos", false, fila_grupo},
                                               {"Docentes", false, fila_docente},
                                               {"Asignaciones", true, fila_asignacion}}};

}  // namespace

Resultado<std::vector<HojaPlantilla>> abrir_plantilla(const std::filesystem::path& ruta) {
  // A workbook that asked for more than its budget is one that cannot be read: loading the
  // sheets that fitted would leave out the others without a word.
  auto libro = leer_libro(ruta);
  if (!libro || libro->agotado) return fallo(std::string(no_se_lee));
  std::vector<HojaPlantilla> hojas;
  std::size_t filas = 0;
  for (const Seccion& seccion : secciones) {
    if (auto hoja = leer_hoja_plantilla(*libro, seccion.nombre)) {
      filas += hoja->filas.size();
      hojas.push_back(std::move(*hoja));
    }
  }
  if (filas > maximo_filas_plantilla) return fallo(std::string(no_se_lee));
  if (hojas.empty()) {
    return fallo(
        "Este Excel no es una plantilla de Orvi: no tiene las hojas Asignaturas, Grupos, "
        "Docentes…");
  }
  return hojas;
}

Resultado<ResumenCarga> leer_plantilla(Proyecto& proyecto, std::vector<HojaPlantilla> hojas) {
  // The cells and the header keys are what is left of the workbook's read; the rows spend
  // what they leave.
  Presupuesto presupuesto;
  for (const HojaPlantilla& hoja : hojas) {
    for (const auto& [clave, columna] : hoja.columnas) {
      if (!presupuesto.gastar(sizeof(std::string) + sizeof(columna) + clave.size())) {
        return fallo(std::string(no_se_lee));
      }
    }
    for (const FilaPlantilla& fila : hoja.filas) {
      std::size_t costo = sizeof(FilaPlantilla);
      for (const auto& [columna, valor] : fila.celdas) costo += costo_de_celda(valor);
      if (!presupuesto.gastar(costo)) return fallo(std::string(no_se_lee));
    }
  }
  Carga carga(proyecto, presupuesto);
  ResumenCarga resumen;
  std::vector<SeccionImportada> hechas;
  for (const Seccion& seccion : secciones) {
    const auto hoja = std::find_if(hojas.begin(), hojas.end(), [&](const HojaPlantilla& h) {
      return h.nombre == seccion.nombre;
    });
    if (hoja == hojas.end()) continue;
    carga.hoja = &*hoja;
    carga.tomados.clear();
    SeccionImportada hecha{seccion.nombre, 0, 0, seccion.femenino};
    for (FilaPlantilla& fila : hoja->filas) {
      carga.fila = &fila;
      const auto guardada = seccion.fila(carga);
      if (carga.agotado) return fallo(std::string(no_se_lee));
      // What the row named is in the project now, or in its message.
      std::vector<std::pair<std::uint32_t, ValorCelda>>().swap(fila.celdas);
      if (!guardada) {
        resumen.avisos.push_back(
            fmt::format("{}, fila {}: {}", seccion.nombre, fila.numero_fila, guardada.error()));
      } else if (*guardada == Guardado::nuevo) {
        ++hecha.nuevos;
      } else {
        ++hecha.actualizados;
      }
    }
    hechas.push_back(hecha);
  }
  resumen.lineas = lineas_resumen(hechas);
  if (resumen.lineas.empty())
    resumen.lineas.emplace_back("La plantilla no tenía datos para cargar.");
  return resumen;
}

Resultado<ResultadoCarga> cargar_plantilla(Estado& estado, const std::filesystem::path& ruta) {
  const auto abierto = proyecto_abierto(estado);
  if (!abierto) return fallo(abierto.error());
  auto copia = copia_de_seguridad(*abierto, antes_de_plantilla);
  if (!copia) return fallo(std::move(copia.error()));
  // The workbook is read before the lock is taken: whatever it holds, the project's lock is
  // not held while it is read. Its refusal comes after the lock's own checks, as the load's.
  auto hojas = abrir_plantilla(ruta);
  ResumenCarga resumen;
  auto proyecto = modificar(estado, [&](Proyecto& copia_proyecto) -> Resultado<> {
    if (!hojas) return fallo(hojas.error());
    auto leida = leer_plantilla(copia_proyecto, std::move(*hojas));
    if (!leida) return fallo(std::move(leida.error()));
    resumen = std::move(*leida);
    return {};
  });
  if (!proyecto) return fallo(std::move(proyecto.error()));
  return ResultadoCarga{std::move(*proyecto), std::move(resumen), std::move(*copia)};
}

}  // namespace orvi

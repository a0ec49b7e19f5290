// Loading the data template of the largest invented school (about 1,200 rows) back into it,
// as the command does it: the workbook read into texts, then every row matched and stored.
// And the largest template that a load accepts, every row a new teacher, as the bound of what
// a hostile workbook can cost; and small ones of three sheets of names of 9 KB each.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "apoyo/libros_hostiles.hpp"
#include "apoyo/temporal.hpp"
#include "hojas/libro.hpp"
#include "plantilla/carga.hpp"
#include "plantilla/escritura.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

Proyecto grande() {
  auto proyecto = leer_proyecto(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi");
  if (!proyecto) std::abort();
  return std::move(*proyecto);
}

void cargar(benchmark::State& estado, const Proyecto& proyecto,
            const std::filesystem::path& libro) {
  for (auto _ : estado) {
    Proyecto copia = proyecto;
    auto hojas = abrir_plantilla(libro);
    if (!hojas) std::abort();
    const auto resumen = leer_plantilla(copia, std::move(*hojas));
    if (!resumen) std::abort();
    benchmark::DoNotOptimize(resumen);
  }
}

void BM_CargarPlantillaGrande(benchmark::State& estado) {
  const prueba::CarpetaTemporal carpeta;
  const Proyecto proyecto = grande();
  if (!escribir_plantilla(proyecto, carpeta / "plantilla.xlsx")) std::abort();
  cargar(estado, proyecto, carpeta / "plantilla.xlsx");
}
BENCHMARK(BM_CargarPlantillaGrande)->Unit(benchmark::kMillisecond);

void BM_CargarLaPlantillaMasLarga(benchmark::State& estado) {
  const prueba::CarpetaTemporal carpeta;
  auto libro = Libro::crear();
  auto hoja = libro->agregar_hoja("Docentes");
  if (!hoja || !hoja->texto(0, 0, "Nombres") || !hoja->texto(0, 1, "Apellidos")) std::abort();
  for (std::uint32_t fila = 1; fila <= maximo_filas_plantilla; ++fila) {
    if (!hoja->texto(fila, 0, "Docente") || !hoja->texto(fila, 1, std::to_string(fila) + "ª")) {
      std::abort();
    }
  }
  if (!libro->guardar(carpeta / "larga.xlsx")) std::abort();
  cargar(estado, grande(), carpeta / "larga.xlsx");
}
BENCHMARK(BM_CargarLaPlantillaMasLarga)->Unit(benchmark::kMillisecond);

// Three sheets of names of 9 KB: 3,300 rows each ask for more than a workbook's budget and
// are refused; 1,350 rows each are about the most of them that a load takes.
void BM_CargarNombresLargos(benchmark::State& estado) {
  const prueba::CarpetaTemporal carpeta;
  const auto filas = static_cast<std::size_t>(estado.range(0));
  std::ofstream(carpeta / "largos.xlsx", std::ios::binary)
      << prueba::plantilla_de_nombres_largos(filas, 9000);
  const Proyecto proyecto = grande();
  for (auto _ : estado) {
    Proyecto copia = proyecto;
    auto hojas = abrir_plantilla(carpeta / "largos.xlsx");
    if (hojas) benchmark::DoNotOptimize(leer_plantilla(copia, std::move(*hojas)));
    benchmark::DoNotOptimize(hojas);
  }
}
BENCHMARK(BM_CargarNombresLargos)->Arg(3300)->Arg(1350)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvi

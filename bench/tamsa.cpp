// The exchange with Tamsa on the largest invented school, each measured as the command runs it:
//   ImportarPorNombre  a file of the whole school into the school itself, before any element
//                      carries a Tamsa id: every item is adopted by its name (the first import);
//   ImportarPorId      the same file again: every item found by its Tamsa id;
//   ImportarAlLimite   a file at the reader's limits (1,000 groups in one site, 5,000
//                      teachers, 10,000 assignments), all new: about the longest an import
//                      may take;
//   Exportar           the timetable file of the school with every class placed.
// Each import includes its safety copy and the save of the project.
// Run: build/bench/banco_tamsa --benchmark_min_time=2

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "apoyo/horario_lleno.hpp"
#include "apoyo/temporal.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/proyectos.hpp"
#include "tamsa/horario.hpp"
#include "tamsa/importar.hpp"

namespace orvi {
namespace {

[[noreturn]] void abandonar(const std::string& motivo) {
  std::fprintf(stderr, "%s\n", motivo.c_str());
  std::exit(1);
}

Proyecto grande() {
  const auto texto = disco().leer(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi");
  if (!texto) abandonar(texto.error());
  auto proyecto = leer_json<Proyecto>(*texto);
  if (!proyecto) abandonar(proyecto.error());
  return std::move(*proyecto);
}

// What Tamsa would send for the school: its elements under Tamsa's own ids, by the same names.
ArchivoTamsa archivo_de(const Proyecto& p) {
  ArchivoTamsa a;
  a.formato = "tamsa-orvi";
  a.version = 1;
  std::unordered_map<Uuid, Uuid, HashUuid> de_tamsa;
  const auto tamsa = [&](const Uuid& id) {
    auto [posicion, nuevo] = de_tamsa.try_emplace(id);
    if (nuevo) posicion->second = uuid_aleatorio();
    return posicion->second;
  };
  a.institucion = ItemTamsa{uuid_aleatorio(), p.institucion.nombre};
  for (const auto& s : p.sedes) a.sedes.push_back({tamsa(s.id), s.nombre});
  for (const auto& r : p.areas) a.areas.push_back({tamsa(r.id), r.nombre});
  for (const auto& s : p.asignaturas) {
    a.asignaturas.push_back({tamsa(s.id), s.nombre, s.abreviatura,
                             s.area_id ? std::optional(tamsa(*s.area_id)) : std::nullopt});
  }
  for (const auto& g : p.grupos) {
    a.grupos.push_back({tamsa(g.id), tamsa(g.sede_id), std::nullopt, g.grado, g.nombre});
  }
  for (const auto& d : p.docentes) a.docentes.push_back({tamsa(d.id), d.nombres, d.apellidos});
  for (const auto& s : p.asignaciones) {
    a.asignaciones.push_back({tamsa(s.id), tamsa(s.asignatura_id), tamsa(s.grupo_id),
                              tamsa(s.docente_id), s.intensidad_horaria});
  }
  return a;
}

// As many new groups, teachers and assignments as the reader lets through.
ArchivoTamsa archivo_al_limite(const Proyecto& p) {
  ArchivoTamsa a = archivo_de(p);
  a.grupos.clear();
  a.docentes.clear();
  a.asignaciones.clear();
  const Uuid sede = a.sedes.front().id;
  const Uuid asignatura = a.asignaturas.front().id;
  for (int i = 0; i < 1'000; ++i) {
    a.grupos.push_back({uuid_aleatorio(), sede, std::nullopt, "Grado", std::to_string(i)});
  }
  for (int i = 0; i < 5'000; ++i) {
    a.docentes.push_back({uuid_aleatorio(), "Docente", std::to_string(i)});
  }
  for (int i = 0; i < 10'000; ++i) {
    a.asignaciones.push_back(
        {uuid_aleatorio(), asignatura, a.grupos[i % 1'000].id, a.docentes[i % 5'000].id, 1});
  }
  return a;
}

struct Preparado {
  prueba::CarpetaTemporal carpeta;
  Estado estado;
  std::filesystem::path ruta = carpeta / "grande.orvi";
  std::filesystem::path tamsa = carpeta / "tamsa.json";

  explicit Preparado(const ArchivoTamsa& archivo) {
    abrir();
    const auto texto = a_json(archivo, Estilo::archivo);
    if (!texto || !escribir_en(tamsa, *texto)) abandonar("could not write the Tamsa file");
  }
  void abrir() {
    if (!guardar_proyecto(ruta, grande()) || !abrir_proyecto(estado, ruta)) {
      abandonar("could not open the school");
    }
  }
  static bool escribir_en(const std::filesystem::path& ruta, const std::string& texto) {
    auto& d = disco();
    const auto archivo = d.abrir_para_escribir(ruta);
    if (!archivo) return false;
    const bool escrito = d.escribir(*archivo, texto).has_value();
    d.cerrar(*archivo);
    return escrito;
  }
};

void importar(benchmark::State& medida, const ArchivoTamsa& archivo, bool ya_importado) {
  Preparado preparado(archivo);
  const auto bytes = std::filesystem::file_size(preparado.tamsa);
  if (ya_importado) (void)importar_archivo_tamsa(preparado.estado, preparado.tamsa);
  std::size_t avisos = 0;
  for (auto _ : medida) {
    if (!ya_importado) {
      medida.PauseTiming();
      preparado.abrir();
      medida.ResumeTiming();
    }
    const auto resultado = importar_archivo_tamsa(preparado.estado, preparado.tamsa);
    if (!resultado) {
      medida.SkipWithError(resultado.error().c_str());
      return;
    }
    avisos = resultado->resumen.avisos.size();
  }
  medida.counters["bytes"] = static_cast<double>(bytes);
  medida.counters["avisos"] = static_cast<double>(avisos);
}

void ImportarPorNombre(benchmark::State& medida) { importar(medida, archivo_de(grande()), false); }
void ImportarPorId(benchmark::State& medida) { importar(medida, archivo_de(grande()), true); }
void ImportarAlLimite(benchmark::State& medida) {
  importar(medida, archivo_al_limite(grande()), false);
}

void Exportar(benchmark::State& medida) {
  Proyecto completo = grande();
  prueba::llenar_horario(completo);
  prueba::CarpetaTemporal carpeta;
  Estado estado;
  if (!guardar_proyecto(carpeta / "grande.orvi", completo) ||
      !abrir_proyecto(estado, carpeta / "grande.orvi")) {
    abandonar("could not open the school");
  }
  const auto destino = carpeta / "para-tamsa.json";
  std::size_t filas = 0;
  for (auto _ : medida) {
    const auto respuesta = escribir_archivo_tamsa(estado, destino);
    if (!respuesta) {
      medida.SkipWithError(respuesta.error().c_str());
      return;
    }
    filas = respuesta->clases;
  }
  medida.counters["clases"] = static_cast<double>(filas);
  medida.counters["bytes"] = static_cast<double>(std::filesystem::file_size(destino));
}

BENCHMARK(ImportarPorNombre)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportarPorId)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportarAlLimite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Exportar)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvi

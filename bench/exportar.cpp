// The exports of the largest invented school, all five kinds of view, and of that school
// copied two and four times over, to see time and memory grow with the output.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "apoyo/horario_lleno.hpp"
#include "apoyo/temporal.hpp"
#include "exportar/excel.hpp"
#include "exportar/pdf_paginas.hpp"
#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

constexpr Opciones todo{true, true, true, true, true};

Proyecto leer_grande() {
  const auto texto = disco().leer(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi");
  if (!texto) std::abort();
  auto proyecto = leer_json<Proyecto>(*texto);
  if (!proyecto) std::abort();
  return std::move(*proyecto);
}

// The school with its groups, teachers, rooms and assignments `veces` times over, each copy
// with ids and names of its own, and a full timetable.
Proyecto escuela(int veces) {
  const Proyecto base = leer_grande();
  Proyecto p = base;
  for (int k = 2; k <= veces; ++k) {
    std::map<Uuid, Uuid> nuevo;
    const auto id = [&](const Uuid& viejo) {
      auto [posicion, creado] = nuevo.emplace(viejo, Uuid{});
      if (creado) posicion->second = uuid_aleatorio();
      return posicion->second;
    };
    const auto sufijo = " " + std::to_string(k);
    for (auto g : base.grupos) {
      g.id = id(g.id);
      if (g.aula_id) g.aula_id = id(*g.aula_id);
      g.nombre += sufijo;
      p.grupos.push_back(g);
    }
    for (auto d : base.docentes) {
      d.id = id(d.id);
      d.apellidos += sufijo;
      p.docentes.push_back(d);
    }
    for (auto a : base.aulas) {
      a.id = id(a.id);
      a.nombre += sufijo;
      p.aulas.push_back(a);
    }
    for (auto a : base.asignaciones) {
      a.id = id(a.id);
      a.grupo_id = id(a.grupo_id);
      a.docente_id = id(a.docente_id);
      for (auto& g : a.grupos_extra) g = id(g);
      for (auto& d : a.docentes_extra) d = id(d);
      p.asignaciones.push_back(a);
    }
  }
  p.horario.clear();
  prueba::llenar_horario(p);
  return p;
}

const Proyecto& escuela_en_memoria(int veces) {
  static std::map<int, Proyecto> hechas;
  auto encontrada = hechas.find(veces);
  if (encontrada == hechas.end()) encontrada = hechas.emplace(veces, escuela(veces)).first;
  return encontrada->second;
}

// The process's peak resident memory since the last call, in MB: Linux keeps the peak in
// VmHWM of /proc/self/status and starts it again from the present size when "5" is written to
// /proc/self/clear_refs.
double pico_mb() {
  std::ifstream estado("/proc/self/status");
  double kb = 0;
  for (std::string linea; std::getline(estado, linea);) {
    if (linea.starts_with("VmHWM:")) kb = std::stod(linea.substr(6));
  }
  std::ofstream("/proc/self/clear_refs") << "5";
  return kb / 1024;
}

void medir(benchmark::State& estado, auto escribir, const char* extension) {
  const Proyecto& p = escuela_en_memoria(static_cast<int>(estado.range(0)));
  prueba::CarpetaTemporal carpeta;
  const auto ruta = carpeta / (std::string("horario.") + extension);
  const double antes = pico_mb();  // the school in memory, and whatever came before
  std::size_t piezas = 0;
  for (auto _ : estado) {
    const auto hecho = escribir(p, todo, ruta);
    if (!hecho) {
      estado.SkipWithError(hecho.error().c_str());
      return;
    }
    piezas = *hecho;
  }
  const auto bytes = std::filesystem::file_size(ruta);
  estado.SetBytesProcessed(static_cast<std::int64_t>(bytes) * estado.iterations());
  estado.SetComplexityN(static_cast<std::int64_t>(bytes));
  estado.counters["clases"] = static_cast<double>(p.horario.size());
  estado.counters["piezas"] = static_cast<double>(piezas);
  estado.counters["bytes"] = static_cast<double>(bytes);
  estado.counters["memoria_max_mb"] = pico_mb();
  estado.counters["memoria_antes_mb"] = antes;
}

void Pdf(benchmark::State& estado) {
  medir(
      estado,
      [](const Proyecto& p, const Opciones& o, const std::filesystem::path& r) {
        return escribir_pdf(p, o, r, "29/12/2026");
      },
      "pdf");
}

void Libro(benchmark::State& estado) { medir(estado, escribir_excel, "xlsx"); }

BENCHMARK(Pdf)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Libro)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvi

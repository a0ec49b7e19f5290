// The generator on whole schools: for each project file (or made school) and seed, a generation
// under the given budget, and what it gives: missing classes, penalty, teacher gaps, annealing
// steps a second, peak memory, and how far the budget and a stop request were kept.
//
//   banco_generador [--segundos 15] [--semillas 1,3,5,7,9] [--detener 2.5] [--reloj-falso MS]
//   ARCHIVO|hecho:GRUPOS:CARGA ...
//
// --reloj-falso MS replaces the clock by one that advances MS milliseconds at each reading: the
// search then takes the same steps on any machine, however loaded, so two builds can be
// compared step for step (the annealing reads the clock every 512 steps). The "timetable"
// column is a fingerprint of the generated classes (all but their new random ids): a change that
// only makes the search faster keeps it, and the penalty, for every seed under a fake clock.
//
// hecho:286:1 is a made school of about 10,000 lessons; hecho:286:2 holds twice what fits.
// Measure on a quiet machine.

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "colegio_hecho.hpp"
#include "generador/generador.hpp"
#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace {

// Every allocation of the program is counted, so a run's peak is the most the generator held
// at once above what was live when it started.
std::atomic<std::size_t> vivos{0};
std::atomic<std::size_t> pico{0};

void* reservar(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t ahora = vivos += malloc_usable_size(p);
  std::size_t anterior = pico.load();
  while (ahora > anterior && !pico.compare_exchange_weak(anterior, ahora)) {
  }
  return p;
}

void liberar(void* p) noexcept {
  if (p == nullptr) return;
  vivos -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return reservar(n); }
void* operator new[](std::size_t n) { return reservar(n); }
void operator delete(void* p) noexcept { liberar(p); }
void operator delete[](void* p) noexcept { liberar(p); }
void operator delete(void* p, std::size_t) noexcept { liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { liberar(p); }

namespace {

using Clock = std::chrono::steady_clock;

struct Corrida {
  std::uint64_t faltan = 0, puntaje = 0, huecos = 0, pasos = 0, huella = 0;
  double pasos_por_segundo = 0, megas = 0, sobra = 0;  // sobra: seconds past the budget or stop
};

orvi::Resultado<orvi::Proyecto> cargar(const std::string& nombre) {
  unsigned grupos = 0, carga = 0;
  if (std::sscanf(nombre.c_str(), "hecho:%u:%u", &grupos, &carga) == 2) {
    return orvi::colegio_hecho(grupos, carga);
  }
  auto texto = orvi::disco().leer(nombre);
  if (!texto) return orvi::fallo(std::move(texto.error()));
  return orvi::leer_json<orvi::Proyecto>(*texto);
}

// FNV-1a over where each class stands, in list order.
std::uint64_t huella_de(const std::vector<orvi::Clase>& clases) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const auto mezclar = [&](std::uint8_t byte) {
    h ^= byte;
    h *= 0x100000001b3ULL;
  };
  for (const orvi::Clase& clase : clases) {
    for (const std::uint8_t byte : clase.asignacion_id.bytes) mezclar(byte);
    mezclar(static_cast<std::uint8_t>(clase.dia));
    mezclar(static_cast<std::uint8_t>(clase.hora));
    mezclar(clase.aula_id ? 1 : 0);
    if (clase.aula_id) {
      for (const std::uint8_t byte : clase.aula_id->bytes) mezclar(byte);
    }
    mezclar(clase.fijada ? 1 : 0);
  }
  return h;
}

Corrida generar(const orvi::Proyecto& proyecto, std::uint32_t segundos, std::uint64_t semilla,
                double detener_a, double reloj_falso) {
  std::atomic<bool> cancelar{false};
  std::atomic<bool> terminado{false};
  orvi::Medidas medidas;
  const std::size_t base = vivos.load();
  pico = base;
  const auto comienzo = Clock::now();
  std::thread parada;
  if (detener_a > 0) {
    parada = std::thread([&] {
      const auto momento = comienzo + std::chrono::duration<double>(detener_a);
      while (!terminado && Clock::now() < momento)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      cancelar = true;
    });
  }
  std::chrono::nanoseconds falso{0};
  const auto paso = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::duration<double, std::milli>(reloj_falso));
  const orvi::Reloj reloj = reloj_falso > 0 ? orvi::Reloj([&] { return falso += paso; })
                                            : orvi::Reloj(orvi::reloj_monotono);
  auto resultado =
      orvi::calcular_horario(proyecto, segundos, cancelar, {}, semilla, reloj, &medidas);
  const double transcurrido = std::chrono::duration<double>(Clock::now() - comienzo).count();
  terminado = true;
  if (parada.joinable()) parada.join();
  Corrida corrida;
  corrida.megas = static_cast<double>(pico - base) / (1024.0 * 1024.0);
  const double presupuesto = std::clamp<std::uint32_t>(segundos, 3, 600);
  corrida.sobra = transcurrido - (detener_a > 0 ? std::min(detener_a, presupuesto) : presupuesto);
  if (!resultado) {
    std::fprintf(stderr, "%s\n", resultado.error().c_str());
    std::exit(1);
  }
  corrida.faltan = resultado->resumen.total - resultado->resumen.colocadas;
  corrida.puntaje = resultado->resumen.puntaje;
  corrida.huecos = resultado->resumen.huecos_docentes;
  const double mejora = std::chrono::duration<double>(medidas.tiempo_mejora).count();
  corrida.pasos = medidas.pasos;
  corrida.huella = huella_de(resultado->clases);
  corrida.pasos_por_segundo = mejora > 0 ? static_cast<double>(medidas.pasos) / mejora : 0;
  return corrida;
}

template <class T>
T mediana(std::vector<T> valores) {
  std::sort(valores.begin(), valores.end());
  return valores[valores.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t segundos = 15;
  // The search sets a seed's lowest bit, so 2 would replay 3: the default seeds are odd.
  std::vector<std::uint64_t> semillas{1, 3, 5, 7, 9};
  double detener_a = 0;
  double reloj_falso = 0;
  std::vector<std::string> archivos;
  for (int i = 1; i < argc; ++i) {
    const std::string argumento = argv[i];
    if (argumento == "--segundos" && i + 1 < argc) {
      segundos = static_cast<std::uint32_t>(std::stoul(argv[++i]));
    } else if (argumento == "--semillas" && i + 1 < argc) {
      semillas.clear();
      for (const char* p = argv[++i]; *p;) {
        char* fin = nullptr;
        semillas.push_back(std::strtoull(p, &fin, 10));
        p = *fin == ',' ? fin + 1 : fin;
      }
    } else if (argumento == "--detener" && i + 1 < argc) {
      detener_a = std::stod(argv[++i]);
    } else if (argumento == "--reloj-falso" && i + 1 < argc) {
      reloj_falso = std::stod(argv[++i]);
    } else {
      archivos.push_back(argumento);
    }
  }
  if (archivos.empty() || semillas.empty()) {
    std::fprintf(stderr,
                 "usage: %s [--segundos S] [--semillas A,B,...] [--detener S] [--reloj-falso MS] "
                 "FILE|hecho:GROUPS:LOAD ...\n",
                 argv[0]);
    return 2;
  }
  fmt::print("{:<28} {:>6} {:>7} {:>7} {:>7} {:>12} {:>11} {:>8} {:>7} {:>16}\n", "school", "seed",
             "missing", "penalty", "gaps", "steps/s", "steps", "peak MB", "late s", "timetable");
  for (const std::string& archivo : archivos) {
    auto proyecto = cargar(archivo);
    if (!proyecto) {
      std::fprintf(stderr, "%s: %s\n", archivo.c_str(), proyecto.error().c_str());
      return 1;
    }
    std::vector<Corrida> corridas;
    for (const std::uint64_t semilla : semillas) {
      corridas.push_back(generar(*proyecto, segundos, semilla, detener_a, reloj_falso));
      const Corrida& c = corridas.back();
      fmt::print("{:<28} {:>6} {:>7} {:>7} {:>7} {:>12.0f} {:>11} {:>8.1f} {:>7.3f} {:016x}\n",
                 archivo, semilla, c.faltan, c.puntaje, c.huecos, c.pasos_por_segundo, c.pasos,
                 c.megas, c.sobra, c.huella);
      std::fflush(stdout);
    }
    const auto campo = [&](auto miembro) {
      std::vector<std::decay_t<decltype(corridas[0].*miembro)>> valores;
      valores.reserve(corridas.size());
      for (const Corrida& c : corridas) valores.push_back(c.*miembro);
      return mediana(valores);
    };
    double peor = 0;
    for (const Corrida& c : corridas) peor = std::max(peor, c.sobra);
    fmt::print(
        "{:<28} {:>6} {:>7} {:>7} {:>7} {:>12.0f} {:>8.1f} {:>7.3f}  (medians; late: worst)\n",
        archivo, "median", campo(&Corrida::faltan), campo(&Corrida::puntaje),
        campo(&Corrida::huecos), campo(&Corrida::pasos_por_segundo), campo(&Corrida::megas), peor);
  }
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  fmt::print("process peak resident memory: {:.1f} MB\n",
             static_cast<double>(uso.ru_maxrss) / 1024.0);
  return 0;
}

// The core's costs on the example schools with their full timetables, each measured from the
// message to the reply as the page sees it:
//   Edicion     one edit (pin and unpin a class) with its save;
//   Escritura   a bare write, sync and rename of the same bytes: the floor under an edit;
//   Revision    revisar_horario;
//   Apertura    abrir_proyecto.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "comandos/comandos.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

const char* const colegios[] = {"pequeno", "mediano", "grande"};

class AnfitrionMudo : public Anfitrion {
 public:
  void emitir(std::string_view, std::string) override {}
};

struct Banco {
  explicit Banco(const char* colegio)
      : carpeta(std::filesystem::temp_directory_path() / ("orvi-banco-" + std::to_string(::getpid()))),
        ruta(carpeta / (std::string(colegio) + ".orvi")) {
    std::filesystem::create_directories(carpeta);
    std::filesystem::copy_file(std::filesystem::path(ORVI_COLEGIOS) / (std::string(colegio) + ".orvi"),
                               ruta, std::filesystem::copy_options::overwrite_existing);
    ::setenv("XDG_DATA_HOME", carpeta.c_str(), 1);
  }
  ~Banco() { std::filesystem::remove_all(carpeta); }

  Respuesta llamar(const std::string& mensaje) {
    const auto valor = nlohmann::json::parse(mensaje);
    Respuesta respuesta = fallo("sin respuesta");
    atender_llamada(contexto, valor["comando"].get_ref<const std::string&>(), valor["argumentos"],
                    [&](Respuesta r) { respuesta = std::move(r); });
    return respuesta;
  }

  std::filesystem::path carpeta;
  std::filesystem::path ruta;
  Estado estado;
  AnfitrionMudo anfitrion;
  Contexto contexto{estado, anfitrion};
};

std::string abrir(const Banco& banco) {
  return R"({"comando":"abrir_proyecto","argumentos":{"ruta":")" + banco.ruta.string() + R"("}})";
}

void Edicion(benchmark::State& state) {
  Banco banco(colegios[state.range(0)]);
  const auto abierto = nlohmann::json::parse(*banco.llamar(abrir(banco)));
  const std::string id = abierto["proyecto"]["horario"][0]["id"];
  bool fijada = true;
  for (auto _ : state) {
    auto respuesta = banco.llamar(R"({"comando":"fijar_clase","argumentos":{"id":")" + id +
                                  R"(","fijada":)" + (fijada ? "true" : "false") + "}}");
    if (!respuesta) state.SkipWithError(respuesta.error().c_str());
    benchmark::DoNotOptimize(respuesta);
    fijada = !fijada;
  }
}

void Escritura(benchmark::State& state) {
  Banco banco(colegios[state.range(0)]);
  const std::string texto = *disco().leer(banco.ruta);
  const auto temporal = banco.ruta.string() + ".tmp";
  for (auto _ : state) {
    const int archivo = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (::write(archivo, texto.data(), texto.size()) != static_cast<ssize_t>(texto.size())) {
      state.SkipWithError("write");
    }
    ::fsync(archivo);
    ::close(archivo);
    std::rename(temporal.c_str(), banco.ruta.c_str());
  }
}

void Revision(benchmark::State& state) {
  Banco banco(colegios[state.range(0)]);
  banco.llamar(abrir(banco));
  for (auto _ : state) {
    auto respuesta = banco.llamar(R"({"comando":"revisar_horario","argumentos":{}})");
    benchmark::DoNotOptimize(respuesta);
  }
}

void Apertura(benchmark::State& state) {
  Banco banco(colegios[state.range(0)]);
  const std::string mensaje = abrir(banco);
  for (auto _ : state) {
    auto respuesta = banco.llamar(mensaje);
    if (!respuesta) state.SkipWithError(respuesta.error().c_str());
    benchmark::DoNotOptimize(respuesta);
  }
}

BENCHMARK(Edicion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Escritura)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Revision)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Apertura)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvi

BENCHMARK_MAIN();

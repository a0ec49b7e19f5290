// The core's costs on the example schools with every class placed, each measured from the
// message to the reply as the page sees it:
//   Edicion     one edit (pin or unpin a class) with its save;
//   Escritura   a bare write, sync and rename of the same bytes: the floor under an edit;
//   Revision    revisar_horario;
//   Apertura    abrir_proyecto.
// Run: build/bench/banco_nucleo --benchmark_min_time=2

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "comandos/comandos.hpp"
#include "horario/colocacion.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

const char* const colegios[] = {"pequeno", "mediano", "grande"};

[[noreturn]] void abandonar(const std::string& motivo) {
  std::fprintf(stderr, "%s\n", motivo.c_str());
  std::exit(1);
}

// The school with every class of every assignment placed: each group's slots are filled in
// turn, spread over the days, and each class is roomed as a hand placement would room it.
// Teachers and rooms are not looked at, so the review has plenty to report.
Proyecto colegio_completo(const char* nombre) {
  const auto ruta = std::filesystem::path(ORVI_COLEGIOS) / (std::string(nombre) + ".orvi");
  const auto texto = disco().leer(ruta);
  if (!texto) abandonar(texto.error());
  auto proyecto = leer_json<Proyecto>(*texto);
  if (!proyecto) abandonar(proyecto.error());

  const auto& dias = proyecto->configuracion.dias;
  std::unordered_map<Uuid, std::size_t, HashUuid> siguiente;
  for (const Asignacion& asignacion : proyecto->asignaciones) {
    const std::size_t horas = jornada_del_grupo(*proyecto, asignacion.grupo_id).horas.size();
    for (int i = 0; i < asignacion.intensidad_horaria; ++i) {
      const std::size_t franja = siguiente[asignacion.grupo_id]++ % (dias.size() * horas);
      const Dia dia = dias[franja % dias.size()];
      const auto hora = static_cast<std::uint8_t>(franja / dias.size());
      proyecto->horario.push_back(
          Clase{.id = uuid_aleatorio(),
                .asignacion_id = asignacion.id,
                .dia = dia,
                .hora = hora,
                .aula_id = elegir_aula(*proyecto, asignacion.asignatura_id, asignacion.grupo_id,
                                       dia, hora, std::nullopt),
                .fijada = false});
    }
  }
  return std::move(*proyecto);
}

class AnfitrionMudo : public Anfitrion {
 public:
  void emitir(std::string_view, std::string) override {}
};

// A copy of the full school in a folder of its own, which is also the data folder, and the
// command layer that opens it.
class Banco {
 public:
  explicit Banco(const char* colegio)
      : carpeta_(std::filesystem::temp_directory_path() /
                 ("orvi-banco-" + std::to_string(::getpid()))),
        ruta_(carpeta_ / (std::string(colegio) + ".orvi")) {
    std::filesystem::create_directories(carpeta_);
    ::setenv("XDG_DATA_HOME", carpeta_.c_str(), 1);
    const auto texto = a_json(colegio_completo(colegio), Estilo::archivo);
    if (!texto) abandonar(texto.error());
    std::ofstream(ruta_, std::ios::binary) << *texto;
    bytes_ = texto->size();
  }
  ~Banco() {
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
  }

  std::string llamar(const std::string& mensaje) {
    const auto valor = nlohmann::json::parse(mensaje);
    Respuesta respuesta = fallo("sin respuesta");
    atender_llamada(contexto_, valor["comando"].get_ref<const std::string&>(), valor["argumentos"],
                    [&](Respuesta r) { respuesta = std::move(r); });
    if (!respuesta) abandonar(respuesta.error());
    return std::move(*respuesta);
  }

  std::string abrir() const {
    return R"({"comando":"abrir_proyecto","argumentos":{"ruta":")" + ruta_.string() + R"("}})";
  }

  const std::filesystem::path& ruta() const { return ruta_; }
  void contar(benchmark::State& estado) const {
    estado.counters["bytes"] = static_cast<double>(bytes_);
  }

 private:
  std::filesystem::path carpeta_;
  std::filesystem::path ruta_;
  std::size_t bytes_ = 0;
  Estado estado_;
  AnfitrionMudo anfitrion_;
  Tareas tareas_;
  Contexto contexto_{estado_, anfitrion_, tareas_};
};

void Edicion(benchmark::State& estado) {
  Banco banco(colegios[estado.range(0)]);
  const auto abierto = nlohmann::json::parse(banco.llamar(banco.abrir()));
  const std::string id = abierto["proyecto"]["horario"][0]["id"];
  bool fijada = true;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(banco.llamar(R"({"comando":"fijar_clase","argumentos":{"id":")" + id +
                                          R"(","fijada":)" + (fijada ? "true" : "false") + "}}"));
    fijada = !fijada;
  }
  banco.contar(estado);
}

void Escritura(benchmark::State& estado) {
  Banco banco(colegios[estado.range(0)]);
  const auto texto = disco().leer(banco.ruta());
  if (!texto) abandonar(texto.error());
  const auto temporal = std::filesystem::path(banco.ruta()).concat(".tmp");
  for (auto _ : estado) {
    const auto archivo = disco().abrir_para_escribir(temporal);
    if (!archivo) abandonar(archivo.error());
    if (!disco().escribir(*archivo, *texto) || !disco().sincronizar(*archivo)) abandonar("write");
    disco().cerrar(*archivo);
    if (!disco().reemplazar(temporal, banco.ruta())) abandonar("rename");
  }
  banco.contar(estado);
}

void Revision(benchmark::State& estado) {
  Banco banco(colegios[estado.range(0)]);
  banco.llamar(banco.abrir());
  for (auto _ : estado) {
    benchmark::DoNotOptimize(banco.llamar(R"({"comando":"revisar_horario","argumentos":{}})"));
  }
  banco.contar(estado);
}

void Apertura(benchmark::State& estado) {
  Banco banco(colegios[estado.range(0)]);
  const std::string mensaje = banco.abrir();
  for (auto _ : estado) benchmark::DoNotOptimize(banco.llamar(mensaje));
  banco.contar(estado);
}

BENCHMARK(Escritura)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Edicion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Revision)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Apertura)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvi

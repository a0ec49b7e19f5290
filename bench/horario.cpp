// Hand edits and the review on the three schools, beside a bare write of the same file.
// The review must take no longer than one edit, and both must grow in proportion to the
// school.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "horario/colocacion.hpp"
#include "horario/reemplazo.hpp"
#include "horario/revision.hpp"
#include "modelo/formas.hpp"
#include "modelo/jornadas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

const char* const kColegios[] = {"pequeno", "mediano", "grande"};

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
  std::vector<Clase> clases = proyecto->horario;
  reemplazar_clases(*proyecto, std::move(clases));
  return std::move(*proyecto);
}

class Abierto {
 public:
  explicit Abierto(const char* nombre)
      : ruta_(std::filesystem::temp_directory_path() /
              (std::string("orvi-banco-") + nombre + ".orvi")) {
    *estado_.actual.bloquear() = ProyectoAbierto{ruta_, colegio_completo(nombre)};
  }
  ~Abierto() {
    std::error_code ignorado;
    std::filesystem::remove(ruta_, ignorado);
  }
  Estado& estado() { return estado_; }
  const std::filesystem::path& ruta() const { return ruta_; }
  Proyecto proyecto() { return (*estado_.actual.bloquear())->proyecto; }

 private:
  std::filesystem::path ruta_;
  Estado estado_;
};

void contar(benchmark::State& estado, const Proyecto& proyecto) {
  estado.counters["clases"] = static_cast<double>(proyecto.horario.size());
}

// From the command to its reply: the change, the save and the reply's text.
void Editar(benchmark::State& estado, const char* nombre) {
  Abierto abierto(nombre);
  const Uuid clase = abierto.proyecto().horario.front().id;
  bool fijada = false;
  for (auto _ : estado) {
    fijada = !fijada;
    auto respuesta = fijar_clase(abierto.estado(), clase, fijada);
    if (!respuesta) abandonar(respuesta.error());
    benchmark::DoNotOptimize(a_json(*respuesta, Estilo::respuesta));
  }
  contar(estado, abierto.proyecto());
}

void Revisar(benchmark::State& estado, const char* nombre) {
  Abierto abierto(nombre);
  std::size_t hallazgos = 0;
  for (auto _ : estado) {
    const auto problemas = revisar_horario(abierto.estado());
    hallazgos = problemas->size();
    benchmark::DoNotOptimize(a_json(*problemas, Estilo::respuesta));
  }
  contar(estado, abierto.proyecto());
  estado.counters["hallazgos"] = static_cast<double>(hallazgos);
}

// The floor under any edit: the same bytes written, synced and moved over the file.
void EscrituraDesnuda(benchmark::State& estado, const char* nombre) {
  Abierto abierto(nombre);
  const std::string texto = *a_json(abierto.proyecto(), Estilo::archivo);
  const auto temporal = std::filesystem::path(abierto.ruta()).concat(".tmp");
  for (auto _ : estado) {
    const auto archivo = disco().abrir_para_escribir(temporal);
    if (!archivo) abandonar(archivo.error());
    if (!disco().escribir(*archivo, texto) || !disco().sincronizar(*archivo)) abandonar("escribir");
    disco().cerrar(*archivo);
    if (!disco().reemplazar(temporal, abierto.ruta())) abandonar("reemplazar");
  }
  estado.counters["bytes"] = static_cast<double>(texto.size());
}

[[maybe_unused]] const bool registrados = [] {
  for (const char* nombre : kColegios) {
    benchmark::RegisterBenchmark((std::string("EscrituraDesnuda/") + nombre).c_str(),
                                 EscrituraDesnuda, nombre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Editar/") + nombre).c_str(), Editar, nombre)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Revisar/") + nombre).c_str(), Revisar, nombre)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace orvi

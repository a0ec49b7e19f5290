// The command layer without a window, for the page's browser tests and for measuring: one JSON
// message a line on standard input, one answer a line on standard output, flushed at once.
//   in:     {"id":1,"comando":"abrir_proyecto","argumentos":{"ruta":"…"}}
//   out:    {"id":1,"respuesta":…} or {"id":1,"error":"…"}
//   events: {"evento":"progreso-generador","datos":{…}}
// It keeps reading while a command answers later, prints nothing else on standard output, and
// ends at the end of its input: a generation still running is then abandoned, as when the
// window closes, and the project file keeps what was last saved.

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#include "comandos/inicio.hpp"
#include "comandos/mensajes.hpp"
#include "generador/trabajo.hpp"

namespace orvi {
namespace {

class Salida {
 public:
  void linea(const std::string& texto) {
    const std::lock_guard<std::mutex> bloqueo(mutex_);
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

 private:
  std::mutex mutex_;
};

class AnfitrionSinVentana : public Anfitrion {
 public:
  explicit AnfitrionSinVentana(Salida& salida) : salida_(salida) {}
  void emitir(std::string_view evento, std::string datos) override {
    salida_.linea(mensaje_de_evento(evento, datos));
  }

 private:
  Salida& salida_;
};

}  // namespace
}  // namespace orvi

int main(int argc, char** argv) {
  using namespace orvi;
  Salida salida;
  AnfitrionSinVentana anfitrion(salida);
  Estado estado;
  *estado.ruta_inicial.bloquear() = elegir_archivo_inicial(argc, argv);
  Tareas tareas;
  Contexto contexto{estado, anfitrion, tareas};

  std::string linea;
  while (std::getline(std::cin, linea)) {
    if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
    atender_mensaje(contexto, linea,
                    [&salida](const std::string& respuesta) { salida.linea(respuesta); });
  }
  abandonar_generacion(estado, tareas);
  return 0;
}

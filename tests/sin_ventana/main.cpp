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

#include <nlohmann/json.hpp>

#include "comandos/comandos.hpp"
#include "comandos/inicio.hpp"
#include "generador/trabajo.hpp"
#include "modelo/json_escritor.hpp"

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

std::string texto_json(std::string_view texto) {
  std::string salida;
  Escritor(salida, Estilo::respuesta).texto(texto);
  return salida;
}

class AnfitrionSinVentana : public Anfitrion {
 public:
  explicit AnfitrionSinVentana(Salida& salida) : salida_(salida) {}
  void emitir(std::string_view evento, std::string datos) override {
    salida_.linea(R"({"evento":)" + texto_json(evento) + R"(,"datos":)" + datos + "}");
  }

 private:
  Salida& salida_;
};

void responder(Salida& salida, const std::string& id, const Respuesta& respuesta) {
  if (respuesta) {
    salida.linea(R"({"id":)" + id + R"(,"respuesta":)" + *respuesta + "}");
  } else {
    salida.linea(R"({"id":)" + id + R"(,"error":)" + texto_json(respuesta.error()) + "}");
  }
}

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

  const nlohmann::json sin_argumentos = nlohmann::json::object();
  std::string linea;
  while (std::getline(std::cin, linea)) {
    if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Never copied: a hostile message may nest deeper than a copy or a dump can bear.
    const auto mensaje = nlohmann::json::parse(linea, nullptr, false);
    const auto id = mensaje.is_object() ? mensaje.find("id") : mensaje.end();
    const auto comando = mensaje.is_object() ? mensaje.find("comando") : mensaje.end();
    const auto argumentos = mensaje.is_object() ? mensaje.find("argumentos") : mensaje.end();
    const bool id_valido = id != mensaje.end() && (id->is_number_integer() || id->is_string());
    if (!id_valido || comando == mensaje.end() || !comando->is_string() ||
        (argumentos != mensaje.end() && !argumentos->is_object())) {
      responder(salida, id_valido ? id->dump() : "null",
                fallo("Mensaje no válido: se esperaba {\"id\", \"comando\", \"argumentos\"}."));
      continue;
    }
    atender_llamada(contexto, comando->get_ref<const std::string&>(),
                    argumentos == mensaje.end() ? sin_argumentos : *argumentos,
                    [&salida, id = id->dump()](const Respuesta& respuesta) {
                      responder(salida, id, respuesta);
                    });
  }
  abandonar_generacion(estado, tareas);
  return 0;
}

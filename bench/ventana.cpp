// The window's costs, measured in the real window (the program's page in the system's web
// view, over the bridge) on the display that DISPLAY names, such as Xvfb:
//   vacia        from the program's start to an empty page drawn, in the same shell;
//   bienvenida   from the program's start to the welcome screen drawn;
//   colegio      from the start, with grande.orvi (every class placed) as start-up file, to
//                its dashboard drawn;
//   respuesta    abrir_proyecto of that school, from the page's call to its parsed reply,
//                against the same command in the back end alone: the difference is the
//                bridge's, for a reply that carries the whole project;
//   soltar       with that school open in the timetable editor, from dropping a class on
//                another (a swap, its command over the bridge included) to the first frame
//                painted with the grid redrawn, as the page's own benchmark does in Chromium.
// Each start is a process of its own; the kinds take turns. Run by hand on a quiet machine:
//   build/bench/banco_ventana [veces]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/webview.h>
#include <nlohmann/json.hpp>

#include "apoyo/externo.hpp"
#include "apoyo/horario_lleno.hpp"
#include "apoyo/temporal.hpp"
#include "comandos/comandos.hpp"
#include "comandos/inicio.hpp"
#include "plataforma/tareas.hpp"
#include "proyecto/archivo.hpp"
#include "ventana/buzon.hpp"
#include "ventana/pintura.hpp"
#include "ventana/ventana.hpp"

namespace orvi {
namespace {

using Reloj = std::chrono::steady_clock;
const Reloj::time_point inicio = Reloj::now();

double ms_desde(Reloj::time_point desde) {
  return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

// Posts "listo" to the bench's own handler once `texto` is on the page, its fonts are in and
// two frames have been drawn.
std::string vigia(const std::string& texto) {
  return "(() => {\n"
         "  const avisar = () => window.webkit.messageHandlers.orviBanco.postMessage('listo');\n"
         "  const mirar = () => {\n"
         "    if (document.body && document.body.innerText.includes(" +
         nlohmann::json(texto).dump() +
         ")) {\n"
         "      document.fonts.ready.then(() =>\n"
         "        requestAnimationFrame(() => requestAnimationFrame(avisar)));\n"
         "    } else requestAnimationFrame(mirar);\n"
         "  };\n"
         "  requestAnimationFrame(mirar);\n"
         "})();";
}

// Times abrir_proyecto `veces` times from the page, and posts the figures.
std::string medicion(const std::string& ruta, int veces) {
  return "(async () => {\n"
         "  const tiempos = [];\n"
         "  for (let i = 0; i < " +
         std::to_string(veces) +
         "; ++i) {\n"
         "    const antes = performance.now();\n"
         "    await window.orvi.invocar('abrir_proyecto', {ruta: " +
         nlohmann::json(ruta).dump() +
         "});\n"
         "    tiempos.push(performance.now() - antes);\n"
         "  }\n"
         "  window.webkit.messageHandlers.orviBanco.postMessage(JSON.stringify(tiempos));\n"
         "})();";
}

// Opens the timetable editor, then drops the class of the grid's first cell on the first cell
// below it that shows another, `veces` times, and posts the figures. (The bridge is frozen, so
// the command's own share cannot be told apart here as in Chromium.)
std::string soltar(int veces) {
  return R"js((async () => {
  // A frame that never comes (WebKit may stop painting) ends the run with an error, not a hang.
  const cuadro = () => new Promise((listo, fallar) => {
    const plazo = setTimeout(() => fallar(new Error('no se pintó ningún cuadro')), 20000);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(plazo);
      listo(performance.now());
    }));
  });
  const esperar = async (prueba) => {
    const desde = performance.now();
    while (!prueba()) {
      if (performance.now() - desde > 20000) throw new Error('la página no cambió');
      await new Promise((siguiente) => setTimeout(siguiente, 0));
    }
  };
  const tiempos = [];
  try {
    [...document.querySelectorAll('nav[aria-label="Pasos"] button')]
      .find((boton) => boton.textContent.includes('Horarios')).click();
    await esperar(() => document.querySelector('.rejilla .clase'));
    await cuadro();
    for (let i = 0; i < )js" +
         std::to_string(veces) + R"js(; ++i) {
      const columna = [...document.querySelectorAll('.rejilla tbody tr')]
        .filter((fila) => fila.querySelector('th.periodo'))
        .map((fila) => fila.querySelector('td'));
      const origen = columna[0];
      const destino = columna.find((celda) => celda.textContent !== origen.textContent);
      const antes = destino.textContent;
      const datos = new DataTransfer();
      const evento = (tipo) =>
        new DragEvent(tipo, {bubbles: true, cancelable: true, dataTransfer: datos});
      origen.querySelector('.clase').dispatchEvent(evento('dragstart'));
      destino.dispatchEvent(evento('dragover'));
      const desde = performance.now();
      destino.dispatchEvent(evento('drop'));
      await esperar(() => destino.textContent !== antes);
      tiempos.push((await cuadro()) - desde);
      await new Promise((siguiente) => setTimeout(siguiente, 50));
    }
  } catch (error) {
    tiempos.push(String(error));
  }
  window.webkit.messageHandlers.orviBanco.postMessage(JSON.stringify(tiempos));
})();)js";
}

// Before the figures a start prints, among whatever the web view writes to the same stream.
constexpr const char* marca = "medido: ";

double mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  return valores.empty() ? 0 : valores[valores.size() / 2];
}

// One measured start: a window, the text awaited, and what to do once it is there.
class Banco final : public wxApp {
 public:
  Banco(std::string modo, std::filesystem::path escuela)
      : modo_(std::move(modo)), escuela_(std::move(escuela)), anfitrion_(buzon_) {
    if (!escuela_.empty()) *estado_.ruta_inicial.bloquear() = escuela_;
  }

  bool OnInit() override {
    wxWebView* vista = nullptr;
    if (modo_ == "vacia") {
      auto* marco = new wxFrame(nullptr, wxID_ANY, "Orvi", wxDefaultPosition, wxSize(1280, 820));
      vista = wxWebView::New(marco, wxID_ANY);
      marco->Show();
      preparar(vista, "");
      vista->SetPage("<!doctype html><html lang=\"es\"><body></body></html>", "");
      return true;
    }
    auto* ventana = new Ventana(contexto_, buzon_);
    vista = wxDynamicCast(ventana->GetChildren().GetFirst()->GetData(), wxWebView);
    preparar(vista, modo_ == "bienvenida" ? "Crear un horario nuevo" : "Tu horario paso a paso");
    ventana->Show();
    return true;
  }

 private:
  void preparar(wxWebView* vista, const std::string& esperado) {
    vista->AddScriptMessageHandler("orviBanco");
    vista->AddUserScript(vigia(esperado), wxWEBVIEW_INJECT_AT_DOCUMENT_END);
    vista->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, [this, vista](wxWebViewEvent& evento) {
      // The bridge's messages come this way too (wx does not say which handler a message
      // came through): only the bench's own are taken.
      evento.Skip();
      const std::string mensaje = evento.GetString().utf8_string();
      if (mensaje == "listo") {
        listo(vista);
      } else if (mensaje.starts_with("[")) {
        terminar(mensaje);
      }
    });
  }

  void listo(wxWebView* vista) {
    if (modo_ == "soltar") {
      vista->RunScriptAsync(wxString::FromUTF8(soltar(veces_soltar)));
      return;
    }
    if (modo_ != "respuesta") {
      terminar(std::to_string(ms_desde(inicio)));
      return;
    }
    vista->RunScriptAsync(wxString::FromUTF8(medicion(escuela_.string(), veces_respuesta)));
  }

  void terminar(const std::string& salida) {
    std::string linea = salida;
    if (modo_ == "respuesta") {
      // The same command in the back end alone, answered within the call.
      const auto argumentos = nlohmann::json{{"ruta", escuela_.string()}};
      std::vector<double> nucleo;
      for (int i = 0; i < veces_respuesta; ++i) {
        const auto antes = Reloj::now();
        atender_llamada(contexto_, "abrir_proyecto", argumentos, [](const Respuesta&) {});
        nucleo.push_back(ms_desde(antes));
      }
      linea = nlohmann::json{{"pagina", nlohmann::json::parse(salida)}, {"nucleo", nucleo}}.dump();
    }
    std::printf("%s%s\n", marca, linea.c_str());
    std::fflush(stdout);
    std::_Exit(0);
  }

  static constexpr int veces_respuesta = 20;
  static constexpr int veces_soltar = 30;
  std::string modo_;
  std::filesystem::path escuela_;
  Estado estado_;
  Buzon buzon_;
  AnfitrionVentana anfitrion_;
  Tareas tareas_;
  Contexto contexto_{estado_, anfitrion_, tareas_};
};

int medir_uno(int argc, char** argv) {
  const std::string modo = argv[1];
  // Should the web view's own process die, no answer ever comes: the start then ends, failing.
  ::alarm(120);
  elegir_pintura();  // every kind in the same shell, the empty page's too
  wxApp::SetInstance(new Banco(modo, argc > 2 ? argv[2] : ""));
  int argc_wx = 1;
  char* argv_wx[] = {argv[0], nullptr};
  return wxEntry(argc_wx, argv_wx);
}

}  // namespace
}  // namespace orvi

int main(int argc, char** argv) {
  using namespace orvi;
  if (argc > 1 && std::string(argv[1]).find_first_not_of("0123456789") != std::string::npos) {
    return medir_uno(argc, argv);
  }
  const int veces = argc > 1 ? std::atoi(argv[1]) : 5;
  const std::string yo = std::filesystem::read_symlink("/proc/self/exe").string();

  prueba::CarpetaTemporal carpeta;
  auto escuela = leer_proyecto(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi");
  if (!escuela) return std::fprintf(stderr, "%s\n", escuela.error().c_str()), 1;
  prueba::llenar_horario(*escuela);
  const auto ruta = carpeta / "grande.orvi";
  if (auto guardado = guardar_proyecto(ruta, *escuela); !guardado) return 1;
  std::printf("grande.orvi: %zu classes, %ju bytes\n", escuela->horario.size(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(ruta)));

  const auto una = [&](std::vector<std::string> orden) {
    const auto salida = prueba::ejecutar(orden);
    if (salida.codigo != 0) {
      std::fprintf(stderr, "%s failed: %s\n", orden[1].c_str(), salida.texto.c_str());
      std::exit(1);
    }
    const auto desde = salida.texto.rfind(marca);
    if (desde == std::string::npos) {
      std::fprintf(stderr, "%s gave no figure: %s\n", orden[1].c_str(), salida.texto.c_str());
      std::exit(1);
    }
    const auto numero = desde + std::string_view(marca).size();
    return salida.texto.substr(numero, salida.texto.find('\n', numero) - numero);
  };
  std::vector<double> vacia, bienvenida, colegio;
  for (int i = 0; i < veces; ++i) {
    vacia.push_back(std::stod(una({yo, "vacia"})));
    bienvenida.push_back(std::stod(una({yo, "bienvenida"})));
    colegio.push_back(std::stod(una({yo, "colegio", ruta.string()})));
  }
  const auto respuesta = nlohmann::json::parse(una({yo, "respuesta", ruta.string()}));
  const auto soltado = nlohmann::json::parse(una({yo, "soltar", ruta.string()}));
  if (!std::ranges::all_of(soltado,
                           [](const nlohmann::json& caida) { return caida.is_number(); })) {
    return std::fprintf(stderr, "soltar failed: %s\n", soltado.dump().c_str()), 1;
  }
  auto caidas = soltado.get<std::vector<double>>();
  std::ranges::sort(caidas);
  const double pagina = mediana(respuesta["pagina"].get<std::vector<double>>());
  const double nucleo = mediana(respuesta["nucleo"].get<std::vector<double>>());

  std::printf("medians of %d starts each, ms from the program's start:\n", veces);
  std::printf("  empty page         %7.0f\n", mediana(vacia));
  std::printf("  welcome screen     %7.0f  (%.2f times the empty page)\n", mediana(bienvenida),
              mediana(bienvenida) / mediana(vacia));
  std::printf("  grande's dashboard %7.0f  (%.2f times the empty page)\n", mediana(colegio),
              mediana(colegio) / mediana(vacia));
  std::printf("abrir_proyecto of grande, median of 20, ms:\n");
  std::printf("  from the page      %7.1f\n", pagina);
  std::printf("  back end alone     %7.1f\n", nucleo);
  std::printf("  the bridge's share %7.1f\n", pagina - nucleo);
  std::printf("dropping a class in grande's full week, to the grid redrawn, %zu drops, ms:\n",
              caidas.size());
  std::printf("  median %7.1f  p90 %7.1f  max %7.1f\n", mediana(caidas),
              caidas[caidas.size() * 9 / 10], caidas.back());
  return 0;
}

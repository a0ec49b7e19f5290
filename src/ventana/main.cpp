// Orvi's entry: the shared state, the one window with its page, and the commands behind it.

#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "comandos/inicio.hpp"
#include "comandos/llamada.hpp"
#include "plataforma/tareas.hpp"
#include "proyecto/estado.hpp"
#include "ventana/buzon.hpp"
#include "ventana/pintura.hpp"
#include "ventana/ventana.hpp"

namespace orvi {
namespace {

// wx leaves the process in the "C" locale, so the system's own texts in the native dialogs
// (their buttons, the file chooser's places) would read in English. They follow the language
// of messages: the user's own when it is Spanish, or else any Spanish locale the system has;
// with none, the user's language. Only messages and the character type change (the latter so
// that the system's Spanish error texts keep their accents): numbers stay in the "C" form.
void mensajes_en_espanol() {
  for (const char* nombre :
       {"", "es_ES.UTF-8", "es_CO.UTF-8", "es_MX.UTF-8", "es_US.UTF-8", "es_AR.UTF-8"}) {
    const char* puesto = std::setlocale(LC_MESSAGES, nombre);
    if (puesto == nullptr || !std::string_view(puesto).starts_with("es")) continue;
    const std::string elegido = puesto;
    if (elegido.find("UTF-8") != std::string::npos || elegido.find("utf8") != std::string::npos) {
      std::setlocale(LC_CTYPE, elegido.c_str());
    }
    return;
  }
  std::setlocale(LC_MESSAGES, "");
}

// Keeps what the shell reports while it starts, for the fatal text when it cannot.
class RegistroDeArranque final : public wxLog {
 public:
  const std::string& texto() const { return texto_; }

 protected:
  void DoLogRecord(wxLogLevel /*nivel*/, const wxString& mensaje,
                   const wxLogRecordInfo& /*info*/) override {
    if (!texto_.empty()) texto_ += "; ";
    texto_ += mensaje.utf8_string();
  }

 private:
  std::string texto_;
};

class Aplicacion final : public wxApp {
 public:
  Aplicacion(Contexto& contexto, Buzon& buzon) : contexto_(contexto), buzon_(buzon) {}

  bool OnInit() override {
    mensajes_en_espanol();
    // The buttons that wx itself labels in the native dialogs read in Spanish.
    auto* traducciones = new wxTranslations;
    traducciones->SetLanguage(wxLANGUAGE_SPANISH);
    traducciones->AddStdCatalog();
    wxTranslations::Set(traducciones);

    auto* ventana = new Ventana(contexto_, buzon_);
    if (!ventana->lista()) {
      wxLogError("no se pudo crear la vista web");
      ventana->Destroy();
      return false;
    }
    ventana->Show();
    return true;
  }

 private:
  Contexto& contexto_;
  Buzon& buzon_;
};

int no_se_pudo_iniciar(const std::string& descripcion) {
  const std::string texto = "no se pudo iniciar Orvi: " +
                            (descripcion.empty() ? std::string("error desconocido") : descripcion);
  std::fprintf(stderr, "%s\n", texto.c_str());
  return 1;
}

}  // namespace
}  // namespace orvi

int main(int argc, char** argv) {
  using namespace orvi;
  Estado estado;
  *estado.ruta_inicial.bloquear() = elegir_archivo_inicial(argc, argv);
  Buzon buzon;
  AnfitrionVentana anfitrion(buzon);
  Tareas tareas;
  Contexto contexto{estado, anfitrion, tareas};

  // The arguments are the program's: wx and GTK see none of them.
  int argc_wx = 1;
  char* argv_wx[] = {argv[0], nullptr};
  elegir_pintura();
  wxApp::SetInstance(new Aplicacion(contexto, buzon));
  // What the shell reports while it starts is kept for the fatal text. wx deletes the active
  // log target once its own start has succeeded, so each of the two steps sets one, handed over
  // to wx; after them the shell reports as it usually does.
  auto* registro = new RegistroDeArranque;
  delete wxLog::SetActiveTarget(registro);
  if (!wxEntryStart(argc_wx, argv_wx)) {
    const std::string texto = registro->texto();  // not taken: wx's start failed before that
    delete wxLog::SetActiveTarget(nullptr);
    return no_se_pudo_iniciar(texto);
  }
  // The first one is gone: wx deleted it when its start succeeded.
  registro = new RegistroDeArranque;
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  delete wxLog::SetActiveTarget(registro);
  const bool iniciada = wxTheApp->CallOnInit();
  const std::string texto = registro->texto();
  delete wxLog::SetActiveTarget(nullptr);
  if (!iniciada) {
    wxEntryCleanup();
    return no_se_pudo_iniciar(texto);
  }
  const int codigo = wxTheApp->OnRun();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return codigo;
}

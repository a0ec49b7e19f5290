#include "ventana/ventana.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <wx/bmpbndl.h>
#include <wx/filesys.h>
#include <wx/iconbndl.h>
#include <wx/mstream.h>
#include <wx/webview.h>

#include "comandos/mensajes.hpp"
#include "generador/trabajo.hpp"
#include "modelo/json.hpp"
#include "ventana/abridor.hpp"
#include "ventana/configuracion.hpp"
#include "ventana/dialogos.hpp"
#include "ventana/permisos.hpp"
#include "ventana/recursos.hpp"

namespace orvi {
namespace {

constexpr std::string_view camino_del_buzon = "/_puente/buzon";
// The web view's message handler through which the page's side of the bridge posts.
constexpr const char* manejador_del_puente = "orviPuente";

wxString texto(std::string_view utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

// Serves the page's files under the program's own origin, and the mailbox of the bridge.
// The web view calls it on the window's thread.
class Servidor : public wxWebViewHandler {
 public:
  explicit Servidor(Buzon& buzon) : wxWebViewHandler("orvi"), buzon_(buzon) {}

  wxFSFile* GetFile(const wxString& uri) override {
    const std::string url = uri.utf8_string();
    if (!es_pagina_propia(url)) return nullptr;
    std::string_view camino = std::string_view(url).substr(origen_propio.size() - 1);
    camino = camino.substr(0, camino.find_first_of("?#"));
    if (camino == camino_del_buzon) {
      const std::string mensajes = buzon_.sacar();
      return archivo(uri, mensajes, "application/json", true);
    }
    if (camino == "/") camino = "/index.html";
    const Recurso* recurso = buscar_recurso(recursos_pagina(), camino);
    if (recurso == nullptr) return nullptr;
    return archivo(uri, recurso->datos, tipo_de_contenido(recurso->clave), false);
  }

 private:
  // A file whose bytes are `datos`; copied when they do not outlive the answer.
  static wxFSFile* archivo(const wxString& uri, std::string_view datos, std::string_view tipo,
                           bool copiar) {
    wxInputStream* flujo = nullptr;
    if (copiar) {
      wxMemoryOutputStream copia;
      copia.Write(datos.data(), datos.size());
      flujo = new wxMemoryInputStream(copia);
    } else {
      flujo = new wxMemoryInputStream(datos.data(), datos.size());
    }
    return new wxFSFile(flujo, uri, texto(tipo), wxEmptyString, wxDateTime::Now());
  }

  Buzon& buzon_;
};

// Counts itself in `cuenta` for as long as it lives.
class Contado {
 public:
  explicit Contado(int& cuenta) : cuenta_(++cuenta) {}
  Contado(const Contado&) = delete;
  Contado& operator=(const Contado&) = delete;
  ~Contado() { --cuenta_; }

 private:
  int& cuenta_;
};

wxIconBundle iconos() {
  const Recurso* svg = buscar_recurso(recursos_ventana(), "/icono.svg");
  const std::string dibujo(svg->datos);
  const auto dibujos = wxBitmapBundle::FromSVG(dibujo.c_str(), wxSize(32, 32));
  wxIconBundle bundle;
  for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
    wxIcon icono;
    icono.CopyFromBitmap(dibujos.GetBitmap(wxSize(lado, lado)));
    bundle.AddIcon(icono);
  }
  return bundle;
}

template <class T>
Respuesta como_respuesta(const T& valor) {
  return a_json(valor, Estilo::respuesta);
}

// Reads a request's data as `T` and hands them to `hacer`, or refuses the request.
template <class T, class F>
void con_datos(const nlohmann::json& datos, const Responder& responder, F&& hacer) {
  auto leidos = desde_valor<T>(datos);
  if (!leidos) {
    responder(fallo("Mensaje no válido: {}", leidos.error()));
    return;
  }
  std::forward<F>(hacer)(*leidos);
}

}  // namespace

Ventana::Ventana(Contexto& contexto, Buzon& buzon)
    : wxFrame(nullptr, wxID_ANY, texto(ventana_principal.titulo), wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE, texto(ventana_principal.nombre)),
      contexto_(contexto),
      buzon_(buzon) {
  SetIcons(iconos());
  SetClientSize(FromDIP(wxSize(ventana_principal.ancho, ventana_principal.alto)));
  SetMinClientSize(FromDIP(wxSize(ventana_principal.ancho_minimo, ventana_principal.alto_minimo)));
  Centre();

  vista_ = wxWebView::New();
  if (vista_ == nullptr) return;
  if (!vista_->Create(this, wxID_ANY, "about:blank")) {
    vista_->Destroy();
    vista_ = nullptr;
    return;
  }
  vista_->RegisterHandler(wxSharedPtr<wxWebViewHandler>(new Servidor(buzon_)));
  vista_->AddScriptMessageHandler(manejador_del_puente);
  const Recurso* puente = buscar_recurso(recursos_ventana(), "/puente.js");
  vista_->AddUserScript(texto(puente->datos), wxWEBVIEW_INJECT_AT_DOCUMENT_START);

  vista_->Bind(wxEVT_WEBVIEW_NAVIGATING, &Ventana::al_navegar, this);
  vista_->Bind(wxEVT_WEBVIEW_LOADED, &Ventana::al_cargar, this);
  vista_->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &Ventana::al_recibir, this);
  Bind(wxEVT_CLOSE_WINDOW, &Ventana::al_cerrar, this);
  buzon_.al_avisar([this] { CallAfter(&Ventana::avisar_a_la_pagina); });

  vista_->LoadURL(texto(pagina_inicial));
}

void Ventana::al_navegar(wxWebViewEvent& evento) {
  // Links, dropped files and every page but our own stay out of the window. The blank page
  // is the one the view is made with; it has no way to the program (see atender).
  const std::string url = evento.GetURL().utf8_string();
  if (url != "about:blank" && !es_pagina_propia(url)) evento.Veto();
}

void Ventana::al_cargar(wxWebViewEvent& evento) {
  // Before the page has loaded, GTK may still move the limit.
  SetMinClientSize(FromDIP(wxSize(ventana_principal.ancho_minimo, ventana_principal.alto_minimo)));
  evento.Skip();
}

void Ventana::al_recibir(wxWebViewEvent& evento) {
  evento.Skip();
  // Handled from the event loop, never inside the web view's own callback: a dialog shown
  // while answering runs a loop of its own.
  CallAfter([this, mensaje = evento.GetString().utf8_string()] { atender(mensaje); });
}

void Ventana::avisar_a_la_pagina() {
  if (vista_ != nullptr) vista_->RunScriptAsync("void window.__orviBuzon?.()");
}

void Ventana::atender(const std::string& texto) {
  // Only the program's own page may reach the program.
  if (!es_pagina_propia(vista_->GetCurrentURL().utf8_string())) return;
  if (!es_pedido_de_facilidad(texto)) {
    atender_mensaje(contexto_, texto,
                    [&buzon = buzon_](const std::string& respuesta) { buzon.poner(respuesta); });
    return;
  }
  const auto mensaje = nlohmann::json::parse(texto, nullptr, false);
  const auto id = id_del_pedido(mensaje);
  if (!id) return;  // nobody to answer
  const Responder responder = [&buzon = buzon_, id = *id](const Respuesta& respuesta) {
    buzon.poner(mensaje_de_respuesta(id, respuesta));
  };
  const auto pedido = leer_pedido(mensaje);
  if (!pedido) {
    responder(fallo(pedido.error()));
    return;
  }
  atender_pedido(*pedido, responder);
}

void Ventana::atender_pedido(const Pedido& pedido, const Responder& responder) {
  const auto& datos = *pedido.datos;
  const auto al_terminar = [responder](const Resultado<>& hecho) {
    responder(hecho ? Respuesta("null") : fallo(hecho.error()));
  };

  // While a dialog is shown, the window must stay: its loop runs inside this call.
  const Contado abierto(dialogos_abiertos_);

  if (pedido.facilidad == "abrirArchivo") {
    con_datos<OpcionesAbrir>(datos, responder, [&](const OpcionesAbrir& opciones) {
      responder(como_respuesta(elegir_para_abrir(this, opciones)));
    });
  } else if (pedido.facilidad == "guardarArchivo") {
    con_datos<OpcionesGuardar>(datos, responder, [&](const OpcionesGuardar& opciones) {
      responder(como_respuesta(elegir_para_guardar(this, opciones)));
    });
  } else if (pedido.facilidad == "preguntar") {
    con_datos<Pregunta>(datos, responder, [&](const Pregunta& pregunta) {
      responder(como_respuesta(preguntar(this, pregunta)));
    });
  } else if (pedido.facilidad == "mostrarEnCarpeta") {
    con_datos<Destino>(datos, responder, [&](const Destino& destino) {
      mostrar_en_carpeta(destino.ruta.string(), al_terminar);
    });
  } else if (pedido.facilidad == "abrirConAplicacion") {
    con_datos<Destino>(datos, responder, [&](const Destino& destino) {
      abrir_con_aplicacion(destino.ruta.string(), al_terminar);
    });
  } else if (pedido.facilidad == "version") {
    responder(como_respuesta(std::string(version_orvi)));
  } else {
    responder(fallo("Mensaje no válido: no se conoce el pedido «{}».", pedido.facilidad));
  }
}

void Ventana::al_cerrar(wxCloseEvent& evento) {
  // A native dialog is still open (the system may ask to close a window that a modal dialog
  // has disabled): the window stays until the dialog has been answered.
  if (dialogos_abiertos_ > 0 && evento.CanVeto()) {
    evento.Veto();
    return;
  }
  // Nothing more reaches the page; a late answer is dropped.
  buzon_.cerrar();
  // A generation still running is stopped and abandoned, its result never merged (the project
  // file keeps what was last saved), and its thread has ended before the window goes.
  abandonar_generacion(contexto_.estado, contexto_.tareas);
  evento.Skip();
}

}  // namespace orvi

#pragma once

#include <string>

#include <wx/frame.h>

#include "comandos/llamada.hpp"
#include "ventana/buzon.hpp"
#include "ventana/pedido.hpp"

class wxWebView;
class wxWebViewEvent;

namespace orvi {

// The program's one window: the page in the system's web view, served from the program
// itself, and the bridge between the page and the commands and the desktop. Every request
// is handled on the window's thread; answers may come from any thread, through the mailbox.
class Ventana : public wxFrame {
 public:
  // Both outlive the window: a generation may still answer while it closes.
  Ventana(Contexto& contexto, Buzon& buzon);

  // Whether the web view could be made; without it the program cannot run.
  bool lista() const { return vista_ != nullptr; }

 private:
  void al_navegar(wxWebViewEvent& evento);
  void al_cargar(wxWebViewEvent& evento);
  void al_recibir(wxWebViewEvent& evento);
  void al_cerrar(wxCloseEvent& evento);

  void atender(const std::string& texto);
  void atender_pedido(const Pedido& pedido, const Responder& responder);
  void avisar_a_la_pagina();

  Contexto& contexto_;
  Buzon& buzon_;
  wxWebView* vista_ = nullptr;
  int dialogos_abiertos_ = 0;  // native dialogs being shown, each in a loop of its own
};

}  // namespace orvi

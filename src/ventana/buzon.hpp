#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "comandos/llamada.hpp"

namespace orvi {

// The messages from the program to the page (comandos/mensajes.hpp), in the order in which
// they were sent: answers to the page's requests, and events. Any thread may post; the page
// takes them all at once, as one JSON array, from the window's own scheme handler, which is
// faster for a large answer than running a script that holds it.
class Buzon {
 public:
  // `avisar` is called, on the posting thread, each time the box stops being empty: the page
  // must then be told to read it.
  void al_avisar(std::function<void()> avisar);
  // After this nothing more is posted nor announced; the window may then go.
  void cerrar();

  // Posts one message.
  void poner(std::string_view mensaje);

  // Takes every pending message, oldest first, as a JSON array.
  std::string sacar();

 private:
  std::mutex mutex_;
  std::function<void()> avisar_;
  std::string pendientes_;  // the messages, joined by commas
  bool cerrado_ = false;
};

// The commands' events go to the page through the window's mailbox.
class AnfitrionVentana final : public Anfitrion {
 public:
  explicit AnfitrionVentana(Buzon& buzon) : buzon_(buzon) {}
  void emitir(std::string_view evento, std::string datos) override;

 private:
  Buzon& buzon_;
};

}  // namespace orvi

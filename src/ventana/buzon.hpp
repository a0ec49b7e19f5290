#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "comandos/llamada.hpp"

namespace orvi {

// The messages from the program to the page, in the order in which they were sent: answers
// to the page's requests and events. Any thread may post; the page takes them all at once,
// as one JSON array, from the window's own scheme handler (faster, for a large answer, than
// running a script that holds it). Each answer carries the token of the page that asked, so
// that a page loaded since then ignores it.
class Buzon {
 public:
  // `avisar` is called, on the posting thread, each time the box stops being empty: the page
  // must then be told to read it.
  void al_avisar(std::function<void()> avisar);
  // After this nothing more is posted nor announced; the window may then go.
  void cerrar();

  // Posts the answer to request `id` of the page whose token is `pagina`.
  void responder(std::string_view pagina, std::uint64_t id, const Respuesta& respuesta);
  // Posts an event with its compact JSON payload.
  void emitir(std::string_view evento, std::string_view datos);

  // Takes every pending message, oldest first, as a JSON array.
  std::string sacar();

 private:
  void poner(std::string_view mensaje);

  std::mutex mutex_;
  std::function<void()> avisar_;
  std::string pendientes_;  // the messages, joined by commas
  bool cerrado_ = false;
};

// The commands' events go to the page through the window's mailbox.
class AnfitrionVentana final : public Anfitrion {
 public:
  explicit AnfitrionVentana(Buzon& buzon) : buzon_(buzon) {}
  void emitir(std::string_view evento, std::string datos) override { buzon_.emitir(evento, datos); }

 private:
  Buzon& buzon_;
};

}  // namespace orvi

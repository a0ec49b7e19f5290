#include "ventana/abridor.hpp"

#include <filesystem>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "ventana/permisos.hpp"

namespace orvi {
namespace {

// Runs `orden` without a shell and calls `al_terminar` with whether it ended well. wx owns
// the process object until the program ends, then it deletes itself.
class Proceso : public wxProcess {
 public:
  explicit Proceso(std::function<void(bool)> al_terminar) : al_terminar_(std::move(al_terminar)) {}

  void OnTerminate(int /*pid*/, int estado) override {
    al_terminar_(estado == 0);
    delete this;
  }

 private:
  std::function<void(bool)> al_terminar_;
};

void ejecutar(const Orden& orden, std::function<void(bool)> al_terminar) {
  std::vector<const char*> argumentos;
  argumentos.reserve(orden.size() + 1);
  for (const auto& argumento : orden) argumentos.push_back(argumento.c_str());
  argumentos.push_back(nullptr);
  auto* proceso = new Proceso(al_terminar);
  if (wxExecute(argumentos.data(), wxEXEC_ASYNC, proceso) == 0) {
    // Not started: wx will not call the process object, so it is ours to end, and the
    // answer still comes later, as it would have.
    delete proceso;
    wxTheApp->CallAfter([al_terminar = std::move(al_terminar)] { al_terminar(false); });
  }
}

}  // namespace

void abrir_con_aplicacion(const std::string& destino, Listo listo) {
  const auto orden = orden_abrir(destino);
  if (!orden) {
    listo(fallo(orden.error()));
    return;
  }
  ejecutar(*orden, [destino, listo = std::move(listo)](bool bien) {
    if (bien) {
      listo({});
    } else {
      listo(fallo("No se pudo abrir «{}».", destino));
    }
  });
}

void mostrar_en_carpeta(const std::string& ruta, Listo listo) {
  const std::filesystem::path archivo(ruta);
  ejecutar(orden_mostrar_en_carpeta(archivo), [archivo, ruta, listo = std::move(listo)](bool bien) {
    if (bien) {
      listo({});
      return;
    }
    ejecutar(orden_abrir_carpeta(archivo), [ruta, listo](bool abierta) {
      if (abierta) {
        listo({});
      } else {
        listo(fallo("No se pudo mostrar «{}» en su carpeta.", ruta));
      }
    });
  });
}

}  // namespace orvi

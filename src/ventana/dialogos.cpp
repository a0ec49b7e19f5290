/*
 * Shows the wxWidgets file and message dialogs modally and turns their outcome into an optional
 * path or a yes or no. Saving is a loop: the dialog gives a folder, a name and a filter,
 * con_extension completes the name, and only then is the disk asked whether something has that
 * name. The loop ends with a free name, a confirmed replacement or a cancelled dialog.
 */
#include "ventana/dialogos.hpp"

#include <string>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "plataforma/disco.hpp"

namespace orvi {
namespace {

// FromUTF8 gives an empty string when the bytes are not valid UTF-8, so a malformed title or name
// shows as blank.
wxString texto(const std::string& utf8) { return wxString::FromUTF8(utf8); }

std::filesystem::path ruta_de(const wxString& ruta) {
  return std::filesystem::path(ruta.utf8_string());
}

bool confirmar_reemplazo(wxWindow* padre, const std::filesystem::path& ruta) {
  wxMessageDialog dialogo(
      padre, texto("«" + ruta.filename().string() + "» ya existe.\n¿Quieres reemplazarlo?"),
      texto("Guardar como"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
  // Only the captions change; the buttons still answer wxID_YES and wxID_NO.
  dialogo.SetYesNoLabels(texto("Sí, reemplazar"), texto("No"));
  return dialogo.ShowModal() == wxID_YES;
}

}  // namespace

std::optional<std::filesystem::path> elegir_para_abrir(wxWindow* padre,
                                                       const OpcionesAbrir& opciones) {
  wxFileDialog dialogo(padre, texto(opciones.titulo), wxEmptyString, wxEmptyString,
                       texto(comodines(opciones.filtros)), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialogo.ShowModal() != wxID_OK) return std::nullopt;
  return ruta_de(dialogo.GetPath());
}

std::optional<std::filesystem::path> elegir_para_guardar(wxWindow* padre,
                                                         const OpcionesGuardar& opciones) {
  // "/home/ana/curso.orvi" splits into the folder "/home/ana" and the name "curso.orvi"; a bare
  // "curso.orvi" has an empty parent.
  const std::filesystem::path propuesta(opciones.ruta);
  wxString carpeta = texto(propuesta.parent_path().string());
  wxString nombre = texto(propuesta.filename().string());
  // A bare name is offered in the user's documents, the dialog's usual folder.
  if (carpeta.empty()) carpeta = wxStandardPaths::Get().GetDocumentsDir();
  // Kept outside the loop because each round builds a new dialog, which would otherwise go back to
  // the first filter.
  int filtro = 0;
  for (;;) {
    // The overwrite question is asked below, on the final name, not by the dialog.
    wxFileDialog dialogo(padre, texto(opciones.titulo), carpeta, nombre,
                         texto(comodines(opciones.filtros)), wxFD_SAVE);
    dialogo.SetFilterIndex(filtro);
    if (dialogo.ShowModal() != wxID_OK) return std::nullopt;
    filtro = dialogo.GetFilterIndex();
    // A negative index, which means no selection, becomes a huge unsigned value, so the bounds
    // test below also turns it into a null filter and the path is left as typed.
    const auto indice = static_cast<std::size_t>(filtro);
    const Filtro* elegido = indice < opciones.filtros.size() ? &opciones.filtros[indice] : nullptr;
    auto ruta = con_extension(ruta_de(dialogo.GetPath()), elegido);
    if (disco().examinar(ruta) == TipoRuta::ninguna || confirmar_reemplazo(padre, ruta)) {
      return ruta;
    }
    // After a refusal the next round proposes the completed name: "curso" typed under an "orvi"
    // filter comes back as "curso.orvi".
    carpeta = texto(ruta.parent_path().string());
    nombre = texto(ruta.filename().string());
  }
}

bool preguntar(wxWindow* padre, const Pregunta& pregunta) {
  const long icono =
      pregunta.tipo == TipoPregunta::advertencia ? wxICON_WARNING : wxICON_INFORMATION;
  // The page asks before it destroys something: Enter alone must not confirm.
  wxMessageDialog dialogo(padre, texto(pregunta.mensaje), texto(pregunta.titulo),
                          wxYES_NO | wxNO_DEFAULT | icono);
  dialogo.SetYesNoLabels(texto(pregunta.si), texto(pregunta.no));
  return dialogo.ShowModal() == wxID_YES;
}

}  // namespace orvi

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "plataforma/resultado.hpp"

namespace orvi {

// Creates or empties the file and writes all of `datos` to it, then flushes it to disk, so that
// a full disk or a failing device is reported here and not found later. The error is the
// system's own text.
Resultado<> escribir_archivo(const std::filesystem::path& ruta, std::string_view datos);

// A file that will replace another whole, so that the other holds either what it held or all
// of the new content, never a part: the new content goes into a temporary file of its own
// beside it, is flushed to disk, and the temporary file is moved over it in one step.
struct Temporal {
  int archivo = -1;  // open for writing
  std::filesystem::path ruta;
  bool con_nombre_pedido = false;
};

// Creates the temporary file that will replace `destino`, in the same folder, with `permisos`
// (the system's default for a new file when there are none). It takes the file name `nombre`
// when nothing stands under that name, not even a link, and the name is not too long;
// otherwise, or with no `nombre`, a fresh name "orvi-XXXXXXXX.tmp" (eight lower-case hex
// digits). So it is never a file that was there before, and never writes through a link.
Resultado<Temporal> crear_temporal(const std::filesystem::path& destino,
                                   const std::filesystem::path& nombre,
                                   std::optional<std::filesystem::perms> permisos);

// Writes all of `datos` into the temporary file, flushes it to disk, closes it and moves it over
// `destino`. After a failure `destino` is as it was and the temporary file is removed, except
// when only the move failed and it has the name asked for: it then stays, with all of `datos`.
Resultado<> reemplazar_con(const Temporal& temporal, std::string_view datos,
                           const std::filesystem::path& destino);

// Copies `origen` over `destino` that way, with the permissions of the file `origen` leads to:
// a failure leaves what `destino` held whole. A link at `destino` is replaced, never followed.
Resultado<> copiar_archivo(const std::filesystem::path& origen,
                           const std::filesystem::path& destino);

// How old a fresh-named temporary file must be before it is taken for one that a save cut
// short left behind. A save writes its file in seconds and moves it at once; an hour leaves
// room for the slowest network folder and never touches one that another window is still
// writing.
inline constexpr std::chrono::hours edad_abandonado{1};

// Removes from `carpeta` the temporary files under a fresh name (crear_temporal) that a save or
// a copy cut short left there: regular files of this user's, named exactly as this program
// names them, last written at least `edad_abandonado` ago. Anything else stays, and a file
// that cannot be removed is left as it is.
void borrar_temporales_abandonados(const std::filesystem::path& carpeta);

}  // namespace orvi

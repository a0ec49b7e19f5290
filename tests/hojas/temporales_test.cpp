#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "apoyo/temporal.hpp"
#include "hojas/libro.hpp"

namespace orvi {
namespace {

// Writes a book of some 300 kB of XML with its temporary files on `temporales`, and gives the
// outcome of the save as text: "bien" or the error.
std::string guardar_con_temporales(const std::filesystem::path& temporales,
                                   const std::filesystem::path& destino) {
  for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
    ::setenv(variable, temporales.c_str(), 1);
  }
  auto libro = Libro::crear();
  if (!libro) return libro.error();
  auto hoja = libro->agregar_hoja("Grande");
  if (!hoja) return hoja.error();
  for (std::uint32_t fila = 0; fila < 2000; ++fila) {
    for (std::uint32_t columna = 0; columna < 6; ++columna) {
      if (auto r = hoja->texto(fila, columna, "Matemáticas · Nora Vidal"); !r) return r.error();
    }
  }
  const auto guardado = libro->guardar(destino);
  return guardado ? "bien" : guardado.error();
}

// Maps the user who made a new user namespace to its root, as `unshare -r` does: an unmapped
// user may create no file on a file system mounted in it, and the library would then keep its
// temporary parts in memory instead.
bool mapear_usuario(uid_t usuario, gid_t grupo) {
  const auto escribir = [](const char* ruta, const std::string& texto) {
    std::ofstream archivo(ruta);
    archivo << texto;
    archivo.close();
    return archivo.good();
  };
  return escribir("/proc/self/setgroups", "deny") &&
         escribir("/proc/self/uid_map", "0 " + std::to_string(usuario) + " 1") &&
         escribir("/proc/self/gid_map", "0 " + std::to_string(grupo) + " 1");
}

// A full disk under the temporary folder, where libxlsxwriter assembles the parts of the
// package: it then gets back truncated parts, and says nothing.
TEST(Temporales, UnaCarpetaTemporalLlenaNoSeDaPorBuena) {
  prueba::CarpetaTemporal carpeta;
  const auto chica = carpeta / "chica";
  std::filesystem::create_directory(chica);
  const uid_t usuario = ::geteuid();
  const gid_t grupo = ::getegid();
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // A private mount namespace, so that the small file system is seen by this child only.
    const bool root = usuario == 0;
    std::string salida;
    if (::unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
        (!root && !mapear_usuario(usuario, grupo)) ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("orvi", chica.c_str(), "tmpfs", 0, "size=64k") != 0) {
      salida = "sin espacio de montaje";
    } else {
      salida = guardar_con_temporales(chica, carpeta / "libro.xlsx");
    }
    (void)!::write(tubo[1], salida.data(), salida.size());
    ::_exit(0);
  }
  ::close(tubo[1]);
  std::string salida;
  char bloque[4096];
  for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) salida.append(bloque, n);
  ::close(tubo[0]);
  ::waitpid(hijo, nullptr, 0);

  EXPECT_EQ(salida, "el libro quedó incompleto; puede que el disco esté lleno");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "libro.xlsx"));

  // With room to work, the same book is written.
  EXPECT_EQ(guardar_con_temporales(carpeta.ruta(), carpeta / "libro.xlsx"), "bien");
}

}  // namespace
}  // namespace orvi

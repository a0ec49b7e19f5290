/*
 * Checks which folder carpeta_datos picks under different values of XDG_DATA_HOME and HOME. Two
 * guard objects put each row of a table into the real process environment and restore the old
 * values when the row ends, so one row does not leak into the next.
 */
#include "plataforma/carpetas.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace orvi {
namespace {

// Sets or clears one environment variable and puts its old value back afterwards.
class Variable {
 public:
  Variable(const char* nombre, const char* valor) : nombre_(nombre) {
    // Copied into a string because the pointer from getenv may stop being valid once the variable
    // is changed. An empty optional means it was not set, which differs from set to "".
    if (const char* antes = std::getenv(nombre)) anterior_ = antes;
    if (valor != nullptr) {
      ::setenv(nombre, valor, 1);
    } else {
      ::unsetenv(nombre);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    if (anterior_) {
      ::setenv(nombre_, anterior_->c_str(), 1);
    } else {
      ::unsetenv(nombre_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the test passes literals.
  const char* nombre_;
  std::optional<std::string> anterior_;
};

TEST(CarpetaDatos, SigueLaVariableXdgSoloCuandoEsAbsoluta) {
  struct Caso {
    const char* xdg;
    const char* casa;
    const char* esperada;  // nullptr: refused
  };
  // A relative or empty XDG value counts as missing and HOME decides; with HOME missing or empty
  // too, there is no folder.
  const Caso casos[] = {
      {"/datos/usuario", "/home/ana", "/datos/usuario/org.orvi.app"},
      {"/datos/usuario/", "/home/ana", "/datos/usuario/org.orvi.app"},
      {"datos/relativa", "/home/ana", "/home/ana/.local/share/org.orvi.app"},
      {"", "/home/ana", "/home/ana/.local/share/org.orvi.app"},
      {nullptr, "/home/ana", "/home/ana/.local/share/org.orvi.app"},
      {nullptr, "/home/José Pérez", "/home/José Pérez/.local/share/org.orvi.app"},
      {"/datos", nullptr, "/datos/org.orvi.app"},
      {nullptr, nullptr, nullptr},
      {"relativa", "", nullptr},
  };
  for (const auto& caso : casos) {
    Variable xdg("XDG_DATA_HOME", caso.xdg);
    Variable casa("HOME", caso.casa);
    const auto carpeta = carpeta_datos();
    const std::string descripcion = std::string(caso.xdg ? caso.xdg : "(sin XDG)") + ", " +
                                    (caso.casa ? caso.casa : "(sin HOME)");
    if (caso.esperada == nullptr) {
      EXPECT_FALSE(carpeta) << descripcion;
    } else {
      ASSERT_TRUE(carpeta) << descripcion;
      EXPECT_EQ(carpeta->lexically_normal(), std::filesystem::path(caso.esperada)) << descripcion;
    }
  }
}

}  // namespace
}  // namespace orvi

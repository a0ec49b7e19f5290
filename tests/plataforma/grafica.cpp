#include "plataforma/grafica.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apoyo/temporal.hpp"

namespace orvi {
namespace {

// A render node is what counts: a display-only card, or no graphics folder at all, is not one.
TEST(Grafica, SoloUnNodoDeDibujoEsUnDispositivo) {
  struct Caso {
    std::vector<std::string> entradas;
    bool hay;
  };
  const std::vector<Caso> casos = {
      {{}, false},
      {{"card0"}, false},
      {{"card0", "renderD128"}, true},
      {{"by-path", "renderD129"}, true},
  };
  for (const auto& caso : casos) {
    prueba::CarpetaTemporal carpeta;
    for (const auto& nombre : caso.entradas) std::ofstream(carpeta / nombre).put('\0');
    EXPECT_EQ(hay_dispositivo_grafico(carpeta.ruta()), caso.hay)
        << testing::PrintToString(caso.entradas);
  }
  prueba::CarpetaTemporal vacia;
  EXPECT_FALSE(hay_dispositivo_grafico(vacia / "no-existe"));
}

}  // namespace
}  // namespace orvi

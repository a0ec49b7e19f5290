// Damaged project files: each is refused with one sentence, no crash, and opening it changes
// nothing: the open project, the recent-files list and the opening copy stay as they were.

#include <gtest/gtest.h>

#include <random>

#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"
#include "proyecto/recientes.hpp"

namespace orvi::prueba {
namespace {

constexpr std::string_view danado = "Este archivo no es un horario de Orvi o está dañado.";

class ArchivosDanados : public ConCarpeta {
 protected:
  ArchivosDanados() {
    EXPECT_TRUE(guardar_proyecto(abierto, colegio()));
    EXPECT_TRUE(abrir_proyecto(estado, abierto));
    real = leer_bytes(std::filesystem::path(ORVI_COLEGIOS) / "pequeno.orvi");
  }

  // Opens `contenido` as a project file; gives the error, or nothing when it opened.
  std::optional<std::string> abrir(std::string_view contenido) {
    std::filesystem::remove(carpeta / "caso.orvi.bak");
    const auto antes = recientes().value();
    escribir_bytes(caso, contenido);
    const auto abrir = abrir_proyecto(estado, caso);
    if (abrir) {
      // A flip that still reads is a project like any other; put things back as they were.
      EXPECT_TRUE(abrir_proyecto(estado, abierto));
      return std::nullopt;
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta / "caso.orvi.bak"));
    EXPECT_EQ(proyecto_abierto(estado)->ruta, abierto);
    EXPECT_EQ(recientes().value(), antes);
    return abrir.error();
  }

  std::filesystem::path abierto = carpeta / "abierto.orvi";
  std::filesystem::path caso = carpeta / "caso.orvi";
  std::string real;
};

TEST_F(ArchivosDanados, CadaCorteDeUnArchivoRealSeRechaza) {
  ASSERT_GT(real.size(), 10000u);
  for (std::size_t largo = 0; largo < real.size(); largo += largo < 64 ? 1 : 331) {
    EXPECT_EQ(abrir(std::string_view(real).substr(0, largo)), danado) << "cut at " << largo;
  }
  for (std::size_t falta = 1; falta <= 3; ++falta) {
    EXPECT_EQ(abrir(std::string_view(real).substr(0, real.size() - falta)), danado);
  }
  EXPECT_EQ(abrir(real), std::nullopt);
}

TEST_F(ArchivosDanados, UnByteCambiadoSeRechazaOSeLeeComoUnProyecto) {
  std::mt19937 azar(7);
  int rechazados = 0;
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    auto cambiado = real;
    const auto donde = std::uniform_int_distribution<std::size_t>(0, real.size() - 1)(azar);
    cambiado[donde] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(azar));
    const auto error = abrir(cambiado);
    if (!error) continue;
    ++rechazados;
    EXPECT_TRUE(*error == danado || error->starts_with("No se pudo abrir el archivo: "))
        << "byte " << donde << ": " << *error;
  }
  EXPECT_GT(rechazados, 100);
}

TEST_F(ArchivosDanados, UnMillonDeCorchetesNoRompeNada) {
  const std::string abren(1'000'000, '[');
  const std::string cierran(1'000'000, ']');
  const auto con_clave = [&](std::string_view valor) {
    return fmt::format("{{\"desconocida\": {}, {}", valor, real.substr(1));
  };
  // Well-formed, under a key that no record knows, it is passed over as the format asks.
  EXPECT_EQ(abrir(con_clave(abren + cierran)), std::nullopt);
  EXPECT_EQ(abrir(con_clave(abren)), danado);
  EXPECT_EQ(abrir(con_clave(abren + cierran.substr(1))), danado);
  EXPECT_EQ(abrir(fmt::format("{{\"sedes\": {}{}, {}", abren, cierran, real.substr(1))), danado);
  EXPECT_EQ(abrir(abren + cierran), danado);
}

TEST_F(ArchivosDanados, NadaAntesNiDespuesDeLaRaiz) {
  EXPECT_EQ(abrir("\xEF\xBB\xBF" + real), danado);
  EXPECT_EQ(abrir(real + std::string(1, '\0')), danado);
  EXPECT_EQ(abrir(real + std::string(1, '\0') + "basura"), danado);
  EXPECT_EQ(abrir(real + "\n{}"), danado);
  EXPECT_EQ(abrir(real + "\n\n"), std::nullopt);
}

}  // namespace
}  // namespace orvi::prueba

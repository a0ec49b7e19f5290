/*
 * Tests the step that starts a new school year: it reads a stored project, drops what belongs to
 * one year, writes the result under another path and leaves it open. The fixture writes the sample
 * school as the origin and keeps its bytes, so a test can tell whether the origin was touched.
 * Successful calls are compared with a hand-edited school, and refused ones must leave no project
 * open where that is checked.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"
#include "proyecto/recientes.hpp"

namespace orvi::prueba {
namespace {

constexpr std::string_view mismo_nombre =
    "Guarda el año nuevo con otro nombre, para no borrar el horario anterior.";

class AnioNuevo : public ConCarpeta {
 protected:
  // Member initialisers run before this body, so `origen` is already set here. The folder "sub"
  // must exist because a path through "sub/.." resolves on disk only if it does.
  AnioNuevo() {
    std::filesystem::create_directories(carpeta / "datos" / "sub");
    EXPECT_TRUE(guardar_proyecto(origen, colegio()));
    original = leer_bytes(origen);
  }

  Resultado<ProyectoAbierto> preparar(const std::filesystem::path& ruta,
                                      std::string anio = " 2026 ", bool conservar = true) {
    return preparar_anio_nuevo(estado, origen, ruta, std::move(anio), conservar);
  }

  std::filesystem::path origen = carpeta / "datos" / "2025.orvi";
  std::string original;
};

TEST_F(AnioNuevo, ConservaElColegioYBorraLoQueEsDeUnAnio) {
  const auto ruta = carpeta / "datos" / "2026.orvi";
  // The second round finds the 2026.orvi of the first in place, so it also shows that an existing
  // target other than the origin is replaced.
  for (const bool conservar : {true, false}) {
    SCOPED_TRACE(conservar);
    const auto nuevo = preparar(carpeta / "datos" / "2026", " 2026 ", conservar);
    ASSERT_TRUE(nuevo) << nuevo.error();
    EXPECT_EQ(nuevo->ruta, ruta);
    EXPECT_EQ(leer_bytes(ruta), texto(nuevo->proyecto));
    EXPECT_EQ(proyecto_abierto(estado)->ruta, ruta);
    EXPECT_EQ(recientes().value().front(), ruta);

    // The expected school is edited by hand and compared as whole text, so a change to some other
    // field fails too. The year arrives as " 2026 " and is stored trimmed, without a tamsa_id.
    auto esperado = colegio();
    esperado.anio_lectivo = {std::nullopt, "2026"};
    esperado.horario.clear();
    esperado.grupos[0].tamsa_id.reset();  // its grado_tamsa_id stays
    if (conservar) {
      esperado.asignaciones[0].tamsa_id.reset();
    } else {
      esperado.asignaciones.clear();
    }
    EXPECT_EQ(texto(nuevo->proyecto), texto(esperado));
    EXPECT_TRUE(leer_bytes(origen) == original) << "the origin is never written";
  }
  // The origin is only read, so it gets no opening copy beside it.
  EXPECT_FALSE(std::filesystem::exists(carpeta / "datos" / "2025.orvi.bak"));
}

TEST_F(AnioNuevo, NoEscribeSobreElOrigenPorNingunCamino) {
  // A hard link shares no path with the origin, so comparing resolved paths cannot find it; the
  // files themselves have to be compared.
  std::filesystem::create_symlink(origen, carpeta / "enlace.orvi");
  std::filesystem::create_hard_link(origen, carpeta / "duro.orvi");
  const std::vector<std::filesystem::path> mismos = {
      carpeta / "datos" / "2025",             // the extended target is the origin
      carpeta / "datos" / "." / "2025.orvi",  // the same components
      carpeta / "datos" / "sub" / ".." / "2025.orvi",
      carpeta / "enlace.orvi",
      carpeta / "duro.orvi",
  };
  for (const auto& ruta : mismos) {
    SCOPED_TRACE(ruta.string());
    const auto nuevo = preparar(ruta);
    ASSERT_FALSE(nuevo);
    EXPECT_EQ(nuevo.error(), mismo_nombre);
    EXPECT_TRUE(leer_bytes(origen) == original);
  }

  // On a disk that ignores letter case, another spelling of the folder is the same file.
  struct SinMayusculas : Disco {
    bool mismo_archivo(const std::filesystem::path& a, const std::filesystem::path& b) override {
      return minusculas(a.string()) == minusculas(b.string());
    }
    static std::string minusculas(std::string texto) {
      // std::tolower is undefined for negative values other than EOF, which a plain char can hold
      // for non-ASCII bytes, hence the cast through unsigned char.
      for (auto& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return texto;
    }
  } sin_mayusculas;
  DiscoEnUso en_uso(sin_mayusculas);
  const auto nuevo = preparar(carpeta / "DATOS" / "2025.orvi");
  ASSERT_FALSE(nuevo);
  EXPECT_EQ(nuevo.error(), mismo_nombre);
  EXPECT_TRUE(leer_bytes(origen) == original);
}

TEST_F(AnioNuevo, ElOrigenSeLeeAntesDeMirarElNombreDelAnio) {
  // Both the origin and the year name are bad here, and the origin's error is the one reported.
  const auto sin_origen =
      preparar_anio_nuevo(estado, carpeta / "falta.orvi", carpeta / "2026", "  ", false);
  ASSERT_FALSE(sin_origen);
  EXPECT_EQ(sin_origen.error(), "No se pudo abrir el archivo: No such file or directory");

  const auto sin_nombre = preparar(carpeta / "2026", " \t ");
  ASSERT_FALSE(sin_nombre);
  EXPECT_EQ(sin_nombre.error(), "Falta escribir el año escolar.");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "2026.orvi"));
  EXPECT_FALSE(proyecto_abierto(estado));
}

TEST_F(AnioNuevo, SiNoSePuedeGuardarNoAbreNada) {
  // The folder "falta" does not exist and saving does not create it.
  const auto nuevo = preparar(carpeta / "falta" / "2026");
  ASSERT_FALSE(nuevo);
  EXPECT_EQ(nuevo.error(), "No se pudo guardar en esa carpeta: No such file or directory");
  EXPECT_FALSE(proyecto_abierto(estado));
  EXPECT_TRUE(recientes().value().empty());
}

}  // namespace
}  // namespace orvi::prueba

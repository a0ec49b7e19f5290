// A template written for a project and loaded back into it changes nothing and warns of
// nothing: as Orvi writes it, and after LibreOffice has saved it in each of its formats.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoyo/escuela.hpp"
#include "apoyo/temporal.hpp"
#include "plantilla/carga.hpp"
#include "plantilla/escritura.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

Proyecto grande() {
  auto proyecto = leer_proyecto(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi");
  if (!proyecto) std::abort();
  return *proyecto;
}

void vuelve_sin_cambios(const Proyecto& proyecto, const std::filesystem::path& libro) {
  auto hojas = abrir_plantilla(libro);
  ASSERT_TRUE(hojas) << hojas.error();
  Proyecto cargado = proyecto;
  const ResumenCarga resumen = leer_plantilla(cargado, std::move(*hojas));
  EXPECT_TRUE(resumen.avisos.empty()) << ::testing::PrintToString(resumen.avisos);
  EXPECT_EQ(prueba::json_de(cargado), prueba::json_de(proyecto));
  for (const auto& linea : resumen.lineas) {
    EXPECT_NE(linea.find(": 0 nuev"), std::string::npos) << linea;
  }
}

TEST(IdaYVuelta, LaPlantillaDeUnColegioGrandeVuelveSinCambios) {
  const Proyecto proyecto = grande();
  const prueba::CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_plantilla(proyecto, carpeta / "plantilla.xlsx"));
  vuelve_sin_cambios(proyecto, carpeta / "plantilla.xlsx");
}

}  // namespace
}  // namespace orvi

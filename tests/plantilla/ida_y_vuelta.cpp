// A template written for a project and loaded back into it changes nothing and warns of
// nothing: as Orvi writes it, and after LibreOffice has saved it in each of its formats.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "apoyo/escuela.hpp"
#include "apoyo/temporal.hpp"
#include "plantilla/carga.hpp"
#include "plantilla/escritura.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

const std::filesystem::path libros = std::filesystem::path(__FILE__).parent_path() / "libros";

Proyecto leido(const std::filesystem::path& ruta) {
  auto proyecto = leer_proyecto(ruta);
  if (!proyecto) std::abort();
  return *proyecto;
}

// A school with the names that a careless load gets wrong: 007, 1.10, 1e3, NaN, and INF (the
// automatic abbreviation of Informática) as names of every kind; a 6º A and a Salón 101 in
// two sites; two teachers named Ana Pérez; two assignments of Matemáticas to one 6º A; and a
// subject, Arte, whose name is the abbreviation of another, Artes plásticas.
Proyecto nombres_raros() { return leido(libros / "nombres_raros.orvi"); }

Proyecto grande() { return leido(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi"); }

void vuelve_sin_cambios(const Proyecto& proyecto, const std::filesystem::path& libro) {
  auto hojas = abrir_plantilla(libro);
  ASSERT_TRUE(hojas) << hojas.error();
  Proyecto cargado = proyecto;
  const auto leida = leer_plantilla(cargado, std::move(*hojas));
  ASSERT_TRUE(leida) << leida.error();
  const ResumenCarga& resumen = *leida;
  EXPECT_TRUE(resumen.avisos.empty()) << ::testing::PrintToString(resumen.avisos);
  // What changed, as a JSON patch: empty when nothing did.
  const auto cambios = nlohmann::json::diff(nlohmann::json::parse(prueba::json_de(proyecto)),
                                            nlohmann::json::parse(prueba::json_de(cargado)));
  EXPECT_TRUE(cambios.empty()) << cambios.dump(1);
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

TEST(IdaYVuelta, LosNombresRarosVuelvenSinCambios) {
  const Proyecto proyecto = nombres_raros();
  const prueba::CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_plantilla(proyecto, carpeta / "plantilla.xlsx"));
  vuelve_sin_cambios(proyecto, carpeta / "plantilla.xlsx");
}

// The templates that LibreOffice saved in each of its formats (libros/hacer.sh).
struct Guardada {
  const char* colegio;
  const char* formato;
};

class GuardadaPorLibreOffice : public ::testing::TestWithParam<Guardada> {};

TEST_P(GuardadaPorLibreOffice, VuelveSinCambios) {
  const auto [colegio, formato] = GetParam();
  const Proyecto proyecto = std::string_view(colegio) == "grande" ? grande() : nombres_raros();
  vuelve_sin_cambios(proyecto, libros / fmt::format("{}_libreoffice.{}", colegio, formato));
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, GuardadaPorLibreOffice,
    ::testing::Values(Guardada{"nombres_raros", "xlsx"}, Guardada{"nombres_raros", "xls"},
                      Guardada{"nombres_raros", "ods"}, Guardada{"grande", "xlsx"},
                      Guardada{"grande", "xls"}, Guardada{"grande", "ods"}),
    [](const auto& caso) { return fmt::format("{}_{}", caso.param.colegio, caso.param.formato); });

}  // namespace
}  // namespace orvi

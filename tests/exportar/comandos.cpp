#include "exportar/comandos.hpp"

#include <gtest/gtest.h>

#include "apoyo/temporal.hpp"
#include "escuela.hpp"
#include "modelo/json.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

using prueba::CarpetaTemporal;

constexpr Opciones todo{true, true, true, true, true};

using Exportar = Resultado<std::size_t> (*)(Estado&, const std::filesystem::path&, const Opciones&);
constexpr std::pair<const char*, Exportar> comandos[] = {{"exportar_pdf", exportar_pdf},
                                                         {"exportar_excel", exportar_excel}};

TEST(ComandosExportar, SinProyectoAbiertoNoEscribenNada) {
  CarpetaTemporal carpeta;
  for (const auto& [nombre, exportar] : comandos) {
    Estado estado;
    const auto hecho = exportar(estado, carpeta / "a", todo);
    ASSERT_FALSE(hecho) << nombre;
    EXPECT_EQ(hecho.error(), "No hay ningún horario abierto.") << nombre;

    // A lock that a failure left poisoned stays so.
    try {
      auto abierto = estado.actual.bloquear();
      throw std::runtime_error("falla");
    } catch (const std::runtime_error&) {
    }
    const auto envenenado = exportar(estado, carpeta / "a", todo);
    ASSERT_FALSE(envenenado) << nombre;
    EXPECT_EQ(envenenado.error(), "Error interno.") << nombre;
  }
  EXPECT_TRUE(std::filesystem::is_empty(carpeta.ruta()));
}

TEST(ComandosExportar, ExportanElProyectoAbiertoSinCambiarlo) {
  CarpetaTemporal carpeta;
  prueba::Escuela e;
  const auto grupo = e.grupo("10º", "A");
  const auto mat = e.asignatura("Matemáticas", "MAT", "#336699");
  e.clase(e.asignacion(mat, grupo, e.docente("Nora", "Vidal", "NV")), Dia::lunes, 0);
  const auto archivo = carpeta / "colegio.orvi";
  ASSERT_TRUE(guardar_proyecto(archivo, e.proyecto));
  const auto antes = disco().leer(archivo);
  Estado estado;
  *estado.actual.bloquear() = ProyectoAbierto{archivo, e.proyecto};

  const auto paginas = exportar_pdf(estado, carpeta / "horario.pdf", todo);
  ASSERT_TRUE(paginas) << paginas.error();
  EXPECT_EQ(*paginas, 4u);
  const auto hojas = exportar_excel(estado, carpeta / "horario.xlsx", todo);
  ASSERT_TRUE(hojas) << hojas.error();
  EXPECT_EQ(*hojas, 4u);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "horario.pdf"));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "horario.xlsx"));

  EXPECT_EQ(disco().leer(archivo), antes) << "the project file is left alone";
  auto abierto = estado.actual.bloquear();
  EXPECT_EQ(a_json((*abierto)->proyecto, Estilo::respuesta), a_json(e.proyecto, Estilo::respuesta));
}

}  // namespace
}  // namespace orvi

/*
 * Tests the export commands in two ways: called directly on a state filled in memory, and, for the
 * PDF, through the windowless host, with the document read back as text and placed words. The
 * direct calls cover the refusals, which must write nothing, and a successful export, which must
 * leave the project as it was both on disk and in memory. The last test saves a school made to
 * strain the layout, opens it by command and checks what a reader would see on each page.
 */
#include "exportar/comandos.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"
#include "escuela.hpp"
#include "modelo/json.hpp"
#include "pdf_leido.hpp"
#include "proyecto/archivo.hpp"

namespace orvi {
namespace {

using prueba::CarpetaTemporal;

constexpr Opciones todo{true, true, true, true, true};

using Exportar = Resultado<std::size_t> (*)(Estado&, const std::filesystem::path&, const Opciones&);
// One table lets the refusals run over both commands, which must therefore keep the same
// signature; the name only labels a failure.
constexpr std::pair<const char*, Exportar> comandos[] = {{"exportar_pdf", exportar_pdf},
                                                         {"exportar_excel", exportar_excel}};

TEST(ComandosExportar, SinProyectoAbiertoNoEscribenNada) {
  CarpetaTemporal carpeta;
  for (const auto& [nombre, exportar] : comandos) {
    // A fresh state for each command: the lock is left poisoned below, and a shared one would
    // answer the second command with "Error interno." at its first check.
    Estado estado;
    const auto hecho = exportar(estado, carpeta / "a", todo);
    ASSERT_FALSE(hecho) << nombre;
    EXPECT_EQ(hecho.error(), "No hay ningún horario abierto.") << nombre;

    // A lock that a failure left poisoned stays so.
    try {
      // The guard is destroyed while the exception unwinds, which is what poisons the lock; the
      // empty catch only lets the test go on.
      auto abierto = estado.actual.bloquear();
      throw std::runtime_error("falla");
    } catch (const std::runtime_error&) {
    }
    const auto envenenado = exportar(estado, carpeta / "a", todo);
    ASSERT_FALSE(envenenado) << nombre;
    EXPECT_EQ(envenenado.error(), "Error interno.") << nombre;
  }
  // Checked once, after the four refused calls, so neither a target nor a leftover of any of them
  // may remain.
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
  // The guard taken to fill the state is a temporary, gone at the end of that statement, so the
  // exports can then take the lock themselves.
  Estado estado;
  *estado.actual.bloquear() = ProyectoAbierto{archivo, e.proyecto, archivo};

  const auto paginas = exportar_pdf(estado, carpeta / "horario.pdf", todo);
  ASSERT_TRUE(paginas) << paginas.error();
  EXPECT_EQ(*paginas, 4u);
  const auto hojas = exportar_excel(estado, carpeta / "horario.xlsx", todo);
  ASSERT_TRUE(hojas) << hojas.error();
  EXPECT_EQ(*hojas, 4u);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "horario.pdf"));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "horario.xlsx"));

  EXPECT_EQ(disco().leer(archivo), antes) << "the project file is left alone";
  // Taking the lock again also shows that the exports released it without poisoning it.
  auto abierto = estado.actual.bloquear();
  EXPECT_EQ(a_json((*abierto)->proyecto, Estilo::respuesta), a_json(e.proyecto, Estilo::respuesta));
}

// What the coordinator sees of a PDF of a secondary school's week: the school's name and year
// as written in the viewer's title bar, each subject's abbreviation whole in the general view,
// and a long name kept clear of the subtitle beside it.
TEST(ComandosExportar, ElPdfSeLeeComoSeEscribio) {
  CarpetaTemporal carpeta;
  prueba::Escuela e;
  // The curly quotes, the euro sign and the dash in the year lie outside Latin-1, so a title
  // stored with the wrong encoding would not read back equal.
  e.proyecto.institucion.nombre = "Colegio “San José” €";
  e.proyecto.anio_lectivo.nombre = "2027–2028";
  e.proyecto.configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves,
                                   Dia::viernes};
  // Only the hours added to reach eight take these times; those already there keep theirs.
  e.proyecto.configuracion.horas.resize(8, {"10:00", "10:45"});
  e.proyecto.configuracion.nombre_jornada = "Jornada de la mañana";
  e.jornada("Tarde", 4);
  const auto grupo = e.grupo("10º", "A");
  const auto mat = e.asignatura("Matemáticas", "MAT", "#336699");
  const auto docente = e.docente("Guillermo Alejandro Maximiliano", "Fernández", "GF");
  const auto asignacion = e.asignacion(mat, grupo, docente);
  // Two classes of one subject: they give the two "MAT" in the general view and the "2 horas
  // semanales" on the teacher's page.
  for (const Dia dia : {Dia::lunes, Dia::miercoles}) e.clase(asignacion, dia, 4);
  const auto archivo = carpeta / "colegio.orvi";
  ASSERT_TRUE(guardar_proyecto(archivo, e.proyecto));

  prueba::SinVentana host;
  prueba::respuesta(host.llamar("abrir_proyecto", {{"ruta", archivo.string()}}));
  const auto pdf = carpeta / "horario.pdf";
  // Two views are asked for and there is one teacher, so two pages: the general view of groups
  // first, then the teacher's.
  EXPECT_EQ(
      prueba::respuesta(host.llamar(
          "exportar_pdf",
          {{"ruta", pdf.string()},
           {"opciones",
            {{"grupos", false}, {"docentes", true}, {"aulas", false}, {"general_grupos", true}}}})),
      2);
  EXPECT_EQ(host.terminar(), 0);

  EXPECT_EQ(prueba::titulo_del_documento(pdf), "Horarios Colegio “San José” € 2027–2028");
  const auto textos = prueba::paginas_de_texto(pdf);
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_THAT(textos[0], ::testing::HasSubstr("Año escolar 2027–2028"));

  const auto palabras = prueba::palabras(pdf);
  // Counts whole words only, so an abbreviation cut to "M…" would not pass for "MAT".
  const auto veces = [&](std::string_view texto) {
    return std::count_if(palabras[0].begin(), palabras[0].end(),
                         [&](const auto& p) { return p.texto == texto; });
  };
  EXPECT_EQ(veces("MAT"), 2) << "on Monday and Wednesday";
  EXPECT_EQ(veces("M…"), 0);

  const auto titulo = prueba::linea_de(palabras[1], "Docente:");
  // Stops here if the line is missing, since back() on an empty list is undefined.
  ASSERT_FALSE(titulo.empty());
  EXPECT_EQ(titulo.back().texto, "Fernández") << "drawn smaller, to its end";
  const auto subtitulo = std::find_if(palabras[1].begin(), palabras[1].end(),
                                      [](const auto& p) { return p.texto == "Jornada"; });
  ASSERT_NE(subtitulo, palabras[1].end());
  // Compares the right edge of the title's last word with the left edge of the subtitle's first.
  EXPECT_LT(titulo.back().x1, subtitulo->x0) << "the title stops before the subtitle";
  EXPECT_THAT(textos[1], ::testing::HasSubstr("Jornada de la mañana · 2 horas semanales"));
}

}  // namespace
}  // namespace orvi

/*
 * Writes small schools to PDF files in a temporary folder with escribir_pdf and reads them back in
 * two ways. External PDF tools tell what a viewer sees: valid structure, text and the boxes of
 * words. The uncompressed content streams tell which fonts and coordinates were written;
 * lineas_con and letra_de search them, passing text through texto_pdf so that it is spelled as in
 * the file. The layout tests measure with ancho_texto to choose names that just fit or just do
 * not, then check that text shrinks before it is cut. The process's C locale is changed by one
 * test, which restores it.
 */
#include "exportar/pdf_paginas.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>

#include "apoyo/disco_lleno.hpp"
#include "apoyo/temporal.hpp"
#include "escuela.hpp"
#include "exportar/pdf.hpp"
#include "pdf_leido.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

using prueba::CarpetaTemporal;
using prueba::Escuela;
using ::testing::AnyOf;
using ::testing::HasSubstr;

// The flags are positional: groups, teachers, rooms, general view of groups, general view of
// teachers. The tests that pass a braced list rely on this order, so {false, false, false, true,
// false} asks for the general view of groups alone.
constexpr Opciones todo{true, true, true, true, true};

// A failed read is recorded as a test failure but does not stop the caller, which goes on with an
// empty string and finds no pages in it.
std::string leer(const std::filesystem::path& ruta) {
  auto bytes = disco().leer(ruta);
  EXPECT_TRUE(bytes) << bytes.error();
  return bytes ? *bytes : std::string();
}

// The lines of a page's content stream that draw `texto`.
std::vector<std::string> lineas_con(const std::string& contenido, std::string_view texto) {
  std::vector<std::string> lineas;
  // The search covers a whole run, from its opening parenthesis to its Tj operator, so "MAT" does
  // not match a run that draws "MATEMÁTICAS". Raw UTF-8 with an accent would not be found, hence
  // texto_pdf.
  const std::string buscado = "(" + texto_pdf(texto) + ") Tj";
  for (std::size_t i = 0; (i = contenido.find(buscado, i)) != std::string::npos; ++i) {
    // On the stream's first line rfind finds nothing, and npos + 1 wraps round to 0, the start of
    // the content.
    const auto inicio = contenido.rfind('\n', i) + 1;
    lineas.push_back(contenido.substr(inicio, contenido.find('\n', i) - inicio));
  }
  return lineas;
}

// A school of `grupos` groups, each with one class on Monday's first period.
Escuela escuela_de(std::size_t grupos, std::size_t periodos = 3) {
  Escuela e;
  // resize keeps the periods that the school already has and adds copies of one time, so a larger
  // school has several periods with the same hours. Its users look at the number of periods, not
  // at their times.
  e.proyecto.configuracion.horas.resize(periodos, {"10:00", "10:45"});
  const auto mat = e.asignatura("Matemáticas", "MAT", "#1b2238");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  for (std::size_t g = 0; g < grupos; ++g) {
    const auto grupo = e.grupo(std::to_string(g + 1) + "º", "A");
    // The one teacher has the same period in each group: writing the PDF does not require a
    // timetable without clashes.
    e.clase(e.asignacion(mat, grupo, nora, 1), Dia::lunes, 0);
  }
  return e;
}

// One school with a group, a teacher and a room gives a page of each kind. The checks by index
// rely on the order of the pages: general views, groups, teachers, rooms.
TEST(Pdf, LasPaginasLlevanMarcoTitulosYSusClases) {
  Escuela e;
  const auto grupo = e.grupo("10º", "A");
  const auto mat = e.asignatura("Matemáticas", "MAT", "#f2b33d");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  const auto aula = e.aula("Aula (1)");
  e.clase(e.asignacion(mat, grupo, nora), Dia::martes, 2, aula);
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "horario.pdf";

  const auto paginas = escribir_pdf(e.proyecto, todo, ruta, "07/03/2025");
  ASSERT_TRUE(paginas) << paginas.error();
  EXPECT_EQ(*paginas, 5u) << "two general pages, a group, a teacher, a room";
  EXPECT_EQ(prueba::revision_qpdf(ruta), "");
  const auto textos = prueba::paginas_de_texto(ruta);
  ASSERT_EQ(textos.size(), 5u);
  for (std::size_t i = 0; i < textos.size(); ++i) {
    EXPECT_THAT(textos[i], HasSubstr("Colegio Andino")) << i;
    EXPECT_THAT(textos[i], HasSubstr("Año escolar 2025")) << i;
    EXPECT_THAT(textos[i], HasSubstr("Hecho con Orvi · 07/03/2025")) << i;
    EXPECT_THAT(textos[i], HasSubstr(fmt::format("Página {} de 5", i + 1))) << i;
  }
  EXPECT_THAT(textos[0], HasSubstr("Horario general de grupos"));
  EXPECT_THAT(textos[1], HasSubstr("Horario general de docentes"));
  EXPECT_THAT(textos[2], HasSubstr("Grupo: 10º A"));
  EXPECT_THAT(textos[2], HasSubstr("2 horas semanales"));
  // The view's own text has two blanks after "Recreo"; pdftotext gives one between words.
  EXPECT_THAT(textos[2], HasSubstr("Recreo 08:40 – 09:10"));
  EXPECT_THAT(textos[2], HasSubstr("Nora Vidal · Aula (1)"));
  EXPECT_THAT(textos[3], HasSubstr("Docente: Nora Vidal"));
  EXPECT_THAT(textos[4], HasSubstr("Aula: Aula (1)"));
  EXPECT_EQ(prueba::titulo_del_documento(ruta), "Horarios Colegio Andino 2025");

  // The class stands in Tuesday's column, on the third period's row.
  const auto cajas = prueba::palabras(ruta)[2];
  // A lambda that returns a value cannot use ASSERT, so a missing word is recorded as a failure
  // and a zeroed Palabra is returned, instead of dereferencing the end iterator.
  const auto buscar = [&](std::string_view texto) {
    const auto encontrada =
        std::find_if(cajas.begin(), cajas.end(), [&](const auto& p) { return p.texto == texto; });
    EXPECT_NE(encontrada, cajas.end()) << texto;
    return encontrada == cajas.end() ? prueba::Palabra{} : *encontrada;
  };
  const auto materia = buscar("Matemáticas");
  // Across, both words are centred in the column, so one point of tolerance is enough. Down, the
  // subject shares its cell with the line of teacher and room, so its middle may stand some points
  // off that of the period's label.
  EXPECT_NEAR(materia.centro_x(), buscar("Martes").centro_x(), 1);
  EXPECT_NEAR(materia.centro_y(), buscar("3ª").centro_y(), 10);
}

TEST(Pdf, UnaVistaGeneralLargaOcupaVariasPaginas) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "general.pdf";
  const auto paginas =
      escribir_pdf(escuela_de(40).proyecto, {false, false, false, true, false}, ruta, "01/01/2025");
  ASSERT_TRUE(paginas) << paginas.error();
  EXPECT_EQ(*paginas, 3u);
  const auto contenidos = prueba::contenidos(leer(ruta));
  ASSERT_EQ(contenidos.size(), 3u);
  // Each row begins with its group's name, "(12\xba A) Tj" in the content stream.
  const auto filas = [](const std::string& contenido) {
    int cuantas = 0;
    // In the stream º is the single byte 0xBA. The blank after \xba also ends the escape in the
    // C++ literal: with the A right behind it, one more hexadecimal digit would be read.
    for (std::size_t i = 0; (i = contenido.find("\xba A) Tj", i)) != std::string::npos; ++i) {
      ++cuantas;
    }
    return cuantas;
  };
  // A page is filled before the next one begins: 40 = 17 + 17 + 6, not 14 + 13 + 13. Seventeen
  // rows share the 458 points at about 26.9 each.
  EXPECT_EQ(filas(contenidos[0]), 17);
  EXPECT_EQ(filas(contenidos[1]), 17);
  EXPECT_EQ(filas(contenidos[2]), 6);
  // Six rows of 458 / 6, lowered to 44: the column lines stop at 508 - 6 × 44.
  EXPECT_THAT(contenidos[2], HasSubstr("1.20 w 104.00 244.00 m 104.00 538.00 l S"));
  EXPECT_EQ(prueba::revision_qpdf(ruta), "");
}

// Periods are columns in a general view and rows in a group's page, so more of them narrow one
// kind of cell and flatten the other. With five days, 8 periods leave 656 / 40 = 16.4 points a
// column and 14 leave 656 / 70 = 9.4; both fonts must come out smaller.
TEST(Pdf, ElTamanoDeLetraSigueAlTamanoDeLasCeldas) {
  struct Caso {
    std::size_t periodos;
    const char* general;  // the font of a general cell's detail, 1.5 below its title's
    const char* entidad;  // the font of an entity cell's title
  };
  for (const Caso& caso :
       {Caso{8, "/F1 5.5 Tf", "/F2 10.5 Tf"}, Caso{14, "/F1 4.0 Tf", "/F2 9.0 Tf"}}) {
    Escuela e = escuela_de(1, caso.periodos);
    e.proyecto.configuracion.recreos.push_back({5, "11:00", "11:30"});
    e.proyecto.configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves,
                                     Dia::viernes};
    CarpetaTemporal carpeta;
    ASSERT_TRUE(escribir_pdf(e.proyecto, {true, false, false, true, false}, carpeta / "a.pdf",
                             "01/01/2025"));
    const auto contenidos = prueba::contenidos(leer(carpeta / "a.pdf"));
    ASSERT_EQ(contenidos.size(), 2u);
    // The general view comes before the group's page, though its option stands after that of the
    // groups.
    EXPECT_THAT(contenidos[0], HasSubstr(std::string(caso.general) + " ")) << caso.periodos;
    EXPECT_THAT(contenidos[1], HasSubstr(std::string(caso.entidad) + " ")) << caso.periodos;
  }
}

// Without periods or breaks the page has no rows to share its height, and a count of zero must not
// spoil the layout: one page with the group's title is still expected.
TEST(Pdf, UnaVistaSinPeriodosTieneSuPagina) {
  Escuela e = escuela_de(1);
  e.proyecto.configuracion.horas.clear();
  e.proyecto.configuracion.recreos.clear();
  CarpetaTemporal carpeta;
  const auto paginas =
      escribir_pdf(e.proyecto, {true, false, false, false, false}, carpeta / "a.pdf", "01/01/2025");
  ASSERT_TRUE(paginas) << paginas.error();
  EXPECT_EQ(*paginas, 1u);
  EXPECT_THAT(prueba::paginas_de_texto(carpeta / "a.pdf")[0], HasSubstr("Grupo: 1º A"));
}

TEST(Pdf, NadaQueImprimirOUnaRutaImposibleNoSonUnExito) {
  CarpetaTemporal carpeta;
  Escuela e;
  // An empty school asked for the general view of teachers has no rows, hence no view to print.
  // The refusal must leave no file behind.
  const auto nada =
      escribir_pdf(e.proyecto, {false, false, false, false, true}, carpeta / "a.pdf", "x");
  ASSERT_FALSE(nada);
  EXPECT_EQ(nada.error(), "No hay nada que imprimir con las opciones elegidas.");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "a.pdf"));

  const auto carpeta_falta =
      escribir_pdf(escuela_de(1).proyecto, todo, carpeta / "no" / "a.pdf", "x");
  ASSERT_FALSE(carpeta_falta);
  // The reason is built from the system's own message for the error code, so the check does not
  // depend on the wording of one platform.
  EXPECT_EQ(carpeta_falta.error(), "No se pudo guardar el PDF: " +
                                       std::error_code(ENOENT, std::system_category()).message());
  // The lambda is called at once and keeps `disco` alive for this one write; it is gone before the
  // checks run.
  const auto lleno = [&] {
    const prueba::DiscoQueSeLlena disco(1);
    return escribir_pdf(escuela_de(1).proyecto, todo, carpeta / "lleno.pdf", "x");
  }();
  ASSERT_FALSE(lleno);
  EXPECT_EQ(lleno.error(), "No se pudo guardar el PDF: " +
                               std::error_code(EFBIG, std::system_category()).message());
}

// Parentheses and the backslash have a meaning inside a PDF string, and a character that the
// font's encoding lacks cannot be written as it is. Both kinds must give readable text in a file
// that qpdf accepts.
TEST(Pdf, LosNombresRarosDanUnArchivoValido) {
  Escuela e;
  e.proyecto.institucion.nombre = "Colegio (San José) \\ Norte";
  const auto grupo = e.grupo("=1+1", "(A) \\ 🎓 \x01\x7f");
  const auto mat = e.asignatura("Cálculo)", "C(", "#zz");
  const auto nora = e.docente("Ωмега", "Ñandú ''", "\\");
  e.clase(e.asignacion(mat, grupo, nora), Dia::lunes, 0);
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "raro.pdf";
  ASSERT_TRUE(escribir_pdf(e.proyecto, todo, ruta, "01/01/2025"));
  EXPECT_EQ(prueba::revision_qpdf(ruta), "");
  const auto textos = prueba::paginas_de_texto(ruta);
  ASSERT_EQ(textos.size(), 4u);
  EXPECT_THAT(textos[0], HasSubstr("Colegio (San José) \\ Norte"));
  EXPECT_THAT(textos[2], HasSubstr("Grupo: =1+1 (A) \\ ?"));
  EXPECT_THAT(textos[2], HasSubstr("Cálculo)"));
  // One "?" stands for a character, not for a byte: "Ωмега" has five letters in ten bytes of UTF-8
  // and gives five marks, while the accents of "Ñandú" are kept.
  EXPECT_THAT(textos[3], HasSubstr("Docente: ????? Ñandú ''"));
  EXPECT_EQ(prueba::titulo_del_documento(ruta), "Horarios Colegio (San José) \\ Norte 2025");
}

// The room is a column's width less 2 points: 656 / 40 - 2 = 14.4 and 656 / 60 - 2 = 8.93. Sizes
// go down by half points, so MAT, too wide at 7.0, is drawn at 6.5. MATEMÁTICAS is still too wide
// at 5.5, the size of its detail, and is cut there.
TEST(Pdf, UnTituloQueNoCabeEnSuCeldaGeneralSeAchicaAntesDeCortarse) {
  struct Caso {
    std::size_t dias;
    std::size_t periodos;
    const char* abreviatura;
    const char* dibujado;
    const char* letra;    // of the title
    const char* detalle;  // the detail's, as before
  };
  // Five days of eight periods leave 14.4 points for a title of size 7, six days of ten 8.93
  // for one of 5.5; a title shrinks to the size of the detail under it before it is cut.
  for (const Caso& caso : {
           Caso{5, 8, "ART", "ART", "/F2 7.0 Tf", "/F1 5.5 Tf"},
           Caso{5, 8, "MAT", "MAT", "/F2 6.5 Tf", "/F1 5.5 Tf"},
           Caso{5, 8, "MATEMÁTICAS", "MA…", "/F2 5.5 Tf", "/F1 5.5 Tf"},
           Caso{6, 10, "MAT", "MAT", "/F2 4.0 Tf", "/F1 4.0 Tf"},
       }) {
    Escuela e;
    e.proyecto.configuracion.dias = {Dia::lunes,  Dia::martes,  Dia::miercoles,
                                     Dia::jueves, Dia::viernes, Dia::sabado};
    // Keeps the first `dias` of the six, so Tuesday, where the class is, stays on the grid in both
    // layouts.
    e.proyecto.configuracion.dias.resize(caso.dias);
    e.proyecto.configuracion.horas.resize(caso.periodos, {"10:00", "10:45"});
    const auto asignatura = e.asignatura("Matemáticas", caso.abreviatura, "#f2b33d");
    const auto grupo = e.grupo("10º", "A");
    e.clase(e.asignacion(asignatura, grupo, e.docente("Nora", "Vidal", "NV")), Dia::martes, 1);
    CarpetaTemporal carpeta;
    ASSERT_TRUE(escribir_pdf(e.proyecto, {false, false, false, true, false}, carpeta / "a.pdf",
                             "01/01/2025"));
    // at(0) throws when no page was written, which fails the test; operator[] would read past the
    // end.
    const auto contenido = prueba::contenidos(leer(carpeta / "a.pdf")).at(0);
    const auto titulo = lineas_con(contenido, caso.dibujado);
    ASSERT_EQ(titulo.size(), 1u) << caso.abreviatura << " in " << caso.periodos;
    EXPECT_THAT(titulo[0], HasSubstr(caso.letra)) << caso.abreviatura << " in " << caso.periodos;
    const auto detalle = lineas_con(contenido, "NV");
    ASSERT_EQ(detalle.size(), 1u);
    EXPECT_THAT(detalle[0], HasSubstr(caso.detalle)) << caso.abreviatura;
  }
}

// The size of the font in which a page's content draws the run that begins with `inicio`.
std::string letra_de(const std::string& contenido, std::string_view inicio) {
  // The font is found backwards from the text: the nearest Tf before it, then the /F before that.
  // In " /F2 22.0 Tf " the blank before /F is at 0 and the one before Tf at 9, so the 11
  // characters from 1 are taken: "/F2 22.0 Tf". The first run that begins with `inicio` has to be
  // the one meant.
  const std::size_t texto = contenido.find("(" + texto_pdf(inicio));
  if (texto == std::string::npos) return {};
  const std::size_t tf = contenido.rfind(" Tf ", texto);
  const std::size_t fuente = contenido.rfind(" /F", tf);
  return contenido.substr(fuente + 1, tf + 3 - fuente - 1);
}

TEST(Pdf, UnTituloQueLlegariaAlSubtituloSeAchicaYSoloAlFinalSeCorta) {
  // Teachers' titles at 22 points against the subtitle "Jornada de la mañana · 2 horas
  // semanales". One that ends a little short of it is drawn as it is; one that would touch it
  // is drawn smaller, whole, 12 points short of it; one too long even at 12 points is cut there.
  const std::string subtitulo = "Jornada de la mañana · 2 horas semanales";
  // The width at which a title would touch the subtitle: the subtitle ends at 760 and the title
  // begins at 32.
  const float hasta = 760 - ancho_texto(subtitulo, 11, false) - 32;
  const auto ancho_titulo = [](const std::string& apellidos) {
    return ancho_texto("Docente: Ana " + apellidos, 22, true);
  };
  // Each "l" adds less than the gap, so the first name past a mark ends just beyond it.
  const auto pasado = [&](float marca) {
    // The blank after "Ruiz" makes the added letters a word of their own, which the check of the
    // title's end takes with substr(5).
    std::string apellidos = "Ruiz ";
    while (ancho_titulo(apellidos) <= marca) apellidos += 'l';
    return apellidos;
  };
  // This title ends within the last 12 points before the subtitle. The gap of 12 is kept when a
  // title is shrunk, not demanded of one that fits at 22 points, and this case tells the two
  // apart.
  const std::string casi = pasado(hasta - 12);
  ASSERT_LE(ancho_titulo(casi), hasta);
  struct Caso {
    std::string apellidos;
    bool cortado;
    const char* letra;  // empty: below 22 and not below 12
  };
  // The mark of the cut case is set so that even 12 points are too many: (hasta × 22 / 12 + 10) ×
  // 12 / 22 is hasta + 5.45.
  for (const Caso& caso : {
           Caso{casi, false, "/F2 22.0 Tf"},
           Caso{pasado(hasta), false, ""},
           Caso{pasado(hasta * 22 / 12 + 10), true, "/F2 12.0 Tf"},
       }) {
    SCOPED_TRACE(caso.apellidos.size());
    Escuela e;
    e.proyecto.configuracion.nombre_jornada = "Jornada de la mañana";
    // With a second jornada the views name theirs, which puts "Jornada de la mañana" into the
    // subtitle. The teacher works in the morning alone, so there is still one page.
    e.jornada("Jornada de la tarde", 2);
    const auto grupo = e.grupo("10º", "A");
    const auto docente = e.docente("Ana", caso.apellidos, "AR");
    e.clase(e.asignacion(e.asignatura("Matemáticas", "MAT", "#f2b33d"), grupo, docente), Dia::lunes,
            0);
    CarpetaTemporal carpeta;
    const auto ruta = carpeta / "a.pdf";
    ASSERT_TRUE(escribir_pdf(e.proyecto, {false, true, false, false, false}, ruta, "01/01/2025"));
    const auto paginas = prueba::palabras(ruta);
    ASSERT_EQ(paginas.size(), 1u);
    // Title and subtitle differ in size, so the tops of their boxes differ and linea_de can
    // separate them by their first words.
    const auto titulo = prueba::linea_de(paginas[0], "Docente:");
    ASSERT_FALSE(titulo.empty());
    const auto letra = letra_de(prueba::contenidos(leer(ruta)).at(0), "Docente: Ana");
    if (*caso.letra != '\0') {
      EXPECT_EQ(letra, caso.letra);
    } else {
      EXPECT_THAT(letra, ::testing::MatchesRegex("/F2 (1[2-9]|2[01])\\.[05] Tf"));
    }
    if (caso.cortado) {
      EXPECT_THAT(titulo.back().texto, ::testing::EndsWith("…"));
    } else {
      EXPECT_EQ(titulo.back().texto, caso.apellidos.substr(5));
    }
    // By the viewer's widths, which draw "…" wider than ours, a gap is still left.
    const auto jornada = prueba::linea_de(paginas[0], "Jornada");
    ASSERT_FALSE(jornada.empty());
    EXPECT_LT(titulo.back().x1, jornada.front().x0);
    // A title that was shrunk or cut should fill its room up to the gap of 12. The 30 points more
    // allow for what a half-point step gives up, 1/44 of the width at 22 points, and for the
    // viewer's own widths. The std::string makes this a comparison of text, not of pointers.
    if (caso.letra != std::string("/F2 22.0 Tf")) {
      EXPECT_GT(titulo.back().x1, jornada.front().x0 - 12 - 30) << "the room is used";
    }
    EXPECT_THAT(prueba::paginas_de_texto(ruta)[0], HasSubstr(subtitulo));
  }
}

TEST(Pdf, NombresLargosQueDifierenAlFinalSeLeenEnterosEnSusTitulos) {
  // Five teachers whose names differ only in their last character, in two jornadas.
  Escuela e;
  e.proyecto.configuracion.nombre_jornada = "Jornada de la mañana";
  const auto tarde = e.jornada("Jornada de la tarde", 2);
  const auto manana = e.grupo("10º", "A");
  const auto otro = e.grupo("11º", "A", tarde);
  const auto mat = e.asignatura("Matemáticas", "MAT", "#f2b33d");
  // Teachers 2 and 4 work in the afternoon and the others in the morning, so each has one page.
  // The number ends the surname, and the order by surname puts teacher n on page n - 1.
  for (int n = 1; n <= 5; ++n) {
    const auto docente = e.docente("Guillermo Alejandro Maximiliano",
                                   "Fernández de la Peña-Villavicencio " + std::to_string(n),
                                   "GF" + std::to_string(n));
    e.clase(e.asignacion(mat, n % 2 == 0 ? otro : manana, docente), Dia::lunes, 0);
  }
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "a.pdf";
  ASSERT_TRUE(escribir_pdf(e.proyecto, {false, true, false, false, false}, ruta, "01/01/2025"));
  const auto paginas = prueba::palabras(ruta);
  ASSERT_EQ(paginas.size(), 5u);
  for (std::size_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const auto titulo = prueba::linea_de(paginas[n - 1], "Docente:");
    ASSERT_FALSE(titulo.empty());
    EXPECT_EQ(titulo.back().texto, std::to_string(n)) << "the whole name, to its end";
    const auto jornada = prueba::linea_de(paginas[n - 1], "Jornada");
    ASSERT_FALSE(jornada.empty());
    EXPECT_LT(titulo.back().x1, jornada.front().x0);
  }
}

TEST(Pdf, UnTituloSinLugarNiAlMinimoSeCortaAntesDeSuSubtitulo) {
  // A jornada whose name leaves a general view's title less room than it needs at 12 points.
  Escuela e;
  const std::string tarde =
      "Jornada de la tarde, de los sábados y de los cursos nocturnos de validación del "
      "bachillerato académico para adultos";
  e.jornada(tarde, 2);
  // `tarde` is the jornada's name in this test, so its id is taken from the project.
  e.grupo("11º", "A", e.proyecto.configuracion.otras_jornadas[0].id);
  // This group gives the principal jornada a general view too, which comes first and leaves the
  // long name on the second page.
  e.grupo("10º", "A");
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "a.pdf";
  ASSERT_TRUE(escribir_pdf(e.proyecto, {false, false, false, true, false}, ruta, "01/01/2025"));
  const auto paginas = prueba::palabras(ruta);
  ASSERT_EQ(paginas.size(), 2u);
  const auto titulo = prueba::linea_de(paginas[1], "Horario");
  ASSERT_FALSE(titulo.empty());
  EXPECT_THAT(titulo.back().texto, ::testing::EndsWith("…"));
  // A general view's subtitle is bold, hence `true` where the teachers' pages are measured with
  // `false`. It ends at 760, so this is where it begins.
  const double subtitulo = 760 - ancho_texto(tarde, 11, true);
  EXPECT_LT(titulo.back().x1, subtitulo - 4);
  EXPECT_GT(titulo.back().x1, subtitulo - 12 - 30) << "the room is used";
  EXPECT_EQ(letra_de(prueba::contenidos(leer(ruta)).at(1), "Horario"), "/F2 12.0 Tf");
  EXPECT_THAT(prueba::paginas_de_texto(ruta)[1], HasSubstr(tarde));
}

TEST(Pdf, UnNombreQueNoCabeEnSuLugarSeAchicaAntesDeCortarse) {
  // Teachers' names as the rows of the general view (66 points, from 8.5 down to 6.5) and
  // subjects' names as a group's cells (119.8 points of five days, from 10.5 down to 8).
  enum class Como { igual, menor, cortado };
  struct Caso {
    std::size_t pagina;
    std::string nombre;
    Como como;
    // In points: the width of the place, the size tried first, and the size at which a text still
    // too wide is cut.
    float maximo, tamano, minimo;
  };
  const std::vector<Caso> casos = {
      {0, "Ana Ruiz", Como::igual, 66, 8.5f, 6.5f},
      {0, "Gloria Inés Arango", Como::menor, 66, 8.5f, 6.5f},
      {0, "Guillermo Alejandro Maximiliano Fernández", Como::cortado, 66, 8.5f, 6.5f},
      {1, "Matemáticas", Como::igual, 654.0f / 5 - 11, 10.5f, 8},
      {1, "Ciencias Naturales y Física", Como::menor, 654.0f / 5 - 11, 10.5f, 8},
      {1, "Educación Ética, Valores Humanos y Ciudadanía", Como::cortado, 654.0f / 5 - 11, 10.5f,
       8},
  };
  Escuela e;
  e.proyecto.configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves,
                                   Dia::viernes};
  // One period for each case, so that no two classes share a cell, where their titles would be
  // joined.
  e.proyecto.configuracion.horas.resize(casos.size(), {"10:00", "10:45"});
  const auto grupo = e.grupo("10º", "A");
  const auto nora = e.docente("Nora", "Vidal", "NV");
  const auto arte = e.asignatura("Arte", "A", "#f2b33d");
  std::uint8_t hora = 0;
  for (const Caso& caso : casos) {
    // The name under test is the teacher's on page 0 and the subject's on page 1. A teacher gets
    // it as first name with an empty surname, and it must be drawn without a blank at its end.
    const auto asignacion =
        caso.pagina == 0 ? e.asignacion(arte, grupo, e.docente(caso.nombre, "", "D"))
                         : e.asignacion(e.asignatura(caso.nombre, "A", "#f2b33d"), grupo, nora);
    e.clase(asignacion, Dia::lunes, hora++);
  }
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "a.pdf";
  ASSERT_TRUE(escribir_pdf(e.proyecto, {true, false, false, false, true}, ruta, "01/01/2025"));
  const auto contenidos = prueba::contenidos(leer(ruta));
  ASSERT_EQ(contenidos.size(), 2u) << "the general view of the teachers and the group's page";

  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto& contenido = contenidos[caso.pagina];
    // The first word finds the run even when the end was cut. The six names begin with different
    // words, so one is not taken for another.
    const auto letra = letra_de(contenido, caso.nombre.substr(0, caso.nombre.find(' ')));
    ASSERT_THAT(letra, ::testing::MatchesRegex("/F2 [0-9.]+ Tf"));
    // "/F2 " has four characters, and stof stops at the blank before Tf. Sizes are halves, which a
    // float holds exactly, so they can be compared with EXPECT_EQ.
    const float tamano = std::stof(letra.substr(4));
    const auto entero = lineas_con(contenido, caso.nombre);
    switch (caso.como) {
      case Como::igual:
        EXPECT_EQ(tamano, caso.tamano);
        EXPECT_EQ(entero.size(), 1u);
        break;
      case Como::menor:
        EXPECT_LT(tamano, caso.tamano);
        EXPECT_GE(tamano, caso.minimo);
        EXPECT_EQ(entero.size(), 1u) << "drawn whole";
        EXPECT_LE(ancho_texto(caso.nombre, tamano, true), caso.maximo);
        EXPECT_GT(ancho_texto(caso.nombre, tamano + 0.5f, true), caso.maximo) << "the largest size";
        break;
      case Como::cortado:
        EXPECT_EQ(tamano, caso.minimo);
        EXPECT_TRUE(entero.empty());
        // The page must draw just what ajustar_texto returns for the same width and size.
        EXPECT_EQ(
            lineas_con(contenido, ajustar_texto(caso.nombre, caso.maximo, tamano, true)).size(),
            1u);
        break;
    }
  }
}

TEST(Pdf, LasHorasDeUnaVistaGeneralCabenEnSusColumnas) {
  // Seven days of twelve periods leave 7.8 points a column: at 7 points "10", "11" and "12"
  // would be as wide as their columns and read as one.
  Escuela e = escuela_de(1, 12);
  e.proyecto.configuracion.dias = {Dia::lunes,   Dia::martes, Dia::miercoles, Dia::jueves,
                                   Dia::viernes, Dia::sabado, Dia::domingo};
  e.proyecto.configuracion.recreos.clear();
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "a.pdf";
  ASSERT_TRUE(escribir_pdf(e.proyecto, {false, false, false, true, false}, ruta, "01/01/2025"));
  const auto paginas = prueba::palabras(ruta);
  ASSERT_EQ(paginas.size(), 1u);
  // "12" is looked for and not "1", a word that "Página 1 de 1" has too. The labels share one
  // height, so linea_de returns all of them.
  const auto horas = prueba::linea_de(paginas[0], "12");
  ASSERT_EQ(horas.size(), 7u * 12u) << "each label a word of its own";
  const double ancho = 656.0 / 84;
  for (std::size_t c = 0; c < horas.size(); ++c) {
    SCOPED_TRACE(c);
    // Labels are counted from 0 across the days: label 13 is Tuesday's second, 13 % 12 + 1 = 2,
    // and stands between 205.5 and 213.3.
    EXPECT_EQ(horas[c].texto, std::to_string(c % 12 + 1));
    EXPECT_GT(horas[c].x0, 104 + static_cast<double>(c) * ancho);
    EXPECT_LT(horas[c].x1, 104 + static_cast<double>(c + 1) * ancho);
  }
}

// A Spanish locale writes a decimal comma, and "5,5" is not a number in a PDF. Comparing the files
// byte for byte, with the same date in both, catches a number formatted by the C locale.
TEST(Pdf, BajoUnLocaleEspanolElArchivoEsElMismo) {
  CarpetaTemporal carpeta;
  const auto proyecto = escuela_de(20).proyecto;
  ASSERT_TRUE(escribir_pdf(proyecto, todo, carpeta / "c.pdf", "01/01/2025"));
  ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr)
      << "the es_ES.UTF-8 locale must be installed";
  const auto es = escribir_pdf(proyecto, todo, carpeta / "es.pdf", "01/01/2025");
  // The locale belongs to the whole process, so it is put back before the result is checked: a
  // failed ASSERT returns at once, and std::stof in another test would then stop at the point of
  // "6.5".
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(es);
  EXPECT_EQ(leer(carpeta / "es.pdf"), leer(carpeta / "c.pdf"));
}

TEST(Pdf, LaFechaDeHoyEnUtc) {
  // The C library's own calendar, read just before and after.
  const auto segun_c = [] {
    const std::time_t ahora = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&ahora, &utc);
    char texto[16];
    std::strftime(texto, sizeof texto, "%d/%m/%Y", &utc);
    return std::string(texto);
  };
  const auto antes = segun_c();
  const auto fecha = fecha_de_hoy();
  // If midnight passes between the calls, the date is that of one reading or the other; a single
  // comparison would fail then.
  EXPECT_THAT(fecha, AnyOf(antes, segun_c()));
}

}  // namespace
}  // namespace orvi

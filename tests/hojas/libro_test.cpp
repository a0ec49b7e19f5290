/*
 * Builds workbooks through Libro, saves them and judges the result from outside. In the tests that
 * check contents, leer has a separate Python program open the saved file and print it as JSON; the
 * locale test compares the package parts as text instead. The calls follow one order: create the
 * book, ask it for formats, add sheets, fill each through its handle, then save, which works once.
 * Refusals come back as values whose error is a Spanish message, and several tests look for a
 * piece of it.
 */
#include "hojas/libro.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoyo/externo.hpp"
#include "apoyo/temporal.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using ::testing::HasSubstr;

// The exit code is checked with EXPECT, so a failed script still reaches json::parse, which throws
// on anything that is not JSON; the failure message carries what the script printed.
json leer(const std::filesystem::path& ruta) {
  const auto salida =
      prueba::ejecutar({prueba::python(), prueba::lector_de_libros().string(), ruta.string()});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  return json::parse(salida.texto);
}

// EXPECT rather than ASSERT, because gtest's ASSERT does a bare return and this function must
// return a Libro.
Libro libro_nuevo() {
  auto libro = Libro::crear();
  EXPECT_TRUE(libro) << libro.error();
  return std::move(*libro);
}

TEST(Libro, EscribeLoQueSeLePideYOtroProgramaLoLee) {
  CarpetaTemporal carpeta;
  auto libro = libro_nuevo();
  EstiloCelda estilo;
  estilo.fuente = "Calibri";
  estilo.tamano = 10.5;
  estilo.negrita = true;
  estilo.color = 0xffffff;
  estilo.fondo = 0x000000;
  estilo.horizontal = Horizontal::centro;
  estilo.vertical = Vertical::centro;
  estilo.ajustar = true;
  estilo.borde = Linea::fina;
  estilo.color_borde = 0xd9dee8;
  const auto formato = libro.formato(estilo);
  ASSERT_TRUE(formato);
  EXPECT_EQ(libro.formato(estilo)->formato, formato->formato) << "a look is made once";

  auto hoja = libro.agregar_hoja("Horario");
  ASSERT_TRUE(hoja);
  ASSERT_TRUE(hoja->texto(0, 0, "Título", *formato));
  // Rows and columns count from zero, row first, so (1, 0) is read back as A2 and (1, 1) as B2.
  ASSERT_TRUE(hoja->numero(1, 0, 1.5));
  ASSERT_TRUE(hoja->vacia(1, 1, *formato));
  ASSERT_TRUE(hoja->combinar(2, 0, 2, 3, "Recreo", *formato));
  ASSERT_TRUE(hoja->combinar(3, 0, 3, 0, "sola", *formato)) << "one cell is no merge";
  ASSERT_TRUE(hoja->ancho_columna(0, 14.5));
  ASSERT_TRUE(hoja->alto_fila(0, 35));
  ASSERT_TRUE(hoja->inmovilizar(1, 0));
  const std::vector<std::string> opciones{"Sí", "No", "di \"hola\""};
  // Rows 1 to 999 of column 3 come back as D2:D1000. The options are joined with commas inside one
  // quoted formula, so the quotes around hola are doubled there.
  ASSERT_TRUE(hoja->lista(1, 3, 999, 3, *lista_desplegable(opciones)));
  ASSERT_TRUE(hoja->imprimir({true, Papel::carta, 1, 0}));
  ASSERT_TRUE(libro.agregar_hoja("Otra"));
  ASSERT_TRUE(libro.guardar(carpeta / "libro.xlsx"));

  const json leido = leer(carpeta / "libro.xlsx");
  ASSERT_EQ(leido["hojas"].size(), 2u);
  const json& h = leido["hojas"][0];
  EXPECT_EQ(h["nombre"], "Horario");
  EXPECT_EQ(leido["hojas"][1]["nombre"], "Otra");
  EXPECT_EQ(h["celdas"]["A1"]["valor"], "Título");
  EXPECT_EQ(h["celdas"]["A2"]["tipo"], "n");
  EXPECT_EQ(h["celdas"]["A2"]["valor"], 1.5);
  // A cell with a look and no value must still be in the file: its value is null, but its format
  // is read on the next line.
  EXPECT_TRUE(h["celdas"]["B2"]["valor"].is_null());
  EXPECT_EQ(h["celdas"]["B2"]["formato"]["fondo"], "000000") << "black is a colour, not none";
  EXPECT_EQ(h["celdas"]["A3"]["valor"], "Recreo");
  EXPECT_EQ(h["celdas"]["A4"]["valor"], "sola");
  EXPECT_EQ(h["combinadas"], json::array({"A3:D3"}));
  const json& f = h["celdas"]["A1"]["formato"];
  EXPECT_EQ(f["fuente"], "Calibri");
  EXPECT_EQ(f["tamano"], 10.5);
  EXPECT_EQ(f["negrita"], true);
  EXPECT_EQ(f["color"], "FFFFFF");
  EXPECT_EQ(f["horizontal"], "center");
  EXPECT_EQ(f["vertical"], "center");
  EXPECT_EQ(f["ajustar"], true);
  EXPECT_EQ(f["borde"], json::array({"thin", "thin", "thin", "thin"}));
  EXPECT_EQ(f["color_borde"], "D9DEE8");
  // The file holds the width with the cell's padding, as Excel writes it.
  EXPECT_NEAR(h["anchos"]["A"].get<double>(), 15.29, 0.01);
  EXPECT_EQ(h["altos"]["1"], 35);
  // One frozen row and no frozen column is reported by the first cell that still scrolls, A2.
  EXPECT_EQ(h["inmovilizado"], "A2");
  ASSERT_EQ(h["validaciones"].size(), 1u);
  EXPECT_EQ(h["validaciones"][0]["rango"], "D2:D1000");
  EXPECT_EQ(h["validaciones"][0]["tipo"], "list");
  EXPECT_EQ(h["validaciones"][0]["formula"], "\"Sí,No,di \"\"hola\"\"\"");
  EXPECT_EQ(h["orientacion"], "landscape");
  EXPECT_EQ(h["papel"], 1);
  EXPECT_EQ(h["ajuste"], json::array({1, 0}));
}

// Whatever a user typed comes back as the same text, and never as a formula.
TEST(Libro, LosTextosHostilesVuelvenIgualesYNuncaSonFormulas) {
  // Each text is a trap of its own: a leading = or + looks like a formula, _x0041_ looks like the
  // format's own escape for a character, and the explicit length 7 keeps the zero byte inside the
  // string instead of ending it there.
  const std::vector<std::string> textos{"=1+1",           "=HYPERLINK(\"http://x\")",
                                        "+SUM(A1)",       "(paréntesis) y \\barra\\",
                                        "emoji 🎓 y ñ",    "_x0041_",
                                        "a_x005F_b",      std::string("nul\0fin", 7),
                                        "\x01\x1f\r\n\t", "\xef\xbf\xbe\xef\xbf\xbf",
                                        "<b>&amp;</b>",   "  blancos  "};
  CarpetaTemporal carpeta;
  auto libro = libro_nuevo();
  auto hoja = libro.agregar_hoja("Textos");
  ASSERT_TRUE(hoja);
  for (std::uint32_t i = 0; i < textos.size(); ++i) ASSERT_TRUE(hoja->texto(i, 0, textos[i]));
  // Column B holds the numbers that are not finite, so they do not disturb the texts in column A.
  ASSERT_TRUE(hoja->numero(0, 1, std::nan("")));
  ASSERT_TRUE(hoja->numero(1, 1, -std::numeric_limits<double>::infinity()));
  ASSERT_TRUE(libro.guardar(carpeta / "textos.xlsx"));

  const json celdas = leer(carpeta / "textos.xlsx")["hojas"][0]["celdas"];
  for (std::uint32_t i = 0; i < textos.size(); ++i) {
    const auto referencia = "A" + std::to_string(i + 1);
    // The type proves that "=1+1" was stored as a string; comparing the text alone would not tell
    // it from a formula.
    EXPECT_EQ(celdas[referencia]["tipo"], "s") << referencia;
    EXPECT_EQ(celdas[referencia]["texto"].get<std::string>(), textos[i]) << referencia;
  }
  EXPECT_EQ(celdas["B1"]["valor"], "nan") << "a number a workbook cannot hold goes as text";
  EXPECT_EQ(celdas["B2"]["valor"], "-inf");
}

TEST(Libro, RechazaLosNombresDeHojaQueExcelNoAbre) {
  // Each name goes with a piece of the message it must give. The limit of 31 counts UTF-16 units,
  // where this emoji takes two: 16 letters and 8 emoji make 32 and are refused, while the 15 and 8
  // added below make 31 and pass. The two spellings of año clash with the sheet Año, so letter
  // case is ignored beyond ASCII too.
  const std::vector<std::pair<std::string, std::string>> casos{
      {"", "no tiene nombre"},
      {std::string(32, 'a'), "pasa de 31"},
      {std::string(16, 'a') + "🎓🎓🎓🎓🎓🎓🎓🎓", "pasa de 31"},
      {"a[b", "«[»"},
      {"a/b", "«/»"},
      {"a\\b", "«\\»"},
      {"uno\x01", "control"},
      {"'citado", "apóstrofo"},
      {"citado'", "apóstrofo"},
      {"HISTORY", "reservado"},
      {"año", "ya hay una hoja"},
      {"AÑO", "ya hay una hoja"},
      {"\xff", "UTF-8"},
  };
  auto libro = libro_nuevo();
  ASSERT_TRUE(libro.agregar_hoja("Año"));
  ASSERT_TRUE(libro.agregar_hoja(std::string(15, 'b') + "🎓🎓🎓🎓🎓🎓🎓🎓")) << "31 units";
  // An apostrophe is refused only at either end of a name; inside it is fine.
  ASSERT_TRUE(libro.agregar_hoja("O'Neil"));
  for (const auto& [nombre, motivo] : casos) {
    const auto hoja = libro.agregar_hoja(nombre);
    ASSERT_FALSE(hoja) << nombre;
    EXPECT_THAT(hoja.error(), HasSubstr(motivo)) << nombre;
  }
  EXPECT_TRUE(libro.hoja("AÑO")) << "found letter case aside";
  EXPECT_FALSE(libro.hoja("otra"));
}

TEST(Libro, RechazaLoQueNoCabeSinRomperElArchivo) {
  auto libro = libro_nuevo();
  auto hoja = libro.agregar_hoja("Hoja");
  ASSERT_TRUE(hoja);
  // The last valid indices are row 1048575 and column 16383, so both calls are one past the edge.
  // The text limit below is tried the same way, 32768 refused and 32767 taken.
  EXPECT_THAT(hoja->texto(1048576, 0, "x").error(), HasSubstr("fuera de la hoja"));
  EXPECT_THAT(hoja->texto(0, 16384, "x").error(), HasSubstr("fuera de la hoja"));
  EXPECT_THAT(hoja->texto(2, 1, std::string(32768, 'x')).error(), HasSubstr("(celda B3)"));
  EXPECT_TRUE(hoja->texto(0, 0, std::string(32767, 'x')));
  EXPECT_FALSE(hoja->ancho_columna(0, std::nan("")));
  EXPECT_FALSE(hoja->alto_fila(0, 410));

  // Long lists of non-ASCII items made the library write past its buffer.
  const std::vector<std::string> larga(2, std::string(64, 'x') + std::string(128, 'n'));
  // 128 times ñ is 256 bytes but 128 characters, so this list passes only if the limit of 255
  // counts characters.
  const std::vector<std::string> enies{[] {
    std::string s;
    for (int i = 0; i < 128; ++i) s += "ñ";
    return s;
  }()};
  EXPECT_TRUE(hoja->lista(0, 0, 9, 0, *lista_desplegable(enies))) << "128 characters fit";
  // Three items of 128 characters and two commas make 386, well over 255.
  const std::vector<std::string> demasiadas(3, enies[0]);
  EXPECT_THAT(lista_desplegable(demasiadas).error(), HasSubstr("255"));
  EXPECT_THAT(lista_desplegable(larga).error(), HasSubstr("255"));
  // The comma separates the options in the stored list, so an item holding one would turn into
  // two.
  const std::vector<std::string> con_coma{"uno, dos"};
  EXPECT_THAT(lista_desplegable(con_coma).error(), HasSubstr("coma"));
  EXPECT_FALSE(lista_desplegable(std::vector<std::string>{}));
  EstiloCelda enorme;
  enorme.tamano = 500;
  EXPECT_FALSE(libro.formato(enorme));
}

TEST(Libro, NoEscribeNadaAntesDeGuardarYSoloGuardaUnaVez) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "libro.xlsx";
  {
    auto libro = libro_nuevo();
    ASSERT_TRUE(libro.agregar_hoja("Hoja"));
  }
  EXPECT_FALSE(std::filesystem::exists(ruta)) << "a book given up writes nothing";
  auto libro = libro_nuevo();
  ASSERT_TRUE(libro.agregar_hoja("Hoja"));
  ASSERT_TRUE(libro.guardar(ruta));
  // A saved book is finished: neither a second save nor a new sheet is accepted.
  EXPECT_FALSE(libro.guardar(ruta));
  EXPECT_FALSE(libro.agregar_hoja("Otra"));
}

TEST(Libro, UnaRutaQueNoSePuedeEscribirDaElErrorDelSistema) {
  CarpetaTemporal carpeta;
  auto libro = libro_nuevo();
  ASSERT_TRUE(libro.agregar_hoja("Hoja"));
  // The parent folder does not exist, so the expected text is the system's own for ENOENT, not one
  // written by the class.
  const auto guardado = libro.guardar(carpeta / "no-existe" / "libro.xlsx");
  ASSERT_FALSE(guardado);
  EXPECT_EQ(guardado.error(), std::error_code(ENOENT, std::system_category()).message());

  auto otro = libro_nuevo();
  ASSERT_TRUE(otro.agregar_hoja("Hoja"));
  // /dev/full opens for writing and fails each write with a full disk, but the expected error
  // shows it is turned down for not being a regular file.
  const auto lleno = otro.guardar("/dev/full");
  ASSERT_FALSE(lleno);
  EXPECT_EQ(lleno.error(), "no es un archivo normal");
}

// Puts a fraction in four places, the font size, a cell, a column width and a row height, since
// each is a number that a locale could print with a comma.
void libro_con_decimales(const std::filesystem::path& ruta) {
  auto libro = libro_nuevo();
  EstiloCelda estilo;
  estilo.tamano = 10.5;
  const auto formato = libro.formato(estilo);
  ASSERT_TRUE(formato);
  auto hoja = libro.agregar_hoja("Decimales");
  ASSERT_TRUE(hoja);
  ASSERT_TRUE(hoja->numero(0, 0, 1.5, *formato));
  ASSERT_TRUE(hoja->ancho_columna(0, 14.5));
  ASSERT_TRUE(hoja->alto_fila(0, 20.25));
  ASSERT_TRUE(libro.guardar(ruta));
}

// A Spanish locale writes 1,5 where the file format needs 1.5.
TEST(Libro, BajoUnLocaleEspanolEscribeLoMismoQueBajoC) {
  CarpetaTemporal carpeta;
  libro_con_decimales(carpeta / "c.xlsx");
  // Another thread's own locale must not leak in...
  std::thread([&] {
    const locale_t es = ::newlocale(LC_ALL_MASK, "es_ES.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(es, static_cast<locale_t>(nullptr)) << "the es_ES.UTF-8 locale must be installed";
    // uselocale changes the calling thread only. The previous locale is kept so that it can be put
    // back before es is freed, as a locale in use must not be freed.
    const locale_t antes = ::uselocale(es);
    libro_con_decimales(carpeta / "hilo.xlsx");
    ::uselocale(antes);
    ::freelocale(es);
  }).join();
  // ...nor the process's, as a toolkit sets it.
  ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr);
  libro_con_decimales(carpeta / "proceso.xlsx");
  // Undoes the process-wide change, which would otherwise reach whatever runs next in this
  // process.
  std::setlocale(LC_ALL, "C");

  const auto en_c = prueba::partes_de_libro(carpeta / "c.xlsx");
  // Checked first, so that three files equally wrong cannot pass as equal.
  EXPECT_THAT(en_c, HasSubstr("<v>1.5</v>"));
  EXPECT_EQ(prueba::partes_de_libro(carpeta / "hilo.xlsx"), en_c);
  EXPECT_EQ(prueba::partes_de_libro(carpeta / "proceso.xlsx"), en_c);
}

}  // namespace
}  // namespace orvi

// Packages built here, each showing one thing that xlsx writers do and a reader must follow.

#include <gtest/gtest.h>

#include <string>

#include "hojas/lectura.hpp"
#include "paquetes.hpp"

namespace orvi {
namespace {

constexpr const char* ns_hoja = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* ns_rel = "http://schemas.openxmlformats.org/package/2006/relationships";
// It ends in a slash because relaciones writes the short type straight after it: "worksheet"
// becomes ".../relationships/worksheet".
constexpr const char* tipo_rel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Each tuple is an id, a short type and a target. They go into the XML unescaped, so a caller must
// not pass quotes, & or <.
std::string relaciones(const std::vector<std::tuple<std::string, std::string, std::string>>& r) {
  std::string xml = fmt::format("<Relationships xmlns=\"{}\">", ns_rel);
  for (const auto& [id, tipo, destino] : r) {
    xml += fmt::format("<Relationship Id=\"{}\" Type=\"{}{}\" Target=\"{}\"/>", id, tipo_rel, tipo,
                       destino);
  }
  return xml + "</Relationships>";
}

// A workbook whose parts lie where a writer chose: the workbook under another name, found
// through the package's relationship, one sheet by an absolute target and one by a relative
// one that climbs a folder.
prueba::Partes paquete(std::string hoja1, std::string cadenas = "") {
  // The order matters to one test, which drops the workbook part by its position, the third. The
  // workbook lists three sheets, but its r9 has no relationship, so the third sheet has a name and
  // no part behind it.
  prueba::Partes partes = {
      {"_rels/.rels", relaciones({{"rId1", "officeDocument", "/xl/libro.xml"}})},
      {"xl/_rels/libro.xml.rels", relaciones({{"r1", "worksheet", "/xl/hojas/uno.xml"},
                                              {"r2", "worksheet", "../xl/hojas/dos.xml"},
                                              {"r3", "sharedStrings", "textos.xml"}})},
      {"xl/libro.xml",
       fmt::format(
           "<x:workbook xmlns:x=\"{}\" xmlns:r=\"{}\"><x:sheets>"
           "<x:sheet name=\"Uno &amp; más\" sheetId=\"1\" r:id=\"r1\"/>"
           "<x:sheet name=\"Dos\" sheetId=\"2\" r:id=\"r2\"/>"
           "<x:sheet name=\"Sin parte\" sheetId=\"3\" r:id=\"r9\"/></x:sheets></x:workbook>",
           ns_hoja, tipo_rel)},
      {"xl/hojas/uno.xml", std::move(hoja1)},
      {"xl/hojas/dos.xml",
       fmt::format("<worksheet xmlns=\"{}\"><sheetData/></worksheet>", ns_hoja)},
  };
  // Without strings the part is left out while relationship r3 still names it, so a cell of type s
  // then has nothing to point to.
  if (!cadenas.empty()) partes.emplace_back("xl/textos.xml", std::move(cadenas));
  return partes;
}

// The rows go in as they come, which lets a test pass broken XML or impossible references.
std::string hoja(std::string_view filas) {
  return fmt::format("<worksheet xmlns=\"{}\"><sheetData>{}</sheetData></worksheet>", ns_hoja,
                     filas);
}

Resultado<LibroLeido> leer(const prueba::Partes& partes) {
  return leer_libro(prueba::zip_de(partes), FormatoLibro::xlsx);
}

TEST(Xlsx, SigueLasRelacionesYLeeCadaClaseDeCelda) {
  // A cell finds its string by position, from 0. String 1 joins its two runs and leaves out the
  // phonetic text. In string 2, _x005F_ is an escaped underscore, so what follows stays the
  // literal text _x0041_ and does not become A; the last two escapes are a surrogate pair that
  // makes one emoji.
  const std::string cadenas = fmt::format(
      "<sst xmlns=\"{}\">"
      "<si><t>simple</t></si>"
      "<si><r><rPr><b/></rPr><t>ri</t></r><r><t xml:space=\"preserve\">co </t></r>"
      "<rPh sb=\"0\" eb=\"1\"><t>fonética</t></rPh></si>"
      "<si><t>_x005F_x0041_ y _x000D_ y _xD83D__xDE00_</t></si>"
      "<si><t xml:space=\"preserve\">  </t></si>"
      "</sst>",
      ns_hoja);
  // Cells without a reference take the next column: after A1 come B1 and C1, then E1 skips D1.
  const auto libro = leer(paquete(
      hoja("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c>"
           "<c t=\"s\"><v>2</v></c><c r=\"E1\" t=\"s\"><v>3</v></c></row>"
           // A row without its number follows the one before; a cell without a value is none.
           "<row><c r=\"A2\" t=\"inlineStr\"><is><t>en línea</t></is></c><c r=\"B2\"/>"
           "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"e\"><v>#N/A</v></c>"
           "<c r=\"E2\" t=\"str\"><f>A1&amp;\"\"</f><v>de fórmula</v></c>"
           "<c r=\"F2\"><f>1/3</f><v>0.33333333333333331</v></c>"
           "<c r=\"G2\" t=\"d\"><v>2027-02-01</v></c><c r=\"H2\"><v>-1.5E3</v></c></row>"
           "<row r=\"1048576\"><c r=\"XFD1048576\" "
           "t=\"inlineStr\"><is><t>esquina</t></is></c></row>"),
      cadenas));
  ASSERT_TRUE(libro) << libro.error();
  ASSERT_EQ(libro->hojas.size(), 3u);
  EXPECT_EQ(libro->hojas[0].nombre, "Uno & más");
  const auto& celdas = *libro->hojas[0].celdas;
  // Rows and columns count from 0 here. XFD is 24*676 + 6*26 + 4 = 16384, so the last cell of a
  // sheet is row 1048575, column 16383. B2 is absent, so column 1 of row 1 is skipped.
  const std::vector<std::tuple<std::uint32_t, std::uint32_t, ValorCelda>> esperadas = {
      {0, 0, "simple"},
      {0, 1, "rico "},
      {0, 2, "_x0041_ y \r y 😀"},
      {0, 4, "  "},
      {1, 0, "en línea"},
      {1, 2, true},
      {1, 3, OtroValor{"#N/A"}},
      {1, 4, "de fórmula"},
      {1, 5, 1.0 / 3},
      {1, 6, OtroValor{"2027-02-01"}},
      {1, 7, -1500.0},
      {1048575, 16383, "esquina"}};
  // This has to stop the test on a mismatch, since the loop indexes both lists with one counter.
  ASSERT_EQ(celdas.size(), esperadas.size());
  for (std::size_t i = 0; i < celdas.size(); ++i) {
    EXPECT_EQ(celdas[i].fila, std::get<0>(esperadas[i])) << i;
    EXPECT_EQ(celdas[i].columna, std::get<1>(esperadas[i])) << i;
    EXPECT_EQ(celdas[i].valor, std::get<2>(esperadas[i])) << i;
  }
  // A sheet with no rows is read and has an empty list; a sheet without a part has no list at all.
  ASSERT_TRUE(libro->hojas[1].celdas);
  EXPECT_TRUE(libro->hojas[1].celdas->empty());
  EXPECT_FALSE(libro->hojas[2].celdas);
}

TEST(Xlsx, UnaHojaDanadaFaltaSolaYUnLibroDanadoNoSeLee) {
  // A shared string that is not there spoils its sheet, not the workbook.
  const auto mala = leer(paquete(hoja("<row><c t=\"s\"><v>7</v></c></row>")));
  ASSERT_TRUE(mala) << mala.error();
  EXPECT_FALSE(mala->hojas[0].celdas);
  EXPECT_TRUE(mala->hojas[1].celdas);

  // In order: digits before letters, row 0 (an error even with no cells), a number that does not
  // parse, one row past 1048576, one column past XFD, and a tag left open.
  for (const auto& fila :
       {"<row><c r=\"1A\"><v>1</v></c></row>", "<row r=\"0\"/>", "<row><c><v>uno</v></c></row>",
        "<row r=\"1048577\"><c><v>1</v></c></row>", "<row><c r=\"XFE1\"><v>1</v></c></row>",
        "<row><c><v>1</c></row>"}) {
    const auto libro = leer(paquete(hoja(fila)));
    ASSERT_TRUE(libro) << fila;
    EXPECT_FALSE(libro->hojas[0].celdas) << fila;
  }

  auto sin_libro = paquete(hoja(""));
  // Index 2 is xl/libro.xml. The package relationship still points to it, so the reader follows a
  // target that is not there.
  sin_libro.erase(sin_libro.begin() + 2);
  EXPECT_FALSE(leer(sin_libro));
  EXPECT_FALSE(leer_libro("esto no es un libro", FormatoLibro::xlsx));
  EXPECT_FALSE(leer_libro("", FormatoLibro::xlsx));
}

TEST(Xlsx, NoSeDejaLlevarPorUnaBombaNiPorMillonesDeNodos) {
  struct Caso {
    const char* nombre;
    std::string hoja;
  };
  // Blanks after the root element are legal XML, so the first case can fail only for its size, not
  // for its syntax.
  const std::vector<Caso> casos = {
      // 100 MB of blanks that deflate to a few hundred kilobytes.
      {"bomba", hoja("") + std::string(100u << 20, ' ')},
      // 30 MB of the tiniest elements: a tree of many times that size.
      {"nodos", fmt::format("<worksheet xmlns=\"{}\"><sheetData>", ns_hoja) +
                    [] {
                      std::string filas;
                      for (int i = 0; i < 6'000'000; ++i) filas += "<row/>";
                      return filas;
                    }() +
                    "</sheetData></worksheet>"},
  };
  for (const auto& caso : casos) {
    const auto libro = leer(paquete(caso.hoja));
    // The limit costs only the sheet that passes it; the workbook still opens.
    ASSERT_TRUE(libro) << caso.nombre;
    EXPECT_FALSE(libro->hojas[0].celdas) << caso.nombre;
  }
}

}  // namespace
}  // namespace orvi

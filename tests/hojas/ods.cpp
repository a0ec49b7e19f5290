// OpenDocument spreadsheets built here: what LibreOffice and other writers put in content.xml.

#include <gtest/gtest.h>

#include <string>

#include "hojas/lectura.hpp"
#include "paquetes.hpp"

namespace orvi {
namespace {

// The prefixes are the document's own: "t" and "o" here, where writers usually put "table"
// and "office".
std::string contenido(std::string_view tablas) {
  // The tables go in as raw XML, without escaping, so callers must pass well-formed markup that
  // uses the prefixes t, o, text and calcext declared here.
  return fmt::format(
      "<o:document-content xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
      "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
      "<o:body><o:spreadsheet>{}</o:spreadsheet></o:body></o:document-content>",
      tablas);
}

// Packs the smallest document these tests need, a mimetype and a content.xml, and gives back the
// reader's outcome, error included.
Resultado<LibroLeido> leer(std::string tablas) {
  return leer_libro(prueba::zip_de({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                    {"content.xml", contenido(tablas)}}),
                    FormatoLibro::ods);
}

TEST(Ods, LeeTextosNumerosYRepeticiones) {
  // In the first row the text takes column 0, the repeated 7 columns 1 to 3, the covered cell uses
  // up column 4 without giving a value, and the boolean lands in 5. Inside the text, text:s stands
  // for spaces (two with c=2, one without it), nested spans and links run together, and a second
  // paragraph follows a newline.
  const auto libro = leer(
      "<t:table t:name=\"Datos\"><t:table-column t:number-columns-repeated=\"1024\"/>"
      "<t:table-header-rows><t:table-row>"
      "<t:table-cell o:value-type=\"string\"><text:p><text:s text:c=\"2\"/>dos <text:s/>"
      "<text:span>es<text:a>pa</text:a>cios</text:span><text:tab/>x</text:p>"
      "<text:p>otro párrafo</text:p></t:table-cell>"
      "<t:table-cell t:number-columns-repeated=\"3\" o:value-type=\"float\" o:value=\"7\">"
      "<text:p>7</text:p></t:table-cell>"
      "<t:covered-table-cell/>"
      "<t:table-cell o:value-type=\"boolean\" o:boolean-value=\"true\"/>"
      "</t:table-row></t:table-header-rows>"
      // A million empty rows cost nothing; the row after them is still counted.
      "<t:table-row t:number-rows-repeated=\"1000000\"><t:table-cell "
      "t:number-columns-repeated=\"1024\"/></t:table-row>"
      "<t:table-row-group><t:table-row t:number-rows-repeated=\"2\">"
      "<t:table-cell o:value-type=\"percentage\" o:value=\"0.25\"/>"
      "<t:table-cell o:value-type=\"date\" o:date-value=\"2027-02-01\"><text:p>1/2/27</text:p>"
      "</t:table-cell>"
      "<t:table-cell o:value-type=\"time\" o:time-value=\"PT07H30M00S\"/>"
      "<t:table-cell o:value-type=\"float\" o:value=\"0\" calcext:value-type=\"error\">"
      "<text:p>#DIV/0!</text:p></t:table-cell>"
      "<t:table-cell o:value-type=\"string\" o:string-value=\"fijo\"><text:p>visto</text:p>"
      "</t:table-cell>"
      "<t:table-cell><o:annotation><text:p>nota</text:p></o:annotation></t:table-cell>"
      "<t:table-cell><text:p>sin tipo</text:p></t:table-cell>"
      "</t:table-row></t:table-row-group>"
      "</t:table><t:table t:name=\"Vacía\"/>");
  ASSERT_TRUE(libro) << libro.error();
  ASSERT_EQ(libro->hojas.size(), 2u);
  EXPECT_EQ(libro->hojas[0].nombre, "Datos");
  ASSERT_TRUE(libro->hojas[0].celdas) << libro->hojas[0].celdas.error();
  const auto& celdas = *libro->hojas[0].celdas;
  std::vector<std::tuple<std::uint32_t, std::uint32_t, ValorCelda>> esperadas = {
      {0, 0, "  dos  espacios\tx\notro párrafo"},
      {0, 1, 7.0},
      {0, 2, 7.0},
      {0, 3, 7.0},
      {0, 5, true}};
  // The header row is row 0 and the million empty rows are 1 to 1,000,000, so the row repeated
  // twice falls on 1,000,001 and 1,000,002. Column 5 is missing because its cell holds only an
  // annotation, which is no value. A percentage is a plain number, dates, times and errors come as
  // OtroValor, and o:string-value wins over the paragraph shown.
  for (std::uint32_t fila : {1'000'001u, 1'000'002u}) {
    esperadas.insert(esperadas.end(), {{fila, 0, 0.25},
                                       {fila, 1, OtroValor{"2027-02-01"}},
                                       {fila, 2, OtroValor{"PT07H30M00S"}},
                                       {fila, 3, OtroValor{"#DIV/0!"}},
                                       {fila, 4, "fijo"},
                                       {fila, 6, "sin tipo"}});
  }
  // Fatal, because the loop indexes both lists by the same i.
  ASSERT_EQ(celdas.size(), esperadas.size());
  for (std::size_t i = 0; i < celdas.size(); ++i) {
    EXPECT_EQ(celdas[i].fila, std::get<0>(esperadas[i])) << i;
    EXPECT_EQ(celdas[i].columna, std::get<1>(esperadas[i])) << i;
    EXPECT_EQ(celdas[i].valor, std::get<2>(esperadas[i])) << i;
  }
  // A table without rows is a sheet with an empty list of cells, not an error.
  ASSERT_TRUE(libro->hojas[1].celdas);
  EXPECT_TRUE(libro->hojas[1].celdas->empty());
}

TEST(Ods, UnaFilaConValoresRepetidaSinFinNoSeLee) {
  // Four sheets that must be refused: a million rows of a thousand values, which would be
  // 1,000,000,000 cells; a run of 4,000,000,000 spaces from a few bytes; a repeat count of zero;
  // and a float whose value is not a number.
  for (const auto& tabla :
       {"<t:table t:name=\"H\"><t:table-row t:number-rows-repeated=\"1000000\">"
        "<t:table-cell t:number-columns-repeated=\"1000\" o:value-type=\"float\" o:value=\"1\"/>"
        "</t:table-row></t:table>",
        "<t:table t:name=\"H\"><t:table-row><t:table-cell o:value-type=\"string\">"
        "<text:p><text:s text:c=\"4000000000\"/></text:p></t:table-cell></t:table-row></t:table>",
        "<t:table t:name=\"H\"><t:table-row t:number-rows-repeated=\"0\"/></t:table>",
        "<t:table t:name=\"H\"><t:table-row><t:table-cell o:value-type=\"float\" "
        "o:value=\"uno\"/></t:table-row></t:table>"}) {
    const auto libro = leer(tabla);
    // The book itself still opens; the error belongs to the sheet's cells, so one bad sheet does
    // not hide the list of sheets.
    ASSERT_TRUE(libro) << tabla;
    EXPECT_FALSE(libro->hojas[0].celdas) << tabla;
  }
  // Here the whole book is refused: a spreadsheet without a single table, then a content.xml with
  // a foreign root element.
  EXPECT_FALSE(leer(""));
  EXPECT_FALSE(leer_libro(prueba::zip_de({{"content.xml", "<a/>"}}), FormatoLibro::ods));
}

}  // namespace
}  // namespace orvi

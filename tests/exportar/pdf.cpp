/*
 * Checks the PDF writer from the bottom up: the drawing operators, the conversion of text to the
 * fonts' encoding, the measuring and shortening of text, and the document that wraps the pages.
 * Expected strings are compared byte for byte, as the page functions append plain operators to a
 * string. Whole documents are also written to a temporary folder and given to qpdf and pdfinfo, so
 * that the result is judged by other programs as well.
 */
#include "exportar/pdf.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apoyo/externo.hpp"
#include "apoyo/temporal.hpp"
#include "plataforma/escritura.hpp"

namespace orvi {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(PdfDibujo, CadaOperacionEsUnaLinea) {
  std::string pagina;
  // Colours go from 0–255 to 0–1 with three decimals, 242 / 255 being 0.949, and coordinates keep
  // two. The operators are added to the end of the string, which is why it is cleared between
  // cases.
  pdf_rectangulo(pagina, 0, 604, 792, 8, {242, 179, 61});
  EXPECT_EQ(pagina, "0.949 0.702 0.239 rg 0.00 604.00 792.00 8.00 re f\n");
  pagina.clear();
  pdf_marco(pagina, 107.5f, 1.5f, 127.8f, 50.5f, {0xd9, 0xde, 0xe8}, 0.6f);
  EXPECT_EQ(pagina, "0.851 0.871 0.910 RG 0.60 w 107.50 1.50 127.80 50.50 re S\n");
  pagina.clear();
  pdf_linea(pagina, 32, 38, 760, -0.25f, {0, 0, 0}, 1.2f);
  EXPECT_EQ(pagina, "0.000 0.000 0.000 RG 1.20 w 32.00 38.00 m 760.00 -0.25 l S\n");
  pagina.clear();
  pdf_texto(pagina, 32, 574, "Año (1) \\ ok", 9.5f, true, {255, 255, 255});
  // Parentheses and backslashes delimit or escape a PDF string and so need a backslash; "ñ" goes
  // out as its single WinAnsi byte.
  EXPECT_EQ(pagina,
            "BT 1.000 1.000 1.000 rg /F2 9.5 Tf 32.00 574.00 Td (A\xf1o \\(1\\) \\\\ ok) Tj ET\n");
}

TEST(PdfDibujo, LosTextosVanEnWinAnsi) {
  EXPECT_EQ(texto_pdf("Página"), "P\xe1gina");
  EXPECT_EQ(texto_pdf("07:00 – 07:50"), "07:00 \x96 07:50");
  EXPECT_EQ(texto_pdf("“€” … • ‘—’"), "\x93\x80\x94 \x85 \x95 \x91\x97\x92");
  // Each character outside the encoding becomes one question mark, whatever its length in UTF-8.
  // U+0085 must not pass as byte 85, which WinAnsi reads as "…".
  EXPECT_EQ(texto_pdf("Ωж 🎓\u0085"), "?? ??");
  EXPECT_EQ(texto_pdf("a\nb"), "a\nb");
}

TEST(PdfMedidas, AnchosYTextosAjustados) {
  EXPECT_EQ(ancho_texto("", 10, true), 0);
  EXPECT_FLOAT_EQ(ancho_texto("Hora", 10, true), 22.78f);
  EXPECT_FLOAT_EQ(ancho_texto("Hora", 10, false), 10 * (722 + 556 + 333 + 556) / 1000.0f);
  EXPECT_FLOAT_EQ(ancho_texto("ñ…Ω", 1, false), (556 + 584 + 584) / 1000.0f);

  EXPECT_EQ(ajustar_texto("Matemáticas", 200, 10, true), "Matemáticas") << "fits: unchanged";
  // The dots remain even when they are wider than the room given.
  EXPECT_EQ(ajustar_texto("Matemáticas", 1, 10, true), "…");
  // "Mat" and "…" measure 10 * (833 + 556 + 333 + 584) / 1000 = 23.06.
  EXPECT_EQ(ajustar_texto("Matemáticas", 23.06f, 10, true), "Mat…");
  EXPECT_EQ(ajustar_texto("Matemáticas", 23.05f, 10, true), "Ma…");
  EXPECT_EQ(ajustar_texto("Ma  temáticas", 26, 10, true), "Ma…") << "no blank before the dots";
}

TEST(PdfMedidas, ElTamanoQueCabeBajaDeMedioEnMedioPunto) {
  struct Caso {
    const char* texto;
    float maximo, tamano, minimo, esperado;
  };
  // "MAT" in bold measures 2.166 points a point of size; "ART" 2.055.
  for (const Caso& caso : {
           Caso{"ART", 14.4f, 7, 5.5f, 7},             // fits: the size asked for
           Caso{"MAT", 14.4f, 7, 5.5f, 6.5f},          // 15.16 at 7, 14.08 at 6.5
           Caso{"MAT", 13.0f, 7, 5.5f, 6},             // 12.99 at 6
           Caso{"MAT", 8.93f, 5.5f, 4, 4},             // 8.66 at 4
           Caso{"MATEMÁTICAS", 14.4f, 7, 5.5f, 5.5f},  // fits at none: the floor
           Caso{"", 0, 7, 5.5f, 7},
       }) {
    // The size drops by half a point until the text fits or the floor is reached, and the floor is
    // returned even if the text is still too wide. For 8.93 it passes 5.5, 5 and 4.5, where "MAT"
    // takes 9.75, and stops at 4.
    EXPECT_EQ(tamano_que_cabe(caso.texto, caso.maximo, caso.tamano, caso.minimo, true),
              caso.esperado)
        << caso.texto << " in " << caso.maximo;
  }
}

TEST(PdfDocumento, LaEstructuraDelArchivo) {
  const std::string pdf = documento_pdf({"a\n", "bb\n", "ccc\n"}, "Horarios (1)");
  EXPECT_THAT(pdf, StartsWith("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n"));
  // Five objects come first, then two for each page, the page and its content, so pages are 6, 8
  // and 10. Eleven objects and the free entry 0 make the table's 12.
  EXPECT_THAT(pdf, HasSubstr("<< /Type /Pages /Kids [6 0 R 8 0 R 10 0 R ] /Count 3 >>"));
  EXPECT_THAT(pdf, HasSubstr("/Title <FEFF0048006F0072006100720069006F00730020002800310029>"));
  EXPECT_THAT(pdf, HasSubstr("xref\n0 12\n0000000000 65535 f \n0000000015 00000 n \n"));
  EXPECT_THAT(pdf, HasSubstr("trailer\n<< /Size 12 /Root 1 0 R /Info 5 0 R >>\nstartxref\n"));
  EXPECT_THAT(pdf, HasSubstr("11 0 obj\n<< /Length 4 >>\nstream\nccc\n\nendstream\nendobj\n"));
  // Every offset in the table points at its object.
  const auto xref = pdf.find("xref\n");
  for (int n = 1; n <= 11; ++n) {
    // Skips "xref\n", "0 12\n" and the free entry, then 20 bytes for each earlier object; the
    // first 10 digits are the offset. Object 1 sits at 15, after a 9-byte and a 6-byte line.
    const auto entrada = pdf.substr(xref + 5 + 5 + 20 + 20 * (n - 1), 10);
    EXPECT_EQ(pdf.substr(std::stoul(entrada), std::to_string(n).size() + 6),
              std::to_string(n) + " 0 obj")
        << n;
  }
  EXPECT_EQ(pdf.substr(pdf.rfind("startxref\n") + 10, std::to_string(xref).size()),
            std::to_string(xref));
  EXPECT_THAT(pdf, ::testing::EndsWith("%%EOF\n"));

  prueba::CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_archivo(carpeta / "a.pdf", pdf));
  const auto revision = prueba::ejecutar({"qpdf", "--check", (carpeta / "a.pdf").string()});
  EXPECT_EQ(revision.codigo, 0) << revision.texto;
}

TEST(PdfDocumento, ElTituloSeLeeComoSeEscribio) {
  // Viewers read the information dictionary's texts in UTF-16 when they start with its byte
  // order mark; the pages keep their WinAnsi bytes.
  for (const auto& [titulo, hexadecimal] :
       std::initializer_list<std::pair<const char*, const char*>>{
           {"", "<FEFF>"},
           {"A–€ “b”", "<FEFF0041201320AC0020201C0062201D>"},
           {"🎓", "<FEFFD83CDF93>"},
       }) {
    // An emoji lies beyond 16 bits and is written as a surrogate pair, D83C DF93.
    EXPECT_THAT(documento_pdf({"a\n"}, titulo), HasSubstr(std::string("/Title ") + hexadecimal))
        << titulo;
  }

  const std::string titulo = "Horarios Colegio “San José” (Norte) \\ ‘€’ 🎓 2027–2028";
  prueba::CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_archivo(carpeta / "a.pdf", documento_pdf({"a\n"}, titulo)));
  // The encoding is named so that the output can be compared with the UTF-8 title whatever the
  // machine's locale.
  const auto info = prueba::ejecutar({"pdfinfo", "-enc", "UTF-8", (carpeta / "a.pdf").string()});
  ASSERT_EQ(info.codigo, 0) << info.texto;
  EXPECT_THAT(info.texto, HasSubstr("Title:           " + titulo + "\n"));
  EXPECT_THAT(info.texto, HasSubstr("Producer:        Orvi - Horarios escolares\n"));
}

}  // namespace
}  // namespace orvi

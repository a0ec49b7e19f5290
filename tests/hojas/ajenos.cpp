// Workbooks written by other programs (libros/hacer.sh), and an xlsb with a table of shared
// strings built record by record (libros/a_mano_xlsb.py), read back as the cells they hold.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "apoyo/temporal.hpp"
#include "hojas/lectura.hpp"
#include "paquetes.hpp"

namespace orvi {
namespace {

struct Esperada {
  std::uint32_t fila, columna;
  ValorCelda valor;
};

std::string largo() {
  std::string texto;
  for (int i = 0; i < 3000; ++i) texto += "ñ";
  for (int i = 0; i < 3000; ++i) texto += "€";
  return texto;
}

// The cells that every program was asked to write.
std::vector<Esperada> datos() {
  return {{0, 0, "Nombre"},
          {0, 1, "Número"},
          {0, 2, "Sí/No"},
          {1, 0, "Ana María"},
          {1, 1, 10.0},
          {1, 2, true},
          {2, 0, "  dos  espacios "},
          {2, 1, 1.5},
          {2, 2, false},
          {3, 0, "línea\nnueva"},
          {3, 1, -3.0},
          {4, 0, "_x0041_"},
          {4, 1, 0.1},
          {5, 0, "ñandú ü 😀"},
          {5, 1, 123456789012.0},
          {6, 0, "007"},
          {6, 1, "1.10"},
          {7, 0, " "},
          {8, 0, largo()}};
}

struct Caso {
  const char* archivo;
  // What each writer does of its own: openpyxl and SheetJS leave the text _x0041_ unescaped,
  // which by the format is the letter A; LibreOffice keeps a yes/no as the number of a
  // formula; SheetJS cuts an xls text at 255 characters.
  const char* x0041 = "_x0041_";
  bool si_no_como_numero = false;
  std::size_t largo_maximo = 6000;
};

class LibroAjeno : public testing::TestWithParam<Caso> {};

TEST_P(LibroAjeno, TraeCadaCeldaConSuValor) {
  const Caso caso = GetParam();
  const auto libro = leer_libro(prueba::libro_de_prueba(caso.archivo));
  ASSERT_TRUE(libro) << libro.error();
  ASSERT_EQ(libro->hojas.size(), 3u);
  EXPECT_EQ(libro->hojas[0].nombre, "Datos");
  EXPECT_EQ(libro->hojas[1].nombre, "Segunda hoja");
  EXPECT_EQ(libro->hojas[2].nombre, "Vacía");

  auto esperadas = datos();
  for (auto& e : esperadas) {
    if (e.fila == 4 && e.columna == 0) e.valor = std::string(caso.x0041);
    if (e.columna == 2 && e.fila > 0 && caso.si_no_como_numero) {
      e.valor = std::get<bool>(e.valor) ? 1.0 : 0.0;
    }
    if (e.fila == 8 && caso.largo_maximo < 6000) {
      // All the characters it keeps are ñ, two bytes each.
      e.valor = std::get<std::string>(e.valor).substr(0, 2 * caso.largo_maximo);
    }
  }
  const auto& celdas = libro->hojas[0].celdas;
  ASSERT_TRUE(celdas) << celdas.error();
  ASSERT_EQ(celdas->size(), esperadas.size());
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "celda " << i);
    EXPECT_EQ((*celdas)[i].fila, esperadas[i].fila);
    EXPECT_EQ((*celdas)[i].columna, esperadas[i].columna);
    EXPECT_EQ((*celdas)[i].valor, esperadas[i].valor);
  }

  const auto& segunda = libro->hojas[1].celdas;
  ASSERT_TRUE(segunda) << segunda.error();
  ASSERT_EQ(segunda->size(), 2u);
  EXPECT_EQ((*segunda)[1].fila, 65535u);
  EXPECT_EQ((*segunda)[1].columna, 255u);
  EXPECT_EQ((*segunda)[1].valor, ValorCelda("lejos"));
  ASSERT_TRUE(libro->hojas[2].celdas);
  EXPECT_TRUE(libro->hojas[2].celdas->empty());
}

INSTANTIATE_TEST_SUITE_P(Programas, LibroAjeno,
                         testing::Values(Caso{"openpyxl.xlsx", "A"}, Caso{"libreoffice.xlsx"},
                                         Caso{"libreoffice.xls"},
                                         Caso{"libreoffice.ods", "_x0041_", true},
                                         Caso{"sheetjs.xlsx", "A"}, Caso{"sheetjs.xlsb"},
                                         Caso{"a_mano.xlsb"},
                                         Caso{"sheetjs.xls", "_x0041_", false, 255}),
                         [](const testing::TestParamInfo<Caso>& parametro) {
                           std::string nombre = parametro.param.archivo;
                           for (char& c : nombre) {
                             if (c == '.') c = '_';
                           }
                           return nombre;
                         });

TEST(LeerLibro, EligeElLectorPorLaExtensionOLosPruebaTodos) {
  prueba::CarpetaTemporal carpeta;
  const std::string xls = prueba::leer_entero(prueba::libro_de_prueba("libreoffice.xls"));
  // An xls under another name is found by trying each reader; under a wrong known
  // extension it is read by that extension's reader, which refuses it.
  for (const auto& [nombre, se_lee] :
       std::vector<std::pair<std::string, bool>>{{"plantilla.XLS", true},
                                                 {"plantilla.dat", true},
                                                 {"plantilla", true},
                                                 {"plantilla.xlsx", false},
                                                 {"plantilla.ods", false}}) {
    std::ofstream(carpeta / nombre, std::ios::binary) << xls;
    EXPECT_EQ(leer_libro(carpeta / nombre).has_value(), se_lee) << nombre;
  }
  EXPECT_FALSE(leer_libro(carpeta / "no-existe.xlsx"));
  EXPECT_FALSE(leer_libro(carpeta.ruta()));
}

}  // namespace
}  // namespace orvi

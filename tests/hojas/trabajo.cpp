// Workbooks whose list of sheets names one part, or one place of an xls stream, a thousand
// times, or whose parts each inflate to tens of megabytes: however the parts are arranged,
// reading one costs no more than the bounds of any workbook.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "apoyo/libros_hostiles.hpp"
#include "hojas/lectura.hpp"

namespace orvi {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::chrono::seconds tope(10);  // the sanitizers slow every byte down
#else
constexpr std::chrono::seconds tope(2);
#endif

constexpr std::size_t megas = std::size_t{1} << 20;

struct Leido {
  Resultado<LibroLeido> libro;
  std::chrono::duration<double> tiempo;
};

Leido leer_con_reloj(const std::string& datos, FormatoLibro formato) {
  const auto inicio = std::chrono::steady_clock::now();
  auto libro = leer_libro(datos, formato);
  return {std::move(libro), std::chrono::steady_clock::now() - inicio};
}

TEST(TrabajoAcotado, UnaParteNombradaMilVecesSeLeeUnaVez) {
  struct Caso {
    const char* nombre;
    std::string datos;
    FormatoLibro formato;
    std::size_t hojas;
  };
  const std::vector<Caso> casos = {
      {"xlsx, una relación", prueba::xlsx_hostil(1000, 31 * megas, false), FormatoLibro::xlsx,
       1000},
      {"xlsx, mil relaciones", prueba::xlsx_hostil(1000, 31 * megas, true), FormatoLibro::xlsx,
       1000},
      {"xlsb", prueba::xlsb_hostil(1000, 31 * megas), FormatoLibro::xlsb, 1000},
      {"xls", prueba::xls_hostil(2000, 6 * megas, false), FormatoLibro::xls, 2000},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_LT(caso.datos.size(), 8 * megas);
    const auto [libro, tiempo] = leer_con_reloj(caso.datos, caso.formato);
    EXPECT_LT(tiempo, tope);
    ASSERT_TRUE(libro) << libro.error();
    ASSERT_EQ(libro->hojas.size(), caso.hojas);
    // Every sheet the list names has the part's cells, the last as the first.
    for (const auto* hoja : {&libro->hojas.front(), &libro->hojas.back()}) {
      ASSERT_TRUE(hoja->celdas) << hoja->celdas.error();
      ASSERT_EQ(hoja->celdas->size(), 1u);
      EXPECT_EQ(hoja->celdas->front().fila, 0u);
    }
  }
}

TEST(TrabajoAcotado, NingunaDisposicionDeLasPartesPasaDelTope) {
  struct Caso {
    const char* nombre;
    std::string datos;
    FormatoLibro formato;
  };
  const std::vector<Caso> casos = {
      // A hundred parts of 31 MB each, 3 GB in all, in a file of three megabytes.
      {"xlsx, cien partes enormes", prueba::xlsx_hostil(100, 31 * megas, true, 100),
       FormatoLibro::xlsx},
      // Ten thousand sheets of one part of 40,000 cells that hold 600 letters each: the first
      // reading takes more than half the budget, so no copy of it fits.
      {"xlsx, una parte de muchas celdas", prueba::xlsx_hostil(10'000, 0, false, 1, 40'000, 600),
       FormatoLibro::xlsx},
      // Two thousand sheets, each from its own BOF of one run of nested ones, all closed after
      // the same 6 MB: each would walk them again.
      {"xls, hojas anidadas", prueba::xls_hostil(2000, 6 * megas, true), FormatoLibro::xls},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto [libro, tiempo] = leer_con_reloj(caso.datos, caso.formato);
    EXPECT_LT(tiempo, tope);
    // The first sheets are read whole; the rest, past the bound, are unreadable.
    ASSERT_TRUE(libro) << libro.error();
    EXPECT_TRUE(libro->hojas.front().celdas);
    EXPECT_FALSE(libro->hojas.back().celdas);
  }
}

}  // namespace
}  // namespace orvi

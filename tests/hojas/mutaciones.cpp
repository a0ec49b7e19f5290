// Seeded damage over the four formats: whatever a file becomes, reading it comes back, with
// cells in order and texts that are valid UTF-8, or with an error. CI runs this under the
// address and undefined-behaviour sanitizers, which turn any overrun into a failure.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

#include "apoyo/libros_hostiles.hpp"
#include "hojas/lectura.hpp"
#include "paquetes.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

class Danador {
 public:
  explicit Danador(std::uint64_t semilla) : azar_(semilla) {}

  std::size_t hasta(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(azar_);
  }

  void danar(std::string& datos) {
    if (datos.empty()) return;
    const std::size_t lugar = hasta(datos.size());
    switch (hasta(7)) {
      case 0:  // a few flipped bits
        for (std::size_t i = 0, n = 1 + hasta(8); i < n; ++i) {
          datos[hasta(datos.size())] ^= static_cast<char>(1u << hasta(8));
        }
        break;
      case 1:  // a run of noise
        for (std::size_t i = lugar, fin = std::min(datos.size(), lugar + 1 + hasta(64)); i < fin;
             ++i) {
          datos[i] = static_cast<char>(hasta(256));
        }
        break;
      case 2:  // cut short
        datos.resize(lugar);
        break;
      case 3:  // a piece repeated
        datos.insert(lugar, datos.substr(hasta(datos.size()), 1 + hasta(512)));
        break;
      case 4: {  // a count, an offset or a sector number turned extreme
        static constexpr std::uint32_t extremos[] = {0,          1,          0x7fffffff,
                                                     0xfffffffe, 0xffffffff, 0x10000};
        const std::uint32_t valor = extremos[hasta(std::size(extremos))];
        for (std::size_t i = 0; i < 4 && lugar + i < datos.size(); ++i) {
          datos[lugar + i] = static_cast<char>(valor >> (8 * i));
        }
        break;
      }
      case 5:  // a number in a text grown huge
        datos.insert(lugar, std::string(1 + hasta(12), '9'));
        break;
      default:  // a piece removed
        datos.erase(lugar, 1 + hasta(256));
        break;
    }
  }

 private:
  std::mt19937_64 azar_;
};

void comprobar_sano(const Resultado<LibroLeido>& libro) {
  if (!libro) return;
  for (const auto& hoja : libro->hojas) {
    ASSERT_TRUE(es_utf8_valido(hoja.nombre));
    if (!hoja.celdas) continue;
    const Celda* anterior = nullptr;
    for (const auto& celda : *hoja.celdas) {
      if (anterior != nullptr) {
        ASSERT_TRUE(std::tie(anterior->fila, anterior->columna) <
                    std::tie(celda.fila, celda.columna));
      }
      anterior = &celda;
      if (const auto* texto = std::get_if<std::string>(&celda.valor)) {
        ASSERT_TRUE(es_utf8_valido(*texto));
      }
    }
  }
}

struct Formato {
  const char* archivo;
  FormatoLibro formato;
  bool es_zip;
  // Made here rather than read from libros/: the workbooks whose list of sheets names one
  // part, or one place, many times.
  std::string (*hacer)() = nullptr;
};

void PrintTo(const Formato& formato, std::ostream* salida) { *salida << formato.archivo; }

class Mutaciones : public testing::TestWithParam<Formato> {};

TEST_P(Mutaciones, CualquierDanoVuelveSinRomperNada) {
  const Formato caso = GetParam();
  const std::string sano = caso.hacer != nullptr
                               ? caso.hacer()
                               : prueba::leer_entero(prueba::libro_de_prueba(caso.archivo));
  ASSERT_TRUE(leer_libro(sano, caso.formato));
  Danador danador(0x5eed0000 + static_cast<std::uint64_t>(caso.formato));
  constexpr int vueltas = 250;
  for (int i = 0; i < vueltas; ++i) {
    std::string datos = sano;
    for (std::size_t n = 1 + danador.hasta(3); n > 0; --n) danador.danar(datos);
    SCOPED_TRACE(testing::Message() << "archivo dañado " << i);
    comprobar_sano(leer_libro(datos, caso.formato));
  }
  if (!caso.es_zip) return;
  // Damage inside the parts, packed again soundly, reaches the XML and record readers.
  const auto partes = prueba::partes_de(sano);
  for (int i = 0; i < vueltas; ++i) {
    auto copia = partes;
    auto& parte = copia[danador.hasta(copia.size())].second;
    for (std::size_t n = 1 + danador.hasta(3); n > 0; --n) danador.danar(parte);
    SCOPED_TRACE(testing::Message() << "parte dañada " << i);
    comprobar_sano(leer_libro(prueba::zip_de(copia), caso.formato));
  }
}

INSTANTIATE_TEST_SUITE_P(Formatos, Mutaciones,
                         testing::Values(Formato{"libreoffice.xlsx", FormatoLibro::xlsx, true},
                                         Formato{"sheetjs.xlsb", FormatoLibro::xlsb, true},
                                         Formato{"a_mano.xlsb", FormatoLibro::xlsb, true},
                                         Formato{"libreoffice.ods", FormatoLibro::ods, true},
                                         Formato{"libreoffice.xls", FormatoLibro::xls, false},
                                         Formato{"sheetjs.xls", FormatoLibro::xls, false},
                                         Formato{"una parte.xlsx", FormatoLibro::xlsx, true,
                                                 [] { return prueba::xlsx_hostil(50, 64, false); }},
                                         Formato{"una parte por relaciones.xlsx",
                                                 FormatoLibro::xlsx, true,
                                                 [] { return prueba::xlsx_hostil(50, 64, true); }},
                                         Formato{"una parte.xlsb", FormatoLibro::xlsb, true,
                                                 [] { return prueba::xlsb_hostil(50, 64); }},
                                         Formato{"un lugar.xls", FormatoLibro::xls, false,
                                                 [] { return prueba::xls_hostil(50, 256, false); }},
                                         Formato{"anidadas.xls", FormatoLibro::xls, false,
                                                 [] { return prueba::xls_hostil(50, 256, true); }},
                                         // Small cousins of the shapes whose lists and trees
                                         // are charged as they grow.
                                         Formato{"blancos.ods", FormatoLibro::ods, true,
                                                 [] { return prueba::ods_de_blancos(20, 300); }},
                                         Formato{"continuaciones.xls", FormatoLibro::xls, false,
                                                 [] { return prueba::xls_de_continuaciones(200); }},
                                         Formato{"dos arboles.xlsx", FormatoLibro::xlsx, true, [] {
                                                   return prueba::xlsx_de_dos_arboles(200, 200);
                                                 }}));

}  // namespace
}  // namespace orvi

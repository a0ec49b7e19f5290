// The compound file under an xls, damaged where a careless reader would loop or run off.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hojas/lectura.hpp"
#include "paquetes.hpp"

namespace orvi {
namespace {

std::uint32_t u32_en(const std::string& datos, std::size_t posicion) {
  std::uint32_t valor;
  std::memcpy(&valor, datos.data() + posicion, 4);
  return valor;
}
void poner_u32(std::string& datos, std::size_t posicion, std::uint32_t valor) {
  std::memcpy(datos.data() + posicion, &valor, 4);
}

// LibreOffice's xls: 512-byte sectors, one sector of the table, the directory at the sector
// that the header names, the Workbook stream its second entry.
struct Xls {
  std::string datos = prueba::leer_entero(prueba::libro_de_prueba("libreoffice.xls"));
  std::size_t sector(std::uint32_t s) const { return (std::size_t{s} + 1) * 512; }
  std::size_t tabla() const { return sector(u32_en(datos, 0x4c)); }
  std::size_t entrada(int i) const { return sector(u32_en(datos, 0x30)) + 128 * i; }
  std::uint32_t inicio_libro() const { return u32_en(datos, entrada(1) + 0x74); }
};

bool se_lee(const std::string& datos) { return leer_libro(datos, FormatoLibro::xls).has_value(); }

TEST(Compuesto, RechazaCadenasQueSeEnredanOSalenDelArchivo) {
  const Xls sano;
  ASSERT_TRUE(se_lee(sano.datos));

  Xls en_circulo;  // the Workbook's chain comes back to its own start
  const std::uint32_t inicio = en_circulo.inicio_libro();
  poner_u32(en_circulo.datos, en_circulo.tabla() + 4 * (inicio + 3), inicio);
  EXPECT_FALSE(se_lee(en_circulo.datos));

  Xls fuera;  // a link to a sector far past the end of the file
  poner_u32(fuera.datos, fuera.tabla() + 4 * inicio, 0x7fffffff);
  EXPECT_FALSE(se_lee(fuera.datos));

  Xls tabla_en_circulo;  // more table sectors than the header holds, in a chain onto itself
  poner_u32(tabla_en_circulo.datos, 0x2c, 200);
  poner_u32(tabla_en_circulo.datos, 0x44, 1);
  poner_u32(tabla_en_circulo.datos, tabla_en_circulo.sector(1) + 508, 1);
  EXPECT_FALSE(se_lee(tabla_en_circulo.datos));

  Xls enorme;  // a stream that claims four gigabytes
  poner_u32(enorme.datos, enorme.entrada(1) + 0x78, 0xffffffff);
  EXPECT_FALSE(se_lee(enorme.datos));

  Xls directorio_en_circulo;
  const std::uint32_t directorio = u32_en(directorio_en_circulo.datos, 0x30);
  poner_u32(directorio_en_circulo.datos, directorio_en_circulo.tabla() + 4 * directorio,
            directorio);
  EXPECT_FALSE(se_lee(directorio_en_circulo.datos));

  for (std::size_t largo : {0ul, 100ul, 600ul, sano.datos.size() / 2}) {
    EXPECT_FALSE(se_lee(sano.datos.substr(0, largo))) << largo;
  }
}

TEST(Compuesto, UnLibroConContrasenaNoSeLee) {
  Xls protegido;
  // FILEPASS in place of the globals' first record after BOF: the workbook is encrypted.
  const std::string marca("\x09\x08\x10\x00\x00\x06\x05\x00", 8);
  ASSERT_EQ(protegido.datos.substr(protegido.sector(protegido.inicio_libro()), 8), marca);
  const std::size_t siguiente = protegido.sector(protegido.inicio_libro()) + 4 + 16;
  protegido.datos[siguiente] = 0x2f;
  protegido.datos[siguiente + 1] = 0x00;
  EXPECT_FALSE(se_lee(protegido.datos));
}

}  // namespace
}  // namespace orvi

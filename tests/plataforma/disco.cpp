/*
 * Exercises the disk operations reached through disco() against real files, pipes, devices and
 * links in a temporary folder. Reading, writing, replacing, examining and comparing paths are each
 * checked for their result and for how they fail. The last test swaps the object that disco()
 * returns for one with a failing rename, by means of the scoped DiscoEnUso, and checks that the
 * previous disk comes back when the scope ends.
 */
#include "plataforma/disco.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "apoyo/temporal.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;

// Writes a whole file through the seam, the way a save does.
Resultado<> escribir_archivo(const fs::path& ruta, std::string_view datos) {
  // The steps depend on one another: the sync runs only after a successful write, and the close
  // runs either way so that a failed write does not leak the descriptor. The result is the first
  // failure of the write or the sync.
  auto archivo = disco().abrir_para_escribir(ruta);
  if (!archivo) return fallo(archivo.error());
  auto escrito = disco().escribir(*archivo, datos);
  if (escrito) escrito = disco().sincronizar(*archivo);
  disco().cerrar(*archivo);
  return escrito;
}

// A failed read gives a marker text instead of an error, so a comparison with the expected
// contents fails and shows why.
std::string contenido(const fs::path& ruta) { return disco().leer(ruta).value_or("<sin leer>"); }

TEST(Disco, EscribeYLeeArchivosEnterosYVaciaLosQueExisten) {
  prueba::CarpetaTemporal carpeta;
  const auto ruta = carpeta / "proyecto.orvi";
  // Larger than one read block, with bytes of every value.
  std::string grande;
  // 7 shares no factor with 256, so the low byte runs through all 256 values before repeating: i =
  // 36 gives 252, and i = 37 gives 259, which is stored as 3.
  for (int i = 0; i < 300'000; ++i) grande.push_back(static_cast<char>(i * 7));
  ASSERT_TRUE(escribir_archivo(ruta, grande));
  EXPECT_EQ(contenido(ruta), grande);
  // Each write is shorter than the last, so bytes left over from the earlier contents would show
  // up in the comparison.
  ASSERT_TRUE(escribir_archivo(ruta, "corto"));
  EXPECT_EQ(contenido(ruta), "corto");
  ASSERT_TRUE(escribir_archivo(ruta, ""));
  EXPECT_EQ(contenido(ruta), "");
}

TEST(Disco, UnArchivoDeFueraMasGrandeQueSuLimiteNoSeLee) {
  prueba::CarpetaTemporal carpeta;
  const auto ruta = carpeta / "libro.xlsx";
  ASSERT_TRUE(escribir_archivo(ruta, std::string(1000, 'x')));
  // The limit is inclusive: 1000 bytes pass with a limit of 1000 and are refused with 999.
  EXPECT_EQ(disco().leer_hasta(ruta, 1000).value_or(""), std::string(1000, 'x'));
  EXPECT_EQ(disco().leer_hasta(ruta, 999).error(), "el archivo es demasiado grande");
}

TEST(Disco, SoloSeLeeUnArchivoNormalYSinEsperarAOtraCosa) {
  prueba::CarpetaTemporal carpeta;
  const auto tuberia = carpeta / "tuberia";
  // Opening a pipe for reading normally blocks until a writer appears, so a reader that did not
  // guard against it would hang the test here rather than fail it.
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  // A pipe that nobody writes to, a device without end, one that is always empty.
  for (const fs::path& ruta : {tuberia, fs::path("/dev/zero"), fs::path("/dev/null")}) {
    EXPECT_EQ(disco().leer(ruta).error(), "no es un archivo normal") << ruta;
  }
  // Through a link, the file it names counts.
  fs::create_symlink(tuberia, carpeta / "enlace");
  EXPECT_EQ(disco().leer(carpeta / "enlace").error(), "no es un archivo normal");
  ASSERT_TRUE(escribir_archivo(carpeta / "a", "texto"));
  fs::create_symlink(carpeta / "a", carpeta / "enlace_a");
  EXPECT_EQ(contenido(carpeta / "enlace_a"), "texto");
}

TEST(Disco, LosFallosTraenElTextoDelSistema) {
  prueba::CarpetaTemporal carpeta;
  const auto falta = disco().leer(carpeta / "falta.orvi");
  ASSERT_FALSE(falta);
  // These are the C library's English texts for ENOENT and, below, EISDIR.
  EXPECT_EQ(falta.error(), "No such file or directory");
  const auto es_carpeta = disco().leer(carpeta.ruta());
  ASSERT_FALSE(es_carpeta);
  EXPECT_EQ(es_carpeta.error(), "Is a directory");
  EXPECT_FALSE(disco().abrir_para_escribir(carpeta / "no" / "hay.orvi"));
  // -1 is not a valid descriptor, so the system refuses both the write and the sync.
  EXPECT_FALSE(disco().escribir(-1, "x"));
  EXPECT_FALSE(disco().sincronizar(-1));
  const auto reemplazo = disco().reemplazar(carpeta / "falta", carpeta / "otro");
  ASSERT_FALSE(reemplazo);
  EXPECT_EQ(reemplazo.error(), "No such file or directory");
  EXPECT_FALSE(disco().borrar(carpeta / "falta"));
  // The failed rename must not leave anything at its destination.
  EXPECT_EQ(disco().examinar(carpeta / "otro"), TipoRuta::ninguna);
}

TEST(Disco, ReemplazaEnUnPaso) {
  prueba::CarpetaTemporal carpeta;
  const auto destino = carpeta / "proyecto.orvi";
  const auto temporal = carpeta / "proyecto.orvi.tmp";
  ASSERT_TRUE(escribir_archivo(destino, "viejo"));
  ASSERT_TRUE(escribir_archivo(temporal, "nuevo"));
  ASSERT_TRUE(disco().reemplazar(temporal, destino));
  EXPECT_EQ(contenido(destino), "nuevo");
  // The temporary file was moved, not copied, so its old name is gone.
  EXPECT_EQ(disco().examinar(temporal), TipoRuta::ninguna);
  // Onto a path that does not exist yet, too.
  ASSERT_TRUE(escribir_archivo(temporal, "otro"));
  ASSERT_TRUE(disco().reemplazar(temporal, carpeta / "nuevo.orvi"));
  EXPECT_EQ(contenido(carpeta / "nuevo.orvi"), "otro");
}

TEST(Disco, CreaCarpetasAnidadas) {
  prueba::CarpetaTemporal carpeta;
  const auto honda = carpeta / "a" / "b" / "c";
  ASSERT_TRUE(disco().crear_carpetas(honda));
  EXPECT_EQ(disco().examinar(honda), TipoRuta::carpeta);
  EXPECT_TRUE(disco().crear_carpetas(honda));  // already there
  ASSERT_TRUE(escribir_archivo(carpeta / "archivo", "x"));
  // A regular file stands where a parent folder is needed, so the path cannot be created.
  EXPECT_FALSE(disco().crear_carpetas(carpeta / "archivo" / "d"));
}

TEST(Disco, ExaminaSiguiendoEnlaces) {
  prueba::CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_archivo(carpeta / "archivo", "x"));
  fs::create_directory(carpeta / "carpeta");
  ASSERT_EQ(::mkfifo((carpeta / "tubo").c_str(), 0600), 0);
  fs::create_symlink(carpeta / "archivo", carpeta / "enlace");
  fs::create_symlink(carpeta / "carpeta", carpeta / "enlace-carpeta");
  fs::create_symlink(carpeta / "falta", carpeta / "roto");
  struct Caso {
    const char* nombre;
    TipoRuta tipo;
  };
  // The type is that of whatever a link leads to, so a link to nothing counts as nothing. A path
  // that goes through a regular file, "archivo/dentro", is also reported as nothing.
  const Caso casos[] = {
      {"archivo", TipoRuta::archivo},
      {"carpeta", TipoRuta::carpeta},
      {"tubo", TipoRuta::otra},
      {"enlace", TipoRuta::archivo},
      {"enlace-carpeta", TipoRuta::carpeta},
      {"roto", TipoRuta::ninguna},
      {"falta", TipoRuta::ninguna},
      {"archivo/dentro", TipoRuta::ninguna},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(disco().examinar(carpeta / caso.nombre), caso.tipo) << caso.nombre;
}

TEST(Disco, MismoArchivoPorCualquierCamino) {
  prueba::CarpetaTemporal carpeta;
  const auto original = carpeta / "2026.orvi";
  ASSERT_TRUE(escribir_archivo(original, "igual"));
  // The copy has the same bytes as the original, so a comparison by contents would wrongly match
  // it; the hard link has another name, so a comparison by path would miss it.
  ASSERT_TRUE(escribir_archivo(carpeta / "copia.orvi", "igual"));
  fs::create_hard_link(original, carpeta / "duro.orvi");
  fs::create_symlink(original, carpeta / "simbolico.orvi");
  fs::create_directory(carpeta / "sub");
  struct Caso {
    fs::path otra;
    bool mismo;
  };
  const Caso casos[] = {
      {original, true},
      {carpeta / "duro.orvi", true},
      {carpeta / "simbolico.orvi", true},
      {carpeta / "sub" / ".." / "2026.orvi", true},
      {carpeta / "." / "2026.orvi", true},
      {carpeta / "copia.orvi", false},  // same bytes, another file
      {carpeta / "falta.orvi", false},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(disco().mismo_archivo(original, caso.otra), caso.mismo) << caso.otra;
    // Asked in both orders, since the answer must not depend on which path comes first.
    EXPECT_EQ(disco().mismo_archivo(caso.otra, original), caso.mismo) << caso.otra;
  }
  // Two equal paths with nothing behind them are not the same file.
  EXPECT_FALSE(disco().mismo_archivo(carpeta / "falta.orvi", carpeta / "falta.orvi"));
}

// A disk whose rename fails, as a full or read-only disk would make it.
struct DiscoSinRenombrar : Disco {
  // Counts the calls that reach this disk, which tells the test whether it was the one in use.
  int intentos = 0;
  Resultado<> reemplazar(const fs::path&, const fs::path&) override {
    ++intentos;
    return fallo("No space left on device");
  }
};

TEST(Disco, UnDiscoDerivadoFallaUnaOperacionMientrasEstaEnUso) {
  prueba::CarpetaTemporal carpeta;
  Disco& real = disco();
  // Declared outside the inner scope because disco() refers to this very object while en_uso
  // lives, and because its counter is read after the scope ends.
  DiscoSinRenombrar roto;
  {
    DiscoEnUso en_uso(roto);
    EXPECT_EQ(&disco(), &roto);
    // The other operations still reach the real disk.
    ASSERT_TRUE(escribir_archivo(carpeta / "a.tmp", "nuevo"));
    const auto reemplazo = disco().reemplazar(carpeta / "a.tmp", carpeta / "a.orvi");
    ASSERT_FALSE(reemplazo);
    EXPECT_EQ(reemplazo.error(), "No space left on device");
    EXPECT_EQ(roto.intentos, 1);
    // The failed replacement left the destination absent; a.tmp stays as it was and is used again
    // further down.
    EXPECT_EQ(disco().examinar(carpeta / "a.orvi"), TipoRuta::ninguna);
    {
      // Nested uses unwind like a stack: ending the inner one brings back roto, not the real disk.
      Disco otro;
      DiscoEnUso anidado(otro);
      EXPECT_EQ(&disco(), &otro);
    }
    EXPECT_EQ(&disco(), &roto);
  }
  EXPECT_EQ(&disco(), &real);
  // The same rename now succeeds on the real disk, and the counter still at 1 shows that roto was
  // not asked again.
  EXPECT_TRUE(disco().reemplazar(carpeta / "a.tmp", carpeta / "a.orvi"));
  EXPECT_EQ(roto.intentos, 1);
}

}  // namespace
}  // namespace orvi

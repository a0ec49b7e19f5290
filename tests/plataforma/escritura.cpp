/*
 * Checks how a file is written beside its destination and then moved over it, and how a file is
 * copied. crear_temporal makes a new file in the destination's folder, under the requested name if
 * it can, and reemplazar_con fills it and puts it in place. The tests compare folder listings,
 * contents and permission bits before and after, so that stray temporaries, followed links or
 * changed neighbours show up. Link resolution by disco() is covered here as well.
 */
#include "plataforma/escritura.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "apoyo/temporal.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

namespace fs = std::filesystem;

// Paths that cannot be read, such as a folder or a broken link, give the marker text, so they can
// be compared before and after like any other.
std::string contenido(const fs::path& ruta) { return disco().leer(ruta).value_or("<sin leer>"); }

// Bare names in a set, because a directory iterator gives its entries in no fixed order.
std::set<fs::path> nombres(const fs::path& carpeta) {
  std::set<fs::path> encontrados;
  for (const auto& entrada : fs::directory_iterator(carpeta))
    encontrados.insert(entrada.path().filename());
  return encontrados;
}

// Follows links, and keeps only the read, write and execute bits of owner, group and others.
fs::perms bits(const fs::path& ruta) { return fs::status(ruta).permissions() & fs::perms::all; }

// Sets the umask for the test's lifetime, so that what a new file gets does not depend on the
// shell that started the test.
class Mascara {
 public:
  // umask sets the new mask and returns the old one in a single call. The mask belongs to the
  // whole process, so it has to be put back for later tests.
  explicit Mascara(mode_t mascara) : anterior_(::umask(mascara)) {}
  Mascara(const Mascara&) = delete;
  Mascara& operator=(const Mascara&) = delete;
  ~Mascara() { ::umask(anterior_); }

 private:
  mode_t anterior_;
};

TEST(Temporal, NuncaEsLoQueYaEstabaNiSigueUnEnlace) {
  const struct {
    const char* nombre;
    // Puts something at the requested temporary name, ruta, before the call; carta is an existing
    // file that the links can point to and that must keep its text.
    void (*poner)(const fs::path& ruta, const fs::path& carta);
  } casos[] = {
      {"nada", [](const fs::path&, const fs::path&) {}},
      {"un archivo", [](const fs::path& r, const fs::path&) { std::ofstream(r) << "viejo"; }},
      {"un enlace", [](const fs::path& r, const fs::path& c) { fs::create_symlink(c, r); }},
      {"un enlace roto",
       [](const fs::path& r, const fs::path& c) {
         fs::create_symlink(c.parent_path() / "falta", r);
       }},
      {"un enlace duro", [](const fs::path& r, const fs::path& c) { fs::create_hard_link(c, r); }},
      {"una carpeta", [](const fs::path& r, const fs::path&) { fs::create_directory(r); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    prueba::CarpetaTemporal carpeta;
    const auto pedido = carpeta / "curso.orvi.tmp";
    std::ofstream(carpeta / "carta.txt") << "Querida Ana";
    caso.poner(pedido, carpeta / "carta.txt");
    // Taken after the obstacle is placed and before the temporary exists, so a name found here
    // cannot be the new file's.
    auto antes = nombres(carpeta.ruta());
    const auto dentro = contenido(pedido);

    auto temporal = crear_temporal(carpeta / "curso.orvi", "curso.orvi.tmp", std::nullopt);
    ASSERT_TRUE(temporal) << temporal.error();
    EXPECT_EQ(temporal->ruta.parent_path(), carpeta.ruta());
    EXPECT_EQ(antes.count(temporal->ruta.filename()), 0u) << temporal->ruta;
    // The flag has to agree with the path, and the requested name is obtained only in the case
    // where nothing stood there.
    EXPECT_EQ(temporal->con_nombre_pedido, temporal->ruta == pedido);
    EXPECT_EQ(temporal->ruta == pedido, std::string_view(caso.nombre) == "nada");
    ASSERT_TRUE(reemplazar_con(*temporal, "proyecto", carpeta / "curso.orvi"));

    EXPECT_EQ(contenido(carpeta / "curso.orvi"), "proyecto");
    EXPECT_EQ(contenido(carpeta / "carta.txt"), "Querida Ana");
    // In the "nada" case both readings give the marker: the temporary held the name for a while,
    // and the replacement moved it away.
    EXPECT_EQ(contenido(pedido), dentro);
    // The destination is the only name gained, so the temporary is gone and the obstacle is still
    // there.
    antes.insert("curso.orvi");
    EXPECT_EQ(nombres(carpeta.ruta()), antes);
  }
}

TEST(Temporal, UnNombreQueNoCabeTomaUnoNuevoYCortoEnLaMismaCarpeta) {
  prueba::CarpetaTemporal carpeta;
  // 250 letters plus ".orvi" make 255 bytes, the longest file name Linux usually allows. The
  // destination fits, but adding ".tmp" makes 259, which does not.
  const auto destino = carpeta / (std::string(250, 'a') + ".orvi");
  auto temporal = crear_temporal(destino, destino.filename().string() + ".tmp", std::nullopt);
  ASSERT_TRUE(temporal) << temporal.error();
  EXPECT_FALSE(temporal->con_nombre_pedido);
  EXPECT_EQ(temporal->ruta.parent_path(), carpeta.ruta());
  // Only the length is compared, 17 characters, since the part in the middle is not known
  // beforehand.
  EXPECT_EQ(temporal->ruta.filename().string().size(), std::string("orvi-12345678.tmp").size());
  ASSERT_TRUE(reemplazar_con(*temporal, "proyecto", destino));
  EXPECT_EQ(contenido(destino), "proyecto");
  EXPECT_EQ(nombres(carpeta.ruta()), std::set<fs::path>{destino.filename()});

  // A folder that is not there is the system's error, as for any other file.
  const auto falta = crear_temporal(carpeta / "falta" / "curso.orvi", "curso.orvi.tmp", {});
  ASSERT_FALSE(falta);
  EXPECT_EQ(falta.error(), "No such file or directory");
}

TEST(Temporal, TomaLosPermisosDadosSinQueLaMascaraLosRecorte) {
  // This mask removes every bit of group and others: permissions of 0644 merely passed when
  // opening would come out as 0600, and 0440 as 0400.
  Mascara mascara(077);
  prueba::CarpetaTemporal carpeta;
  for (const auto permisos : {fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_read,
                              fs::perms::owner_read | fs::perms::group_read}) {
    auto temporal = crear_temporal(carpeta / "a.orvi", "a.orvi.tmp", permisos);
    ASSERT_TRUE(temporal) << temporal.error();
    EXPECT_EQ(bits(temporal->ruta), permisos);
    ASSERT_TRUE(reemplazar_con(*temporal, "x", carpeta / "a.orvi"));
    // The destination ends up with the temporary's permissions. In the second round a.orvi already
    // exists with 0644 and must become 0440, so the old file's bits are not kept.
    EXPECT_EQ(bits(carpeta / "a.orvi"), permisos);
  }
  // With none, a new file's default, narrowed by the umask.
  auto temporal = crear_temporal(carpeta / "b.orvi", "b.orvi.tmp", std::nullopt);
  ASSERT_TRUE(temporal);
  EXPECT_EQ(bits(temporal->ruta), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(reemplazar_con(*temporal, "x", carpeta / "b.orvi"));
}

TEST(Disco, ResolverDaElNombreUnicoDelArchivoAlQueLlevanLosEnlaces) {
  prueba::CarpetaTemporal carpeta;
  // The temporary folder may itself be reached through links, so expected paths that get resolved
  // are built on its canonical form.
  const auto real = fs::canonical(carpeta.ruta());
  fs::create_directory(carpeta / "sub");
  std::ofstream(carpeta / "sub" / "real.orvi") << "x";
  // A relative target is read from the folder that holds the link, not from the working directory.
  fs::create_symlink("sub/real.orvi", carpeta / "relativo");
  fs::create_symlink(carpeta / "relativo", carpeta / "cadena");
  fs::create_symlink("falta.orvi", carpeta / "sub" / "roto");
  // A link to itself can never be resolved; it must come back as given instead of looping or
  // failing.
  fs::create_symlink("vuelta", carpeta / "vuelta");
  fs::create_symlink(carpeta / "sub", carpeta / "carpeta");
  // In the case with "..", the link is followed first: "carpeta" leads to sub, whose parent is the
  // temporary folder, and from there sub/real.orvi is found.
  const struct {
    fs::path ruta;
    fs::path lleva;
  } casos[] = {
      {carpeta / "sub" / "real.orvi", real / "sub" / "real.orvi"},
      {carpeta / "relativo", real / "sub" / "real.orvi"},
      {carpeta / "cadena", real / "sub" / "real.orvi"},
      // The folders' links too.
      {carpeta / "carpeta" / "real.orvi", real / "sub" / "real.orvi"},
      {carpeta / "carpeta" / ".." / "sub" / "real.orvi", real / "sub" / "real.orvi"},
      {carpeta / "carpeta", real / "sub"},
      // With nothing at the end, the path stays as it was given.
      {carpeta / "sub" / "roto", carpeta / "sub" / "roto"},
      {carpeta / "vuelta", carpeta / "vuelta"},
      {carpeta / "falta.orvi", carpeta / "falta.orvi"},
  };
  for (const auto& caso : casos) EXPECT_EQ(disco().resolver(caso.ruta), caso.lleva) << caso.ruta;
}

TEST(Copia, ReemplazaLoQueHabiaConLosPermisosDelOrigenYNoSigueEnlaces) {
  prueba::CarpetaTemporal carpeta;
  std::ofstream(carpeta / "a.orvi") << "proyecto";
  // Set explicitly, so the expected bits of the copy do not depend on the umask of the shell.
  fs::permissions(carpeta / "a.orvi", fs::perms::owner_read | fs::perms::owner_write);
  // Longer than the new contents, so an overwrite without truncation would leave a visible tail.
  std::ofstream(carpeta / "a.orvi.bak") << "copia vieja y más larga";
  ASSERT_TRUE(copiar_archivo(carpeta / "a.orvi", carpeta / "a.orvi.bak"));
  EXPECT_EQ(contenido(carpeta / "a.orvi.bak"), "proyecto");
  EXPECT_EQ(bits(carpeta / "a.orvi.bak"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(contenido(carpeta / "a.orvi"), "proyecto");

  // A link standing where the copy goes is replaced by the copy; what it led to stays.
  std::ofstream(carpeta / "carta.txt") << "Querida Ana";
  fs::create_symlink(carpeta / "carta.txt", carpeta / "b.orvi");
  ASSERT_TRUE(copiar_archivo(carpeta / "a.orvi", carpeta / "b.orvi"));
  EXPECT_FALSE(fs::is_symlink(carpeta / "b.orvi"));
  EXPECT_EQ(contenido(carpeta / "b.orvi"), "proyecto");
  EXPECT_EQ(contenido(carpeta / "carta.txt"), "Querida Ana");

  const auto falta = copiar_archivo(carpeta / "falta", carpeta / "otro");
  ASSERT_FALSE(falta);
  EXPECT_EQ(falta.error(), "No such file or directory");
  // The failed copy left neither "otro" nor a temporary behind.
  EXPECT_EQ(nombres(carpeta.ruta()),
            (std::set<fs::path>{"a.orvi", "a.orvi.bak", "b.orvi", "carta.txt"}));
}

}  // namespace
}  // namespace orvi

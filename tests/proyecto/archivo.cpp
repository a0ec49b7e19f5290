/*
 * Tests reading and writing project files, the naming of the files beside them, and the safety
 * copies. Texts go through leer_proyecto, which gives either a project or one sentence, and
 * projects go through guardar_proyecto and back to show that the bytes survive. The copy tests
 * then make single disk steps fail and look at what is left in the folder.
 */
#include "proyecto/archivo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi::prueba {
namespace {

constexpr std::string_view danado = "Este archivo no es un horario de Orvi o está dañado.";
constexpr std::string_view mas_nuevo =
    "Este archivo se hizo con una versión más nueva de Orvi. Actualiza Orvi.";

class ArchivoDeProyecto : public ConCarpeta {};

// A project open from `ruta`, as far as a safety copy needs it.
ProyectoAbierto abierto_en(const std::filesystem::path& ruta) { return {ruta, {}, ruta}; }

TEST_F(ArchivoDeProyecto, LosColegiosQueOrviEscribioSeGuardanIgualByteAByte) {
  // ORVI_COLEGIOS names a folder of stored schools. Equal bytes after reading and saving mean that
  // no field was lost and that key order and layout are the same, which comparing parsed values
  // would not show.
  for (const auto& entrada : std::filesystem::directory_iterator(ORVI_COLEGIOS)) {
    SCOPED_TRACE(entrada.path().filename().string());
    const auto original = leer_bytes(entrada.path());
    const auto proyecto = leer_proyecto(entrada.path());
    ASSERT_TRUE(proyecto) << proyecto.error();
    const auto copia = carpeta / entrada.path().filename();
    ASSERT_TRUE(guardar_proyecto(copia, *proyecto));
    EXPECT_TRUE(leer_bytes(copia) == original);
  }
}

TEST_F(ArchivoDeProyecto, GuardaLaFormaDeArchivoSinSaltoFinalYLaVuelveALeer) {
  const auto ruta = carpeta / "curso.orvi";
  ASSERT_TRUE(guardar_proyecto(ruta, colegio()));
  const auto bytes = leer_bytes(ruta);
  EXPECT_EQ(bytes, texto(colegio()));
  EXPECT_TRUE(bytes.starts_with("{\n  \"version\": 1,\n"));
  EXPECT_EQ(bytes.back(), '}');
  const auto leido = leer_proyecto(ruta);
  ASSERT_TRUE(leido) << leido.error();
  EXPECT_EQ(texto(*leido), bytes);
  // The text is first written under this temporary name, which must be gone once the save has
  // succeeded.
  EXPECT_FALSE(std::filesystem::exists(carpeta / "curso.orvi.tmp"));
}

// A whole text, what leer_proyecto makes of it, and the error when it refuses it.
struct Lectura {
  std::string nombre;
  std::string contenido;
  std::string error;  // empty: it is read
};

// The smallest text that reads as a project: the lists such as sedes and grupos are left out. The
// version is passed as text so that a case can hold a number that does not fit the field. Doubled
// braces are fmt's way of writing a single one.
std::string minimo(std::string_view version, std::string_view dia = "lunes") {
  return fmt::format(
      R"({{"version": {}, "institucion": {{"nombre": "C"}}, "anio_lectivo": {{"nombre": "A"}},)"
      R"( "configuracion": {{"dias": ["{}"], "horas": []}}}})",
      version, dia);
}

TEST_F(ArchivoDeProyecto, LeeYRechazaCadaTextoConLaFraseQueLeCorresponde) {
  // The group names a site that the file does not contain. Reading judges the shape of the text
  // and not whether ids lead anywhere, so this is accepted.
  const std::string grupo_sin_sede =
      R"({"version": 1, "institucion": {"nombre": "C"}, "anio_lectivo": {"nombre": "A"},)"
      R"( "configuracion": {"dias": [], "horas": []}, "grupos": [{"id":)"
      R"( "50000000-0000-4000-8000-000000000001", "sede_id":)"
      R"( "50000000-0000-4000-8000-000000000002", "grado": "1", "nombre": "B"}]})";
  // The version is judged after the whole shape: version 2 alone asks for an update, but version 2
  // with the unknown day "Lunes" counts as damaged. 4294967295 still fits 32 bits and is merely
  // newer, while 4294967296 does not fit and is damaged. After the root only blanks may follow, so
  // a NUL is refused; it is built with std::string(1, '\0') because a literal converted to a
  // string would stop there. Bytes that are not UTF-8 get the message of a failed read instead.
  const std::vector<Lectura> casos = {
      {"version 0", minimo("0"), ""},
      {"version 1 con blancos al final", minimo("1") + " \r\n\t\n", ""},
      {"grupo de una sede que no existe", grupo_sin_sede, ""},
      {"version 2", minimo("2"), std::string(mas_nuevo)},
      {"version 4294967295", minimo("4294967295"), std::string(mas_nuevo)},
      {"version 2 con un dia desconocido", minimo("2", "Lunes"), std::string(danado)},
      {"version fuera de u32", minimo("4294967296"), std::string(danado)},
      {"vacio", "", std::string(danado)},
      {"solo blancos", "  \n", std::string(danado)},
      {"marca de orden de bytes", "\xEF\xBB\xBF" + minimo("1"), std::string(danado)},
      {"segundo valor", minimo("1") + " {}", std::string(danado)},
      {"NUL tras la raiz", minimo("1") + std::string(1, '\0'), std::string(danado)},
      {"NUL y texto tras la raiz", minimo("1") + std::string(1, '\0') + "x", std::string(danado)},
      {"sin configuracion",
       R"({"version": 1, "institucion": {"nombre": "C"},)"
       R"( "anio_lectivo": {"nombre": "A"}})",
       std::string(danado)},
      {"no es un objeto", "[]", std::string(danado)},
      {"no es UTF-8", minimo("1").insert(40, "\xC3("),
       "No se pudo abrir el archivo: stream did not contain valid UTF-8"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto ruta = carpeta / "caso.orvi";
    escribir_bytes(ruta, caso.contenido);
    const auto leido = leer_proyecto(ruta);
    if (caso.error.empty()) {
      ASSERT_TRUE(leido) << leido.error();
    } else {
      ASSERT_FALSE(leido);
      EXPECT_EQ(leido.error(), caso.error);
    }
  }
}

TEST_F(ArchivoDeProyecto, UnArchivoSinListasSeLeeConLasListasVacias) {
  const auto ruta = carpeta / "minimo.orvi";
  // Lists missing from the text become empty ones, and the missing nombre_jornada gets its
  // default. Version 0 is kept as read and not raised to 1.
  escribir_bytes(ruta, minimo("0"));
  const auto leido = leer_proyecto(ruta);
  ASSERT_TRUE(leido) << leido.error();
  EXPECT_EQ(leido->version, 0u);
  EXPECT_TRUE(leido->sedes.empty() && leido->grupos.empty() && leido->horario.empty());
  EXPECT_EQ(leido->configuracion.nombre_jornada, "Jornada principal");
}

TEST_F(ArchivoDeProyecto, UnArchivoQueNoSePuedeAbrirDaElTextoDelSistema) {
  auto leido = leer_proyecto(carpeta / "no-existe.orvi");
  ASSERT_FALSE(leido);
  EXPECT_EQ(leido.error(), "No se pudo abrir el archivo: No such file or directory");
  // A directory exists, so the failure has another cause than above, and the system's own words
  // follow the same opening.
  leido = leer_proyecto(carpeta.ruta());
  ASSERT_FALSE(leido);
  EXPECT_EQ(leido.error(), "No se pudo abrir el archivo: Is a directory");
}

TEST(NombresDeArchivo, LaExtensionSeCambiaOSeAnadeSegunElNombre) {
  // Only the last extension of the last component is replaced: "2024.v2.orvi" keeps ".v2", and the
  // dot in the folder "/d.x" does not count. A name such as ".orvi" has no extension, since its
  // only dot comes first, so the new one is added to it.
  const std::vector<std::pair<std::string, std::string>> temporales = {
      {"/d/curso.orvi", "/d/curso.orvi.tmp"}, {"/d/curso.json", "/d/curso.orvi.tmp"},
      {"/d/curso", "/d/curso.orvi.tmp"},      {"/d/2024.v2.orvi", "/d/2024.v2.orvi.tmp"},
      {"/d/.orvi", "/d/.orvi.orvi.tmp"},      {"curso.orvi", "curso.orvi.tmp"},
      {"/d.x/curso", "/d.x/curso.orvi.tmp"},
  };
  for (const auto& [ruta, esperada] : temporales) {
    EXPECT_EQ(con_extension(ruta, "orvi.tmp"), esperada) << ruta;
  }
  EXPECT_EQ(con_extension("/d/curso.json", "orvi.bak"), "/d/curso.orvi.bak");

  // Here an extension is added and not replaced, unless it is exactly ".orvi". So "curso.json"
  // becomes "curso.json.orvi", and "curso.ORVI" gets a second one because letter case matters.
  const std::vector<std::pair<std::string, std::string>> proyectos = {
      {"/d/curso.orvi", "/d/curso.orvi"},      {"/d/curso", "/d/curso.orvi"},
      {"/d/curso.json", "/d/curso.json.orvi"}, {"/d/curso.ORVI", "/d/curso.ORVI.orvi"},
      {"/d/curso.Orvi", "/d/curso.Orvi.orvi"}, {"/d/.orvi", "/d/.orvi.orvi"},
      {"/d.orvi/curso", "/d.orvi/curso.orvi"},
  };
  for (const auto& [ruta, esperada] : proyectos) {
    EXPECT_EQ(con_extension_proyecto(ruta), esperada) << ruta;
  }
}

TEST_F(ArchivoDeProyecto, LaCopiaDeSeguridadLlevaElMotivoYSobrescribeLaAnterior) {
  const auto ruta = carpeta / "curso.json";
  // The content is no project at all: the copy takes the bytes without parsing them. The name
  // drops ".json", adds the reason and ends in ".orvi".
  escribir_bytes(ruta, "primero");
  auto copia = copia_de_seguridad(abierto_en(ruta), "antes-de-excel");
  ASSERT_TRUE(copia) << copia.error();
  EXPECT_EQ(*copia, carpeta / "curso.antes-de-excel.orvi");
  escribir_bytes(ruta, "segundo");
  copia = copia_de_seguridad(abierto_en(ruta), "antes-de-excel");
  ASSERT_TRUE(copia);
  EXPECT_EQ(leer_bytes(*copia), "segundo");
  EXPECT_EQ(leer_bytes(ruta), "segundo");

  // The literal is split because a \x escape takes every hexadecimal digit that follows, and the
  // "b" would become part of it. The byte FF is not valid UTF-8, so in the copy's name it turns
  // into the replacement character, EF BF BD.
  const auto extrana = carpeta /
                       "a\xFF"
                       "b.orvi";
  escribir_bytes(extrana, "x");
  copia = copia_de_seguridad(abierto_en(extrana), "antes-de-tamsa");
  ASSERT_TRUE(copia) << copia.error();
  EXPECT_EQ(copia->filename(),
            "a\xEF\xBF\xBD"
            "b.antes-de-tamsa.orvi");

  copia = copia_de_seguridad(abierto_en(carpeta / "no-existe.orvi"), "antes-de-tamsa");
  ASSERT_FALSE(copia);
  EXPECT_TRUE(copia.error().starts_with("No se pudo hacer la copia de seguridad: "))
      << copia.error();
}

// A copy is written the way the project file is: a failure at any step leaves the copy made
// before whole, and its text names the cause.
TEST_F(ArchivoDeProyecto, UnaCopiaQueFallaDejaEnteraLaAnteriorYDiceLaCausa) {
  const auto ruta = carpeta / "curso.orvi";
  ASSERT_TRUE(guardar_proyecto(ruta, colegio()));
  const auto copia = carpeta / "curso.antes-de-excel.orvi";
  const auto apertura = carpeta / "curso.orvi.bak";
  struct Caso {
    Paso paso;
    std::string causa;
  };
  // One round for each disk step, with the system text that its failure must bring into the
  // message.
  for (const auto& [paso, causa] : {
           Caso{Paso::leer, "Permission denied"},
           Caso{Paso::abrir, "Permission denied"},
           Caso{Paso::escribir, "No space left on device"},
           Caso{Paso::sincronizar, "Input/output error"},
           Caso{Paso::cerrar, "No space left on device"},
           Caso{Paso::reemplazar, "Device or resource busy"},
       }) {
    SCOPED_TRACE(causa);
    // Both older copies are put back to known contents before the failing disk comes into use, so
    // each round starts alike.
    escribir_bytes(copia, "la copia anterior");
    escribir_bytes(apertura, "la copia de apertura anterior");
    DiscoQueFalla falla;
    falla.fallan = {paso};
    DiscoEnUso en_uso(falla);
    const auto hecha = copia_de_seguridad(abierto_en(ruta), "antes-de-excel");
    ASSERT_FALSE(hecha);
    EXPECT_EQ(hecha.error(), "No se pudo hacer la copia de seguridad: " + causa);
    EXPECT_EQ(leer_bytes(copia), "la copia anterior");
    // With reading broken the project itself could not be opened, so that round skips this part.
    if (paso != Paso::leer) {
      // The opening copy's failure is ignored: the project opens all the same.
      EXPECT_TRUE(abrir_proyecto(estado, ruta));
      EXPECT_EQ(leer_bytes(apertura), "la copia de apertura anterior");
    }
    // The exact list of names shows that no temporary file stays behind after a failure. The
    // folder "datos" is not part of the check.
    std::set<std::string> quedan;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta.ruta()))
      quedan.insert(entrada.path().filename().string());
    quedan.erase("datos");
    EXPECT_EQ(quedan,
              (std::set<std::string>{"curso.antes-de-excel.orvi", "curso.orvi", "curso.orvi.bak"}));
  }
}

}  // namespace
}  // namespace orvi::prueba

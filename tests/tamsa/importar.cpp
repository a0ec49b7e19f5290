/*
 * Runs the whole import on real files: importar_archivo_tamsa reads the Tamsa file, makes a safety
 * copy of the project, merges and saves. The fixture saves and opens the sample school and keeps
 * its bytes in antes, against which tests compare the project file, the copy and the project in
 * memory. Refusals are split by whether they come before or after the copy, since that decides if
 * a copy is left on disk. The last test feeds in damaged files with the project left open
 * throughout.
 */
#include "tamsa/importar.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "apoyo/escuela.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi::prueba {
namespace {

// The view covers a whole literal, so data() ends in a null character and can serve as a const
// char* in the table of cases.
constexpr std::string_view no_es_de_tamsa =
    "Este archivo no es una exportación de Tamsa para Orvi.";

// The sample school as an open project, and a Tamsa file that brings it a site, a teacher and a
// group with one assignment.
class Importar : public ConCarpeta {
 protected:
  // The project must be on disk before it can be opened. A test that changes it on purpose has to
  // read antes again before it calls sin_cambios().
  void SetUp() override {
    ASSERT_TRUE(guardar_proyecto(ruta, escuela()));
    ASSERT_TRUE(abrir_proyecto(estado, ruta));
    antes = leer_bytes(ruta);
  }

  void escribir_tamsa(std::string_view texto) { escribir_bytes(tamsa, texto); }

  static std::string archivo_de_ejemplo(
      std::string_view colegio = "bbbbbbbb-0000-4000-8000-000000000001") {
    // Doubled braces are literal ones for fmt, and the single {} takes the school's id. Subjects
    // and groups come as arrays and the rest as objects, so both forms are read. The group is 12
    // A, which the sample school lacks, so it and its assignment are the new elements.
    return fmt::format(R"({{
  "formato": "tamsa-orvi", "version": 1,
  "institucion": {{"id": "{}", "nombre": "Colegio San José"}},
  "sedes": [{{"id": "bbbbbbbb-0000-4000-8000-000000000002", "nombre": "Principal"}}],
  "asignaturas": [["bbbbbbbb-0000-4000-8000-000000000003", "Química", "QUI", null]],
  "grupos": [["bbbbbbbb-0000-4000-8000-000000000004", "bbbbbbbb-0000-4000-8000-000000000002",
              null, "12", "A"]],
  "docentes": [{{"id": "bbbbbbbb-0000-4000-8000-000000000005", "nombres": "Luis",
                "apellidos": "Gómez"}}],
  "asignaciones": [{{"id": "bbbbbbbb-0000-4000-8000-000000000006",
                    "asignatura_id": "bbbbbbbb-0000-4000-8000-000000000003",
                    "grupo_id": "bbbbbbbb-0000-4000-8000-000000000004",
                    "docente_id": "bbbbbbbb-0000-4000-8000-000000000005",
                    "intensidad_horaria": 3}}]
}})",
                       colegio);
  }

  // The open project and its file are as they were before the call.
  void sin_cambios() {
    // Disk and memory are checked apart, because a failed save could leave one changed and the
    // other not. The same bytes serve for both, as texto() gives a project in the form in which it
    // is saved.
    EXPECT_EQ(leer_bytes(ruta), antes);
    const auto abierto = proyecto_abierto(estado);
    ASSERT_TRUE(abierto) << abierto.error();
    EXPECT_EQ(texto(abierto->proyecto), antes);
  }

  std::filesystem::path ruta = carpeta / "curso.orvi";
  std::filesystem::path copia = carpeta / "curso.antes-de-tamsa.orvi";
  std::filesystem::path tamsa = carpeta / "tamsa.json";
  std::string antes;
};

TEST_F(Importar, CopiaMezclaYGuarda) {
  escribir_tamsa(archivo_de_ejemplo());
  const auto resultado = importar_archivo_tamsa(estado, tamsa);
  ASSERT_TRUE(resultado) << resultado.error();
  EXPECT_EQ(resultado->copia, copia);
  EXPECT_EQ(leer_bytes(copia), antes);
  EXPECT_EQ(resultado->resumen.lineas,
            (std::vector<std::string>{
                "Sedes: 0 nuevas y 1 actualizadas", "Asignaturas: 0 nuevas y 1 actualizadas",
                "Grupos: 1 nuevos y 0 actualizados", "Docentes: 0 nuevos y 1 actualizados",
                "Asignaciones: 1 nuevas y 0 actualizadas"}));
  // The file, the returned project and the open one must all agree after an import.
  EXPECT_EQ(leer_bytes(ruta), texto(resultado->proyecto));
  EXPECT_EQ(texto(proyecto_abierto(estado)->proyecto), texto(resultado->proyecto));

  // The second time the copy holds the project after the first, and nothing is added.
  const auto primera = leer_bytes(ruta);
  // The copy has a fixed name, so this import replaces the first copy, and the state before both
  // imports is no longer on disk.
  const auto otra_vez = importar_archivo_tamsa(estado, tamsa);
  ASSERT_TRUE(otra_vez) << otra_vez.error();
  EXPECT_EQ(leer_bytes(copia), primera);
  EXPECT_EQ(leer_bytes(ruta), primera);
  // The search stops at "nuev" to match both "nuevas" and "nuevos".
  for (const auto& linea : otra_vez->resumen.lineas)
    EXPECT_NE(linea.find(": 0 nuev"), std::string::npos) << linea;
}

TEST_F(Importar, LoQueTerminaAntesDeLaCopia) {
  EXPECT_EQ(importar_archivo_tamsa(estado, carpeta / "no-esta.json").error(),
            "No se pudo abrir el archivo: No such file or directory");
  // Without a version the file already fails while it is read, so no copy is made.
  escribir_tamsa("{\"formato\": \"tamsa-orvi\"}");
  EXPECT_EQ(importar_archivo_tamsa(estado, tamsa).error(), no_es_de_tamsa);
  EXPECT_FALSE(std::filesystem::exists(copia));
  sin_cambios();

  escribir_tamsa(archivo_de_ejemplo());
  DiscoQueFalla disco_roto;
  // The copy cannot be opened for writing, and the import stops there: nothing is merged without a
  // copy.
  disco_roto.fallan = {Paso::abrir};
  {
    DiscoEnUso en_uso(disco_roto);
    EXPECT_EQ(importar_archivo_tamsa(estado, tamsa).error(),
              "No se pudo hacer la copia de seguridad: Permission denied");
  }
  sin_cambios();

  // The Tamsa file is still the good one, so the closed project is the only reason left to refuse.
  ASSERT_TRUE(cerrar_proyecto(estado));
  EXPECT_EQ(importar_archivo_tamsa(estado, tamsa).error(), "No hay ningún horario abierto.");
  EXPECT_FALSE(std::filesystem::exists(copia));
}

// Refused after the safety copy: the copy stays, the project does not change.
TEST_F(Importar, LoQueTerminaDespuesDeLaCopia) {
  // The project is linked to a school other than the default one of archivo_de_ejemplo(), which
  // makes the first case below a file from another school.
  Proyecto de_otro = escuela();
  de_otro.institucion.tamsa_id = leer_uuid("cccccccc-0000-4000-8000-000000000001").value();
  ASSERT_TRUE(modificar(estado, [&](Proyecto& p) -> Resultado<> {
    p = de_otro;
    return {};
  }));
  // modificar has also saved the change, so the state to compare with is the new one.
  antes = leer_bytes(ruta);

  // The last two files have a format and a version and can be read; they are refused only when
  // merged, after the copy. The format is compared exactly, capitals included.
  const struct {
    std::string archivo;
    const char* error;
  } casos[] = {
      {archivo_de_ejemplo(), "Este archivo es de otro colegio (Colegio San José)."},
      {R"({"formato": "tamsa-orvi", "version": 2})",
       "Este archivo viene de una versión más nueva de Tamsa. Actualiza Orvi."},
      {R"({"formato": "TAMSA-ORVI", "version": 1})", no_es_de_tamsa.data()},
  };
  for (const auto& caso : casos) {
    // Without this, a copy left by the previous case would pass the check even if this import made
    // none.
    std::filesystem::remove(copia);
    escribir_tamsa(caso.archivo);
    EXPECT_EQ(importar_archivo_tamsa(estado, tamsa).error(), caso.error);
    EXPECT_EQ(leer_bytes(copia), antes);
    sin_cambios();
  }

  // This id matches the linked school, so the merge succeeds and only the save can fail.
  escribir_tamsa(archivo_de_ejemplo("cccccccc-0000-4000-8000-000000000001"));
  // The copy is made, and the save after it fails at its last step.
  struct SinGuardar : Disco {
    std::filesystem::path proyecto;
    Resultado<> reemplazar(const std::filesystem::path& origen,
                           const std::filesystem::path& destino) override {
      // Only the replacement of the project file fails. Other files go through the real one, which
      // lets the safety copy succeed first.
      if (destino == proyecto) return fallo("Device or resource busy");
      return Disco::reemplazar(origen, destino);
    }
  } disco_roto;
  disco_roto.proyecto = ruta;
  {
    DiscoEnUso en_uso(disco_roto);
    EXPECT_EQ(importar_archivo_tamsa(estado, tamsa).error(),
              "No se pudo guardar el archivo: Device or resource busy");
  }
  // The merge had already succeeded when the save failed, so the open project must not have taken
  // its result.
  sin_cambios();
}

// Damaged files never crash, never change the project by halves and never poison its lock:
// each is imported whole or refused with one of the sentences of a refused file.
TEST_F(Importar, ArchivosDanados) {
  const std::string sano = archivo_de_ejemplo();
  const std::set<std::string> sentencias = {
      std::string(no_es_de_tamsa),
      "Este archivo viene de una versión más nueva de Tamsa. Actualiza Orvi.",
      "No se pudo abrir el archivo: stream did not contain valid UTF-8",
  };
  // Once the school's id is taken, a changed id names another school, whatever its name.
  const auto es_sentencia = [&](const std::string& error) {
    return sentencias.count(error) == 1 || error.rfind("Este archivo es de otro colegio (", 0) == 0;
  };
  // The fixed seed makes each run of a build try the same 400 files, so a failure can be repeated.
  std::mt19937 azar(20261229);
  int importados = 0;
  for (int vez = 0; vez < 400; ++vez) {
    std::string danado = sano;
    const int cambios = 1 + static_cast<int>(azar() % 4);
    // An earlier cut at position 0 can leave the text empty, and azar() % 0 would be undefined.
    for (int c = 0; c < cambios && !danado.empty(); ++c) {
      const std::size_t donde = azar() % danado.size();
      switch (azar() % 4) {
        case 0:
          danado[donde] = static_cast<char>(azar() % 256);
          break;
        case 1:
          danado.erase(donde, 1 + azar() % 8);
          // Near the end, erase and substr take only what is left, so these lengths need no check.
          break;
        case 2:
          danado.insert(donde, danado.substr(azar() % danado.size(), 1 + azar() % 40));
          break;
        default:
          danado.resize(donde);
          break;
      }
    }
    escribir_tamsa(danado);
    // Read in each round, because a successful import changes the project for the rounds after it.
    const auto previo = leer_bytes(ruta);
    const auto resultado = importar_archivo_tamsa(estado, tamsa);
    if (resultado) {
      ++importados;
      EXPECT_EQ(leer_bytes(ruta), texto(resultado->proyecto));
    } else {
      EXPECT_TRUE(es_sentencia(resultado.error())) << resultado.error() << "\n" << danado;
      EXPECT_EQ(leer_bytes(ruta), previo);
    }
    // The project must still be reachable after each file, whether it was imported or refused.
    ASSERT_TRUE(proyecto_abierto(estado));
  }
  // Both outcomes have to occur, or one branch of the loop would have checked nothing.
  EXPECT_GT(importados, 0);
  EXPECT_LT(importados, 400);
}

}  // namespace
}  // namespace orvi::prueba

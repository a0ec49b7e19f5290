// A save may fail at any step, or the program may be killed in the middle of one: the project
// file must then hold the previous project or the new one, whole, and the open project must
// agree with the file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "proyecto/archivo.hpp"
#include "proyecto/estado.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi::prueba {
namespace {

class Guardado : public ConCarpeta {
 protected:
  // Opens a saved copy of the sample school, as the user would find it.
  void abrir_colegio() {
    ASSERT_TRUE(guardar_proyecto(ruta, colegio()));
    ASSERT_TRUE(abrir_proyecto(estado, ruta));
    antes = leer_bytes(ruta);
  }

  std::string abierto() {
    auto copia = proyecto_abierto(estado);
    return copia ? texto(copia->proyecto) : copia.error();
  }

  static Resultado<> renombrar(Proyecto& proyecto) {
    proyecto.institucion.nombre = "Colegio renombrado";
    return {};
  }

  // The temporary files in the project's folder.
  int temporales() const {
    int cuantos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta.ruta()))
      cuantos += entrada.path().extension() == ".tmp" ? 1 : 0;
    return cuantos;
  }

  std::filesystem::path ruta = carpeta / "curso.orvi";
  std::string antes;
};

TEST_F(Guardado, UnPasoQueFallaDejaElArchivoYElProyectoAbiertoComoEstaban) {
  struct Caso {
    Paso paso;
    std::string_view comienzo;
  };
  const auto temporal = carpeta / "curso.orvi.tmp";
  for (const auto& [paso, comienzo] : {
           Caso{Paso::abrir, "No se pudo guardar en esa carpeta: Permission denied"},
           Caso{Paso::escribir, "No se pudo guardar el archivo: No space left on device"},
           Caso{Paso::sincronizar, "No se pudo guardar el archivo: Input/output error"},
           Caso{Paso::cerrar, "No se pudo guardar el archivo: No space left on device"},
           Caso{Paso::reemplazar, "No se pudo guardar el archivo: Device or resource busy"},
       }) {
    SCOPED_TRACE(comienzo);
    std::filesystem::remove(temporal);
    abrir_colegio();
    DiscoQueFalla falla;
    falla.fallan = {paso};
    {
      DiscoEnUso en_uso(falla);
      // After a failed move the second save finds the first one's temporary file and works
      // beside it.
      for (int vez = 0; vez < 2; ++vez) {
        const auto cambiado = modificar(estado, renombrar);
        ASSERT_FALSE(cambiado);
        EXPECT_EQ(cambiado.error(), comienzo);
      }
    }
    EXPECT_TRUE(leer_bytes(ruta) == antes);
    EXPECT_EQ(abierto(), antes);
    // Only a failed move leaves one: it holds the whole new project, where a failed write
    // would have left a file cut short.
    const int quedan = paso == Paso::reemplazar ? 1 : 0;
    EXPECT_EQ(temporales(), quedan);

    // The next save that works leaves that file as it is, and no other behind.
    const auto resto = leer_bytes(temporal);
    const auto cambiado = modificar(estado, renombrar);
    ASSERT_TRUE(cambiado) << cambiado.error();
    EXPECT_EQ(leer_bytes(ruta), texto(*cambiado));
    EXPECT_EQ(abierto(), leer_bytes(ruta));
    EXPECT_TRUE(leer_bytes(temporal) == resto);
    EXPECT_EQ(temporales(), quedan);
  }
}

TEST_F(Guardado, TrasFallarElMovimientoElTemporalGuardaElProyectoNuevo) {
  abrir_colegio();
  DiscoQueFalla falla;
  falla.fallan = {Paso::reemplazar};
  DiscoEnUso en_uso(falla);
  ASSERT_FALSE(modificar(estado, renombrar));
  auto nuevo = colegio();
  (void)renombrar(nuevo);
  EXPECT_EQ(leer_bytes(carpeta / "curso.orvi.tmp"), texto(nuevo));
  EXPECT_TRUE(leer_bytes(ruta) == antes);
}

TEST_F(Guardado, EnUnaCarpetaQueNoExisteNoSeCreaNada) {
  const auto guardado = guardar_proyecto(carpeta / "falta" / "curso.orvi", colegio());
  ASSERT_FALSE(guardado);
  EXPECT_EQ(guardado.error(), "No se pudo guardar en esa carpeta: No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "falta"));
}

// A child saves the large school in a loop, each time under another name; it is killed at
// varied moments, and every time the file must be one of the saved states, whole.
TEST_F(Guardado, MatadoEnMedioDeUnGuardadoElArchivoQuedaEnteroYEsUnoDeLosGuardados) {
  auto base = leer_proyecto(std::filesystem::path(ORVI_COLEGIOS) / "grande.orvi");
  ASSERT_TRUE(base) << base.error();
  const auto con_nombre = [&](int vuelta) {
    auto proyecto = *base;
    proyecto.institucion.nombre = fmt::format("Vuelta {}", vuelta);
    return proyecto;
  };
  ASSERT_TRUE(guardar_proyecto(ruta, con_nombre(0)));

  std::mt19937 azar(20250101);
  for (int intento = 0; intento < 24; ++intento) {
    // The child says when its first save is done and goes on saving; the kill then lands at a
    // random moment of the saves that follow, however slow the machine is.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      ::close(tubo[0]);
      for (int vuelta = 1;; ++vuelta) {
        if (!guardar_proyecto(ruta, con_nombre(vuelta))) ::_exit(1);
        if (vuelta == 1 && ::write(tubo[1], "1", 1) != 1) ::_exit(1);
      }
    }
    ::close(tubo[1]);
    char senal = 0;
    const bool empezo = ::read(tubo[0], &senal, 1) == 1;
    ::close(tubo[0]);
    const auto espera = std::uniform_int_distribution<int>(0, 40000)(azar);
    if (empezo) std::this_thread::sleep_for(std::chrono::microseconds(espera));
    ::kill(hijo, SIGKILL);
    int estado_hijo = 0;
    ::waitpid(hijo, &estado_hijo, 0);
    ASSERT_TRUE(empezo && WIFSIGNALED(estado_hijo)) << "the child stopped saving by itself";

    const auto leido = leer_proyecto(ruta);
    ASSERT_TRUE(leido) << "after " << espera << " µs: " << leido.error();
    int vuelta = -1;
    ASSERT_EQ(std::sscanf(leido->institucion.nombre.c_str(), "Vuelta %d", &vuelta), 1);
    EXPECT_GT(vuelta, 0);
    EXPECT_EQ(leer_bytes(ruta), texto(con_nombre(vuelta)));
  }
}

}  // namespace
}  // namespace orvi::prueba

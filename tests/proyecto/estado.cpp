/*
 * Checks that the open project and its file change together or not at all. An edit goes through
 * modificar, which runs a callback on the project, saves the result and only then shows it as the
 * open one; a refusal leaves both as they were. An exception thrown while the lock is held poisons
 * it, and from then on edits and reads are refused. The last test covers the initial path, which
 * has a lock of its own.
 */
#include "proyecto/estado.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi::prueba {
namespace {

constexpr std::string_view sin_proyecto = "No hay ningún horario abierto.";
constexpr std::string_view interno_largo = "Error interno. Cierra y vuelve a abrir Orvi.";

class EstadoCompartido : public ConCarpeta {
 protected:
  // Saving first and then opening the same path makes file and open project agree at the start,
  // which the later byte comparisons rely on.
  void abrir_colegio() {
    ASSERT_TRUE(guardar_proyecto(ruta, colegio()));
    ASSERT_TRUE(abrir_proyecto(estado, ruta));
  }

  // Looks through the lock directly, since proyecto_abierto answers with an error once the lock is
  // poisoned. The guard is a temporary, so it is released before the caller goes on.
  bool hay_abierto() { return estado.actual.bloquear()->has_value(); }

  std::filesystem::path ruta = carpeta / "curso.orvi";
};

TEST_F(EstadoCompartido, UnCambioSeGuardaAntesDeQuedarComoProyectoAbierto) {
  abrir_colegio();
  const auto cambiado = modificar(estado, [](Proyecto& copia) -> Resultado<> {
    copia.horario.clear();
    return {};
  });
  ASSERT_TRUE(cambiado) << cambiado.error();
  EXPECT_TRUE(cambiado->horario.empty());
  EXPECT_EQ(leer_bytes(ruta), texto(*cambiado));
  EXPECT_EQ(texto(proyecto_abierto(estado)->proyecto), texto(*cambiado));
}

TEST_F(EstadoCompartido, UnCambioQueNoAlteraNadaTambienReescribeElArchivo) {
  abrir_colegio();
  // These bytes would survive if modificar skipped the save because nothing changed. The disk has
  // no failing step set here and serves only to count the replacements.
  escribir_bytes(ruta, "tocado por fuera");
  DiscoQueFalla contador;
  DiscoEnUso en_uso(contador);
  const auto cambiado = modificar(estado, [](Proyecto&) -> Resultado<> { return {}; });
  ASSERT_TRUE(cambiado);
  EXPECT_EQ(contador.reemplazos, 1);
  EXPECT_EQ(leer_bytes(ruta), texto(colegio()));
}

TEST_F(EstadoCompartido, UnCambioRechazadoNoTocaNiElArchivoNiElProyecto) {
  abrir_colegio();
  const auto antes = leer_bytes(ruta);
  const auto cambiado = modificar(estado, [](Proyecto& copia) -> Resultado<> {
    // The edit is made before the refusal, so a half-done change must be thrown away and not reach
    // the open project.
    copia.horario.clear();
    return fallo("Ese cambio no se puede hacer.");
  });
  ASSERT_FALSE(cambiado);
  EXPECT_EQ(cambiado.error(), "Ese cambio no se puede hacer.");
  EXPECT_TRUE(leer_bytes(ruta) == antes);
  EXPECT_EQ(texto(proyecto_abierto(estado)->proyecto), antes);
}

TEST_F(EstadoCompartido, SinProyectoAbiertoNadaSeEditaYCerrarNoEsError) {
  bool llamado = false;
  const auto cambiado = modificar(estado, [&](Proyecto&) -> Resultado<> {
    llamado = true;
    return {};
  });
  ASSERT_FALSE(cambiado);
  EXPECT_EQ(cambiado.error(), sin_proyecto);
  EXPECT_FALSE(llamado);
  const auto copia = proyecto_abierto(estado);
  ASSERT_FALSE(copia);
  EXPECT_EQ(copia.error(), sin_proyecto);
  EXPECT_TRUE(cerrar_proyecto(estado));
  abrir_colegio();
  EXPECT_TRUE(cerrar_proyecto(estado));
  EXPECT_FALSE(hay_abierto());
}

TEST_F(EstadoCompartido, UnFalloInesperadoBajoElCerrojoLoEnvenenaParaSiempre) {
  abrir_colegio();
  const auto antes = leer_bytes(ruta);
  envenenar(estado);

  // The second round shows that being refused does not clear the poison. cerrar_proyecto still
  // reports success each time, though the project stays where it was.
  for (int vez = 0; vez < 2; ++vez) {
    const auto cambiado = modificar(estado, [](Proyecto&) -> Resultado<> { return {}; });
    ASSERT_FALSE(cambiado);
    EXPECT_EQ(cambiado.error(), interno_largo);
    const auto restaurado = restaurar_proyecto(estado, colegio());
    ASSERT_FALSE(restaurado);
    EXPECT_EQ(restaurado.error(), interno_largo);
    const auto copia = proyecto_abierto(estado);
    ASSERT_FALSE(copia);
    EXPECT_EQ(copia.error(), "Error interno.");
    EXPECT_TRUE(cerrar_proyecto(estado));
    EXPECT_TRUE(hay_abierto()) << "closing must clear nothing once the lock is poisoned";
  }
  EXPECT_TRUE(leer_bytes(ruta) == antes);
}

TEST_F(EstadoCompartido, UnFalloInesperadoAlGuardarTambienEnvenena) {
  abrir_colegio();
  DiscoQueFalla falla;
  // This step throws, where a step listed in fallan would make the save return an error. modificar
  // lets the exception through, and the lock it held is left poisoned.
  falla.lanza = Paso::escribir;
  {
    DiscoEnUso en_uso(falla);
    EXPECT_THROW(modificar(estado, [](Proyecto&) -> Resultado<> { return {}; }),
                 std::runtime_error);
  }
  const auto copia = proyecto_abierto(estado);
  ASSERT_FALSE(copia);
  EXPECT_EQ(copia.error(), "Error interno.");
}

TEST_F(EstadoCompartido, ElArchivoInicialSeEntregaUnaSolaVez) {
  EXPECT_EQ(archivo_inicial(estado).value(), std::nullopt);

  Estado con_inicial;
  *con_inicial.ruta_inicial.bloquear() = "C:\\Horarios\\2025.ORVI";
  // The first call hands over the path and empties it, so the next two find none. Having no path
  // is a success with an empty value, not an error.
  EXPECT_EQ(archivo_inicial(con_inicial).value(), std::filesystem::path("C:\\Horarios\\2025.ORVI"));
  EXPECT_EQ(archivo_inicial(con_inicial).value(), std::nullopt);
  EXPECT_EQ(archivo_inicial(con_inicial).value(), std::nullopt);

  // A poisoned lock answers nothing and keeps the path where it is.
  Estado envenenado;
  *envenenado.ruta_inicial.bloquear() = "/h/2025.orvi";
  try {
    // The guard is alive when the exception leaves the block, so it is destroyed during unwinding,
    // and that poisons the lock. bloquear still gives access afterwards, which lets the test read
    // the path.
    auto inicial = envenenado.ruta_inicial.bloquear();
    throw std::runtime_error("fallo inesperado");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(archivo_inicial(envenenado).value(), std::nullopt);
  auto inicial = envenenado.ruta_inicial.bloquear();
  EXPECT_TRUE(inicial.envenenado());
  EXPECT_EQ(*inicial, std::filesystem::path("/h/2025.orvi"));
}

}  // namespace
}  // namespace orvi::prueba

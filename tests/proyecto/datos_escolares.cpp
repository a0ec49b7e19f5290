// The school-data commands end to end: through the editing step to the project file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apoyo/escuela.hpp"
#include "apoyo/temporal.hpp"
#include "plataforma/disco.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/datos_generales.hpp"
#include "proyecto/elementos.hpp"
#include "proyecto/eliminar.hpp"
#include "proyecto/estado.hpp"

namespace orvi {
namespace {

using namespace prueba;

// One command with arguments it accepts and arguments it refuses, plus the sentence of the
// refusal. The calls are wrapped in functions of the state alone, so commands with different
// parameters can run in the same loops.
struct Orden {
  std::string nombre;
  std::function<Resultado<Proyecto>(Estado&)> aceptada;
  std::function<Resultado<Proyecto>(Estado&)> rechazada;
  std::string rechazo;
};

const std::vector<Orden>& ordenes() {
  static const std::vector<Orden> lista = {
      {"guardar_elemento",
       [](Estado& e) {
         return guardar_elemento(e, Sede{id_de(3), {}, " Sur "});
       },
       [](Estado& e) {
         return guardar_elemento(e, Sede{id_de(3), {}, " "});
       },
       "Falta escribir el nombre de la sede."},
      {"eliminar_elemento",
       [](Estado& e) { return eliminar_elemento(e, TipoElemento::area, ids::otra_area); },
       [](Estado& e) { return eliminar_elemento(e, TipoElemento::area, ids::area); },
       "No se puede borrar: el área tiene 2 asignaturas. Cámbialas de área o bórralas primero."},
      {"actualizar_datos_generales",
       [](Estado& e) {
         // The year and configuration are sent back as the school has them, so the name is the
         // only thing that changes.
         const Proyecto p = escuela();
         return actualizar_datos_generales(e, {{}, "Liceo"}, p.anio_lectivo, p.configuracion);
       },
       [](Estado& e) {
         const Proyecto p = escuela();
         return actualizar_datos_generales(e, {{}, ""}, p.anio_lectivo, p.configuracion);
       },
       "Falta escribir el nombre del colegio."},
  };
  return lista;
}

class DatosEscolares : public ::testing::Test {
 protected:
  void SetUp() override { abrir_escuela(); }

  // The school, written to its file and open.
  void abrir_escuela() {
    // ASSERT_TRUE leaves only this function, not the test that called it. The project is then
    // placed straight into the state, so these tests do not depend on the opening command.
    ASSERT_TRUE(guardar_proyecto(ruta_, escuela()));
    *estado_.actual.bloquear() = ProyectoAbierto{ruta_, escuela(), ruta_};
  }

  std::string archivo() { return *disco().leer(ruta_); }
  // Needs an open project: the optional is read without a check, so this must not be called after
  // the state has been reset.
  std::string guardado() { return json_de((*estado_.actual.bloquear())->proyecto); }

  CarpetaTemporal carpeta_;
  // Initialised from `carpeta_`, which therefore has to be declared first.
  std::filesystem::path ruta_ = carpeta_ / "escuela.orvi";
  Estado estado_;
};

TEST_F(DatosEscolares, UnCambioAceptadoQuedaEnElArchivoYEnLaRespuesta) {
  for (const auto& orden : ordenes()) {
    // The school is written and opened again for each command, so that changes do not pile up and
    // each reply can be compared with the untouched school.
    abrir_escuela();
    const auto respuesta = orden.aceptada(estado_);
    ASSERT_TRUE(respuesta) << orden.nombre << ": " << respuesta.error();
    // Without this, a command that changed nothing would pass the two comparisons below.
    EXPECT_NE(json_de(*respuesta), json_de(escuela())) << orden.nombre;
    EXPECT_EQ(guardado(), json_de(*respuesta)) << orden.nombre;
    EXPECT_EQ(json_de(*leer_proyecto(ruta_)), json_de(*respuesta)) << orden.nombre;
  }
}

TEST_F(DatosEscolares, UnRechazoNoTocaNiElProyectoNiElArchivo) {
  for (const auto& orden : ordenes()) {
    // Nothing is reopened between commands, since a refusal must leave the state and the file
    // ready for the next one.
    const auto antes = archivo();
    const auto rechazo = orden.rechazada(estado_);
    ASSERT_FALSE(rechazo) << orden.nombre;
    EXPECT_EQ(rechazo.error(), orden.rechazo);
    EXPECT_EQ(archivo(), antes) << orden.nombre;
    EXPECT_EQ(guardado(), json_de(escuela())) << orden.nombre;
  }
}

TEST_F(DatosEscolares, SinProyectoAbierto) {
  estado_.actual.bloquear()->reset();
  // The accepted arguments are used, so the missing project is the only reason left for a refusal.
  for (const auto& orden : ordenes()) {
    const auto respuesta = orden.aceptada(estado_);
    ASSERT_FALSE(respuesta) << orden.nombre;
    EXPECT_EQ(respuesta.error(), "No hay ningún horario abierto.");
  }
}

TEST_F(DatosEscolares, BorrarLoQueNoExisteTambienGuarda) {
  // With the file gone, it can be read back below only if the command wrote it, even though the
  // deletion found nothing to remove.
  std::filesystem::remove(ruta_);
  const auto respuesta = eliminar_elemento(estado_, TipoElemento::docente, id_de(59));
  ASSERT_TRUE(respuesta) << respuesta.error();
  EXPECT_EQ(json_de(*respuesta), json_de(escuela()));
  EXPECT_EQ(json_de(*leer_proyecto(ruta_)), json_de(escuela()));
}

}  // namespace
}  // namespace orvi

/*
 * Checks the timetable commands against a real file in a temporary folder. The fixture opens a
 * project in memory without saving it, so the file appears once a command saves. A successful
 * command must leave three equal copies: the project it returns, the one held in the shared state
 * and the one on disk. A refused command must leave the last two as they were. The final case
 * covers the shared state after an exception has escaped while it was locked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "apoyo/temporal.hpp"
#include "horario/colocacion.hpp"
#include "horario/escuela.hpp"
#include "horario/reemplazo.hpp"
#include "horario/revision.hpp"
#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"

namespace orvi {
namespace {

using namespace prueba;

std::string en_archivo(const Proyecto& proyecto) { return *a_json(proyecto, Estilo::archivo); }

// Returns the id by value, so the lock ends with this call and the command that receives the id
// can take it in turn. An empty timetable makes at(0) throw.
Uuid primera_clase(Estado& estado) {
  auto abierto = estado.actual.bloquear();
  return (*abierto)->proyecto.horario.at(0).id;
}

class Ordenes : public testing::Test {
 protected:
  void SetUp() override {
    auto abierto = estado_.actual.bloquear();
    *abierto = ProyectoAbierto{ruta_, escuela(), ruta_};
  }

  // The fallback text can't equal a project's JSON, so a missing file shows up as a failed
  // comparison.
  std::string archivo() { return disco().leer(ruta_).value_or("(sin archivo)"); }
  Proyecto guardado() {
    auto abierto = estado_.actual.bloquear();
    return (*abierto)->proyecto;
  }

  CarpetaTemporal carpeta_;
  std::filesystem::path ruta_ = carpeta_ / "colegio.orvi";
  Estado estado_;
};

TEST_F(Ordenes, CadaOrdenGuardaYRespondeElProyectoEntero) {
  using Orden = std::function<Resultado<Proyecto>(Estado&)>;
  // The commands run in sequence on one state, each starting from what the one before left. The
  // class pinned by the replacement survives vaciar_horario with true and goes with false, hence
  // 1, 1, 0 in the counts.
  const Orden ordenes[] = {
      [](Estado& e) { return colocar_clase(e, kQui6A, Dia::lunes, 0); },
      [](Estado& e) { return colocar_clase(e, kMat6A, Dia::lunes, 1); },
      [](Estado& e) { return fijar_clase(e, primera_clase(e), true); },
      [](Estado& e) { return cambiar_aula_clase(e, primera_clase(e), kAula1); },
      [](Estado& e) { return fijar_clase(e, primera_clase(e), false); },
      [](Estado& e) { return mover_clase(e, primera_clase(e), Dia::martes, 2, std::nullopt); },
      [](Estado& e) { return quitar_clase(e, primera_clase(e)); },
      [](Estado& e) {
        return reemplazar_horario(e, {clase(100, kMat6A, Dia::viernes, 0, kAulaBorrada, true)});
      },
      [](Estado& e) { return vaciar_horario(e, true); },
      [](Estado& e) { return vaciar_horario(e, false); },
      [](Estado& e) { return vaciar_horario(e, false); },  // nothing to clear: saved all the same
  };
  std::size_t clases[] = {1, 2, 2, 2, 2, 2, 1, 1, 1, 0, 0};
  for (std::size_t i = 0; i < std::size(ordenes); ++i) {
    SCOPED_TRACE(i);
    // With the previous command's file gone, the comparison below can pass only if this command
    // saved.
    std::filesystem::remove(ruta_);
    const auto respuesta = ordenes[i](estado_);
    ASSERT_TRUE(respuesta) << respuesta.error();
    EXPECT_EQ(respuesta->horario.size(), clases[i]);
    EXPECT_EQ(archivo(), en_archivo(*respuesta));
    EXPECT_EQ(en_archivo(guardado()), en_archivo(*respuesta));
  }
}

TEST_F(Ordenes, UnaOrdenRechazadaNoTocaNiElProyectoNiElArchivo) {
  ASSERT_TRUE(colocar_clase(estado_, kMat6A, Dia::lunes, 0));
  const std::string antes = archivo();
  const auto movida = mover_clase(estado_, id(1), Dia::lunes, 1, std::nullopt);
  ASSERT_FALSE(movida);
  EXPECT_EQ(movida.error(), "Esa clase ya no está en el horario.");
  EXPECT_EQ(archivo(), antes);
  EXPECT_EQ(en_archivo(guardado()), antes);
}

TEST_F(Ordenes, LaRevisionLeeElProyectoAbierto) {
  ASSERT_TRUE(reemplazar_horario(
      estado_, {clase(100, kMat6A, Dia::lunes, 0), clase(101, kMat6A, Dia::lunes, 0)}));
  EXPECT_THAT(*revisar_horario(estado_), testing::SizeIs(2));  // the group and the teacher

  *estado_.actual.bloquear() = std::nullopt;
  EXPECT_THAT(*revisar_horario(estado_), testing::IsEmpty());
  const auto sin_proyecto = quitar_clase(estado_, id(100));
  ASSERT_FALSE(sin_proyecto);
  EXPECT_EQ(sin_proyecto.error(), "No hay ningún horario abierto.");
}

TEST_F(Ordenes, TrasUnFalloBajoElCerrojoNoSeRevisaNiSeEdita) {
  // The two classes clash, so the empty review further down can't come from a timetable without
  // findings.
  ASSERT_TRUE(reemplazar_horario(
      estado_, {clase(100, kMat6A, Dia::lunes, 0), clase(101, kMat6A, Dia::lunes, 0)}));
  EXPECT_THROW(
      (void)modificar(estado_, [](Proyecto&) -> Resultado<> { throw std::runtime_error("fallo"); }),
      std::runtime_error);
  EXPECT_THAT(*revisar_horario(estado_), testing::IsEmpty());
  const auto colocada = colocar_clase(estado_, kMat6A, Dia::martes, 0);
  ASSERT_FALSE(colocada);
  EXPECT_EQ(colocada.error(), "Error interno. Cierra y vuelve a abrir Orvi.");
}

}  // namespace
}  // namespace orvi

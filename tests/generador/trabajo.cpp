#include "generador/trabajo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "apoyo/temporal.hpp"
#include "escuela.hpp"
#include "horario/colocacion.hpp"
#include "modelo/json.hpp"
#include "plataforma/disco.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/eliminar.hpp"
#include "proyecto/proyectos.hpp"

namespace orvi {
namespace {

using namespace std::chrono_literals;
using prueba::id_n;

// What one call of the job says: its events and, once, its reply. Both may come from the
// job's thread.
class Llamada {
 public:
  Emitir emitir() {
    return [this](std::string_view evento, std::string datos) {
      const std::lock_guard<std::mutex> bloqueo(mutex_);
      eventos_.emplace_back(evento, std::move(datos));
    };
  }
  Terminar<RespuestaGenerar> terminar() {
    return [this](Resultado<RespuestaGenerar> resultado) {
      const std::lock_guard<std::mutex> bloqueo(mutex_);
      ++respuestas_;
      respuesta_ = std::move(resultado);
      listo_.notify_all();
    };
  }

  // Whether the reply has come, without waiting.
  bool respondida() {
    const std::lock_guard<std::mutex> bloqueo(mutex_);
    return respuestas_ > 0;
  }

  Resultado<RespuestaGenerar> esperar() {
    std::unique_lock<std::mutex> bloqueo(mutex_);
    if (!listo_.wait_for(bloqueo, 120s, [&] { return respuestas_ > 0; })) {
      ADD_FAILURE() << "the job never answered";
      return fallo("sin respuesta");
    }
    EXPECT_EQ(respuestas_, 1);
    return respuesta_;
  }

  std::vector<std::pair<std::string, std::string>> eventos() {
    const std::lock_guard<std::mutex> bloqueo(mutex_);
    return eventos_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable listo_;
  int respuestas_ = 0;
  Resultado<RespuestaGenerar> respuesta_ = fallo("");
  std::vector<std::pair<std::string, std::string>> eventos_;
};

// One assignment of one period: the generation reaches a cost of 0 and ends by itself.
Proyecto escuela_minima() {
  Proyecto p = prueba::escuela_vacia();
  p.grupos = {prueba::grupo(20, "A")};
  p.asignaturas = {prueba::asignatura(30, "Lengua")};
  p.docentes = {prueba::docente(40, "Ana")};
  p.asignaciones = {prueba::asignacion(50, 30, 20, 40, 1)};
  return p;
}

class Trabajo : public ::testing::Test {
 protected:
  // Writes the project to its file and makes it the open project, as opening it would.
  std::filesystem::path abrir(const Proyecto& proyecto, const std::string& nombre = "curso.orvi") {
    const auto ruta = carpeta / nombre;
    EXPECT_TRUE(guardar_proyecto(ruta, proyecto));
    EXPECT_TRUE(cambiar_apertura(estado, ProyectoAbierto{ruta, proyecto, ruta}));
    return ruta;
  }

  void generar(Llamada& llamada, std::uint32_t segundos = 600) {
    generar_horario(estado, tareas, llamada.emitir(), llamada.terminar(), segundos);
  }

  static std::string leer(const std::filesystem::path& ruta) {
    auto texto = disco().leer(ruta);
    EXPECT_TRUE(texto) << texto.error();
    return texto.value_or("");
  }

  prueba::CarpetaTemporal carpeta;
  Estado estado;
  Tareas tareas;  // last, so that its tasks end before the state and the folder go
};

TEST_F(Trabajo, UnaALaVezYUnaParadaGuardaLoHallado) {
  const auto ruta = abrir(prueba::escuela_completa());
  Llamada primera, segunda;
  generar(primera);
  generar(segunda);
  // Refused within the call, while the first one goes on.
  ASSERT_TRUE(segunda.respondida());
  EXPECT_EQ(segunda.esperar().error(), "Ya se está generando un horario.");
  EXPECT_FALSE(primera.respondida());
  EXPECT_TRUE(estado.generando.load());

  ASSERT_TRUE(detener_generacion(estado));
  const auto respuesta = primera.esperar();
  ASSERT_TRUE(respuesta) << respuesta.error();
  EXPECT_TRUE(respuesta->resumen.cancelado);
  EXPECT_FALSE(estado.generando.load());
  EXPECT_EQ(respuesta->resumen.colocadas, respuesta->proyecto.horario.size());
  // What the reply holds is what the file holds.
  const auto guardado = leer_proyecto(ruta);
  ASSERT_TRUE(guardado);
  EXPECT_EQ(a_json(*guardado, Estilo::respuesta), a_json(respuesta->proyecto, Estilo::respuesta));
  // The pinned classes keep their ids; the unpinned one of the project is gone.
  const auto& horario = respuesta->proyecto.horario;
  const auto tiene = [&](const Uuid& id) {
    return std::any_of(horario.begin(), horario.end(), [&](const Clase& c) { return c.id == id; });
  };
  EXPECT_TRUE(tiene(id_n(90)) && tiene(id_n(91)) && tiene(id_n(92)));
  EXPECT_FALSE(tiene(id_n(93)));
}

TEST_F(Trabajo, UnaParadaSinGeneracionSeOlvida) {
  abrir(escuela_minima());
  ASSERT_TRUE(detener_generacion(estado));
  Llamada llamada;
  generar(llamada);
  const auto respuesta = llamada.esperar();
  ASSERT_TRUE(respuesta) << respuesta.error();
  EXPECT_FALSE(respuesta->resumen.cancelado);
  EXPECT_EQ(respuesta->resumen.colocadas, 1u);
  EXPECT_EQ(respuesta->resumen.puntaje, 0u);
  // The improving phase reports once as it starts, and the job sends that on.
  const auto eventos = llamada.eventos();
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_EQ(eventos[0].first, "progreso-generador");
  EXPECT_EQ(eventos[0].second,
            R"({"fase":"Mejorando el horario","porcentaje":0,"colocadas":1,"total":1})");
}

TEST_F(Trabajo, SinProyectoAbiertoNoQuedaOcupado) {
  for (int vez = 0; vez < 2; ++vez) {
    Llamada llamada;
    generar(llamada);
    ASSERT_TRUE(llamada.respondida());
    EXPECT_EQ(llamada.esperar().error(), "No hay ningún horario abierto.");
    EXPECT_FALSE(estado.generando.load());
  }
}

// The page goes on editing while the generator works on its copy: those changes stay, and the
// generated class list replaces the class list of the project held at the end.
TEST_F(Trabajo, LosCambiosHechosMientrasTantoSeConservan) {
  abrir(prueba::escuela_completa());
  Llamada llamada;
  generar(llamada);
  const Uuid borrada = id_n(53);
  ASSERT_TRUE(eliminar_elemento(estado, TipoElemento::asignacion, borrada));
  const auto a_mano = colocar_clase(estado, id_n(51), Dia::lunes, 5);
  ASSERT_TRUE(a_mano) << a_mano.error();
  const Uuid id_a_mano = a_mano->horario.back().id;
  ASSERT_TRUE(detener_generacion(estado));

  const auto respuesta = llamada.esperar();
  ASSERT_TRUE(respuesta) << respuesta.error();
  const auto& proyecto = respuesta->proyecto;
  EXPECT_EQ(proyecto.asignaciones.size(), prueba::escuela_completa().asignaciones.size() - 1);
  EXPECT_FALSE(proyecto.horario.empty());
  for (const Clase& clase : proyecto.horario) {
    EXPECT_NE(clase.asignacion_id, borrada);
    EXPECT_NE(clase.id, id_a_mano);
  }
}

// Another project opened during the generation keeps its timetable, and so does the file the
// generation was for; a closed project gets nothing either.
TEST_F(Trabajo, NadaSeFusionaEnOtroProyectoNiSinProyecto) {
  struct Caso {
    const char* que;
    bool abrir_otro;
    const char* texto;
  };
  for (const Caso& caso :
       {Caso{"another opened", true,
             "Abriste otro horario mientras se generaba. El resultado se descartó."},
        Caso{"closed", false, "No hay ningún horario abierto."}}) {
    const auto ruta = abrir(prueba::escuela_completa());
    const std::string antes = leer(ruta);
    Llamada llamada;
    generar(llamada);
    std::filesystem::path otra;
    std::string otra_antes;
    if (caso.abrir_otro) {
      Proyecto otro = prueba::escuela_completa();
      otro.institucion.nombre = "Otro colegio";
      otra = abrir(otro, "otro.orvi");
      otra_antes = leer(otra);
    } else {
      ASSERT_TRUE(cerrar_proyecto(estado));
    }
    ASSERT_TRUE(detener_generacion(estado));
    EXPECT_EQ(llamada.esperar().error(), caso.texto) << caso.que;
    EXPECT_EQ(leer(ruta), antes) << caso.que;
    if (caso.abrir_otro) {
      EXPECT_EQ(leer(otra), otra_antes);
      EXPECT_EQ(a_json(estado.actual.bloquear()->value().proyecto.horario, Estilo::respuesta),
                a_json(prueba::escuela_completa().horario, Estilo::respuesta));
    }
  }
}

TEST_F(Trabajo, UnFalloDelGeneradorNoTocaNada) {
  Proyecto chocan = escuela_minima();
  chocan.asignaciones.push_back(prueba::asignacion(51, 30, 20, 40, 1));
  chocan.horario = {{id_n(90), id_n(50), Dia::lunes, 0, {}, true},
                    {id_n(91), id_n(51), Dia::lunes, 0, {}, true}};
  const auto ruta = abrir(chocan);
  const std::string antes = leer(ruta);

  Llamada rechazo;
  generar(rechazo);
  EXPECT_EQ(rechazo.esperar().error(),
            "Hay clases fijadas que chocan entre sí. Arregla esos choques antes de generar.");

  Llamada rota;
  ejecutar_generacion(
      estado, tareas, rota.emitir(), rota.terminar(), 3,
      [](const Proyecto&, std::uint32_t, const std::atomic<bool>&, const Informar&,
         std::uint64_t) -> Resultado<ResultadoGenerador> { throw std::length_error("vector"); });
  EXPECT_EQ(rota.esperar().error(), "El generador se detuvo por un error inesperado.");
  EXPECT_EQ(leer(ruta), antes);

  // Neither left the job busy.
  abrir(escuela_minima());
  Llamada despues;
  generar(despues);
  EXPECT_TRUE(despues.esperar());
}

// Ending the program during a generation: it stops, nothing is merged, the file stays as last
// saved, and the call is still answered.
TEST_F(Trabajo, AlSalirSeAbandonaSinGuardar) {
  const auto ruta = abrir(prueba::escuela_completa());
  const std::string antes = leer(ruta);
  Llamada llamada;
  generar(llamada);
  abandonar_generacion(estado, tareas);
  ASSERT_TRUE(llamada.respondida());
  EXPECT_EQ(llamada.esperar().error(), "No hay ningún horario abierto.");
  EXPECT_EQ(leer(ruta), antes);
}

}  // namespace
}  // namespace orvi

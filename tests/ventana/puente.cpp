// The bridge's plain parts: reading the page's facility requests, and the mailbox that
// carries the answers and events back in order.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "comandos/mensajes.hpp"
#include "modelo/json.hpp"
#include "ventana/buzon.hpp"
#include "ventana/filtros.hpp"
#include "ventana/pedido.hpp"

namespace orvi {
namespace {

using nlohmann::json;

TEST(Pedido, UnaFacilidadSeLeeSinCopiarse) {
  const std::string texto =
      R"({"facilidad":"guardarArchivo","id":"p1:7","datos":{"titulo":"¿Dónde?","ruta":"🎒"}})";
  ASSERT_TRUE(es_pedido_de_facilidad(texto));
  EXPECT_FALSE(es_pedido_de_facilidad(R"({"id":"p1:8","comando":"recientes","argumentos":{}})"));
  const auto mensaje = json::parse(texto);
  // The id comes back as JSON text with its quotes, ready to be placed in the answer, and the
  // string "1" stays distinct from the number 1.
  EXPECT_EQ(id_del_pedido(mensaje), R"("p1:7")");
  const auto pedido = leer_pedido(mensaje);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->facilidad, "guardarArchivo");
  // Comparing addresses proves that datos points into the parsed message, so mensaje must outlive
  // pedido.
  EXPECT_EQ(pedido->datos, &mensaje["datos"]);
}

TEST(Pedido, UnMensajeMalFormadoSeRechazaSinDanio) {
  // Nobody to answer: the message is dropped.
  for (const char* texto : {"", "[]", "7", "{", R"({"facilidad": "version", "datos": {}})",
                            R"({"facilidad": "version", "id": 1.5, "datos": {}})",
                            R"({"facilidad": "version", "id": null, "datos": {}})"}) {
    // With exceptions turned off, "" and "{" parse to a discarded value, which id_del_pedido must
    // also take without failing.
    EXPECT_FALSE(id_del_pedido(json::parse(texto, nullptr, false))) << texto;
  }
  // Answerable, but refused with a text.
  for (const char* texto :
       {R"({"id": 1, "datos": {}})", R"({"facilidad": 3, "id": 1, "datos": {}})",
        R"({"facilidad": "version", "id": 1})"}) {
    const auto mensaje = json::parse(texto);
    // The id is read apart from the rest, so a request with a missing or wrong field can still be
    // answered with its error.
    EXPECT_EQ(id_del_pedido(mensaje), "1");
    const auto pedido = leer_pedido(mensaje);
    ASSERT_FALSE(pedido) << texto;
    EXPECT_EQ(pedido.error(), "Mensaje no válido: se esperaba {\"facilidad\", \"id\", \"datos\"}.");
  }
  // Deep nesting is parsed and read without a copy, and so without harm.
  std::string hondo = R"({"facilidad": "version", "id": 2, "datos": )";
  // The JSON library copies nested values recursively, so copying 200000 levels could exhaust the
  // stack.
  hondo += std::string(200000, '[') + std::string(200000, ']') + "}";
  const auto mensaje = json::parse(hondo, nullptr, false);
  EXPECT_EQ(id_del_pedido(mensaje), "2");
  EXPECT_TRUE(leer_pedido(mensaje));
}

TEST(Pedido, UnaRutaConUnNulSeRechaza) {
  // The system would cut the path there and act on another file.
  const std::string nul(1, '\0');
  EXPECT_EQ(desde_valor<Destino>(json{{"ruta", "/tmp/curso.orvi" + nul + ".xlsx"}}).error(),
            "invalid value: string \"/tmp/curso.orvi\\u{0}.xlsx\", expected a path without NUL "
            "characters");
  const json guardar = {{"titulo", "Guardar"}, {"ruta", "curso" + nul + ".orvi"}, {"filtros", {}}};
  EXPECT_FALSE(desde_valor<OpcionesGuardar>(guardar));
  // The same kind of path without the NUL passes, so the refusals above come from that character.
  EXPECT_TRUE(desde_valor<Destino>(json{{"ruta", "/tmp/Datos 2026.xlsx"}}));
}

TEST(Buzon, LosMensajesSalenEnElOrdenEnQueSeEnviaron) {
  Buzon buzon;
  AnfitrionVentana anfitrion(buzon);
  int avisos = 0;
  buzon.al_avisar([&] { ++avisos; });
  EXPECT_EQ(buzon.sacar(), "[]");

  buzon.poner(mensaje_de_respuesta(R"("p1:2")", Respuesta(R"({"ruta":"/tmp/Año 🎒.orvi"})")));
  anfitrion.emitir("progreso-generador", R"({"porcentaje":5})");
  buzon.poner(mensaje_de_respuesta(R"("p1:1")", fallo("No se pudo abrir «🎒»: \"no\"\n")));
  // The first message put into the empty box gives the notice and the next two add none. Once
  // sacar has emptied it, message 3 gives the second.
  EXPECT_EQ(avisos, 1);  // told once, until the page reads
  // Both sides are parsed, so spacing and key order are free, but the array order must match.
  EXPECT_EQ(json::parse(buzon.sacar()), json::parse(R"([
    {"id": "p1:2", "respuesta": {"ruta": "/tmp/Año 🎒.orvi"}},
    {"evento": "progreso-generador", "datos": {"porcentaje": 5}},
    {"id": "p1:1", "error": "No se pudo abrir «🎒»: \"no\"\n"}])"));
  EXPECT_EQ(buzon.sacar(), "[]");

  buzon.poner(mensaje_de_respuesta("3", Respuesta("null")));
  EXPECT_EQ(avisos, 2);
  buzon.cerrar();
  buzon.poner(mensaje_de_respuesta("4", Respuesta("null")));
  anfitrion.emitir("progreso-generador", "{}");
  EXPECT_EQ(avisos, 2);
  // Closing also discards message 3, which was still waiting, besides refusing the later ones.
  EXPECT_EQ(buzon.sacar(), "[]");
}

TEST(Buzon, VariosHilosPuedenResponderALaVez) {
  Buzon buzon;
  constexpr int hilos = 4;
  constexpr int por_hilo = 2000;
  std::string leido;
  const auto juntar = [&](const std::string& parte) {
    // Each read is a whole array, so its brackets are cut off and the contents joined with commas:
    // "[a]" and "[b,c]" give "a,b,c". An empty "[]" has two characters and is skipped, or it would
    // leave a stray comma.
    if (parte.size() <= 2) return;
    if (!leido.empty()) leido += ',';
    leido += parte.substr(1, parte.size() - 2);
  };
  {
    // The inner block ends by joining the threads, so every message has been posted before the
    // final read. Only the main thread touches leido, which therefore needs no lock.
    std::vector<std::jthread> trabajadores;
    for (int h = 0; h < hilos; ++h) {
      // The thread number is captured by value because h changes while the threads run.
      trabajadores.emplace_back([&buzon, h] {
        for (int i = 0; i < por_hilo; ++i) {
          buzon.poner(mensaje_de_respuesta(std::to_string(h), Respuesta(std::to_string(i))));
        }
      });
    }
    // Reading while they post.
    for (int i = 0; i < 50; ++i) juntar(buzon.sacar());
  }
  juntar(buzon.sacar());

  const auto mensajes = json::parse("[" + leido + "]");
  ASSERT_EQ(mensajes.size(), static_cast<std::size_t>(hilos * por_hilo));
  std::vector<int> siguiente(hilos, 0);
  for (const auto& mensaje : mensajes) {
    // The id is the thread number and the answer its counter, so each thread's messages must
    // appear as 0, 1, 2 and so on. Threads may interleave freely: 0:0, 2:0, 0:1 passes.
    EXPECT_EQ(mensaje["respuesta"].get<int>(), siguiente[mensaje["id"].get<int>()]++);
  }
}

}  // namespace
}  // namespace orvi

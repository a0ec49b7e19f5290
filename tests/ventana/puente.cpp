// The bridge's plain parts: reading the page's requests and the mailbox of the answers.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ventana/buzon.hpp"
#include "ventana/pedido.hpp"

namespace orvi {
namespace {

using nlohmann::json;

TEST(Pedido, UnaInvocacionSeLeeSinCopiarse) {
  const auto mensaje = json::parse(R"({"pagina": "p1", "id": 7, "pedido": "invocar",
      "datos": {"comando": "abrir_proyecto", "argumentos": {"ruta": "/tmp/Año 🎒.orvi"}}})");
  const auto remite = remite_del_mensaje(mensaje);
  ASSERT_TRUE(remite);
  EXPECT_EQ(remite->pagina, "p1");
  EXPECT_EQ(remite->id, 7U);
  const auto pedido = leer_pedido(mensaje);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->tipo, "invocar");
  const auto invocacion = leer_invocacion(*pedido->datos);
  ASSERT_TRUE(invocacion);
  EXPECT_EQ(invocacion->comando, "abrir_proyecto");
  EXPECT_EQ(&*invocacion->argumentos, &mensaje["datos"]["argumentos"]);
}

TEST(Pedido, UnMensajeMalFormadoSeRechazaSinDanio) {
  // Nobody to answer: the message is dropped.
  for (const char* texto : {"", "[]", "7", "{", R"({"id": 1, "pedido": "version"})",
                            R"({"pagina": "p", "id": 0, "pedido": "version", "datos": {}})",
                            R"({"pagina": "p", "id": -3, "pedido": "version", "datos": {}})",
                            R"({"pagina": "p", "id": 1.5, "pedido": "version", "datos": {}})",
                            R"({"pagina": 4, "id": 1, "pedido": "version", "datos": {}})"}) {
    EXPECT_FALSE(remite_del_mensaje(json::parse(texto, nullptr, false))) << texto;
  }
  // Answerable, but refused with a text.
  for (const char* texto : {R"({"pagina": "p", "id": 1, "datos": {}})",
                            R"({"pagina": "p", "id": 1, "pedido": 3, "datos": {}})",
                            R"({"pagina": "p", "id": 1, "pedido": "version"})"}) {
    const auto pedido = leer_pedido(json::parse(texto));
    ASSERT_FALSE(pedido) << texto;
    EXPECT_EQ(pedido.error(), "Mensaje no válido: se esperaba {\"id\", \"pedido\", \"datos\"}.");
  }
  for (const char* datos :
       {R"(null)", R"({"comando": "recientes"})", R"({"comando": 5, "argumentos": {}})",
        R"({"comando": "recientes", "argumentos": []})"}) {
    EXPECT_FALSE(leer_invocacion(json::parse(datos))) << datos;
  }
  // Deep nesting is parsed and read without a copy, and so without harm.
  std::string hondo = R"({"pagina": "p", "id": 2, "pedido": "invocar", "datos": {"comando": )"
                      R"("recientes", "argumentos": {"x": )";
  hondo += std::string(200000, '[') + std::string(200000, ']') + "}}}";
  const auto mensaje = json::parse(hondo, nullptr, false);
  ASSERT_TRUE(leer_pedido(mensaje));
  EXPECT_TRUE(leer_invocacion(*leer_pedido(mensaje)->datos));
}

TEST(Buzon, LasRespuestasSalenEnElOrdenEnQueSeEnviaron) {
  Buzon buzon;
  int avisos = 0;
  buzon.al_avisar([&] { ++avisos; });
  EXPECT_EQ(buzon.sacar(), "[]");

  buzon.responder("p1", 2, Respuesta(R"({"ruta":"/tmp/Año 🎒.orvi"})"));
  buzon.emitir("progreso-generador", R"({"porcentaje":5})");
  buzon.responder("p1", 1, fallo("No se pudo abrir «Año 🎒.orvi»: \"no\"\n"));
  EXPECT_EQ(avisos, 1);  // told once, until the page reads
  const auto leidos = json::parse(buzon.sacar());
  EXPECT_EQ(leidos, json::parse(R"([
    {"pagina": "p1", "id": 2, "ok": {"ruta": "/tmp/Año 🎒.orvi"}},
    {"evento": "progreso-generador", "datos": {"porcentaje": 5}},
    {"pagina": "p1", "id": 1, "error": "No se pudo abrir «Año 🎒.orvi»: \"no\"\n"}])"));
  EXPECT_EQ(buzon.sacar(), "[]");

  buzon.responder("p1", 3, Respuesta("null"));
  EXPECT_EQ(avisos, 2);
  buzon.cerrar();
  buzon.responder("p1", 4, Respuesta("null"));
  buzon.emitir("progreso-generador", "{}");
  EXPECT_EQ(avisos, 2);
  EXPECT_EQ(buzon.sacar(), "[]");
}

TEST(Buzon, VariosHilosPuedenResponderALaVez) {
  Buzon buzon;
  constexpr int hilos = 4;
  constexpr int por_hilo = 2000;
  std::string leido;
  {
    std::vector<std::jthread> trabajadores;
    for (int h = 0; h < hilos; ++h) {
      trabajadores.emplace_back([&buzon, h] {
        for (int i = 0; i < por_hilo; ++i) {
          buzon.responder(std::to_string(h), static_cast<std::uint64_t>(i + 1),
                          Respuesta(std::to_string(i)));
        }
      });
    }
    // Reading while they post.
    for (int i = 0; i < 50; ++i) {
      auto parte = buzon.sacar();
      if (parte.size() > 2) leido += (leido.empty() ? "" : ",") + parte.substr(1, parte.size() - 2);
    }
  }
  auto resto = buzon.sacar();
  if (resto.size() > 2) leido += (leido.empty() ? "" : ",") + resto.substr(1, resto.size() - 2);

  const auto mensajes = json::parse("[" + leido + "]");
  ASSERT_EQ(mensajes.size(), static_cast<std::size_t>(hilos * por_hilo));
  std::vector<int> siguiente(hilos, 0);
  for (const auto& mensaje : mensajes) {
    const int h = std::stoi(mensaje["pagina"].get<std::string>());
    EXPECT_EQ(mensaje["ok"].get<int>(), siguiente[h]++);
  }
}

}  // namespace
}  // namespace orvi

/*
 * Checks how a tagged element is read from JSON and which message each malformed shape gives. The
 * reader takes an object with tipo and datos in either order, or a two-element array holding the
 * tag and then the data, and returns a variant whose alternative follows the tag. Messages are
 * compared as whole strings, so a change of wording or in which fault is reported first breaks
 * these cases.
 */
#include "modelo/elemento.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace orvi {
namespace {

constexpr const char* kSede = R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombre":"Norte"})";
constexpr const char* kTipos =
    "one of `sede`, `area`, `asignatura`, `grupo`, `docente`, `aula`, `asignacion`";

// Text that isn't JSON throws in parse, so the errors compared here concern the shape of valid
// JSON.
Resultado<Elemento> leer(const std::string& texto) {
  return leer_elemento(nlohmann::json::parse(texto));
}

TEST(Elemento, SeLeeEnCualquierOrdenYForma) {
  for (const std::string& texto :
       {std::string(R"({"tipo":"sede","datos":)") + kSede + "}",
        std::string(R"({"datos":)") + kSede + R"(,"tipo":"sede","extra":[1]})",
        std::string(R"(["sede",)") + kSede + "]"}) {
    auto elemento = leer(texto);
    ASSERT_TRUE(elemento) << texto << ": " << elemento.error();
    // Sede must remain the first alternative of the variant. Unknown keys such as extra are
    // ignored.
    ASSERT_EQ(elemento->index(), 0u);
    EXPECT_EQ(std::get<Sede>(*elemento).nombre, "Norte");
  }
}

TEST(Elemento, Mensajes) {
  const std::string variante = std::string("unknown variant `{}`, expected ") + kTipos;
  // A missing tag is reported before missing data, so {} names tipo, and an unknown tag is
  // reported before the wrong type of datos. The two forms word a bad tag differently: the number
  // 3 in an object expects a string or map, while 1 in an array expects a variant identifier. In
  // an object the tag may itself be a map with a single key, but {"aula":1} fails because the
  // value under that key must be a unit.
  const struct {
    std::string json;
    std::string mensaje;
  } casos[] = {
      {R"({"tipo":"sede"})", "missing field `datos`"},
      {std::string(R"({"datos":)") + kSede + "}", "missing field `tipo`"},
      {"{}", "missing field `tipo`"},
      {R"({"tipo":"aulas","datos":5})", "unknown variant `aulas`, expected " + std::string(kTipos)},
      {R"({"tipo":"Sede","datos":5})", "unknown variant `Sede`, expected " + std::string(kTipos)},
      {R"({"tipo":"aula","datos":5})", "invalid type: integer `5`, expected struct Aula"},
      {R"({"tipo":"aula","datos":null})", "invalid type: null, expected struct Aula"},
      {R"({"tipo":{"aula":1},"datos":5})", "invalid type: integer `1`, expected unit"},
      {R"({"tipo":{},"datos":5})", "invalid value: map, expected map with a single key"},
      {R"({"tipo":3,"datos":5})", "invalid type: integer `3`, expected string or map"},
      {"[]", "invalid length 0, expected adjacently tagged enum Elemento"},
      {R"(["area"])", "invalid length 1, expected adjacently tagged enum Elemento"},
      {std::string(R"(["area",)") + kSede + ",null]",
       "invalid length 3, expected fewer elements in array"},
      {std::string("[1,") + kSede + "]", "invalid type: integer `1`, expected variant identifier"},
      {std::string(R"([{"area":null},)") + kSede + "]",
       "invalid type: map, expected variant identifier"},
      {"null", "invalid type: null, expected adjacently tagged enum Elemento"},
      // A held record: longer arrays name the record's size, days may be {"lunes": {}}.
      {R"({"tipo":"sede","datos":["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162",null,"a",1]})",
       "invalid length 4, expected 3 elements in sequence"},
      {R"({"tipo":"docente","datos":{"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","evitar":[{"dia":0,"hora":1}]}})",
       "invalid type: integer `0`, expected string or map"},
      {R"({"tipo":"docente","datos":{"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","evitar":[["lunes",1,null,2]]}})",
       "invalid length 4, expected 3 elements in sequence"},
      {R"({"tipo":"docente","datos":{"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","evitar":[["lunes"]]}})",
       "invalid length 1, expected struct Franja with 3 elements"},
  };
  for (const auto& caso : casos) {
    auto elemento = leer(caso.json);
    ASSERT_FALSE(elemento) << caso.json;
    EXPECT_EQ(elemento.error(), caso.mensaje) << caso.json;
  }
}

TEST(Elemento, DiaRetenidoAceptaObjetoVacio) {
  // A day written as a map may carry an empty object or null under its key, and both read as the
  // plain day.
  for (const char* dia : {R"({"lunes":{}})", R"({"lunes":null})"}) {
    auto elemento = leer(
        std::string(
            R"({"tipo":"docente","datos":{"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","evitar":[{"dia":)") +
        dia + R"(,"hora":1}]}})");
    ASSERT_TRUE(elemento) << elemento.error();
    const auto& franja = std::get<Docente>(*elemento).evitar.at(0);
    EXPECT_EQ(franja.dia, Dia::lunes);
    EXPECT_EQ(franja.hora, 1);
  }
}

}  // namespace
}  // namespace orvi

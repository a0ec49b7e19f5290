/*
 * Checks the two ways of reading the model: leer_json takes raw text, and desde_valor takes a JSON
 * value that is already parsed. For text the tests ask whether it is accepted; for values they
 * also compare the exact error message. Tables of named cases drive both: each CasoTexto becomes a
 * test of its own through TextoDeProyecto, while comprobar_valor runs CasoValor entries inside a
 * loop for the type under test. Many cases take a valid input and change one thing in it, so the
 * case name tells which rule was broken.
 */
#include <gtest/gtest.h>

#include <string>

#include "modelo/formas.hpp"
#include "modelo/json.hpp"

namespace orvi {
namespace {

// Written in lower case with hyphens, the form texto_uuid gives, so it serves both as input and as
// the expected output.
constexpr const char* kId = "0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162";

// resto lands between the end of configuracion and the last brace, so it must bring its own
// leading comma, as in ,"x":1. Nothing checks it, which lets the cases below build malformed texts
// on purpose.
std::string proyecto_minimo(const std::string& resto = "") {
  return R"({"version":1,"institucion":{"nombre":"Colegio"},"anio_lectivo":{"nombre":"2026"},)"
         R"("configuracion":{"dias":["lunes"],"horas":[{"inicio":"07:00","fin":"08:00"}]})" +
         resto + "}";
}

// The keys left out here are optional: a missing list reads as empty, and a missing nombre_jornada
// takes its default name.
TEST(LecturaDeTexto, ProyectoMinimoTieneListasVaciasYDefectos) {
  auto proyecto = leer_json<Proyecto>(proyecto_minimo());
  ASSERT_TRUE(proyecto) << proyecto.error();
  EXPECT_TRUE(proyecto->sedes.empty());
  EXPECT_TRUE(proyecto->horario.empty());
  EXPECT_EQ(proyecto->configuracion.nombre_jornada, "Jornada principal");
  EXPECT_TRUE(proyecto->configuracion.recreos.empty());
}

// Whether a whole project text is accepted; the text way's messages are never shown.
struct CasoTexto {
  // Becomes part of the test's name, so it must be unique within the table and hold just letters,
  // digits and underscores.
  const char* nombre;
  std::string texto;
  bool aceptado;
};

class TextoDeProyecto : public testing::TestWithParam<CasoTexto> {};

// A value under an unknown key is skipped but must still be well-formed JSON: an unclosed string,
// a bare word, 01 and +1 are refused. What it means isn't looked at, so a lone surrogate and 1e999
// pass there, while the same surrogate in a nombre that is read makes the text fail.
TEST_P(TextoDeProyecto, SeAceptaOSeRechaza) {
  const auto& caso = GetParam();
  auto proyecto = leer_json<Proyecto>(caso.texto);
  // When a text is accepted against expectation there is no error to show, hence the empty string.
  EXPECT_EQ(proyecto.has_value(), caso.aceptado) << (proyecto ? "" : proyecto.error());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDeProyecto,
    testing::Values(
        CasoTexto{"espacios_al_final", proyecto_minimo() + " \n\t\r\n", true},
        CasoTexto{"marca_de_orden_de_bytes", "\xEF\xBB\xBF" + proyecto_minimo(), false},
        CasoTexto{"segundo_valor", proyecto_minimo() + "{}", false},
        CasoTexto{"nul_tras_la_raiz", proyecto_minimo() + std::string(1, '\0'), false},
        CasoTexto{"vacio", "", false}, CasoTexto{"solo_espacios", "  \n", false},
        CasoTexto{"sin_configuracion",
                  R"({"version":1,"institucion":{"nombre":"a"},"anio_lectivo":{"nombre":"b"}})",
                  false},
        CasoTexto{"horario_repetido", proyecto_minimo(R"(,"horario":[],"horario":[])"), false},
        CasoTexto{"clave_desconocida_repetida", proyecto_minimo(R"(,"x":1,"x":[{"y":null}])"),
                  true},
        CasoTexto{"version_en_mayusculas",
                  R"({"Version":1,"institucion":{"nombre":"a"},"anio_lectivo":{"nombre":"b"},)"
                  R"("configuracion":{"dias":[],"horas":[]}})",
                  false},
        CasoTexto{"version_con_escape",
                  R"({"v\u0065rsion":1,"institucion":{"nombre":"a"},"anio_lectivo":{"nombre":"b"},)"
                  R"("configuracion":{"dias":[],"horas":[]}})",
                  true},
        CasoTexto{"coma_final", proyecto_minimo(R"(,"sedes":[],)"), false},
        CasoTexto{"coma_final_en_lista", proyecto_minimo(R"(,"sedes":[1,])"), false},
        CasoTexto{"comentario", proyecto_minimo("/* x */"), false},
        CasoTexto{"valor_desconocido_mal_formado", proyecto_minimo(R"(,"x":"abierto)"), false},
        CasoTexto{"palabra_suelta", proyecto_minimo(R"(,"x":verdadero)"), false},
        CasoTexto{"surrogado_solo_en_valor_pasado", proyecto_minimo(R"(,"x":"\ud800")"), true},
        CasoTexto{"surrogado_solo_en_un_texto_leido",
                  R"({"version":1,"institucion":{"nombre":"\ud800"},"anio_lectivo":{"nombre":"b"},)"
                  R"("configuracion":{"dias":[],"horas":[]}})",
                  false},
        CasoTexto{"numero_enorme_en_valor_pasado", proyecto_minimo(R"(,"x":1e999)"), true},
        CasoTexto{"cero_a_la_izquierda", proyecto_minimo(R"(,"x":01)"), false},
        CasoTexto{"mas_delante", proyecto_minimo(R"(,"x":+1)"), false},
        CasoTexto{"dia_con_mayuscula",
                  proyecto_minimo().replace(proyecto_minimo().find("\"lunes\""), 7, "\"Lunes\""),
                  false},
        CasoTexto{
            "dia_como_objeto",
            proyecto_minimo().replace(proyecto_minimo().find("\"lunes\""), 7, R"({"lunes":null})"),
            true},
        CasoTexto{"dia_como_numero",
                  proyecto_minimo().replace(proyecto_minimo().find("\"lunes\""), 7, "0"), false},
        CasoTexto{
            "version_maxima",
            R"({"version":4294967295,"institucion":{"nombre":"a"},"anio_lectivo":{"nombre":"b"},)"
            R"("configuracion":{"dias":[],"horas":[]}})",
            true},
        CasoTexto{
            "version_desborda",
            R"({"version":4294967296,"institucion":{"nombre":"a"},"anio_lectivo":{"nombre":"b"},)"
            R"("configuracion":{"dias":[],"horas":[]}})",
            false},
        CasoTexto{"proyecto_como_arreglo",
                  R"([1,{"nombre":"a"},[null,"b"],[["lunes"],[]],[],[],[],[],[],[],[],[]])", true},
        CasoTexto{"proyecto_arreglo_corto", R"([1,{"nombre":"a"},[null,"b"]])", false}),
    [](const auto& prueba) { return std::string(prueba.param.nombre); });

// Skipping an unknown value must not use stack for each level of nesting, or a million levels
// could exhaust it. The balanced brackets are skipped and accepted; the ones that never close are
// refused at the end of the text.
TEST(LecturaDeTexto, UnMillonDeCorchetesEnUnValorDesconocidoNoRompeNada) {
  const std::string anidado = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  EXPECT_TRUE(leer_json<Proyecto>(proyecto_minimo(",\"x\":" + anidado)));
  // horario is a known key, so its content is really read: the second bracket opens a Clase in
  // array form, and the third stands where its id should be.
  EXPECT_FALSE(leer_json<Proyecto>(proyecto_minimo(",\"horario\":" + anidado)));
  EXPECT_FALSE(leer_json<Proyecto>(proyecto_minimo(",\"x\":" + std::string(1'000'000, '['))));
}

TEST(LecturaDeTexto, MiembrosEnCualquierOrden) {
  auto a = leer_json<Clase>(std::string(R"({"id":")") + kId + R"(","asignacion_id":")" + kId +
                            R"(","dia":"martes","hora":2})");
  auto b = leer_json<Clase>(std::string(R"({"hora":2,"dia":"martes","asignacion_id":")") + kId +
                            R"(","id":")" + kId + R"("})");
  ASSERT_TRUE(a && b);
  // a_json writes the members in a fixed order, so equal texts mean that both readings filled the
  // fields alike.
  EXPECT_EQ(*a_json(*a, Estilo::respuesta), *a_json(*b, Estilo::respuesta));
}

// The value way: messages as the page sees them.
struct CasoValor {
  // Appears just in failure messages, so it is free of the naming rules that CasoTexto::nombre
  // has.
  const char* nombre;
  const char* json;
  const char* mensaje;  // nullptr: read
};

// The JSON of a case must be well-formed: nlohmann::json::parse throws on bad syntax, and that
// would end the test instead of counting as a refusal. The ASSERT returns from this function
// alone, so the caller's loop goes on with the next case.
template <class T>
void comprobar_valor(const CasoValor& caso) {
  auto leido = desde_valor<T>(nlohmann::json::parse(caso.json));
  if (caso.mensaje == nullptr) {
    EXPECT_TRUE(leido) << caso.nombre << ": " << (leido ? "" : leido.error());
  } else {
    ASSERT_FALSE(leido) << caso.nombre;
    EXPECT_EQ(leido.error(), caso.mensaje) << caso.nombre;
  }
}

// hora must be an integer that fits a byte, 0 to 255: 300 and -1 fail by value, "3" and even the
// whole 3.0 by type. A day is its lower-case name, or an object with that name as its single key
// and null as its value. fijada may be left out, but null is not taken for false.
TEST(LecturaDeValor, Clase) {
  const std::string id = kId;
  for (
      const auto& caso : {
          // In array form the order is id, asignacion_id, dia, hora and two more that may be left
          // off, so four elements are enough and a seventh is too many. The second id has no
          // hyphens, which is accepted too.
          CasoValor{
              "arreglo_de_cuatro",
              R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","0b2a4d3e7c1f4e5a9b8c1d2e3f405162","lunes",3])",
              nullptr},
          CasoValor{
              "arreglo_de_siete",
              R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","lunes",3,null,false,1])",
              "invalid length 7, expected fewer elements in array"},
          CasoValor{
              "hora_300",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":300})",
              "invalid value: integer `300`, expected u8"},
          CasoValor{
              "hora_negativa",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":-1})",
              "invalid value: integer `-1`, expected u8"},
          CasoValor{
              "hora_con_fraccion",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":3.0})",
              "invalid type: floating point `3.0`, expected u8"},
          CasoValor{
              "hora_texto",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":"3"})",
              "invalid type: string \"3\", expected u8"},
          CasoValor{
              "dia_mayuscula",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"Lunes","hora":3})",
              "unknown variant `Lunes`, expected one of `lunes`, `martes`, `miercoles`, `jueves`, "
              "`viernes`, `sabado`, `domingo`"},
          CasoValor{
              "dia_numero",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":0,"hora":3})",
              "invalid type: integer `0`, expected string or map"},
          CasoValor{
              "dia_objeto",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":{"lunes":null},"hora":3})",
              nullptr},
          CasoValor{
              "dia_objeto_con_valor",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":{"lunes":1},"hora":3})",
              "invalid type: integer `1`, expected unit"},
          CasoValor{
              "dia_objeto_vacio",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":{},"hora":3})",
              "invalid value: map, expected map with a single key"},
          CasoValor{
              "fijada_nula",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":3,"fijada":null})",
              "invalid type: null, expected a boolean"},
          CasoValor{
              "id_roto",
              R"({"id":"x","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":3})",
              "UUID parsing failed: invalid length: expected length 32 for simple format, found 1"},
          CasoValor{
              "id_numero",
              R"({"id":5,"asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes","hora":3})",
              "invalid type: integer `5`, expected a formatted UUID string"},
          // Keys are taken in ascending order: "dia" fails before "hora".
          CasoValor{
              "primer_fallo_por_orden_de_claves",
              R"({"hora":300,"dia":"x","id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162"})",
              "unknown variant `x`, expected one of `lunes`, `martes`, `miercoles`, `jueves`, "
              "`viernes`, `sabado`, `domingo`"},
          CasoValor{
              "falta_hora",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","asignacion_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","dia":"lunes"})",
              "missing field `hora`"},
      }) {
    // The order of failures comes from nlohmann::json, which keeps object keys sorted whatever
    // their order in the text. With both dia and hora wrong, the message is therefore about dia,
    // though hora is written first.
    comprobar_valor<Clase>(caso);
  }
}

// An array may stop early if every element it leaves out has a default. Otherwise the length in
// the message is the position, counted from 0, of the first missing element that has none; it need
// not be the length of the array.
TEST(LecturaDeValor, FormasDeArreglo) {
  for (const auto& caso : {
           // Position 2, the area, may be null but not absent, so two elements fail with length 2.
           // With six given, the last two take their defaults.
           CasoValor{"asignatura_de_dos", R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162",null])",
                     "invalid length 2, expected struct Asignatura with 8 elements"},
           CasoValor{"asignatura_sin_area",
                     R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162",null,null,"Mat","MAT","#112233"])",
                     nullptr},
       }) {
    comprobar_valor<Asignatura>(caso);
  }
  for (const auto& caso : {
           // The first element has a default, so "[]" gets as far as position 1, the name, and
           // reports length 1 just as "[null]" does. A lone "Colegio" is taken for that first
           // element, an id, and fails as a UUID of 7 characters.
           CasoValor{"institucion_vacia", "[]",
                     "invalid length 1, expected struct Institucion with 2 elements"},
           CasoValor{"institucion_nula", "[null]",
                     "invalid length 1, expected struct Institucion with 2 elements"},
           CasoValor{"institucion_texto_suelto", R"(["Colegio"])",
                     "UUID parsing failed: invalid length: expected length 32 for simple format, "
                     "found 7"},
           CasoValor{"institucion_nula_y_nombre", R"([null,"Colegio"])", nullptr},
           CasoValor{"institucion_numero", "3",
                     "invalid type: integer `3`, expected struct Institucion"},
       }) {
    comprobar_valor<Institucion>(caso);
  }
  for (
      const auto& caso : {
          // With four elements, position 4 takes its default and position 5, the group's name, is
          // the one missed: hence length 5. Eight is the full count, so the ninth element is
          // refused whatever it holds.
          CasoValor{
              "grupo_de_cuatro",
              R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162",null,"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","10"])",
              "invalid length 5, expected struct Grupo with 8 elements"},
          CasoValor{
              "grupo_de_seis",
              R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162",null,"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","10",null,"A"])",
              nullptr},
          CasoValor{
              "grupo_de_nueve",
              R"(["0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162",null,"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","10",null,"A",null,null,1])",
              "invalid length 9, expected fewer elements in array"},
      }) {
    comprobar_valor<Grupo>(caso);
  }
  for (
      const auto& caso : {
          // Reading asks just that max_horas_dia fits a byte: 0 is accepted here, although the
          // message of the template loader asks for 1 to 8. A list may be left out, as evitar is
          // in the first two cases, but null is not read as an empty list.
          CasoValor{
              "docente_maximo_256",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","max_horas_dia":256})",
              "invalid value: integer `256`, expected u8"},
          CasoValor{
              "docente_maximo_0",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","max_horas_dia":0})",
              nullptr},
          CasoValor{
              "lista_nula",
              R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","nombres":"a","apellidos":"b","abreviatura":"c","evitar":null})",
              "invalid type: null, expected a sequence"},
      }) {
    comprobar_valor<Docente>(caso);
  }
  for (const auto& caso : {
           // The default of nombre_jornada is for a missing key. An empty string is a value like
           // any other and is accepted.
           CasoValor{"recreos_nulos", R"({"dias":[],"horas":[],"recreos":null})",
                     "invalid type: null, expected a sequence"},
           CasoValor{"nombre_vacio_se_conserva", R"({"dias":[],"horas":[],"nombre_jornada":""})",
                     nullptr},
       }) {
    comprobar_valor<Configuracion>(caso);
  }
}

// Upper case, no hyphens, braces and the urn:uuid: prefix are four spellings of the same id. The
// spelling isn't kept: texto_uuid gives back lower case with hyphens, so a project read with other
// forms is written in one.
TEST(LecturaDeValor, IdsEnOtrasFormasSeEscribenEnLaForma36) {
  for (const char* texto :
       {"0B2A4D3E-7C1F-4E5A-9B8C-1D2E3F405162", "0b2a4d3e7c1f4e5a9b8c1d2e3f405162",
        "{0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162}",
        "urn:uuid:0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162"}) {
    // nlohmann::json makes an object of this list, not an array, because each inner pair starts
    // with a string.
    auto sede = desde_valor<Sede>(nlohmann::json{{"id", texto}, {"nombre", "Norte"}});
    ASSERT_TRUE(sede) << texto;
    EXPECT_EQ(texto_uuid(sede->id), kId);
  }
}

// A missing aula_id and a null jornada_id both read as no value, and the unknown key otra is
// passed over together with its nested content.
TEST(LecturaDeValor, DefectosYNulos) {
  auto grupo = desde_valor<Grupo>(nlohmann::json::parse(
      R"({"id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","sede_id":"0b2a4d3e-7c1f-4e5a-9b8c-1d2e3f405162","grado":"10","nombre":"A","jornada_id":null,"otra":{"a":[1,2]}})"));
  ASSERT_TRUE(grupo) << grupo.error();
  EXPECT_FALSE(grupo->aula_id);
  EXPECT_FALSE(grupo->jornada_id);
}

}  // namespace
}  // namespace orvi

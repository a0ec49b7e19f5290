/*
 * Checks the text handling behind the file dialogs: comodines() builds the filter list,
 * con_extension() completes the chosen path, and desde_valor() reads the options from JSON.
 */
#include "ventana/filtros.hpp"

#include <gtest/gtest.h>

#include "modelo/json.hpp"

namespace orvi {
namespace {

const Filtro orvi{"Horario de Orvi", {"orvi"}};
// The order matters: the first extension is the one added to a name that has none of the three.
const Filtro excel{"Excel", {"xlsx", "xls", "ods"}};

TEST(Filtros, ComodinesDeLosDialogos) {
  EXPECT_EQ(comodines({orvi}), "Horario de Orvi (*.orvi)|*.orvi");
  EXPECT_EQ(comodines({excel, orvi}),
            "Excel (*.xlsx;*.xls;*.ods)|*.xlsx;*.xls;*.ods|Horario de Orvi (*.orvi)|*.orvi");
  // A separator inside a name cannot split the list.
  EXPECT_EQ(comodines({Filtro{"A|B;C", {"x|y"}}}), "ABC (*.xy)|*.xy");
}

TEST(Filtros, ElNombreGuardadoLlevaLaExtensionDelFiltro) {
  struct Caso {
    const char* elegida;
    const Filtro* filtro;
    const char* final;
  };
  // Any extension of the filter counts, in either case. Another ending is kept as part of the
  // name, so "curso 2026.1" gains ".orvi", and a final dot is not doubled. A name that is only
  // ".orvi" has no extension. Without a filter the path stays as it is.
  for (const auto& [elegida, filtro, final] : {
           Caso{"/home/ana/curso", &orvi, "/home/ana/curso.orvi"},
           Caso{"/home/ana/curso.orvi", &orvi, "/home/ana/curso.orvi"},
           Caso{"/home/ana/curso.ORVI", &orvi, "/home/ana/curso.ORVI"},
           Caso{"/home/ana/curso.", &orvi, "/home/ana/curso.orvi"},
           Caso{"/home/ana/curso 2026.1", &orvi, "/home/ana/curso 2026.1.orvi"},
           Caso{"/home/ana/.orvi", &orvi, "/home/ana/.orvi.orvi"},
           Caso{"/home/ana/datos.ods", &excel, "/home/ana/datos.ods"},
           Caso{"/home/ana/datos.orvi", &excel, "/home/ana/datos.orvi.xlsx"},
           Caso{"/home/ana/Año ñandú 🎒", &orvi, "/home/ana/Año ñandú 🎒.orvi"},
           Caso{"/home/ana/curso", nullptr, "/home/ana/curso"},
       }) {
    EXPECT_EQ(con_extension(elegida, filtro).string(), final) << elegida;
  }
}

TEST(Filtros, LasOpcionesSeLeenComoLasEnviaLaPagina) {
  const auto guardar = desde_valor<OpcionesGuardar>(nlohmann::json::parse(R"({
    "titulo": "¿Dónde guardar el horario?", "ruta": "Horario Colegio 2026.orvi",
    "filtros": [{"nombre": "Horario de Orvi", "extensiones": ["orvi"]}]})"));
  ASSERT_TRUE(guardar) << guardar.error();
  EXPECT_EQ(guardar->titulo, "¿Dónde guardar el horario?");
  EXPECT_EQ(guardar->filtros.at(0).extensiones.at(0), "orvi");

  const auto pregunta = desde_valor<Pregunta>(nlohmann::json::parse(R"({
    "titulo": "Borrar", "mensaje": "¿Seguro?", "tipo": "advertencia", "si": "Sí, borrar",
    "no": "No"})"));
  ASSERT_TRUE(pregunta) << pregunta.error();
  EXPECT_EQ(pregunta->tipo, TipoPregunta::advertencia);

  // An unknown kind of question is refused, not replaced by a default, and so are options with
  // fields missing.
  EXPECT_FALSE(desde_valor<Pregunta>(nlohmann::json::parse(R"({
    "titulo": "Borrar", "mensaje": "¿Seguro?", "tipo": "peligro", "si": "Sí", "no": "No"})")));
  EXPECT_FALSE(desde_valor<OpcionesAbrir>(nlohmann::json::parse(R"({"titulo": "Abrir"})")));
}

}  // namespace
}  // namespace orvi

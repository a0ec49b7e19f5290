// Seeded damage to the cells of a template: whatever a user or a program leaves in them, a
// load never deletes anything, never touches the timetable, stores only elements that pass
// their checks, and reports each row it skips by sheet and row.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "apoyo/temporal.hpp"
#include "plantilla/carga.hpp"
#include "plantilla/escritura.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/elementos.hpp"

namespace orvi {
namespace {

// Gathers the ids of a list into a set, so neither order nor repeated ids count in the comparison.
// It fits any list whose elements have an id of type Uuid.
template <class Lista>
std::set<Uuid> ids_de(const Lista& lista) {
  std::set<Uuid> ids;
  for (const auto& e : lista) ids.insert(e.id);
  return ids;
}

// True when each id in antes is also in despues. The test runs one way: a load may add elements,
// so extra ids in despues are fine, and changed fields go unnoticed because just the ids are
// compared. An empty antes gives true.
template <class Lista>
bool incluye(const Lista& despues, const Lista& antes) {
  const auto ahora = ids_de(despues);
  for (const auto& e : antes) {
    if (!ahora.contains(e.id)) return false;
  }
  return true;
}

// Every element, stored again into the project as it is, passes its checks unchanged.
template <class Lista>
void siguen_validos(const Proyecto& proyecto, const Lista& lista) {
  for (const auto& elemento : lista) {
    // Each element gets a fresh copy, so storing one cannot affect the check of the next.
    Proyecto copia = proyecto;
    const auto valido = validar_y_guardar_elemento(copia, elemento);
    EXPECT_TRUE(valido) << (valido ? "" : valido.error());
  }
}

TEST(Danos, UnaPlantillaEstropeadaNuncaRompeElProyecto) {
  const auto raros = leer_proyecto(std::filesystem::path(__FILE__).parent_path() / "libros" /
                                   "nombres_raros.orvi");
  ASSERT_TRUE(raros);
  Proyecto original = *raros;
  original.horario.push_back(
      {uuid_aleatorio(), original.asignaciones[0].id, Dia::lunes, 0, {}, {}});
  const prueba::CarpetaTemporal carpeta;
  ASSERT_TRUE(escribir_plantilla(original, carpeta / "plantilla.xlsx"));
  const auto sana = abrir_plantilla(carpeta / "plantilla.xlsx");
  ASSERT_TRUE(sana);

  // Texts that the template holds, so that damage also makes names that match.
  std::vector<ValorCelda> valores = {std::string(),
                                     std::string("  "),
                                     std::string("+"),
                                     std::string("x"),
                                     std::string("Nueva"),
                                     0.0,
                                     -1.0,
                                     0.5,
                                     7.0,
                                     255.0,
                                     256.0,
                                     1e300,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     true,
                                     false,
                                     OtroValor{"#N/A"}};
  // Repeated values stay repeated in the list, so a value that is common in the template is also
  // drawn more often.
  for (const auto& hoja : *sana) {
    for (const auto& fila : hoja.filas) {
      for (const auto& [columna, valor] : fila.celdas) valores.push_back(valor);
    }
  }

  // The fixed seed repeats the same damage on each run with the same standard library. The
  // standard leaves the algorithm of uniform_int_distribution open, so another library may give
  // other damage for the same round.
  std::mt19937_64 azar(0x0c1a5e5);
  // Draws an index from 0 to n - 1, both included. n must be at least 1, because 0 - 1 wraps round
  // to the largest size_t; hence the checks for empty rows, cells and columns before the draws
  // below.
  const auto hasta = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(azar);
  };
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    SCOPED_TRACE(testing::Message() << "vuelta " << vuelta);
    auto hojas = *sana;
    // One to twelve attempts at damage, since hasta(12) gives 0 to 11. An attempt that lands on a
    // sheet without rows is used up, not repeated.
    for (std::size_t n = 1 + hasta(12); n > 0; --n) {
      auto& hoja = hojas[hasta(hojas.size())];
      if (hoja.filas.empty()) continue;
      auto& fila = hoja.filas[hasta(hoja.filas.size())];
      // hasta(5) gives 0 to 4, and both 3 and 4 reach the default case, so a changed value is
      // twice as likely as each other kind of damage.
      switch (hasta(5)) {
        case 0:  // a row given twice
          // Adding a row may move the others in memory, so fila must not be used after this call.
          hoja.filas.push_back(fila);
          break;
        case 1:  // a cell emptied
          if (!fila.celdas.empty())
            fila.celdas.erase(fila.celdas.begin() + hasta(fila.celdas.size()));
          break;
        case 2:  // a column's title lost
          if (!hoja.columnas.empty())
            hoja.columnas.erase(std::next(hoja.columnas.begin(), hasta(hoja.columnas.size())));
          break;
        default:  // a cell given another value
          // Just the value changes and the column stays, so a cell can receive text from another
          // sheet or a value of another type.
          if (!fila.celdas.empty())
            fila.celdas[hasta(fila.celdas.size())].second = valores[hasta(valores.size())];
          break;
      }
    }
    Proyecto proyecto = original;
    const auto leida = leer_plantilla(proyecto, std::move(hojas));
    // Damaged cells, or even a lost title, must not make the whole load fail. The check is fatal
    // because the summary is read from leida next.
    ASSERT_TRUE(leida) << leida.error();
    const ResumenCarga& resumen = *leida;
    EXPECT_FALSE(resumen.lineas.empty());
    for (const auto& aviso : resumen.avisos) {
      EXPECT_NE(aviso.find(", fila "), std::string::npos) << aviso;
    }
    EXPECT_TRUE(incluye(proyecto.sedes, original.sedes));
    EXPECT_TRUE(incluye(proyecto.areas, original.areas));
    EXPECT_TRUE(incluye(proyecto.asignaturas, original.asignaturas));
    EXPECT_TRUE(incluye(proyecto.grupos, original.grupos));
    EXPECT_TRUE(incluye(proyecto.docentes, original.docentes));
    EXPECT_TRUE(incluye(proyecto.aulas, original.aulas));
    EXPECT_TRUE(incluye(proyecto.asignaciones, original.asignaciones));
    EXPECT_EQ(proyecto.horario.size(), 1u);
    EXPECT_EQ(proyecto.horario[0].id, original.horario[0].id);
    // The lists hold the original elements as well as those the load added or changed, so all of
    // them are checked again.
    siguen_validos(proyecto, proyecto.asignaturas);
    siguen_validos(proyecto, proyecto.grupos);
    siguen_validos(proyecto, proyecto.docentes);
    siguen_validos(proyecto, proyecto.aulas);
    siguen_validos(proyecto, proyecto.asignaciones);
    // EXPECT failures do not end the loop, so it stops here at the first bad round, which the
    // trace names.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace orvi

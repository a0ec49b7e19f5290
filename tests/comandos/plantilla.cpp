// The data template's two commands through the windowless host: the workbook written from the
// open project, and a filled-in one loaded into it behind a safety copy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "apoyo/externo.hpp"
#include "apoyo/libro_de_prueba.hpp"
#include "apoyo/libros_hostiles.hpp"
#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::respuesta;
using prueba::SinVentana;

const std::filesystem::path libros =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "plantilla" / "libros";
const std::filesystem::path raros = libros / "nombres_raros.orvi";

TEST(ComandosPlantilla, SinHorarioAbiertoNoSeEscribeNada) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  const auto ruta = (carpeta / "plantilla.xlsx").string();
  EXPECT_EQ(host.llamar("crear_plantilla", {{"ruta", ruta}})["error"],
            "No hay ningún horario abierto.");
  EXPECT_EQ(host.llamar("cargar_plantilla", {{"ruta", ruta}})["error"],
            "No hay ningún horario abierto.");
  EXPECT_EQ(host.llamar("crear_plantilla", {{"camino", ruta}})["error"],
            "invalid args `ruta` for command `crear_plantilla`: command crear_plantilla missing "
            "required key ruta");
  EXPECT_TRUE(std::filesystem::is_empty(carpeta.ruta()));
}

TEST(ComandosPlantilla, EscribeLaPlantillaYLaCargaTrasUnaCopia) {
  CarpetaTemporal carpeta;
  const auto proyecto = carpeta / "Horario 2027.orvi";
  std::filesystem::copy_file(raros, proyecto);
  SinVentana host({}, carpeta / "datos");
  const json abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", proyecto.string()}}));
  const auto plantilla = (carpeta / "plantilla.xlsx").string();
  EXPECT_EQ(respuesta(host.llamar("crear_plantilla", {{"ruta", plantilla}})), nullptr);
  ASSERT_TRUE(std::filesystem::exists(plantilla));

  // A file that is no workbook: refused after the safety copy, which holds the file as it was.
  const auto texto = (carpeta / "notas.xlsx").string();
  std::ofstream(texto) << "no es un libro";
  const std::string antes = leer_archivo(proyecto);
  EXPECT_EQ(host.llamar("cargar_plantilla", {{"ruta", texto}})["error"],
            "No se pudo leer el archivo. ¿Es un Excel (.xlsx)?");
  const auto copia = carpeta / "Horario 2027.antes-de-excel.orvi";
  EXPECT_EQ(leer_archivo(copia), antes);
  EXPECT_EQ(leer_archivo(proyecto), antes);

  // The untouched template: every row updates its own element, and nothing changes.
  const json cargado = respuesta(host.llamar("cargar_plantilla", {{"ruta", plantilla}}));
  EXPECT_EQ(cargado["copia"], copia.string());
  EXPECT_EQ(cargado["proyecto"], abierto["proyecto"]);
  EXPECT_EQ(cargado["resumen"]["avisos"], json::array());
  EXPECT_EQ(cargado["resumen"]["lineas"][0], "Asignaturas: 0 nuevas y 6 actualizadas");
  EXPECT_EQ(cargado["resumen"]["lineas"].size(), 5u);

  // A room more: saved in the project file; the new safety copy holds the file before it.
  const std::string tras_la_primera = leer_archivo(proyecto);
  const auto aulas = carpeta / "aulas.xlsx";
  prueba::escribir_libro(aulas, {{"Aulas", {{"Nombre", "Sede"}, {"Sala de música", "Sur"}}}});
  const json otra = respuesta(host.llamar("cargar_plantilla", {{"ruta", aulas.string()}}));
  EXPECT_EQ(otra["resumen"]["lineas"], json({"Aulas: 1 nuevas y 0 actualizadas"}));
  EXPECT_EQ(leer_archivo(copia), tras_la_primera);
  EXPECT_NE(leer_archivo(proyecto).find("Sala de música"), std::string::npos);
  EXPECT_EQ(otra["proyecto"]["aulas"].size(), abierto["proyecto"]["aulas"].size() + 1);
}

// The strange-names school with its two jornadas renamed; with `una_jornada`, only the
// principal one is left, every group in it.
void con_jornadas(const std::filesystem::path& ruta, bool una_jornada) {
  json proyecto = json::parse(leer_archivo(raros));
  proyecto["configuracion"]["nombre_jornada"] = "Mañana, primaria";
  proyecto["configuracion"]["otras_jornadas"][0]["nombre"] = "Tarde, \"secundaria\"";
  if (una_jornada) {
    proyecto["configuracion"]["otras_jornadas"] = json::array();
    for (auto& grupo : proyecto["grupos"]) grupo["jornada_id"] = nullptr;
  }
  std::ofstream(ruta) << proyecto.dump(2);
}

json hojas_de(const std::filesystem::path& ruta) {
  const auto salida =
      prueba::ejecutar({prueba::python(), prueba::lector_de_libros().string(), ruta.string()});
  EXPECT_EQ(salida.codigo, 0) << salida.texto;
  json libro = json::parse(salida.texto);
  json hojas;
  for (const auto& hoja : libro["hojas"]) hojas[hoja["nombre"].get<std::string>()] = hoja;
  return hojas;
}

TEST(ComandosPlantilla, UnaJornadaConComaSeOfreceEnteraYVuelveIgual) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  for (const bool una_jornada : {false, true}) {
    SCOPED_TRACE(una_jornada ? "una jornada" : "dos jornadas");
    const auto proyecto = carpeta / (una_jornada ? "una.orvi" : "dos.orvi");
    con_jornadas(proyecto, una_jornada);
    const json abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", proyecto.string()}}));
    const auto plantilla = carpeta / (una_jornada ? "una.xlsx" : "dos.xlsx");
    const json creada = host.llamar("crear_plantilla", {{"ruta", plantilla.string()}});
    ASSERT_EQ(creada.value("respuesta", json("falta")), nullptr) << creada.dump();

    const json hojas = hojas_de(plantilla);
    const json& validaciones = hojas["Grupos"]["validaciones"];
    if (una_jornada) {
      ASSERT_EQ(validaciones.size(), 1u);
      EXPECT_EQ(validaciones[0]["rango"], "E2:E1000");
    } else {
      // The list draws on cells of a sheet kept out of sight, where each name stays whole.
      ASSERT_EQ(validaciones.size(), 2u);
      EXPECT_EQ(validaciones[0]["rango"], "D2:D1000");
      const std::string formula = validaciones[0]["formula"];
      EXPECT_EQ(formula, "Jornadas!$A$1:$A$2");
      const json& jornadas = hojas["Jornadas"];
      EXPECT_EQ(jornadas["oculta"], true);
      EXPECT_EQ(jornadas["celdas"]["A1"]["valor"], "Mañana, primaria");
      EXPECT_EQ(jornadas["celdas"]["A2"]["valor"], "Tarde, \"secundaria\"");
      EXPECT_EQ(hojas["Grupos"]["celdas"]["D2"]["valor"], "Tarde, \"secundaria\"");
    }

    const json cargado = respuesta(host.llamar("cargar_plantilla", {{"ruta", plantilla.string()}}));
    EXPECT_EQ(cargado["resumen"]["avisos"], json::array());
    EXPECT_EQ(cargado["proyecto"], abierto["proyecto"]);
  }
}

// The template lists the rooms in the natural order of their names; a leading number too large
// to hold orders by the whole name, so "12345678901" stands after "#5", as its text does.
TEST(ComandosPlantilla, UnNumeroQueDesbordaOrdenaPorElNombreEntero) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  json proyecto = json::parse(leer_archivo(raros));
  const json modelo = proyecto["aulas"].at(0);
  for (const auto& [id, nombre] : {std::pair{"00000000-0000-4000-8000-000000000001", "12345678901"},
                                   std::pair{"00000000-0000-4000-8000-000000000002", "#5"}}) {
    json aula = modelo;
    aula["id"] = id;
    aula["nombre"] = nombre;
    proyecto["aulas"].push_back(aula);
  }
  const auto ruta = carpeta / "aulas.orvi";
  std::ofstream(ruta) << proyecto.dump(2);
  respuesta(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}));
  const auto plantilla = carpeta / "aulas.xlsx";
  ASSERT_EQ(respuesta(host.llamar("crear_plantilla", {{"ruta", plantilla.string()}})), nullptr);

  // A name of digits alone is written as a number.
  const json hojas = hojas_de(plantilla);
  const json& celdas = hojas["Aulas"]["celdas"];
  std::vector<std::string> nombres;
  for (int fila = 2; celdas.contains(fmt::format("A{}", fila)); ++fila) {
    const json& valor = celdas[fmt::format("A{}", fila)]["valor"];
    nombres.push_back(valor.is_string() ? valor.get<std::string>() : valor.dump());
  }
  const auto lugar = [&](std::string_view nombre) {
    return std::find(nombres.begin(), nombres.end(), nombre) - nombres.begin();
  };
  ASSERT_LT(lugar("12345678901"), static_cast<std::ptrdiff_t>(nombres.size()));
  EXPECT_LT(lugar("#5"), lugar("12345678901"));
  EXPECT_LT(lugar("12345678901"), lugar("Taller"));
}

// The template of the strange-names school with every text a formula copied down its column,
// saved by LibreOffice (libros/hacer.sh): in xls, the column's formulas share one record of
// their own, which stands between each formula and the text it gave.
TEST(ComandosPlantilla, LasFormulasCopiadasDeUnXlsSeLeenComoEnUnXlsx) {
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos");
  std::map<std::string, json> cargados;
  for (const std::string formato : {"xls", "xlsx"}) {
    const auto proyecto = carpeta / (formato + ".orvi");
    std::filesystem::copy_file(raros, proyecto);
    const json abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", proyecto.string()}}));
    const auto libro = libros / ("formulas_libreoffice." + formato);
    cargados[formato] = respuesta(host.llamar("cargar_plantilla", {{"ruta", libro.string()}}));
    EXPECT_EQ(cargados[formato]["proyecto"], abierto["proyecto"]) << formato;
    EXPECT_EQ(cargados[formato]["resumen"]["avisos"], json::array()) << formato;
  }
  EXPECT_EQ(cargados["xls"]["resumen"], cargados["xlsx"]["resumen"]);
  EXPECT_EQ(cargados["xls"]["resumen"]["lineas"].size(), 5u);
}

// Workbooks arranged so that each part is named by a thousand sheets, or so that their parts
// inflate to gigabytes, or so that some list built from them would grow without end
// (apoyo/libros_hostiles.hpp): whatever the load answers, it answers within two seconds and a
// quarter of a gigabyte, with a sentence of its own, and the host goes on. The host may not
// grow past that quarter of a gigabyte: memory that nothing charged to the workbook's budget
// would end in a failed allocation, answered "Error interno." or not at all.
constexpr std::size_t megas = std::size_t{1} << 20;

struct LibroHostil {
  const char* nombre;
  std::string (*hacer)();
};

void PrintTo(const LibroHostil& libro, std::ostream* salida) { *salida << libro.nombre; }

class CargaHostil : public ::testing::TestWithParam<LibroHostil> {};

TEST_P(CargaHostil, SeAtiendeEnPocoTiempoYConPocaMemoria) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // The sanitizers reserve more address space than the bound, slow every byte down and keep
  // freed memory aside.
  constexpr std::size_t memoria = 0;
#else
  constexpr std::size_t memoria = 256 * megas;
#endif
  CarpetaTemporal carpeta;
  SinVentana host({}, carpeta / "datos", {}, memoria);
  const auto libro = carpeta / GetParam().nombre;
  std::ofstream(libro, std::ios::binary) << GetParam().hacer();
  const auto proyecto = carpeta / "curso.orvi";
  std::filesystem::copy_file(raros, proyecto);
  const json abierto = respuesta(host.llamar("abrir_proyecto", {{"ruta", proyecto.string()}}));

  const auto inicio = std::chrono::steady_clock::now();
  const json cargado = host.llamar("cargar_plantilla", {{"ruta", libro.string()}});
  const std::chrono::duration<double> tiempo = std::chrono::steady_clock::now() - inicio;
  if (cargado.contains("error")) {
    EXPECT_THAT(cargado["error"].get<std::string>(),
                ::testing::AnyOf("No se pudo leer el archivo. ¿Es un Excel (.xlsx)?",
                                 "Este Excel no es una plantilla de Orvi: no tiene las hojas "
                                 "Asignaturas, Grupos, Docentes…"));
  } else {
    EXPECT_TRUE(cargado.contains("respuesta")) << cargado.dump().substr(0, 300);
  }
  EXPECT_EQ(respuesta(host.llamar("abrir_proyecto", {{"ruta", proyecto.string()}}))["ruta"],
            proyecto.string());
  EXPECT_EQ(host.terminar(), 0);

  std::printf("%s: %.2f s, %.0f MiB at most\n", GetParam().nombre, tiempo.count(),
              host.memoria_maxima());
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  EXPECT_LT(tiempo.count(), 2.0);
  EXPECT_LT(host.memoria_maxima(), 256.0);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Libros, CargaHostil,
    ::testing::Values(
        LibroHostil{"una_parte.xlsx", [] { return prueba::xlsx_hostil(1000, 31 * megas, false); }},
        LibroHostil{"partes_enormes.xlsx",
                    [] { return prueba::xlsx_hostil(100, 31 * megas, true, 100); }},
        LibroHostil{"muchas_celdas.xlsx",
                    [] { return prueba::xlsx_hostil(10'000, 0, false, 1, 40'000, 600); }},
        LibroHostil{"una_parte.xlsb", [] { return prueba::xlsb_hostil(1000, 31 * megas); }},
        LibroHostil{"un_lugar.xls", [] { return prueba::xls_hostil(2000, 6 * megas, false); }},
        LibroHostil{"anidadas.xls", [] { return prueba::xls_hostil(2000, 6 * megas, true); }},
        LibroHostil{"blancos.ods", [] { return prueba::ods_de_blancos(3000, 1'048'000); }},
        LibroHostil{"piezas.xlsx", [] { return prueba::plantilla_de_piezas("6ºA", 3'000'000); }},
        LibroHostil{"muchas_piezas.xlsx",
                    [] { return prueba::plantilla_de_piezas("6ºA", 6'000'000); }},
        LibroHostil{"continuaciones.xls", [] { return prueba::xls_de_continuaciones(7'500'000); }},
        LibroHostil{"dos_arboles.xlsx",
                    [] { return prueba::xlsx_de_dos_arboles(1'400'000, 1'400'000); }},
        LibroHostil{"nombres_largos.xlsx",
                    [] { return prueba::plantilla_de_nombres_largos(3300, 9000); }}),
    [](const auto& caso) {
      std::string nombre = caso.param.nombre;
      for (char& c : nombre) c = c == '.' ? '_' : c;
      return nombre;
    });

}  // namespace
}  // namespace orvi

// The largest invented school, exported whole, read back by programs that are not ours, and
// checked against the project itself: every class of every group in its own cell.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "apoyo/externo.hpp"
#include "apoyo/horario_lleno.hpp"
#include "apoyo/temporal.hpp"
#include "escuela.hpp"
#include "exportar/excel.hpp"
#include "exportar/pdf_paginas.hpp"
#include "pdf_leido.hpp"

namespace orvi {
namespace {

using nlohmann::json;

constexpr Opciones todo{true, true, true, true, true};
// Indexed by the numeric value of Dia, so the order must follow that enumeration. The same words
// are looked for in the headers of the exported pages.
constexpr std::array<const char*, 7> dias{"Lunes",   "Martes", "Miércoles", "Jueves",
                                          "Viernes", "Sábado", "Domingo"};

std::string recortado(const std::string& texto) {
  // Only blanks are trimmed, and a text of nothing but blanks becomes empty. It lets a group
  // lacking a grade or a name be joined with " " and still match its printed title.
  const auto inicio = texto.find_first_not_of(' ');
  const auto fin = texto.find_last_not_of(' ');
  return inicio == std::string::npos ? "" : texto.substr(inicio, fin - inicio + 1);
}

// What the cells of one group's week must say, from the project alone: the subject of each
// class of which it is the main or an extra group, by day name and period label.
using Semana = std::map<std::pair<std::string, std::string>, std::string>;

struct Esperado {
  std::map<std::string, Semana> titulos;       // by the group's name
  std::map<std::string, Semana> abreviaturas;  // of its row in the general view
};

Esperado esperado(const Proyecto& p) {
  std::map<Uuid, std::string> grupos;
  // Weeks are kept by name, not by id, because a name is all that a page or sheet shows; two
  // groups of one name would be merged and reported as a clash. A group without classes gets no
  // entry, and the tests below fail on its page or sheet.
  for (const auto& g : p.grupos) grupos[g.id] = recortado(g.grado + " " + g.nombre);
  Esperado e;
  for (const auto& clase : p.horario) {
    const auto& a = *std::find_if(p.asignaciones.begin(), p.asignaciones.end(),
                                  [&](const auto& x) { return x.id == clase.asignacion_id; });
    const auto& s = *std::find_if(p.asignaturas.begin(), p.asignaturas.end(),
                                  [&](const auto& x) { return x.id == a.asignatura_id; });
    // Hours count from 0 in the project and from 1 in print, so hour 2 becomes "3ª".
    const std::pair celda{std::string(dias[static_cast<std::size_t>(clase.dia)]),
                          std::to_string(clase.hora + 1) + "ª"};
    // A class shared by several groups is expected once in the week of each.
    std::vector<Uuid> suyos{a.grupo_id};
    suyos.insert(suyos.end(), a.grupos_extra.begin(), a.grupos_extra.end());
    for (const auto& id : suyos) {
      EXPECT_FALSE(e.titulos[grupos[id]].contains(celda)) << "the school's groups do not clash";
      e.titulos[grupos[id]][celda] = s.nombre;
      e.abreviaturas[grupos[id]][celda] = s.abreviatura;
    }
  }
  return e;
}

class Grande : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the large project is loaded and filled a single time and
  // both tests read the same one. The temporary folder is an ordinary member and is new for each
  // test.
  static void SetUpTestSuite() {
    proyecto_ = new Proyecto(prueba::colegio("grande.orvi"));
    prueba::llenar_horario(*proyecto_);
  }
  static void TearDownTestSuite() { delete proyecto_; }
  static Proyecto* proyecto_;
  prueba::CarpetaTemporal carpeta_;
};
Proyecto* Grande::proyecto_ = nullptr;

// The cells of an entity page, by pdftotext's word boxes: each word goes to the day whose
// header it stands under and to the period whose label it stands beside. A cell's text is its
// first line, the title.
Semana celdas_de_pagina(const std::vector<prueba::Palabra>& palabras) {
  std::vector<std::pair<double, std::string>> columnas, filas;
  for (const auto& p : palabras) {
    // Heights are points from the top of the page. The band keeps out a day's name that appears
    // elsewhere, such as in the body of a cell.
    if (p.centro_y() > 90 && p.centro_y() < 108 &&
        std::find(dias.begin(), dias.end(), p.texto) != dias.end()) {
      columnas.emplace_back(p.centro_x(), p.texto);
    }
    // Period labels stand left of the grid; an ordinal inside a cell lies further right and is not
    // taken for a row.
    if (p.x1 < 104 && p.texto.ends_with("ª")) filas.emplace_back(p.centro_y(), p.texto);
  }
  // Picks the entry whose centre is nearest. With columns centred at 170 and 300, a word at 210 is
  // 40 from the first and 90 from the second, so it goes to the first. The list must not be empty.
  const auto cercana = [](const auto& lista, double valor) {
    return std::min_element(lista.begin(), lista.end(),
                            [&](const auto& a, const auto& b) {
                              return std::abs(a.first - valor) < std::abs(b.first - valor);
                            })
        ->second;
  };
  std::vector<double> recreos;  // the lines of the break bands
  for (const auto& p : palabras) {
    if (p.texto == "Recreo") recreos.push_back(p.y0);
  }
  std::map<std::pair<std::string, std::string>, std::vector<const prueba::Palabra*>> cajas;
  for (const auto& p : palabras) {
    // Leaves out the hours column, the headers and the foot of the page, which belong to no cell,
    // and pages on which no period label was found.
    if (p.x0 < 106 || p.centro_y() < 110 || p.centro_y() > 580 || filas.empty()) continue;
    // The band's words, its times included, share one line, so a top edge within a point of
    // "Recreo" marks them. Otherwise they would be counted as a class in the nearest period.
    if (std::any_of(recreos.begin(), recreos.end(),
                    [&](double y) { return std::abs(y - p.y0) < 1; })) {
      continue;
    }
    cajas[{cercana(columnas, p.centro_x()), cercana(filas, p.centro_y())}].push_back(&p);
  }
  Semana semana;
  for (const auto& [celda, lista] : cajas) {
    // Heights grow downwards, so the smallest one is the top line. The lines under it, with
    // teacher or room, are dropped.
    double arriba = 1e9;
    for (const auto* p : lista) arriba = std::min(arriba, p->y0);
    std::string titulo;
    for (const auto* p : lista) {
      if (std::abs(p->y0 - arriba) > 1) continue;
      titulo += (titulo.empty() ? "" : " ") + p->texto;
    }
    semana[celda] = titulo;
  }
  return semana;
}

// A fitted title stands for the whole when it is its start followed by "…".
bool coincide(const std::string& dibujado, const std::string& titulo) {
  if (dibujado == titulo) return true;
  // The sign takes three bytes in UTF-8, so its size is cut off rather than one character. "Mat…"
  // leaves "Mat", with which "Matemáticas" starts.
  const std::string puntos = "…";
  return dibujado.ends_with(puntos) &&
         titulo.starts_with(recortado(dibujado.substr(0, dibujado.size() - puntos.size())));
}

TEST_F(Grande, ElPdfTieneCadaClaseDeCadaGrupoEnSuCelda) {
  const auto ruta = carpeta_ / "grande.pdf";
  const auto paginas = escribir_pdf(*proyecto_, todo, ruta, "29/12/2026");
  ASSERT_TRUE(paginas) << paginas.error();
  EXPECT_GT(*paginas, 300u);
  EXPECT_EQ(prueba::revision_qpdf(ruta), "");
  const auto leidas = prueba::palabras(ruta);
  ASSERT_EQ(leidas.size(), *paginas);

  const Esperado e = esperado(*proyecto_);
  std::size_t vistas = 0;
  for (const auto& pagina : leidas) {
    // The title is "Grupo:" and the words on its line.
    const auto rotulo = std::find_if(pagina.begin(), pagina.end(),
                                     [](const auto& p) { return p.texto == "Grupo:"; });
    // Pages of teachers and rooms and the general views have no such label.
    if (rotulo == pagina.end()) continue;
    std::string nombre;
    for (const auto& p : pagina) {
      // The limit on the left edge keeps out words at the right of the same line, which are not
      // part of the name.
      if (&p != &*rotulo && std::abs(p.y0 - rotulo->y0) < 1 && p.x0 < 400) {
        nombre += (nombre.empty() ? "" : " ") + p.texto;
      }
    }
    ++vistas;
    ASSERT_TRUE(e.titulos.contains(nombre)) << nombre;
    const Semana dibujada = celdas_de_pagina(pagina);
    const Semana& titulos = e.titulos.at(nombre);
    // Equal sizes, together with each expected cell being found below, leave no room for a stray
    // one.
    EXPECT_EQ(dibujada.size(), titulos.size()) << nombre << ": no other cell holds anything";
    for (const auto& [celda, titulo] : titulos) {
      const auto hallada = dibujada.find(celda);
      ASSERT_NE(hallada, dibujada.end()) << nombre << " " << celda.first << " " << celda.second;
      EXPECT_TRUE(coincide(hallada->second, titulo))
          << nombre << " " << celda.first << " " << celda.second << ": " << hallada->second
          << " is not " << titulo;
    }
  }
  EXPECT_EQ(vistas, proyecto_->grupos.size());
}

TEST_F(Grande, ElLibroTieneCadaClaseDeCadaGrupoEnSuCelda) {
  const auto ruta = carpeta_ / "grande.xlsx";
  const auto hojas = escribir_excel(*proyecto_, todo, ruta);
  ASSERT_TRUE(hojas) << hojas.error();
  const auto salida =
      prueba::ejecutar({prueba::python(), prueba::lector_de_libros().string(), ruta.string()});
  ASSERT_EQ(salida.codigo, 0) << salida.texto;
  const json libro = json::parse(salida.texto);
  ASSERT_EQ(libro["hojas"].size(), *hojas);

  const auto columna = [](std::size_t indice) {
    std::string letras;
    // Letters have no zero, hence the n - 1: index 25 gives "Z" and index 26, with n = 27, gives
    // "A" twice, "AA". The general sheet needs two letters soon: five days of six periods end at
    // index 30, "AE".
    for (std::size_t n = indice + 1; n > 0; n = (n - 1) / 26) {
      letras.insert(letras.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letras;
  };
  const Esperado e = esperado(*proyecto_);
  std::size_t vistas = 0;
  for (const auto& hoja : libro["hojas"]) {
    const json& celdas = hoja["celdas"];
    const std::string titulo = celdas["A1"]["texto"];
    if (!titulo.starts_with("Grupo: ")) continue;
    const std::string nombre = titulo.substr(7);
    ++vistas;
    ASSERT_TRUE(e.titulos.contains(nombre)) << nombre;
    // Days are headed in row 4; each period row starts with its label and a line feed.
    std::map<std::string, std::string> columnas;
    for (std::size_t c = 1; celdas.contains(columna(c) + "4"); ++c) {
      columnas[celdas[columna(c) + "4"]["texto"]] = columna(c);
    }
    std::map<std::string, std::string> filas;
    for (int f = 5; f < 40; ++f) {
      const auto a = "A" + std::to_string(f);
      if (!celdas.contains(a) || !celdas[a]["texto"].is_string()) continue;
      const std::string texto = celdas[a]["texto"];
      // A period's label has its times on a second line, while the break's text is a single line,
      // so the break gets no entry.
      if (const auto corte = texto.find('\n'); corte != std::string::npos) {
        filas[texto.substr(0, corte)] = std::to_string(f);
      }
    }
    std::size_t llenas = 0;
    for (const auto& [referencia, celda] : celdas.items()) {
      // Testing the first letter is enough here, as a group's sheet has one column a day and never
      // reaches "AA". The break's text sits in column A and is not counted.
      llenas += referencia[0] != 'A' && std::stoi(referencia.substr(1)) >= 5 &&
                celda["texto"].is_string();
    }
    const Semana& titulos = e.titulos.at(nombre);
    EXPECT_EQ(llenas, titulos.size()) << nombre << ": no other cell holds anything";
    for (const auto& [celda, asignatura] : titulos) {
      // A day or period missing from the sheet gives an empty half, so the reference is not found
      // and the next assertion stops the test.
      const auto referencia = columnas[celda.first] + filas[celda.second];
      ASSERT_TRUE(celdas.contains(referencia)) << nombre << " " << referencia;
      const std::string texto = celdas[referencia]["texto"];
      // The line feed makes this an exact match of the first line, so a subject whose name merely
      // begins another's does not pass.
      EXPECT_TRUE(texto.starts_with(asignatura + "\n"))
          << nombre << " " << referencia << ": " << texto;
    }
  }
  EXPECT_EQ(vistas, proyecto_->grupos.size());

  // The general sheet: each group's row holds its subjects' abbreviations, day-major.
  const json& general = libro["hojas"][0];
  ASSERT_EQ(general["nombre"], "General grupos");
  std::map<std::string, int> fila_de;
  for (const auto& [referencia, celda] : general["celdas"].items()) {
    // The digit after the letter tells column A from "AA" and those after it, which hold classes.
    if (referencia[0] == 'A' && std::isdigit(static_cast<unsigned char>(referencia[1])) &&
        celda["texto"].is_string()) {
      fila_de[celda["texto"]] = std::stoi(referencia.substr(1));
    }
  }
  for (const auto& grupo : proyecto_->grupos) {
    const std::string nombre = recortado(grupo.grado + " " + grupo.nombre);
    ASSERT_TRUE(fila_de.contains(nombre)) << nombre;
    // The width of a day depends on the group's own jornada, since each jornada has its block of
    // rows with its own columns.
    const std::size_t periodos = jornada_del_grupo(*proyecto_, grupo.id).horas.size();
    for (const auto& [celda, abreviatura] : e.abreviaturas.at(nombre)) {
      const auto& semana = proyecto_->configuracion.dias;
      // The position among the days the school works, which differs from the day's value when the
      // week skips one.
      std::size_t d = 0;
      while (dias[static_cast<std::size_t>(semana[d])] != celda.first) ++d;
      const std::size_t h = std::stoul(celda.second) - 1;
      // With d = 2, six periods and h = 0 this is index 13, column N: the names in A, then two
      // full days of six before it.
      const auto referencia = columna(1 + d * periodos + h) + std::to_string(fila_de[nombre]);
      const std::string texto = general["celdas"][referencia]["texto"];
      EXPECT_TRUE(texto.starts_with(abreviatura + "\n")) << nombre << " " << referencia;
    }
  }
}

}  // namespace
}  // namespace orvi

/*
 * Checks the rules for names: trimming and joining, automatic abbreviations, the keys used to
 * compare names, and the sort functions. Expected values are written out, with accents and Unicode
 * blanks chosen to show which characters are folded and which stay. For the sort tests,
 * referencias makes a list of pointers that the ordenar_ functions rearrange while the records
 * stay in place. Ids come from id_de, whose number the tests read back from byte 15.
 */
#include "modelo/nombres.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apoyo/escuela.hpp"

namespace orvi {
namespace {

using prueba::id_de;

// The default id is enough where a test looks at names alone; tests that tell groups apart pass
// their own.
Grupo grupo(std::string grado, std::string nombre, std::uint8_t id = 0) {
  Grupo g;
  g.id = id_de(id);
  g.grado = std::move(grado);
  g.nombre = std::move(nombre);
  return g;
}

// Both parts are trimmed, joined with a space, and the result is trimmed again, so an empty grade
// leaves no blank in front of "Jardín". The no-break space counts as a blank. Blanks inside a part
// stay: "Ana  María" keeps its two.
TEST(NombreCompleto, RecortaUneYRecorta) {
  EXPECT_EQ(nombre_completo(grupo(" 10 ", " A ")), "10 A");
  EXPECT_EQ(nombre_completo(grupo("", "Jardín")), "Jardín");
  EXPECT_EQ(nombre_completo(grupo("\u00a0", "")), "");
  Docente docente;
  docente.nombres = "Ana  María ";
  docente.apellidos = "\tPérez";
  EXPECT_EQ(nombre_completo(docente), "Ana  María Pérez");
}

// The string is trimmed in place before it is judged, so after a failure the caller holds "", not
// the blanks that were typed. The label goes into the message as given.
TEST(ExigirTexto, GuardaRecortadoOFallaConLaEtiqueta) {
  std::string nombre = "  Sede norte\u2003";
  EXPECT_TRUE(exigir_texto(nombre, "el nombre de la sede"));
  EXPECT_EQ(nombre, "Sede norte");

  std::string vacio = " \t\u3000 ";
  const auto exigido = exigir_texto(vacio, "el nombre de la sede");
  ASSERT_FALSE(exigido);
  EXPECT_EQ(exigido.error(), "Falta escribir el nombre de la sede.");
  EXPECT_EQ(vacio, "");
}

// The connecting words Y, DE, la and LOS are dropped in any case, and the no-break space separates
// words like a plain one. The words kept are std::string_view in their original case, so the text
// they come from must outlive them; here it is a literal.
TEST(PalabrasSignificativas, SaltaPalabrasVaciasEnCualquierCaja) {
  EXPECT_EQ(palabras_significativas("  Ética  Y valores DE la\u00a0Patria LOS "),
            (std::vector<std::string_view>{"Ética", "valores", "Patria"}));
  EXPECT_TRUE(palabras_significativas(" de   la ").empty());
}

TEST(AbreviaturaAutomatica, Casos) {
  // One significant word gives its first three letters, several give up to four initials, and none
  // gives "?". Thus "Física 2" is F2, and "a b c d e" stops at ABCD. Spanish accents, ü and ñ
  // become plain capitals, but ç and ö stay as they are, even in lower case.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Inglés", "ING"},
      {"Ña", "NA"},
      {"Física 2", "F2"},
      {"Lengua Castellana y Literatura de Grado", "LCLG"},
      {"a b c d e", "ABCD"},
      {"Y", "?"},
      {"", "?"},
      {"de la", "?"},
      {"çedilla", "çED"},
      {"Matemáticas", "MAT"},
      {"Ciencias Naturales y Educación Ambiental", "CNEA"},
      {"ética y valores", "EV"},
      {"úüöñ", "UUö"},
  };
  for (const auto& [nombre, abreviatura] : casos) {
    EXPECT_EQ(abreviatura_automatica(nombre), abreviatura) << nombre;
  }
}

TEST(EsColor, SoloAlmohadillaYSeisCifrasHexadecimales) {
  EXPECT_TRUE(es_color("#1a2B3c"));
  EXPECT_TRUE(es_color("#FFFFFF"));
  // "#1a2bé" is seven bytes long, like a valid colour, because é takes two, so a check of the
  // length alone would let it through.
  for (const char* texto : {"#1a2b3", "#1a2b3c4", "1a2b3c7", "#1a2b3g", " #1a2b3c", "#1a2bé", ""}) {
    EXPECT_FALSE(es_color(texto)) << texto;
  }
}

// Keys serve to find names typed differently, so blanks go, case is folded, and ª and ° become º.
// Folding accents covers the Spanish ones: Å, Ç and Ö get lower case but keep their marks. × and ß
// must stay: they lie beside the Latin capitals, and adding the usual 32 would turn them into ÷
// and ÿ.
TEST(ClaveNombre, QuitaBlancosPliegaAcentosYMinusculas) {
  EXPECT_EQ(clave_nombre("  Sala de\u00a0Sistemas "), clave_nombre("saladesistemas"));
  EXPECT_EQ(clave_nombre("Educación  Física"), "educacionfisica");
  EXPECT_EQ(clave_nombre("10ª A"), clave_nombre("10º a"));
  EXPECT_EQ(clave_nombre("2°"), "2º");
  EXPECT_EQ(clave_nombre("MÚSICA"), "musica");
  EXPECT_EQ(clave_nombre("Über"), "uber");
  EXPECT_EQ(clave_nombre("Åsa"), "åsa");
  EXPECT_EQ(clave_nombre("ÇÖ×ßÿ¿¡"), "çö×ßÿ¿¡");
  EXPECT_EQ(clave_nombre("ΣΟΦΊΑ Ǆ"), "σοφίαǆ");
}

// The leading number decides first, so 9B comes before 10A, and leading zeros don't count. The
// rest is compared without regard to case but with its accents: "zeta" precedes "ábaco" because á
// starts with a byte above z. The text isn't trimmed: " 1" starts with a blank and so has no
// number.
TEST(CompararNatural, NumeroPrimeroLuegoRestoPorBytes) {
  using std::strong_ordering;
  EXPECT_EQ(comparar_natural("9B", "10A"), strong_ordering::less);
  EXPECT_EQ(comparar_natural("2 A", "10 A"), strong_ordering::less);
  EXPECT_EQ(comparar_natural("10 A", "10 b"), strong_ordering::less);
  EXPECT_EQ(comparar_natural("Aula 1", "300"), strong_ordering::greater);
  EXPECT_EQ(comparar_natural("007 A", "7 a"), strong_ordering::equal);
  EXPECT_EQ(comparar_natural("", ""), strong_ordering::equal);
  EXPECT_EQ(comparar_natural("", "4294967294"), strong_ordering::greater);
  EXPECT_EQ(comparar_natural("zeta", "ábaco"), strong_ordering::less);
  EXPECT_EQ(comparar_natural(" 1", "2"), strong_ordering::greater);

  // 4294967296 overflows and takes the largest number, like a name without one, and then its
  // digits stay in the rest, as a name's own characters do: "12345678901" sorts among the
  // names without a number, after "#5".
  EXPECT_EQ(clave_natural("4294967295").numero, 4294967295u);
  EXPECT_EQ(clave_natural("4294967295").resto, "");
  EXPECT_EQ(clave_natural("4294967296 X").numero, 4294967295u);
  EXPECT_EQ(clave_natural("4294967296 X").resto, "4294967296 x");
  EXPECT_EQ(clave_natural("99999999999999999999").numero, 4294967295u);
  EXPECT_EQ(clave_natural("99999999999999999999").resto, "99999999999999999999");
  // Both have the number 4294967295, so the rest decides, and the empty rest comes first.
  EXPECT_EQ(comparar_natural("4294967295", "4294967296 X"), strong_ordering::less);
  EXPECT_EQ(comparar_natural("#5", "12345678901"), strong_ordering::less);
  EXPECT_EQ(comparar_natural("12345678901", "Aula"), strong_ordering::less);
  EXPECT_EQ(clave_natural("12 ÁB").resto, " áb");
}

// The main group comes first and the extras follow, whatever their order in the project. Id 9
// belongs to no group: its name is empty but the separator stays, hence " + 11 B".
TEST(UnirConMas, NombresDelGrupoYLosExtra) {
  Proyecto proyecto;
  proyecto.grupos = {grupo("11", "B", 2), grupo("11", "C", 3)};
  Asignacion asignacion;
  asignacion.grupo_id = id_de(9);
  asignacion.grupos_extra = {id_de(2)};
  EXPECT_EQ(unir_con_mas(proyecto, asignacion), " + 11 B");
  asignacion.grupo_id = id_de(3);
  EXPECT_EQ(unir_con_mas(proyecto, asignacion), "11 C + 11 B");
  asignacion.grupos_extra.clear();
  EXPECT_EQ(unir_con_mas(proyecto, asignacion), "11 C");
}

TEST(NombreDia, ConTildes) {
  EXPECT_EQ(nombre_dia(Dia::miercoles), "miércoles");
  EXPECT_EQ(nombre_dia(Dia::sabado), "sábado");
  EXPECT_EQ(nombre_dia(Dia::domingo), "domingo");
}

// The pointers lead into registros, so that vector must outlive the list and must not grow while
// it is in use.
template <class T>
std::vector<const T*> referencias(const std::vector<T>& registros) {
  std::vector<const T*> lista;
  for (const auto& registro : registros) lista.push_back(&registro);
  return lista;
}

TEST(Ordenes, AulasEnOrdenNatural) {
  std::vector<Aula> aulas(4);
  const std::vector<std::string> nombres = {"Aula 10", "2", "Aula 9", "10"};
  for (std::size_t i = 0; i < aulas.size(); ++i) aulas[i].nombre = nombres[i];
  auto lista = referencias(aulas);
  ordenar_aulas_por_nombre(lista);
  std::vector<std::string> orden;
  for (const Aula* aula : lista) orden.push_back(aula->nombre);
  // Just a leading number is compared as a number. "Aula 10" and "Aula 9" have none, so they are
  // compared as text, where 1 comes before 9.
  EXPECT_EQ(orden, (std::vector<std::string>{"2", "10", "Aula 10", "Aula 9"}));
  EXPECT_EQ(aulas[0].nombre, "Aula 10");  // the records stay where they are
}

TEST(Ordenes, GruposPorNombreCompletoEstable) {
  const std::vector<Grupo> grupos = {grupo("10", "A", 1), grupo("9", "B", 2), grupo("10 ", " a", 3),
                                     grupo("", "Jardín", 4), grupo("10", "A", 5)};
  auto lista = referencias(grupos);
  ordenar_grupos_por_nombre(lista);
  std::vector<int> ids;
  for (const Grupo* g : lista) ids.push_back(g->id.bytes[15]);
  // Groups 1, 3 and 5 have equal names once trimmed and compared without case, and they keep their
  // stored order. Jardín has no number and goes last.
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 5, 4}));
}

TEST(Ordenes, DocentesPorApellidoSinPlegarAcentos) {
  std::vector<Docente> docentes(4);
  docentes[0].apellidos = "Álvarez", docentes[0].nombres = "Ana";
  docentes[1].apellidos = "Zapata", docentes[1].nombres = "Luis";
  docentes[2].apellidos = "gómez", docentes[2].nombres = "Berta";
  docentes[3].apellidos = "Gómez", docentes[3].nombres = "Alba";
  auto lista = referencias(docentes);
  ordenar_docentes_por_apellido(lista);
  std::vector<std::string> orden;
  for (const Docente* d : lista) orden.push_back(d->nombres);
  // "gómez" and "Gómez" tie, so the first names put Alba before Berta. Álvarez goes after Zapata
  // because the accented capital isn't folded to A.
  EXPECT_EQ(orden, (std::vector<std::string>{"Alba", "Berta", "Luis", "Ana"}));
}

TEST(Ordenes, ClasesPorDiaYHora) {
  std::vector<Clase> clases(3);
  clases[0].dia = Dia::martes, clases[0].hora = 0;
  clases[1].dia = Dia::lunes, clases[1].hora = 7;
  clases[2].dia = Dia::lunes, clases[2].hora = 2;
  auto lista = referencias(clases);
  ordenar_clases_por_dia_hora(lista);
  EXPECT_EQ(lista, (std::vector<const Clase*>{&clases[2], &clases[1], &clases[0]}));
}

// Rooms at the group's site move to the front, and both parts keep their stored order. An id
// without a room counts as being elsewhere: for site 50, {2, 3, 9, 1} gives 3 and 1, then 2 and 9.
TEST(Ordenes, AulasEspecialesPrimeroLasDeLaSedeDelGrupo) {
  Proyecto proyecto;
  // Rooms 1 and 3 at site 50, room 2 at site 51; id 9 names no room.
  for (const auto& [aula, sede] :
       {std::pair<std::uint8_t, std::uint8_t>{1, 50}, {2, 51}, {3, 50}}) {
    Aula a;
    a.id = id_de(aula), a.sede_id = id_de(sede), a.especial = true;
    proyecto.aulas.push_back(a);
  }
  const auto orden = [&](std::vector<std::uint8_t> especiales, const Grupo* grupo) {
    Asignatura asignatura;
    for (const std::uint8_t aula : especiales) asignatura.aulas_especiales.push_back(id_de(aula));
    std::vector<int> ids;
    for (const Uuid& id : aulas_especiales_en_orden(proyecto, asignatura, grupo)) {
      ids.push_back(id.bytes[15]);
    }
    return ids;
  };
  Grupo del_50 = grupo("6", "A");
  del_50.sede_id = id_de(50);
  Grupo del_51 = del_50;
  del_51.sede_id = id_de(51);
  EXPECT_EQ(orden({2, 3, 9, 1}, &del_50), (std::vector<int>{3, 1, 2, 9}));
  EXPECT_EQ(orden({3, 2, 9, 1}, &del_51), (std::vector<int>{2, 3, 9, 1}));
  EXPECT_EQ(orden({3, 1}, &del_51), (std::vector<int>{3, 1}));  // one site only: as stored
  // Without a group there is no site to prefer, so the stored order stays.
  EXPECT_EQ(orden({2, 3, 1}, nullptr), (std::vector<int>{2, 3, 1}));
}

}  // namespace
}  // namespace orvi

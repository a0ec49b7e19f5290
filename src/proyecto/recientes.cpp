#include "proyecto/recientes.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "modelo/json.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/escritura.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

constexpr std::string_view nombre_lista = "recientes.json";

bool es_separador(char c) { return c == '/' || c == '\\'; }

// A path text taken apart by the rule of misma_ruta.
struct Componentes {
  char unidad = 0;  // the drive letter, lower-cased; 0 when there is none
  bool raiz = false;
  std::vector<std::string_view> nombres;
  bool operator==(const Componentes&) const = default;
};

Componentes componentes(std::string_view texto) {
  Componentes partes;
  const auto letra = texto.empty() ? '\0' : texto[0];
  if (texto.size() >= 2 && texto[1] == ':' &&
      ((letra >= 'a' && letra <= 'z') || (letra >= 'A' && letra <= 'Z'))) {
    partes.unidad = static_cast<char>(letra | 0x20);
    texto.remove_prefix(2);
  }
  partes.raiz = !texto.empty() && es_separador(texto[0]);
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = inicio;
    while (fin < texto.size() && !es_separador(texto[fin])) ++fin;
    const auto nombre = texto.substr(inicio, fin - inicio);
    // Only a leading "." says something ("./a" is relative to the current folder on purpose).
    const bool al_comienzo = inicio == 0 && partes.unidad == 0;
    if (!nombre.empty() && (nombre != "." || al_comienzo)) partes.nombres.push_back(nombre);
    inicio = fin + 1;
  }
  return partes;
}

}  // namespace

bool misma_ruta(const std::filesystem::path& a, const std::filesystem::path& b) {
  return componentes(a.native()) == componentes(b.native());
}

std::vector<std::filesystem::path> leer_recientes(const std::filesystem::path& carpeta) {
  const auto texto = disco().leer(carpeta / nombre_lista);
  if (!texto || !es_utf8_valido(*texto)) return {};
  auto lista = leer_json<std::vector<std::string>>(*texto);
  if (!lista) return {};
  std::vector<std::filesystem::path> existentes;
  for (auto& ruta : *lista) {
    // Earlier versions let a NUL into the list: the system would only see the path cut short
    // there, which may well exist, and no command takes such a path.
    if (ruta.find('\0') != std::string::npos) continue;
    if (disco().examinar(ruta) != TipoRuta::ninguna) existentes.emplace_back(std::move(ruta));
  }
  return existentes;
}

void anotar_reciente(const std::filesystem::path& ruta) {
  const auto carpeta = carpeta_datos();
  if (!carpeta) return;
  auto lista = leer_recientes(*carpeta);
  std::erase_if(lista, [&](const std::filesystem::path& otra) { return misma_ruta(otra, ruta); });
  lista.insert(lista.begin(), ruta);
  if (lista.size() > maximo_recientes) lista.resize(maximo_recientes);

  // A path that is not valid text cannot be written; the list then stays as it was.
  const auto texto = a_json(lista, Estilo::archivo);
  if (!texto || !disco().crear_carpetas(*carpeta)) return;
  // A plain write: a list torn by a crash only reads as empty, and costs nobody any work. A pipe
  // or a device put in its place is refused by the write itself, never waited on.
  (void)escribir_archivo(*carpeta / nombre_lista, *texto);
}

Resultado<std::vector<std::filesystem::path>> recientes() {
  const auto carpeta = carpeta_datos();
  if (!carpeta) return std::vector<std::filesystem::path>{};
  return leer_recientes(*carpeta);
}

}  // namespace orvi

#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "apoyo/temporal.hpp"
#include "modelo/formas.hpp"
#include "modelo/json.hpp"
#include "modelo/registros.hpp"
#include "plataforma/disco.hpp"
#include "plataforma/uuid.hpp"
#include "proyecto/estado.hpp"

// What the tests of the project files share: a small school, raw file access, a disk that
// fails on demand and a data folder of the test's own.
namespace orvi::prueba {

inline Uuid id(std::string_view texto) { return leer_uuid(texto).value(); }

inline std::string leer_bytes(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

inline void escribir_bytes(const std::filesystem::path& ruta, std::string_view bytes) {
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file form of a project: records have no ==, and the text shows a difference plainly.
inline std::string texto(const Proyecto& proyecto) {
  return a_json(proyecto, Estilo::archivo).value();
}

inline Configuracion semana() {
  Configuracion configuracion;
  configuracion.dias = {Dia::lunes, Dia::martes, Dia::miercoles, Dia::jueves, Dia::viernes};
  configuracion.horas = {{"07:00", "07:55"}, {"07:55", "08:50"}, {"09:20", "10:15"}};
  configuracion.recreos = {{2, "08:50", "09:20"}};
  return configuracion;
}

// One of everything, with the sibling program's ids set wherever a record has one.
inline Proyecto colegio() {
  Proyecto p;
  p.institucion = {id("10000000-0000-4000-8000-000000000001"), "Colegio San José"};
  p.anio_lectivo = {id("10000000-0000-4000-8000-000000000002"), "2025"};
  p.configuracion = semana();
  const auto sede = id("20000000-0000-4000-8000-000000000001");
  const auto area = id("20000000-0000-4000-8000-000000000002");
  const auto asignatura = id("20000000-0000-4000-8000-000000000003");
  const auto grupo = id("20000000-0000-4000-8000-000000000004");
  const auto docente = id("20000000-0000-4000-8000-000000000005");
  const auto aula = id("20000000-0000-4000-8000-000000000006");
  const auto asignacion = id("20000000-0000-4000-8000-000000000007");
  const auto tamsa = [](int n) { return id(fmt::format("30000000-0000-4000-8000-{:012}", n)); };
  p.sedes = {{sede, tamsa(1), "Sede principal"}};
  p.areas = {{area, tamsa(2), "Matemáticas"}};
  p.asignaturas = {{asignatura, tamsa(3), area, "Álgebra", "ALG", "#3366cc", {}, {}}};
  p.grupos = {{grupo, tamsa(4), sede, "6º", tamsa(5), "A", aula, std::nullopt}};
  p.docentes = {{docente,
                 tamsa(6),
                 "Ana",
                 "Pérez",
                 "AP",
                 {{Dia::lunes, 0, std::nullopt}},
                 {{Dia::viernes, 2, std::nullopt}},
                 4}};
  p.aulas = {{aula, tamsa(7), sede, "Aula 1", false}};
  p.asignaciones = {{asignacion, tamsa(8), asignatura, grupo, docente, 4, 2, true, {}, {}}};
  p.horario = {
      {id("40000000-0000-4000-8000-000000000001"), asignacion, Dia::martes, 1, aula, true}};
  return p;
}

// Marks the lock of the open project as a fault that escapes while it is held does.
inline void envenenar(Estado& estado) {
  EXPECT_THROW(modificar(estado,
                         [](Proyecto& copia) -> Resultado<> {
                           copia.horario.clear();
                           throw std::runtime_error("fallo inesperado");
                         }),
               std::runtime_error);
}

// The disk, but any chosen operation fails with the system's text for it, or throws.
// `abrir` is any opening for writing: a file written directly, or a temporary file.
enum class Paso { leer, abrir, escribir, sincronizar, cerrar, reemplazar, crear_carpetas };

class DiscoQueFalla : public Disco {
 public:
  std::set<Paso> fallan;
  std::optional<Paso> lanza;  // throws instead of failing, as an unexpected fault would
  int reemplazos = 0;

  Resultado<std::string> leer_hasta(const std::filesystem::path& ruta,
                                    std::size_t maximo) override {
    if (auto error = probar(Paso::leer, "Permission denied")) return fallo(*error);
    return Disco::leer_hasta(ruta, maximo);
  }
  Resultado<int> abrir_para_escribir(const std::filesystem::path& ruta) override {
    if (auto error = probar(Paso::abrir, "Permission denied")) return fallo(*error);
    return Disco::abrir_para_escribir(ruta);
  }
  Resultado<std::optional<int>> crear_nuevo(
      const std::filesystem::path& ruta, std::optional<std::filesystem::perms> permisos) override {
    if (auto error = probar(Paso::abrir, "Permission denied")) return fallo(*error);
    return Disco::crear_nuevo(ruta, permisos);
  }
  // A failing write stores half of the text first, as a full disk would.
  Resultado<> escribir(int archivo, std::string_view datos) override {
    if (auto error = probar(Paso::escribir, "No space left on device")) {
      (void)Disco::escribir(archivo, datos.substr(0, datos.size() / 2));
      return fallo(*error);
    }
    return Disco::escribir(archivo, datos);
  }
  Resultado<> sincronizar(int archivo) override {
    if (auto error = probar(Paso::sincronizar, "Input/output error")) return fallo(*error);
    return Disco::sincronizar(archivo);
  }
  // The file is closed all the same, as the system does.
  Resultado<> cerrar(int archivo) override {
    auto cerrado = Disco::cerrar(archivo);
    if (auto error = probar(Paso::cerrar, "No space left on device")) return fallo(*error);
    return cerrado;
  }
  Resultado<> reemplazar(const std::filesystem::path& origen,
                         const std::filesystem::path& destino) override {
    if (auto error = probar(Paso::reemplazar, "Device or resource busy")) return fallo(*error);
    ++reemplazos;
    return Disco::reemplazar(origen, destino);
  }
  Resultado<> crear_carpetas(const std::filesystem::path& carpeta) override {
    if (auto error = probar(Paso::crear_carpetas, "Permission denied")) return fallo(*error);
    return Disco::crear_carpetas(carpeta);
  }

 private:
  std::optional<std::string> probar(Paso paso, std::string error) {
    if (lanza == paso) throw std::runtime_error("fallo inesperado");
    if (fallan.count(paso) != 0) return error;
    return std::nullopt;
  }
};

// Each test gets a folder of its own, which is also its data folder, so that the recent-files
// list starts empty and never touches the user's own.
class ConCarpeta : public ::testing::Test {
 protected:
  ConCarpeta() {
    const char* antes = std::getenv("XDG_DATA_HOME");
    if (antes != nullptr) anterior_ = antes;
    ::setenv("XDG_DATA_HOME", (carpeta.ruta() / "datos").c_str(), 1);
  }
  ~ConCarpeta() override {
    if (anterior_) {
      ::setenv("XDG_DATA_HOME", anterior_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

  std::filesystem::path lista() const {
    return carpeta / "datos" / "org.orvi.app" / "recientes.json";
  }

  CarpetaTemporal carpeta;
  Estado estado;

 private:
  std::optional<std::string> anterior_;
};

}  // namespace orvi::prueba

// A group whose jornada is gone follows the principal jornada, through every command that
// looks at a group's jornada: as the generator places its classes and the review reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "apoyo/temporal.hpp"
#include "comandos/proceso.hpp"

namespace orvi {
namespace {

using nlohmann::json;
using prueba::CarpetaTemporal;
using prueba::leer_archivo;
using prueba::SinVentana;

// The macro comes from the build and names the folder of example schools; files are read from it
// and never written there.
const std::filesystem::path colegios = ORVI_COLEGIOS;
// The tests rest on no jornada of the example school having this id; if one had it, the group
// would follow a real jornada.
constexpr const char* jornada_borrada = "0f0f0f0f-0f0f-4f0f-8f0f-0f0f0f0f0f0f";
// Named because the school is built with this id and a later case moves the class by it.
constexpr const char* clase_lunes = "c1a5e000-0000-4000-8000-000000000001";

// The small example school whose first group names a jornada that no longer exists, with two
// classes of its first assignment placed in the principal jornada.
json escuela_sin_jornada() {
  json escuela = json::parse(leer_archivo(colegios / "pequeno.orvi"));
  json& grupo = escuela["grupos"][0];
  grupo["jornada_id"] = jornada_borrada;
  // This reference outlives the change to `horario` below: a JSON object keeps its members in a
  // map, so setting one key does not move the others.
  const json& asignacion = escuela["asignaciones"][0];
  // The cases take the first assignment as the first group's own. If the example file listed
  // another group's there, they would exercise the wrong group.
  EXPECT_EQ(asignacion["grupo_id"], grupo["id"]);
  // Whatever the file had placed is dropped, so the count checked at the end starts from exactly
  // two classes.
  escuela["horario"] = json::array();
  for (const auto& [id, dia] : {std::pair{clase_lunes, "lunes"},
                                std::pair{"c1a5e000-0000-4000-8000-000000000002", "martes"}}) {
    // Both classes take hour 0, on Monday and Tuesday, which keeps them clear of hour 5 on
    // Wednesday and Thursday, where later cases place and move a class.
    escuela["horario"].push_back({{"id", id},
                                  {"asignacion_id", asignacion["id"]},
                                  {"dia", dia},
                                  {"hora", 0},
                                  {"aula_id", grupo["aula_id"]},
                                  {"fijada", false}});
  }
  return escuela;
}

// The first assignment that the first group shares with another group.
json compartida(const json& escuela) {
  const json& grupo = escuela["grupos"][0]["id"];
  for (const json& asignacion : escuela["asignaciones"]) {
    const json& extra = asignacion["grupos_extra"];
    // The group may own the assignment or be one of the extras: for a first group G, owner G with
    // extras [H] matches, and so does owner H with extras [G], but owner G with no extras does
    // not.
    if (!extra.empty() && (asignacion["grupo_id"] == grupo ||
                           std::find(extra.begin(), extra.end(), grupo) != extra.end())) {
      return asignacion;
    }
  }
  // Records the failure and goes on, since the ASSERT forms cannot be used in a function that
  // returns a value; the caller then sends a null element.
  ADD_FAILURE() << "the school has no shared assignment of its first group";
  return {};
}

TEST(SinJornada, ElGrupoSigueLaJornadaPrincipal) {
  struct Caso {
    const char* nombre;
    // Gets the host with the project already open, the school as it was written and the case's
    // folder. It returns the whole message, so the loop can tell an error from a reply.
    std::function<json(SinVentana&, const json&, const std::filesystem::path&)> orden;
    std::string error{};  // empty: the command succeeds
  };
  const auto guardar = [](SinVentana& host, const char* tipo, const json& datos) {
    return host.llamar("guardar_elemento", {{"elemento", {{"tipo", tipo}, {"datos", datos}}}});
  };
  const Caso casos[] = {
      {"guardar una asignación sin cambios",
       [&](SinVentana& host, const json& e, const auto&) {
         return guardar(host, "asignacion", e["asignaciones"][0]);
       }},
      {"guardar una asignación compartida con un grupo de la principal",
       [&](SinVentana& host, const json& e, const auto&) {
         return guardar(host, "asignacion", compartida(e));
       }},
      {"cambiarle el nombre al grupo",
       [&](SinVentana& host, const json& e, const auto&) {
         // The copy keeps the id of the missing jornada, so the save has to accept a broken
         // reference that was there before it.
         json grupo = e["grupos"][0];
         grupo["nombre"] = "A bis";
         return guardar(host, "grupo", grupo);
       }},
      {"darle la jornada principal, con clases",
       [&](SinVentana& host, const json& e, const auto&) {
         json grupo = e["grupos"][0];
         grupo["jornada_id"] = nullptr;
         return guardar(host, "grupo", grupo);
       }},
      {"darle otra jornada que no existe",
       [&](SinVentana& host, const json& e, const auto&) {
         json grupo = e["grupos"][0];
         // This id is absent too, but it differs from the one in the file: changing to a missing
         // jornada is refused, while keeping the one already lost is not.
         grupo["jornada_id"] = "1f1f1f1f-1f1f-4f1f-8f1f-1f1f1f1f1f1f";
         return guardar(host, "grupo", grupo);
       },
       "La jornada elegida ya no existe."},
      {"poner una clase a mano",
       [&](SinVentana& host, const json& e, const auto&) {
         return host.llamar(
             "colocar_clase",
             {{"asignacion_id", e["asignaciones"][0]["id"]}, {"dia", "miercoles"}, {"hora", 5}});
       }},
      {"mover una clase a mano",
       [&](SinVentana& host, const json&, const auto&) {
         return host.llamar("mover_clase", {{"id", clase_lunes}, {"dia", "jueves"}, {"hora", 5}});
       }},
      {"cambiar el nombre del colegio",
       [&](SinVentana& host, const json& e, const auto&) {
         json institucion = e["institucion"];
         institucion["nombre"] = "Otro nombre";
         return host.llamar("actualizar_datos_generales", {{"institucion", institucion},
                                                           {"anio_lectivo", e["anio_lectivo"]},
                                                           {"configuracion", e["configuracion"]}});
       }},
      {"cargar su propia plantilla",
       [&](SinVentana& host, const json&, const std::filesystem::path& carpeta) {
         const auto libro = (carpeta / "plantilla.xlsx").string();
         EXPECT_TRUE(host.llamar("crear_plantilla", {{"ruta", libro}}).contains("respuesta"));
         json carga = host.llamar("cargar_plantilla", {{"ruta", libro}});
         if (carga.contains("respuesta")) {
           EXPECT_EQ(carga["respuesta"]["resumen"]["avisos"], json::array());
           // This reply holds the project beside a summary. Unwrapped, it can be compared with the
           // file like those of the other commands.
           carga["respuesta"] = carga["respuesta"]["proyecto"];
         }
         return carga;
       }},
  };

  const json escuela = escuela_sin_jornada();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CarpetaTemporal carpeta;
    const auto ruta = carpeta / "curso.orvi";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // host opens it.
    std::ofstream(ruta, std::ios::binary) << escuela.dump(2);
    SinVentana host({}, carpeta / "datos");
    ASSERT_TRUE(host.llamar("abrir_proyecto", {{"ruta", ruta.string()}}).contains("respuesta"));

    const json mensaje = caso.orden(host, escuela, carpeta.ruta());
    if (!caso.error.empty()) {
      EXPECT_EQ(mensaje.value("error", ""), caso.error);
      // A refused command must leave the school on disk as it was.
      EXPECT_EQ(json::parse(leer_archivo(ruta)), escuela);
    } else if (!mensaje.contains("respuesta")) {
      ADD_FAILURE() << mensaje.dump();
    } else {
      const json& proyecto = mensaje["respuesta"];
      // The reply is the whole project, so this equality also shows that the change was saved by
      // the time the answer came.
      EXPECT_EQ(json::parse(leer_archivo(ruta)), proyecto);
      // Its classes stay where they were placed, in the principal jornada.
      EXPECT_GE(proyecto["horario"].size(), 2u);
    }
    EXPECT_EQ(host.terminar(), 0);
  }
}

}  // namespace
}  // namespace orvi

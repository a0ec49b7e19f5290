/*
 * Runs the commands that create, open and restore a project against real files in a temporary
 * folder. After a command, the tests compare up to four things that must agree: the returned
 * result, the bytes on disk, the project held in `estado` and the recent-files list. A refused
 * command should leave the earlier project open, so several tests open one first and look for it
 * again afterwards. Disk faults come from a `DiscoQueFalla` installed through `DiscoEnUso`, and a
 * broken lock comes from `envenenar`.
 */
#include "proyecto/proyectos.hpp"

#include <gtest/gtest.h>

#include "modelo/jornadas.hpp"
#include "proyecto/archivo.hpp"
#include "proyecto/muestras.hpp"
#include "proyecto/recientes.hpp"

namespace orvi::prueba {
namespace {

using Rutas = std::vector<std::filesystem::path>;

class ComandosDeProyecto : public ConCarpeta {
 protected:
  // The default names carry blanks at both ends, so a plain call also tests trimming: "  Liceo  "
  // must be stored as "Liceo" and " 2026 " as "2026".
  Resultado<ProyectoAbierto> crear(std::filesystem::path ruta, std::string colegio = "  Liceo  ",
                                   std::string anio = " 2026 ") {
    return crear_proyecto(estado, std::move(ruta),
                          {id("60000000-0000-4000-8000-000000000001"), std::move(colegio)},
                          {std::nullopt, std::move(anio)}, semana());
  }

  // The sample school saved at `nombre`, opened, so that it is the user's current file.
  std::filesystem::path abrir_colegio(std::string_view nombre = "2025.orvi") {
    const auto ruta = carpeta / nombre;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns a path. The opening also leaves a copy beside the file,
    // "2025.orvi.bak" for the default name, which later folder listings must count.
    EXPECT_TRUE(guardar_proyecto(ruta, colegio()));
    EXPECT_TRUE(abrir_proyecto(estado, ruta));
    return ruta;
  }

  // Turns "nothing open" into an empty optional, so that a test can compare the open path, or its
  // absence, with a single EXPECT_EQ.
  std::optional<std::filesystem::path> ruta_abierta() {
    auto abierto = proyecto_abierto(estado);
    if (!abierto) return std::nullopt;
    return abierto->ruta;
  }

  std::vector<std::filesystem::path> archivos() {
    std::vector<std::filesystem::path> nombres;
    // The "datos" folder is skipped because the fixture's own recent-files list lives there.
    // Directory iteration has no fixed order, hence the sort before comparing.
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta.ruta())) {
      if (entrada.path().filename() != "datos") nombres.push_back(entrada.path().filename());
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }
};

TEST_F(ComandosDeProyecto, CrearEscribeUnProyectoNuevoConSuSedePrincipalYLoAbre) {
  // The path is given without an extension, and the command must add it: "curso" becomes
  // "curso.orvi" in the result, the state, the recent list and the disk alike.
  const auto creado = crear(carpeta / "curso");
  ASSERT_TRUE(creado) << creado.error();
  const auto ruta = carpeta / "curso.orvi";
  EXPECT_EQ(creado->ruta, ruta);
  EXPECT_EQ(ruta_abierta(), ruta);
  EXPECT_EQ(recientes().value(), Rutas{ruta});
  EXPECT_EQ(leer_bytes(ruta), texto(creado->proyecto));

  const auto& proyecto = creado->proyecto;
  EXPECT_EQ(proyecto.version, 1u);
  EXPECT_EQ(proyecto.institucion.nombre, "Liceo");
  EXPECT_EQ(proyecto.institucion.tamsa_id, id("60000000-0000-4000-8000-000000000001"));
  EXPECT_EQ(proyecto.anio_lectivo.nombre, "2026");
  // The expected settings pass through the same validation as the stored ones, so the comparison
  // still holds if validation rewrites its argument.
  auto normalizada = semana();
  ASSERT_TRUE(validar_configuracion(normalizada));
  EXPECT_EQ(a_json(proyecto.configuracion, Estilo::archivo), a_json(normalizada, Estilo::archivo));
  ASSERT_EQ(proyecto.sedes.size(), 1u);
  EXPECT_EQ(proyecto.sedes[0].nombre, "Sede principal");
  EXPECT_EQ(proyecto.sedes[0].tamsa_id, std::nullopt);
  // The high half of byte 6 of a UUID holds its version: 0x4A shifted right by 4 gives 4.
  EXPECT_EQ(proyecto.sedes[0].id.bytes[6] >> 4, 4) << "a version 4 id";
  EXPECT_TRUE(proyecto.areas.empty() && proyecto.asignaturas.empty() && proyecto.grupos.empty() &&
              proyecto.docentes.empty() && proyecto.aulas.empty() &&
              proyecto.asignaciones.empty() && proyecto.horario.empty());

  // A second project gets a site of its own id, and replaces the file without asking.
  const auto otro = crear(ruta, "Otro", "2027");
  // This time the path already ends in ".orvi". Reading "Otro" back from `ruta` below shows that
  // the extension was not added twice.
  ASSERT_TRUE(otro);
  EXPECT_NE(otro->proyecto.sedes[0].id, proyecto.sedes[0].id);
  EXPECT_EQ(leer_proyecto(ruta)->institucion.nombre, "Otro");
}

TEST_F(ComandosDeProyecto, CrearRechazaAntesDeEscribirNada) {
  struct Caso {
    std::string colegio, anio;
    bool sin_dias;
    std::string error;
  };
  // The first case has both names blank and expects the school's sentence, which fixes the order
  // of the checks. The second shows that a no-break space counts as blank, and the third has good
  // names, so that the settings alone cause the refusal.
  for (const auto& caso : {
           Caso{" ", "\t", false, "Falta escribir el nombre del colegio."},
           Caso{"Liceo", " \u00A0", false, "Falta escribir el año escolar."},
           Caso{"Liceo", "2026", true, "Elige al menos un día de clase."},
       }) {
    auto configuracion = semana();
    if (caso.sin_dias) configuracion.dias.clear();
    const auto creado = crear_proyecto(estado, carpeta / "curso", {std::nullopt, caso.colegio},
                                       {std::nullopt, caso.anio}, configuracion);
    ASSERT_FALSE(creado);
    EXPECT_EQ(creado.error(), caso.error);
    EXPECT_EQ(archivos(), Rutas{});
    EXPECT_EQ(ruta_abierta(), std::nullopt);
  }
}

TEST_F(ComandosDeProyecto, CrearEnUnaCarpetaQueNoExisteNoAbreNada) {
  const auto abierto = abrir_colegio();
  // The missing parent folder is not created on the way. The write fails, and the project opened
  // before must stay open and stay alone in the recent list.
  const auto creado = crear(carpeta / "falta" / "curso");
  ASSERT_FALSE(creado);
  EXPECT_EQ(creado.error(), "No se pudo guardar en esa carpeta: No such file or directory");
  EXPECT_EQ(ruta_abierta(), abierto);
  EXPECT_EQ(recientes().value(), Rutas{abierto});
}

TEST_F(ComandosDeProyecto, AbrirHaceLaCopiaDeAperturaYGuardaEnLaMismaRuta) {
  const auto primero = abrir_colegio();
  // The extension is ".json" on purpose: saving must keep that path, while the opening copy takes
  // the stem and becomes "curso.orvi.bak".
  const auto ruta = carpeta / "curso.json";
  auto otro = colegio();
  otro.institucion.nombre = "Otro colegio";
  ASSERT_TRUE(guardar_proyecto(ruta, otro));
  // These bytes are taken before opening. The copy must equal them both now and after the save
  // below, since saving must not refresh it.
  const auto original = leer_bytes(ruta);

  const auto abierto = abrir_proyecto(estado, ruta);
  ASSERT_TRUE(abierto) << abierto.error();
  EXPECT_EQ(abierto->ruta, ruta);
  EXPECT_EQ(abierto->proyecto.institucion.nombre, "Otro colegio");
  EXPECT_EQ(ruta_abierta(), ruta) << "the second file replaces the first";
  EXPECT_TRUE(leer_bytes(carpeta / "curso.orvi.bak") == original);
  EXPECT_EQ(recientes().value(), (Rutas{ruta, primero}));

  ASSERT_TRUE(restaurar_proyecto(estado, colegio()));
  EXPECT_EQ(leer_bytes(ruta), texto(colegio()));
  EXPECT_TRUE(leer_bytes(carpeta / "curso.orvi.bak") == original);
  // The exact listing also proves that saving left no temporary file behind.
  EXPECT_EQ(archivos(), (Rutas{"2025.orvi", "2025.orvi.bak", "curso.json", "curso.orvi.bak"}));
}

TEST_F(ComandosDeProyecto, UnArchivoMasNuevoNoSeAbreYNoCambiaNada) {
  const auto abierto = abrir_colegio();
  auto nuevo = colegio();
  // Version 1 is what a new project gets, so 2 stands for a later format. The text is written raw,
  // without going through `guardar_proyecto`.
  nuevo.version = 2;
  const auto ruta = carpeta / "nuevo.orvi";
  escribir_bytes(ruta, texto(nuevo));
  const auto abrir = abrir_proyecto(estado, ruta);
  ASSERT_FALSE(abrir);
  EXPECT_EQ(abrir.error(),
            "Este archivo se hizo con una versión más nueva de Orvi. Actualiza Orvi.");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "nuevo.orvi.bak"));
  EXPECT_EQ(ruta_abierta(), abierto);
  EXPECT_EQ(recientes().value(), Rutas{abierto});
}

TEST_F(ComandosDeProyecto, EnUnaCarpetaDeSoloLecturaAbrePeroElPrimerCambioNoSeGuarda) {
  const auto ruta = carpeta / "curso.orvi";
  ASSERT_TRUE(guardar_proyecto(ruta, colegio()));
  DiscoQueFalla solo_lectura;
  // `Paso::abrir` covers direct writes and temporary files but not reading, so the project loads
  // while its copy cannot be made. The file is saved before this disk is installed, or the setup
  // itself would fail.
  solo_lectura.fallan = {Paso::abrir};
  DiscoEnUso en_uso(solo_lectura);
  ASSERT_TRUE(abrir_proyecto(estado, ruta));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "curso.orvi.bak"));
  const auto restaurado = restaurar_proyecto(estado, colegio());
  ASSERT_FALSE(restaurado);
  EXPECT_EQ(restaurado.error(), "No se pudo guardar en esa carpeta: Permission denied");
}

TEST_F(ComandosDeProyecto, ConElCerrojoEnvenenadoAbrirDejaSuCopiaPeroNoAbre) {
  const auto abierto = abrir_colegio();
  envenenar(estado);
  const auto ruta = carpeta / "otro.orvi";
  ASSERT_TRUE(guardar_proyecto(ruta, colegio()));

  // The copy and the recent list are written before the state is changed, so both already show the
  // new file when the lock refuses. The open project stays the first one.
  const auto abrir = abrir_proyecto(estado, ruta);
  ASSERT_FALSE(abrir);
  EXPECT_EQ(abrir.error(), "Error interno.");
  EXPECT_TRUE(std::filesystem::exists(carpeta / "otro.orvi.bak"));
  EXPECT_EQ(recientes().value(), (Rutas{ruta, abierto}));
  EXPECT_EQ(estado.actual.bloquear()->value().ruta, abierto);

  const auto creado = crear(carpeta / "nuevo");
  ASSERT_FALSE(creado);
  EXPECT_EQ(creado.error(), "Error interno.");
  // Creation follows the same order: the file is on disk although the command answers with an
  // error.
  EXPECT_TRUE(std::filesystem::exists(carpeta / "nuevo.orvi"));
  const auto anio = preparar_anio_nuevo(estado, ruta, carpeta / "2026", "2026", true);
  ASSERT_FALSE(anio);
  EXPECT_EQ(anio.error(), "Error interno.");
  EXPECT_EQ(estado.actual.bloquear()->value().ruta, abierto);
}

TEST_F(ComandosDeProyecto, RestaurarGuardaLaInstantaneaTalComoLlega) {
  const auto ruta = abrir_colegio();
  // With nothing in `fallan` this disk works normally and just counts replacements. It is
  // installed after `abrir_colegio`, so the saves of the setup are not counted.
  DiscoQueFalla contador;
  DiscoEnUso en_uso(contador);

  // An identical snapshot is still saved and replied whole.
  const auto igual = restaurar_proyecto(estado, colegio());
  ASSERT_TRUE(igual) << igual.error();
  EXPECT_EQ(contador.reemplazos, 1);
  EXPECT_EQ(texto(*igual), texto(colegio()));

  auto instantanea = colegio();
  // An older version number must come back as 0, in the reply and on disk, and not be raised to
  // the current one.
  instantanea.version = 0;
  instantanea.horario.clear();
  const auto restaurado = restaurar_proyecto(estado, instantanea);
  ASSERT_TRUE(restaurado) << restaurado.error();
  EXPECT_EQ(restaurado->version, 0u);
  EXPECT_EQ(leer_bytes(ruta), texto(instantanea));
  EXPECT_EQ(ruta_abierta(), ruta);

  // A version that no opening would read is not written: the file stays one that opens.
  const auto antes = leer_bytes(ruta);
  auto mas_nueva = instantanea;
  mas_nueva.version = 7;
  const auto rechazada = restaurar_proyecto(estado, mas_nueva);
  ASSERT_FALSE(rechazada);
  EXPECT_TRUE(leer_bytes(ruta) == antes);
  // Memory is checked as well as disk, because a refused snapshot must change neither of them.
  EXPECT_EQ(texto(proyecto_abierto(estado)->proyecto), antes);

  auto sin_dias = colegio();
  sin_dias.configuracion.dias.clear();
  const auto rechazado = restaurar_proyecto(estado, sin_dias);
  ASSERT_FALSE(rechazado);
  EXPECT_EQ(rechazado.error(), "Elige al menos un día de clase.");
  EXPECT_TRUE(leer_bytes(ruta) == antes);
  EXPECT_EQ(texto(proyecto_abierto(estado)->proyecto), antes);

  ASSERT_TRUE(cerrar_proyecto(estado));
  const auto cerrado = restaurar_proyecto(estado, colegio());
  ASSERT_FALSE(cerrado);
  EXPECT_EQ(cerrado.error(), "No hay ningún horario abierto.");
}

}  // namespace
}  // namespace orvi::prueba

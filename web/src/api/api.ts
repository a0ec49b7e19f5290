import { puente, textoDeFallo } from './puente';
import type {
  AnioLectivo,
  Clase,
  Configuracion,
  Dia,
  Elemento,
  Id,
  Institucion,
  JornadaCalculada,
  Opciones,
  PlanJornada,
  Problema,
  Proyecto,
  ProyectoAbierto,
  RespuestaGenerar,
  ResultadoCarga,
  ResultadoExportarTamsa,
  TipoElemento,
} from './tipos';

/**
 * Sends one command and settles with its reply, or fails with an `Error` whose message is the
 * back end's text, unchanged, so that callers can show it as it stands.
 */
async function invocar<T>(comando: string, argumentos: Record<string, unknown> = {}): Promise<T> {
  try {
    return (await puente().invocar(comando, argumentos)) as T;
  } catch (fallo) {
    throw new Error(textoDeFallo(fallo));
  }
}

/** One method per back-end command: the only place where command names and argument keys are written. */
export const api = {
  recientes: () => invocar<string[]>('recientes'),
  archivoInicial: () => invocar<string | null>('archivo_inicial'),
  calcularJornada: (plan: PlanJornada) => invocar<JornadaCalculada>('calcular_jornada', { plan }),
  crearProyecto: (
    ruta: string,
    institucion: Institucion,
    anio_lectivo: AnioLectivo,
    configuracion: Configuracion,
  ) => invocar<ProyectoAbierto>('crear_proyecto', { ruta, institucion, anio_lectivo, configuracion }),
  abrirProyecto: (ruta: string) => invocar<ProyectoAbierto>('abrir_proyecto', { ruta }),
  cerrarProyecto: () => invocar<null>('cerrar_proyecto'),
  actualizarDatosGenerales: (
    institucion: Institucion,
    anio_lectivo: AnioLectivo,
    configuracion: Configuracion,
  ) => invocar<Proyecto>('actualizar_datos_generales', { institucion, anio_lectivo, configuracion }),
  guardarElemento: (elemento: Elemento) => invocar<Proyecto>('guardar_elemento', { elemento }),
  eliminarElemento: (tipo: TipoElemento, id: Id) => invocar<Proyecto>('eliminar_elemento', { tipo, id }),
  restaurarProyecto: (proyecto: Proyecto) => invocar<Proyecto>('restaurar_proyecto', { proyecto }),
  nuevoAnio: (origen: string, ruta: string, anio: string, conservar_asignaciones: boolean) =>
    invocar<ProyectoAbierto>('nuevo_anio', { origen, ruta, anio, conservar_asignaciones }),
  crearPlantilla: (ruta: string) => invocar<null>('crear_plantilla', { ruta }),
  cargarPlantilla: (ruta: string) => invocar<ResultadoCarga>('cargar_plantilla', { ruta }),
  revisarHorario: () => invocar<Problema[]>('revisar_horario'),
  colocarClase: (asignacion_id: Id, dia: Dia, hora: number) =>
    invocar<Proyecto>('colocar_clase', { asignacion_id, dia, hora }),
  moverClase: (id: Id, dia: Dia, hora: number, intercambiar_con: Id | null = null) =>
    invocar<Proyecto>('mover_clase', { id, dia, hora, intercambiar_con }),
  quitarClase: (id: Id) => invocar<Proyecto>('quitar_clase', { id }),
  fijarClase: (id: Id, fijada: boolean) => invocar<Proyecto>('fijar_clase', { id, fijada }),
  cambiarAulaClase: (id: Id, aula_id: Id | null) => invocar<Proyecto>('cambiar_aula_clase', { id, aula_id }),
  vaciarHorario: (conservar_fijadas: boolean) => invocar<Proyecto>('vaciar_horario', { conservar_fijadas }),
  reemplazarHorario: (horario: Clase[]) => invocar<Proyecto>('reemplazar_horario', { horario }),
  generarHorario: (segundos: number) => invocar<RespuestaGenerar>('generar_horario', { segundos }),
  detenerGeneracion: () => invocar<null>('detener_generacion'),
  exportarPdf: (ruta: string, opciones: Opciones) => invocar<number>('exportar_pdf', { ruta, opciones }),
  exportarExcel: (ruta: string, opciones: Opciones) => invocar<number>('exportar_excel', { ruta, opciones }),
  importarTamsa: (ruta: string) => invocar<ResultadoCarga>('importar_tamsa', { ruta }),
  exportarTamsa: (ruta: string) => invocar<ResultadoExportarTamsa>('exportar_tamsa', { ruta }),
};

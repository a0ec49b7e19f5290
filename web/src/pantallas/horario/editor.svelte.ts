import { api } from '../../api/api';
import type { Clase, Dia, Id, Problema, Proyecto } from '../../api/tipos';
import { cambiarHorario } from '../../estado/cambios';
import { preguntar } from '../../estado/escritorio';
import { proyectoActual } from '../../estado/sesion.svelte';
import { diasEnOrden } from '../../reglas/dias';
import { indices } from '../../reglas/indices';
import { jornadaDeAsignacion, type Jornada } from '../../reglas/jornadas';
import {
  avanceDeVista,
  claveCelda,
  clasesVisibles,
  entidadesDeVista,
  jornadasDeEntidad,
  marcasDeProblemas,
  marcasDelDocente,
  pertenece,
  pistasDeSeleccion,
  type Seleccion,
  type Vista,
} from './horario';

interface Arrastre {
  /** The selection before the drag began. */
  antes: Seleccion | null;
  /** It was dropped on the grid or «Por poner», and the drop's command is on its way. */
  soltado: boolean;
}

function claseDe(proyecto: Proyecto, seleccion: Seleccion | null): Clase | undefined {
  return seleccion?.claseId ? proyecto.horario.find((clase) => clase.id === seleccion.claseId) : undefined;
}

/**
 * The timetable editor's own state, made afresh each time the screen is shown. The project is
 * read from `sesion` and never copied; every change is one command whose reply replaces it.
 */
export class EditorHorario {
  vista = $state<Vista>('grupo');
  elegidos = $state<Record<Vista, Id | null>>({ grupo: null, docente: null, aula: null });
  jornadaElegida = $state<Id | null>(null);
  seleccion = $state<Seleccion | null>(null);
  celdaArrastre = $state<string | null>(null);
  /**
   * The drag that began in this screen, while it lasts, and until the command of its drop has
   * answered. Only such a drag is taken by the grid and «Por poner»: one from outside the page
   * (a file from the file manager) never began here.
   */
  arrastre = $state.raw<Arrastre | null>(null);
  problemas = $state.raw<Problema[]>([]);

  proyecto: Proyecto = $derived(proyectoActual());
  dias = $derived(diasEnOrden(this.proyecto.configuracion.dias));
  entidades = $derived(entidadesDeVista(this.proyecto, this.vista));
  entidad = $derived(
    this.entidades.find((entidad) => entidad.id === this.elegidos[this.vista]) ?? this.entidades[0] ?? null,
  );
  jornadas = $derived(jornadasDeEntidad(this.proyecto, this.vista, this.entidad?.id ?? null));
  jornada: Jornada = $derived(
    this.jornadas.find((jornada) => jornada.id === this.jornadaElegida) ?? (this.jornadas[0] as Jornada),
  );
  celdas = $derived(
    this.entidad
      ? clasesVisibles(this.proyecto, this.vista, this.entidad.id, this.jornada)
      : new Map<string, Clase[]>(),
  );
  avance = $derived(
    this.entidad ? avanceDeVista(this.proyecto, this.vista, this.entidad.id, this.jornada) : null,
  );
  marcasDocente = $derived(
    this.vista === 'docente' && this.entidad
      ? marcasDelDocente(this.proyecto, this.entidad.id, this.jornada)
      : null,
  );
  marcas = $derived(marcasDeProblemas(this.problemas));
  graves = $derived(this.problemas.filter((problema) => problema.grave).length);
  pistas = $derived(pistasDeSeleccion(this.proyecto, this.seleccion, this.jornada));
  claseElegida = $derived(claseDe(this.proyecto, this.seleccion));
  /**
   * The selection as the layout shows it. A drag selects what it carries, which would put the
   * class's card above «Por poner» and move the card the pointer is heading for; during a drag
   * the layout keeps the selection from before it, and takes the new one once the drop is done.
   */
  seleccionMostrada = $derived(this.arrastre ? this.arrastre.antes : this.seleccion);
  claseMostrada = $derived(claseDe(this.proyecto, this.seleccionMostrada));

  constructor() {
    // The review follows the project: asked when the screen is shown and after every change.
    $effect(() => {
      void this.proyecto;
      api
        .revisarHorario()
        .then((problemas) => (this.problemas = problemas))
        .catch(() => {
          // A review that does not arrive leaves the last one shown.
        });
    });
    // A selection whose assignment or class has gone (after an undo, say) is dropped.
    $effect(() => {
      const seleccion = this.seleccion;
      if (!seleccion) return;
      const mapas = indices(this.proyecto);
      if (!mapas.asignaciones.has(seleccion.asignacionId) || (seleccion.claseId && !this.claseElegida)) {
        this.seleccion = null;
      }
    });
  }

  cambiarVista(vista: Vista): void {
    this.vista = vista;
    this.seleccion = null;
  }

  elegirEntidad(id: Id): void {
    this.elegidos[this.vista] = id;
  }

  /** Chooses the entity before or after the one shown, wrapping round the list. */
  pasarEntidad(paso: 1 | -1): void {
    const lista = this.entidades;
    if (lista.length === 0) return;
    const posicion = lista.findIndex((entidad) => entidad.id === this.entidad?.id);
    const siguiente = lista[(posicion + paso + lista.length) % lista.length];
    if (siguiente) this.elegirEntidad(siguiente.id);
  }

  elegirJornada(id: Id | null): void {
    this.jornadaElegida = id;
    this.seleccion = null;
  }

  /** Takes a class or a pending assignment, or lets it go when it was the one taken. */
  alternar(seleccion: Seleccion): void {
    const igual =
      this.seleccion?.asignacionId === seleccion.asignacionId &&
      this.seleccion?.claseId === seleccion.claseId;
    this.seleccion = igual ? null : seleccion;
  }

  empezarArrastre(seleccion: Seleccion): void {
    this.arrastre = { antes: this.seleccion, soltado: false };
    this.seleccion = seleccion;
  }

  /** The drag has ended; a drop whose command is on its way keeps the layout until it answers. */
  terminarArrastre(): void {
    this.celdaArrastre = null;
    if (!this.arrastre?.soltado) this.arrastre = null;
  }

  /** A drop on a cell places what this screen's drag carries, as a placing button does. */
  soltarEnCelda(dia: Dia, hora: number): Promise<void> {
    return this.#alSoltar(() => this.colocarEn(dia, hora));
  }

  /** A drop on «Por poner» takes the dragged class out of the timetable. */
  soltarEnPorPoner(): Promise<void> {
    const clase = this.claseElegida;
    return this.#alSoltar(async () => {
      if (clase) await this.quitar(clase.id);
    });
  }

  async #alSoltar(cambio: () => Promise<void>): Promise<void> {
    if (!this.arrastre) return;
    const arrastre = { ...this.arrastre, soltado: true };
    this.arrastre = arrastre;
    this.celdaArrastre = null;
    try {
      await cambio();
    } finally {
      if (this.arrastre === arrastre) this.arrastre = null;
    }
  }

  async colocarEn(dia: Dia, hora: number): Promise<void> {
    const seleccion = this.seleccion;
    if (!seleccion) return;
    if (seleccion.claseId) {
      const clase = this.proyecto.horario.find((otra) => otra.id === seleccion.claseId);
      if (clase && clase.dia === dia && clase.hora === hora) return;
      const enLaCelda = this.celdas.get(claveCelda(dia, hora)) ?? [];
      const pareja =
        enLaCelda.length === 1 && enLaCelda[0]?.id !== seleccion.claseId ? enLaCelda[0]?.id : null;
      if (await cambiarHorario(() => api.moverClase(seleccion.claseId as Id, dia, hora, pareja ?? null))) {
        this.seleccion = null;
      }
      return;
    }
    if (!(await cambiarHorario(() => api.colocarClase(seleccion.asignacionId, dia, hora)))) return;
    // The same assignment stays taken while it still has hours to place, so the next goes at once.
    const sigue = this.avance?.pendientes.some(
      (pendiente) => pendiente.asignacion.id === seleccion.asignacionId,
    );
    if (!sigue && this.seleccion === seleccion) this.seleccion = null;
  }

  async quitar(id: Id): Promise<void> {
    if (await cambiarHorario(() => api.quitarClase(id), 'Clase quitada del horario')) this.seleccion = null;
  }

  fijar(clase: Clase): void {
    void cambiarHorario(() => api.fijarClase(clase.id, !clase.fijada));
  }

  cambiarAula(clase: Clase, aulaId: Id | null): void {
    void cambiarHorario(() => api.cambiarAulaClase(clase.id, aulaId));
  }

  async vaciar(): Promise<void> {
    const si = await preguntar({
      titulo: 'Vaciar horario',
      mensaje:
        '¿Quitar todas las clases del horario? Las clases fijadas se conservan. Puedes deshacerlo con Ctrl+Z.',
      tipo: 'advertencia',
      si: 'Sí, vaciar',
      no: 'No',
    });
    if (si) await cambiarHorario(() => api.vaciarHorario(true), 'Horario vacío');
  }

  /** Shows the first class of a problem, in its main group's view when the entity shown lacks it. */
  irAProblema(problema: Problema): void {
    const clase = this.proyecto.horario.find((otra) => otra.id === problema.clases[0]);
    const asignacion = clase && indices(this.proyecto).asignaciones.get(clase.asignacion_id);
    if (!clase || !asignacion) return;
    if (!this.entidad || !pertenece(this.proyecto, this.vista, this.entidad.id, asignacion, clase)) {
      this.vista = 'grupo';
      this.elegidos.grupo = asignacion.grupo_id;
    }
    this.jornadaElegida = jornadaDeAsignacion(this.proyecto, asignacion).id;
    this.seleccion = { asignacionId: asignacion.id, claseId: clase.id };
  }
}

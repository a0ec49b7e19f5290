import type { Configuracion, Id, OtraJornada, Proyecto } from '../../api/tipos';
import { nuevoId } from '../../reglas/ids';

/** A further jornada with no periods yet, named after its place: the first one added is "Jornada 2". */
export function nuevaJornada(configuracion: Pick<Configuracion, 'otras_jornadas'>): OtraJornada {
  return {
    id: nuevoId(),
    nombre: `Jornada ${configuracion.otras_jornadas.length + 2}`,
    horas: [],
    recreos: [],
  };
}

/** Why a further jornada cannot be removed yet, or null when no group of the project uses it. */
export function motivoParaNoQuitar(proyecto: Proyecto, jornadaId: Id): string | null {
  const enUso = proyecto.grupos.filter((grupo) => grupo.jornada_id === jornadaId).length;
  return enUso > 0
    ? `Hay ${enUso} grupo(s) en esta jornada. Cámbialos a otra jornada en «Grupos» antes de quitarla.`
    : null;
}

/** What a site holds, as its row in the list of sites says it. */
export function contenidoDeSede(proyecto: Proyecto, sedeId: Id): string {
  const grupos = proyecto.grupos.filter((grupo) => grupo.sede_id === sedeId).length;
  const aulas = proyecto.aulas.filter((aula) => aula.sede_id === sedeId).length;
  return `${grupos} grupos · ${aulas} aulas`;
}

import type { Aula, Proyecto } from '../../api/tipos';
import { nuevoId } from '../../reglas/ids';
import { nombreGrupo } from '../../reglas/nombres';
import { ordenarPor } from '../../reglas/textos';

/** A new room of the project's first site. */
export function nuevaAula(proyecto: Proyecto, especial: boolean): Aula {
  return { id: nuevoId(), tamsa_id: null, sede_id: proyecto.sedes[0]?.id ?? '', nombre: '', especial };
}

/** The rooms of a site, normal ones first, each kind sorted by name. */
export function aulasDeSede(proyecto: Proyecto, sedeId: string): Aula[] {
  const deLaSede = proyecto.aulas.filter((aula) => aula.sede_id === sedeId);
  const porNombre = (lista: Aula[]) => ordenarPor(lista, (aula) => aula.nombre);
  return [
    ...porNombre(deLaSede.filter((aula) => !aula.especial)),
    ...porNombre(deLaSede.filter((aula) => aula.especial)),
  ];
}

/** What uses a room: the subjects for a special room, the groups for a normal one; "—" for nothing. */
export function quienesUsanAula(proyecto: Proyecto, aula: Aula): string {
  const nombres = aula.especial
    ? proyecto.asignaturas
        .filter((asignatura) => asignatura.aulas_especiales.includes(aula.id))
        .map((asignatura) => asignatura.nombre)
    : proyecto.grupos.filter((grupo) => grupo.aula_id === aula.id).map(nombreGrupo);
  return nombres.join(', ') || '—';
}

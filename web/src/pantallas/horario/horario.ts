// What the timetable editor shows, derived from the project: the entities of a view, their
// jornadas, the classes of each cell, the pending hours, the teacher's marks, the problem marks
// of the classes and the hints of the cells for a selection.

import DoorOpen from '@lucide/svelte/icons/door-open';
import User from '@lucide/svelte/icons/user';
import Users from '@lucide/svelte/icons/users';
import type { Component } from 'svelte';
import type { Asignacion, Clase, Dia, Franja, Id, Problema, Proyecto } from '../../api/tipos';
import {
  docentesDeAsignacion,
  gruposDeAsignacion,
  incluyeDocente,
  incluyeGrupo,
  nombresDeDocentes,
  nombresDeGrupos,
} from '../../reglas/asignaciones';
import { indices } from '../../reglas/indices';
import {
  horasSeCruzan,
  jornadaDeAsignacion,
  jornadaDelGrupo,
  jornadaPorId,
  listaJornadas,
  type Jornada,
} from '../../reglas/jornadas';
import { nombreDocente, nombreGrupo, ordenarGrupos } from '../../reglas/nombres';
import { compararTexto, ordenarPor } from '../../reglas/textos';

export type Vista = 'grupo' | 'docente' | 'aula';

export const VISTAS: readonly { id: Vista; nombre: string; icono: Component }[] = [
  { id: 'grupo', nombre: 'Grupos', icono: Users },
  { id: 'docente', nombre: 'Docentes', icono: User },
  { id: 'aula', nombre: 'Aulas', icono: DoorOpen },
];

/** What the user has taken: an assignment, and for a placed class the class too. */
export interface Seleccion {
  asignacionId: Id;
  claseId: Id | null;
}

export type Pista = 'libre' | 'ocupado' | 'evitar' | 'no_puede';

export type MarcaProblema = 'grave' | 'aviso';

/** A cell is addressed by day and period index: "martes|1". */
export function claveCelda(dia: Dia, hora: number): string {
  return `${dia}|${hora}`;
}

export interface Entidad {
  id: Id;
  nombre: string;
}

export function entidadesDeVista(proyecto: Proyecto, vista: Vista): Entidad[] {
  switch (vista) {
    case 'grupo':
      return ordenarGrupos(proyecto.grupos).map((grupo) => ({ id: grupo.id, nombre: nombreGrupo(grupo) }));
    case 'docente':
      return ordenarPor(
        proyecto.docentes.map((docente) => ({ id: docente.id, nombre: nombreDocente(docente) })),
        (entidad) => entidad.nombre,
      );
    case 'aula':
      return ordenarPor(proyecto.aulas, (aula) => aula.nombre).map((aula) => ({
        id: aula.id,
        nombre: aula.nombre,
      }));
  }
}

/** Whether an assignment (or one of its classes, when given) belongs to the entity shown. */
export function pertenece(
  proyecto: Proyecto,
  vista: Vista,
  entidad: Id,
  asignacion: Asignacion,
  clase?: Clase,
): boolean {
  switch (vista) {
    case 'grupo':
      return incluyeGrupo(asignacion, entidad);
    case 'docente':
      return incluyeDocente(asignacion, entidad);
    case 'aula': {
      if (clase) return clase.aula_id === entidad;
      const mapas = indices(proyecto);
      return (
        (mapas.asignaturas.get(asignacion.asignatura_id)?.aulas_especiales.includes(entidad) ?? false) ||
        mapas.grupos.get(asignacion.grupo_id)?.aula_id === entidad
      );
    }
  }
}

/** The jornadas among which the user may choose for an entity, principal first. */
export function jornadasDeEntidad(proyecto: Proyecto, vista: Vista, entidad: Id | null): Jornada[] {
  const todas = listaJornadas(proyecto.configuracion);
  const principal = todas.slice(0, 1);
  if (entidad === null || todas.length === 1) return principal;
  if (vista === 'grupo') return [jornadaDelGrupo(proyecto, entidad)];
  const mapas = indices(proyecto);
  const usadas = new Set<Id | null>();
  for (const asignacion of proyecto.asignaciones) {
    if (pertenece(proyecto, vista, entidad, asignacion))
      usadas.add(jornadaDeAsignacion(proyecto, asignacion).id);
  }
  for (const clase of proyecto.horario) {
    const asignacion = mapas.asignaciones.get(clase.asignacion_id);
    if (asignacion && pertenece(proyecto, vista, entidad, asignacion, clase)) {
      usadas.add(jornadaDeAsignacion(proyecto, asignacion).id);
    }
  }
  const elegidas = todas.filter((jornada) => usadas.has(jornada.id));
  return elegidas.length > 0 ? elegidas : principal;
}

/** The classes of the entity in the jornada shown, by cell, in the order of the timetable. */
export function clasesVisibles(
  proyecto: Proyecto,
  vista: Vista,
  entidad: Id,
  jornada: Jornada,
): Map<string, Clase[]> {
  const mapas = indices(proyecto);
  const celdas = new Map<string, Clase[]>();
  for (const clase of proyecto.horario) {
    const asignacion = mapas.asignaciones.get(clase.asignacion_id);
    if (!asignacion || !pertenece(proyecto, vista, entidad, asignacion, clase)) continue;
    if (jornadaDeAsignacion(proyecto, asignacion).id !== jornada.id) continue;
    const clave = claveCelda(clase.dia, clase.hora);
    const lista = celdas.get(clave);
    if (lista) lista.push(clase);
    else celdas.set(clave, [clase]);
  }
  return celdas;
}

export interface Pendiente {
  asignacion: Asignacion;
  faltan: number;
}

export interface Avance {
  pendientes: Pendiente[];
  puestas: number;
  total: number;
}

/** The hours still to place for the assignments of the view, and the view's progress. */
export function avanceDeVista(proyecto: Proyecto, vista: Vista, entidad: Id, jornada: Jornada): Avance {
  const puestasPorAsignacion = new Map<Id, number>();
  for (const clase of proyecto.horario) {
    puestasPorAsignacion.set(clase.asignacion_id, (puestasPorAsignacion.get(clase.asignacion_id) ?? 0) + 1);
  }
  const { asignaturas } = indices(proyecto);
  const pendientes: Pendiente[] = [];
  let puestas = 0;
  let total = 0;
  for (const asignacion of proyecto.asignaciones) {
    if (!pertenece(proyecto, vista, entidad, asignacion)) continue;
    if (jornadaDeAsignacion(proyecto, asignacion).id !== jornada.id) continue;
    const colocadas = puestasPorAsignacion.get(asignacion.id) ?? 0;
    total += asignacion.intensidad_horaria;
    puestas += Math.min(colocadas, asignacion.intensidad_horaria);
    if (asignacion.intensidad_horaria > colocadas) {
      pendientes.push({ asignacion, faltan: asignacion.intensidad_horaria - colocadas });
    }
  }
  const nombre = (pendiente: Pendiente) => asignaturas.get(pendiente.asignacion.asignatura_id)?.nombre ?? '';
  pendientes.sort((a, b) => compararTexto(nombre(a), nombre(b)));
  return { pendientes, puestas, total };
}

/** The cells of the jornada shown that one of the slots overlaps in clock time. */
function celdasDeFranjas(
  proyecto: Proyecto,
  franjas: readonly Franja[],
  jornada: Jornada,
  dias: readonly Dia[],
): Set<string> {
  const celdas = new Set<string>();
  for (const franja of franjas) {
    if (!dias.includes(franja.dia)) continue;
    const propia = jornadaPorId(proyecto.configuracion, franja.jornada);
    jornada.horas.forEach((_, hora) => {
      if (horasSeCruzan(propia, franja.hora, jornada, hora)) celdas.add(claveCelda(franja.dia, hora));
    });
  }
  return celdas;
}

export interface MarcasDocente {
  noPuede: Set<string>;
  evitar: Set<string>;
}

/** The shown teacher's own marks: the cells when the teacher cannot teach or would rather not. */
export function marcasDelDocente(proyecto: Proyecto, docenteId: Id, jornada: Jornada): MarcasDocente {
  const docente = indices(proyecto).docentes.get(docenteId);
  const dias = proyecto.configuracion.dias;
  return {
    noPuede: celdasDeFranjas(proyecto, docente?.no_disponible ?? [], jornada, dias),
    evitar: celdasDeFranjas(proyecto, docente?.evitar ?? [], jornada, dias),
  };
}

/** "grave" from any grave problem, else "aviso" from any other problem that names the class. */
export function marcasDeProblemas(problemas: readonly Problema[]): Map<Id, MarcaProblema> {
  const marcas = new Map<Id, MarcaProblema>();
  for (const problema of problemas) {
    for (const id of problema.clases) {
      if (problema.grave) marcas.set(id, 'grave');
      else if (!marcas.has(id)) marcas.set(id, 'aviso');
    }
  }
  return marcas;
}

/**
 * The hint of every cell for the selection, or null when it has none (nothing selected, its
 * assignment gone, or an assignment of another jornada). Rooms play no part.
 */
export function pistasDeSeleccion(
  proyecto: Proyecto,
  seleccion: Seleccion | null,
  jornada: Jornada,
): Map<string, Pista> | null {
  if (!seleccion) return null;
  const mapas = indices(proyecto);
  const elegida = mapas.asignaciones.get(seleccion.asignacionId);
  if (!elegida || jornadaDeAsignacion(proyecto, elegida).id !== jornada.id) return null;

  const dias = proyecto.configuracion.dias;
  const docentes = docentesDeAsignacion(elegida).flatMap((id) => {
    const docente = mapas.docentes.get(id);
    return docente ? [docente] : [];
  });
  const grupos = gruposDeAsignacion(elegida);
  const noPuede = celdasDeFranjas(
    proyecto,
    docentes.flatMap((docente) => docente.no_disponible),
    jornada,
    dias,
  );
  const evitar = celdasDeFranjas(
    proyecto,
    docentes.flatMap((docente) => docente.evitar),
    jornada,
    dias,
  );
  const ocupado = new Set<string>();
  for (const clase of proyecto.horario) {
    if (clase.id === seleccion.claseId) continue;
    const asignacion = mapas.asignaciones.get(clase.asignacion_id);
    if (!asignacion) continue;
    const relacionada =
      grupos.some((grupo) => incluyeGrupo(asignacion, grupo)) ||
      docentes.some((docente) => incluyeDocente(asignacion, docente.id));
    if (!relacionada) continue;
    const suya = jornadaDeAsignacion(proyecto, asignacion);
    jornada.horas.forEach((_, hora) => {
      if (horasSeCruzan(suya, clase.hora, jornada, hora)) ocupado.add(claveCelda(clase.dia, hora));
    });
  }

  const pistas = new Map<string, Pista>();
  for (const dia of dias) {
    jornada.horas.forEach((_, hora) => {
      const clave = claveCelda(dia, hora);
      pistas.set(
        clave,
        noPuede.has(clave)
          ? 'no_puede'
          : ocupado.has(clave)
            ? 'ocupado'
            : evitar.has(clave)
              ? 'evitar'
              : 'libre',
      );
    });
  }
  return pistas;
}

export interface EtiquetaClase {
  abrev: string;
  color: string;
  linea: string;
  completo: string;
}

/** What a class button shows; its second line depends on the view. */
export function etiquetaDeClase(
  proyecto: Proyecto,
  vista: Vista,
  clase: Clase,
  asignacion: Asignacion,
): EtiquetaClase {
  const mapas = indices(proyecto);
  const asignatura = mapas.asignaturas.get(asignacion.asignatura_id);
  const aula = clase.aula_id ? mapas.aulas.get(clase.aula_id) : undefined;
  const abreviaturas = docentesDeAsignacion(asignacion)
    .map((id) => mapas.docentes.get(id)?.abreviatura ?? '')
    .filter((abreviatura) => abreviatura !== '')
    .join('+');
  const grupos = nombresDeGrupos(proyecto, asignacion);
  const partes = {
    grupo: [abreviaturas, aula?.nombre ?? ''],
    docente: [grupos, aula?.nombre ?? ''],
    aula: [grupos, abreviaturas],
  }[vista];
  const completo = `${asignatura?.nombre ?? ''} — ${grupos} — ${nombresDeDocentes(proyecto, asignacion)}`;
  return {
    abrev: asignatura?.abreviatura ?? '?',
    color: asignatura?.color ?? '#ddd',
    linea: partes.filter((parte) => parte !== '').join(' · '),
    completo: aula ? `${completo} — ${aula.nombre}` : completo,
  };
}

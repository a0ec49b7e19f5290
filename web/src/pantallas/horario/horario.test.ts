import { describe, expect, it } from 'vitest';
import type { Asignatura } from '../../api/tipos';
import { listaJornadas } from '../../reglas/jornadas';
import { asignacion, clase, configuracion, docente, grupo, hora, proyecto } from '../../pruebas/proyecto';
import {
  avanceDeVista,
  clasesVisibles,
  etiquetaDeClase,
  jornadasDeEntidad,
  marcasDeProblemas,
  marcasDelDocente,
  pistasDeSeleccion,
} from './horario';

const materia = (id: string, nombre: string, abreviatura: string): Asignatura => ({
  id,
  tamsa_id: null,
  area_id: null,
  nombre,
  abreviatura,
  color: '#f4a259',
  aulas_especiales: [],
  preferencia: 'ninguna',
});

// The principal jornada runs 07:00–13:00 in 55-minute periods; "tarde" starts at 07:30.
const tarde = {
  id: 'tarde',
  nombre: 'Tarde',
  horas: [hora('07:30', '08:25'), hora('08:25', '09:20')],
  recreos: [],
};

function colegio() {
  return proyecto({
    configuracion: configuracion({ otras_jornadas: [tarde] }),
    asignaturas: [materia('mat', 'Matemáticas', 'MAT'), materia('ing', 'Inglés', 'ING')],
    grupos: [grupo('g1', '6º', 'A'), grupo('g2', '6º', 'B'), grupo('g3', '1º', 'A', { jornada_id: 'tarde' })],
    docentes: [
      docente('d1', 'Ana', 'Ruiz', {
        abreviatura: 'AR',
        no_disponible: [{ dia: 'lunes', hora: 0, jornada: 'tarde' }],
        evitar: [{ dia: 'martes', hora: 2 }],
      }),
      docente('d2', 'Luis', 'Paz', { abreviatura: 'LP' }),
    ],
    aulas: [{ id: 'lab', tamsa_id: null, sede_id: 'sede', nombre: 'Lab', especial: true }],
    asignaciones: [
      asignacion('a1', {
        asignatura_id: 'mat',
        grupo_id: 'g1',
        docente_id: 'd1',
        grupos_extra: ['g2'],
        intensidad_horaria: 3,
      }),
      asignacion('a2', {
        asignatura_id: 'ing',
        grupo_id: 'g2',
        docente_id: 'd2',
        docentes_extra: ['d1'],
        intensidad_horaria: 2,
      }),
      asignacion('a3', { asignatura_id: 'mat', grupo_id: 'g3', docente_id: 'd1', intensidad_horaria: 2 }),
    ],
    horario: [
      clase('c1', 'a1', 'lunes', 1, { aula_id: 'lab' }),
      clase('c2', 'a2', 'lunes', 3),
      clase('c3', 'a3', 'martes', 0),
    ],
  });
}

describe('what the grid shows', () => {
  it('shows a shared class in both groups, only under its main group’s jornada', () => {
    const p = colegio();
    const principal = listaJornadas(p.configuracion)[0]!;
    expect([...clasesVisibles(p, 'grupo', 'g2', principal).keys()].sort()).toEqual(['lunes|1', 'lunes|3']);
    expect(clasesVisibles(p, 'grupo', 'g3', principal).size).toBe(0);
    expect(
      clasesVisibles(p, 'grupo', 'g3', listaJornadas(p.configuracion)[1]!).get('martes|0')?.[0]?.id,
    ).toBe('c3');
  });

  it('offers a teacher the jornadas of her assignments, in order', () => {
    const p = colegio();
    expect(jornadasDeEntidad(p, 'docente', 'd1').map((jornada) => jornada.id)).toEqual([null, 'tarde']);
    expect(jornadasDeEntidad(p, 'docente', 'd2').map((jornada) => jornada.id)).toEqual([null]);
    expect(jornadasDeEntidad(p, 'grupo', 'g3').map((jornada) => jornada.id)).toEqual(['tarde']);
  });

  it('lists pending hours by subject name and counts placed hours up to each assignment’s total', () => {
    const p = colegio();
    const avance = avanceDeVista(p, 'grupo', 'g2', listaJornadas(p.configuracion)[0]!);
    expect(avance.pendientes.map((pendiente) => [pendiente.asignacion.id, pendiente.faltan])).toEqual([
      ['a2', 1],
      ['a1', 2],
    ]);
    expect([avance.puestas, avance.total]).toEqual([2, 5]);
  });

  it('labels a class by view', () => {
    const p = colegio();
    const [c1, c2] = p.horario;
    expect(etiquetaDeClase(p, 'grupo', c1!, p.asignaciones[0]!)).toEqual({
      abrev: 'MAT',
      color: '#f4a259',
      linea: 'AR · Lab',
      completo: 'Matemáticas — 6º A + 6º B — Ana Ruiz — Lab',
    });
    expect(etiquetaDeClase(p, 'docente', c2!, p.asignaciones[1]!).linea).toBe('6º B');
    expect(etiquetaDeClase(p, 'aula', c2!, p.asignaciones[1]!).linea).toBe('6º B · LP+AR');
  });

  it('marks the teacher’s own cells, a slot of another jornada by clock time', () => {
    const p = colegio();
    const marcas = marcasDelDocente(p, 'd1', listaJornadas(p.configuracion)[0]!);
    // 07:30–08:25 overlaps the principal jornada's first two periods.
    expect([...marcas.noPuede].sort()).toEqual(['lunes|0', 'lunes|1']);
    expect([...marcas.evitar]).toEqual(['martes|2']);
  });

  it('lets a grave problem win over a warning on the same class', () => {
    const marcas = marcasDeProblemas([
      { tipo: 'a', grave: false, dia: null, hora: null, clases: ['c1', 'c2'], mensaje: '' },
      { tipo: 'b', grave: true, dia: null, hora: null, clases: ['c2'], mensaje: '' },
      { tipo: 'c', grave: false, dia: null, hora: null, clases: ['c2'], mensaje: '' },
    ]);
    expect(Object.fromEntries(marcas)).toEqual({ c1: 'aviso', c2: 'grave' });
  });
});

describe('hints for a selection', () => {
  it('puts "no puede" before "ocupado" before "mejor no"', () => {
    const p = colegio();
    const pistas = pistasDeSeleccion(
      p,
      { asignacionId: 'a1', claseId: null },
      listaJornadas(p.configuracion)[0]!,
    );
    expect(pistas?.get('lunes|0')).toBe('no_puede');
    expect(pistas?.get('lunes|3')).toBe('ocupado');
    expect(pistas?.get('lunes|1')).toBe('no_puede');
    expect(pistas?.get('martes|2')).toBe('evitar');
    expect(pistas?.get('martes|0')).toBe('ocupado');
    expect(pistas?.get('viernes|5')).toBe('libre');
  });

  it('does not count the selected class itself, and gives no hints in another jornada', () => {
    const p = colegio();
    const principal = listaJornadas(p.configuracion)[0]!;
    const pistas = pistasDeSeleccion(p, { asignacionId: 'a2', claseId: 'c2' }, principal);
    expect(pistas?.get('lunes|3')).toBe('libre');
    expect(pistasDeSeleccion(p, { asignacionId: 'a3', claseId: null }, principal)).toBeNull();
    expect(pistasDeSeleccion(p, null, principal)).toBeNull();
  });
});

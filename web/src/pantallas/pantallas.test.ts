import { describe, expect, it } from 'vitest';
import type { Franja } from '../api/tipos';
import { accionDeTecla } from '../estado/atajos';
import { avisoActual } from '../estado/avisos.svelte';
import { entrarAlProyecto, sesion } from '../estado/sesion.svelte';
import { instalarAnfitrion } from '../pruebas/anfitrion';
import { asignacion, aula, clase, configuracion, docente, grupo, hora, proyecto } from '../pruebas/proyecto';
import {
  asignacionParaGuardar,
  asignaturasPorArea,
  faltaParaAsignar,
  gruposParaCompartir,
  juntoCon,
  nuevaAsignacion,
} from './asignaciones/asignaciones';
import { motivoParaNoQuitar, nuevaJornada } from './colegio/colegio';
import { nuevaAsignatura, seccionesDeAsignaturas } from './asignaturas/asignaturas';
import { aulasDeSede, quienesUsanAula } from './aulas/aulas';
import { pintar, estadoDeCelda } from './docentes/disponibilidad';
import {
  abreviaturaDeDocente,
  horasMaximasPorDia,
  jornadaInicialDelDocente,
  ordenarDocentes,
} from './docentes/docentes';
import { OPCIONES_INICIALES, hojasElegidas, hojasPorOpcion, textoHojas } from './exportar/exportar';
import { calidadDelResultado } from '../estado/generacion.svelte';
import { letraSiguiente, nuevoGrupo } from './grupos/grupos';
import { cerrarEsteHorario, crearOtroHorario } from './marco/acciones';
import { pasoAnterior, pasoSiguiente } from './marco/navegacion';
import { consejoDelPaso, pasoMarcado, siguientePaso } from './tablero/tablero';

describe('the dashboard', () => {
  const materias = {
    asignaturas: [nuevaAsignatura(proyecto())],
    grupos: [grupo('g1', '6º', 'A')],
    docentes: [docente('d1', 'Ana')],
  };

  it('leads a new project to the subjects', () => {
    const p = proyecto();
    expect(siguientePaso(p)).toBe('asignaturas');
    expect(consejoDelPaso('asignaturas', p)?.antes).toMatch(/^Empieza por las áreas/);
  });

  it('asks for assignments, with the starting advice while there are none, and rooms stay optional', () => {
    const p = proyecto(materias);
    expect(siguientePaso(p)).toBe('asignaciones');
    expect(consejoDelPaso('asignaciones', p)).toEqual({
      antes: 'Para cada grupo, agrega sus asignaturas con el docente y las horas semanales.',
      negrita: '',
      despues: '',
    });
    expect(pasoMarcado(p, 'aulas')).toBe(false);
  });

  it('counts the groups whose hours do not match their jornada, a shared class counting for each', () => {
    const corto = proyecto({ ...materias, asignaciones: [asignacion('a1', { intensidad_horaria: 29 })] });
    expect(consejoDelPaso('asignaciones', corto)?.negrita).toBe('1 grupo le faltan');
    const completo = proyecto({
      ...materias,
      grupos: [grupo('g1', '6º', 'A'), grupo('g2', '6º', 'B')],
      asignaciones: [asignacion('a1', { intensidad_horaria: 30, grupos_extra: ['g2'] })],
    });
    expect(siguientePaso(completo)).toBeNull();
  });
});

describe('the frame', () => {
  it.each([
    ['inicio', null, 'asignaturas'],
    ['colegio', 'inicio', null],
    ['exportar', 'horario', null],
    ['tamsa', null, null],
  ] as const)('around %s goes back to %s and on to %s', (pantalla, anterior, siguiente) => {
    expect(pasoAnterior(pantalla)).toBe(anterior);
    expect(pasoSiguiente(pantalla)).toBe(siguiente);
  });

  it.each([
    ['Cerrar este horario', cerrarEsteHorario, false],
    ['Crear un horario nuevo', crearOtroHorario, true],
  ] as const)(
    '«%s» closes the project, which stays shown when the call fails',
    async (_, cerrar, creando) => {
      const anfitrion = instalarAnfitrion();
      entrarAlProyecto({ ruta: '/tmp/a.orvi', proyecto: proyecto() });
      const avisos = avisoActual.id;
      anfitrion.responder('cerrar_proyecto', () => {
        throw new Error('Orvi no pudo comunicarse con el programa. Cierra y vuelve a abrir Orvi.');
      });
      await cerrar();
      expect(sesion.abierto?.ruta).toBe('/tmp/a.orvi');
      expect(sesion.creando).toBe(false);
      expect(avisoActual.id).toBe(avisos);
      anfitrion.responder('cerrar_proyecto', () => null);
      await cerrar();
      expect(sesion.abierto).toBeNull();
      expect(sesion.creando).toBe(creando);
      sesion.creando = false;
    },
  );

  it('undoes with Ctrl+Z and redoes with Ctrl+Y or Ctrl+Shift+Z, never inside a text field', () => {
    const tecla = (key: string, cambios = {}) => ({
      key,
      ctrlKey: true,
      metaKey: false,
      shiftKey: false,
      target: null,
      ...cambios,
    });
    expect(accionDeTecla(tecla('z'), true)).toBe('deshacer');
    expect(accionDeTecla(tecla('Z'), true)).toBe('deshacer');
    expect(accionDeTecla(tecla('Z', { shiftKey: true }), true)).toBe('rehacer');
    expect(accionDeTecla(tecla('y'), true)).toBe('rehacer');
    expect(accionDeTecla(tecla('z', { ctrlKey: false, metaKey: true }), true)).toBe('deshacer');
    expect(accionDeTecla(tecla('z', { ctrlKey: false }), true)).toBeNull();
    expect(accionDeTecla(tecla('z'), false)).toBeNull();
    expect(accionDeTecla(tecla('z'), true, true)).toBeNull();
  });
});

describe('subjects and groups', () => {
  it('gives new subjects the palette colours in turn', () => {
    const catorce = proyecto({ asignaturas: Array.from({ length: 14 }, () => nuevaAsignatura(proyecto())) });
    expect(nuevaAsignatura(catorce).color).toBe('#bcd979');
  });

  it('lists areas by name, an empty one included, and "Sin área" only when needed', () => {
    const p = proyecto({
      areas: [
        { id: 'z', tamsa_id: null, nombre: 'Zoología' },
        { id: 'a', tamsa_id: null, nombre: 'Artes' },
      ],
      asignaturas: [
        { ...nuevaAsignatura(proyecto(), 'z'), nombre: 'Bio' },
        { ...nuevaAsignatura(proyecto(), 'perdida') },
      ],
    });
    expect(seccionesDeAsignaturas(p).map((seccion) => seccion.area?.nombre ?? 'Sin área')).toEqual([
      'Artes',
      'Zoología',
    ]);
  });

  it.each([
    ['Y', 'Z'],
    ['Z', 'A'],
    ['b', 'A'],
    ['Única', 'A'],
    ['AB', 'A'],
  ])('after a group named %s proposes %s', (nombre, siguiente) => {
    expect(letraSiguiente(nombre)).toBe(siguiente);
  });

  it('copies site, grade and jornada from the last group added', () => {
    const p = proyecto({
      grupos: [grupo('g1', '6º', 'A'), grupo('g2', '7º', 'C', { sede_id: 'otra', jornada_id: 'tarde' })],
    });
    expect(nuevoGrupo(p)).toMatchObject({
      grado: '7º',
      nombre: 'D',
      sede_id: 'otra',
      jornada_id: 'tarde',
      aula_id: null,
    });
  });
});

describe('teachers', () => {
  const dos = configuracion({
    otras_jornadas: [
      { id: 'tarde', nombre: 'Tarde', horas: Array(8).fill(hora('13:00', '13:45')), recreos: [] },
    ],
  });

  it('proposes four letters at most from names and surnames', () => {
    expect(abreviaturaDeDocente({ nombres: 'Marta', apellidos: 'Ruiz' })).toBe('MR');
    expect(abreviaturaDeDocente({ nombres: 'Ana María', apellidos: 'de la Cruz Pérez' })).toBe('AMCP');
    expect(abreviaturaDeDocente({ nombres: 'Marta', apellidos: '' })).toBe('MAR');
  });

  it('bounds the daily maximum by the longest jornada and opens on the first assignment’s jornada', () => {
    const p = proyecto({
      configuracion: dos,
      grupos: [grupo('g1', '6º', 'A', { jornada_id: 'tarde' })],
      asignaciones: [asignacion('a1', { grupo_id: 'g1', docente_id: 'd1' })],
    });
    expect(horasMaximasPorDia(p)).toBe(8);
    expect(jornadaInicialDelDocente(p, 'd1')).toBe('tarde');
    expect(jornadaInicialDelDocente(p, 'otro')).toBeNull();
  });

  it('sorts by surname, or by given names when there is none', () => {
    const orden = ordenarDocentes([docente('1', 'Luis', 'Ruiz'), docente('2', 'Jorge')]);
    expect(orden.map((cada) => cada.id)).toEqual(['2', '1']);
  });

  it('paints cells: a brush turns others to its state, and clears cells that all have it', () => {
    const vacio = { no_disponible: [] as Franja[], evitar: [{ dia: 'lunes', hora: 0 } as Franja] };
    const celda = { dia: 'lunes' as const, hora: 0 };
    const pintado = pintar(vacio, null, [celda], 'no');
    expect(estadoDeCelda(pintado, null, celda)).toBe('no');
    expect(pintado.evitar).toEqual([]);
    expect(estadoDeCelda(pintar(pintado, null, [celda], 'no'), null, celda)).toBe('puede');
    const dia = [0, 1].map((hora) => ({ dia: 'martes' as const, hora }));
    const mezclado = pintar(
      pintar({ no_disponible: [], evitar: [] }, null, dia, 'no'),
      null,
      [dia[0]!],
      'evitar',
    );
    expect(pintar(mezclado, null, dia, 'no').no_disponible).toHaveLength(2);
  });

  it('leaves the slots of other jornadas alone', () => {
    const otra: Franja = { dia: 'lunes', hora: 0, jornada: 'tarde' };
    const pintado = pintar({ no_disponible: [otra], evitar: [] }, null, [{ dia: 'lunes', hora: 0 }], 'no');
    expect(pintado.no_disponible).toEqual([otra, { dia: 'lunes', hora: 0, jornada: null }]);
    expect(estadoDeCelda(pintado, 'tarde', { dia: 'lunes', hora: 0 })).toBe('no');
  });
});

describe('assignments', () => {
  it('starts with at most two a day and sends unchosen subject and teacher as the nil id', () => {
    const p = proyecto({
      configuracion: configuracion({ horas: [hora('07:00', '08:00')] }),
      grupos: [grupo('g1', '6º', 'A')],
    });
    const nueva = nuevaAsignacion(p, 'g1');
    expect(nueva.max_horas_dia).toBe(1);
    expect(asignacionParaGuardar(nueva)).toMatchObject({
      asignatura_id: '00000000-0000-0000-0000-000000000000',
      docente_id: '00000000-0000-0000-0000-000000000000',
    });
  });

  it('names the other groups of a shared class', () => {
    const p = proyecto({ grupos: [grupo('a', '6º', 'A'), grupo('b', '6º', 'B'), grupo('c', '6º', 'C')] });
    const compartida = asignacion('x', { grupo_id: 'a', grupos_extra: ['b', 'c'] });
    expect(juntoCon(p, compartida, p.grupos[1]!)).toBe('6º A, 6º C');
  });

  it('offers to share a class with the groups of the same jornada, a lost one counting as the principal', () => {
    const tarde = { id: 't', nombre: 'Tarde', horas: [hora('13:00', '14:00')], recreos: [] };
    const p = proyecto({
      configuracion: configuracion({ otras_jornadas: [tarde] }),
      grupos: [
        grupo('a', '6º', 'A'),
        grupo('b', '6º', 'B', { jornada_id: 'perdida' }),
        grupo('c', '6º', 'C', { jornada_id: 't' }),
        grupo('d', '6º', 'D', { jornada_id: 't' }),
      ],
    });
    const compartibles = (grupo_id: string) =>
      gruposParaCompartir(p.configuracion, p.grupos, asignacion('x', { grupo_id })).map((g) => g.id);
    expect(compartibles('a')).toEqual(['b']);
    expect(compartibles('b')).toEqual(['a']);
    expect(compartibles('c')).toEqual(['d']);
  });

  it('asks first for subjects, then groups, then teachers', () => {
    const asignaturas = [{ ...nuevaAsignatura(proyecto()), id: 'mat' }];
    const grupos = [grupo('g1', '6º', 'A')];
    const docentes = [docente('d1', 'Ana')];
    expect(faltaParaAsignar(proyecto({ grupos, docentes }))?.texto).toBe('Primero crea las asignaturas.');
    expect(faltaParaAsignar(proyecto({ asignaturas, docentes }))?.texto).toBe('Primero crea los grupos.');
    expect(faltaParaAsignar(proyecto({ asignaturas, grupos }))).toEqual({
      texto: 'Primero crea los docentes.',
      pantalla: 'docentes',
    });
    expect(faltaParaAsignar(proyecto({ asignaturas, grupos, docentes }))).toBeNull();
  });

  it('offers the subjects under each area that has any, then under «Sin área»', () => {
    const de = (id: string, area_id: string | null) => ({ ...nuevaAsignatura(proyecto()), id, area_id });
    const p = proyecto({
      areas: ['ciencias', 'artes', 'vacia'].map((id) => ({ id, tamsa_id: null, nombre: id })),
      asignaturas: [de('sin', null), de('fis', 'ciencias'), de('mus', 'artes'), de('bio', 'ciencias')],
    });
    expect(
      asignaturasPorArea(p).map(({ area, asignaturas }) => [area, asignaturas.map((cada) => cada.id)]),
    ).toEqual([
      ['ciencias', ['fis', 'bio']],
      ['artes', ['mus']],
      ['Sin área', ['sin']],
    ]);
  });
});

describe('exports and generation', () => {
  it('counts the pages and sheets that each option writes', () => {
    const tarde = { id: 'tarde', nombre: 'Tarde', horas: [hora('13:00', '13:55')], recreos: [] };
    const p = proyecto({
      configuracion: configuracion({ otras_jornadas: [tarde] }),
      grupos: [
        grupo('g1', '6º', 'A'),
        grupo('g2', '6º', 'T', { jornada_id: 'tarde' }),
        grupo('g3', '7º', 'A', { jornada_id: 'ida' }),
      ],
      // d1 teaches in both jornadas, d2 has an assignment of the afternoon and no class yet,
      // d3 only shares a class of the afternoon, d4 has no assignment.
      docentes: ['d1', 'd2', 'd3', 'd4'].map((id) => docente(id, id)),
      aulas: [aula('a1'), aula('a2')],
      asignaciones: [
        asignacion('x1', { grupo_id: 'g1', docente_id: 'd1' }),
        asignacion('x2', { grupo_id: 'g2', docente_id: 'd1', docentes_extra: ['d3'] }),
        asignacion('x3', { grupo_id: 'g2', docente_id: 'd2' }),
      ],
      horario: [
        clase('c1', 'x1', 'lunes', 0, { aula_id: 'a1' }),
        clase('c2', 'x2', 'lunes', 0, { aula_id: 'a1' }),
        // A class of a removed assignment is in no view.
        clase('c3', 'borrada', 'martes', 0, { aula_id: 'a2' }),
      ],
    });
    expect(hojasPorOpcion(p)).toEqual({
      // g1 and g3 (whose jornada is gone) in the morning, g2 in the afternoon.
      general_grupos: { pdf: 2, excel: 1 },
      // d1 and d4 in the morning; d1, d2 and d3 in the afternoon.
      general_docentes: { pdf: 2, excel: 1 },
      grupos: { pdf: 3, excel: 3 },
      docentes: { pdf: 5, excel: 5 },
      aulas: { pdf: 3, excel: 3 },
    });
    expect(hojasElegidas(hojasPorOpcion(p), OPCIONES_INICIALES)).toEqual({ pdf: 10, excel: 9 });
    expect(textoHojas({ pdf: 10, excel: 9 })).toBe('10 hojas (9 en Excel)');
    expect(textoHojas({ pdf: 1, excel: 1 })).toBe('1 hoja');

    // A general view prints 17 rows a page: 20 teachers of the morning take two.
    const muchos = proyecto({
      ...p,
      docentes: [...p.docentes, ...[...Array(18).keys()].map((n) => docente(`n${n}`, 'N'))],
    });
    expect(hojasPorOpcion(muchos).general_docentes).toEqual({ pdf: 3, excel: 1 });
    // Nothing to print: no page and no sheet.
    expect(hojasPorOpcion(proyecto()).general_docentes).toEqual({ pdf: 0, excel: 0 });
  });

  it.each([
    [6, 120, 'Excelente'],
    [24, 120, 'Buena'],
    [25, 120, 'Aceptable'],
    [0, 0, ''],
  ])('a penalty of %i over %i classes reads "%s"', (puntaje, total, calidad) => {
    const resumen = {
      colocadas: total,
      total,
      faltan: [],
      avisos: [],
      puntaje,
      huecos_docentes: 0,
      cancelado: false,
    };
    expect(calidadDelResultado(resumen)).toBe(calidad);
  });
});

describe('school settings', () => {
  it('names a new jornada by its place among them, whatever the others are called', () => {
    const otra = (id: string) => ({ id, nombre: 'Primaria', horas: [], recreos: [] });
    expect(nuevaJornada(configuracion()).nombre).toBe('Jornada 2');
    expect(nuevaJornada(configuracion({ otras_jornadas: [otra('a'), otra('b')] }))).toMatchObject({
      nombre: 'Jornada 4',
      horas: [],
      recreos: [],
    });
  });

  it('keeps a jornada that groups still use', () => {
    const p = proyecto({
      grupos: [grupo('a', '6º', 'A', { jornada_id: 'j2' }), grupo('b', '6º', 'B', { jornada_id: 'j2' })],
    });
    expect(motivoParaNoQuitar(p, 'j2')).toBe(
      'Hay 2 grupo(s) en esta jornada. Cámbialos a otra jornada en «Grupos» antes de quitarla.',
    );
    expect(motivoParaNoQuitar(p, 'j3')).toBeNull();
  });
});

describe('rooms', () => {
  it('lists a site’s normal rooms before its special ones, and tells what uses each', () => {
    const aula = (id: string, nombre: string, especial: boolean, sede_id = 's1') => ({
      id,
      tamsa_id: null,
      sede_id,
      nombre,
      especial,
    });
    const p = proyecto({
      aulas: [
        aula('lab', 'Laboratorio', true),
        aula('s10', 'Salón 10', false),
        aula('otra', 'Salón 1', false, 's2'),
        aula('can', 'Cancha', true),
        aula('s9', 'Salón 9', false),
      ],
      asignaturas: [{ ...nuevaAsignatura(proyecto()), nombre: 'Física', aulas_especiales: ['lab'] }],
      grupos: [grupo('a', '6º', 'A', { aula_id: 's9' }), grupo('b', '6º', 'B', { aula_id: 's9' })],
    });
    const aulas = aulasDeSede(p, 's1');
    expect(aulas.map((cada) => cada.id)).toEqual(['s9', 's10', 'can', 'lab']);
    expect(aulas.map((cada) => quienesUsanAula(p, cada))).toEqual(['6º A, 6º B', '—', '—', 'Física']);
  });
});

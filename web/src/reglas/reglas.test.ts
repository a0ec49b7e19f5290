import { describe, expect, it } from 'vitest';
import { asignacion, configuracion, grupo, hora, proyecto } from '../pruebas/proyecto';
import { horasDelDocente, horasDelGrupo, nombresDeGrupos } from './asignaciones';
import { anioEscolarSugerido } from './anio';
import { PALETA, colorDeTexto } from './colores';
import { alternarDia, diasCortos } from './dias';
import { nuevoId } from './ids';
import { franjasPorSemana, horasSeCruzan, jornadaPorId, type Jornada } from './jornadas';
import {
  abreviaturaAutomatica,
  carpetaDe,
  compararTexto,
  nombreArchivoSeguro,
  nombreDeArchivo,
  nombreDeHorario,
  rutaAlLado,
} from './textos';

describe('abreviaturaAutomatica', () => {
  it.each([
    ['Matemáticas', 'MAT'],
    ['Educación Física', 'EF'],
    ['Ciencias Naturales y Educación Ambiental', 'CNEA'],
    ['Lengua Castellana de Primero del Ciclo Básico', 'LCPC'],
    ['ñandú', 'NAN'],
    ['Ciencias de la Naturaleza', 'CN'],
    ['Inglés', 'ING'],
    ['de la', ''],
    ['   ', ''],
  ])('%s gives %s', (nombre, esperada) => {
    expect(abreviaturaAutomatica(nombre)).toBe(esperada);
  });
});

describe('colorDeTexto', () => {
  it('writes ink on every palette colour and white on dark fills', () => {
    for (const color of PALETA) expect(colorDeTexto(color)).toBe('#1b2238');
    expect(colorDeTexto('#2563eb')).toBe('#ffffff');
  });

  it('turns white at a luminance of exactly 150', () => {
    expect(colorDeTexto('#969696')).toBe('#ffffff');
    expect(colorDeTexto('#979797')).toBe('#1b2238');
  });
});

describe('anioEscolarSugerido', () => {
  it.each([
    [new Date(2025, 8, 30), '2025'],
    [new Date(2025, 9, 1), '2026'],
    [new Date(2025, 11, 31), '2026'],
    [new Date(2026, 0, 1), '2026'],
  ])('on %s proposes %s', (fecha, anio) => {
    expect(anioEscolarSugerido(fecha)).toBe(anio);
  });
});

describe('horasSeCruzan', () => {
  const una: Jornada = {
    id: null,
    nombre: 'A',
    horas: [hora('07:00', '07:55'), hora('07:55', '08:50'), hora('08:50', '09:45')],
    recreos: [],
  };
  const otra: Jornada = {
    id: 'b',
    nombre: 'B',
    horas: [hora('07:55', '08:50'), hora('07:30', '08:25')],
    recreos: [],
  };

  it('compares clock times across jornadas; touching periods do not overlap', () => {
    expect(horasSeCruzan(una, 0, otra, 0)).toBe(false);
    expect(horasSeCruzan(una, 0, otra, 1)).toBe(true);
    expect(horasSeCruzan(una, 0, otra, 5)).toBe(false);
  });

  it('within one jornada compares only the period index', () => {
    expect(horasSeCruzan(una, 2, { ...una, horas: [] }, 2)).toBe(true);
    expect(horasSeCruzan(una, 1, una, 2)).toBe(false);
  });
});

describe('jornadas', () => {
  const conOtra = configuracion({
    otras_jornadas: [
      { id: 'tarde', nombre: 'Tarde', horas: Array(7).fill(hora('13:00', '13:50')), recreos: [] },
    ],
  });

  it('falls back to the principal jornada for an unknown id', () => {
    expect(jornadaPorId(conOtra, 'no-existe').id).toBeNull();
    expect(jornadaPorId(conOtra, 'tarde').nombre).toBe('Tarde');
  });

  it('counts the weekly slots of a jornada', () => {
    expect(franjasPorSemana(conOtra)).toBe(30);
    expect(franjasPorSemana(conOtra, 'tarde')).toBe(35);
  });
});

describe('assignments', () => {
  const p = proyecto({
    grupos: [grupo('g1', '6º', 'A'), grupo('g2', '6º', 'B')],
    asignaciones: [
      asignacion('a1', { grupo_id: 'g1', grupos_extra: ['borrado', 'g2'], intensidad_horaria: 3 }),
      asignacion('a2', { grupo_id: 'g2', intensidad_horaria: 4, docente_id: 'd2', docentes_extra: ['d1'] }),
    ],
  });

  it('names only the groups that still exist', () => {
    expect(nombresDeGrupos(p, p.asignaciones[0]!)).toBe('6º A + 6º B');
  });

  it('counts a shared assignment in full for each of its groups', () => {
    expect(horasDelGrupo(p, 'g1')).toBe(3);
    expect(horasDelGrupo(p, 'g2')).toBe(7);
    expect(horasDelDocente(p, 'd1')).toBe(7);
    expect(horasDelDocente(p, 'd2')).toBe(4);
    expect(horasDelGrupo(p, 'nadie')).toBe(0);
  });
});

describe('texts and paths', () => {
  it('sorts in Spanish with numbers by value, ignoring case and accents', () => {
    expect(compararTexto('Grupo 9', 'Grupo 10')).toBeLessThan(0);
    expect(compararTexto('Área', 'area')).toBe(0);
  });

  it('takes file names and folders from either kind of path', () => {
    expect(nombreDeArchivo('C:\\Horarios\\Horario 2026.orvi')).toBe('Horario 2026.orvi');
    expect(carpetaDe('/home/ana/Horario.orvi')).toBe('/home/ana');
    expect(nombreDeHorario('/a/Horario 2026.orvi')).toBe('Horario 2026');
    expect(nombreDeHorario('/a/VIEJO.ORVI')).toBe('VIEJO.ORVI');
    expect(rutaAlLado('C:\\datos\\2025.orvi', 'Horario 2026.orvi')).toBe('C:\\datos\\Horario 2026.orvi');
  });

  it('keeps a school year such as 2026/27 from turning a proposed name into a path', () => {
    expect(nombreArchivoSeguro('Horario Colegio 2026/27.orvi')).toBe('Horario Colegio 2026-27.orvi');
    expect(nombreArchivoSeguro('a<b>c:d"e\\f|g?h*i.pdf')).toBe('a-b-c-d-e-f-g-h-i.pdf');
  });
});

describe('days', () => {
  it('keeps the chosen days in week order', () => {
    expect(alternarDia(alternarDia(['miercoles'], 'sabado'), 'lunes')).toEqual([
      'lunes',
      'miercoles',
      'sabado',
    ]);
    expect(alternarDia(['lunes', 'martes'], 'lunes')).toEqual(['martes']);
    expect(diasCortos(['viernes', 'lunes'])).toBe('Lun, Vie');
  });
});

describe('nuevoId', () => {
  it('makes distinct version 4 UUIDs in their lower-case text form', () => {
    const ids = new Set(Array.from({ length: 100 }, nuevoId));
    expect(ids.size).toBe(100);
    for (const id of ids)
      expect(id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });
});

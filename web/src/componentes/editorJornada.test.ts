import { describe, expect, it } from 'vitest';
import type { JornadaCalculada } from '../api/tipos';
import { diferido } from '../pruebas/anfitrion';
import { hora } from '../pruebas/proyecto';
import {
  Calculadora,
  planDeJornada,
  planParaEnviar,
  posicionNuevoRecreo,
  posicionesDeRecreo,
} from './editorJornada';

describe('the plan of a jornada', () => {
  it('reads the stored periods and breaks back into a plan', () => {
    const plan = planDeJornada(
      [hora('07:00', '07:50'), hora('08:00', '08:50')],
      [{ despues_de: 1, inicio: '07:50', fin: '08:00' }],
    );
    expect(plan).toEqual({
      inicio: '07:00',
      duracion_hora: 50,
      cantidad_horas: 2,
      recreos: [{ despues_de: 1, duracion: 10 }],
    });
    expect(posicionesDeRecreo(plan.cantidad_horas)).toEqual([1]);
    expect(posicionesDeRecreo(1)).toEqual([1]);
  });

  it('slips no break into a day stored without one', () => {
    expect(planDeJornada([hora('07:00', '07:55'), hora('07:55', '08:50')], []).recreos).toEqual([]);
  });

  it('starts a jornada without periods from the defaults', () => {
    expect(planDeJornada([], [])).toEqual({
      inicio: '07:00',
      duracion_hora: 55,
      cantidad_horas: 6,
      recreos: [{ despues_de: 3, duracion: 30 }],
    });
  });

  it('sends an emptied break length as 0, for the calculator to refuse in Spanish', () => {
    const plan = {
      inicio: '',
      duracion_hora: 55,
      cantidad_horas: 6,
      recreos: [{ despues_de: 3, duracion: null }],
    };
    expect(planParaEnviar(plan).recreos).toEqual([{ despues_de: 3, duracion: 0 }]);
  });

  it.each([
    [6, [], 2],
    [6, [2, 3], 4],
    [6, [2, 3, 4, 5], 5],
    [2, [2], 2],
  ])(
    'with %i periods and breaks after %j adds the next after period %i',
    (cantidad_horas, despues, esperada) => {
      const plan = {
        inicio: '07:00',
        duracion_hora: 55,
        cantidad_horas,
        recreos: despues.map((d) => ({ despues_de: d, duracion: 20 })),
      };
      expect(posicionNuevoRecreo(plan)).toBe(esperada);
    },
  );
});

describe('the calculator', () => {
  it('never lets a late reply overwrite a newer one', async () => {
    const respuestas = [diferido<JornadaCalculada>(), diferido<JornadaCalculada>()];
    let siguiente = 0;
    const aplicadas: string[] = [];
    const errores: string[] = [];
    const calculadora = new Calculadora(
      () => respuestas[siguiente++]!.promesa,
      (jornada) => aplicadas.push(jornada.horas[0]?.inicio ?? ''),
      (texto) => errores.push(texto),
    );
    const vieja = calculadora.pedir(planParaEnviar(planDeJornada([], [])));
    const nueva = calculadora.pedir(planParaEnviar(planDeJornada([], [])));
    respuestas[1]!.resolver({ horas: [hora('08:00', '08:55')], recreos: [] });
    await nueva;
    respuestas[0]!.rechazar(new Error('Cada recreo debe durar entre 1 y 120 minutos.'));
    await vieja;
    expect(aplicadas).toEqual(['08:00']);
    expect(errores).toEqual([]);
  });
});

import { textoDeFallo } from '../api/puente';
import type { Hora, JornadaCalculada, PlanJornada, Recreo } from '../api/tipos';
import { duracionHora } from '../reglas/horas';

/** A planned break as the editor holds it: an emptied length field gives null. */
export interface RecreoEditado {
  despues_de: number;
  duracion: number | null;
}

export interface PlanEditado extends Omit<PlanJornada, 'recreos'> {
  recreos: RecreoEditado[];
}

/**
 * The plan that describes a jornada's periods and breaks. Only a jornada without periods gets
 * the defaults, its break included; a stored day without breaks keeps having none.
 */
export function planDeJornada(horas: readonly Hora[], recreos: readonly Recreo[]): PlanEditado {
  const [primera] = horas;
  if (!primera) {
    return {
      inicio: '07:00',
      duracion_hora: 55,
      cantidad_horas: 6,
      recreos: [{ despues_de: 3, duracion: 30 }],
    };
  }
  return {
    inicio: primera.inicio,
    duracion_hora: duracionHora(primera),
    cantidad_horas: horas.length,
    recreos: recreos.map((recreo) => ({ despues_de: recreo.despues_de, duracion: duracionHora(recreo) })),
  };
}

/** What is sent to the calculator: an emptied break length goes as 0, which it refuses in Spanish. */
export function planParaEnviar(plan: PlanEditado): PlanJornada {
  return {
    inicio: plan.inicio,
    duracion_hora: plan.duracion_hora,
    cantidad_horas: plan.cantidad_horas,
    recreos: plan.recreos.map((recreo) => ({
      despues_de: recreo.despues_de,
      duracion: recreo.duracion ?? 0,
    })),
  };
}

/** The periods a break may follow: 1 to the larger of n−1 and 1. */
export function posicionesDeRecreo(cantidadHoras: number): number[] {
  return Array.from({ length: Math.max(cantidadHoras - 1, 1) }, (_, indice) => indice + 1);
}

/** Where a new break goes: the first period from 2 on without one, stopping at n−1. */
export function posicionNuevoRecreo(plan: PlanEditado): number {
  let despues = 2;
  while (plan.recreos.some((recreo) => recreo.despues_de === despues) && despues < plan.cantidad_horas - 1) {
    despues += 1;
  }
  return despues;
}

/**
 * Applies the calculator's replies in the order of the requests: a reply to an older request
 * that arrives after a newer one's is dropped, so the day shown is always the last one asked for.
 */
export class Calculadora {
  #enviadas = 0;
  #aplicada = 0;

  constructor(
    private readonly calcular: (plan: PlanJornada) => Promise<JornadaCalculada>,
    private readonly alCalcular: (jornada: JornadaCalculada) => void,
    private readonly alFallar: (texto: string) => void,
  ) {}

  async pedir(plan: PlanJornada): Promise<void> {
    const numero = ++this.#enviadas;
    try {
      const jornada = await this.calcular(plan);
      if (this.#vigente(numero)) this.alCalcular(jornada);
    } catch (fallo) {
      if (this.#vigente(numero)) this.alFallar(textoDeFallo(fallo));
    }
  }

  #vigente(numero: number): boolean {
    if (numero <= this.#aplicada) return false;
    this.#aplicada = numero;
    return true;
  }
}

import type { Proyecto, ResumenGeneracion } from '../../api/tipos';
import { horasDeClase } from '../../reglas/asignaciones';

export interface CifrasGeneracion {
  horas: number;
  fijadas: number;
  sinFijar: number;
}

export function cifrasDeGeneracion(proyecto: Proyecto): CifrasGeneracion {
  const fijadas = proyecto.horario.filter((clase) => clase.fijada).length;
  return {
    horas: horasDeClase(proyecto),
    fijadas,
    sinFijar: proyecto.horario.length - fijadas,
  };
}

export function resultadoCompleto(resumen: ResumenGeneracion): boolean {
  return resumen.colocadas === resumen.total;
}

export function textoHuecos(huecos: number): string {
  return `${huecos} ${huecos === 1 ? 'hora libre suelta' : 'horas libres sueltas'}`;
}

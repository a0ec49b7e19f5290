import type { Dia, Hora, Recreo } from '../../api/tipos';
import { diasCortos } from '../../reglas/dias';
import { nombreArchivoSeguro } from '../../reglas/textos';

export const PASOS_ASISTENTE = [
  {
    titulo: 'El colegio',
    subtitulo: '¿Para qué colegio es el horario?',
    consejo: 'Escribe el nombre tal como quieres que salga en los horarios impresos.',
  },
  {
    titulo: 'Días de clase',
    subtitulo: '¿Qué días de la semana hay clase?',
    consejo: 'Toca un día para marcarlo o desmarcarlo. Podrás cambiarlo después en los ajustes.',
  },
  {
    titulo: 'La jornada',
    subtitulo: '¿A qué hora entran, cuántas clases hay y cuándo es el recreo?',
    consejo: 'Solo escribe la hora de entrada, cuántas clases hay y cuánto duran. Orvi calcula el resto.',
  },
  {
    titulo: 'Guardar',
    subtitulo: 'Revisa los datos y elige dónde guardar el horario',
    consejo:
      'Orvi guarda todo solo en un archivo. Puedes guardarlo en una memoria USB para llevarlo a otro computador.',
  },
] as const;

export interface DatosAsistente {
  colegio: string;
  anio: string;
  dias: Dia[];
  horas: Hora[];
  recreos: Recreo[];
}

/** Whether a step (0 to 3) has what it needs to go on. */
export function pasoCompleto(paso: number, datos: DatosAsistente): boolean {
  switch (paso) {
    case 0:
      return datos.colegio.trim() !== '' && datos.anio.trim() !== '';
    case 1:
      return datos.dias.length > 0;
    case 2:
      return datos.horas.length > 0;
    default:
      return true;
  }
}

export function resumenDias(datos: DatosAsistente): string {
  return `Días: ${diasCortos(datos.dias)}`;
}

export function resumenHoras(datos: DatosAsistente): string {
  const n = datos.horas.length;
  return `${n} horas por día, de ${datos.horas[0]?.inicio ?? ''} a ${datos.horas.at(-1)?.fin ?? ''} (${datos.dias.length * n} horas a la semana)`;
}

export function nombreDelArchivoNuevo(datos: DatosAsistente): string {
  return nombreArchivoSeguro(`Horario ${datos.colegio.trim()} ${datos.anio.trim()}.orvi`);
}

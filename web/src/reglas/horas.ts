// Times of day are "HH:MM" texts; computations use minutes after midnight.

export function aMinutos(hora: string): number {
  const [horas = '0', minutos = '0'] = hora.split(':');
  return Number(horas) * 60 + Number(minutos);
}

export function duracionHora(tramo: { inicio: string; fin: string }): number {
  return aMinutos(tramo.fin) - aMinutos(tramo.inicio);
}

export function rangoHora(tramo: { inicio: string; fin: string }): string {
  return `${tramo.inicio} – ${tramo.fin}`;
}

/** Periods are shown counted from 1: the period with index 2 reads "3ª". */
export function ordinalHora(numero: number): string {
  return `${numero}ª`;
}

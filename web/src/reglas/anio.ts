/** The school year proposed for a new project: this year, or the next one from October on. */
export function anioEscolarSugerido(hoy: Date = new Date()): string {
  const anio = hoy.getFullYear();
  return String(hoy.getMonth() >= 9 ? anio + 1 : anio);
}

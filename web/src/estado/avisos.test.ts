import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { avisoActual, cerrarAviso, mostrarAviso } from './avisos.svelte';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it('shows the newest notice for its own full time, and «Cerrar» hides it at once', () => {
  mostrarAviso('Falta escribir el grado.', 'error');
  vi.advanceTimersByTime(8000);
  mostrarAviso('Guardado');
  expect(avisoActual).toMatchObject({ texto: 'Guardado', tipo: 'ok', visible: true });
  // The error's own time would have ended here.
  vi.advanceTimersByTime(2499);
  expect(avisoActual.visible).toBe(true);
  vi.advanceTimersByTime(1);
  expect(avisoActual.visible).toBe(false);

  mostrarAviso('Ya existe el grupo 6º A en esa sede.', 'error');
  vi.advanceTimersByTime(8999);
  expect(avisoActual.visible).toBe(true);
  cerrarAviso();
  expect(avisoActual.visible).toBe(false);
});

import { expect, it } from 'vitest';
import { congelar } from './copia.svelte';

function todoCongelado(valor: unknown): boolean {
  if (typeof valor !== 'object' || valor === null) return true;
  return Object.isFrozen(valor) && Object.values(valor).every(todoCongelado);
}

it('freezes a reply through every level of objects and lists', () => {
  const respuesta: unknown = JSON.parse(
    '{"proyecto": {"grupos": [{"id": "g", "extra": ["a", {"b": [1, [2]]}]}], "dias": ["lunes"]}, "vacio": {}}',
  );
  expect(congelar(respuesta)).toBe(respuesta);
  expect(todoCongelado(respuesta)).toBe(true);
});

/** A new random version 4 UUID, lower case with hyphens. */
export function nuevoId(): string {
  return crypto.randomUUID();
}

/**
 * The id that forms send for a choice not yet made, so that the back end answers with its own
 * sentence ("Elige una asignatura.") rather than refusing an empty text as an unreadable id.
 */
export const ID_NULO = '00000000-0000-0000-0000-000000000000';

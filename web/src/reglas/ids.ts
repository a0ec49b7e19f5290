/**
 * A new random version 4 UUID, lower case with hyphens. Built from `getRandomValues`, which,
 * unlike `randomUUID`, the web view offers also where the page is not taken as a secure context.
 */
export function nuevoId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  bytes[6] = ((bytes[6] ?? 0) & 0x0f) | 0x40;
  bytes[8] = ((bytes[8] ?? 0) & 0x3f) | 0x80;
  const hex = Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/**
 * The id that forms send for a choice not yet made, so that the back end answers with its own
 * sentence ("Elige una asignatura.") rather than refusing an empty text as an unreadable id.
 */
export const ID_NULO = '00000000-0000-0000-0000-000000000000';

import { render } from 'svelte/server';
import type { Component } from 'svelte';
import { expect, it } from 'vitest';
import CalendarDays from '@lucide/svelte/icons/calendar-days';
import CircleAlert from '@lucide/svelte/icons/circle-alert';
import House from '@lucide/svelte/icons/house';
import Trash2 from '@lucide/svelte/icons/trash-2';
// The package's own components, reached by their files so that the build does not replace them.
import CalendarDaysPaquete from './node_modules/@lucide/svelte/dist/icons/calendar-days.svelte';
import CircleAlertPaquete from './node_modules/@lucide/svelte/dist/icons/circle-exclamation-point.svelte';
import HousePaquete from './node_modules/@lucide/svelte/dist/icons/house.svelte';
import Trash2Paquete from './node_modules/@lucide/svelte/dist/icons/trash.svelte';

const marcado = (icono: Component) => render(icono).body.replace(/<!--.*?-->/g, '');

// An alias (circle-alert, trash-2) is drawn by the component of its other name.
it.each([
  ['calendar-days', CalendarDays, CalendarDaysPaquete],
  ['circle-alert', CircleAlert, CircleAlertPaquete],
  ['house', House, HousePaquete],
  ['trash-2', Trash2, Trash2Paquete],
])('%s keeps the svg of its Lucide component', (_nombre, fijo, paquete) => {
  expect(marcado(fijo)).toContain('<svg');
  expect(marcado(fijo)).toBe(marcado(paquete as Component));
});

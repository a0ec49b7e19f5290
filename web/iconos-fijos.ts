import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import type { Plugin } from 'vite';
// Lucide's own attribute builder, so that each icon keeps exactly the attributes that its
// component would give it. The package does not export it by name.
import buildLucideIconNode from './node_modules/@lucide/svelte/dist/utils/buildLucideIconNode.js';

const PAQUETE = '@lucide/svelte/icons/';
const PROPIO = 'orvi-icono:';

type Nodo = [string, Record<string, string | number>];

function atributos(valores: Record<string, string | number>): string {
  const escapar = (valor: string) =>
    valor.replaceAll('&', '&amp;').replaceAll('"', '&quot;').replaceAll('{', '&#123;');
  return Object.entries(valores)
    .map(([nombre, valor]) => ` ${nombre}="${escapar(String(valor))}"`)
    .join('');
}

/**
 * Every Lucide icon is used without properties, so each import of one is served as a component
 * of fixed markup: the same svg that the package's component draws, but cloned from a template
 * instead of being built attribute by attribute at run time, which made a screen full of icons
 * slow to draw the first time.
 */
export function iconosFijos(): Plugin {
  return {
    name: 'orvi-iconos-fijos',
    enforce: 'pre',
    async resolveId(fuente, importador) {
      if (!fuente.startsWith(PAQUETE)) return null;
      const original = await this.resolve(fuente, importador, { skipSelf: true });
      if (!original) return null;
      // The module names the component that draws the icon, which for an alias has another name.
      const componente = /from "(\.\/[^"]+\.svelte)"/.exec(await readFile(original.id, 'utf8'))?.[1];
      if (!componente) throw new Error(`${original.id}: no se encontró el componente del icono`);
      return PROPIO + join(dirname(original.id), componente);
    },
    async load(id) {
      if (!id.startsWith(PROPIO)) return null;
      const archivo = id.slice(PROPIO.length);
      const datos = /__iconData = (\{.*?\});\n/.exec(await readFile(archivo, 'utf8'))?.[1];
      if (!datos) throw new Error(`${archivo}: no se encontró el dibujo del icono`);
      const [, raiz, hijos] = buildLucideIconNode(JSON.parse(datos), {
        color: 'currentColor',
        width: 24,
        height: 24,
        strokeWidth: 2,
        absoluteStrokeWidth: false,
        nonScalingStroke: false,
        className: 'lucide-icon',
        hasA11yProp: false,
        attributes: {},
      }) as [string, Record<string, string | number>, Nodo[]];
      const dentro = hijos.map(([etiqueta, valores]) => `<${etiqueta}${atributos(valores)} />`);
      return `<svg${atributos(raiz)}>${dentro.join('')}</svg>\n`;
    },
  };
}

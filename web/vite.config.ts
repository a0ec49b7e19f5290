import { defineConfig } from 'vitest/config';
import { svelte } from '@sveltejs/vite-plugin-svelte';
import { iconosFijos } from './iconos-fijos.ts';

// The window embeds dist/ file by file, so every output name is fixed: one page, one script,
// one style sheet and the eight font files, with no content hashes.
export default defineConfig({
  plugins: [iconosFijos(), svelte()],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    cssCodeSplit: false,
    modulePreload: false,
    rollupOptions: {
      output: {
        entryFileNames: 'assets/orvi.js',
        chunkFileNames: 'assets/orvi-[name].js',
        assetFileNames: (asset) =>
          asset.names.some((nombre) => nombre.endsWith('.css'))
            ? 'assets/orvi.css'
            : 'assets/[name][extname]',
      },
    },
  },
  test: {
    include: ['src/**/*.test.ts', '*.test.ts'],
    environment: 'node',
  },
});

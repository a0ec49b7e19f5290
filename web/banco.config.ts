import { defineConfig } from '@playwright/test';
import comun from './playwright.config';

// The page's benchmark (bench/pagina/), run by hand with `npm run banco`.
export default defineConfig({
  ...comun,
  testDir: '../bench/pagina',
  testMatch: '*.banco.ts',
  workers: 1,
  timeout: 600_000,
});

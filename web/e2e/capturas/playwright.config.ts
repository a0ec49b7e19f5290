import { defineConfig } from '@playwright/test';
import comun from '../../playwright.config';

export default defineConfig({
  ...comun,
  testDir: '.',
  testMatch: 'capturas.ts',
  timeout: 180_000,
});

import { defineConfig } from '@playwright/test';

// The journeys drive the built page (dist/) in Debian's Chromium against the real back end,
// the windowless host; only the native dialogs and the opener are scripted (e2e/orvi.ts).

export default defineConfig({
  testDir: 'e2e',
  testMatch: '*.e2e.ts',
  timeout: 60_000,
  fullyParallel: true,
  workers: 4,
  reporter: [['list']],
  use: {
    viewport: { width: 1280, height: 820 },
    // The school's windows are Spanish. Debian's Chromium still draws time fields in 12 hours.
    locale: 'es-CO',
    launchOptions: {
      executablePath: process.env.ORVI_CHROMIUM ?? '/usr/bin/chromium',
      args: [
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
  },
});

import { defineConfig } from '@playwright/test';

// The journeys drive the built page (dist/) in Debian's Chromium against the real back end,
// the windowless host; only the native dialogs and the opener are scripted (e2e/orvi.ts).
// Journeys written against commands that the windowless host does not answer yet; each file
// leaves this list when its commands join the command table.
const ESPERAN_COMANDOS: string[] = [];

export default defineConfig({
  testDir: 'e2e',
  testMatch: '*.e2e.ts',
  testIgnore: process.env.ORVI_TODOS_LOS_VIAJES ? [] : ESPERAN_COMANDOS,
  timeout: 60_000,
  fullyParallel: true,
  workers: 4,
  reporter: [['list']],
  use: {
    viewport: { width: 1280, height: 820 },
    // The school's windows are Spanish: time fields show 24-hour times, numbers Spanish separators.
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

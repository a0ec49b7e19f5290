import { mount } from 'svelte';
import './estilo/tokens.css';
import './estilo/base.css';
import './estilo/clases.css';
import App from './App.svelte';
import { escucharProgreso } from './estado/generacion.svelte';
import { preguntarAlEmpezar, tomarPrimeraVisita } from './pantallas/bienvenida/visita';

// How long the first drawing may wait for the welcome screen's answers, in ms. They take a few
// ms; should they ever take longer, the welcome screen is drawn first and takes them later.
const ESPERA_INICIAL = 400;

escucharProgreso();

const raiz = document.getElementById('app');
if (raiz) {
  await preguntarAlEmpezar(ESPERA_INICIAL);
  mount(App, { target: raiz });
  // Only the screen drawn first may take the answers; a welcome screen shown later asks anew.
  tomarPrimeraVisita();
}

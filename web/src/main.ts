import { mount } from 'svelte';
import './estilo/tokens.css';
import './estilo/base.css';
import './estilo/clases.css';
import App from './App.svelte';
import { escucharProgreso } from './estado/generacion.svelte';

escucharProgreso();

const raiz = document.getElementById('app');
if (raiz) mount(App, { target: raiz });

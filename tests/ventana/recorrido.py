#!/usr/bin/python3
"""The real window, driven from outside as a person would drive it.

    XDG_RUNTIME_DIR=$(mktemp -d) dbus-run-session -- \
        /usr/bin/python3 tests/ventana/recorrido.py build/orvi bench/colegios OUT

(a runtime folder of its own, where the accessibility bus keeps its socket, so that another run
under the same user cannot take it away).

It starts Xvfb and openbox, runs the program exactly as it ships (it has no test hook), reads
what the window shows through the accessibility tree (AT-SPI), and acts with xdotool: clicks at
the places where the tree says things are, and keys. A stand-in for the desktop's file manager
answers on the session bus, and a window of its own offers a file to drag in. A screenshot of each step goes to OUT, for a person to look at.
It ends with the line "N passed, M failed".
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import urllib.parse
from pathlib import Path

ORVI = Path(sys.argv[1]).resolve()
COLEGIOS = Path(sys.argv[2]).resolve()
SALIDA = Path(sys.argv[3]).resolve()
TITULO = 'Orvi — Horarios escolares'
PANTALLA = (1600, 1000)
AQUI = Path(__file__).resolve().parent
XLSX = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet'
PINTURA = 'WEBKIT_SKIA_ENABLE_CPU_RENDERING'


class Fallo(Exception):
    pass


def comprobar(condicion, texto):
    if not condicion:
        raise Fallo(texto)


def esperar(que, prueba, segundos=30.0):
    """Polls `prueba` until it gives something true, and gives that."""
    limite = time.monotonic() + segundos
    while True:
        valor = prueba()
        if valor:
            return valor
        if time.monotonic() > limite:
            raise Fallo(f'no llegó: {que}')
        time.sleep(0.1)


def ejecutar(*orden):
    return subprocess.run(orden, check=True, capture_output=True, text=True).stdout


# The screen: Xvfb on a free display, with a window manager, as a desktop has.
lectura, escritura = os.pipe()
servidor_x = subprocess.Popen(
    ['Xvfb', '-displayfd', str(escritura), '-screen', '0', f'{PANTALLA[0]}x{PANTALLA[1]}x24',
     '-nolisten', 'tcp'],
    pass_fds=(escritura,), stderr=subprocess.DEVNULL)
os.close(escritura)
with os.fdopen(lectura) as numero:
    os.environ['DISPLAY'] = ':' + numero.readline().strip()
gestor_ventanas = subprocess.Popen(['openbox'], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)

import pyatspi  # noqa: E402  (after DISPLAY and the session bus are set)
from gi.repository import Atspi  # noqa: E402

carpeta = Path(tempfile.mkdtemp(prefix='orvi-ventana-'))
hogar = carpeta / 'hogar'
hogar.mkdir()
SALIDA.mkdir(parents=True, exist_ok=True)
(SALIDA / 'orvi.log').write_text('', encoding='utf-8')

# The file manager's stand-in, on this session's bus.
registro_gestor = carpeta / 'gestor.jsonl'
gestor_archivos = subprocess.Popen(
    ['/usr/bin/python3', str(AQUI / 'gestor_archivos.py'), str(registro_gestor)],
    stdout=subprocess.PIPE, text=True)
comprobar(gestor_archivos.stdout.readline().strip() == 'listo', 'el gestor de archivos no arrancó')


# A stand-in for the desktop's spreadsheet program, the default application for xlsx files in
# this home: it writes each file it is asked to open, one a line.
registro_hoja = carpeta / 'hoja.txt'
hoja = hogar / 'abrir-hoja'
hoja.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{registro_hoja}"\n', encoding='utf-8')
hoja.chmod(0o755)
(hogar / 'datos' / 'applications').mkdir(parents=True)
(hogar / 'datos' / 'applications' / 'orvi-hoja.desktop').write_text(
    '[Desktop Entry]\nType=Application\nName=Hoja\n'
    f'Exec={hoja} %f\nMimeType={XLSX};\n', encoding='utf-8')
(hogar / 'config').mkdir()
(hogar / 'config' / 'mimeapps.list').write_text(
    f'[Default Applications]\n{XLSX}=orvi-hoja.desktop\n', encoding='utf-8')


def entorno():
    # "C": the texts and paths must come through under any locale.
    variables = dict(os.environ, HOME=str(hogar), XDG_DATA_HOME=str(hogar / 'datos'),
                     XDG_CONFIG_HOME=str(hogar / 'config'), LANG='C')
    # How the web view paints is the program's choice here.
    for variable in ('LC_ALL', 'LANGUAGE', PINTURA):
        variables.pop(variable, None)
    return variables


class Orvi:
    """One run of the program, and what the accessibility tree shows of it."""

    def __init__(self, *argumentos, variables=None):
        self.bitacora = open(SALIDA / 'orvi.log', 'a', encoding='utf-8')
        # A program that could not register with a busy accessibility bus stays out of the
        # tree for good; that is the bus's fault, so it is started once more.
        for intento in (1, 2):
            self.proceso = subprocess.Popen([str(ORVI), *argumentos],
                                            env=variables or entorno(),
                                            stdout=self.bitacora, stderr=self.bitacora)
            try:
                self.app = esperar('la aplicación en el árbol de accesibilidad',
                                   self._aplicacion, 20.0)
                break
            except Fallo:
                if intento == 2 or self.proceso.poll() is not None:
                    raise
                self.proceso.kill()
                self.proceso.wait()
        self.ventana = esperar('la ventana', lambda: self._ventana_x())

    def _aplicacion(self):
        comprobar(self.proceso.poll() is None, 'el programa terminó al arrancar')
        return self._en_el_arbol()

    def _en_el_arbol(self):
        escritorio = pyatspi.Registry.getDesktop(0)
        for indice in range(escritorio.childCount):
            app = escritorio.getChildAtIndex(indice)
            try:
                if app is not None and app.get_process_id() == self.proceso.pid:
                    return app
            except Exception:
                pass
        return None

    def _ventana_x(self):
        for linea in ejecutar('wmctrl', '-lp').splitlines():
            partes = linea.split(None, 4)
            if len(partes) == 5 and int(partes[2]) == self.proceso.pid and partes[4] == TITULO:
                return partes[0]
        return None

    def buscar(self, rol, nombre='', exacto=False, raiz=None):
        """The first element of that role whose name holds (or is) `nombre`, or None."""
        raiz = raiz or self.app
        raiz.clear_cache()
        pila = [(raiz, 0)]
        while pila:
            nodo, hondura = pila.pop()
            try:
                nombre_nodo = nodo.name or ''
                if nodo.getRoleName() == rol and (
                        nombre_nodo == nombre if exacto else nombre in nombre_nodo):
                    return nodo
                if hondura < 40:
                    hijos = [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
                    pila.extend((hijo, hondura + 1) for hijo in reversed(hijos) if hijo)
            except Exception:
                continue
        return None

    def esperar(self, rol, nombre='', exacto=False, raiz=None, segundos=30.0):
        return esperar(f'{rol} «{nombre}»',
                       lambda: self.buscar(rol, nombre, exacto, raiz), segundos)

    def pulsar(self, rol, nombre, exacto=False, raiz=None):
        """Clicks the middle of the element, as a person would."""
        return self.hacer_clic(self.esperar(rol, nombre, exacto, raiz))

    def hacer_clic(self, nodo):
        caja = self.a_la_vista(nodo)
        ejecutar('xdotool', 'mousemove', '--sync', str(caja.x + caja.width // 2),
                 str(caja.y + caja.height // 2), 'click', '1')
        return nodo

    def a_la_vista(self, nodo):
        """The element's box on the screen, once the page has scrolled it into its window."""
        def caja():
            extension = nodo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if extension.width <= 0 or extension.height <= 0:
                return None
            if self._en_la_ventana_principal(nodo):
                x, y, ancho, alto = self.geometria()
                centro_x = extension.x + extension.width // 2
                centro_y = extension.y + extension.height // 2
                if not (x <= centro_x < x + ancho and y <= centro_y < y + alto):
                    Atspi.Component.scroll_to(nodo, Atspi.ScrollType.ANYWHERE)
                    return None
            return extension
        return esperar(f'«{nodo.name}» a la vista', caja, 10.0)

    def _en_la_ventana_principal(self, nodo):
        """Whether the element is in the page's window, not in one of its native dialogs."""
        arriba = nodo
        while arriba.parent is not None and arriba.parent != self.app:
            arriba = arriba.parent
        return arriba != nodo and arriba.getRoleName() == 'frame' and arriba.name == TITULO

    def escribir_en_dialogo(self, dialogo, texto):
        """Types a path into the file chooser's name field, and confirms it."""
        if dialogo.getRoleName() == 'file chooser' and 'Abrir' in self.botones(dialogo):
            ejecutar('xdotool', 'key', 'ctrl+l')
        campo = esperar('el campo del nombre', lambda: next(
            (t for t in self.todos(dialogo, 'text')
             if t.getState().contains(pyatspi.STATE_FOCUSED)), None))
        comprobar(campo.queryEditableText().setTextContents(texto), 'el campo no tomó el texto')
        esperar(f'«{texto}» en el diálogo', lambda: campo.queryText().getText(0, -1) == texto)
        time.sleep(0.3)
        ejecutar('xdotool', 'key', 'Return')

    def todos(self, raiz, rol):
        raiz.clear_cache()
        hallados, pila = [], [raiz]
        while pila:
            nodo = pila.pop()
            try:
                if nodo.getRoleName() == rol:
                    hallados.append(nodo)
                pila.extend(nodo.getChildAtIndex(i) for i in range(nodo.childCount))
            except Exception:
                continue
        return hallados

    def con_texto(self, texto):
        """Whether some paragraph of the page holds `texto` (a paragraph has no name of its own)."""
        for parrafo in self.todos(self.app, 'paragraph'):
            try:
                if texto in parrafo.queryText().getText(0, -1):
                    return True
            except Exception:
                continue
        return False

    def muestra(self, texto, roles=('paragraph', 'section', 'list item', 'heading', 'label')):
        """Whether some element of those roles shows `texto` in its own text."""
        for rol in roles:
            for nodo in self.todos(self.app, rol):
                try:
                    if texto in nodo.queryText().getText(0, -1):
                        return True
                except Exception:
                    continue
        return False

    def alertas_de_la_pagina(self):
        """The page's error notices. The page gives an error the role «alert» and a success
        the role «status»; WebKitGTK reports the first with the role «notification», keeping
        the page's own role in the attribute «computed-role»."""
        return [n for n in self.todos(self.app, 'notification')
                if n.get_attributes().get('computed-role') == 'alert']

    def esperar_sin_error(self, rol, nombre, segundos=30.0):
        """Waits for an element, failing at once with the page's error notice if one comes."""
        def hallado():
            errores = self.alertas_de_la_pagina()
            if errores:
                raise Fallo(f'la página avisó: {self._texto(errores[0])}')
            return self.buscar(rol, nombre, exacto=True)
        return esperar(f'{rol} «{nombre}»', hallado, segundos)

    def _texto(self, nodo):
        partes = []
        for hijo in [nodo] + [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]:
            try:
                partes.append(hijo.queryText().getText(0, -1))
            except Exception:
                continue
        return ' '.join(partes)

    def esperar_texto(self, texto, segundos=30.0):
        esperar(f'«{texto}»', lambda: self.muestra(texto), segundos)

    def escribir(self, nodo, texto):
        """Puts the text into a field of the page as typing does: the field is emptied first."""
        self.hacer_clic(nodo)
        ejecutar('xdotool', 'key', 'ctrl+a', 'BackSpace')
        # Xvfb's keyboard has no key for a letter such as «í», and the key that xdotool would map
        # for it does not take; those go in as the input method's hexadecimal code.
        for parte in re.findall(r'[ -~]+|[^ -~]', texto):
            if parte.isascii():
                ejecutar('xdotool', 'type', '--delay', '20', parte)
            else:
                ejecutar('xdotool', 'key', 'ctrl+shift+u')
                ejecutar('xdotool', 'type', '--delay', '20', f'{ord(parte):x}')
                ejecutar('xdotool', 'key', 'space')
        esperar(f'«{texto}» en el campo', lambda: nodo.queryText().getText(0, -1) == texto)

    def habilitado(self, nodo):
        return nodo.getState().contains(pyatspi.STATE_SENSITIVE)

    def botones(self, raiz):
        return sorted(b.name for b in self.todos(raiz, 'push button') if b.name)

    def ventanas(self):
        """The program's top-level windows: the main one and its native dialogs."""
        self.app.clear_cache()
        return [v for v in (self.app.getChildAtIndex(i) for i in range(self.app.childCount)) if v]

    def dialogo(self, rol, titulo):
        def hallado():
            ventanas = self.ventanas()
            self.vistas = [(v.getRoleName(), v.name) for v in ventanas]
            return next((v for v in ventanas if v.getRoleName() == rol and v.name == titulo), None)
        try:
            return esperar(f'el diálogo «{titulo}»', hallado)
        except Fallo as fallo:
            raise Fallo(f'{fallo}; hay {self.vistas}') from None

    def alerta(self, texto):
        """A message box, found by what it says (its accessible name is its kind's)."""
        return esperar(f'la pregunta «{texto}»', lambda: next(
            (v for v in self.ventanas()
             if v.getRoleName() == 'alert' and self.buscar('label', texto, raiz=v)), None))

    def sin_alerta(self):
        esperar('que se cierre la pregunta',
                lambda: all(v.getRoleName() != 'alert' for v in self.ventanas()))

    def sin_dialogo(self, titulo):
        esperar(f'que se cierre «{titulo}»',
                lambda: all(v.name != titulo for v in self.ventanas()))

    def geometria(self):
        texto = ejecutar('xwininfo', '-id', self.ventana)
        valor = {clave: int(linea.split(':')[1]) for linea in texto.splitlines()
                 for clave in ['Absolute upper-left X', 'Absolute upper-left Y', 'Width',
                               'Height'] if linea.strip().startswith(clave)}
        return (valor['Absolute upper-left X'], valor['Absolute upper-left Y'], valor['Width'],
                valor['Height'])

    def cerrar(self, segundos=10.0):
        """Closes the window as its close button does, and gives how long the process took."""
        inicio = time.monotonic()
        ejecutar('wmctrl', '-ic', self.ventana)
        try:
            codigo = self.proceso.wait(segundos)
        except subprocess.TimeoutExpired:
            self.proceso.kill()
            raise Fallo(f'el programa siguió abierto {segundos} s después de cerrar la ventana')
        comprobar(codigo == 0, f'el programa terminó con el código {codigo}')
        segundos = time.monotonic() - inicio
        # The accessibility registry lets go of it before another program starts.
        esperar('que la aplicación deje el árbol', lambda: self._en_el_arbol() is None)
        return segundos

    def terminar(self):
        if self.proceso.poll() is None:
            self.proceso.kill()
            self.proceso.wait()
        self.bitacora.close()


def captura(nombre):
    # The accessibility tree can be a frame ahead of what is painted; this is only for a person.
    time.sleep(0.5)
    subprocess.run(['import', '-window', 'root', str(SALIDA / f'{nombre}.png')], check=False)


def colegio(origen, nombre):
    destino = carpeta / 'Colegios ñandú 🎒' / nombre
    destino.parent.mkdir(exist_ok=True)
    shutil.copyfile(COLEGIOS / origen, destino)
    return destino


def variables_de_la_pagina(padre):
    """The environment of the web view's process that `padre` started, once it runs."""
    for proceso in Path('/proc').iterdir():
        try:
            estado = (proceso / 'stat').read_text()
            if estado.rsplit(') ', 1)[1].split()[1] == str(padre) and \
                    'WebKitWebProcess' in (proceso / 'cmdline').read_text():
                return dict(v.split('=', 1) for v in
                            (proceso / 'environ').read_text().split('\0') if '=' in v)
        except (OSError, IndexError):
            pass
    return None


def uri(ruta):
    return 'file://' + urllib.parse.quote(str(ruta), safe='/')


# The steps, in order; each stands on what the ones before it left.

def sin_pantalla():
    variables = entorno()
    variables.pop('DISPLAY')
    variables.pop('WAYLAND_DISPLAY', None)
    hecho = subprocess.run([str(ORVI)], env=variables, capture_output=True, text=True, timeout=30)
    comprobar(hecho.returncode != 0, 'sin pantalla terminó bien')
    comprobar(hecho.stderr.startswith('no se pudo iniciar Orvi: '), repr(hecho.stderr))
    comprobar(hecho.stdout == '', repr(hecho.stdout))


pequeno = colegio('pequeno.orvi', 'Horario 2027 «pequeño».orvi')
mediano = colegio('mediano.orvi', 'Horario 2027 mediano.orvi')
orvi = None


def ventana_y_archivo_inicial():
    global orvi
    orvi = Orvi(str(pequeno), str(mediano))
    orvi.esperar('frame', TITULO, exacto=True)
    # The start-up file (the first argument only) is open.
    orvi.esperar('combo box', 'Colegio de ejemplo (pequeno)')
    x, y, ancho, alto = orvi.geometria()
    comprobar((ancho, alto) == (1280, 820), f'mide {ancho}×{alto}')
    comprobar(abs(x + ancho / 2 - PANTALLA[0] / 2) <= 2, f'no está centrada a lo ancho: x={x}')
    comprobar(abs(y + alto / 2 - PANTALLA[1] / 2) <= 30, f'no está centrada a lo alto: y={y}')
    pistas = ejecutar('xprop', '-id', orvi.ventana, 'WM_NORMAL_HINTS')
    comprobar('minimum size: 960 by 600' in pistas, pistas)
    comprobar('_NET_WM_ICON(CARDINAL)' in subprocess.run(
        ['xprop', '-id', orvi.ventana, '_NET_WM_ICON'], capture_output=True,
        text=True).stdout[:200], 'la ventana no tiene icono')
    captura('1-archivo-inicial')
    # Without a graphics device the web view paints on the processor: its OpenGL painting on
    # an emulated device crashes now and then.
    dri = Path('/dev/dri')
    dispositivo = dri.is_dir() and any(n.name.startswith('renderD') for n in dri.iterdir())
    pagina = esperar('el proceso de la página', lambda: variables_de_la_pagina(orvi.proceso.pid))
    comprobar(pagina.get(PINTURA) == (None if dispositivo else '1'),
              f'{PINTURA}={pagina.get(PINTURA)} con dispositivo={dispositivo}')
    # The program's version, as the shell reports it to the page.
    orvi.pulsar('push button', 'Acerca de Orvi', exacto=True)
    orvi.esperar('heading', 'Acerca de Orvi', exacto=True)
    esperar('«Versión 0.2.0»', lambda: orvi.con_texto('Versión 0.2.0'))
    orvi.pulsar('push button', 'Entendido', exacto=True)
    # It cannot be made smaller than its minimum.
    ejecutar('xdotool', 'windowsize', '--sync', orvi.ventana, '700', '400')
    time.sleep(0.5)
    _, _, ancho, alto = orvi.geometria()
    comprobar(ancho >= 960 and alto >= 600, f'se achicó a {ancho}×{alto}')
    ejecutar('xdotool', 'windowsize', orvi.ventana, '1280', '820')


def dialogo_abrir():
    orvi.pulsar('combo box', 'Colegio de ejemplo (pequeno)')
    orvi.pulsar('menu item', 'Abrir otro horario')
    dialogo = orvi.dialogo('file chooser', 'Abrir un horario')
    time.sleep(0.5)
    captura('2-abrir')
    botones = orvi.botones(dialogo)
    comprobar('Cancelar' in botones and 'Abrir' in botones, f'botones {botones}')
    # Asked to close while its dialog is open, the window stays until the dialog is answered.
    ejecutar('wmctrl', '-ic', orvi.ventana)
    time.sleep(1)
    comprobar(orvi.proceso.poll() is None, 'el programa se cerró con un diálogo abierto')
    orvi.dialogo('file chooser', 'Abrir un horario')
    orvi.escribir_en_dialogo(dialogo, str(mediano))
    orvi.sin_dialogo('Abrir un horario')
    orvi.esperar('combo box', 'Colegio de ejemplo (mediano)')
    comprobar(Path(str(mediano) + '.bak').exists(), 'no se hizo la copia al abrir')


def mostrar_en_carpeta():
    orvi.pulsar('combo box', 'Colegio de ejemplo (mediano)')
    orvi.pulsar('menu item', 'Mostrar el archivo')
    pedidos = esperar('el pedido al gestor de archivos', lambda: registro_gestor.exists() and
                      registro_gestor.read_text(encoding='utf-8').splitlines())
    comprobar([json.loads(p) for p in pedidos] == [[uri(mediano)]], f'pidió {pedidos}')


def pregunta():
    antes = mediano.read_bytes()
    orvi.pulsar('push button', 'Aulas 38', exacto=True)
    captura('3-aulas')
    orvi.pulsar('push button', 'Borrar', exacto=True)
    alerta = orvi.alerta('¿Seguro que quieres borrar «Salón 6A»?')
    time.sleep(0.3)
    captura('3-pregunta')
    comprobar(orvi.botones(alerta) == ['No', 'Sí, borrar'], f'botones {orvi.botones(alerta)}')
    orvi.pulsar('push button', 'No', exacto=True, raiz=alerta)
    orvi.sin_alerta()
    time.sleep(0.5)
    comprobar(mediano.read_bytes() == antes, 'se borró algo al decir que no')


def abrir_con_aplicacion():
    datos = mediano.parent / 'datos.xlsx'
    orvi.pulsar('push button', 'Cargar desde Excel', exacto=True)
    orvi.pulsar('push button', 'Guardar la plantilla', exacto=True)
    dialogo = orvi.dialogo('file chooser', 'Guardar la plantilla de Excel')
    orvi.escribir_en_dialogo(dialogo, str(mediano.parent / 'datos'))
    orvi.sin_dialogo('Guardar la plantilla de Excel')
    # The name was given without its extension: the filter's is added.
    esperar('datos.xlsx', datos.exists)
    orvi.pulsar('push button', 'Abrir en Excel', exacto=True)
    abiertos = esperar('el programa de hojas', lambda: registro_hoja.exists() and
                       registro_hoja.read_text(encoding='utf-8').splitlines())
    comprobar(abiertos == [str(datos)], f'abrió {abiertos}')


def dialogo_guardar():
    curso = pequeno.parent / 'curso.orvi'

    def anio_nuevo():
        orvi.pulsar('combo box', 'Colegio de ejemplo')
        orvi.pulsar('menu item', 'Cerrar este horario')
        orvi.pulsar('push button', 'Empezar un año nuevo')
        anterior = orvi.dialogo('file chooser', 'Elegir el horario del año anterior')
        orvi.escribir_en_dialogo(anterior, str(pequeno))
        orvi.sin_dialogo('Elegir el horario del año anterior')
        orvi.pulsar('push button', 'Continuar', exacto=True)
        dialogo = orvi.dialogo('file chooser', '¿Dónde guardar el horario del año nuevo?')
        time.sleep(0.5)
        botones = orvi.botones(dialogo)
        comprobar('Cancelar' in botones and 'Guardar' in botones, f'botones {botones}')
        # Only a name, without the extension, in the folder the dialog proposes.
        orvi.escribir_en_dialogo(dialogo, 'curso')
        return dialogo

    anio_nuevo()
    orvi.sin_dialogo('¿Dónde guardar el horario del año nuevo?')
    orvi.esperar('combo box', 'Colegio de ejemplo (pequeno)')
    comprobar(curso.exists(), 'no quedó curso.orvi al lado del horario anterior')
    comprobar(not (pequeno.parent / 'curso').exists(), 'quedó un archivo sin extensión')
    guardado = curso.read_bytes()

    # The same name again: the final name exists, so the user is asked first.
    anio_nuevo()
    confirmar = orvi.alerta('«curso.orvi» ya existe.')
    time.sleep(0.3)
    captura('4-reemplazar')
    orvi.pulsar('push button', 'No', exacto=True, raiz=confirmar)
    orvi.sin_alerta()
    # Back in the save dialog, which the user now cancels: nothing is written.
    orvi.dialogo('file chooser', '¿Dónde guardar el horario del año nuevo?')
    ejecutar('xdotool', 'key', 'Escape')
    orvi.sin_dialogo('¿Dónde guardar el horario del año nuevo?')
    orvi.pulsar('push button', 'Cancelar', exacto=True)
    comprobar(curso.read_bytes() == guardado, 'curso.orvi cambió sin confirmar')


def cierre():
    segundos = orvi.cerrar()
    print(f'   closed in {segundos:.2f} s')


def cierre_durante_generacion():
    global orvi
    grande = colegio('grande.orvi', 'Horario 2027 grande.orvi')
    orvi = Orvi(str(grande))
    orvi.esperar('combo box', 'Colegio de ejemplo (grande)')
    # The side bar's entry, then the screen's own button, right of the side bar.
    orvi.pulsar('push button', 'Generar horario', exacto=True)
    orvi.esperar('heading', 'Generar horario', exacto=True)
    orvi.hacer_clic(max((b for b in orvi.todos(orvi.app, 'push button')
                         if b.name == 'Generar horario'),
                        key=lambda b: b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x))
    barra = orvi.esperar('progress bar', 'Avance de la generación')
    antes = grande.read_bytes()

    def avance():
        try:
            return barra.queryValue().currentValue
        except Exception:
            return None
    primero = esperar('el primer avance', lambda: (avance() or 0) > 0 and avance())
    # The window answers while the generator works: the progress moves on, and the help opens.
    esperar('más avance', lambda: (avance() or 0) > primero)
    inicio = time.monotonic()
    orvi.pulsar('push button', 'Ayuda', exacto=True)
    orvi.esperar('heading', 'Ayuda: Generar horario')
    print(f'   the help opened in {time.monotonic() - inicio:.2f} s during the generation')
    ejecutar('xdotool', 'key', 'Escape')
    captura('5-generando')
    segundos = orvi.cerrar()
    print(f'   closed in {segundos:.2f} s during the generation')
    comprobar(grande.read_bytes() == antes, 'se guardó algo de la generación abandonada')
    comprobar(not Path(str(grande)[:-len('orvi')] + 'orvi.tmp').exists(), 'quedó un archivo a medias')


# The timetable editor's drags: what the pointer aims at stays where it was when the drag
# began, and a file dragged in from another program changes nothing.

def colegio_generado(origen, nombre):
    """A copy of an example school with the timetable that the windowless host generates."""
    destino = colegio(origen, nombre)
    hogar_aparte = carpeta / 'hogar-generado'
    hogar_aparte.mkdir(exist_ok=True)
    anfitrion = subprocess.Popen(
        [str(ORVI.parent / 'orvi-sin-ventana')], env=dict(os.environ, HOME=str(hogar_aparte)),
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    for mensaje in ({'id': 1, 'comando': 'abrir_proyecto', 'argumentos': {'ruta': str(destino)}},
                    {'id': 2, 'comando': 'generar_horario', 'argumentos': {'segundos': 3}}):
        anfitrion.stdin.write(json.dumps(mensaje) + '\n')
    anfitrion.stdin.flush()
    # The host abandons a generation still running when its input ends: it ends after the reply.
    respuesta = {}
    for linea in anfitrion.stdout:
        respuesta = json.loads(linea)
        if respuesta.get('id') == 2:
            break
    anfitrion.stdin.close()
    anfitrion.wait(30)
    comprobar('respuesta' in respuesta, f'no se generó: {respuesta}')
    return destino


def centro_en_pantalla(nodo):
    caja = orvi.a_la_vista(nodo)
    return caja.x + caja.width // 2, caja.y + caja.height // 2


def arrastrar_entre(desde, hasta):
    """A drag by hand from one point of the screen to another, in steps."""
    (x0, y0), (x1, y1) = desde, hasta
    ejecutar('xdotool', 'mousemove', '--sync', str(x0), str(y0), 'mousedown', '1')
    for paso in range(1, 21):
        ejecutar('xdotool', 'mousemove', '--sync', str(x0 + (x1 - x0) * paso // 20),
                 str(y0 + (y1 - y0) * paso // 20))
        time.sleep(0.05)
    # A while over the target, as a hand lingers: a drag from another program is answered by
    # the web view's own process, a step behind the pointer.
    for paso in range(6):
        ejecutar('xdotool', 'mousemove', '--sync', str(x1 + paso % 2), str(y1 + paso % 2))
        time.sleep(0.15)
    ejecutar('xdotool', 'mouseup', '1')


def editor_por_poner_quieto():
    global orvi
    ruta = colegio_generado('pequeno.orvi', 'Horario 2027 arrastres.orvi')
    recorrido['arrastres'] = ruta
    orvi = Orvi(str(ruta))
    orvi.esperar('combo box', 'Colegio de ejemplo (pequeno)')
    orvi.pulsar('push button', 'Horarios', exacto=True)
    clases = esperar('las clases en la rejilla', lambda: len(clases_en_rejilla()) >= 25 and
                     clases_en_rejilla())
    antes = horario_de(leer_proyecto(ruta))
    # Nothing is selected: taking the class shows its card above «Por poner», which must not
    # move the card away from where the pointer is going.
    destino = centro_en_pantalla(orvi.esperar('landmark', 'Clases por poner', exacto=True))
    arrastrar_entre(centro_en_pantalla(clases[(0, 0)][1]), destino)
    captura('editor-a-por-poner')
    esperar('la clase quitada en el archivo',
            lambda: len(horario_de(leer_proyecto(ruta))) == len(antes) - 1, 10.0)
    orvi.pulsar('push button', 'Deshacer', exacto=True)
    esperar('la clase de vuelta en el archivo', lambda: horario_de(leer_proyecto(ruta)) == antes)


def editor_archivo_ajeno():
    ruta = recorrido['arrastres']
    ajeno = carpeta / 'Colegios ñandú 🎒' / 'notas.xlsx'
    ajeno.write_bytes(b'')
    clases = esperar('las clases en la rejilla', lambda: len(clases_en_rejilla()) >= 25 and
                     clases_en_rejilla())
    # With a class selected, a drop that the page took would move the class or take it out.
    orvi.hacer_clic(clases[(0, 0)][1])
    orvi.esperar('push button', 'Quitar', exacto=True)
    otra = next(lugar for lugar in sorted(clases) if lugar[0] > 0 and lugar[1] > 0)
    celda = centro_en_pantalla(clases[otra][1])
    por_poner = centro_en_pantalla(orvi.esperar('landmark', 'Clases por poner', exacto=True))
    antes = ruta.read_bytes()
    fuente = subprocess.Popen(['/usr/bin/python3', str(AQUI / 'fuente_archivo.py'), str(ajeno)],
                              stdout=subprocess.PIPE, text=True, env=entorno())
    # What the source says of its drags, read as it comes.
    dichos = []
    threading.Thread(target=lambda: dichos.extend(linea.strip() for linea in fuente.stdout),
                     daemon=True).start()
    try:
        esperar('la ventana de archivos', lambda: 'listo' in dichos, 10)
        titulo = 'Archivos para arrastrar'
        ejecutar('wmctrl', '-r', titulo, '-e', '0,0,0,220,140')
        ejecutar('wmctrl', '-a', titulo)
        time.sleep(0.5)
        ventana = next(linea.split() for linea in ejecutar('wmctrl', '-lG').splitlines()
                       if linea.endswith(titulo))
        x, y, ancho, alto = (int(v) for v in ventana[2:6])
        sobre_orvi = f'sobre {hex(int(orvi.ventana, 16))} '
        for hacia in (celda, por_poner):
            dichos.clear()
            arrastrar_entre((x + ancho // 2, y + alto // 2), hacia)
            esperar('el final del arrastre', lambda: 'drag-end' in dichos, 10)
            time.sleep(1)
            captura('editor-archivo-ajeno')
            # A drag began and ended over the program's window. There the page's own drops answer
            # "move" (4); the file must get anything else: a refusal at once (0, "drag-failed"),
            # or the web view's own answer, "copy", to a file it would open as a page, which the
            # window does not let it do.
            comprobar(dichos[0] == 'drag-begin', f'el arrastre no empezó: {dichos}')
            ultimo = [dicho for dicho in dichos if dicho.startswith('sobre ')][-1:]
            comprobar(ultimo and ultimo[0].startswith(sobre_orvi),
                      f'el arrastre no llegó a la ventana del programa: {dichos}')
            comprobar(ultimo[0] != f'{sobre_orvi}4',
                      f'la página aceptó el archivo en {hacia}: {dichos}')
            comprobar(ruta.read_bytes() == antes, f'soltar un archivo en {hacia} cambió el horario')
    finally:
        fuente.terminate()
        fuente.wait()
    # The page is still the program's own, with the class still selected.
    orvi.esperar('combo box', 'Colegio de ejemplo (pequeno)')
    orvi.esperar('push button', 'Quitar', exacto=True)
    orvi.cerrar()


# A whole school year's first day, in order: a school made in the assistant, its data from a
# filled template, a generated timetable, a class dragged and the drag undone, the PDF, and the
# same file found whole after the program starts again on it.

escuela = carpeta / 'Colegios ñandú 🎒' / 'Río Claro.orvi'
recorrido = {}


def leer_proyecto(ruta):
    return json.loads(ruta.read_text(encoding='utf-8'))


def horario_de(proyecto):
    return sorted((c['id'], c['dia'], c['hora'], c.get('aula_id'), c.get('fijada', False))
                  for c in proyecto['horario'])


def plantilla_llena():
    """The data template written from an example school: a template as a coordinator fills it."""
    hogar_aparte = carpeta / 'hogar-plantilla'
    hogar_aparte.mkdir()
    origen = shutil.copyfile(COLEGIOS / 'pequeno.orvi', hogar_aparte / 'pequeno.orvi')
    llena = carpeta / 'Colegios ñandú 🎒' / 'Datos llenos.xlsx'
    mensajes = [{'id': 1, 'comando': 'abrir_proyecto', 'argumentos': {'ruta': str(origen)}},
                {'id': 2, 'comando': 'crear_plantilla', 'argumentos': {'ruta': str(llena)}}]
    hecho = subprocess.run(
        [str(ORVI.parent / 'orvi-sin-ventana')], env=dict(os.environ, HOME=str(hogar_aparte)),
        input=''.join(json.dumps(m) + '\n' for m in mensajes), capture_output=True, text=True,
        timeout=60, check=True)
    respuestas = [json.loads(linea) for linea in hecho.stdout.splitlines()]
    comprobar(all('error' not in r for r in respuestas), f'la plantilla no se hizo: {respuestas}')
    return llena


def asistente():
    global orvi
    orvi = Orvi()
    orvi.pulsar('push button', 'Crear un horario nuevo')
    orvi.escribir(orvi.esperar('entry', 'Nombre del colegio'), 'Colegio Río Claro')
    orvi.escribir(orvi.esperar('entry', 'Año escolar'), '2027')
    captura('6-asistente')
    orvi.pulsar('push button', 'Siguiente', exacto=True)
    orvi.esperar('toggle button', 'Sábado')
    orvi.pulsar('push button', 'Siguiente', exacto=True)
    # The day is computed by the back end; the step is complete once it has answered.
    siguiente = orvi.esperar('push button', 'Siguiente', exacto=True)
    esperar('la jornada calculada', lambda: orvi.habilitado(siguiente))
    captura('6-jornada')
    orvi.hacer_clic(siguiente)
    orvi.esperar_texto('6 horas por día, de 07:00 a 13:00 (30 horas a la semana)')
    orvi.pulsar('push button', 'Elegir dónde guardar y empezar', exacto=True)
    dialogo = orvi.dialogo('file chooser', '¿Dónde guardar el horario?')
    orvi.escribir_en_dialogo(dialogo, str(escuela.with_suffix('')))
    orvi.sin_dialogo('¿Dónde guardar el horario?')
    orvi.esperar_sin_error('heading', 'Tu horario paso a paso')
    orvi.esperar('combo box', 'Colegio Río Claro')
    comprobar(escuela.exists(), 'el horario nuevo no quedó en el archivo elegido')
    proyecto = leer_proyecto(escuela)
    comprobar(proyecto['institucion']['nombre'] == 'Colegio Río Claro', proyecto['institucion'])
    comprobar(len(proyecto['configuracion']['horas']) == 6, proyecto['configuracion'])


def cargar_plantilla():
    llena = plantilla_llena()
    orvi.pulsar('push button', 'Cargar desde Excel', exacto=True)
    orvi.pulsar('push button', 'Cargar la plantilla llena', exacto=True)
    dialogo = orvi.dialogo('file chooser', 'Elegir la plantilla llena')
    orvi.escribir_en_dialogo(dialogo, str(llena))
    orvi.sin_dialogo('Elegir la plantilla llena')
    orvi.esperar_sin_error('heading', 'Plantilla cargada')
    captura('7-plantilla-cargada')
    ejemplo, proyecto = leer_proyecto(COLEGIOS / 'pequeno.orvi'), leer_proyecto(escuela)
    for clave in ('asignaturas', 'grupos', 'docentes', 'aulas', 'asignaciones'):
        comprobar(len(proyecto[clave]) == len(ejemplo[clave]),
                  f'{clave}: {len(proyecto[clave])} de {len(ejemplo[clave])}')
    recorrido['cuentas'] = {clave: len(proyecto[clave]) for clave in
                            ('asignaturas', 'grupos', 'docentes', 'aulas', 'asignaciones')}


def generar():
    orvi.pulsar('push button', 'Generar horario', exacto=True)
    orvi.esperar('heading', 'Generar horario', exacto=True)
    orvi.pulsar('radio button', 'Rápido')
    orvi.hacer_clic(max((b for b in orvi.todos(orvi.app, 'push button')
                         if b.name == 'Generar horario'),
                        key=lambda b: b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x))
    orvi.esperar('progress bar', 'Avance de la generación')
    titulo = esperar('el resultado de la generación', lambda: orvi.buscar(
        'heading', '¡Listo! El horario está completo') or orvi.buscar(
        'heading', 'El horario quedó casi completo'), 120.0)
    captura('8-generado')
    generado = esperar('el horario generado en el archivo',
                       lambda: horario_de(leer_proyecto(escuela)))
    comprobar(len(generado) > 300, f'solo {len(generado)} clases generadas ({titulo.name})')
    recorrido['generado'] = generado


def clases_en_rejilla():
    """The classes that the grid shows, as {(column, row): (abbreviation, node)}."""
    rejilla = orvi.esperar('table', '')
    botones = []
    for boton in orvi.todos(rejilla, 'push button'):
        if boton.name and not boton.name.startswith('Poner aquí'):
            caja = boton.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if caja.width > 0:
                botones.append((caja.x + caja.width // 2, caja.y + caja.height // 2, boton))
    columnas = sorted({x for x, _, _ in botones})
    filas = sorted({y for _, y, _ in botones})
    # A class is known by its subject's abbreviation, the first word that it shows; the marks
    # for a pin or a clash add their own words after it.
    return {(columnas.index(x), filas.index(y)): (b.name.split()[0], b) for x, y, b in botones}


def arrastrar(desde, hasta):
    """A drag as a hand does it: press, move in steps, and let go over the target."""
    origen = desde.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    destino = hasta.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x0, y0 = origen.x + origen.width // 2, origen.y + origen.height // 2
    x1, y1 = destino.x + destino.width // 2, destino.y + destino.height // 2
    ejecutar('xdotool', 'mousemove', '--sync', str(x0), str(y0), 'mousedown', '1')
    for paso in range(1, 21):
        ejecutar('xdotool', 'mousemove', '--sync', str(x0 + (x1 - x0) * paso // 20),
                 str(y0 + (y1 - y0) * paso // 20))
        time.sleep(0.05)
    ejecutar('xdotool', 'mousemove', '--sync', str(x1 + 1), str(y1 + 1))
    time.sleep(0.2)
    ejecutar('xdotool', 'mouseup', '1')


def arrastrar_y_deshacer():
    orvi.pulsar('push button', 'Ver el horario', exacto=True)
    clases = esperar('las clases en la rejilla', lambda: len(clases_en_rejilla()) >= 25 and
                     clases_en_rejilla())
    captura('9-horario')
    primera = clases[(0, 0)][0]
    # A class of another subject, on another day and at another hour: the two swap.
    otra = next(lugar for lugar, (nombre, _) in sorted(clases.items())
                if lugar[0] > 0 and lugar[1] > 0 and nombre != primera)
    recorrido['lugares'] = {(0, 0): primera, otra: clases[otra][0]}
    arrastrar(clases[(0, 0)][1], clases[otra][1])
    esperar('el arrastre en el archivo',
            lambda: horario_de(leer_proyecto(escuela)) != recorrido['generado'])
    esperar('la clase en su nuevo lugar', lambda: clases_en_rejilla().get(otra, ('',))[0] == primera)
    captura('9-arrastrada')
    orvi.pulsar('push button', 'Deshacer', exacto=True)
    esperar('el arrastre deshecho en el archivo',
            lambda: horario_de(leer_proyecto(escuela)) == recorrido['generado'])
    esperar('la clase de vuelta', lambda: clases_en_rejilla().get((0, 0), ('',))[0] == primera)


def exportar_pdf():
    pdf = escuela.parent / 'Horarios Río Claro.pdf'
    orvi.pulsar('push button', 'Exportar', exacto=True)
    orvi.pulsar('push button', 'Guardar PDF', exacto=True)
    dialogo = orvi.dialogo('file chooser', 'Guardar el PDF para imprimir')
    orvi.escribir_en_dialogo(dialogo, str(pdf.with_suffix('')))
    orvi.sin_dialogo('Guardar el PDF para imprimir')
    esperar('el PDF', pdf.exists)
    paginas = int(ejecutar('qpdf', '--show-npages', str(pdf)))
    orvi.esperar_texto(f'Se guardó el PDF con {paginas} páginas.')
    captura('10-exportado')
    ejecutar('qpdf', '--check', str(pdf))
    texto = ejecutar('pdftotext', '-layout', str(pdf), '-')
    comprobar('Colegio Río Claro' in texto, 'el PDF no lleva el nombre del colegio')
    grupos = [g['nombre'] for g in leer_proyecto(escuela)['grupos']]
    comprobar(paginas > len(grupos), f'{paginas} páginas para {len(grupos)} grupos')


def reabrir():
    global orvi
    orvi.cerrar()
    orvi.terminar()
    orvi = Orvi(str(escuela))
    orvi.esperar('combo box', 'Colegio Río Claro')
    nombres = {'asignaturas': 'Asignaturas', 'grupos': 'Grupos', 'docentes': 'Docentes',
               'aulas': 'Aulas', 'asignaciones': 'Asignaciones'}
    for clave, cuantos in recorrido['cuentas'].items():
        orvi.esperar('push button', f'{nombres[clave]} {cuantos}', exacto=True)
    captura('11-reabierto')
    comprobar(horario_de(leer_proyecto(escuela)) == recorrido['generado'],
              'el horario del archivo no es el generado')
    orvi.pulsar('push button', 'Horarios', exacto=True)
    esperar('las clases en la rejilla', lambda: len(clases_en_rejilla()) >= 25)
    clases = clases_en_rejilla()
    for lugar, nombre in recorrido['lugares'].items():
        comprobar(clases[lugar][0] == nombre, f'en {lugar} está «{clases[lugar][0]}», no «{nombre}»')
    orvi.cerrar()


# The frame's top bar and the assistant's day plan, at the window's first and smallest sizes:
# where things stand as WebKit lays them out, read from the accessibility tree without scrolling.

NOMBRE_LARGO = 'Institución Educativa Técnica Agropecuaria San José'
TAMANOS = ((1280, 820), (960, 600))


def a_tamano(ancho, alto):
    ejecutar('xdotool', 'windowsize', '--sync', orvi.ventana, str(ancho), str(alto))
    esperar(f'la ventana a {ancho}×{alto}', lambda: orvi.geometria()[2:] == (ancho, alto))
    time.sleep(0.5)


def caja_de(rol, nombre):
    """Where the element stands on the screen now, as (left, top, right, bottom)."""
    nodo = orvi.esperar(rol, nombre, exacto=True)
    caja = nodo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return caja.x, caja.y, caja.x + caja.width, caja.y + caja.height


def en_la_ventana(caja):
    x, y, ancho, alto = orvi.geometria()
    return x <= caja[0] and caja[2] <= x + ancho and y <= caja[1] and caja[3] <= y + alto


def captura_de_la_ventana(nombre):
    time.sleep(0.5)
    subprocess.run(['import', '-window', orvi.ventana, str(SALIDA / f'{nombre}.png')], check=False)


def nombre_largo_en_la_barra():
    global orvi
    largo = colegio('pequeno.orvi', 'Horario largo.orvi')
    proyecto = leer_proyecto(largo)
    proyecto['institucion']['nombre'] = NOMBRE_LARGO
    largo.write_text(json.dumps(proyecto, ensure_ascii=False, indent=2), encoding='utf-8')
    orvi = Orvi(str(largo))
    boton = orvi.esperar('combo box', NOMBRE_LARGO).name
    # A change, so that "Deshacer" stands right of the school's button.
    orvi.pulsar('push button', 'Ajustes del colegio', exacto=True)
    orvi.pulsar('push button', 'Guardar cambios', exacto=True)
    orvi.esperar('push button', 'Deshacer', exacto=True)
    for ancho, alto in TAMANOS:
        a_tamano(ancho, alto)
        captura_de_la_ventana(f'12-nombre-largo-{ancho}x{alto}')
        de_colegio, deshacer = caja_de('combo box', boton), caja_de('push button', 'Deshacer')
        comprobar(de_colegio[2] <= deshacer[0],
                  f'a {ancho}×{alto} el botón del colegio llega a x={de_colegio[2]}, '
                  f'y «Deshacer» empieza en x={deshacer[0]}')


def jornada_del_asistente():
    orvi.pulsar('combo box', NOMBRE_LARGO)
    orvi.pulsar('menu item', 'Crear un horario nuevo')
    orvi.escribir(orvi.esperar('entry', 'Nombre del colegio'), 'Colegio Río Claro')
    orvi.pulsar('push button', 'Siguiente', exacto=True)
    orvi.esperar('toggle button', 'Sábado')
    orvi.pulsar('push button', 'Siguiente', exacto=True)
    siguiente = orvi.esperar('push button', 'Siguiente', exacto=True)
    esperar('la jornada calculada', lambda: orvi.habilitado(siguiente))
    for ancho, alto in TAMANOS:
        a_tamano(ancho, alto)
        captura_de_la_ventana(f'12-jornada-{ancho}x{alto}')
        donde = f'a {ancho}×{alto}'
        vista = caja_de('heading', 'Así queda el día')
        plan = caja_de('push button', '+ Agregar recreo')
        if ancho > 1100:
            # Two columns: the day beside its plan, and the way on, all in view.
            comprobar(vista[0] >= plan[2], f'{donde} el día está bajo el plan: {vista}')
            for rol, nombre in (('heading', 'Así queda el día'), ('push button', 'Siguiente')):
                comprobar(en_la_ventana(caja_de(rol, nombre)),
                          f'{donde} «{nombre}» queda fuera de la ventana')
        else:
            comprobar(vista[1] >= plan[3], f'{donde} el día no está bajo el plan: {vista}')
    orvi.cerrar()


def eleccion_a_lo_ancho():
    """The timetable's chooser is no narrower on a wider window, beside a teacher's jornadas."""
    global orvi
    orvi = Orvi(str(colegio('grande.orvi', 'Horario 2027 jornadas.orvi')))
    orvi.esperar('combo box', 'Colegio de ejemplo (grande)')
    orvi.pulsar('push button', 'Horarios', exacto=True)
    orvi.esperar('combo box', 'Elegir')
    orvi.pulsar('toggle button', 'Docentes', exacto=True)
    siguiente = orvi.esperar('push button', 'Siguiente', exacto=True)
    for _ in range(120):
        if orvi.buscar('panel', 'Jornada', exacto=True):
            break
        orvi.hacer_clic(siguiente)
        time.sleep(0.2)
    comprobar(orvi.buscar('panel', 'Jornada', exacto=True), 'ningún docente tiene dos jornadas')
    anchos = []
    for ancho, alto in ((1280, 820), (1600, 960)):
        a_tamano(ancho, alto)
        izquierda, _, derecha, _ = caja_de('combo box', 'Elegir')
        anchos.append(derecha - izquierda)
    captura_de_la_ventana('12-eleccion-1600x960')
    print(f'   the chooser: {anchos[0]} px at 1280×820, {anchos[1]} px at 1600×960')
    comprobar(anchos[1] >= anchos[0],
              f'la lista «Elegir» se angosta al ensanchar la ventana: {anchos}')
    orvi.cerrar()


# The form dialogs, on a school of their own: a refusal is seen and closed above the open dialog,
# Escape closes a dialog from a field with suggestions, and a question that destroys answers
# «No» to Enter.

dialogos = colegio('pequeno.orvi', 'Horario 2027 diálogos.orvi')


def una_clase_puesta():
    """The school of the dialogs gets one class in its timetable, so that it can be emptied."""
    proyecto = leer_proyecto(dialogos)
    proyecto['horario'] = [{'id': '7d0c1f4e-5b1a-4c9e-9a43-2f6de0b1c001',
                            'asignacion_id': proyecto['asignaciones'][0]['id'], 'dia': 'lunes',
                            'hora': 0, 'aula_id': None, 'fijada': False}]
    dialogos.write_text(json.dumps(proyecto, ensure_ascii=False, indent=2), encoding='utf-8')


def color_en(x, y):
    """The colour painted at a point of the screen, as (red, green, blue)."""
    pixel = ejecutar('import', '-window', 'root', '-crop', f'1x1+{x}+{y}', '-depth', '8', 'txt:-')
    return tuple(int(v) for v in re.search(r'\((\d+),(\d+),(\d+)', pixel).groups())


def aviso_sobre_dialogo():
    global orvi
    una_clase_puesta()
    orvi = Orvi(str(dialogos))
    orvi.esperar('combo box', 'Colegio de ejemplo (pequeno)')
    orvi.pulsar('push button', 'Docentes 20', exacto=True)
    orvi.pulsar('push button', '+ Nuevo docente', exacto=True)
    orvi.esperar('heading', 'Nuevo docente', exacto=True)
    orvi.pulsar('push button', 'Guardar', exacto=True)
    texto = 'Falta escribir el nombre del docente.'
    aviso = esperar('el aviso sobre el diálogo, como alerta', lambda: next(
        (a for a in orvi.alertas_de_la_pagina() if texto in orvi._texto(a)), None), 5.0)
    captura('12-aviso-sobre-dialogo')
    # Drawn in its own red, not dimmed under the dialog's backdrop.
    caja = orvi.a_la_vista(aviso)
    rojo = color_en(caja.x + 4, caja.y + caja.height // 2)
    comprobar(all(abs(a - b) <= 6 for a, b in zip(rojo, (0xc6, 0x28, 0x28))),
              f'el aviso se ve {rojo}')
    # F6 takes the keyboard to the notice, many Tabs away in this form.
    cerrar = orvi.esperar('push button', 'Cerrar', exacto=True, raiz=aviso)
    ejecutar('xdotool', 'key', 'F6')
    esperar('el foco en «Cerrar» del aviso', lambda: (
        cerrar.clear_cache() or cerrar.getState().contains(pyatspi.STATE_FOCUSED)), 5.0)
    orvi.hacer_clic(cerrar)
    esperar('que «Cerrar» quite el aviso', lambda: not orvi.alertas_de_la_pagina(), 5.0)
    comprobar(orvi.buscar('heading', 'Nuevo docente', exacto=True), 'el diálogo se cerró')
    orvi.pulsar('push button', 'Cancelar', exacto=True)
    esperar('que se cierre «Nuevo docente»',
            lambda: orvi.buscar('heading', 'Nuevo docente', exacto=True) is None, 5.0)


def escape_en_grado():
    orvi.pulsar('push button', 'Grupos 12', exacto=True)
    nuevo = orvi.esperar('push button', '+ Nuevo grupo', exacto=True)
    # A row in the middle of the list: the top bar, which stays, may hide the first one.
    editar = esperar('las filas de los grupos', lambda: [
        b for b in orvi.todos(orvi.app, 'push button') if b.name == 'Editar'])
    for boton, titulo in ((nuevo, 'Nuevo grupo'), (editar[len(editar) // 2], 'Editar grupo')):
        orvi.hacer_clic(boton)
        orvi.esperar('heading', titulo, exacto=True)
        # The dialog opens with the focus in «Grado», a field with suggestions.
        grado = orvi.esperar('entry', 'Grado')
        esperar('el foco en «Grado»', lambda: grado.getState().contains(pyatspi.STATE_FOCUSED))
        ejecutar('xdotool', 'key', 'Escape')
        esperar(f'que Escape cierre «{titulo}»',
                lambda: orvi.buscar('heading', titulo, exacto=True) is None, 5.0)
        # The keyboard goes on from the button that opened the dialog.
        esperar(f'el foco de vuelta en «{boton.name}»', lambda: (
            boton.clear_cache() or boton.getState().contains(pyatspi.STATE_FOCUSED)), 5.0)


def aula_especial_al_primer_clic():
    """A tick box in a dialog takes the first click: nothing moves between press and release."""
    orvi.pulsar('push button', 'Asignaturas', exacto=False)
    editar = esperar('las filas de las asignaturas', lambda: [
        b for b in orvi.todos(orvi.app, 'push button') if b.name == 'Editar'])
    orvi.hacer_clic(editar[len(editar) // 2])
    orvi.esperar('heading', 'Editar asignatura', exacto=True)
    casilla = esperar('una aula especial sin marcar', lambda: next(
        (c for c in orvi.todos(orvi.app, 'check box')
         if not c.getState().contains(pyatspi.STATE_CHECKED)), None))
    nombre = casilla.name
    antes = casilla.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = centro_en_pantalla(casilla)
    ejecutar('xdotool', 'mousemove', '--sync', str(x), str(y), 'mousedown', '1')
    time.sleep(0.5)
    casilla.clear_cache()
    durante = casilla.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    ejecutar('xdotool', 'mouseup', '1')
    comprobar((durante.x, durante.y) == (antes.x, antes.y),
              f'«{nombre}» se movió de {antes.x},{antes.y} a {durante.x},{durante.y} '
              'al pulsarla')
    esperar(f'«{nombre}» marcada al primer clic',
            lambda: casilla.getState().contains(pyatspi.STATE_CHECKED), 5.0)
    orvi.pulsar('push button', 'Cancelar', exacto=True)
    esperar('que se cierre «Editar asignatura»',
            lambda: orvi.buscar('heading', 'Editar asignatura', exacto=True) is None, 5.0)


def preguntas_que_borran():
    antes = dialogos.read_bytes()
    for pantalla, boton, pregunta in (
            ('Asignaciones 126', 'Borrar', '¿Seguro que quieres borrar'),
            ('Horarios', 'Vaciar', '¿Quitar todas las clases del horario?')):
        orvi.pulsar('push button', pantalla, exacto=True)
        orvi.pulsar('push button', boton, exacto=True)
        orvi.alerta(pregunta)
        time.sleep(0.3)
        ejecutar('xdotool', 'key', 'Return')
        orvi.sin_alerta()
        time.sleep(0.5)
        comprobar(dialogos.read_bytes() == antes, f'Enter respondió «Sí» a «{pregunta}»')
    orvi.cerrar()


PASOS = [sin_pantalla, ventana_y_archivo_inicial, dialogo_abrir, mostrar_en_carpeta, pregunta,
         abrir_con_aplicacion, dialogo_guardar, cierre, cierre_durante_generacion,
         editor_por_poner_quieto, editor_archivo_ajeno, asistente, cargar_plantilla, generar,
         arrastrar_y_deshacer, exportar_pdf, reabrir, nombre_largo_en_la_barra,
         jornada_del_asistente, eleccion_a_lo_ancho, aviso_sobre_dialogo, escape_en_grado,
         aula_especial_al_primer_clic, preguntas_que_borran]


def main():
    bien = mal = 0
    try:
        for paso in PASOS:
            try:
                paso()
                bien += 1
                print(f'ok   {paso.__name__}', flush=True)
            except Exception as error:
                mal += 1
                captura(f'fallo-{paso.__name__}')
                print(f'FAIL {paso.__name__}: {error}', flush=True)
                if not isinstance(error, Fallo):
                    traceback.print_exc()
                break  # each step stands on the ones before it
    finally:
        if orvi is not None:
            orvi.terminar()
        for proceso in (gestor_archivos, gestor_ventanas, servidor_x):
            proceso.terminate()
            proceso.wait()
        shutil.rmtree(carpeta, ignore_errors=True)
    no_corridos = len(PASOS) - bien - mal
    print(f'{bien} passed, {mal + no_corridos} failed')
    return 0 if mal == 0 and no_corridos == 0 else 1


if __name__ == '__main__':
    sys.exit(main())

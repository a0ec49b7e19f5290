#!/usr/bin/python3
"""A stand-in for a file manager's window, for the window's journey: a small window whose label
can be dragged, carrying the file named by the first argument as a file manager's drag does (its
URI list, and the URI as text). It prints "listo" once shown, and tells each drag as GTK sees it:
"drag-begin", "sobre XID ACCION" each time the window under the pointer (its X id, 0 for none) or
the action it would take (0: it refuses the drop) changes, "drag-data-get TIPO" when the target
asks for the file, "drag-failed RESULTADO" when the drop is not made, and "drag-end"."""

import sys

import gi

gi.require_version('Gdk', '3.0')
gi.require_version('GdkX11', '3.0')
gi.require_version('Gtk', '3.0')
from gi.repository import Gdk, GdkX11, Gio, GLib, Gtk  # noqa: E402

TITULO = 'Archivos para arrastrar'
URIS, TEXTO = 1, 2


def main():
    uri = Gio.File.new_for_path(sys.argv[1]).get_uri()
    ventana = Gtk.Window(title=TITULO)
    ventana.set_default_size(220, 140)
    ventana.move(0, 0)
    fuente = Gtk.EventBox()
    fuente.add(Gtk.Label(label=Gio.File.new_for_path(sys.argv[1]).get_basename()))
    destinos = Gtk.TargetList.new([])
    destinos.add_uri_targets(URIS)
    destinos.add_text_targets(TEXTO)
    # A file manager lets the file be copied, moved or linked, whichever the target takes.
    acciones = Gdk.DragAction.COPY | Gdk.DragAction.MOVE | Gdk.DragAction.LINK
    fuente.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], acciones)
    fuente.drag_source_set_target_list(destinos)

    def entregar(_fuente, _contexto, datos, tipo, _hora):
        print('drag-data-get', 'uris' if tipo == URIS else 'texto', flush=True)
        if tipo == URIS:
            datos.set_uris([uri])
        else:
            datos.set_text(uri, -1)

    fuente.connect('drag-data-get', entregar)

    def decir(*palabras):
        print(*palabras, flush=True)

    # The window under the pointer and its answer, as GTK's side of the drag protocol has them.
    vigia = {'id': 0, 'visto': None}

    def vigilar(contexto):
        destino = contexto.get_dest_window()
        xid = destino.get_xid() if isinstance(destino, GdkX11.X11Window) else 0
        visto = (xid, int(contexto.get_selected_action()))
        if visto != vigia['visto']:
            vigia['visto'] = visto
            decir('sobre', hex(xid), visto[1])
        return GLib.SOURCE_CONTINUE

    def empezar(_fuente, contexto):
        decir('drag-begin')
        vigia['visto'] = None
        vigia['id'] = GLib.timeout_add(20, vigilar, contexto)

    def terminar(_fuente, _contexto):
        if vigia['id']:
            GLib.source_remove(vigia['id'])
            vigia['id'] = 0
        decir('drag-end')

    def fallar(_fuente, _contexto, resultado):
        decir('drag-failed', resultado.value_nick)
        return False

    fuente.connect('drag-begin', empezar)
    fuente.connect('drag-end', terminar)
    fuente.connect('drag-failed', fallar)
    ventana.add(fuente)
    ventana.connect('destroy', Gtk.main_quit)
    ventana.connect('map-event', lambda *_: print('listo', flush=True))
    ventana.show_all()
    Gtk.main()


if __name__ == '__main__':
    main()

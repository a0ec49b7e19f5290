#!/usr/bin/python3
"""A stand-in for a file manager's window, for the window's journey: a small window whose label
can be dragged, carrying the file named by the first argument as a file manager's drag does (its
URI list, and the URI as text). It prints "listo" once shown."""

import sys

import gi

gi.require_version('Gdk', '3.0')
gi.require_version('Gtk', '3.0')
from gi.repository import Gdk, Gio, Gtk  # noqa: E402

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
        if tipo == URIS:
            datos.set_uris([uri])
        else:
            datos.set_text(uri, -1)

    fuente.connect('drag-data-get', entregar)
    ventana.add(fuente)
    ventana.connect('destroy', Gtk.main_quit)
    ventana.connect('map-event', lambda *_: print('listo', flush=True))
    ventana.show_all()
    Gtk.main()


if __name__ == '__main__':
    main()

#!/usr/bin/python3
"""A stand-in for the desktop's file manager on the session bus, for the window's journey: it
answers org.freedesktop.FileManager1.ShowItems and writes each list of URIs it is asked to
show, one JSON line a call, to the file named by its argument."""

import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NOMBRE = 'org.freedesktop.FileManager1'


class GestorDeArchivos(dbus.service.Object):
    def __init__(self, bus, registro):
        super().__init__(bus, '/org/freedesktop/FileManager1')
        self.registro = registro

    @dbus.service.method(NOMBRE, in_signature='ass', out_signature='')
    def ShowItems(self, uris, _arranque):
        with open(self.registro, 'a', encoding='utf-8') as salida:
            salida.write(json.dumps([str(uri) for uri in uris]) + '\n')


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    # Both kept until the end: the name is released when its object goes.
    nombre = dbus.service.BusName(NOMBRE, bus)
    gestor = GestorDeArchivos(bus, sys.argv[1])
    print('listo', flush=True)
    GLib.MainLoop().run()
    del gestor, nombre


if __name__ == '__main__':
    main()

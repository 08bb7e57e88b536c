#!/usr/bin/python3
"""The desktop's own copies and records of files, made and read by the desktop's own code:
  thumbnail FILE...  GNOME's thumbnail factory makes and saves a large thumbnail of each (as
                     GNOME Files has it done); prints each thumbnail's path
  record FILE...     GTK's recent-files manager records each as recently used, and saves
  listed FILE...     prints "yes" or "no" for each: whether GTK's manager still lists it
  names HEX          for the path whose bytes are HEX: GLib's URI of it, and the name GNOME's
                     thumbnail factory gives its thumbnail
"""
import os
import sys

import gi

gi.require_version('Gtk', '3.0')
for version in ('3.0', '4.0'):
    try:
        gi.require_version('GnomeDesktop', version)
        break
    except ValueError:
        pass
from gi.repository import Gio, GLib, Gtk  # noqa: E402


def uri(path):
    return Gio.File.new_for_path(path).get_uri()


def thumbnail(paths):
    from gi.repository import GnomeDesktop
    factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.LARGE)
    for path in paths:
        pixbuf = factory.generate_thumbnail(uri(path), 'image/png')
        factory.save_thumbnail(pixbuf, uri(path), int(os.stat(path).st_mtime))
        print(GnomeDesktop.desktop_thumbnail_path_for_uri(uri(path), GnomeDesktop.DesktopThumbnailSize.LARGE))


def record(paths):
    manager = Gtk.RecentManager.get_default()
    loop = GLib.MainLoop()
    wanted = {uri(path) for path in paths}

    def saved(*_):
        listed = {item.get_uri() for item in manager.get_items()}
        if wanted <= listed and os.path.exists(manager.props.filename):
            with open(manager.props.filename) as list_file:
                text = list_file.read()
            if all(f'href="{u}"' in text for u in wanted):
                loop.quit()
                return False
        return True

    for path in paths:
        manager.add_item(uri(path))
    GLib.timeout_add(100, saved)
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()


def names(arguments):
    from gi.repository import GnomeDesktop
    address = GLib.filename_to_uri(bytes.fromhex(arguments[0]), None)
    print(address)
    print(os.path.basename(GnomeDesktop.desktop_thumbnail_path_for_uri(address, GnomeDesktop.DesktopThumbnailSize.NORMAL)))


def listed(paths):
    manager = Gtk.RecentManager.get_default()
    for path in paths:
        print('yes' if manager.has_item(uri(path)) else 'no')


{'thumbnail': thumbnail, 'record': record, 'listed': listed, 'names': names}[sys.argv[1]](sys.argv[2:])

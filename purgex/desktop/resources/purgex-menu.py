# purgex's entries in GNOME Files' own context menu. Added by `purgex --configure` or the
# package; `purgex --unconfigure` removes the user's copy again.
import os
import sys

import gi
gi.require_version('Nautilus', '4.0')
from gi.repository import Gio, GLib, GObject, Nautilus  # noqa: E402

# What the menu script fills in as it writes the extension: the labels in every language, as
# lines of a key file, and the program's path.
LABELS = '''
[purgex]
X-Harbinox-Entry=purgex
[remove]
Name=Secure remove
[empty-trash]
Name=Securely empty Trash
[wipe]
Name=Securely wipe free space
'''
PROGRAM = ''


def label(group):
    """The entry's label in the user's language, as desktop files pick theirs."""
    names = GLib.KeyFile()
    names.load_from_data(LABELS, len(LABELS.encode()), GLib.KeyFileFlags.NONE)
    return names.get_locale_string(group, 'Name', None)


# Where the mount table is read: what GVfs shows as files is not on this computer.
MOUNTS = '/proc/self/mountinfo'


def gvfs_mounts():
    """The mount points of GVfs's FUSE view of shares and archives."""
    points = []
    try:
        with open(MOUNTS, 'rb') as table:
            for line in table:
                fields = line.split()
                if b'-' in fields[6:] and fields[fields.index(b'-', 6) + 1:][:1] == [b'fuse.gvfsd-fuse']:
                    # Blanks and backslashes come as octal escapes.
                    points.append(os.fsdecode(fields[4].decode('unicode_escape').encode('latin-1')))
    except (OSError, IndexError, ValueError):
        pass
    return points


def local_path(item):
    """The path of an item that is a local file: its own, or that of the file a Recent or
    Starred entry stands for; None for anything else, a share or an archive that GVfs shows
    under a path included."""
    for uri in (item.get_activation_uri(), item.get_uri()):
        path = Gio.File.new_for_uri(uri).get_path() if uri else None
        if path:
            if any(path == point or path.startswith(point.rstrip('/') + '/') for point in gvfs_mounts()):
                return None
            return path
    return None


def removal_arguments(items):
    """purgex's arguments for removing `items`: their local paths, and the URIs of Trash
    items; None when any of them is neither."""
    arguments = []
    for item in items:
        if item.get_uri_scheme() == 'trash':
            arguments.append(item.get_uri())
            continue
        path = local_path(item)
        if path is None:
            return None
        arguments.append(path)
    return arguments or None


def activation_token():
    """A token that lets the question come to the front, where GTK gives one."""
    try:
        gi.require_version('Gdk', '4.0')
        from gi.repository import Gdk
        context = Gdk.Display.get_default().get_app_launch_context()
        info = Gio.AppInfo.create_from_commandline(PROGRAM, 'purgex', Gio.AppInfoCreateFlags.NONE)
        return context.get_startup_notify_id(info, [])
    except Exception:  # no display, or a GTK without tokens: started all the same
        return None


def launch(arguments):
    """purgex started with an argument list, never through a shell, and left to run. An entry
    chosen after purgex went (the package removed while the menu was built) starts nothing and
    says nothing."""
    if not os.access(PROGRAM, os.X_OK):
        return
    launcher = Gio.SubprocessLauncher.new(Gio.SubprocessFlags.NONE)
    token = activation_token()
    if token:
        launcher.setenv('XDG_ACTIVATION_TOKEN', token, True)
        launcher.setenv('DESKTOP_STARTUP_ID', token, True)
    try:
        launcher.spawnv([PROGRAM] + arguments)
    except GLib.Error:  # gone in between
        pass


def entry(name, group, arguments):
    item = Nautilus.MenuItem(name='Purgex::' + name, label=label(group))
    item.connect('activate', lambda _item: launch(arguments))
    return item


def file_entries(items):
    """The entries for the items selected."""
    if not os.access(PROGRAM, os.X_OK):
        return []
    entries = []
    arguments = removal_arguments(items)
    if arguments:
        entries.append(entry('SecureRemove', 'remove', arguments))
    if len(items) == 1 and items[0].is_directory() and items[0].get_uri_scheme() != 'trash':
        path = local_path(items[0])
        if path:
            entries.append(entry('WipeFreeSpace', 'wipe', ['--wipe-free-space', path]))
    return entries


def background_entries(folder):
    """The entries for the background of the folder shown."""
    if not os.access(PROGRAM, os.X_OK):
        return []
    if folder.get_uri() == 'trash:///':
        return [entry('EmptyTrash', 'empty-trash', ['--empty-trash'])]
    path = local_path(folder)
    return [entry('WipeFreeSpace', 'wipe', ['--wipe-free-space', path])] if path else []


# The user's copy and the system's may both be there: only the first one loaded offers entries.
if not getattr(sys, 'harbinox_purgex_menu', False):
    sys.harbinox_purgex_menu = True

    class PurgexMenu(GObject.GObject, Nautilus.MenuProvider):
        # GNOME Files 43 and later call these without the window.
        def get_file_items(self, *arguments):
            return file_entries(arguments[-1])

        def get_background_items(self, *arguments):
            return background_entries(arguments[-1])

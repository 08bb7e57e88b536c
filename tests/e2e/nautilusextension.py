#!/usr/bin/python3
"""The GNOME Files extension's own logic, without a running GNOME Files: which selections and
which folders get which entry, in which language, and the argument lists purgex is started
with, never through a shell.

    nautilusextension.py EXTENSION   (the extension as the menu script writes it)
"""
import importlib.util
import os
import sys
import tempfile
import time
import unittest

EXTENSION = sys.argv.pop(1)


def load(name='purgex_menu'):
    location = importlib.util.spec_from_file_location(name, EXTENSION)
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module


class Item:
    """An item as GNOME Files hands it to extensions (Nautilus.FileInfo)."""

    def __init__(self, uri, activation=None, folder=False):
        self.uri, self.activation, self.folder = uri, activation or uri, folder

    def get_uri(self):
        return self.uri

    def get_activation_uri(self):
        return self.activation

    def get_uri_scheme(self):
        return self.uri.split(':', 1)[0]

    def is_directory(self):
        return self.folder


class Extension(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sys.__dict__.pop('harbinox_purgex_menu', None)
        cls.module = load()
        cls.folder = tempfile.TemporaryDirectory()
        # A stand-in purgex: it writes down what it was given.
        cls.log = os.path.join(cls.folder.name, 'arguments')
        cls.module.PROGRAM = os.path.join(cls.folder.name, 'purgex')
        with open(cls.module.PROGRAM, 'w') as program:
            program.write('#!/bin/sh\nfor argument; do printf "%%s\\n" "$argument"; done > %s.new\nmv %s.new %s\n'
                          % (cls.log, cls.log, cls.log))
        os.chmod(cls.module.PROGRAM, 0o755)

    def entries(self, items=None, background=None):
        menu = self.module.PurgexMenu()
        found = menu.get_file_items(items) if items is not None else menu.get_background_items(background)
        return [item.props.label for item in found], found

    def started(self, item):
        """What purgex got when the entry was chosen: its arguments, one a line."""
        if os.path.exists(self.log):
            os.remove(self.log)
        item.activate()
        for _ in range(100):
            if os.path.exists(self.log):
                with open(self.log) as arguments:
                    return arguments.read().splitlines()
            time.sleep(0.05)
        return None

    def test_selections(self):
        local = 'file:///home/u/a%20b;%24(touch%20x).txt'
        cases = [
            # what is selected, the entries offered, purgex's arguments for the first
            ('a local file', [Item(local)], ['Secure remove'], ['/home/u/a b;$(touch x).txt']),
            ('two local files', [Item('file:///a'), Item('file:///b')], ['Secure remove'], ['/a', '/b']),
            ('a local folder', [Item('file:///data', folder=True)], ['Secure remove', 'Securely wipe free space'],
             ['/data']),
            ('a Recent entry, by the file it stands for', [Item('recent:///2a7f', 'file:///home/u/report.txt')],
             ['Secure remove'], ['/home/u/report.txt']),
            ('a Starred entry', [Item('starred:///1', 'file:///home/u/star')], ['Secure remove'], ['/home/u/star']),
            ('a Trash item, by its URI', [Item('trash:///a%20b')], ['Secure remove'], ['trash:///a%20b']),
            ('a folder in the Trash: no free space to wipe there', [Item('trash:///d', folder=True)], ['Secure remove'],
             ['trash:///d']),
            ('a Trash item and a local file', [Item('trash:///x'), Item('file:///y')], ['Secure remove'],
             ['trash:///x', '/y']),
            ('an item that is not local', [Item('sftp://host/a')], [], None),
            ('a local file and one that is not', [Item('file:///a'), Item('smb://host/share/b')], [], None),
            ('nothing', [], [], None),
        ]
        for name, items, labels, arguments in cases:
            with self.subTest(name):
                offered, entries = self.entries(items)
                self.assertEqual(offered, labels)
                if arguments is not None:
                    self.assertEqual(self.started(entries[0]), arguments)

    def test_nothing_for_what_gvfs_shows_as_files(self):
        # An archive or a share opened in GNOME Files, reached through GVfs's FUSE folder.
        table = os.path.join(self.folder.name, 'mountinfo')
        with open(table, 'w') as mounts:
            mounts.write('22 1 0:21 / / rw - ext4 /dev/vda rw\n'
                         '60 22 0:52 / /run/user/1000/gvfs rw,nosuid - fuse.gvfsd-fuse gvfsd-fuse rw\n'
                         '61 22 0:53 / /run/user/1000/gvfs\\040x rw - ext4 /dev/vdb rw\n')
        self.module.MOUNTS = table
        try:
            for name, items, labels in [
                ('a file in an archive', [Item('file:///run/user/1000/gvfs/archive:host=x/a')], []),
                ('the share itself', [Item('file:///run/user/1000/gvfs', folder=True)], []),
                ('a local file beside it', [Item('file:///run/user/1000/gvfs%20x/a')], ['Secure remove']),
                ('a local file too', [Item('file:///run/user/1000/gvfs2/a')], ['Secure remove']),
            ]:
                with self.subTest(name):
                    self.assertEqual(self.entries(items)[0], labels)
            self.assertEqual(self.entries(background=Item('file:///run/user/1000/gvfs/smb-share:x', folder=True))[0],
                             [])
        finally:
            self.module.MOUNTS = '/proc/self/mountinfo'

    def test_folder_entries(self):
        offered, entries = self.entries([Item('file:///data', folder=True)])
        self.assertEqual(self.started(entries[1]), ['--wipe-free-space', '/data'])

    def test_backgrounds(self):
        cases = [
            ('the Trash', Item('trash:///', folder=True), ['Securely empty Trash'], ['--empty-trash']),
            ('a local folder', Item('file:///media/usb', folder=True), ['Securely wipe free space'],
             ['--wipe-free-space', '/media/usb']),
            ('a folder that is not local', Item('sftp://host/', folder=True), [], None),
            ('a volume of the Trash', Item('trash:///%5Cmedia%5Cusb%5C.Trash-1000%5Cfiles%5Cd', folder=True), [],
             None),
        ]
        for name, folder, labels, arguments in cases:
            with self.subTest(name):
                offered, entries = self.entries(background=folder)
                self.assertEqual(offered, labels)
                if arguments is not None:
                    self.assertEqual(self.started(entries[0]), arguments)

    def test_labels_in_the_users_language(self):
        old = os.environ.get('LANGUAGE')
        try:
            # A catalogue of the whole locale first, then of the language; English where
            # purgex speaks neither.
            for language, label in (('de', 'Sicher löschen'), ('ru_RU', 'Безопасное удаление'),
                                    ('pt_BR', 'Excluir com segurança'), ('pt_PT', 'Eliminar com segurança'),
                                    ('sw', 'Secure remove')):
                with self.subTest(language):
                    os.environ['LANGUAGE'] = language
                    self.assertEqual(self.entries([Item('file:///a')])[0], [label])
        finally:
            if old is None:
                os.environ.pop('LANGUAGE', None)
            else:
                os.environ['LANGUAGE'] = old

    def test_no_entries_once_purgex_is_gone(self):
        program = self.module.PROGRAM
        self.module.PROGRAM = program + '-gone'
        try:
            self.assertEqual(self.entries([Item('file:///a')])[0], [])
            self.assertEqual(self.entries(background=Item('trash:///', folder=True))[0], [])
        finally:
            self.module.PROGRAM = program

    def test_an_entry_chosen_once_purgex_is_gone_starts_nothing(self):
        # The menu was built while purgex was there; then the package went.
        labels, found = self.entries([Item('file:///a')])
        program = self.module.PROGRAM
        self.module.PROGRAM = program + '-gone'
        # What a signal handler raises reaches sys.excepthook, and GNOME Files' log.
        raised = []
        hook, sys.excepthook = sys.excepthook, lambda *error: raised.append(error)
        try:
            if os.path.exists(self.log):
                os.remove(self.log)
            found[0].activate()
            time.sleep(0.5)
            self.assertFalse(os.path.exists(self.log))
            self.assertEqual(raised, [])
        finally:
            sys.excepthook = hook
            self.module.PROGRAM = program

    def test_second_copy_offers_nothing(self):
        # The user's copy and the package's: only the first loaded has a menu provider.
        self.assertFalse(hasattr(load('purgex_menu_again'), 'PurgexMenu'))


if __name__ == '__main__':
    try:
        import gi
        gi.require_version('Nautilus', '4.0')
    except (ImportError, ValueError):
        print('SKIP: GNOME Files\' Python extensions are not installed (python3-nautilus)')
        sys.exit(77)
    unittest.main()

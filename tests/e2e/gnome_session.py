#!/usr/bin/python3
# A person at GNOME Shell's pointer and keyboard, through Mutter's remote desktop interface
# (real input events, as the shell gets them from a mouse and a keyboard): in GNOME Files, just
# opened on a folder, a right click on the file NAME where the screen shows it, and LABEL chosen
# from the first level of its context menu (GNOME Files' own, where the extension puts it); then,
# for each window of
# purgex that the shell reports focused, the answer to it by key, and a screenshot of it kept in
# SHOTS. Prints what came to the front, in order, and whether purgex ended.
#   gnome_session.py SHELL_LOG NAME LABEL SHOTS   (SHOTS: a folder for a screenshot of each)
# With NAME "-", purgex was started otherwise: only its question is answered, by Yes. With NAME
# "@background", the right click goes to an empty part of the window GNOME Files has open.
import os
import sys
import tempfile
import time

from gi.repository import Gio, GLib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fmdriver  # noqa: E402
import purgexwindows  # noqa: E402

shell_log, name, label, shots = sys.argv[1:5]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None):
    return bus.call_sync('org.gnome.Mutter.RemoteDesktop', path, interface, method, args,
                         None, Gio.DBusCallFlags.NONE, -1, None)


session = call('/org/gnome/Mutter/RemoteDesktop', 'org.gnome.Mutter.RemoteDesktop',
               'CreateSession').unpack()[0]
call(session, 'org.gnome.Mutter.RemoteDesktop.Session', 'Start')
time.sleep(0.5)


def key(keysym, pressed):
    call(session, 'org.gnome.Mutter.RemoteDesktop.Session', 'NotifyKeyboardKeysym',
         GLib.Variant('(ub)', (keysym, pressed)))


def press(*keysyms):
    """The keys pressed in order and let go in the reverse order, as a chord."""
    for keysym in keysyms:
        key(keysym, True)
    for keysym in reversed(keysyms):
        key(keysym, False)
    time.sleep(0.5)


def focused():
    """The last window the shell has given the keyboard, as its log says."""
    return purgexwindows.last_logged(shell_log, 'FOCUS: ')


def window_place():
    """Where the window with the keyboard is (x, y, width, height), as the shell's log says."""
    place = purgexwindows.last_logged(shell_log, 'PLACE: ')
    return tuple(int(n) for n in place.split()) if place else None


def screenshot(path):
    bus.call_sync('org.gnome.Shell.Screenshot', '/org/gnome/Shell/Screenshot', 'org.gnome.Shell.Screenshot',
                  'Screenshot', GLib.Variant('(bbs)', (False, False, path)), None, Gio.DBusCallFlags.NONE, -1, None)


def click(x, y, button):
    """The pointer moved to (x, y), by way of the bottom right corner (the top left one opens
    the Overview), and the button pressed there."""
    width, height = 1024, 768
    for dx, dy in ((2 * width, 2 * height), (x - width + 1, y - height + 1)):
        call(session, 'org.gnome.Mutter.RemoteDesktop.Session', 'NotifyPointerMotionRelative',
             GLib.Variant('(dd)', (dx, dy)))
        time.sleep(0.2)
    for pressed in (True, False):
        call(session, 'org.gnome.Mutter.RemoteDesktop.Session', 'NotifyPointerButton',
             GLib.Variant('(ib)', (button, pressed)))
    time.sleep(0.5)


def on_screen(text):
    """Where the screen shows `text` (its middle), or None; only once it stays there (a menu
    slides into place)."""
    def place():
        with tempfile.TemporaryDirectory() as folder:
            line = fmdriver.find_words(fmdriver.screen_lines(folder, screenshot=screenshot), text)
        if line:
            left, top = int(line[0][6]), int(line[0][7])
            right, bottom = int(line[-1][6]) + int(line[-1][8]), top + int(line[0][9])
            return (left + right) // 4, (top + bottom) // 4
        return None

    def look():
        first = place()
        if first is None:
            return None
        time.sleep(0.3)
        return first if place() == first else None
    look.__doc__ = repr(text) + ' on the screen'
    return look


LEFT, RIGHT, SHIFT, YES, RETURN = 0x110, 0x111, 0xffe1, ord('y'), 0xff0d
# A headless shell has no keyboard until the first key of the remote desktop makes one: a key
# first, so that purgex starts on a seat with a keyboard, as on a desktop.
press(SHIFT)
if name == '@background':
    x, y, width, height = fmdriver.wait(window_place, 30)
    click(x + width - 60, y + height - 60, RIGHT)
    click(*fmdriver.wait(on_screen(label), 10), LEFT)
elif name != '-':
    click(*fmdriver.wait(on_screen(name), 30), RIGHT)
    click(*fmdriver.wait(on_screen(label), 10), LEFT)


def keep_screenshot(window, count):
    os.makedirs(shots, exist_ok=True)
    path = os.path.abspath('%s/%d-%s.png' % (shots, count, window.split()[0].lower()))
    screenshot(path)
    print('shot:', path, *(window_place() or ()))


# Each window belongs to the entry that started it: the Trash's own, or purgex's.
entry = 'purgex-empty-trash' if label in ('Securely empty Trash', '-') else 'purgex'
answers = {'Confirmation [%s]' % entry: YES}
if name != '-':
    answers['Secure remove [%s]' % entry] = RETURN
purgexwindows.answer(focused, press, answers, keep_screenshot)

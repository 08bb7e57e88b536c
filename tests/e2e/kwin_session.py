#!/usr/bin/python3
# A person at KWin's mouse and keyboard (real input events through KWin's emulated input
# server), who hears Dolphin's menus as a screen reader reads them: in Dolphin, just opened on a
# folder, a right click on the file NAME where the accessibility bus places it, then Down
# through the context menu until the entry read is LABEL, and Return; then, for each window of
# purgex that KWin reports active, the answer to it by key. Prints what came to the front, in
# order, and whether purgex ended. With --started, purgex was started otherwise: only its
# windows are answered.
#   kwin_session.py KWIN_LOG NAME LABEL
#   kwin_session.py KWIN_LOG --started
import os
import sys
import time

import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, Gio, GLib  # noqa: E402

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import eisinput  # noqa: E402
import fmdriver  # noqa: E402
import purgexwindows  # noqa: E402

kwin_log, name, label = (sys.argv[1:4] + [None])[:3]
KEY_DOWN = 108

# KWin's own report of the active window, through a script of the test's own.
script = os.path.abspath('focuslog.js')
with open(script, 'w') as out:
    out.write('''
function report(window) {
    print("FOCUS: " + (window ? window.caption + " [" + window.resourceClass + "] "
                       + window.clientGeometry.x + " " + window.clientGeometry.y : "(none)"));
}
workspace.windowActivated.connect(report);
report(workspace.activeWindow);
''')
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def kwin(path, interface, method, args=None):
    return bus.call_sync('org.kde.KWin', path, interface, method, args, None, Gio.DBusCallFlags.NONE, -1, None)


number = kwin('/Scripting', 'org.kde.kwin.Scripting', 'loadScript', GLib.Variant('(ss)', (script, 'focuslog'))).unpack()[0]
if number >= 0:  # else loaded by an earlier run
    kwin('/Scripting/Script%d' % number, 'org.kde.kwin.Script', 'run')


def active():
    """The last window KWin has made active, as its log says."""
    return purgexwindows.last_logged(kwin_log, 'FOCUS: ')


def dolphin_origin():
    """Dolphin's window in front"""
    window = active()
    if '[org.kde.dolphin]' not in window:
        return None
    return tuple(int(n) for n in window.split()[-2:])


def the_file():
    """the file in Dolphin's view on the accessibility bus"""
    for application in fmdriver.applications():
        found = fmdriver.find(application, lambda n: n.getRoleName() == 'list item' and n.name == name)
        if found is not None:
            import pyatspi
            return found.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return None


devices = eisinput.Devices()

heard = []
listener = Atspi.EventListener.new(lambda event: event.detail1 and heard.append(event.source.get_name()))
listener.register('object:state-changed:focused')


def listen(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)


def choose_from_dolphin_menu():
    left, top = fmdriver.wait(dolphin_origin, 60)
    item = fmdriver.wait(the_file, 30)
    devices.click(left + item.x + item.width // 2, top + item.y + item.height // 2, eisinput.BTN_RIGHT)
    listen(2)
    for _ in range(40):
        heard.clear()
        devices.key(KEY_DOWN)
        listen(0.3)
        if heard and heard[-1] == label:
            devices.key(eisinput.KEY_ENTER)
            return
    sys.exit('no entry of the context menu read %r' % label)


if name != '--started':
    choose_from_dolphin_menu()

# Each window belongs to the entry that started it: the Trash's launcher, or purgex's.
entry = 'purgex-empty-trash' if name == '--started' else 'purgex'
purgexwindows.answer(lambda: active().rsplit(' ', 2)[0], devices.key,
                     {'Confirmation [%s]' % entry: eisinput.KEY_Y, 'Secure remove [%s]' % entry: eisinput.KEY_ENTER})

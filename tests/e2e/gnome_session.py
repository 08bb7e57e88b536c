#!/usr/bin/python3
# A person at GNOME Shell's keyboard, through Mutter's remote desktop interface (real input
# events, as the shell gets them from a keyboard): a key to the window in front (GNOME Files,
# just used), purgex started at once, as a menu entry starts it; then, for each window that
# the shell reports focused, the answer to it. Prints what came to the front, in order, and
# purgex's exit status.
#   gnome_session.py SHELL_LOG PURGEX PATH...
import subprocess
import sys
import time

from gi.repository import Gio, GLib

shell_log, command = sys.argv[1], sys.argv[2:]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None):
    return bus.call_sync('org.gnome.Mutter.RemoteDesktop', path, interface, method, args,
                         None, Gio.DBusCallFlags.NONE, -1, None)


session = call('/org/gnome/Mutter/RemoteDesktop', 'org.gnome.Mutter.RemoteDesktop',
               'CreateSession').unpack()[0]
call(session, 'org.gnome.Mutter.RemoteDesktop.Session', 'Start')
time.sleep(0.5)


def press(keysym):
    for pressed in (True, False):
        call(session, 'org.gnome.Mutter.RemoteDesktop.Session', 'NotifyKeyboardKeysym',
             GLib.Variant('(ub)', (keysym, pressed)))


def focused():
    """The last window the shell has given the keyboard, as its log says."""
    with open(shell_log, errors='replace') as log:
        lines = [line for line in log if 'FOCUS: ' in line]
    return lines[-1].split('FOCUS: ', 1)[1].strip() if lines else ''


DOWN, YES, RETURN = 0xff54, ord('y'), 0xff0d
press(DOWN)
purgex = subprocess.Popen(command)
answers = {'Confirmation [purgex]': YES, 'Secure remove [purgex]': RETURN}
seen = []
deadline = time.monotonic() + 60
while purgex.poll() is None and time.monotonic() < deadline:
    window = focused()
    if window in answers and (not seen or seen[-1] != window):
        seen.append(window)
        time.sleep(0.5)
        press(answers[window])
    time.sleep(0.1)
if purgex.poll() is None:
    purgex.kill()
print('focused:', ', '.join(seen) or '(none)')
print('status:', purgex.wait())

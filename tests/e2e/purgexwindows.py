"""purgex's windows in a live desktop session, answered as they come to the front."""
import os
import subprocess
import time


def _environment(pid):
    try:
        with open('/proc/%s/environ' % pid, 'rb') as environ:
            return environ.read().split(b'\0')
    except OSError:
        return []


def running():
    """The process ids of the purgex that a menu entry of this session started: those with this
    session's home, not another test's or the machine's."""
    found = subprocess.run(['pgrep', '-f', '^/opt/harbinox/bin/purgex '], capture_output=True, text=True)
    home = ('HOME=' + os.environ['HOME']).encode()
    return [pid for pid in found.stdout.split() if home in _environment(pid)]


def has_activation_token(pid):
    """Whether the file manager handed purgex an activation token (xdg-activation)."""
    return any(v.startswith(b'XDG_ACTIVATION_TOKEN=') for v in _environment(pid))


def gnome_look(pid):
    """Whether purgex took GNOME's look: Qt's GNOME platform theme loaded."""
    try:
        with open('/proc/%s/maps' % pid) as maps:
            return 'libqgnomeplatformtheme.so' in maps.read()
    except OSError:
        return False


def last_logged(log, marker):
    """What follows `marker` on the last line of the file `log` that has it, or ''."""
    with open(log, errors='replace') as lines:
        found = [line for line in lines if marker in line]
    return found[-1].split(marker, 1)[1].strip() if found else ''


def answer(active, press, answers, shown=lambda window, count: None, timeout=60):
    """Waits for purgex to start, then answers each window of `answers` (title [class] -> key)
    once the desktop reports it active (`active()`), with `press(key)`, until purgex ends;
    `shown(window, count)` is called before each answer.
    Prints the windows answered, in order, whether purgex had an activation token, whether it
    had GNOME's look and whether it ended."""
    deadline = time.monotonic() + timeout
    while not running() and time.monotonic() < deadline:
        time.sleep(0.1)
    started = running()
    token = bool(started) and has_activation_token(started[0])
    seen = []
    look = False
    while running() and time.monotonic() < deadline:
        window = active()
        if window in answers and (not seen or seen[-1] != window):
            look = look or gnome_look(started[0])
            seen.append(window)
            time.sleep(0.5)
            shown(window, len(seen))
            press(answers[window])
        time.sleep(0.1)
    print('focused:', ', '.join(seen) or '(none)')
    print('activation token:', 'yes' if token else 'no')
    print('look:', 'gnome' if look else 'qt')
    print('purgex:', 'ended' if started and not running() else 'running' if started else 'not started')

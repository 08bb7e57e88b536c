#!/usr/bin/python3
"""Reads the progress window of a running purgex over the accessibility bus, as a screen
reader would, then presses its Cancel button there. Prints one line per widget:
ROLE|NAME|DESCRIPTION (the role as "progress bar", "label" or "button"); then for a while
each name its lines are read by ("line|NAME") and are announced by when they change
("announced|NAME"); after the press, "pressed|NAME|sensitive or insensitive", and a moment
later "stopping|NAME" for each line.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

LISTEN_MS = 3500


def find_all(node, wanted, found, depth=0):
    if depth > 20 or node is None:
        return found
    try:
        if wanted(node):
            found.append(node)
        count = node.childCount
    except Exception:
        return found
    for i in range(min(count, 50)):
        try:
            find_all(node.getChildAtIndex(i), wanted, found, depth + 1)
        except Exception:
            pass
    return found


def window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        found = find_all(application, lambda n: n.getRoleName() == "dialog" and n.name == "Secure remove", [])
        if found:
            return found[0]
    return None


def main():
    end = time.time() + 30
    dialog = window()
    while dialog is None and time.time() < end:
        time.sleep(0.3)
        dialog = window()
    if dialog is None:
        sys.exit("gave up waiting for the progress window on the accessibility bus")
    print("window|%s|" % dialog.name)
    # AT-SPI 2.46 calls a button "push button", later ones "button".
    def role(node):
        name = node.getRoleName()
        return "button" if name == "push button" else name

    widgets = find_all(dialog, lambda n: role(n) in ("progress bar", "label", "button"), [])
    for widget in widgets:
        print("%s|%s|%s" % (role(widget), widget.name, widget.description))
    # The lines as they change: read again and again, and as the window announces them.
    labels = [w for w in widgets if role(w) == "label"]
    lines, events = [], []

    def announced(event):
        try:
            if event.source.getRoleName() == "label" and event.source.name not in events:
                events.append(event.source.name)
        except Exception:
            pass

    def read():
        for label in labels:
            if label.name not in lines:
                lines.append(label.name)
        return True

    pyatspi.Registry.registerEventListener(announced, "object:property-change:accessible-name")
    GLib.timeout_add(100, read)
    GLib.timeout_add(LISTEN_MS, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(announced, "object:property-change:accessible-name")
    for line in lines:
        print("line|%s" % line)
    for name in events:
        print("announced|%s" % name)
    buttons = [w for w in widgets if role(w) == "button"]
    if not buttons:
        sys.exit("no button")
    button = buttons[0]
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    time.sleep(0.5)
    sensitive = button.getState().contains(pyatspi.STATE_SENSITIVE)
    print("pressed|%s|%s" % (button.name, "sensitive" if sensitive else "insensitive"))
    # What the stop waits for: the file at hand, and how long it still takes.
    time.sleep(1.5)
    for label in labels:
        print("stopping|%s" % label.name)


main()

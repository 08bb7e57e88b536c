#!/usr/bin/python3
"""A mouse and a keyboard for KWin on Wayland: KWin hands out a connection to its emulated
input server (EIS) over the session bus, and libei (through ctypes) sends real input events
on it, as the shell gets them from a remote desktop.

    import eisinput
    devices = eisinput.Devices()
    devices.click(x, y, eisinput.BTN_RIGHT); devices.key(eisinput.KEY_Y)
"""
import ctypes
import select
import time

from gi.repository import Gio, GLib

# evdev codes, as libei sends them.
BTN_LEFT, BTN_RIGHT = 0x110, 0x111
KEY_ENTER, KEY_Y = 28, 21

_EVENT_DISCONNECT, _EVENT_SEAT_ADDED, _EVENT_DEVICE_RESUMED = 2, 3, 8
_CAP_POINTER_ABSOLUTE, _CAP_KEYBOARD, _CAP_BUTTON = 1 << 1, 1 << 2, 1 << 5
# KWin's own device types: keyboard 1, pointer 2.
_KWIN_KEYBOARD_AND_POINTER = 3

_ei = ctypes.CDLL('libei.so.1')
for name, result, arguments in (
        ('ei_new_sender', ctypes.c_void_p, [ctypes.c_void_p]),
        ('ei_configure_name', None, [ctypes.c_void_p, ctypes.c_char_p]),
        ('ei_setup_backend_fd', ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
        ('ei_get_fd', ctypes.c_int, [ctypes.c_void_p]),
        ('ei_dispatch', None, [ctypes.c_void_p]),
        ('ei_get_event', ctypes.c_void_p, [ctypes.c_void_p]),
        ('ei_now', ctypes.c_uint64, [ctypes.c_void_p]),
        ('ei_event_get_type', ctypes.c_int, [ctypes.c_void_p]),
        ('ei_event_get_seat', ctypes.c_void_p, [ctypes.c_void_p]),
        ('ei_event_get_device', ctypes.c_void_p, [ctypes.c_void_p]),
        ('ei_event_unref', ctypes.c_void_p, [ctypes.c_void_p]),
        ('ei_device_ref', ctypes.c_void_p, [ctypes.c_void_p]),
        ('ei_device_has_capability', ctypes.c_bool, [ctypes.c_void_p, ctypes.c_int]),
        ('ei_device_start_emulating', None, [ctypes.c_void_p, ctypes.c_uint32]),
        ('ei_device_frame', None, [ctypes.c_void_p, ctypes.c_uint64]),
        ('ei_device_pointer_motion_absolute', None, [ctypes.c_void_p, ctypes.c_double, ctypes.c_double]),
        ('ei_device_button_button', None, [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_bool]),
        ('ei_device_keyboard_key', None, [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_bool])):
    getattr(_ei, name).restype = result
    getattr(_ei, name).argtypes = arguments


class Devices:
    def __init__(self, timeout=20):
        # KWin ends the connection once its caller leaves the bus: the bus is kept.
        self._bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        reply, fds = self._bus.call_with_unix_fd_list_sync(
            'org.kde.KWin', '/org/kde/KWin/EIS/RemoteDesktop', 'org.kde.KWin.EIS.RemoteDesktop', 'connectToEIS',
            GLib.Variant('(i)', (_KWIN_KEYBOARD_AND_POINTER,)), None, Gio.DBusCallFlags.NONE, -1, None, None)
        self._ei = _ei.ei_new_sender(None)
        _ei.ei_configure_name(self._ei, b'purgex test')
        if _ei.ei_setup_backend_fd(self._ei, fds.get(reply.unpack()[0])) != 0:
            raise RuntimeError('libei refused the connection KWin gave')
        self._pointer = self._keyboard = None
        self._sequence = 0
        deadline = time.monotonic() + timeout
        while (self._pointer is None or self._keyboard is None) and time.monotonic() < deadline:
            self._dispatch(0.2)
        if self._pointer is None or self._keyboard is None:
            raise RuntimeError('KWin offered no pointer or no keyboard')

    def _dispatch(self, wait):
        select.select([_ei.ei_get_fd(self._ei)], [], [], wait)
        _ei.ei_dispatch(self._ei)
        while True:
            event = _ei.ei_get_event(self._ei)
            if not event:
                return
            kind = _ei.ei_event_get_type(event)
            if kind == _EVENT_SEAT_ADDED:
                _ei.ei_seat_bind_capabilities.restype = None
                _ei.ei_seat_bind_capabilities(ctypes.c_void_p(_ei.ei_event_get_seat(event)),
                                              ctypes.c_int(_CAP_POINTER_ABSOLUTE), ctypes.c_int(_CAP_BUTTON),
                                              ctypes.c_int(_CAP_KEYBOARD), None)
            elif kind == _EVENT_DEVICE_RESUMED:
                device = _ei.ei_event_get_device(event)
                if _ei.ei_device_has_capability(device, _CAP_POINTER_ABSOLUTE):
                    self._pointer = _ei.ei_device_ref(device)
                if _ei.ei_device_has_capability(device, _CAP_KEYBOARD):
                    self._keyboard = _ei.ei_device_ref(device)
                self._sequence += 1
                _ei.ei_device_start_emulating(device, self._sequence)
            elif kind == _EVENT_DISCONNECT:
                raise RuntimeError('KWin ended the input connection')
            _ei.ei_event_unref(event)

    def _send(self, device, emit):
        emit()
        _ei.ei_device_frame(device, _ei.ei_now(self._ei))
        self._dispatch(0.05)

    def click(self, x, y, button=BTN_LEFT):
        """The pointer to (x, y) on the screen, and the button pressed there."""
        self._send(self._pointer, lambda: _ei.ei_device_pointer_motion_absolute(self._pointer, x, y))
        time.sleep(0.2)
        for pressed in (True, False):
            self._send(self._pointer, lambda: _ei.ei_device_button_button(self._pointer, button, pressed))
        time.sleep(0.5)

    def key(self, code):
        for pressed in (True, False):
            self._send(self._keyboard, lambda: _ei.ei_device_keyboard_key(self._keyboard, code, pressed))
        time.sleep(0.5)

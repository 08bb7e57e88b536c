// Which of Qt's platforms purgex starts on: those Qt itself would try, then one that always
// starts, so that a missing or dead display ends in a clear line, never in Qt's abort.
#ifndef PLATFORMCHOICE_H
#define PLATFORMCHOICE_H

#include <QByteArray>

namespace purgex {

// What of the session decides the platform.
struct PlatformSession
{
    QByteArray requested;   // QT_QPA_PLATFORM as given: the user's own choice
    QByteArray sessionType; // XDG_SESSION_TYPE: "wayland", "x11", or nothing
    bool waylandDisplay = false; // WAYLAND_DISPLAY is set
    bool xDisplay = false;       // DISPLAY is set
    bool waylandPlugin = false;  // Qt's Wayland platform plugin is installed
    bool waylandSilent = false;  // the Wayland display took no answer in time (waylandprobe.h)
    bool xSilent = false;        // the X display took no connection (xdisplayprobe.h)
    QByteArray requestedTheme;   // QT_QPA_PLATFORMTHEME as given: the user's own choice
    QByteArray desktop;          // XDG_CURRENT_DESKTOP: "GNOME", "ubuntu:GNOME", "KDE"...
    bool gnomeThemePlugin = false; // Qt's GNOME platform theme is installed (qgnomeplatform)

    // This process's, with the plugin looked for in Qt's plugin folder.
    static PlatformSession current();
};

// The platform list for QT_QPA_PLATFORM. The user's own choice stands; else what Qt
// `qtMajor` tries by itself on Debian: Qt 6 its Wayland plugin first wherever there is a
// Wayland display, Qt 5 only in a Wayland session (XDG_SESSION_TYPE, or a Wayland display
// where the session type does not say X11), each then X11. "offscreen" comes last, alone when
// there is no display at all. A Wayland display that does not answer is left out, even from
// the user's own list: Qt would wait for it for good.
QByteArray platformList(const PlatformSession &session, int qtMajor = QT_VERSION_MAJOR);

// The platform theme for QT_QPA_PLATFORMTHEME, or null to leave Qt its own choice: on a GNOME
// desktop, GNOME's theme for Qt where it is installed (its title bar, button order, style and
// dark variant), unless the user chose one. Qt 5 of Debian 12 takes it there by itself; later
// ones, and Qt 6, take their GTK theme instead. Only where the platforms have a display to
// show on (a Wayland one that answers, an X one that takes connections): the theme starts
// GTK, which ends the process where it can open no display, whatever platform Qt is on, and
// Qt itself asks for the theme only with a display.
QByteArray platformTheme(const PlatformSession &session, int qtMajor = QT_VERSION_MAJOR);

// Whether the display that the platforms would show on is an X display (none answers over
// Wayland), so that platformTheme() needs to know whether it takes connections.
bool showsOnX(const PlatformSession &session, int qtMajor = QT_VERSION_MAJOR);

} // namespace purgex

#endif // PLATFORMCHOICE_H

/*
 * Records the session's environment and installed Qt plugins once, then derives the platform list
 * and theme from that record alone. The probes' results are not gathered here: both silent flags
 * start false, and the caller sets them and asks again for a new answer. The X test and the theme
 * both go through the platform list, so a display dropped there is dropped for them too.
 */
#include "app/platformchoice.h"

#include <QFileInfo>
#include <QLibraryInfo>

namespace purgex {

PlatformSession PlatformSession::current()
{
    PlatformSession session;
    session.requested = qgetenv("QT_QPA_PLATFORM");
    session.sessionType = qgetenv("XDG_SESSION_TYPE");
    session.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    session.xDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
#else
    const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
#endif
    session.waylandPlugin = QFileInfo::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so"));
    session.requestedTheme = qgetenv("QT_QPA_PLATFORMTHEME");
    session.desktop = qgetenv("XDG_CURRENT_DESKTOP");
    session.gnomeThemePlugin = QFileInfo::exists(plugins + QStringLiteral("/platformthemes/libqgnomeplatformtheme.so"));
    return session;
}

QByteArray platformList(const PlatformSession &session, int qtMajor)
{
    QByteArray platforms = session.requested;
    if (platforms.isEmpty()) {
        // A session type of "x11" outweighs a Wayland display; an empty or other type, such as
        // "tty", lets the display decide.
        const bool waylandSession =
            session.sessionType == "wayland" || (session.sessionType != "x11" && session.waylandDisplay);
        // Qt 6 tries Wayland wherever a Wayland display is named, Qt 5 only in a Wayland session.
        if (session.waylandPlugin && (waylandSession || (qtMajor >= 6 && session.waylandDisplay)))
            platforms = "wayland;xcb";
        else if (session.xDisplay || waylandSession)
            platforms = "xcb";
        else
            return "offscreen";
    }
    // A user's own list passes through here too. With the Wayland display silent, "wayland;xcb"
    // becomes "xcb;offscreen".
    QList<QByteArray> chosen = platforms.split(';');
    if (session.waylandSilent)
        chosen.removeAll("wayland");
    // An "offscreen" the user listed keeps its place and is not added twice.
    if (!chosen.contains("offscreen"))
        chosen.append("offscreen");
    return chosen.join(';');
}

bool showsOnX(const PlatformSession &session, int qtMajor)
{
    const QList<QByteArray> platforms = platformList(session, qtMajor).split(';');
    return !platforms.contains("wayland") && platforms.contains("xcb") && session.xDisplay;
}

QByteArray platformTheme(const PlatformSession &session, int qtMajor)
{
    if (!session.requestedTheme.isEmpty() || !session.gnomeThemePlugin)
        return QByteArray();
    // The Wayland display is in the list only when it answered.
    const bool display = platformList(session, qtMajor).split(';').contains("wayland")
                         || (showsOnX(session, qtMajor) && !session.xSilent);
    if (!display)
        return QByteArray();
    // The desktop is a colon-separated list matched by whole entries: "ubuntu:GNOME" matches at
    // its second.
    for (const QByteArray &desktop : session.desktop.split(':')) {
        if (desktop.compare("GNOME", Qt::CaseInsensitive) == 0)
            return "gnome";
    }
    return QByteArray();
}

} // namespace purgex

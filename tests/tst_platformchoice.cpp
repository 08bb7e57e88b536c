// The Qt platforms purgex starts on, and the platform theme it asks for, for each kind of session.
#include "platformchoice.h"
#include "waylandprobe.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platforms_data();
    void platforms();
    void theme_data();
    void theme();
    void probesTheWaylandDisplay_data();
    void probesTheWaylandDisplay();
};

void TestPlatformChoice::platforms_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("xDisplay");
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<bool>("waylandSilent");
    QTest::addColumn<QByteArray>("qt5");
    QTest::addColumn<QByteArray>("qt6");

    QTest::newRow("no display") << QByteArray() << QByteArray() << false << false << true << false << QByteArray("offscreen")
                                << QByteArray("offscreen");
    QTest::newRow("X session") << QByteArray() << QByteArray("x11") << false << true << true << false << QByteArray("xcb;offscreen")
                               << QByteArray("xcb;offscreen");
    QTest::newRow("X display, no session type") << QByteArray() << QByteArray() << false << true << true << false
                                                << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    QTest::newRow("Wayland session") << QByteArray() << QByteArray("wayland") << true << false << true << false
                                     << QByteArray("wayland;xcb;offscreen") << QByteArray("wayland;xcb;offscreen");
    // XWayland: both displays; the Wayland one first, X11 behind it.
    QTest::newRow("Wayland session with XWayland") << QByteArray() << QByteArray("wayland") << true << true << true << false
                                                   << QByteArray("wayland;xcb;offscreen") << QByteArray("wayland;xcb;offscreen");
    // A compositor started by hand says nothing of the session.
    QTest::newRow("Wayland display, no session type") << QByteArray() << QByteArray() << true << false << true << false
                                                      << QByteArray("wayland;xcb;offscreen")
                                                      << QByteArray("wayland;xcb;offscreen");
    // In an X session Qt 5 stays with X11, whatever else is there; Qt 6 tries Wayland first.
    QTest::newRow("X session with a Wayland display") << QByteArray() << QByteArray("x11") << true << true << true << false
                                                      << QByteArray("xcb;offscreen") << QByteArray("wayland;xcb;offscreen");
    QTest::newRow("Wayland session, no plugin") << QByteArray() << QByteArray("wayland") << true << true << false << false
                                                << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    QTest::newRow("Wayland session type, no display named") << QByteArray() << QByteArray("wayland") << false << false
                                                            << true << false << QByteArray("wayland;xcb;offscreen")
                                                            << QByteArray("wayland;xcb;offscreen");
    QTest::newRow("the user's choice") << QByteArray("xcb") << QByteArray("wayland") << true << true << true << false
                                       << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    // A Wayland display that takes no answer is never waited for, not even at the user's word.
    QTest::newRow("Wayland session, the display silent") << QByteArray() << QByteArray("wayland") << true << true << true
                                                         << true << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    QTest::newRow("Wayland display silent, no X display") << QByteArray() << QByteArray("wayland") << true << false << true
                                                          << true << QByteArray("xcb;offscreen")
                                                          << QByteArray("xcb;offscreen");
    QTest::newRow("the user's Wayland, silent") << QByteArray("wayland") << QByteArray("wayland") << true << true << true
                                                << true << QByteArray("offscreen") << QByteArray("offscreen");
    QTest::newRow("the user's list with offscreen") << QByteArray("offscreen;xcb") << QByteArray() << false << true << true << false
                                                    << QByteArray("offscreen;xcb") << QByteArray("offscreen;xcb");
}

void TestPlatformChoice::platforms()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, xDisplay);
    QFETCH(bool, waylandPlugin);
    QFETCH(bool, waylandSilent);
    QFETCH(QByteArray, qt5);
    QFETCH(QByteArray, qt6);

    PlatformSession session;
    session.requested = requested;
    session.sessionType = sessionType;
    session.waylandDisplay = waylandDisplay;
    session.xDisplay = xDisplay;
    session.waylandPlugin = waylandPlugin;
    session.waylandSilent = waylandSilent;
    QCOMPARE(platformList(session, 5), qt5);
    QCOMPARE(platformList(session, 6), qt6);
}

void TestPlatformChoice::theme_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QByteArray>("theme");
    QTest::newRow("GNOME") << QByteArray() << QByteArray("GNOME") << true << QByteArray("gnome");
    QTest::newRow("Ubuntu's GNOME") << QByteArray() << QByteArray("ubuntu:GNOME") << true << QByteArray("gnome");
    QTest::newRow("GNOME Classic") << QByteArray() << QByteArray("GNOME-Classic:GNOME") << true << QByteArray("gnome");
    QTest::newRow("GNOME, the theme not installed") << QByteArray() << QByteArray("GNOME") << false << QByteArray();
    QTest::newRow("GNOME, the user's own theme") << QByteArray("gtk3") << QByteArray("GNOME") << true << QByteArray();
    QTest::newRow("KDE") << QByteArray() << QByteArray("KDE") << true << QByteArray();
    QTest::newRow("a name that only holds GNOME") << QByteArray() << QByteArray("NotGNOME:X-Cinnamon") << true
                                                   << QByteArray();
    QTest::newRow("no desktop named") << QByteArray() << QByteArray() << true << QByteArray();
}

void TestPlatformChoice::theme()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, desktop);
    QFETCH(bool, plugin);
    QFETCH(QByteArray, theme);

    PlatformSession session;
    session.requestedTheme = requested;
    session.desktop = desktop;
    session.gnomeThemePlugin = plugin;
    QCOMPARE(platformTheme(session), theme);
}

void TestPlatformChoice::probesTheWaylandDisplay_data()
{
    QTest::addColumn<QString>("display"); // "answers", "silent", "closes", "none"
    QTest::addColumn<bool>("answers");

    QTest::newRow("a display that answers") << "answers" << true;
    // It takes the connection and never answers, as a hung compositor does.
    QTest::newRow("a display that never answers") << "silent" << false;
    QTest::newRow("a display that hangs up") << "closes" << false;
    QTest::newRow("no display") << "none" << false;
}

// Against a listener of the test's own on a socket: the round trip is asked for, and the
// answer, or the lack of one, is all that counts.
void TestPlatformChoice::probesTheWaylandDisplay()
{
    QFETCH(QString, display);
    QFETCH(bool, answers);

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("wayland-test")));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    if (display != QLatin1String("none")) {
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 4), 0);
    }
    // The compositor's side: reads the request, then answers as told; the connection is held
    // until the probe has returned.
    QByteArray request;
    int client = -1;
    std::thread compositor([&] {
        if (display == QLatin1String("none"))
            return;
        client = ::accept(listener, nullptr, nullptr);
        char buffer[12];
        if (client < 0 || ::recv(client, buffer, sizeof buffer, MSG_WAITALL) != qint64(sizeof buffer))
            return;
        request = QByteArray(buffer, sizeof buffer);
        if (display == QLatin1String("answers")) {
            // wl_display.delete_id first, as compositors send events in any order; then
            // wl_callback.done.
            const quint32 events[] = {1, (12u << 16) | 1, 7, 2, (12u << 16) | 0, 42};
            ::send(client, events, sizeof events, MSG_NOSIGNAL);
        } else if (display == QLatin1String("closes")) {
            ::shutdown(client, SHUT_RDWR);
        }
    });
    qputenv("WAYLAND_DISPLAY", path);
    // Never answered, it ends all the same.
    const bool answered = waylandDisplayAnswers(1000);
    compositor.join();
    if (client >= 0)
        ::close(client);
    ::close(listener);
    qunsetenv("WAYLAND_DISPLAY");

    QCOMPARE(answered, answers);
    if (display != QLatin1String("none")) {
        const quint32 sync[] = {1, (12u << 16) | 0, 2};
        QCOMPARE(request, QByteArray(reinterpret_cast<const char *>(sync), sizeof sync));
    }
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"

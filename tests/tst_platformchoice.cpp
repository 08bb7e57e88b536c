// The Qt platforms purgex starts on, and the platform theme it asks for, for each kind of session.
#include "app/platformchoice.h"
#include "app/waylandprobe.h"
#include "app/xdisplayprobe.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <cstddef>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace purgex;

// Checks how a described session becomes a Qt platform list and a theme, and how a display is
// probed. The choice tests fill a PlatformSession by hand, so they need no display at all. The
// probe tests play the server themselves: they bind a socket, listen only where the row wants it,
// run the probe with a limit of one second, and compare once the sockets are closed. The Wayland
// test names its socket in WAYLAND_DISPLAY, which belongs to the whole process and is unset again
// before anything is compared.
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
    void probesTheXDisplay_data();
    void probesTheXDisplay();
};

// Qt tries a list from left to right. Each list here holds offscreen, which needs no display; an
// empty "requested" means that the user chose nothing.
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
    // The session type alone is enough: Wayland clients fall back to a default socket name when
    // WAYLAND_DISPLAY is not set.
    QTest::newRow("Wayland session type, no display named") << QByteArray() << QByteArray("wayland") << false << false
                                                            << true << false << QByteArray("wayland;xcb;offscreen")
                                                            << QByteArray("wayland;xcb;offscreen");
    QTest::newRow("the user's choice") << QByteArray("xcb") << QByteArray("wayland") << true << true << true << false
                                       << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    // A Wayland display that takes no answer is never waited for, not even at the user's word.
    QTest::newRow("Wayland session, the display silent") << QByteArray() << QByteArray("wayland") << true << true << true
                                                         << true << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    // The list of a Wayland session less wayland itself: xcb stays in it even without an X
    // display.
    QTest::newRow("Wayland display silent, no X display") << QByteArray() << QByteArray("wayland") << true << false << true
                                                          << true << QByteArray("xcb;offscreen")
                                                          << QByteArray("xcb;offscreen");
    // wayland is struck from the user's list and nothing put in its place, not even xcb with an X
    // display there; what remains is the added offscreen.
    QTest::newRow("the user's Wayland, silent") << QByteArray("wayland") << QByteArray("wayland") << true << true << true
                                                << true << QByteArray("offscreen") << QByteArray("offscreen");
    // An offscreen already in the list is neither moved to the end nor added twice.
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
    // The major version of Qt is an argument and not taken from the build, so one build checks
    // both lists.
    QCOMPARE(platformList(session, 5), qt5);
    QCOMPARE(platformList(session, 6), qt6);
}

// The desktop is a list separated by colons, and one entry has to equal GNOME: "ubuntu:GNOME"
// gives ubuntu and GNOME, and the second matches. An empty result means that no theme is asked
// for.
void TestPlatformChoice::theme_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("display"); // "x", "wayland", "x silent" (takes no connection), "none"
    QTest::addColumn<QByteArray>("theme");
    QTest::newRow("GNOME") << QByteArray() << QByteArray("GNOME") << true << "x" << QByteArray("gnome");
    QTest::newRow("GNOME on Wayland") << QByteArray() << QByteArray("GNOME") << true << "wayland" << QByteArray("gnome");
    QTest::newRow("Ubuntu's GNOME") << QByteArray() << QByteArray("ubuntu:GNOME") << true << "x" << QByteArray("gnome");
    QTest::newRow("GNOME Classic") << QByteArray() << QByteArray("GNOME-Classic:GNOME") << true << "x" << QByteArray("gnome");
    QTest::newRow("GNOME, the theme not installed") << QByteArray() << QByteArray("GNOME") << false << "x" << QByteArray();
    QTest::newRow("GNOME, the user's own theme") << QByteArray("gtk3") << QByteArray("GNOME") << true << "x" << QByteArray();
    QTest::newRow("KDE") << QByteArray() << QByteArray("KDE") << true << "x" << QByteArray();
    // Neither NotGNOME nor X-Cinnamon equals GNOME; a plain search for the word would match the
    // first.
    QTest::newRow("a name that only holds GNOME") << QByteArray() << QByteArray("NotGNOME:X-Cinnamon") << true << "x"
                                                   << QByteArray();
    QTest::newRow("no desktop named") << QByteArray() << QByteArray() << true << "x" << QByteArray();
    // Logged in over SSH or on a console, or left with the display of a session that has
    // ended: GTK, which the theme starts, would end the process.
    QTest::newRow("GNOME, no display") << QByteArray() << QByteArray("GNOME") << true << "none" << QByteArray();
    QTest::newRow("GNOME, an X display gone") << QByteArray() << QByteArray("GNOME") << true << "x silent" << QByteArray();
}

void TestPlatformChoice::theme()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, desktop);
    QFETCH(bool, plugin);
    QFETCH(QString, display);
    QFETCH(QByteArray, theme);

    PlatformSession session;
    session.requestedTheme = requested;
    session.desktop = desktop;
    session.gnomeThemePlugin = plugin;
    session.xDisplay = display.startsWith(QLatin1String("x"));
    session.xSilent = display == QLatin1String("x silent");
    session.waylandDisplay = display == QLatin1String("wayland");
    session.sessionType = display == QLatin1String("wayland") ? QByteArray("wayland") : QByteArray();
    session.waylandPlugin = true;
    for (const int qt : {5, 6}) {
        QCOMPARE(platformTheme(session, qt), theme);
        // Holds for "x silent" too, where xDisplay and xSilent are both set: the silence takes
        // away the theme, not the answer that X is used.
        QCOMPARE(showsOnX(session, qt), session.xDisplay);
    }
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
        // Listening starts before the thread and the probe do: a connection made before accept()
        // is called waits in the queue.
        QCOMPARE(::listen(listener, 4), 0);
    }
    // The compositor's side: reads the request, then answers as told; the connection is held
    // until the probe has returned.
    QByteArray request;
    // The thread writes client and request, and they are read here only after join(), so they need
    // no lock.
    int client = -1;
    // Nothing between here and join() may return early, so no QCOMPARE or QVERIFY: destroying a
    // std::thread that is still joinable ends the process.
    std::thread compositor([&] {
        if (display == QLatin1String("none"))
            return;
        client = ::accept(listener, nullptr, nullptr);
        char buffer[12];
        // MSG_WAITALL, because a stream may deliver the 12 bytes in pieces. After a shorter
        // request, "request" stays empty and the comparison at the end fails.
        if (client < 0 || ::recv(client, buffer, sizeof buffer, MSG_WAITALL) != qint64(sizeof buffer))
            return;
        request = QByteArray(buffer, sizeof buffer);
        // Both events leave in one send of 24 bytes. The second is addressed to object 2, the id
        // the request gave its callback, so the probe has to step over the first 12 bytes to find
        // its answer. For "silent" neither branch is taken and the connection just stays open.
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
    // Before the comparisons, since a failing QCOMPARE returns and would leave the variable set
    // for the next row.
    qunsetenv("WAYLAND_DISPLAY");

    QCOMPARE(answered, answers);
    // Checked for "silent" and "closes" as well: there, false has to come from the missing answer
    // and not from a request that was never sent.
    if (display != QLatin1String("none")) {
        // wl_display.sync as three words in the machine's byte order: object 1; the size 12 in the
        // upper 16 bits with opcode 0 in the lower, so 0x000c0000; and 2, the id for the new
        // callback.
        const quint32 sync[] = {1, (12u << 16) | 0, 2};
        QCOMPARE(request, QByteArray(reinterpret_cast<const char *>(sync), sizeof sync));
    }
}

void TestPlatformChoice::probesTheXDisplay_data()
{
    QTest::addColumn<QString>("display"); // %1: a display number free here
    QTest::addColumn<QString>("server");  // "local" (its abstract socket), "tcp" (127.0.0.1), "none"
    QTest::addColumn<bool>("there");

    QTest::newRow("a local display") << ":%1" << "local" << true;
    QTest::newRow("a local display, its screen named") << ":%1.0" << "local" << true;
    QTest::newRow("a local display, as unix:N") << "unix:%1" << "local" << true;
    QTest::newRow("over TCP to localhost, as SSH forwards it") << "localhost:%1.0" << "tcp" << true;
    QTest::newRow("over TCP to a number") << "127.0.0.1:%1" << "tcp" << true;
    QTest::newRow("a local display gone") << ":%1" << "none" << false;
    QTest::newRow("over TCP, gone") << "localhost:%1" << "none" << false;
    // A TCP listener is there, so false shows that the name was turned down and not that nobody
    // listened.
    QTest::newRow("a host by name, never looked up") << "display.invalid:%1" << "tcp" << false;
    // With the number 3000 this is "3000", without a colon. The local socket does listen, so only
    // the form of the name can lead to false.
    QTest::newRow("no display number") << "%1" << "local" << false;
}

// Against a listener of the test's own, on a display number that nothing else here uses.
void TestPlatformChoice::probesTheXDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, server);
    QFETCH(bool, there);

    int local = -1;
    int tcp = -1;
    int number = 3000;
    // Looks for a number whose two sockets can both be bound, and keeps them: bind() tests and
    // reserves in one step, so nothing else can take the number before the probe runs.
    for (; number < 4000; ++number) {
        local = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // The zero byte left at the start of sun_path makes the name abstract, with no file behind
        // it, so the text begins one byte later.
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        // An abstract name is as long as the address length says, trailing zeros included, so the
        // exact length is passed: for X3000, 2 for the family, 1 for the leading zero and 20 for
        // the text, 23 in all.
        const bool localFree = ::bind(local, reinterpret_cast<sockaddr *>(&address),
                                      socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size())))
                               == 0;
        tcp = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_in inet = {};
        inet.sin_family = AF_INET;
        // Display N over TCP is port 6000 + N, so the numbers tried here mean ports 9000 to 9999.
        inet.sin_port = htons(quint16(6000 + number));
        inet.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool tcpFree = ::bind(tcp, reinterpret_cast<sockaddr *>(&inet), sizeof inet) == 0;
        // A socket file of that name may belong to a real server, which the probe could reach
        // instead of the listener here.
        if (localFree && tcpFree && !QFileInfo::exists(QFile::decodeName(name)))
            break;
        ::close(local);
        ::close(tcp);
    }
    QVERIFY(number < 4000);
    // A socket that is bound but does not listen refuses connections. That is all "none" needs,
    // and it keeps the other kind of socket dead in the remaining rows.
    if (server == QLatin1String("local"))
        QCOMPARE(::listen(local, 4), 0);
    if (server == QLatin1String("tcp"))
        QCOMPARE(::listen(tcp, 4), 0);
    const bool found = xDisplayTakesConnections(display.arg(number).toLatin1(), 1000);
    ::close(local);
    ::close(tcp);
    QCOMPARE(found, there);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"

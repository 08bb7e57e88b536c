// The Qt platforms purgex starts on, for each kind of session.
#include "platformchoice.h"

#include <QtTest>

class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platforms_data();
    void platforms();
};

void TestPlatformChoice::platforms_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("xDisplay");
    QTest::addColumn<bool>("waylandPlugin");
    QTest::addColumn<QByteArray>("qt5");
    QTest::addColumn<QByteArray>("qt6");

    QTest::newRow("no display") << QByteArray() << QByteArray() << false << false << true << QByteArray("offscreen")
                                << QByteArray("offscreen");
    QTest::newRow("X session") << QByteArray() << QByteArray("x11") << false << true << true << QByteArray("xcb;offscreen")
                               << QByteArray("xcb;offscreen");
    QTest::newRow("X display, no session type") << QByteArray() << QByteArray() << false << true << true
                                                << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    QTest::newRow("Wayland session") << QByteArray() << QByteArray("wayland") << true << false << true
                                     << QByteArray("wayland;xcb;offscreen") << QByteArray("wayland;xcb;offscreen");
    // XWayland: both displays; the Wayland one first, X11 behind it.
    QTest::newRow("Wayland session with XWayland") << QByteArray() << QByteArray("wayland") << true << true << true
                                                   << QByteArray("wayland;xcb;offscreen") << QByteArray("wayland;xcb;offscreen");
    // A compositor started by hand says nothing of the session.
    QTest::newRow("Wayland display, no session type") << QByteArray() << QByteArray() << true << false << true
                                                      << QByteArray("wayland;xcb;offscreen")
                                                      << QByteArray("wayland;xcb;offscreen");
    // In an X session Qt 5 stays with X11, whatever else is there; Qt 6 tries Wayland first.
    QTest::newRow("X session with a Wayland display") << QByteArray() << QByteArray("x11") << true << true << true
                                                      << QByteArray("xcb;offscreen") << QByteArray("wayland;xcb;offscreen");
    QTest::newRow("Wayland session, no plugin") << QByteArray() << QByteArray("wayland") << true << true << false
                                                << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    QTest::newRow("Wayland session type, no display named") << QByteArray() << QByteArray("wayland") << false << false
                                                            << true << QByteArray("wayland;xcb;offscreen")
                                                            << QByteArray("wayland;xcb;offscreen");
    QTest::newRow("the user's choice") << QByteArray("xcb") << QByteArray("wayland") << true << true << true
                                       << QByteArray("xcb;offscreen") << QByteArray("xcb;offscreen");
    QTest::newRow("the user's list with offscreen") << QByteArray("offscreen;xcb") << QByteArray() << false << true << true
                                                    << QByteArray("offscreen;xcb") << QByteArray("offscreen;xcb");
}

void TestPlatformChoice::platforms()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, xDisplay);
    QFETCH(bool, waylandPlugin);
    QFETCH(QByteArray, qt5);
    QFETCH(QByteArray, qt6);

    PlatformSession session;
    session.requested = requested;
    session.sessionType = sessionType;
    session.waylandDisplay = waylandDisplay;
    session.xDisplay = xDisplay;
    session.waylandPlugin = waylandPlugin;
    QCOMPARE(platformList(session, 5), qt5);
    QCOMPARE(platformList(session, 6), qt6);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"

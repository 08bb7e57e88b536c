// purgex: removes files and folders securely, or adds itself to file managers' menus.
#include "app/commandline.h"
#include "app/platformchoice.h"
#include "app/waylandprobe.h"
#include "app/xdisplayprobe.h"
#include "fs/basefolders.h"
#include "wipe/adminwipe.h"
#include "wipe/adminwiperoot.h"

#include <QApplication>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace purgex;

namespace {

// How long a Wayland display may take to answer before the next platform is tried, and an X
// display to take a connection before it counts as gone.
constexpr int waylandAnswerMs = 5000;
constexpr int xConnectionMs = 5000;
// How long the cache and data homes may take to answer before they are left.
constexpr int baseFoldersAnswerMs = 1000;

// A descriptor 0-2 that we were started without would be taken by the next file we open,
// the display connection say, and Qt's warnings written into it.
void openStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF && ::open("/dev/null", O_RDWR) != fd)
            ::_exit(1);
    }
}

// Qt aborts the process when its platform can't start: without a display, or with one
// that is not there; and it waits for good for a Wayland display that never answers, so the
// display is asked for an answer first, and left out without one. The offscreen platform,
// tried last, lets the help, the hint and --configure work, and a removal say that it can't
// ask.
// Returns what to put back once the application object is built, so that the programs we
// start see the environment we were given. `session` learns whether the Wayland display
// answered.
QByteArray fallBackToOffscreen(int argc, char *argv[], PlatformSession *session)
{
    const QByteArray given = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return given;
    }
    QByteArray platforms = platformList(*session);
    if (platforms.split(';').contains("wayland") && !waylandDisplayAnswers(waylandAnswerMs)) {
        session->waylandSilent = true;
        platforms = platformList(*session);
    }
    qputenv("QT_QPA_PLATFORM", platforms);
    return given;
}

// On a GNOME desktop with a display, GNOME's look for our windows (platformTheme()); true when
// it was chosen here, to be taken out of the environment again once the application object is
// built. An X display is tried only where the theme would be chosen for it.
bool chooseTheme(PlatformSession session)
{
    if (showsOnX(session) && !platformTheme(session).isNull())
        session.xSilent = !xDisplayTakesConnections(qgetenv("DISPLAY"), xConnectionMs);
    const QByteArray theme = platformTheme(session);
    if (theme.isNull())
        return false;
    qputenv("QT_QPA_PLATFORMTHEME", theme);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    openStandardDescriptors();
    // As root through pkexec, with no display: a fill of free space told in lines.
    if (argc >= 2 && std::strcmp(argv[1], AdminWipe::option) == 0)
        return runAdminWipeAsRoot(argc, argv);
    // Before the toolkit's first look at fonts, which a cache that does not answer would hold.
    BaseFolders::settle(baseFoldersAnswerMs);
    PlatformSession session = PlatformSession::current();
    const QByteArray platform = fallBackToOffscreen(argc, argv, &session);
    const bool themeChosen = chooseTheme(session);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // On a screen of more than one pixel per point (a Wayland output's scale), the boxes'
    // icons come at its size, not enlarged: Qt 6 always does so.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // Takes the toolkit's own options out of argv before we count.
    QApplication app(argc, argv);
    if (platform.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", platform);
    if (themeChosen)
        qunsetenv("QT_QPA_PLATFORMTHEME");

    const int status = runCommandLine(argc, argv);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5's Wayland plugin can hang tearing its connection down: its event thread waits for
    // a read that the main thread prepared and never finishes, while the main thread waits
    // for that thread. purgex would then never exit, its status never reach the caller.
    // Our work is done and said by now, so the process ends here, before that teardown.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        ::_exit(status);
    }
#endif
    return status;
}

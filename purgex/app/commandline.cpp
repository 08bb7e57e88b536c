#include "app/commandline.h"

#include "app/removalrequest.h"
#include "desktop/menuconfig.h"
#include "gui/appidentity.h"
#include "text/console.h"
#include "text/languagesetup.h"
#include "trash/trashflow.h"
#include "wipe/wipeflow.h"

#include <QGuiApplication>
#include <QList>
#include <QObject>

#include <cstring>

namespace purgex {

QString usageText()
{
    const QChar lineFeed = QLatin1Char('\n');
    return QObject::tr("USAGE: purgex [OPTIONS]") + lineFeed
           + QObject::tr("   or: purgex FILE") + lineFeed
           + QObject::tr("--help       display this help and exit") + lineFeed
           + QObject::tr("--configure  configure menu of file manager") + lineFeed;
}

namespace {

// Whether anybody can see a box and answer it.
bool hasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

int runCommandLine(int argc, char *argv[])
{
    // Before the first text is looked up, so that even the hint is translated.
    const QString languageCode = setUpLanguage();

    setUpIdentity(argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString());
    const QString hint = QObject::tr("Try `purgex --help' for more information");
    if (argc < 2) {
        printLine(hint);
        return 1;
    }

    // The file system to fill is named after its option.
    if (argc == 3 && std::strcmp(argv[1], "--wipe-free-space") == 0)
        return runWipeFreeSpace(QByteArray(argv[2]), hasScreen());
    // A file manager's selection, the paths after the option (Thunar's entries, as releases
    // before wrote them too). On the background of a folder that is the folder shown, alone:
    // it goes as one folder chosen, after the question that says so.
    if (argc >= 3 && std::strcmp(argv[1], "--selection") == 0) {
        QList<QByteArray> paths;
        for (int i = 2; i < argc; ++i)
            paths.append(QByteArray(argv[i]));
        return runRemoval(paths, hint, hasScreen());
    }
    // Options only as the one and only argument; with several, every argument is a path.
    if (argc == 2) {
        const QString argument = QString::fromLocal8Bit(argv[1]);
        if (argument == QLatin1String("--configure"))
            return runConfigure(languageCode);
        if (argument == QLatin1String("--unconfigure"))
            return runConfigure(languageCode, MenuAction::Unconfigure);
        if (argument == QLatin1String("--empty-trash"))
            return runEmptyTrash(hasScreen());
        if (argument == QLatin1String("--wipe-free-space"))
            return runWipeFreeSpace(QByteArray(), hasScreen());
        // From the GNOME Files script, when what was selected is not on this computer.
        if (argument == QLatin1String("--remote-selection"))
            return refuseRemoteSelection(hasScreen());
        if (argument == QLatin1String("--help") || argument == QLatin1String("--h")
            || argument == QLatin1String("-h")) {
            printLine(usageText());
            return 0;
        }
    }
    // Paths stay the bytes they are: a name that is not valid in the locale's encoding
    // must still name the file the user chose.
    QList<QByteArray> paths;
    for (int i = 1; i < argc; ++i)
        paths.append(QByteArray(argv[i]));
    return runRemoval(paths, hint, hasScreen());
}

} // namespace purgex

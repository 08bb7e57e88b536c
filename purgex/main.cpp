// purgex: removes files and folders securely, or adds itself to file managers' menus.
#include "languagesetup.h"
#include "menuconfig.h"
#include "removalflow.h"

#include <QApplication>
#include <QString>

#include <cstring>

namespace {

// Without a display Qt's default platform aborts the process; the offscreen one lets the
// help, the hint and --configure work, and a removal say that it can't ask.
void chooseOffscreenWithoutDisplay(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Whether anybody can see a box and answer it.
bool hasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

int main(int argc, char *argv[])
{
    chooseOffscreenWithoutDisplay(argc, argv);
    // Takes the toolkit's own options out of argv before we count.
    QApplication app(argc, argv);

    // Before the first text is looked up, so that even the hint is translated.
    const QString languageCode = setUpLanguage();

    const QString hint = QObject::tr("Try `purgex --help' for more information");
    if (argc < 2) {
        printLine(hint);
        return 1;
    }

    // Options only as the one and only argument; with several, every argument is a path.
    if (argc == 2) {
        const QString argument = QString::fromLocal8Bit(argv[1]);
        if (argument == QLatin1String("--configure"))
            return runConfigure(languageCode);
        if (argument == QLatin1String("--unconfigure"))
            return runConfigure(languageCode, MenuAction::Unconfigure);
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

// purgex: removes a file or folder securely, or adds itself to file managers' menus.
#include "languagesetup.h"
#include "menuconfig.h"
#include "removalflow.h"

#include <QApplication>
#include <QString>

int main(int argc, char *argv[])
{
    // Takes the toolkit's own options out of argv before we count.
    QApplication app(argc, argv);

    // Before the first text is looked up, so that even the hint is translated.
    const QString languageCode = setUpLanguage();

    const QString hint = QObject::tr("Try `purgex --help' for more information");
    if (argc != 2) {
        printLine(hint);
        return 1;
    }

    const QString argument = QString::fromLocal8Bit(argv[1]);
    if (argument == QLatin1String("--configure"))
        return runConfigure(languageCode);
    if (argument == QLatin1String("--help") || argument == QLatin1String("--h")
        || argument == QLatin1String("-h")) {
        printLine(usageText());
        return 0;
    }
    return runRemoval(argument, hint);
}

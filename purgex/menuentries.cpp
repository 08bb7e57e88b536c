// Build tool: writes the context-menu entries that file managers read for every user into a
// folder, from the same script and the same Russian catalogue as `purgex --configure`.
//   menuentries CATALOGUE FOLDER
#include "menuconfig.h"
#include "programrunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: menuentries CATALOGUE FOLDER\n", stderr);
        return 2;
    }
    QTranslator russian;
    QFile script(QStringLiteral(":menuconfig.sh"));
    if (!russian.load(QFile::decodeName(argv[1])) || !script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "menuentries: cannot read %s or the embedded script\n", argv[1]);
        return 1;
    }
    QCoreApplication::installTranslator(&russian);
    const QString command = generateCommand(QObject::tr("Secure remove"), QFile::decodeName(argv[2]),
                                            QString::fromUtf8(script.readAll()));
    return runProgram(QByteArrayLiteral("sh"), {QByteArrayLiteral("-c"), QFile::encodeName(command)}) == 0 ? 0 : 1;
}

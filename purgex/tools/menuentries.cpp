// Build tool: writes the context-menu entries that file managers read for every user into a
// folder, from the same script and the same catalogues as `purgex --configure`.
//   menuentries CATALOGUE_PATTERN FOLDER   (the pattern names each catalogue, %1 its language)
#include "desktop/menuconfig.h"
#include "fs/programrunner.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace purgex;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: menuentries CATALOGUE_PATTERN FOLDER\n", stderr);
        return 2;
    }
    QFile script(QStringLiteral(":menuconfig.sh"));
    const MenuLabels labels = MenuLabels::fromCatalogues(QFile::decodeName(argv[1]));
    if (labels.main.isEmpty() || !script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "menuentries: no catalogue at %s, or no embedded script\n", argv[1]);
        return 1;
    }
    const QString command = generateCommand(labels, QFile::decodeName(argv[2]), QString::fromUtf8(script.readAll()));
    return runProgram(QByteArrayLiteral("sh"), {QByteArrayLiteral("-c"), QFile::encodeName(command)}) == 0 ? 0 : 1;
}

// Runs the removal worker on one path (bytes, as given) and prints its state and message, one
// per line; or, with --survey, the survey's findings on one line: files, folders, bytes,
// unwritable files, locked folders, other file systems, files without room to be overwritten,
// immutable or append-only files, chosen entries in a folder that may not be changed, and "at
// least" when the count is a lower bound; or, with --trash, the user's trash folders and those
// left, a line each. Lets a test run them as another user, or in a mount namespace of its own.
#include "removal/shredthread.h"
#include "removal/treesurvey.h"
#include "trash/trashfolders.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

using namespace purgex;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--survey") == 0) {
        TreeSurvey survey(QList<QByteArray>{QByteArray(argv[2])});
        survey.start();
        survey.wait();
        const TreeSurvey::Findings found = survey.findings();
        std::printf("%lld %lld %lld %d %d %d %d %d %d%s\n", found.files, found.folders, found.bytes, found.unwritableFiles,
                    found.lockedFolders, found.otherFileSystems, found.shortfallFiles, found.protectedFiles,
                    found.lockedInFolder, found.lowerBound ? " at least" : "");
        return found.complete ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--trash") == 0) {
        const TrashFolders trash = TrashFolders::ofCurrentUser();
        for (const QByteArray &folder : trash.folders())
            std::printf("trash: %s\n", folder.constData());
        for (const QString &line : trash.leftText())
            std::printf("left: %s\n", qPrintable(line));
        return 0;
    }
    if (argc != 2)
        return 2;
    ShredThread worker(QList<QByteArray>{QByteArray(argv[1])});
    worker.start();
    worker.wait();
    std::printf("%d\n%s\n", worker.state(), qPrintable(worker.errorString()));
    return 0;
}

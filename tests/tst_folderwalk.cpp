// The one walk through a folder tree (FolderWalk): what it hands out and in which order, a folder
// entered only while it is what was looked up, the way back up through ".." where folders were
// let go (deep down, or out of descriptors), and the top's holder, its caller's, never closed.
#include "fs/folderwalk.h"
#include "fs/heldfolder.h"
#include "fs/statx.h"
#include "testsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

namespace {

char typeOf(unsigned char type)
{
    switch (type) {
    case DT_DIR:
        return 'd';
    case DT_REG:
        return 'f';
    case DT_LNK:
        return 'l';
    case DT_UNKNOWN:
        return '?';
    default:
        return 'o';
    }
}

// The descriptors this process has open, and the highest of them.
int openDescriptors(int *highest = nullptr)
{
    int count = 0;
    int top = -1;
    if (DIR *listing = ::opendir("/proc/self/fd")) {
        while (const dirent *entry = ::readdir(listing)) {
            bool number = false;
            const int fd = QByteArray(entry->d_name).toInt(&number);
            if (number && fd != ::dirfd(listing)) {
                ++count;
                top = qMax(top, fd);
            }
        }
        ::closedir(listing);
    }
    if (highest)
        *highest = top;
    return count;
}

// No more than `free` descriptors left to the process for as long as it lives: its limit lowered
// to just above those it has open, and the rest below it taken by /dev/null.
class FewDescriptors
{
public:
    explicit FewDescriptors(int free)
    {
        int highest = -1;
        openDescriptors(&highest);
        m_saved = ::getrlimit(RLIMIT_NOFILE, &m_old) == 0;
        struct rlimit limit = m_old;
        limit.rlim_cur = rlim_t(highest + 1 + free);
        if (!m_saved || ::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_taken.push_back(fd);
        m_tight = errno == EMFILE && int(m_taken.size()) >= free;
        for (int i = 0; i < free && !m_taken.empty(); ++i) {
            ::close(m_taken.back());
            m_taken.pop_back();
        }
    }
    ~FewDescriptors()
    {
        for (const int fd : m_taken)
            ::close(fd);
        if (m_saved)
            ::setrlimit(RLIMIT_NOFILE, &m_old);
    }
    FewDescriptors(const FewDescriptors &) = delete;
    FewDescriptors &operator=(const FewDescriptors &) = delete;

    bool isTight() const { return m_tight; }

private:
    struct rlimit m_old = {};
    bool m_saved = false;
    bool m_tight = false;
    std::vector<int> m_taken;
};

// Whether `fd` is still open on the folder `held` holds.
bool stillHolds(const HeldFolder &held)
{
    struct statx status;
    return ::fcntl(held.fd(), F_GETFD) != -1 && lookUp(held.fd(), &status) && sameObject(status, held.status());
}

// Walks the tree of `top` in `holder` as the removal does, into every folder, and says each step:
// "DEPTH TYPE PATH" for an entry (its type as its folder said it), "enter PATH", "leave PATH as
// NAME" (its name in the folder above), "lost PATH (ERRNO)" where the folder above can't be had
// again, "done". Paths are relative to the holder. `onEntry` runs as each entry is handed out.
QStringList walkAll(const HeldFolder &holder, const QByteArray &top,
                    const std::function<void(FolderWalk &)> &onEntry = {})
{
    const int skip = holder.path().size() + 1;
    FolderWalk walk(holder, top);
    QStringList steps;
    for (;;) {
        if (walk.next() == FolderWalk::Step::Entry) {
            steps.append(QStringLiteral("%1 %2 %3")
                             .arg(walk.depth())
                             .arg(QLatin1Char(typeOf(walk.nameType())))
                             .arg(QFile::decodeName(walk.pathOf(walk.name()).mid(skip))));
            if (onEntry)
                onEntry(walk);
            const char *name = walk.name();
            struct statx status;
            if (lookUp(walk.folder(), name, &status) && S_ISDIR(status.stx_mode)) {
                if (walk.enter(name, status))
                    steps.append(QStringLiteral("enter ") + QFile::decodeName(walk.pathOf().mid(skip)));
                else
                    steps.append(QStringLiteral("not entered (%1)").arg(errno));
            }
            continue;
        }
        if (walk.atTop()) {
            steps.append(QStringLiteral("done"));
            return steps;
        }
        const QString path = QFile::decodeName(walk.pathOf().mid(skip));
        if (walk.folderAbove() < 0) {
            steps.append(QStringLiteral("lost %1 (%2)").arg(path).arg(errno));
            return steps;
        }
        steps.append(QStringLiteral("leave %1 as %2").arg(path, QFile::decodeName(walk.folderName())));
        walk.leave();
    }
}

} // namespace

class TestFolderWalk : public QObject
{
    Q_OBJECT

private slots:
    void handsOutDepthFirst_data();
    void handsOutDepthFirst();
    void entersOnlyWhatWasLookedUp_data();
    void entersOnlyWhatWasLookedUp();
    void findsItsWayBack_data();
    void findsItsWayBack();
};

void TestFolderWalk::handsOutDepthFirst_data()
{
    QTest::addColumn<QStringList>("files"); // made below the test's folder; a name ending in "/" a folder
    QTest::addColumn<QStringList>("steps");

    // The top is the one name given: what it is, its holder's listing never said.
    QTest::newRow("a file at the top") << QStringList{"t"} << QStringList{"1 ? t", "done"};
    QTest::newRow("an empty folder") << QStringList{"t/"} << QStringList{"1 ? t", "enter t", "leave t as t", "done"};
    // Each folder's entries in name order, a folder's whole tree before the entry after it.
    QTest::newRow("a tree") << QStringList{"t/", "t/b", "t/A", "t/c/", "t/c/z", "t/c/Y", "t/c/e/", "t/e", "t/_u"}
                            << QStringList{"1 ? t",         "enter t",        "2 f t/_u",         "2 f t/A",
                                           "2 f t/b",       "2 d t/c",        "enter t/c",        "3 d t/c/e",
                                           "enter t/c/e",   "leave t/c/e as e", "3 f t/c/Y",      "3 f t/c/z",
                                           "leave t/c as c", "2 f t/e",       "leave t as t",     "done"};
}

void TestFolderWalk::handsOutDepthFirst()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, steps);

    QTemporaryDir dir;
    for (const QString &file : files) {
        if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(dir.filePath(file)));
        else
            writeFile(dir.filePath(file));
    }
    const HeldFolderPointer holder = HeldFolder::openPath(QFile::encodeName(dir.path()));
    QVERIFY(holder);
    QCOMPARE(walkAll(*holder, "t"), steps);
    QVERIFY(stillHolds(*holder));
}

void TestFolderWalk::entersOnlyWhatWasLookedUp_data()
{
    QTest::addColumn<QByteArray>("change"); // to t/sub, between its look-up and the walk's entering it
    QTest::addColumn<bool>("entered");
    QTest::addColumn<int>("error"); // errno when it is not entered; 0: another folder is there
    QTest::addColumn<QString>("then"); // the step after

    QTest::newRow("as it was looked up") << QByteArray() << true << 0 << "3 f t/sub/inner";
    QTest::newRow("another folder in its place") << QByteArray("folder") << false << 0 << "2 f t/zz";
    // Followed, the link would lead to the folder looked up.
    QTest::newRow("a link to it in its place") << QByteArray("link") << false << int(ENOTDIR) << "2 f t/zz";
    QTest::newRow("a file in its place") << QByteArray("file") << false << int(ENOTDIR) << "2 f t/zz";
    QTest::newRow("gone") << QByteArray("gone") << false << int(ENOENT) << "2 f t/zz";
}

// The folder is looked up, something else is put in its place, then the walk is told to go in:
// it goes only into what was looked up, never through a link, and stays where it was otherwise.
void TestFolderWalk::entersOnlyWhatWasLookedUp()
{
    QFETCH(QByteArray, change);
    QFETCH(bool, entered);
    QFETCH(int, error);
    QFETCH(QString, then);

    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("t/sub"))));
    writeFile(dir.filePath(QStringLiteral("t/sub/inner")));
    writeFile(dir.filePath(QStringLiteral("t/zz")));
    const QByteArray sub = QFile::encodeName(dir.filePath(QStringLiteral("t/sub")));
    const QByteArray away = QFile::encodeName(dir.filePath(QStringLiteral("away")));
    const HeldFolderPointer holder = HeldFolder::openPath(QFile::encodeName(dir.path()));
    QVERIFY(holder);

    FolderWalk walk(*holder, "t");
    QCOMPARE(walk.next(), FolderWalk::Step::Entry);
    struct statx status;
    QVERIFY(lookUp(walk.folder(), walk.name(), &status));
    QVERIFY(walk.enter(walk.name(), status));
    QCOMPARE(walk.next(), FolderWalk::Step::Entry);
    QCOMPARE(QByteArray(walk.name()), QByteArray("sub"));
    QVERIFY(lookUp(walk.folder(), walk.name(), &status));

    if (!change.isEmpty())
        QCOMPARE(::rename(sub.constData(), away.constData()), 0);
    if (change == "folder")
        QCOMPARE(::mkdir(sub.constData(), 0700), 0);
    else if (change == "link")
        QCOMPARE(::symlink(away.constData(), sub.constData()), 0);
    else if (change == "file")
        QVERIFY(writeRawFile(sub));
    errno = -1;
    QCOMPARE(walk.enter("sub", status), entered);
    QCOMPARE(int(walk.depth()), entered ? 3 : 2);
    if (!entered)
        QCOMPARE(errno, error);
    else
        QVERIFY(sameObject(walk.folderStatus(), status));
    QCOMPARE(walk.next(), FolderWalk::Step::Entry);
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(walk.depth())
                 .arg(QLatin1Char(typeOf(walk.nameType())))
                 .arg(QFile::decodeName(walk.pathOf(walk.name()).mid(holder->path().size() + 1))),
             then);
}

void TestFolderWalk::findsItsWayBack_data()
{
    QTest::addColumn<int>("levels");     // folders "d" nested in t, a file "leaf" in the deepest
    QTest::addColumn<int>("free");       // descriptors left to the process; -1: as many as it has
    QTest::addColumn<int>("movedLevel"); // the folder at that level moved out of the tree at the bottom; 0: none
    QTest::addColumn<QString>("last");   // %1: that folder's path

    QTest::newRow("every folder held") << 10 << -1 << 0 << "done";
    // More than it holds at once: the folders nearest the top are let go, and found again.
    QTest::newRow("deeper than it holds") << 100 << -1 << 0 << "done";
    QTest::newRow("out of descriptors") << 30 << 4 << 0 << "done";
    // Found again only while it is the folder the walk came from.
    QTest::newRow("a folder let go, moved away meanwhile") << 100 << -1 << 20 << "lost %1 (0)";
    // What is still held is gone on with, wherever it is now.
    QTest::newRow("a folder still held, moved away meanwhile") << 100 << -1 << 90 << "done";
}

// Down to the bottom of a deep tree and back up, as a removal goes: every folder on the way up is
// the one it came down through, and the top's holder, which is its caller's, stays open.
void TestFolderWalk::findsItsWayBack()
{
    QFETCH(int, levels);
    QFETCH(int, free);
    QFETCH(int, movedLevel);
    QFETCH(QString, last);

    QTemporaryDir dir;
    QVERIFY(makeDeepTree(dir.filePath(QStringLiteral("t")), levels, "leaf"));
    QString moved = QStringLiteral("t");
    for (int level = 0; level < movedLevel; ++level)
        moved += QStringLiteral("/d");
    const HeldFolderPointer holder = HeldFolder::openPath(QFile::encodeName(dir.path()));
    QVERIFY(holder);

    const int before = openDescriptors();
    std::unique_ptr<FewDescriptors> few;
    if (free >= 0) {
        few = std::make_unique<FewDescriptors>(free);
        QVERIFY(few->isTight());
    }
    int heldAtTheBottom = -1;
    bool renamed = false;
    const QStringList steps = walkAll(*holder, "t", [&](FolderWalk &walk) {
        if (qstrcmp(walk.name(), "leaf") != 0)
            return;
        heldAtTheBottom = openDescriptors() - before;
        if (movedLevel > 0)
            renamed = ::rename(QFile::encodeName(dir.filePath(moved)).constData(),
                               QFile::encodeName(dir.filePath(QStringLiteral("away"))).constData())
                      == 0;
    });
    few.reset();

    const QString leaf = QStringLiteral("%1 f t%2/leaf").arg(levels + 2).arg(QStringLiteral("/d").repeated(levels));
    QVERIFY2(steps.contains(leaf), qPrintable(steps.mid(levels, 4).join(QLatin1Char('|'))));
    QCOMPARE(renamed, movedLevel > 0);
    QCOMPARE(steps.last(), QString(last).replace(QStringLiteral("%1"), moved));
    if (free < 0)
        QVERIFY2(heldAtTheBottom <= int(FolderWalk::maxOpenFolders),
                 qPrintable(QStringLiteral("%1 folders held at once").arg(heldAtTheBottom)));
    // Each folder left, from the bottom up to where the walk could go no further.
    const int left = movedLevel > 0 && last != QLatin1String("done") ? levels - movedLevel : levels + 1;
    QCOMPARE(int(steps.filter(QRegularExpression(QStringLiteral("^leave "))).size()), left);
    QVERIFY(stillHolds(*holder));
}

QTEST_GUILESS_MAIN(TestFolderWalk)
#include "tst_folderwalk.moc"

// Whole removals in-process: the question, the progress dialog and the outcome box.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "desktop/desktopcopies.h"
#include "desktop/fileuri.h"
#include "removal/removalflow.h"
#include "removal/shreddialog.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProcess>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

#include <cstring>

#include <dirent.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <unistd.h>

using namespace purgex;

namespace {

QList<QByteArray> encoded(const QStringList &paths)
{
    QList<QByteArray> result;
    for (const QString &path : paths)
        result.append(QFile::encodeName(path));
    return result;
}

// XDG_CACHE_HOME and XDG_DATA_HOME for as long as it lives.
class CacheAndDataHomes
{
public:
    CacheAndDataHomes(const QByteArray &cache, const QByteArray &data)
        : m_cache(qgetenv("XDG_CACHE_HOME"))
        , m_data(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_CACHE_HOME", cache);
        qputenv("XDG_DATA_HOME", data);
    }
    ~CacheAndDataHomes()
    {
        for (const auto &[name, value] : {std::pair<const char *, QByteArray>{"XDG_CACHE_HOME", m_cache},
                                          {"XDG_DATA_HOME", m_data}}) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    QByteArray m_cache;
    QByteArray m_data;
};

} // namespace

class TestRemovalFlow : public QObject
{
    Q_OBJECT

private slots:
    void saysWhenTheRemovalCannotStart();
    void removal_data();
    void removal();
    void questionNamesWhatIsRemoved_data();
    void questionNamesWhatIsRemoved();
    void severalPaths_data();
    void severalPaths();
    void missingPathPrintsHint_data();
    void missingPathPrintsHint();
    void refusesWhatGvfsShows();
    void refusesTheRoot();
    void refusesWithoutDisplay();
    void saysWhenContentsSurviveUnderOtherNames();
    void saysWhatAStopLeft();
    void warnsWhereOverwritingCannotReach_data();
    void warnsWhereOverwritingCannotReach();
    void namesWhatWouldStopTheRemoval_data();
    void namesWhatWouldStopTheRemoval();
    void keepsAMountPointAtTheTop();
    void shortensLongPaths();
    void holdsBackYesForTheUsersOwnFolders_data();
    void holdsBackYesForTheUsersOwnFolders();
    void yesBeforeTheCountEnds();
    void removesWhatTheDesktopKeepsOfIt();
    void saysWhatOfTheDesktopStays_data();
    void saysWhatOfTheDesktopStays();
    void keysGoToTheDefaultButton_data();
    void keysGoToTheDefaultButton();
    void takesTheFolderShownAsNoChoice_data();
    void takesTheFolderShownAsNoChoice();
};

// The system lets no thread start for the removal (its limits reached): a failure at once,
// nothing removed.
void TestRemovalFlow::saysWhenTheRemovalCannotStart()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's own mappings take no limit on the address space");
#endif
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QString target = dir.filePath(QStringLiteral("kept"));
    writeFile(target, "still here");
    BoxAnswerer answerer(QStringLiteral("yes"));
    int status;
    {
        AddressSpaceLimit limit;
        answerer.whileAsked = [&limit] {
            // The count's thread ends first: its stack is kept for the next.
            QThread::msleep(200);
            limit.tighten();
        };
        status = runRemoval({QFile::encodeName(target)}, QStringLiteral("hint"));
        QVERIFY(limit.tightened());
    }
    QCOMPARE(status, 1);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Nothing was removed: the removal could not be started."));
    QCOMPARE(readFile(target), QByteArray("still here"));
    QVERIFY(stub.calls().isEmpty());
}

void TestRemovalFlow::removal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("outcome"); // %1: the temporary folder; empty: no outcome box

    QTest::newRow("file, yes") << "f" << false << "yes" << QByteArray() << 0 << true << "Moving off successful";
    QTest::newRow("folder, yes") << "d" << true << "yes" << QByteArray() << 0 << true << "Moving off successful";
    QTest::newRow("folder, the Y key") << "d" << true << "y" << QByteArray() << 0 << true << "Moving off successful";
    QTest::newRow("no") << "f" << false << "no" << QByteArray() << 0 << false << "";
    QTest::newRow("escape") << "f" << false << "escape" << QByteArray() << 0 << false << "";
    QTest::newRow("window closed") << "d" << true << "close" << QByteArray() << 0 << false << "";
    // One stray key must not destroy anything: No is the default.
    QTest::newRow("return") << "d" << true << "return" << QByteArray() << 0 << false << "";
    QTest::newRow("space") << "d" << true << "space" << QByteArray() << 0 << false << "";
    QTest::newRow("failure, markup in name") << "<b>x&y" << false << "yes" << QByteArray("x&y") << 1 << false
                                             << "Can't remove file %1/&lt;b&gt;x&amp;y";
}

void TestRemovalFlow::removal()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, answer);
    QFETCH(QByteArray, failOn);
    QFETCH(int, status);
    QFETCH(bool, removed);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", failOn);
    const QString target = dir.filePath(name);
    if (folder) {
        QDir(dir.path()).mkdir(name);
        writeFile(target + QStringLiteral("/inner"));
    } else {
        writeFile(target);
    }

    BoxAnswerer answerer(answer);
    QCOMPARE(runRemoval({QFile::encodeName(target)}, QStringLiteral("hint")), status);

    QVERIFY(!answerer.seen.isEmpty());
    const SeenBox question = answerer.seen.first();
    QCOMPARE(question.title, QStringLiteral("Confirmation"));
    QCOMPARE(question.icon, QMessageBox::Question);
    // What goes, counted while the question is up.
    QCOMPARE(question.text, QStringLiteral("Are you shure to delete %1 %2\n%3")
                                .arg(folder ? QStringLiteral("folder") : QStringLiteral("file"), target,
                                     folder ? QStringLiteral("1 file(s) in 1 folder(s), 4 bytes")
                                            : QStringLiteral("1 file(s), 4 bytes")));
    QVERIFY(question.yesHeldBack.isEmpty());
    QCOMPARE(question.format, Qt::PlainText);
    QVERIFY(question.noIsDefault);
    QVERIFY(question.details.isEmpty());

    QCOMPARE(QFileInfo::exists(target), !removed);
    if (outcome.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 1);
        return;
    }
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.at(1).text, outcome.replace(QStringLiteral("%1"), dir.path()));
    // A failure never looks like a success.
    QCOMPARE(answerer.seen.at(1).icon, status == 0 ? QMessageBox::Information : QMessageBox::Warning);
    QCOMPARE(answerer.seen.at(1).informative, status == 0 ? QStringLiteral("1 file(s) removed, 4 bytes overwritten.")
                                                           : QStringLiteral("0 file(s) removed before the failure, 0 bytes "
                                                                            "overwritten."));
    if (status != 0)
        QCOMPARE(answerer.seen.at(1).format, Qt::RichText);
}

void TestRemovalFlow::questionNamesWhatIsRemoved_data()
{
    QTest::addColumn<QString>("current"); // relative to the temporary folder, which holds
                                          // x/{f,sub/g}, a link x/up to x/sub and twin files
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("question"); // %1: the temporary folder
    QTest::addColumn<QByteArray>("gone");

    QTest::newRow("a link to a folder, trailing slash") << "" << QByteArray("x/up/") << "file %1/x/up"
                                                        << QByteArray("x/up");
    QTest::newRow("x/up/..") << "" << QByteArray("x/up/..") << "folder %1/x" << QByteArray("x");
    QTest::newRow(".") << "x/sub" << QByteArray(".") << "folder %1/x/sub" << QByteArray("x/sub");
    QTest::newRow("..") << "x/sub" << QByteArray("..") << "folder %1/x" << QByteArray("x");
    // A line break in a name is shown, not made.
    QTest::newRow("a line feed in the name") << "" << QByteArray("line\nfeed") << QString::fromUtf8("file %1/line\xe2\x90\xa4" "feed")
                                             << QByteArray("line\nfeed");
    // The question shows the name as it reads; the file removed is the one given.
    QTest::newRow("a name that is not UTF-8, next to its look-alike")
        << "" << QByteArray("caf\xe9.txt") << QString::fromUtf8("file %1/caf\xef\xbf\xbd.txt")
        << QByteArray("caf\xe9.txt");
}

void TestRemovalFlow::questionNamesWhatIsRemoved()
{
    QFETCH(QString, current);
    QFETCH(QByteArray, given);
    QFETCH(QString, question);
    QFETCH(QByteArray, gone);

    QTemporaryDir base;
    // The canonical form: what the question shows for ".".
    const QString dir = QDir(base.path()).canonicalPath();
    ShredStub stub(base.filePath(QStringLiteral("log")));
    QDir(dir).mkpath(QStringLiteral("x/sub"));
    writeFile(dir + QStringLiteral("/x/f"));
    writeFile(dir + QStringLiteral("/x/sub/g"));
    QCOMPARE(::symlink("sub", QFile::encodeName(dir + QStringLiteral("/x/up")).constData()), 0);
    const QByteArray twin = QFile::encodeName(dir) + "/caf\xe9.txt";
    const QByteArray lookAlike = QFile::encodeName(dir) + "/caf\xef\xbf\xbd.txt";
    QVERIFY(writeRawFile(twin, "the one given"));
    QVERIFY(writeRawFile(lookAlike, "the look-alike"));
    QVERIFY(writeRawFile(QFile::encodeName(dir) + "/line\nfeed"));

    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir + QLatin1Char('/') + current);
    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runRemoval({given}, QStringLiteral("hint"));
    QDir::setCurrent(oldCurrent);

    QCOMPARE(status, 0);
    QVERIFY(!answerer.seen.isEmpty());
    QCOMPARE(answerer.seen.first().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Are you shure to delete ") + question.arg(dir));
    const QByteArray removed = QFile::encodeName(dir) + '/' + gone;
    QVERIFY2(::access(removed.constData(), F_OK) != 0 && errno == ENOENT, removed.constData());
    // Nothing beside it: the folder above, the link's target, the look-alike.
    const int slash = removed.lastIndexOf('/');
    QVERIFY(::access(removed.left(slash).constData(), F_OK) == 0);
    if (gone == "x/up")
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/x/sub/g")));
    QCOMPARE(readFile(QFile::decodeName(lookAlike)), QByteArray("the look-alike"));
}

void TestRemovalFlow::severalPaths_data()
{
    QTest::addColumn<QStringList>("given"); // relative to the temporary folder, which holds d/{f,g}, a, b
                                            // and any pNN given
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("question"); // empty: no question
    QTest::addColumn<QString>("details");  // %1: the temporary folder
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("more"); // the outcome's informative text

    QTest::newRow("two files") << QStringList{"a", "b"} << QByteArray() << 0
                               << "Are you sure you want to delete these 2 items?\na\nb\n2 file(s), 8 bytes"
                               << "%1/a\n%1/b" << QStringList{"d", "d/f", "d/g"} << "Moving off successful"
                               << "2 file(s) removed, 8 bytes overwritten.";
    // A folder covers what is inside it; each path once, in the order given.
    QTest::newRow("repeats and paths inside a given folder")
        << QStringList{"d/f", "b", "d", "./d/", "b"} << QByteArray() << 0
        << "Are you sure you want to delete these 2 items?\nb\nd\n3 file(s) in 1 folder(s), 12 bytes" << "%1/b\n%1/d"
        << QStringList{"a"} << "Moving off successful" << "3 file(s) removed, 12 bytes overwritten.";
    QTest::newRow("the same path twice is one")
        << QStringList{"a", "a"} << QByteArray() << 0 << "Are you shure to delete file %1/a\n1 file(s), 4 bytes" << ""
        << QStringList{"b", "d", "d/f", "d/g"} << "Moving off successful" << "1 file(s) removed, 4 bytes overwritten.";
    QTest::newRow("a failure in the first leaves the second")
        << QStringList{"d", "a"} << QByteArray("/d/g") << 1
        << "Are you sure you want to delete these 2 items?\nd\na\n3 file(s) in 1 folder(s), 12 bytes" << "%1/d\n%1/a"
        << QStringList{"a", "b", "d", "d/g"} << "Can't remove file %1/d/g"
        << "1 file(s) removed before the failure, 4 bytes overwritten.";
    // Five names, then how many more; all of them in the details.
    QStringList twelve, twelveDetails;
    for (int i = 1; i <= 12; ++i) {
        twelve.append(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
        twelveDetails.append(QStringLiteral("%1/") + twelve.last());
    }
    QTest::newRow("twelve files") << twelve << QByteArray() << 0
                                  << "Are you sure you want to delete these 12 items?\np01\np02\np03\np04\np05\nand 7 "
                                     "more\n12 file(s), 48 bytes"
                                  << twelveDetails.join(QLatin1Char('\n')) << QStringList{"a", "b", "d", "d/f", "d/g"}
                                  << "Moving off successful" << "12 file(s) removed, 48 bytes overwritten.";
    QTest::newRow("one missing: nothing is touched")
        << QStringList{"a", "missing", "d/..", "nowhere/.."} << QByteArray() << 1 << "" << ""
        << QStringList{"a", "b", "d", "d/f", "d/g"} << "Nothing was removed: 2 of the selected items do not exist."
        << "%1/missing\n%1/nowhere/..";
}

void TestRemovalFlow::severalPaths()
{
    QFETCH(QStringList, given);
    QFETCH(QByteArray, failOn);
    QFETCH(int, status);
    QFETCH(QString, question);
    QFETCH(QString, details);
    QFETCH(QStringList, left);
    QFETCH(QString, outcome);
    QFETCH(QString, more);

    QTemporaryDir base;
    const QString dir = base.filePath(QStringLiteral("t"));
    QDir().mkpath(dir + QStringLiteral("/d"));
    for (const char *name : {"d/f", "d/g", "a", "b"})
        writeFile(dir + QLatin1Char('/') + QLatin1String(name));
    for (const QString &name : given) {
        if (name.startsWith(QLatin1Char('p')))
            writeFile(dir + QLatin1Char('/') + name);
    }
    ShredStub stub(base.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", failOn);

    QStringList paths;
    for (const QString &name : given)
        paths.append(dir + QLatin1Char('/') + name);
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval(encoded(paths), QStringLiteral("hint")), status);

    QCOMPARE(treeEntries(dir), left);
    QList<SeenBox> seen = answerer.seen;
    if (!question.isEmpty()) {
        QVERIFY(!seen.isEmpty());
        const SeenBox asked = seen.takeFirst();
        QCOMPARE(asked.title, QStringLiteral("Confirmation"));
        QCOMPARE(asked.text, question.replace(QStringLiteral("%1"), dir));
        QCOMPARE(asked.details, QString(details).replace(QStringLiteral("%1"), dir));
        QVERIFY(asked.noIsDefault);
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Secure remove"));
    QCOMPARE(seen.first().text, outcome.replace(QStringLiteral("%1"), dir));
    QCOMPARE(seen.first().informative, more.replace(QStringLiteral("%1"), dir));
}

void TestRemovalFlow::missingPathPrintsHint_data()
{
    QTest::addColumn<bool>("terminal");

    // At a terminal the hint is read there; started from a menu, nobody reads it: a box says why.
    QTest::newRow("at a terminal") << true;
    QTest::newRow("from a menu") << false;
}

void TestRemovalFlow::missingPathPrintsHint()
{
    QFETCH(bool, terminal);
    if (terminal && !::isatty(STDOUT_FILENO))
        QSKIP("standard output is no terminal here");
    QTemporaryDir dir;
    QCOMPARE(::symlink("nowhere", QFile::encodeName(dir.filePath(QStringLiteral("dangling"))).constData()), 0);
    BoxAnswerer answerer(QStringLiteral("escape"));
    {
        std::unique_ptr<NoTerminal> menu(terminal ? nullptr : new NoTerminal);
        for (const QString &name : {QStringLiteral("missing"), QStringLiteral("dangling")})
            QCOMPARE(runRemoval({QFile::encodeName(dir.filePath(name))}, QStringLiteral("hint")), 1);
    }
    if (terminal) {
        QVERIFY(answerer.seen.isEmpty());
        return;
    }
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Nothing was removed: %1 does not exist.").arg(dir.filePath(QStringLiteral("missing"))));
    QCOMPARE(answerer.seen.at(1).text,
             QStringLiteral("Nothing was removed: %1 does not exist.").arg(dir.filePath(QStringLiteral("dangling"))));
}

// A share or an archive that GVfs shows as files under a path: not on this computer.
void TestRemovalFlow::refusesWhatGvfsShows()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QString backing = dir.filePath(QStringLiteral("share"));
    const QString shown = dir.filePath(QStringLiteral("gvfs"));
    QDir().mkpath(backing);
    QDir().mkpath(shown);
    writeFile(backing + QStringLiteral("/report.txt"), "on the server");
    QuirkMount mount(backing, shown, QStringLiteral("gvfsd-fuse"));
    if (!mount.isMounted())
        QSKIP("the stand-in FUSE file system can't be mounted here (root and python3-fusepy needed)");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(shown + QStringLiteral("/report.txt"))}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Only files on this computer can be removed securely."));
    QVERIFY(stub.calls().isEmpty());
    QCOMPARE(readFile(backing + QStringLiteral("/report.txt")), QByteArray("on the server"));
}

void TestRemovalFlow::refusesTheRoot()
{
    // Answered No, should a fault ever get as far as the question.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "/");
    for (const QByteArray &root : {QByteArray("/"), QByteArray("/usr/.."), QByteArray("/.//")}) {
        BoxAnswerer answerer(QStringLiteral("no"));
        QCOMPARE(runRemoval({root}, QStringLiteral("hint")), 1);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Secure remove"));
        QCOMPARE(answerer.seen.first().text, QStringLiteral("The root folder \"/\" is never removed."));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
    }
    QVERIFY(stub.calls().isEmpty());
}

void TestRemovalFlow::refusesWithoutDisplay()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    writeFile(dir.filePath(QStringLiteral("f")));
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(dir.filePath(QStringLiteral("f")))}, QStringLiteral("hint"), false), 1);
    QVERIFY(answerer.seen.isEmpty());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("f"))));
}

void TestRemovalFlow::saysWhenContentsSurviveUnderOtherNames()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    QDir(dir.path()).mkdir(QStringLiteral("t"));
    writeFile(dir.filePath(QStringLiteral("kept")), "still readable");
    QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("kept"))).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("t/second"))).constData()), 0);
    writeFile(dir.filePath(QStringLiteral("t/own")));

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(dir.filePath(QStringLiteral("t")))}, QStringLiteral("hint")), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.at(1).informative,
             QStringLiteral("2 file(s) removed, 4 bytes overwritten.\n"
                            "1 file(s) still have other names; their contents were not overwritten."));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("kept"))), QByteArray("still readable"));
}

// Stopped with Escape while the second of three files in the first folder is overwritten: that
// file is finished, the rest stays, and the box says what went and what is still there.
void TestRemovalFlow::saysWhatAStopLeft()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QString mark = dir.filePath(QStringLiteral("mark"));
    qputenv("MARK", QFile::encodeName(mark));
    stub.set("SHRED_STUB_RUN", "case \"$file\" in */b) touch \"$MARK\"; sleep 1;; esac");
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    for (const QString &file : {first + QStringLiteral("/a"), first + QStringLiteral("/b"), first + QStringLiteral("/c"),
                                second + QStringLiteral("/d")}) {
        QDir().mkpath(QFileInfo(file).path());
        writeFile(file, "1234");
    }

    BoxAnswerer answerer(QStringLiteral("yes"));
    const EscapeOnceMarked escape(mark);
    QCOMPARE(runRemoval({QFile::encodeName(first), QFile::encodeName(second)}, QStringLiteral("hint")), 1);
    qunsetenv("MARK");

    QCOMPARE(treeEntries(first), QStringList{QStringLiteral("c")});
    QCOMPARE(readFile(second + QStringLiteral("/d")), QByteArray("1234"));
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Stopped: 2 file(s) removed, 8 bytes overwritten."));
    QCOMPARE(answerer.seen.at(1).informative, QStringLiteral("2 of the chosen item(s) are still there, whole or in part."));
    QCOMPARE(answerer.seen.at(1).details, first + QLatin1Char('\n') + second);
}

void TestRemovalFlow::warnsWhereOverwritingCannotReach_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("btrfs") << "btrfs"
                           << "On a copy-on-write or log-structured file system (btrfs), overwriting cannot guarantee";
    // The merged view's writes go to a copy in the upper layer.
    QTest::newRow("overlay") << "overlay"
                             << "On an overlay file system (overlay), overwriting reaches only its top layer: the "
                                "lower layers keep their copies.";
}

void TestRemovalFlow::warnsWhereOverwritingCannotReach()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    int status;
    QList<SeenBox> seen;
    {
        std::unique_ptr<LoopMount> loop;
        QString top;
        if (kind == QLatin1String("btrfs")) {
            loop = std::make_unique<LoopMount>(dir.path(), QStringLiteral("mkfs.btrfs"));
            if (loop->mountPoint().isEmpty())
                QSKIP(qPrintable(loop->reason()));
            top = loop->mountPoint();
        } else {
            if (::geteuid() != 0)
                QSKIP("mounting needs root");
            for (const char *folder : {"lower", "upper", "work", "merged"})
                QDir(dir.path()).mkdir(QLatin1String(folder));
            const QByteArray options = "lowerdir=" + QFile::encodeName(dir.filePath(QStringLiteral("lower")))
                                       + ",upperdir=" + QFile::encodeName(dir.filePath(QStringLiteral("upper")))
                                       + ",workdir=" + QFile::encodeName(dir.filePath(QStringLiteral("work")));
            top = dir.filePath(QStringLiteral("merged"));
            if (::mount("overlay", QFile::encodeName(top).constData(), "overlay", 0, options.constData()) != 0)
                QSKIP("this machine does not let us mount an overlay");
        }
        writeFile(top + QStringLiteral("/g"));
        BoxAnswerer answerer(QStringLiteral("no"));
        status = runRemoval({QFile::encodeName(top + QStringLiteral("/g"))}, QStringLiteral("hint"));
        seen = answerer.seen;
        if (!loop)
            ::umount2(QFile::encodeName(top).constData(), MNT_DETACH);
    }
    QCOMPARE(status, 0);
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first().informative.startsWith(warning), qPrintable(seen.first().informative));
    // The question itself is as it always is.
    QVERIFY(seen.first().text.startsWith(QStringLiteral("Are you shure to delete file ")));
}

void TestRemovalFlow::namesWhatWouldStopTheRemoval_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");   // how the line about the file begins
    QTest::addColumn<QString>("reason"); // the failure's reason; empty: the line itself
    QTest::newRow("a sparse file") << "sparse" << "t.img is a sparse file: overwriting it needs " << "";
    // Copy-on-write storage writes every block anew: a reflinked copy needs its full size.
    QTest::newRow("a reflinked copy on a full btrfs")
        << "reflink" << "t.img is on copy-on-write storage: overwriting it needs " << "";
    QTest::newRow("an immutable file") << "immutable" << "1 file(s) can't be removed: they are immutable or append-only."
                                       << "Not enough permissions";
}

void TestRemovalFlow::namesWhatWouldStopTheRemoval()
{
    // Found before anything is touched, said again when the removal gets there: a file
    // whose overwrite needs more room than its file system has.
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    QString folder = dir.path();
    std::unique_ptr<LoopMount> btrfs;
    MountGuard tmpfs;
    if (kind == QLatin1String("reflink")) {
        btrfs = std::make_unique<LoopMount>(dir.path(), QStringLiteral("mkfs.btrfs"));
        if (btrfs->mountPoint().isEmpty())
            QSKIP(qPrintable(btrfs->reason()));
        folder = btrfs->mountPoint();
    } else if (kind == QLatin1String("immutable")) {
        // On a file system of its own, which takes file attributes and lets them go.
        folder = dir.filePath(QStringLiteral("mnt"));
        QDir().mkdir(folder);
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("mounting needs root");
        tmpfs.target = QFile::encodeName(folder);
    }
    const QString t = folder + QStringLiteral("/t");
    QDir().mkdir(t);
    writeFile(t + QStringLiteral("/a"));
    const QString image = t + QStringLiteral("/t.img");
    if (kind == QLatin1String("sparse")) {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        struct statfs fileSystem;
        QCOMPARE(::statfs(QFile::encodeName(dir.path()).constData(), &fileSystem), 0);
        if (!file.resize(qint64(fileSystem.f_bfree) * qint64(fileSystem.f_bsize) + (qint64(1) << 30)))
            QSKIP("this file system does not take a file that large");
    } else if (kind == QLatin1String("immutable")) {
        writeFile(image);
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), image}) != 0)
            QSKIP("chattr is missing, or this kernel's tmpfs takes no file attributes");
    } else {
        // 40 MB, copied by reference, then the disk filled but for a few megabytes: enough
        // for the small file, not for the copy.
        writeFile(folder + QStringLiteral("/original"), QByteArray(40 << 20, 'x'));
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--reflink=always"), folder + QStringLiteral("/original"),
                                                          image}),
                 0);
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat /dev/zero > '%1/filler' 2> /dev/null; "
                                                                                      "truncate -s -4M '%1/filler'; sync")
                                                                           .arg(folder)});
    }

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(t)}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const QStringList lines = answerer.seen.first().informative.split(QLatin1Char('\n'));
    const auto said = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(line); });
    QVERIFY2(said != lines.cend() && (!reason.isEmpty() || said->endsWith(QStringLiteral(" are free."))),
             qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(answerer.seen.at(1).text,
             QStringLiteral("Can't remove file %1<br> %2").arg(image, reason.isEmpty() ? said->toHtmlEscaped() : reason));
    QVERIFY(!stub.files().contains(image));
    QVERIFY(QFileInfo::exists(image));
}

void TestRemovalFlow::keepsAMountPointAtTheTop()
{
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    // Its name, in both boxes' informative lines, is shown as it reads.
    const QString t = dir.filePath(QStringLiteral("<i>t"));
    QDir().mkdir(t);
    if (::mount("tmpfs", QFile::encodeName(t).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("this machine does not let us mount");
    writeFile(t + QStringLiteral("/f"));

    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runRemoval({QFile::encodeName(t)}, QStringLiteral("hint"));
    const QStringList left = treeEntries(t);
    ::umount2(QFile::encodeName(t).constData(), MNT_DETACH);

    QCOMPARE(status, 0);
    QCOMPARE(left, QStringList());
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().informative,
             QStringLiteral("%1 is the top of a mounted file system (tmpfs): what it holds is removed, the mount point "
                            "itself stays.").arg(t));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.at(1).informative, QStringLiteral("1 file(s) removed, 4 bytes overwritten.\n"
                                                             "%1 stays: a file system is mounted on it.").arg(t));
    // The top of a mount is named, and Yes waited before it could be pressed.
    QCOMPARE(answerer.seen.first().yesHeldBack, QStringLiteral("&Yes (1)"));
    QCOMPARE(answerer.seen.first().yesText, QStringLiteral("&Yes"));
    QCOMPARE(answerer.seen.first().informativeFormat, Qt::PlainText);
    QCOMPARE(answerer.seen.at(1).informativeFormat, Qt::PlainText);
}

void TestRemovalFlow::shortensLongPaths()
{
    // A failure deep down: the box fits the screen, the whole path is in its details.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "leaf");
    const QString t = dir.filePath(QStringLiteral("t"));
    QVERIFY(makeDeepTree(t, 1500, "leaf"));
    QString deepest = t;
    for (int level = 0; level < 1500; ++level)
        deepest += QStringLiteral("/d");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(t)}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 2);
    const SeenBox failure = answerer.seen.at(1);
    QVERIFY2(failure.text.startsWith(QStringLiteral("Can't remove file /")), qPrintable(failure.text));
    QVERIFY(failure.text.endsWith(QStringLiteral("/d/leaf")));
    QVERIFY(failure.text.contains(QChar(0x2026)));
    QVERIFY2(failure.text.size() < 400, qPrintable(failure.text));
    QCOMPARE(failure.details, deepest + QStringLiteral("/leaf"));
}

void TestRemovalFlow::holdsBackYesForTheUsersOwnFolders_data()
{
    // The temporary folder holds home/{Desktop,Bilder,Music,plain,.config/user-dirs.dirs} and
    // a link to home; Pictures are in Bilder, and Music is set to the home folder itself.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line"); // the question's informative text; %1: the temporary folder
    QTest::addColumn<bool>("heldBack");
    QTest::addColumn<QString>("gone"); // what must be gone afterwards

    QTest::newRow("the home folder") << QStringList{"home"} << "no" << "This is your home folder." << true << "";
    QTest::newRow("a folder that holds it") << QStringList{""} << "no" << "This folder holds your home folder." << true
                                            << "";
    QTest::newRow("a user folder under another name")
        << QStringList{"home/Bilder"} << "yes" << "This is your Pictures folder." << true << "home/Bilder";
    // Only the link goes.
    QTest::newRow("a link to the home folder") << QStringList{"link"} << "yes" << "" << false << "link";
    QTest::newRow("a folder named like one that is not set") << QStringList{"home/Music"} << "yes" << "" << false
                                                             << "home/Music";
    QTest::newRow("the desktop among two") << QStringList{"home/plain", "home/Desktop"} << "no"
                                           << "%1/home/Desktop is your Desktop folder." << true << "";
    // The same folders seen through a bind mount of the temporary folder at "bound" (root only).
    QTest::newRow("the home folder through a bind mount") << QStringList{"bound/home"} << "no"
                                                          << "This is your home folder." << true << "";
    QTest::newRow("a user folder through a bind mount") << QStringList{"bound/home/Bilder"} << "no"
                                                        << "This is your Pictures folder." << true << "";
}

void TestRemovalFlow::holdsBackYesForTheUsersOwnFolders()
{
    QFETCH(QStringList, given);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    QFETCH(bool, heldBack);
    QFETCH(QString, gone);

    QTemporaryDir base;
    const QString dir = QDir(base.path()).canonicalPath();
    ShredStub stub(dir + QStringLiteral("/log"));
    const QString home = dir + QStringLiteral("/home");
    for (const char *folder : {"Desktop", "Bilder", "Music", "plain", ".config"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    writeFile(home + QStringLiteral("/Bilder/photo.jpg"));
    writeFile(home + QStringLiteral("/.config/user-dirs.dirs"), "# from xdg-user-dirs-update\n"
                                                                "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                                                                "XDG_MUSIC_DIR=\"$HOME/\"\n");
    QCOMPARE(::symlink("home", QFile::encodeName(dir + QStringLiteral("/link")).constData()), 0);
    MountGuard bound;
    if (given.first().startsWith(QLatin1String("bound/"))) {
        const QByteArray target = QFile::encodeName(dir + QStringLiteral("/bound"));
        QDir().mkdir(dir + QStringLiteral("/bound"));
        if (::geteuid() != 0 || ::mount(QFile::encodeName(dir).constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
            QSKIP("bind mounts need root");
        bound.target = target;
    }
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_CONFIG_HOME");

    QStringList paths;
    for (const QString &name : given)
        paths.append(dir + QLatin1Char('/') + name);
    BoxAnswerer answerer(answer);
    const int status = runRemoval(encoded(paths), QStringLiteral("hint"));
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    QCOMPARE(status, 0);
    QVERIFY(!answerer.seen.isEmpty());
    const SeenBox question = answerer.seen.first();
    QCOMPARE(question.informative, line.arg(dir));
    // Held back with a countdown, then given back as it was; No stays the default.
    QCOMPARE(question.yesHeldBack.startsWith(QStringLiteral("&Yes (")), heldBack);
    QCOMPARE(question.yesText, QStringLiteral("&Yes"));
    QVERIFY(question.noIsDefault);
    if (!gone.isEmpty())
        QVERIFY(!QFileInfo::exists(dir + QLatin1Char('/') + gone) && !QFileInfo(dir + QLatin1Char('/') + gone).isSymLink());
    for (const char *kept : {"home/Desktop", "home/plain", "home/.config/user-dirs.dirs"})
        QVERIFY2(QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(kept)), kept);
}

void TestRemovalFlow::yesBeforeTheCountEnds()
{
    // Links are counted one by one but cost the removal almost nothing: a count that takes
    // a while, answered at once.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QByteArray t = QFile::encodeName(dir.filePath(QStringLiteral("t")));
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("t"))));
    for (int i = 0; i < 300000; ++i)
        QCOMPARE(::symlink("x", (t + "/l" + QByteArray::number(i)).constData()), 0);

    int barMaximum = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<ShredDialog *>(QApplication::activeModalWidget()))
            barMaximum = dialog->findChild<QProgressBar *>()->maximum();
    });
    watch.start(5);
    BoxAnswerer answerer(QStringLiteral("yes"), false);
    QCOMPARE(runRemoval({t}, QStringLiteral("hint")), 0);

    QVERIFY(!answerer.seen.isEmpty());
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("\nCounting...")), qPrintable(answerer.seen.first().text));
    // The count was dropped: the bar can only say that the removal runs.
    QCOMPARE(barMaximum, 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("t"))));
    QCOMPARE(answerer.seen.value(1).text, QStringLiteral("Moving off successful"));
}

QTEST_MAIN(TestRemovalFlow)
#include "tst_removalflow.moc"

// The desktop's own copies and records of what goes: thumbnails in every size and of failed
// thumbnailers, KDE's records and GTK's list of recent files. Only what names a removed file
// goes, overwritten; a link as a link; another user's file and everything else stay.
void TestRemovalFlow::removesWhatTheDesktopKeepsOfIt()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray cache = base + "/cache";
    const QByteArray data = base + "/data";
    const CacheAndDataHomes homes(cache, data);

    const QByteArray tree = base + "/pictures";
    for (const QByteArray &folder : {tree + "/sub", cache + "/thumbnails/normal", cache + "/thumbnails/large",
                                     cache + "/thumbnails/x-large", cache + "/thumbnails/fail/gnome-thumbnail-factory",
                                     data + "/RecentDocuments"})
        QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    const QByteArray picture = tree + "/holiday #1.png";
    const QByteArray note = tree + "/sub/note.txt";
    const QByteArray broken = tree + "/broken.png";
    const QByteArray kept = base + "/kept.png";
    for (const QByteArray &file : {picture, note, broken, kept})
        QVERIFY(writeRawFile(file));
    const QByteArray thumbnails = cache + "/thumbnails/";
    const QByteArrayList going = {thumbnails + "large/" + thumbnailName(picture),
                                  thumbnails + "normal/" + thumbnailName(note),
                                  thumbnails + "fail/gnome-thumbnail-factory/" + thumbnailName(broken)};
    for (const QByteArray &file : going)
        QVERIFY(writeRawFile(file, "PNG of it"));
    const QByteArray keptThumbnail = thumbnails + "large/" + thumbnailName(kept);
    QVERIFY(writeRawFile(keptThumbnail, "PNG of another"));
    // A link goes as a link: what it leads to stays.
    const QByteArray linkTarget = base + "/led-to";
    QVERIFY(writeRawFile(linkTarget, "not a thumbnail"));
    const QByteArray link = thumbnails + "x-large/" + thumbnailName(picture);
    QVERIFY(::symlink(linkTarget.constData(), link.constData()) == 0);
    // Another user's file in the user's cache is not the user's to remove.
    const QByteArray othersThumbnail = thumbnails + "normal/" + thumbnailName(broken);
    if (::geteuid() == 0) {
        QVERIFY(writeRawFile(othersThumbnail, "PNG of someone's"));
        QVERIFY(::chown(othersThumbnail.constData(), 65534, 65534) == 0);
    }
    QVERIFY(writeRawFile(data + "/RecentDocuments/note.txt.desktop",
                         "[Desktop Entry]\nName=note.txt\nType=Link\nURL[$e]=" + fileUri(note) + "\n"));
    QVERIFY(writeRawFile(data + "/RecentDocuments/kept.png.desktop",
                         "[Desktop Entry]\nName=kept.png\nType=Link\nURL[$e]=" + fileUri(kept) + "\n"));
    // GTK's records: of two files that go, of one that went from the folder before, of one
    // that stays.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
                            "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n>";
    auto record = [](const QByteArray &path) {
        return "\n  <bookmark href=\"" + fileUri(path) + "\" added=\"2026-12-30T09:12:01Z\">\n    <info/>\n  </bookmark>";
    };
    const QByteArray list = data + "/recently-used.xbel";
    QVERIFY(writeRawFile(list, head + record(picture) + record(kept) + record(tree + "/gone before.txt") + record(note)
                                   + "\n</xbel>\n"));
    QVERIFY(::chmod(list.constData(), 0640) == 0);

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({tree}, QStringLiteral("hint")), 0);

    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Are you shure to delete folder %1\n3 file(s) in 2 folder(s), 12 bytes\n"
                            "and its 4 thumbnail(s) and 4 record(s) of recent files")
                 .arg(QFile::decodeName(tree)));
    QCOMPARE(answerer.seen.last().text, QStringLiteral("Moving off successful"));
    QCOMPARE(answerer.seen.last().informative,
             QStringLiteral("3 file(s) removed, 12 bytes overwritten.\n"
                            "Also removed: 4 thumbnail(s) and 4 record(s) of recent files."));
    for (const QByteArray &file : going + QByteArrayList{link, data + "/RecentDocuments/note.txt.desktop"})
        QVERIFY2(!QFileInfo(QFile::decodeName(file)).isSymLink() && !QFileInfo::exists(QFile::decodeName(file)),
                 file.constData());
    for (const QByteArray &file : {keptThumbnail, kept, data + "/RecentDocuments/kept.png.desktop"})
        QVERIFY2(QFileInfo::exists(QFile::decodeName(file)), file.constData());
    QCOMPARE(readFile(QFile::decodeName(linkTarget)), QByteArray("not a thumbnail"));
    if (::geteuid() == 0)
        QCOMPARE(readFile(QFile::decodeName(othersThumbnail)), QByteArray("PNG of someone's"));
    // Each went through shred, and the old list too, once the new one had its name.
    const QList<QByteArray> shredded = stub.rawFiles();
    for (const QByteArray &file : going + QByteArrayList{data + "/RecentDocuments/note.txt.desktop"})
        QVERIFY2(shredded.contains(file), file.constData());
    QVERIFY(shredded.contains(list + " (deleted)"));
    QCOMPARE(readFile(QFile::decodeName(list)), head + record(kept) + "\n</xbel>\n");
    QCOMPARE(QFileInfo(QFile::decodeName(list)).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
}

void TestRemovalFlow::saysWhatOfTheDesktopStays_data()
{
    QTest::addColumn<bool>("damagedList");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");

    // The thumbnail's overwrite fails: it stays, and the outcome says so; the file goes all the same.
    QTest::newRow("a thumbnail that can't be overwritten") << false << 1
                                                           << "Not everything was removed: some of it was left as it is.";
    // A list GTK would not write is not ours to rewrite: it stays, and both boxes say so.
    QTest::newRow("a damaged list") << true << 0 << "Moving off successful";
}

void TestRemovalFlow::saysWhatOfTheDesktopStays()
{
    QFETCH(bool, damagedList);
    QFETCH(int, status);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QByteArray base = QFile::encodeName(dir.path());
    const CacheAndDataHomes homes(base + "/cache", base + "/data");
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("cache/thumbnails/large"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
    const QByteArray file = base + "/picture.png";
    QVERIFY(writeRawFile(file));
    const QByteArray thumbnail = base + "/cache/thumbnails/large/" + thumbnailName(file);
    QVERIFY(writeRawFile(thumbnail, "PNG"));
    const QByteArray list = base + "/data/recently-used.xbel";
    const QByteArray damaged = "<xbel><bookmark href=\"" + fileUri(file) + "\">";
    if (damagedList)
        QVERIFY(writeRawFile(list, damaged));
    else
        stub.set("SHRED_STUB_FAIL", "/thumbnails/");

    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({file}, QStringLiteral("hint")), status);
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(file)));
    QVERIFY2(answerer.seen.last().text.startsWith(outcome), qPrintable(answerer.seen.last().text));
    if (status != 0)
        QVERIFY2(answerer.seen.last().informative.contains(
                     QStringLiteral("%1 shows or names a removed file, and could not be removed.").arg(QFile::decodeName(thumbnail))),
                 qPrintable(answerer.seen.last().informative));
    const QString said = QStringLiteral("The list of recent files %1 is damaged").arg(QFile::decodeName(list));
    QCOMPARE(answerer.seen.first().informative.contains(said), damagedList);
    QCOMPARE(answerer.seen.last().informative.contains(said), damagedList);
    QCOMPARE(QFileInfo::exists(QFile::decodeName(thumbnail)), !damagedList);
    if (damagedList)
        QCOMPARE(readFile(QFile::decodeName(list)), damaged);
}

void TestRemovalFlow::keysGoToTheDefaultButton_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("Windows") << int(QDialogButtonBox::WinLayout);
    QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
    QTest::newRow("GNOME") << int(QDialogButtonBox::GnomeLayout);
    QTest::newRow("macOS") << int(QDialogButtonBox::MacLayout);
}

// Whatever order the desktop puts the buttons in, a box with details starts with its keys on its
// default button: Return declines the question and closes the outcome, and never only opens
// the details.
void TestRemovalFlow::keysGoToTheDefaultButton()
{
    QFETCH(int, layout);
    class ButtonOrder : public QProxyStyle
    {
    public:
        explicit ButtonOrder(int layout)
            : m_layout(layout)
        {
        }
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            return hint == SH_DialogButtonLayout ? m_layout : QProxyStyle::styleHint(hint, option, widget, returned);
        }

    private:
        int m_layout;
    };
    const QString styleName = QApplication::style()->objectName();
    QApplication::setStyle(new ButtonOrder(layout));

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "leaf");
    const QStringList paths{dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("t"))};
    writeFile(paths.first());
    // A failure this deep down has its whole path in the details.
    QVERIFY(makeDeepTree(paths.last(), 300, "leaf"));
    QList<SeenBox> seen;
    int declined = -1;
    int failed = -1;
    {
        BoxAnswerer answerer(QStringLiteral("return"));
        declined = runRemoval(encoded(paths), QStringLiteral("hint"));
        seen += answerer.seen;
    }
    {
        BoxAnswerer answerer(QStringLiteral("yes"));
        failed = runRemoval(encoded(paths), QStringLiteral("hint"));
        seen += answerer.seen;
    }
    QApplication::setStyle(styleName);

    QCOMPARE(declined, 0);
    QCOMPARE(failed, 1);
    QCOMPARE(seen.size(), 3);
    QVERIFY(!seen.at(0).details.isEmpty());
    QCOMPARE(seen.at(0).focused, QStringLiteral("&No"));
    QVERIFY(seen.at(2).text.startsWith(QStringLiteral("Can't remove file")));
    QVERIFY(!seen.at(2).details.isEmpty());
    QCOMPARE(seen.at(2).focused, QStringLiteral("OK"));
}

void TestRemovalFlow::takesTheFolderShownAsNoChoice_data()
{
    QTest::addColumn<QString>("chosen"); // in the temporary folder, which is the current one
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("first"); // the first box's text; %1: the temporary folder

    QTest::newRow("the folder shown") << "." << 1
                                      << "Nothing was removed: %1 is the folder shown, not one chosen in it. To remove it "
                                         "securely, select it in the folder that holds it.";
    QTest::newRow("a folder in it") << "inner" << 0 << "Are you shure to delete folder %1/inner\n1 file(s) in 1 folder(s), 4 bytes";
}

// A file manager's selection, from one that starts its background's entries in the folder it
// shows (Thunar): that folder alone is nobody's choice, and stays; what is chosen in it goes.
void TestRemovalFlow::takesTheFolderShownAsNoChoice()
{
    QFETCH(QString, chosen);
    QFETCH(int, status);
    QFETCH(QString, first);

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("inner")));
    writeFile(dir.filePath(QStringLiteral("inner/file")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    BoxAnswerer answerer(QStringLiteral("yes"));
    const int result = runSelectionRemoval({QFile::encodeName(QDir(dir.path()).absoluteFilePath(chosen))}, QStringLiteral("hint"));
    QDir::setCurrent(before);

    QCOMPARE(result, status);
    QVERIFY(!answerer.seen.isEmpty());
    QCOMPARE(answerer.seen.first().text, first.arg(dir.path()));
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("inner/file"))), status != 0);
    QVERIFY(QFileInfo::exists(dir.path()));
}

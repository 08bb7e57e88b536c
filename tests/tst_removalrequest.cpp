// What a removal takes from its command line: each path cleaned and looked up once, repeats and
// paths inside other given folders dropped; what does not exist, the root, what GVfs shows and the
// folder a file manager shows are refused.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <unistd.h>

using namespace purgex;

// A slot ending in _data fills the table for the slot of the same name, which Qt Test runs once
// for each row. The tests hand runRemoval() raw path bytes and then compare up to three things:
// the status it returns, the boxes BoxAnswerer recorded in `seen`, and what is left on disk.
// ShredStub has to be set up before runRemoval(), and its log tells whether a removal got as far
// as shred.
class TestRemovalRequest : public QObject
{
    Q_OBJECT

private slots:
    void questionNamesWhatIsRemoved_data();
    void questionNamesWhatIsRemoved();
    void severalPaths_data();
    void severalPaths();
    void missingPathPrintsHint_data();
    void missingPathPrintsHint();
    void refusesWhatGvfsShows();
    void refusesTheRoot();
    void refusesWithoutDisplay();
    void takesTheFolderShownAsTheFolder_data();
    void takesTheFolderShownAsTheFolder();
};

// QFETCH finds a column by its name and type, so both must match between here and the test. In the
// line feed row the literal is split after \xa4 because a hex escape takes in all hex digits that
// follow it, and "feed" begins with some.
void TestRemovalRequest::questionNamesWhatIsRemoved_data()
{
    QTest::addColumn<QString>("current"); // relative to the temporary folder, which holds
                                          // x/{f,sub/g}, a link x/up to x/sub and twin files
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("question"); // its first line; %1: the temporary folder
    // Bytes, not a QString: one row names a file whose bytes would not survive decoding.
    QTest::addColumn<QByteArray>("gone");

    // The slash at the end must not turn the link into the folder behind it: x/up goes, x/sub and
    // its g stay.
    QTest::newRow("a link to a folder, trailing slash") << "" << QByteArray("x/up/") << "Are you shure to delete file %1/x/up"
                                                        << QByteArray("x/up");
    // Cleaned as text this is x, and by way of the link it is x too, since x/sub lies in x. So the
    // folder is asked about, not the link.
    QTest::newRow("x/up/..") << "" << QByteArray("x/up/..") << "Are you sure you want to delete the folder %1/x itself, with everything in it?"
                        << QByteArray("x");
    // The current folder is itself the one removed, so a relative name has to be made absolute
    // while that folder still exists.
    QTest::newRow(".") << "x/sub" << QByteArray(".") << "Are you sure you want to delete the folder %1/x/sub itself, with everything in it?"
                        << QByteArray("x/sub");
    // Here the folder above goes, and the current folder x/sub goes with it.
    QTest::newRow("..") << "x/sub" << QByteArray("..") << "Are you sure you want to delete the folder %1/x itself, with everything in it?"
                        << QByteArray("x");
    // A line break in a name is shown, not made.
    QTest::newRow("a line feed in the name") << "" << QByteArray("line\nfeed") << QString::fromUtf8("Are you shure to delete file %1/line\xe2\x90\xa4" "feed")
                                             << QByteArray("line\nfeed");
    // The question shows the name as it reads; the file removed is the one given.
    QTest::newRow("a name that is not UTF-8, next to its look-alike")
        << "" << QByteArray("caf\xe9.txt") << QString::fromUtf8("Are you shure to delete file %1/caf\xef\xbf\xbd.txt")
        << QByteArray("caf\xe9.txt");
}

void TestRemovalRequest::questionNamesWhatIsRemoved()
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
    // The target is relative to the link's own folder, so it leads to x/sub whatever the current
    // folder is.
    QCOMPARE(::symlink("sub", QFile::encodeName(dir + QStringLiteral("/x/up")).constData()), 0);
    // A lone \xe9 is not valid UTF-8 and decodes to U+FFFD, whose encoding is \xef\xbf\xbd. A path
    // that went through a QString on its way to removal would therefore hit the second file
    // instead of the first; both exist so that such a mix-up shows.
    const QByteArray twin = QFile::encodeName(dir) + "/caf\xe9.txt";
    const QByteArray lookAlike = QFile::encodeName(dir) + "/caf\xef\xbf\xbd.txt";
    QVERIFY(writeRawFile(twin, "the one given"));
    QVERIFY(writeRawFile(lookAlike, "the look-alike"));
    QVERIFY(writeRawFile(QFile::encodeName(dir) + "/line\nfeed"));

    // The current folder belongs to the whole process. It is put back before the first comparison,
    // because a failing QCOMPARE returns at once and would leave the following rows in a folder
    // that is gone.
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir + QLatin1Char('/') + current);
    BoxAnswerer answerer(QStringLiteral("yes"));
    const int status = runRemoval({given}, QStringLiteral("hint"));
    QDir::setCurrent(oldCurrent);

    QCOMPARE(status, 0);
    QVERIFY(!answerer.seen.isEmpty());
    // Just the first line is compared; the totals on the lines after it are covered by
    // severalPaths().
    QCOMPARE(answerer.seen.first().text.section(QLatin1Char('\n'), 0, 0),
             question.arg(dir));
    const QByteArray removed = QFile::encodeName(dir) + '/' + gone;
    // ENOENT is asked for so that a path that merely can't be reached does not pass as removed.
    // access() follows links, so a link left dangling would pass here too; for x/up the check on
    // x/sub/g below rules that out.
    QVERIFY2(::access(removed.constData(), F_OK) != 0 && errno == ENOENT, removed.constData());
    // Nothing beside it: the folder above, the link's target, the look-alike.
    const int slash = removed.lastIndexOf('/');
    QVERIFY(::access(removed.left(slash).constData(), F_OK) == 0);
    if (gone == "x/up")
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/x/sub/g")));
    // The look-alike's name is valid UTF-8, so it can be decoded and read this way. Its content
    // also shows that it was not overwritten in place.
    QCOMPARE(readFile(QFile::decodeName(lookAlike)), QByteArray("the look-alike"));
}

// The totals expected here count 4 bytes a file, so three files make 12 and twelve make 48. A
// given folder counts as a folder itself: d with f and g is 2 files in 1 folder.
void TestRemovalRequest::severalPaths_data()
{
    QTest::addColumn<QStringList>("given"); // relative to the temporary folder, which holds d/{f,g}, a, b
                                            // and any pNN given
    QTest::addColumn<QByteArray>("failOn");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("question"); // empty: no question
    QTest::addColumn<QString>("details");  // %1: the temporary folder
    // The full listing of the folder after the run, in the order treeEntries() gives it, so a file
    // too many fails as well as one too few.
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("more"); // the outcome's informative text

    // The question names the items relative to their folder; the details carry the full paths.
    QTest::newRow("two files") << QStringList{"a", "b"} << QByteArray() << 0
                               << "Are you sure you want to delete these 2 items?\na\nb\n2 file(s), 8 bytes"
                               << "%1/a\n%1/b" << QStringList{"d", "d/f", "d/g"} << "Moving off successful"
                               << "2 file(s) removed, 8 bytes overwritten.";
    // A folder covers what is inside it; each path once, in the order given.
    QTest::newRow("repeats and paths inside a given folder")
        << QStringList{"d/f", "b", "d", "./d/", "b"} << QByteArray() << 0
        << "Are you sure you want to delete these 2 items?\nb\nd\n3 file(s) in 1 folder(s), 12 bytes" << "%1/b\n%1/d"
        << QStringList{"a"} << "Moving off successful" << "3 file(s) removed, 12 bytes overwritten.";
    // Once the repeat is dropped a single file is left, so the question is the one for a single
    // file, with the full path and no details.
    QTest::newRow("the same path twice is one")
        << QStringList{"a", "a"} << QByteArray() << 0 << "Are you shure to delete file %1/a\n1 file(s), 4 bytes" << ""
        << QStringList{"b", "d", "d/f", "d/g"} << "Moving off successful" << "1 file(s) removed, 4 bytes overwritten.";
    // d comes first: d/f is removed, which makes the 1 file and 4 bytes reported, then d/g fails.
    // d stays because g is still in it, and a is never reached.
    QTest::newRow("a failure in the first leaves the second")
        << QStringList{"d", "a"} << QByteArray("/d/g") << 1
        << "Are you sure you want to delete these 2 items?\nd\na\n3 file(s) in 1 folder(s), 12 bytes" << "%1/d\n%1/a"
        << QStringList{"a", "b", "d", "d/g"} << "Can't remove file %1/d/g"
        << "1 file(s) removed before the failure, 4 bytes overwritten.";
    // Five names, then how many more; all of them in the details.
    QStringList twelve, twelveDetails;
    // Padded to two digits, giving p01 to p12. The leading p is what makes severalPaths() create
    // these files.
    for (int i = 1; i <= 12; ++i) {
        twelve.append(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
        // %1 stays in the text here; the test puts the folder in later, in all twelve lines at
        // once.
        twelveDetails.append(QStringLiteral("%1/") + twelve.last());
    }
    // Five names and "7 more" add up to the 12 given.
    QTest::newRow("twelve files") << twelve << QByteArray() << 0
                                  << "Are you sure you want to delete these 12 items?\np01\np02\np03\np04\np05\nand 7 "
                                     "more\n12 file(s), 48 bytes"
                                  << twelveDetails.join(QLatin1Char('\n')) << QStringList{"a", "b", "d", "d/f", "d/g"}
                                  << "Moving off successful" << "12 file(s) removed, 48 bytes overwritten.";
    // d/.. exists, so it is not among the 2. nowhere/.. would clean to the same existing folder,
    // yet counts as missing: the path is looked up as given, and cleaning it first would hide the
    // mistake. One missing path is enough to keep the existing a from being removed.
    QTest::newRow("one missing: nothing is touched")
        << QStringList{"a", "missing", "d/..", "nowhere/.."} << QByteArray() << 1 << "" << ""
        << QStringList{"a", "b", "d", "d/f", "d/g"} << "Nothing was removed: 2 of the selected items do not exist."
        << "%1/missing\n%1/nowhere/..";
}

void TestRemovalRequest::severalPaths()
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
    // A folder of its own below the temporary one, so that the stub's log beside it does not turn
    // up in treeEntries().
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
    // Joined as plain text, so "./d/" and "d/.." reach runRemoval() uncleaned.
    for (const QString &name : given)
        paths.append(dir + QLatin1Char('/') + name);
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval(encoded(paths), QStringLiteral("hint")), status);

    QCOMPARE(treeEntries(dir), left);
    QList<SeenBox> seen = answerer.seen;
    // With a question, its box comes first and is taken off the list. Either way exactly one box
    // must then remain, the one with the outcome.
    if (!question.isEmpty()) {
        QVERIFY(!seen.isEmpty());
        const SeenBox asked = seen.takeFirst();
        QCOMPARE(asked.title, QStringLiteral("Confirmation"));
        // replace() rather than arg(): some rows have no %1, which arg() would warn about, while
        // replace() leaves such texts as they are.
        QCOMPARE(asked.text, question.replace(QStringLiteral("%1"), dir));
        QCOMPARE(asked.details, QString(details).replace(QStringLiteral("%1"), dir));
        // Return pressed without reading must not start a removal.
        QVERIFY(asked.noIsDefault);
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Secure remove"));
    QCOMPARE(seen.first().text, outcome.replace(QStringLiteral("%1"), dir));
    QCOMPARE(seen.first().informative, more.replace(QStringLiteral("%1"), dir));
}

void TestRemovalRequest::missingPathPrintsHint_data()
{
    QTest::addColumn<bool>("terminal");

    // At a terminal the hint is read there; started from a menu, nobody reads it: a box says why.
    QTest::newRow("at a terminal") << true;
    QTest::newRow("from a menu") << false;
}

void TestRemovalRequest::missingPathPrintsHint()
{
    QFETCH(bool, terminal);
    // NoTerminal can only take a terminal away, not provide one, so this row needs the test itself
    // to be started at a terminal.
    if (terminal && !::isatty(STDOUT_FILENO))
        QSKIP("standard output is no terminal here");
    QTemporaryDir dir;
    // The link is there but its target is not, and that counts as missing just like a name that
    // isn't there at all.
    QCOMPARE(::symlink("nowhere", QFile::encodeName(dir.filePath(QStringLiteral("dangling"))).constData()), 0);
    BoxAnswerer answerer(QStringLiteral("escape"));
    {
        // Left null for the terminal row. Otherwise it lasts for the two calls and ends with the
        // block, before the boxes are compared.
        std::unique_ptr<NoTerminal> menu(terminal ? nullptr : new NoTerminal);
        for (const QString &name : {QStringLiteral("missing"), QStringLiteral("dangling")})
            QCOMPARE(runRemoval({QFile::encodeName(dir.filePath(name))}, QStringLiteral("hint")), 1);
    }
    if (terminal) {
        QVERIFY(answerer.seen.isEmpty());
        return;
    }
    // One box for each call, in the order of the loop.
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Nothing was removed: %1 does not exist.").arg(dir.filePath(QStringLiteral("missing"))));
    QCOMPARE(answerer.seen.at(1).text,
             QStringLiteral("Nothing was removed: %1 does not exist.").arg(dir.filePath(QStringLiteral("dangling"))));
}

// A share or an archive that GVfs shows as files under a path: not on this computer.
void TestRemovalRequest::refusesWhatGvfsShows()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QString backing = dir.filePath(QStringLiteral("share"));
    const QString shown = dir.filePath(QStringLiteral("gvfs"));
    QDir().mkpath(backing);
    QDir().mkpath(shown);
    writeFile(backing + QStringLiteral("/report.txt"), "on the server");
    // Both folders must exist before the mount. The file is given by its path under `shown`, while
    // its content lies in `backing`, where the last check reads it without going through the
    // mount.
    QuirkMount mount(backing, shown, QStringLiteral("gvfsd-fuse"));
    if (!mount.isMounted())
        QSKIP("the stand-in FUSE file system can't be mounted here (root and python3-fusepy needed)");

    // Answered yes, so that nothing but the refusal keeps the file.
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval({QFile::encodeName(shown + QStringLiteral("/report.txt"))}, QStringLiteral("hint")), 1);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Only files on this computer can be removed securely."));
    QVERIFY(stub.calls().isEmpty());
    QCOMPARE(readFile(backing + QStringLiteral("/report.txt")), QByteArray("on the server"));
}

void TestRemovalRequest::refusesTheRoot()
{
    // Answered No, should a fault ever get as far as the question.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_FAIL", "/");
    // Three spellings of the same folder: plain, by way of "..", and with a dot and repeated
    // slashes. Comparing the given text with "/" would catch just the first.
    for (const QByteArray &root : {QByteArray("/"), QByteArray("/usr/.."), QByteArray("/.//")}) {
        // A new one each time, so `seen` starts empty and the count of 1 is about this spelling
        // alone.
        BoxAnswerer answerer(QStringLiteral("no"));
        QCOMPARE(runRemoval({root}, QStringLiteral("hint")), 1);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Secure remove"));
        QCOMPARE(answerer.seen.first().text, QStringLiteral("The root folder \"/\" is never removed."));
        QCOMPARE(answerer.seen.first().icon, QMessageBox::Warning);
    }
    QVERIFY(stub.calls().isEmpty());
}

void TestRemovalRequest::refusesWithoutDisplay()
{
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    writeFile(dir.filePath(QStringLiteral("f")));
    BoxAnswerer answerer(QStringLiteral("yes"));
    // The last argument, false, says there is no display. The question can't be asked then, and
    // that must count as a failure and not as a yes: status 1, no box, the file still there.
    QCOMPARE(runRemoval({QFile::encodeName(dir.filePath(QStringLiteral("f")))}, QStringLiteral("hint"), false), 1);
    QVERIFY(answerer.seen.isEmpty());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("f"))));
}

void TestRemovalRequest::takesTheFolderShownAsTheFolder_data()
{
    QTest::addColumn<QString>("chosen"); // in the temporary folder, which is the current one
    QTest::addColumn<QString>("first"); // the first box's text; %1: the temporary folder

    // The 2 files are `shown` and inner/file, the 2 folders this one and inner. The stub's log
    // would lie here too and raise the count, but no call has been logged when the question is
    // put.
    QTest::newRow("the folder shown") << "."
                                      << "Are you sure you want to delete the folder %1 itself, with everything in it?\n"
                                         "2 file(s) in 2 folder(s), 8 bytes";
    QTest::newRow("a folder in it") << "inner"
                                    << "Are you sure you want to delete the folder %1/inner itself, with everything in it?\n"
                                       "1 file(s) in 1 folder(s), 4 bytes";
}

// A file manager's selection, from one that starts its background's entries in the folder it
// shows (Thunar): that folder alone is asked about as the whole folder, never taken as nothing
// chosen; answered No, everything stays.
void TestRemovalRequest::takesTheFolderShownAsTheFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, first);

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("inner")));
    writeFile(dir.filePath(QStringLiteral("inner/file")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    writeFile(dir.filePath(QStringLiteral("shown")));
    BoxAnswerer answerer(QStringLiteral("no"));
    // absoluteFilePath() does not clean its result, so "." arrives as the folder's path with "/."
    // at the end.
    const int result = runRemoval({QFile::encodeName(QDir(dir.path()).absoluteFilePath(chosen))}, QStringLiteral("hint"));
    QDir::setCurrent(before);

    // Answering No is not an error, hence 0.
    QCOMPARE(result, 0);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text, first.arg(dir.path()));
    QVERIFY(answerer.seen.first().yesHeldBack.startsWith(QStringLiteral("&Yes (")));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("inner/file"))));
    QVERIFY(stub.calls().isEmpty());
}

// The boxes need an application object, which QTEST_MAIN creates before it runs the slots. The
// .moc file has to be included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRemovalRequest)
#include "tst_removalrequest.moc"

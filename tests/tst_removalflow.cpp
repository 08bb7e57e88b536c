// Whole removals in-process: the answer to the question, the work it starts, and where the
// boxes' keys go.
#include "app/removalrequest.h"
#include "boxanswerer.h"
#include "removal/shreddialog.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

using namespace purgex;

// Takes runRemoval through whole removals, from the question to the outcome box. A BoxAnswerer,
// created before the call, replies to the boxes and records them in order in seen: the question
// comes first, and a second box follows only if the removal was agreed to. A ShredStub logs the
// overwriting calls and can be set to fail on a given name. The checks follow once runRemoval has
// returned, and compare its status, the recorded boxes and what is left on disk.
class TestRemovalFlow : public QObject
{
    Q_OBJECT

private slots:
    void saysWhenTheRemovalCannotStart();
    void removal_data();
    void removal();
    void yesBeforeTheCountEnds();
    void keysGoToTheDefaultButton_data();
    void keysGoToTheDefaultButton();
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
        // Lives only in this block, so that the comparisons and the file reads below run without
        // the limit.
        AddressSpaceLimit limit;
        answerer.whileAsked = [&limit] {
            // The count's thread ends first: its stack is kept for the next.
            QThread::msleep(200);
            // From here on a new thread finds no room for its stack. Tightening only while the
            // question is up lets the count run normally and hits just the removal's thread.
            limit.tighten();
        };
        status = runRemoval({QFile::encodeName(target)}, QStringLiteral("hint"));
        // Shows that the callback ran; without it the test would have met an ordinary removal.
        QVERIFY(limit.tightened());
    }
    QCOMPARE(status, 1);
    // The question and then the failure: a removal that can't start must still be reported.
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
    // Declining is no failure: the status is 0 as after a removal, but the target stays and no
    // second box appears.
    QTest::newRow("no") << "f" << false << "no" << QByteArray() << 0 << false << "";
    QTest::newRow("escape") << "f" << false << "escape" << QByteArray() << 0 << false << "";
    QTest::newRow("window closed") << "d" << true << "close" << QByteArray() << 0 << false << "";
    // One stray key must not destroy anything: No is the default.
    QTest::newRow("return") << "d" << true << "return" << QByteArray() << 0 << false << "";
    QTest::newRow("space") << "d" << true << "space" << QByteArray() << 0 << false << "";
    // The failure box shows rich text, so the name must arrive escaped: "<b>x&y" becomes
    // "&lt;b&gt;x&amp;y". Unescaped, the name would be taken for markup.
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
        // One file with writeFile's default content, in either branch, gives the "1 file(s)" and
        // "4 bytes" expected in both boxes.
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
    QCOMPARE(question.text, folder ? QStringLiteral("Are you sure you want to delete the folder %1 itself, with everything "
                                                    "in it?\n1 file(s) in 1 folder(s), 4 bytes").arg(target)
                                   : QStringLiteral("Are you shure to delete file %1\n1 file(s), 4 bytes").arg(target));
    // Yes is held back for a folder given alone and not for a single file.
    QCOMPARE(question.yesHeldBack.isEmpty(), !folder);
    // Plain text shows a name such as "<b>x&y" literally, so the question needs no escaping.
    QCOMPARE(question.format, Qt::PlainText);
    QVERIFY(question.noIsDefault);
    QVERIFY(question.details.isEmpty());

    QCOMPARE(QFileInfo::exists(target), !removed);
    // Rows without an outcome were declined: the question must be the only box, and there is no
    // second entry to look at.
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

void TestRemovalFlow::yesBeforeTheCountEnds()
{
    // Links are counted one by one but cost the removal almost nothing: a count that takes
    // a while, answered at once. A file beside the folder: one folder alone holds Yes back.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    const QByteArray t = QFile::encodeName(dir.filePath(QStringLiteral("t")));
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("t"))));
    // The links point at "x", which does not exist beside them; they are entries to count and
    // remove, with no content to overwrite.
    for (int i = 0; i < 300000; ++i)
        QCOMPARE(::symlink("x", (t + "/l" + QByteArray::number(i)).constData()), 0);
    const QString beside = dir.filePath(QStringLiteral("f"));
    writeFile(beside);

    // Stays -1 if the dialog is never seen, so the 0 expected below also proves that the timer
    // caught it.
    int barMaximum = -1;
    QTimer watch;
    // runRemoval blocks this method, but the event loop of the modal dialog still delivers the
    // timer. Each tick overwrites the value, so the last one seen counts.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<ShredDialog *>(QApplication::activeModalWidget()))
            barMaximum = dialog->findChild<QProgressBar *>()->maximum();
    });
    watch.start(5);
    BoxAnswerer answerer(QStringLiteral("yes"), false);
    QCOMPARE(runRemoval({t, QFile::encodeName(beside)}, QStringLiteral("hint")), 0);

    QVERIFY(!answerer.seen.isEmpty());
    // Proves that the answer came before the count ended; with a finished count the check of the
    // bar would mean nothing.
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("\nCounting...")), qPrintable(answerer.seen.first().text));
    // The count was dropped: the bar can only say that the removal runs.
    QCOMPARE(barMaximum, 0);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("t"))));
    QVERIFY(!QFileInfo::exists(beside));
    // value(1) gives a default SeenBox when there was no second box, so the comparison fails
    // cleanly where at(1) would abort.
    QCOMPARE(answerer.seen.value(1).text, QStringLiteral("Moving off successful"));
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
    // Changes a single style hint, the button layout, and leaves the others to the base style, so
    // the rows differ only in the order of the buttons.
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
    // Kept by name, not by pointer: QApplication::setStyle deletes the style it replaces, so the
    // old object can't be put back.
    const QString styleName = QApplication::style()->objectName();
    QApplication::setStyle(new ButtonOrder(layout));

    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    // The deep file fails to be overwritten, which makes the second run end in a failure box with
    // details.
    stub.set("SHRED_STUB_FAIL", "leaf");
    const QStringList paths{dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("t"))};
    writeFile(paths.first());
    // A failure this deep down has its whole path in the details.
    QVERIFY(makeDeepTree(paths.last(), 300, "leaf"));
    QList<SeenBox> seen;
    int declined = -1;
    int failed = -1;
    {
        // Each run has an answerer of its own, gone before the next is made, so "return" and "yes"
        // never compete for a box. Declining first leaves the files in place for the second run.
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
    // The declined question, the accepted question and the failure: index 0 is the box Return
    // answered, index 2 the outcome.
    QCOMPARE(seen.size(), 3);
    QVERIFY(!seen.at(0).details.isEmpty());
    QCOMPARE(seen.at(0).focused, QStringLiteral("&No"));
    QVERIFY(seen.at(2).text.startsWith(QStringLiteral("Can't remove file")));
    QVERIFY(!seen.at(2).details.isEmpty());
    QCOMPARE(seen.at(2).focused, QStringLiteral("OK"));
}

// Creates a full QApplication, which the message boxes and the styles need.
QTEST_MAIN(TestRemovalFlow)
#include "tst_removalflow.moc"

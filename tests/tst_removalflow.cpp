// One removal in-process: the question, the progress dialog and the outcome box.
#include "removalflow.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

struct SeenBox
{
    QString title;
    QString text;
    Qt::TextFormat format;
};

// Answers every message box that comes up: the first with `firstAnswer`, later ones with Ok.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(const QString &firstAnswer)
        : m_firstAnswer(firstAnswer)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
        m_timer.start(10);
    }

    QList<SeenBox> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last)
            return;
        m_last = box;
        seen.append({box->windowTitle(), box->text(), box->textFormat()});
        const QString answer = seen.size() == 1 ? m_firstAnswer : QStringLiteral("ok");
        if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == QLatin1String("close"))
            box->close();
        else
            box->button(answer == QLatin1String("yes") ? QMessageBox::Yes
                        : answer == QLatin1String("no") ? QMessageBox::No
                                                        : QMessageBox::Ok)->click();
    }

    QString m_firstAnswer;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

} // namespace

class TestRemovalFlow : public QObject
{
    Q_OBJECT

private slots:
    void removal_data();
    void removal();
    void missingPathPrintsHint();
};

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
    QTest::newRow("no") << "f" << false << "no" << QByteArray() << 0 << false << "";
    QTest::newRow("escape") << "f" << false << "escape" << QByteArray() << 0 << false << "";
    QTest::newRow("window closed") << "d" << true << "close" << QByteArray() << 0 << false << "";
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
    QCOMPARE(runRemoval(target, QStringLiteral("hint")), status);

    QVERIFY(!answerer.seen.isEmpty());
    const SeenBox question = answerer.seen.first();
    QCOMPARE(question.title, QStringLiteral("Confirmation"));
    QCOMPARE(question.text, QStringLiteral("Are you shure to delete %1 %2")
                                .arg(folder ? QStringLiteral("folder") : QStringLiteral("file"), target));
    QCOMPARE(question.format, Qt::PlainText);

    QCOMPARE(QFileInfo::exists(target), !removed);
    if (outcome.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 1);
        return;
    }
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Secure remove"));
    QCOMPARE(answerer.seen.at(1).text, outcome.replace(QStringLiteral("%1"), dir.path()));
    if (status != 0)
        QCOMPARE(answerer.seen.at(1).format, Qt::RichText);
}

void TestRemovalFlow::missingPathPrintsHint()
{
    QTemporaryDir dir;
    BoxAnswerer answerer(QStringLiteral("yes"));
    QCOMPARE(runRemoval(dir.filePath(QStringLiteral("missing")), QStringLiteral("hint")), 1);
    QCOMPARE(runRemoval(QString(), QStringLiteral("hint")), 1);
    QVERIFY(answerer.seen.isEmpty());
}

QTEST_MAIN(TestRemovalFlow)
#include "tst_removalflow.moc"

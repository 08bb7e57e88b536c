// The worker with the real shred on a tree made to hurt: every kind of entry, awkward
// names, deep nesting, links leading out of the tree; and a folder it may not write.
#include "shredthread.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class TestTorture : public QObject
{
    Q_OBJECT

private slots:
    void removesEverythingAndNothingElse();
    void stopsAtUnwritableFolder_data();
    void stopsAtUnwritableFolder();

private:
    static QList<int> childProcesses();
};

QList<int> TestTorture::childProcesses()
{
    QList<int> children;
    const QByteArray self = QByteArray::number(::getpid());
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QByteArray stat = readFile(it.filePath() + QStringLiteral("/stat"));
        // pid (comm) state ppid ...: comm may hold blanks, so read after its last ')'.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self)
            children.append(it.fileName().toInt());
    }
    return children;
}

void TestTorture::removesEverythingAndNothingElse()
{
    QTemporaryDir base;
    QDir dir(base.path());
    const QString t = base.filePath(QStringLiteral("t"));
    const QByteArray tb = QFile::encodeName(t);
    dir.mkpath(QStringLiteral("t/.hiddendir"));
    const QMap<QString, QByteArray> outside = makeOutsideTargets(base.path());

    const QStringList names = {".hidden", ".hiddendir/.inner", "with  blanks ", "line\nfeed", "-leading-dash",
                               "--", "Ünïcødé файл 名前", QString(255, QLatin1Char('x')),
                               QString(127, QChar(0x44F)) + QLatin1Char('x'), "readonly"};
    for (const QString &name : names)
        writeFile(t + QLatin1Char('/') + name, "secret " + name.toUtf8());
    QVERIFY(QFile::setPermissions(t + QStringLiteral("/readonly"), QFile::ReadOwner | QFile::ReadGroup));
    QString deep = t;
    for (int level = 0; level < 60; ++level)
        deep += QStringLiteral("/n");
    QVERIFY(QDir().mkpath(deep));
    writeFile(deep + QStringLiteral("/leaf"));

    QVERIFY(makeSpecialEntries(t, base.path()));
    QCOMPARE(::symlink("loopB", tb + "/loopA"), 0);
    QCOMPARE(::symlink("loopA", tb + "/loopB"), 0);
    QVERIFY(treeEntries(t).size() >= names.size() + 60 + 8);

    ShredThread worker(t);
    worker.start();
    QVERIFY(worker.wait(300000));
    QCOMPARE(worker.state(), int(Ok));
    QVERIFY2(worker.errorString().isNull(), qPrintable(worker.errorString()));

    QVERIFY(!QFileInfo::exists(t));
    QCOMPARE(treeEntries(base.path()), QStringList({"outside", "outside/dir", "outside/dir/kept", "outside/file",
                                                    "outside/hard"}));
    for (auto it = outside.cbegin(); it != outside.cend(); ++it)
        QCOMPARE(readFile(base.filePath(it.key())), it.value());
    QCOMPARE(childProcesses(), QList<int>());
}

void TestTorture::stopsAtUnwritableFolder_data()
{
    QTest::addColumn<QString>("inside");   // what the unwritable folder holds
    QTest::addColumn<QString>("expected"); // %1: the tree

    QTest::newRow("read-only file") << "file" << "Can't remove file %1/locked/f<br> Not enough permissions";
    QTest::newRow("unwritable folder") << "folder" << "Can't remove folder %1/locked/f<br> Not enough permissions";
    QTest::newRow("dangling link") << "link" << "Can't remove file %1/locked/f<br> Not enough permissions";
}

void TestTorture::stopsAtUnwritableFolder()
{
    QFETCH(QString, inside);
    QFETCH(QString, expected);

    QStringList command = {QStringLiteral(SHREDRUN)};
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        // Root may write anything: run the worker as an ordinary user.
        const passwd *nobody = ::getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (!nobody || setpriv.isEmpty())
            QSKIP("running as root without a user 'nobody' or setpriv to drop to");
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        command = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                              QStringLiteral("--clear-groups")} + command;
    }

    QTemporaryDir base;
    QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                           | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const QString t = base.filePath(QStringLiteral("t"));
    QDir().mkpath(t + QStringLiteral("/locked"));
    writeFile(t + QStringLiteral("/a"), "first");
    writeFile(t + QStringLiteral("/z"), "after the failure");
    if (inside == QLatin1String("file"))
        writeFile(t + QStringLiteral("/locked/f"), "protected");
    else if (inside == QLatin1String("folder"))
        QDir().mkdir(t + QStringLiteral("/locked/f"));
    else
        QCOMPARE(::symlink("/nonexistent/target", QFile::encodeName(t + QStringLiteral("/locked/f"))), 0);
    for (const QString &entry : treeEntries(t) + QStringList{QString()})
        QCOMPARE(::lchown(QFile::encodeName(t + QLatin1Char('/') + entry).constData(), uid, gid), 0);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (inside != QLatin1String("link"))
        QVERIFY(QFile::setPermissions(t + QStringLiteral("/locked/f"), readOnly));
    QVERIFY(QFile::setPermissions(t + QStringLiteral("/locked"), readOnly));

    QProcess run;
    run.start(command.takeFirst(), command + QStringList{t});
    QVERIFY(run.waitForFinished(60000));
    const QStringList output = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    QFile::setPermissions(t + QStringLiteral("/locked"), readOnly | QFile::WriteOwner);

    QCOMPARE(output.value(0), QString::number(Failed));
    QCOMPARE(output.value(1), expected.arg(t));
    QCOMPARE(treeEntries(t), QStringList({"locked", "locked/f", "z"}));
    QCOMPARE(readFile(t + QStringLiteral("/z")), QByteArray("after the failure"));
    if (inside == QLatin1String("file"))
        QCOMPARE(readFile(t + QStringLiteral("/locked/f")), QByteArray("protected"));
}

QTEST_GUILESS_MAIN(TestTorture)
#include "tst_torture.moc"

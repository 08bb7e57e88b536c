// The administrator's fill: the user's purgex through pkexec (a stand-in), and the program as
// root, which fills only where the user who asked may write.
#include "fs/heldfolder.h"
#include "testsupport.h"
#include "wipe/adminwipe.h"
#include "wipe/wipejob.h"
#include "wipesupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace purgex;

class TestAdminWipe : public QObject
{
    Q_OBJECT

private slots:
    void administratorsFill_data();
    void administratorsFill();
    void fillsAsRootOnlyWhereTheUserMayWrite_data();
    void fillsAsRootOnlyWhereTheUserMayWrite();
};

void TestAdminWipe::administratorsFill_data()
{
    QTest::addColumn<QByteArray>("pkexec"); // the stand-in's script; empty: there is none
    QTest::addColumn<int>("cancelAfterMs"); // -1: not cancelled
    QTest::addColumn<int>("refusal");       // AdminWipe::Refusal
    QTest::addColumn<QString>("said");      // what notBegunText() says
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("givenBack");    // whether the space is said to be free again

    QTest::newRow("no pkexec") << QByteArray() << -1 << int(AdminWipe::Refusal::NoPolkit)
                               << "Nothing more was overwritten: overwriting as administrator needs polkit's pkexec, "
                                  "which is not installed." << int(Ok) << true;
    QTest::newRow("the password dialog dismissed")
        << QByteArray("exit 126") << -1 << int(AdminWipe::Refusal::Dismissed)
        << "Nothing more was overwritten: the administrator's password was not given." << int(Ok) << true;
    // pkexec's words, which are never translated, become ours.
    QTest::newRow("not authorized")
        << QByteArray("echo 'Error executing command as another user: Not authorized' >&2; echo >&2; "
                      "echo 'This incident has been reported.' >&2; exit 127")
        << -1 << int(AdminWipe::Refusal::NotAuthorized)
        << "Nothing more was overwritten: the administrator's authentication failed, or polkit does not allow it."
        << int(Ok) << true;
    QTest::newRow("no authentication agent")
        << QByteArray("echo 'Error executing command as another user: No authentication agent found.' >&2; exit 127")
        << -1 << int(AdminWipe::Refusal::NoAgent)
        << "Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator's "
           "password." << int(Ok) << true;
    // Anything else is no authentication that failed: pkexec's own line says what it was.
    QTest::newRow("polkit not running")
        << QByteArray("echo 'Error checking for authorization org.harbinox.purgex.wipe-free-space: "
                      "GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown: The name is not activatable' >&2; exit 127")
        << -1 << int(AdminWipe::Refusal::Refused)
        << "Nothing more was overwritten: pkexec did not start the administrator's fill (Error checking for "
           "authorization org.harbinox.purgex.wipe-free-space: GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown: "
           "The name is not activatable)." << int(Ok) << true;
    // Stopped while pkexec waits for the password: pkexec goes, nothing began.
    QTest::newRow("stopped while the password is asked for")
        << QByteArray("echo $$ > \"$PKEXEC_PID\"; exec sleep 600") << 300 << int(AdminWipe::Refusal::None) << QString()
        << int(Cancelled) << true;
    // Begun, then gone without its outcome (killed, crashed): what it held may still be there.
    QTest::newRow("the program as root dies") << QByteArray("echo 'progress 4096 8192'; exit 1") << -1
                                              << int(AdminWipe::Refusal::None) << QString() << int(Failed) << false;
    // Authenticated: the program runs the fill and says how it went.
    QTest::newRow("allowed") << QByteArray("shift 2; PKEXEC_UID=$(id -u) exec \"$PURGEX_AS_ROOT\" \"$@\"") << -1
                             << int(AdminWipe::Refusal::None) << QString() << int(Ok) << true;
}

// The administrator's fill as the user's purgex runs it, through a stand-in pkexec.
void TestAdminWipe::administratorsFill()
{
    QFETCH(QByteArray, pkexec);
    QFETCH(int, cancelAfterMs);
    QFETCH(int, refusal);
    QFETCH(QString, said);
    QFETCH(int, state);
    QFETCH(bool, givenBack);

    QTemporaryDir dir;
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    if (!pkexec.isEmpty()) {
        writeFile(bin + QStringLiteral("/pkexec"), "#!/bin/sh\n# --disable-internal-agent PROGRAM ARGUMENTS...\n" + pkexec + '\n');
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/pkexec"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    qputenv("PURGEX_AS_ROOT", PURGEX_BINARY);
    const QString pidFile = dir.filePath(QStringLiteral("pkexec.pid"));
    qputenv("PKEXEC_PID", QFile::encodeName(pidFile));
    // Without a stand-in, no pkexec at all: the machine's folders are not searched.
    const PathOverride path(QFile::encodeName(bin) + (pkexec.isEmpty() ? QByteArray() : QByteArray(":/usr/bin:/bin")));
    const qint64 freeBefore = freeBlocks(volume.mountPoint());

    AdminWipe fill(HeldFolder::openPath(QFile::encodeName(volume.mountPoint())));
    QVERIFY(!fill.begun());
    fill.start();
    if (cancelAfterMs >= 0) {
        QThread::msleep(ulong(cancelAfterMs));
        fill.cancel();
    }
    QVERIFY(fill.wait(30000));
    qunsetenv("PURGEX_AS_ROOT");
    qunsetenv("PKEXEC_PID");
    QCOMPARE(int(fill.refusal()), refusal);
    QCOMPARE(fill.notBegunText(), said);
    QCOMPARE(fill.state(), state);
    // Stopped while it asks for the password, pkexec itself is stopped, not waited for.
    if (cancelAfterMs >= 0) {
        const pid_t pkexecPid = pid_t(readFile(pidFile).trimmed().toInt());
        QVERIFY(pkexecPid > 0);
        QVERIFY2(::kill(pkexecPid, 0) != 0 && errno == ESRCH, "pkexec is still running");
    }
    QCOMPARE(fill.outcomeRead(), refusal == int(AdminWipe::Refusal::None) && state == Ok);
    QCOMPARE(fill.givenBack(), givenBack);
    if (fill.outcomeRead()) {
        QVERIFY(fill.begun());
        QVERIFY2(fill.written() > 0 && fill.written() >= fill.expected() / 2,
                 qPrintable(QStringLiteral("%1 of %2 written").arg(fill.written()).arg(fill.expected())));
        QCOMPARE(fill.trim(), WipeJob::Trim::Done);
    } else if (state == Failed) {
        QCOMPARE(fill.errorString(), QStringLiteral("the administrator's fill ended without saying how it went."));
    } else {
        QCOMPARE(fill.written(), 0);
    }
    QVERIFY(freeBlocks(volume.mountPoint()) >= freeBefore - 16);
}

void TestAdminWipe::fillsAsRootOnlyWhereTheUserMayWrite_data()
{
    // The folder to fill, in a folder of the volume's: their owners and modes.
    QTest::addColumn<uint>("outerOwner");
    QTest::addColumn<uint>("outerMode");
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QByteArray>("access"); // an access list for the folder, as setfacl takes it
    QTest::addColumn<QByteArray>("asker");  // PKEXEC_UID; "-": unset
    QTest::addColumn<QString>("refused");   // why it is refused, %1 the folder; empty: it fills

    const uint nobody = 65534;
    const uint other = 4242; // another user's, whose name nobody needs
    const QByteArray asNobody = QByteArray::number(nobody);
    QTest::newRow("the user's own folder") << 0u << 0755u << nobody << 0700u << QByteArray() << asNobody << QString();
    QTest::newRow("another user's folder") << 0u << 0755u << other << 0700u << QByteArray() << asNobody
                                           << "You may not write in %1.";
    QTest::newRow("root's, which is all the file system has")
        << 0u << 0755u << 0u << 0755u << QByteArray() << asNobody << "You may not write in %1.";
    // What the kernel allows that user: by the group's bits, by an access list, not through a
    // folder the user can't enter.
    QTest::newRow("writable for everyone, in another user's private folder")
        << other << 0700u << other << 0777u << QByteArray() << asNobody << "You may not write in %1.";
    QTest::newRow("root's, writable for the user by its access list")
        << 0u << 0755u << 0u << 0755u << QByteArray("u:nobody:rwx") << asNobody << QString();
    QTest::newRow("the user's own, closed to the user by its access list")
        << 0u << 0755u << nobody << 0777u << QByteArray("u::r-x") << asNobody << "You may not write in %1.";
    QTest::newRow("root asked") << 0u << 0755u << other << 0700u << QByteArray() << QByteArray("0") << QString();
    QTest::newRow("nobody said who asked") << 0u << 0755u << nobody << 0700u << QByteArray() << QByteArray("-")
                                           << "the administrator's fill was not told who asked for it.";
    QTest::newRow("who asked is no number") << 0u << 0755u << nobody << 0700u << QByteArray() << QByteArray("6553x")
                                            << "the administrator's fill was not told who asked for it.";
}

// The program as root, run as pkexec runs it, fills only a folder that the user who ran pkexec
// reaches and may write in, as that user's own fill would: the command line alone is no leave.
void TestAdminWipe::fillsAsRootOnlyWhereTheUserMayWrite()
{
    QFETCH(uint, outerOwner);
    QFETCH(uint, outerMode);
    QFETCH(uint, owner);
    QFETCH(uint, mode);
    QFETCH(QByteArray, access);
    QFETCH(QByteArray, asker);
    QFETCH(QString, refused);

    QTemporaryDir dir;
    // Other users reach the volume through the temporary folder, where its parents let them.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    for (QDir parent = QFileInfo(dir.path()).dir(); !parent.isRoot(); parent = QFileInfo(parent.path()).dir()) {
        if (!(QFileInfo(parent.path()).permissions() & QFileDevice::ExeOther))
            QSKIP("the temporary folder is in a folder closed to other users");
    }
    Volume volume(dir.path(), QStringLiteral("ext4"));
    if (!volume.reason().isEmpty())
        QSKIP(qPrintable(volume.reason()));
    const QByteArray outer = QFile::encodeName(volume.mountPoint()) + "/outer";
    const QByteArray folder = outer + "/folder";
    QCOMPARE(::mkdir(outer.constData(), 0700), 0);
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    QCOMPARE(::chown(folder.constData(), owner, owner), 0);
    QCOMPARE(::chmod(folder.constData(), mode), 0);
    QCOMPARE(::chown(outer.constData(), outerOwner, outerOwner), 0);
    QCOMPARE(::chmod(outer.constData(), outerMode), 0);
    if (!access.isEmpty() && !run(QStringLiteral("setfacl"), {QStringLiteral("-m"), QString::fromLatin1(access),
                                                              QFile::decodeName(folder)}))
        QSKIP("setfacl is missing (acl)");
    const HeldFolderPointer held = HeldFolder::openPath(folder);
    QVERIFY(held);
    QStringList arguments;
    for (const QByteArray &argument : AdminWipe::arguments(*held))
        arguments.append(QFile::decodeName(argument));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PKEXEC_UID"));
    if (asker != "-")
        environment.insert(QStringLiteral("PKEXEC_UID"), QString::fromLatin1(asker));
    program.setProcessEnvironment(environment);
    // Its input ends at once: a fill that begins stops there, and says it was stopped.
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(PURGEX_BINARY), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QList<QByteArray> lines = program.readAllStandardOutput().trimmed().split('\n');
    WipeJob outcome;
    QVERIFY2(outcome.readLine(lines.last()), lines.last().constData());
    if (refused.isEmpty()) {
        QCOMPARE(outcome.state(), int(Cancelled));
    } else {
        QCOMPARE(outcome.state(), int(Failed));
        QCOMPARE(outcome.errorString(), refused.arg(QFile::decodeName(folder)));
        QCOMPARE(program.exitCode(), 1);
    }
}

QTEST_MAIN(TestAdminWipe)
#include "tst_adminwipe.moc"

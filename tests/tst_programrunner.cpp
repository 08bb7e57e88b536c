// Starting an outside program: where it is found, result values, environment, folder,
// standard channels and descriptors.
#include "fs/programrunner.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace purgex;

// Runs findProgram and runProgram against real files and a real shell, and judges them by the
// returned value and by what the shell wrote. Where a test has a _data method, its rows feed the
// method of the same name through QFETCH. Tests that change the current folder, the environment or
// descriptor 1 put them back before the first comparison, because a failed QCOMPARE leaves the
// method at once and would hand the changed state to the next test.
class TestProgramRunner : public QObject
{
    Q_OBJECT

private slots:
    void findsProgram_data();
    void findsProgram();
    void result_data();
    void result();
    void inheritsEnvironmentAndFolder();
    void passesStandardOutputThrough();
    void writesToTheGivenOutput();
    void passesNoOtherDescriptor();
    void holdsTheStopSignals_data();
    void holdsTheStopSignals();
};

void TestProgramRunner::findsProgram_data()
{
    QTest::addColumn<QByteArray>("path"); // %D: a folder holding an executable "tool", a plain
                                          // file "data" and a folder "folder"
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    // findsProgram puts the real folder in place of %D: with /tmp/x the path becomes
    // "/nonexistent:/tmp/x" and the expected result "/tmp/x/tool". An empty expected value means
    // that nothing was found.
    QTest::newRow("found") << QByteArray("/nonexistent:%D") << QByteArray("tool") << QByteArray("%D/tool");
    QTest::newRow("first of several") << QByteArray("%D:/usr/bin") << QByteArray("tool") << QByteArray("%D/tool");
    QTest::newRow("not executable") << QByteArray("%D") << QByteArray("data") << QByteArray();
    QTest::newRow("a folder") << QByteArray("%D") << QByteArray("folder") << QByteArray();
    QTest::newRow("missing") << QByteArray("%D") << QByteArray("nothing") << QByteArray();
    // The current folder may be anybody's: only absolute entries count.
    QTest::newRow("empty entry") << QByteArray("/nonexistent::") << QByteArray("tool") << QByteArray();
    // The test's current folder does hold an executable "tool", so following "." would find it;
    // only skipping relative entries gives the empty result.
    QTest::newRow("relative entry") << QByteArray(".:bin") << QByteArray("tool") << QByteArray();
    QTest::newRow("with a slash, as it is") << QByteArray("") << QByteArray("./tool") << QByteArray("./tool");
}

void TestProgramRunner::findsProgram()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(QDir(dir.path()).canonicalPath());
    writeFile(dir.filePath(QStringLiteral("tool")), "#!/bin/sh\n");
    // This sets "tool" apart from "data", which gets no execute permission and must not be found.
    QFile::setPermissions(dir.filePath(QStringLiteral("tool")), QFile::ReadOwner | QFile::ExeOwner);
    writeFile(dir.filePath(QStringLiteral("data")));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    PathOverride override(path.replace("%D", folder));
    const QByteArray found = findProgram(name);
    QDir::setCurrent(oldCurrent);
    QCOMPARE(found, expected.replace("%D", folder));
}

void TestProgramRunner::result_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("expected");
    using Arguments = QList<QByteArray>;

    QTest::newRow("success") << QByteArray("sh") << Arguments{"-c", "exit 0"} << 0;
    QTest::newRow("by its absolute path") << QByteArray("/bin/sh") << Arguments{"-c", "exit 0"} << 0;
    QTest::newRow("exit status") << QByteArray("sh") << Arguments{"-c", "exit 3"} << 3;
    // $$ is the shell's own process id, so the shell dies of the signal instead of exiting with a
    // status: -1, against -2 for a program that could not be started.
    QTest::newRow("crash") << QByteArray("sh") << Arguments{"-c", "kill -SEGV $$"} << -1;
    QTest::newRow("not on PATH") << QByteArray("no-such-program-here") << Arguments{} << -2;
    QTest::newRow("not found (empty)") << QByteArray() << Arguments{} << -2;
    QTest::newRow("not executable") << QByteArray("/etc/passwd") << Arguments{} << -2;
    // The "sh" after the script becomes $0, so "-n 3" is $1 and $# is 1. Splitting at the space
    // would make $# 2 and the status 1.
    QTest::newRow("arguments kept whole") << QByteArray("sh") << Arguments{"-c", "[ \"$1\" = '-n 3' ] && [ $# = 1 ]", "sh", "-n 3"} << 0;
    // Octal 351 is the byte 0xE9, which is not valid UTF-8 at the end of a string: a detour
    // through QString would change it, and the comparison in the shell would fail.
    QTest::newRow("bytes kept whole") << QByteArray("sh") << Arguments{"-c", "[ \"$1\" = \"$(printf 'caf\\351')\" ]", "sh", "caf\xe9"} << 0;
    // read returns 1 at the end of its input. With the caller's terminal as input it would wait
    // for a line instead.
    QTest::newRow("input is empty, not waited for") << QByteArray("sh") << Arguments{"-c", "read line"} << 1;
}

void TestProgramRunner::result()
{
    QFETCH(QByteArray, program);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, expected);
    QCOMPARE(runProgram(program, arguments), expected);
}

void TestProgramRunner::inheritsEnvironmentAndFolder()
{
    QTemporaryDir dir;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The locale too: the program's own messages stay in the user's language.
    qputenv("PROGRAMRUNNER_TEST", "value");
    const QByteArray lang = qgetenv("LANG");
    // $1 is the folder and $2 the locale. pwd -P resolves symbolic links, so the folder is passed
    // in its canonical form; an unset LANG is empty on both sides and still matches.
    const int result = runProgram("sh", {"-c", "[ \"$PROGRAMRUNNER_TEST\" = value ] && [ \"$LANG\" = \"$2\" ] && "
                                               "[ \"$(pwd -P)\" = \"$1\" ]",
                                         "sh", QFile::encodeName(QDir(dir.path()).canonicalPath()), lang});
    qunsetenv("PROGRAMRUNNER_TEST");
    QDir::setCurrent(oldCurrent);
    QCOMPARE(result, 0);
}

void TestProgramRunner::passesStandardOutputThrough()
{
    QTemporaryDir dir;
    const QString capture = dir.filePath(QStringLiteral("out"));
    // Text still buffered here would otherwise be written to the capture file once descriptor 1
    // points there.
    fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    const int result = runProgram("sh", {"-c", "echo through"});
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    QCOMPARE(result, 0);
    QCOMPARE(readFile(capture), QByteArray("through\n"));
}

void TestProgramRunner::writesToTheGivenOutput()
{
    QTemporaryDir dir;
    const QString capture = dir.filePath(QStringLiteral("out"));
    // Close-on-exec shuts this descriptor in the started program, so the text can arrive only if
    // the program gets it as its standard output.
    const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(file >= 0);
    const int result = runProgram("sh", {"-c", "echo into the file"}, file);
    ::close(file);
    QCOMPARE(result, 0);
    QCOMPARE(readFile(capture), QByteArray("into the file\n"));
}

void TestProgramRunner::passesNoOtherDescriptor()
{
    // One that a file manager might leave open without close-on-exec.
    QTemporaryDir dir;
    const int inherited = ::open("/dev/null", O_RDONLY);
    // If a standard channel were closed, open would return 0, 1 or 2, and the descriptor would no
    // longer count as a stray one.
    QVERIFY(inherited > STDERR_FILENO);
    const QString capture = dir.filePath(QStringLiteral("fds"));
    const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // Lists the descriptors of the shell's own process. A leaked one would add a line to the
    // expected 0, 1 and 2.
    const int result = runProgram("sh", {"-c", "ls /proc/$$/fd"}, file);
    ::close(file);
    ::close(inherited);
    QCOMPARE(result, 0);
    QCOMPARE(readFile(capture), QByteArray("0\n1\n2\n"));
}

void TestProgramRunner::holdsTheStopSignals_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("expected");
    // Unheld, the signal ends the shell before its second echo: result -1, last line "first".
    // Held, the shell runs on to the second echo and returns 0.
    QTest::newRow("TERM") << QByteArray("TERM") << false << -1;
    QTest::newRow("TERM, held") << QByteArray("TERM") << true << 0;
    QTest::newRow("HUP, held") << QByteArray("HUP") << true << 0;
    QTest::newRow("INT, held") << QByteArray("INT") << true << 0;
    // Only those: KILL still ends it.
    QTest::newRow("KILL, held") << QByteArray("KILL") << true << -1;
}

void TestProgramRunner::holdsTheStopSignals()
{
    // Sent by the program itself, as by a logout to every process of the session; its last
    // line on its standard error is kept.
    QFETCH(QByteArray, signal);
    QFETCH(bool, held);
    QFETCH(int, expected);
    // Starts with a text the shell never prints, so a string left untouched fails the comparison.
    QByteArray said = "before";
    const int result = runProgram("sh", {"-c", "echo first >&2; kill -" + signal + " $$; echo ended as it would >&2"}, -1,
                                  &said, held ? StopSignals::Held : StopSignals::Default);
    QCOMPARE(result, expected);
    QCOMPARE(said, QByteArray(expected == 0 ? "ended as it would" : "first"));
}

// Creates no GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestProgramRunner)
#include "tst_programrunner.moc"

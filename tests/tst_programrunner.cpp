// Starting an outside program: result values, environment, folder and standard channels.
#include "programrunner.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

class TestProgramRunner : public QObject
{
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void inheritsEnvironmentAndFolder();
    void passesStandardOutputThrough();
};

void TestProgramRunner::result_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("expected");

    QTest::newRow("success") << "sh" << QStringList{"-c", "exit 0"} << 0;
    QTest::newRow("exit status") << "sh" << QStringList{"-c", "exit 3"} << 3;
    QTest::newRow("crash") << "sh" << QStringList{"-c", "kill -SEGV $$"} << -1;
    QTest::newRow("not on PATH") << "no-such-program-here" << QStringList{} << -2;
    QTest::newRow("not executable") << "/etc/passwd" << QStringList{} << -2;
    QTest::newRow("arguments kept whole") << "sh" << QStringList{"-c", "[ \"$1\" = '-n 3' ] && [ $# = 1 ]", "sh", "-n 3"} << 0;
    QTest::newRow("input is empty, not waited for") << "sh" << QStringList{"-c", "read line"} << 1;
}

void TestProgramRunner::result()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, expected);
    QCOMPARE(runProgram(program, arguments), expected);
}

void TestProgramRunner::inheritsEnvironmentAndFolder()
{
    QTemporaryDir dir;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("PROGRAMRUNNER_TEST", "value");
    const int result = runProgram(QStringLiteral("sh"),
                                  {QStringLiteral("-c"), QStringLiteral("[ \"$PROGRAMRUNNER_TEST\" = value ] && [ \"$(pwd -P)\" = \"$1\" ]"),
                                   QStringLiteral("sh"), QDir(dir.path()).canonicalPath()});
    qunsetenv("PROGRAMRUNNER_TEST");
    QDir::setCurrent(oldCurrent);
    QCOMPARE(result, 0);
}

void TestProgramRunner::passesStandardOutputThrough()
{
    QTemporaryDir dir;
    const QString capture = dir.filePath(QStringLiteral("out"));
    fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    const int result = runProgram(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo through")});
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    QCOMPARE(result, 0);
    QCOMPARE(readFile(capture), QByteArray("through\n"));
}

QTEST_GUILESS_MAIN(TestProgramRunner)
#include "tst_programrunner.moc"

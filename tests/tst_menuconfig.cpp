// The text that `purgex --configure` and `--unconfigure` hand to the shell, and their exit status.
#include "menuconfig.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestMenuConfig : public QObject
{
    Q_OBJECT

private slots:
    void commandText_data();
    void commandText();
    void russianLabelReachesShellLiterally();
    void scriptIsEmbeddedUnchanged();
    void unopenableScriptStartsNoShell();
    void noHomeStartsNoShell();
    void generateCommandText();
};

void TestMenuConfig::commandText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("unconfigure");
    QTest::addColumn<QString>("prefix");

    const QString messages = QStringLiteral("Added='%1 added to %2' AddedRestart='%1 added to %2 (restart %2 to see it)' "
                                            "Present='%1 is already in %2' Removed='%1 removed from %2' ");
    QTest::newRow("ru") << "ru" << false
                        << "Command=purgex LabelEn=\"Secure remove\" LabelRu='Secure remove' Action=configure " + messages;
    QTest::newRow("en") << "en" << false << "Command=purgex LabelEn=\"Secure remove\" Action=configure " + messages;
    QTest::newRow("de") << "de" << false << "Command=purgex LabelEn=\"Secure remove\" Action=configure " + messages;
    QTest::newRow("RU is not ru") << "RU" << false << "Command=purgex LabelEn=\"Secure remove\" Action=configure " + messages;
    QTest::newRow("en, unconfigure") << "en" << true
                                     << "Command=purgex LabelEn=\"Secure remove\" Action=unconfigure " + messages;
}

void TestMenuConfig::commandText()
{
    QFETCH(QString, code);
    QFETCH(bool, unconfigure);
    QFETCH(QString, prefix);
    const QString script = QStringLiteral("#! /bin/sh\necho\n");
    const MenuAction action = unconfigure ? MenuAction::Unconfigure : MenuAction::Configure;
    QCOMPARE(configureCommand(code, script, action), prefix + script);
    QCOMPARE(configureCommand(code, QString(), action), prefix);
}

void TestMenuConfig::russianLabelReachesShellLiterally()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString label = QObject::tr("Secure remove");
    QVERIFY(label.contains(QLatin1Char('\'')) && label.contains(QLatin1Char('`')));

    const QString command = configureCommand(QStringLiteral("ru"),
                                             QStringLiteral("#! /bin/sh\nprintf '%s' \"$LabelRu\"\n"));
    QProcess shell;
    shell.start(QStringLiteral("dash"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), label);
    QCOMPARE(shell.readAllStandardError(), QByteArray());
}

void TestMenuConfig::scriptIsEmbeddedUnchanged()
{
    QFile embedded(QStringLiteral(":menuconfig.sh"));
    QVERIFY(embedded.open(QIODevice::ReadOnly));
    QCOMPARE(QResource(QStringLiteral(":menuconfig.sh")).compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(embedded.readAll(), readFile(QStringLiteral(SCRIPT_SOURCE)));
    QVERIFY(readFile(QStringLiteral(SCRIPT_SOURCE)).startsWith("#! /bin/sh\n"));
}

void TestMenuConfig::unopenableScriptStartsNoShell()
{
    // A recording sh first on PATH: it must not be started.
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("sh-ran"));
    writeFile(dir.filePath(QStringLiteral("sh")), "#!/bin/dash\ntouch '" + QFile::encodeName(marker) + "'\n");
    QFile::setPermissions(dir.filePath(QStringLiteral("sh")), QFile::ReadOwner | QFile::ExeOwner);
    PathOverride path(QFile::encodeName(dir.path()) + ":" + qgetenv("PATH"));

    QCOMPARE(runConfigure(QStringLiteral("en"), MenuAction::Configure, QStringLiteral(":no-such-script.sh")), 1);
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(runConfigure(QStringLiteral("en")), 0);
    QVERIFY(QFile::exists(marker));
}

void TestMenuConfig::noHomeStartsNoShell()
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("sh-ran"));
    writeFile(dir.filePath(QStringLiteral("sh")), "#!/bin/dash\ntouch '" + QFile::encodeName(marker) + "'\n");
    QFile::setPermissions(dir.filePath(QStringLiteral("sh")), QFile::ReadOwner | QFile::ExeOwner);
    PathOverride path(QFile::encodeName(dir.path()) + ":" + qgetenv("PATH"));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray());
    const int empty = runConfigure(QStringLiteral("en"), MenuAction::Unconfigure);
    qunsetenv("HOME");
    const int unset = runConfigure(QStringLiteral("en"));
    qputenv("HOME", home);
    QCOMPARE(empty, 1);
    QCOMPARE(unset, 1);
    QVERIFY(!QFile::exists(marker));
}

void TestMenuConfig::generateCommandText()
{
    // The label and the folder are quoted as single words, whatever they hold.
    const QString script = QStringLiteral("#! /bin/sh\nprintf '%s|%s' \"$LabelRu\" \"$Target\"\n");
    const QString command = generateCommand(QStringLiteral("it's $(id)"), QStringLiteral("/tmp/a b'c"), script);
    QVERIFY(command.startsWith(QStringLiteral("Command=purgex LabelEn=\"Secure remove\" LabelRu='it'\\''s $(id)' "
                                              "Action=generate Target='/tmp/a b'\\''c' #! /bin/sh\n")));
    QProcess shell;
    shell.start(QStringLiteral("dash"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), QStringLiteral("it's $(id)|/tmp/a b'c"));
}

QTEST_GUILESS_MAIN(TestMenuConfig)
#include "tst_menuconfig.moc"

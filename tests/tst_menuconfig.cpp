// The text that `purgex --configure` hands to the shell, and the branch's exit status.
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
};

void TestMenuConfig::commandText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("ru") << "ru" << "Command=purgex LabelEn=\"Secure remove\" LabelRu='Secure remove' ";
    QTest::newRow("en") << "en" << "Command=purgex LabelEn=\"Secure remove\" ";
    QTest::newRow("de") << "de" << "Command=purgex LabelEn=\"Secure remove\" ";
    QTest::newRow("RU is not ru") << "RU" << "Command=purgex LabelEn=\"Secure remove\" ";
}

void TestMenuConfig::commandText()
{
    QFETCH(QString, code);
    QFETCH(QString, prefix);
    const QString script = QStringLiteral("#! /bin/sh\necho\n");
    QCOMPARE(configureCommand(code, script), prefix + script);
    QCOMPARE(configureCommand(code, QString()), prefix);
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

    QCOMPARE(runConfigure(QStringLiteral("en"), QStringLiteral(":no-such-script.sh")), 1);
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(runConfigure(QStringLiteral("en")), 0);
    QVERIFY(QFile::exists(marker));
}

QTEST_GUILESS_MAIN(TestMenuConfig)
#include "tst_menuconfig.moc"

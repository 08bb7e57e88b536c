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
    void startsTheShellOnlyWhenItCan_data();
    void startsTheShellOnlyWhenItCan();
    void generateCommandText();
    void labelsFromEveryCatalogue();
};

void TestMenuConfig::commandText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("unconfigure");
    QTest::addColumn<QString>("prefix");

    const QString messages = QStringLiteral("Added='%1 added to %2' AddedRestart='%1 added to %2 (restart %2 to see it)' "
                                            "Present='%1 is already in %2' Removed='%1 removed from %2' "
                                            "Failed='%1 could not be changed in %2' ");
    const QString labels = QStringLiteral("LabelLocal='Secure remove' Labels='de=Sicher l\u00f6schen' ");
    QTest::newRow("ru") << "ru" << false
                        << "Command=purgex LabelEn=\"Secure remove\" LabelRu='Secure remove' " + labels + "Action=configure "
                               + messages;
    QTest::newRow("en") << "en" << false << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=configure " + messages;
    QTest::newRow("de") << "de" << false << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=configure " + messages;
    QTest::newRow("RU is not ru") << "RU" << false
                                  << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=configure " + messages;
    QTest::newRow("en, unconfigure") << "en" << true
                                     << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=unconfigure " + messages;
}

void TestMenuConfig::commandText()
{
    QFETCH(QString, code);
    QFETCH(bool, unconfigure);
    QFETCH(QString, prefix);
    const QString script = QStringLiteral("#! /bin/sh\necho\n");
    const MenuAction action = unconfigure ? MenuAction::Unconfigure : MenuAction::Configure;
    const QString labels = QString::fromUtf8("de=Sicher l\xc3\xb6schen");
    QCOMPARE(configureCommand(code, script, action, labels), prefix + script);
    QCOMPARE(configureCommand(code, QString(), action, labels), prefix);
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

void TestMenuConfig::startsTheShellOnlyWhenItCan_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("home"); // "unset": no HOME at all
    QTest::addColumn<int>("status");

    QTest::newRow("all is well") << ":menuconfig.sh" << QByteArray("/home/someone") << 0;
    QTest::newRow("script cannot be opened") << ":no-such-script.sh" << QByteArray("/home/someone") << 1;
    QTest::newRow("HOME empty") << ":menuconfig.sh" << QByteArray() << 1;
    QTest::newRow("HOME unset") << ":menuconfig.sh" << QByteArray("unset") << 1;
}

void TestMenuConfig::startsTheShellOnlyWhenItCan()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, home);
    QFETCH(int, status);

    // A recording sh first on PATH: started only when all is well.
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("sh-ran"));
    writeFile(dir.filePath(QStringLiteral("sh")), "#!/bin/dash\ntouch '" + QFile::encodeName(marker) + "'\n");
    QFile::setPermissions(dir.filePath(QStringLiteral("sh")), QFile::ReadOwner | QFile::ExeOwner);
    PathOverride path(QFile::encodeName(dir.path()) + ":" + qgetenv("PATH"));
    const QByteArray oldHome = qgetenv("HOME");
    if (home == "unset")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    const int result = runConfigure(QStringLiteral("en"), MenuAction::Configure, script);
    qputenv("HOME", oldHome);

    QCOMPARE(result, status);
    QCOMPARE(QFile::exists(marker), status == 0);
}

void TestMenuConfig::generateCommandText()
{
    // The labels and the folder are quoted as single words, whatever they hold.
    const QString script = QStringLiteral("#! /bin/sh\nprintf '%s|%s' \"$Labels\" \"$Target\"\n");
    const QString command = generateCommand(QStringLiteral("it's $(id)"), QStringLiteral("/tmp/a b'c"), script);
    QVERIFY(command.startsWith(QStringLiteral("Command=purgex LabelEn=\"Secure remove\" Labels='it'\\''s $(id)' "
                                              "Action=generate Target='/tmp/a b'\\''c' #! /bin/sh\n")));
    QProcess shell;
    shell.start(QStringLiteral("dash"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), QStringLiteral("it's $(id)|/tmp/a b'c"));
}

void TestMenuConfig::labelsFromEveryCatalogue()
{
    // The shipped catalogues: every language whose label is not the English one, by code.
    QCOMPARE(menuLabels(QStringLiteral(QM_DIR "/purgex_%1.qm")),
             QString::fromUtf8("de=Sicher l\xc3\xb6schen\nes=Borrado seguro\nfr=Suppression s\xc3\xa9" "curis\xc3\xa9" "e\n"
                               "ru=\xd0\x91\xd0\xb5\xd0\xb7\xd0\xbe\xd0\xbf\xd0\xb0\xd1\x81\xd0\xbd\xd0\xbe\xd0\xb5 "
                               "\xd1\x83\xd0\xb4\xd0\xb0\xd0\xbb\xd0\xb5\xd0\xbd\xd0\xb8\xd0\xb5\n"
                               "uk=\xd0\x91\xd0\xb5\xd0\xb7\xd0\xbf\xd0\xb5\xd1\x87\xd0\xbd\xd0\xb5 "
                               "\xd0\xb2\xd0\xb8\xd0\xbb\xd1\x83\xd1\x87\xd0\xb5\xd0\xbd\xd0\xbd\xd1\x8f"));
    // A file whose name gives no language code is not read: its name would land in a key.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm"), dir.filePath(QStringLiteral("purgex_ru.qm"))));
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm"), dir.filePath(QStringLiteral("purgex_x]=y.qm"))));
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm"), dir.filePath(QStringLiteral("other_de.qm"))));
    const QString labels = menuLabels(dir.filePath(QStringLiteral("purgex_%1.qm")));
    QVERIFY2(labels.startsWith(QStringLiteral("ru=")) && !labels.contains(QLatin1Char('\n')), qPrintable(labels));
    QCOMPARE(menuLabels(dir.filePath(QStringLiteral("none_%1.qm"))), QString());
}

QTEST_GUILESS_MAIN(TestMenuConfig)
#include "tst_menuconfig.moc"

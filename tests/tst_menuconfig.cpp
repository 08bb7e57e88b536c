// The text that `purgex --configure` and `--unconfigure` hand to the shell, and their exit status.
#include "config.h"
#include "desktop/menuconfig.h"
#include "desktop/thunaractions.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace purgex;

// Checks the command text that carries labels, messages and the extension's source to the shell,
// and the edit of Thunar's actions file. The text is a row of assignments followed by the script;
// it is compared word for word, and also run in dash to show that awkward values arrive unharmed.
// The remaining tests cover what surrounds it: the embedded scripts, the conditions for starting
// sh at all, and the labels gathered from the catalogues. Expected commands share
// installedAssignments(), so a change to the last assignments is made there once.
class TestMenuConfig : public QObject
{
    Q_OBJECT

private slots:
    void commandText_data();
    void commandText();
    void russianLabelReachesShellLiterally();
    void scriptIsEmbeddedUnchanged_data();
    void scriptIsEmbeddedUnchanged();
    void startsTheShellOnlyWhenItCan_data();
    void startsTheShellOnlyWhenItCan();
    void generateCommandText();
    void labelsFromEveryCatalogue();
    void thunarLabelInTheFilesEncoding_data();
    void thunarLabelInTheFilesEncoding();
};

void TestMenuConfig::commandText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("unconfigure");
    // The command up to the assignments that installedAssignments() adds.
    QTest::addColumn<QString>("prefix");

    // No translator is installed in this test, so the messages are the English source texts, and
    // %1 and %2 reach the shell unfilled. The values with "de=" are those commandText() passes in.
    // Each assignment ends with a space so that the next can follow directly.
    const QString messages = QStringLiteral("Added='%1 added to %2' AddedRestart='%1 added to %2 (restart %2 to see it)' "
                                            "AddedQuit='%1 added to %2 (run \"nautilus -q\" to load it)' "
                                            "Present='%1 is already in %2' Removed='%1 removed from %2' "
                                            "Failed='%1 could not be changed in %2' "
                                            "EmptyLabels='de=Papierkorb sicher leeren' AddedMenu='%1 added to the application menu' "
                                            "PresentMenu='%1 is already in the application menu' "
                                            "RemovedMenu='%1 removed from the application menu' "
                                            "FailedMenu='%1 could not be changed in the application menu' "
                                            "WipeLabelLocal='Securely wipe free space' "
                                            "WipeLabels='de=Freien Speicherplatz sicher l\u00f6schen' "
                                            "EmptyComments='de=Alles weg' EmptyKeywords='de=weg;' WipeComments='de=Frei' "
                                            "WipeKeywords='de=frei;' EmptyNames='de=Tilgen' WipeNames='de=Platz' "
                                            "EmptyNameLocal='Shred Trash' WipeNameLocal='Wipe Free Space' ");
    const QString labels = QStringLiteral("LabelLocal='Secure remove' Labels='de=Sicher l\u00f6schen' ");
    // Only the code "ru" adds LabelRu. Its value is English here for want of a translator;
    // russianLabelReachesShellLiterally() covers a translated one.
    QTest::newRow("ru") << "ru" << false
                        << "Command=purgex LabelEn=\"Secure remove\" LabelRu='Secure remove' " + labels + "Action=configure "
                               + messages;
    QTest::newRow("en") << "en" << false << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=configure " + messages;
    QTest::newRow("de") << "de" << false << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=configure " + messages;
    // The code is compared with regard to case, so "RU" gets no LabelRu.
    QTest::newRow("RU is not ru") << "RU" << false
                                  << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=configure " + messages;
    // Only the Action differs from configuring; labels and messages are passed all the same.
    QTest::newRow("en, unconfigure") << "en" << true
                                     << "Command=purgex LabelEn=\"Secure remove\" " + labels + "Action=unconfigure " + messages;
    QTest::newRow("GNOME Files with Python extensions") << "en" << false
                                                        << "Command=purgex LabelEn=\"Secure remove\" " + labels
                                                               + "Action=configure " + messages + "NautilusPython=yes ";
}

// The installed program's path, and the extension's source as the shell reads it back: one
// quoted word each, the last before the script.
QString installedAssignments()
{
    // Within single quotes the shell reads everything literally but the quote itself, so each one
    // in the source becomes '\'': close, an escaped quote, open again. The space at the end is
    // needed too: without it the "#" that starts the script would belong to the word before it.
    return QStringLiteral("Program='" PURGEX_PROGRAM "' NautilusTemplate='")
           + QString::fromUtf8(readFile(QStringLiteral(TEMPLATE_SOURCE))).replace(QLatin1Char('\''), QLatin1String("'\\''"))
           + QStringLiteral("' ");
}

void TestMenuConfig::commandText()
{
    QFETCH(QString, code);
    QFETCH(bool, unconfigure);
    QFETCH(QString, prefix);
    const QString script = QStringLiteral("#! /bin/sh\necho\n");
    const MenuAction action = unconfigure ? MenuAction::Unconfigure : MenuAction::Configure;
    // The fields are filled by position: labels, EmptyLabels and WipeLabels, then comment and
    // keywords for Empty, the same for Wipe, and the two names. Each value is different, so that
    // two swapped fields would show in the comparison.
    const MenuLabels labels{QString::fromUtf8("de=Sicher l\xc3\xb6schen"), QStringLiteral("de=Papierkorb sicher leeren"),
                            QString::fromUtf8("de=Freien Speicherplatz sicher l\xc3\xb6schen"),
                            QStringLiteral("de=Alles weg"), QStringLiteral("de=weg;"), QStringLiteral("de=Frei"),
                            QStringLiteral("de=frei;"), QStringLiteral("de=Tilgen"), QStringLiteral("de=Platz")};
    // The row has no column of its own for this; the end of the expected text tells whether the
    // Python extensions are to be reported.
    const bool python = prefix.endsWith(QLatin1String("NautilusPython=yes "));
    // The script's "#! /bin/sh" lands on the line of the assignments and is a comment there. That
    // line therefore holds no command, and the values stay set as shell variables for the whole
    // script.
    QCOMPARE(configureCommand(code, script, action, labels, python), prefix + installedAssignments() + script);
    // An empty script still gives the full row of assignments.
    QCOMPARE(configureCommand(code, QString(), action, labels, python), prefix + installedAssignments());
}

void TestMenuConfig::russianLabelReachesShellLiterally()
{
    // On the stack, so that it leaves the application when the test returns, even after a failed
    // check.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString label = QObject::tr("Secure remove");
    // The test proves something only while the label holds characters that the shell treats
    // specially: a quote would end the word, and a backquote would start a command.
    QVERIFY(label.contains(QLatin1Char('\'')) && label.contains(QLatin1Char('`')));

    // The script prints the value through '%s', so that neither a percent sign nor a backslash in
    // it is interpreted, and adds no newline that would upset the comparison.
    const QString command = configureCommand(QStringLiteral("ru"),
                                             QStringLiteral("#! /bin/sh\nprintf '%s' \"$LabelRu\"\n"));
    QProcess shell;
    // The command goes to dash as one argument without another shell in between, so the only
    // quoting tested is that of configureCommand().
    shell.start(QStringLiteral("dash"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), label);
    // A value that had slipped out of its quotes would most likely show here, as a complaint about
    // an unknown command or a syntax error.
    QCOMPARE(shell.readAllStandardError(), QByteArray());
}

void TestMenuConfig::scriptIsEmbeddedUnchanged_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("menu script") << ":menuconfig.sh" << SCRIPT_SOURCE << QByteArray("#! /bin/sh\n");
    QTest::newRow("GNOME Files' extension") << ":purgex-menu.py" << TEMPLATE_SOURCE << QByteArray("# purgex's entries");
}

void TestMenuConfig::scriptIsEmbeddedUnchanged()
{
    QFETCH(QString, resource);
    QFETCH(QString, source);
    QFETCH(QByteArray, start);
    QFile embedded(resource);
    QVERIFY(embedded.open(QIODevice::ReadOnly));
    // Reading through QFile unpacks a compressed resource unnoticed, so the comparison of the
    // contents below could not tell; it has to be asked for separately.
    QCOMPARE(QResource(resource).compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(embedded.readAll(), readFile(source));
    // Two empty texts would be equal as well; the known first line shows that the right file was
    // compared.
    QVERIFY(readFile(source).startsWith(start));
}

void TestMenuConfig::startsTheShellOnlyWhenItCan_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("home"); // "unset": no HOME at all
    QTest::addColumn<int>("status");

    QTest::newRow("all is well") << ":menuconfig.sh" << QByteArray("/home/someone") << 0;
    QTest::newRow("script cannot be opened") << ":no-such-script.sh" << QByteArray("/home/someone") << 1;
    // An empty HOME counts as none: both this row and the next must end with status 1.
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
    // The interpreter is named by its full path, since a plain "sh" would find this very file
    // again. The marker's name is quoted for the shell.
    writeFile(dir.filePath(QStringLiteral("sh")), "#!/bin/dash\ntouch '" + QFile::encodeName(marker) + "'\n");
    // The search along PATH wants the executable bit, and dash has to read the file to run it.
    QFile::setPermissions(dir.filePath(QStringLiteral("sh")), QFile::ReadOwner | QFile::ExeOwner);
    // The former PATH stays behind the new folder, because the recording script still has to find
    // touch.
    PathOverride path(QFile::encodeName(dir.path()) + ":" + qgetenv("PATH"));
    const QByteArray oldHome = qgetenv("HOME");
    if (home == "unset")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    const int result = runConfigure(QStringLiteral("en"), MenuAction::Configure, script);
    // Put back before the comparisons, which leave the function when they fail.
    qputenv("HOME", oldHome);

    QCOMPARE(result, status);
    // Status 1 alone is not enough: the refusal has to come before a shell is started, so there
    // must be no marker.
    QCOMPARE(QFile::exists(marker), status == 0);
}

void TestMenuConfig::generateCommandText()
{
    // The labels, the folder and the extension's source are quoted as single words, whatever
    // they hold.
    const QString script = QStringLiteral(
        "#! /bin/sh\nprintf '%s|%s|%s|%s|%s' \"$Labels\" \"$EmptyLabels\" \"$WipeLabels\" \"$Target\" \"$NautilusTemplate\"\n");
    // Each of the first three values would be changed by a careless shell line: a quote with a
    // command substitution, backquotes and a variable. The folder adds a space and another quote.
    const QString command = generateCommand({QStringLiteral("it's $(id)"), QStringLiteral("de=`x`"), QStringLiteral("$HOME"),
                                             QStringLiteral("c"), QStringLiteral("k"), QStringLiteral("w"),
                                             QStringLiteral("x;"), QStringLiteral("n"), QStringLiteral("m")},
                                            QStringLiteral("/tmp/a b'c"), script);
    // The generating command has neither LabelLocal nor messages, but a Target. The quoting can be
    // followed in the first label: it's $(id) becomes 'it'\''s $(id)'.
    QVERIFY(command.startsWith(QStringLiteral("Command=purgex LabelEn=\"Secure remove\" Labels='it'\\''s $(id)' "
                                              "EmptyLabels='de=`x`' WipeLabels='$HOME' EmptyComments='c' EmptyKeywords='k' "
                                              "WipeComments='w' WipeKeywords='x;' EmptyNames='n' WipeNames='m' Action=generate "
                                              "Target='/tmp/a b'\\''c' ")
                                + installedAssignments() + QStringLiteral("#! /bin/sh\n")));
    QProcess shell;
    shell.start(QStringLiteral("dash"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    // The five values come back joined by "|" exactly as given. The template at the end covers a
    // text of many lines, its last newline included.
    QCOMPARE(shell.readAllStandardOutput(), "it's $(id)|de=`x`|$HOME|/tmp/a b'c|" + readFile(QStringLiteral(TEMPLATE_SOURCE)));
}

void TestMenuConfig::labelsFromEveryCatalogue()
{
    // The shipped catalogues: every language whose label is not the English one, by code, the
    // whole locale's where the catalogue is of one ("pt_BR").
    const QStringList lines = menuLabels(QStringLiteral(QM_DIR "/purgex_%1.qm")).split(QLatin1Char('\n'));
    QStringList codes;
    // "purgex_" has 7 characters and ".qm" 3, which makes the 10: "purgex_ru.qm" has 12, so 2 are
    // taken from position 7, "ru"; "purgex_pt_BR.qm" has 15, which gives "pt_BR".
    for (const QString &file : QDir(QStringLiteral(QM_DIR)).entryList({QStringLiteral("purgex_*.qm")}, QDir::Files, QDir::Name))
        codes.append(file.mid(7, file.size() - 10));
    // The English catalogue's label is the English one, so it gets no line.
    codes.removeAll(QStringLiteral("en"));
    QStringList labelled;
    for (const QString &line : lines)
        labelled.append(line.section(QLatin1Char('='), 0, 0));
    // Compares the order as well, by file name. A shipped catalogue without a label of its own
    // fails here, since its code would be missing on the left.
    QCOMPARE(labelled, codes);
    // A few labels in full, as the keys alone do not show that each stands with its own language.
    // The literal for pt_BR is split before its last "a", which would otherwise be read as part of
    // the hexadecimal escape.
    for (const QString &line : {QString::fromUtf8("de=Sicher l\xc3\xb6schen"),
                                QString::fromUtf8("ru=\xd0\x91\xd0\xb5\xd0\xb7\xd0\xbe\xd0\xbf\xd0\xb0\xd1\x81\xd0\xbd\xd0\xbe\xd0\xb5 "
                                                  "\xd1\x83\xd0\xb4\xd0\xb0\xd0\xbb\xd0\xb5\xd0\xbd\xd0\xb8\xd0\xb5"),
                                QString::fromUtf8("pt_BR=Excluir com seguran\xc3\xa7" "a"), QString::fromUtf8("zh_TW=\xe5\xae\x89\xe5\x85\xa8\xe5\x88\xaa\xe9\x99\xa4")})
        QVERIFY2(lines.contains(line), qPrintable(line));
    // A file whose name gives no language code is not read: its name would land in a key.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm"), dir.filePath(QStringLiteral("purgex_ru.qm"))));
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm"), dir.filePath(QStringLiteral("purgex_x]=y.qm"))));
    // A proper language code, but the name does not fit the pattern, so this file is passed over
    // too.
    QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/nastylabel_ru.qm"), dir.filePath(QStringLiteral("other_de.qm"))));
    const QString labels = menuLabels(dir.filePath(QStringLiteral("purgex_%1.qm")));
    // One line is left of the three files: it begins with "ru=", and no newline follows it.
    QVERIFY2(labels.startsWith(QStringLiteral("ru=")) && !labels.contains(QLatin1Char('\n')), qPrintable(labels));
    // No matching file gives an empty text, not an error.
    QCOMPARE(menuLabels(dir.filePath(QStringLiteral("none_%1.qm"))), QString());
}

void TestMenuConfig::thunarLabelInTheFilesEncoding_data()
{
    QTest::addColumn<QByteArray>("declaration");
    QTest::addColumn<QByteArray>("mine");    // a name of the user's in the file's encoding
    QTest::addColumn<QString>("mineRead");   // and as it reads
    QTest::addColumn<QByteArray>("written"); // how the label stands in the file

    const QByteArray utf8 = "\xd0\x91\xd0\xb5\xd0\xb7 \xc3\xa9";
    // The same label with each character beyond ASCII as a numeric reference. These count in
    // Unicode, whatever the file's encoding: U+0411 is 1041, and U+00E9 is 233.
    const QByteArray references = "&#1041;&#1077;&#1079; &#233;";
    const QString cafe = QString::fromUtf8("caf\xc3\xa9");
    QTest::newRow("UTF-8") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << QByteArray("caf\xc3\xa9") << cafe
                           << utf8;
    // XML without a declaration is UTF-8, so the label is written directly.
    QTest::newRow("no declaration") << QByteArray() << QByteArray("caf\xc3\xa9") << cafe << utf8;
    // This encoding has the "é" but not the Cyrillic letters; the label is then written in
    // references throughout, the "é" too.
    QTest::newRow("ISO-8859-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") << QByteArray("caf\xe9")
                                << cafe << references;
    // The other way round: the Cyrillic letters exist here and the "é" does not. The declaration
    // also has single quotes and a lower-case name, which must be understood as well.
    QTest::newRow("KOI8-R") << QByteArray("<?xml version='1.0' encoding='koi8-r'?>") << QByteArray("\xcb\xc1\xc6\xc5")
                            << QString::fromUtf8("\xd0\xba\xd0\xb0\xd1\x84\xd0\xb5") << references;
}

void TestMenuConfig::thunarLabelInTheFilesEncoding()
{
    QFETCH(QByteArray, declaration);
    QFETCH(QByteArray, mine);
    QFETCH(QString, mineRead);
    QFETCH(QByteArray, written);

    // A label that no single-byte encoding holds whole, in a file with one of the user's names.
    const QString label = QString::fromUtf8("\xd0\x91\xd0\xb5\xd0\xb7 \xc3\xa9");
    const ThunarEntry entry = thunarEntry(label, QStringLiteral("/opt/harbinox/bin/purgex"));
    const QByteArray before = declaration + "\n<actions>\n<action><name>" + mine + "</name></action>\n</actions>\n";
    const ThunarEdit added = editThunarActions(before, true, entry);
    QCOMPARE(added.result, ThunarEdit::Added);
    // Looks at the raw bytes, as the reader below would give the same name for a reference and for
    // the character itself.
    QVERIFY2(added.document.contains("<name>" + written + "</name>"), added.document.constData());

    // Read as Thunar reads it, by the declared encoding: the label, once.
    QXmlStreamReader reader(added.document);
    QStringList names;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("name"))
            names.append(reader.readElementText());
    }
    // Bytes that do not fit the declared encoding, or a broken tag, would end the loop early with
    // an error.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The user's entry comes first and unharmed, ours after it.
    QCOMPARE(names, QStringList({mineRead, label}));
    // Found again as ours: a second run changes nothing, and taking it out gives back the file.
    QCOMPARE(editThunarActions(added.document, true, entry).result, ThunarEdit::Present);
    // The entry has to be recognised although its label may stand in the file as references.
    const ThunarEdit removed = editThunarActions(added.document, false, entry);
    QCOMPARE(removed.result, ThunarEdit::Removed);
    // Equal to the byte: line breaks, declaration and the user's own encoding are all as they were
    // before the entry was added.
    QCOMPARE(removed.document, before);
}

QTEST_GUILESS_MAIN(TestMenuConfig)
#include "tst_menuconfig.moc"

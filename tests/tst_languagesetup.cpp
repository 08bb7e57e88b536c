// The language code for a locale, and installing catalogues from disk.
#include "fs/paths.h"
#include "text/languagesetup.h"
#include "text/shown.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace purgex;

// Checks which language and catalogues a locale leads to, and what the program and Qt's buttons
// then say. Most tests come as a data function, whose rows name a locale and the expected text,
// and a function run once for a row. Catalogues are installed from the build folder, from a staged
// folder or from a temporary one filled for the row, and the outcome is read back through
// translate(), tr() or the display functions. Installed translators and the switch for isolated
// runs belong to the whole process, so cleanup() has to take them back before the next row.
class TestLanguageSetup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void code_data();
    void code();
    void installTranslation_data();
    void installTranslation();
    void englishCataloguePolishesWording();
    void installedQtCatalogueTranslatesButtons_data();
    void installedQtCatalogueTranslatesButtons();
    void sizesInTheUsersLanguage_data();
    void sizesInTheUsersLanguage();
    void catalogueNames_data();
    void catalogueNames();
    void installCatalogues_data();
    void installCatalogues();
    void rightToLeftIsolatesPaths();

private:
    static QString fileText() { return QCoreApplication::translate("ShredThread", "Can't remove file %1"); }
    // Qt looks up its standard button texts under this context, so the result shows what a message
    // box would say without opening one.
    static QString buttonText() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }
    // The source text is the lookup key and has to match the catalogues letter for letter,
    // spelling included; with another spelling no translation would be found.
    static QString questionText() { return QCoreApplication::translate("QObject", "Are you shure to delete %1 %2"); }
};

void TestLanguageSetup::cleanup()
{
    // A translator's destructor takes it off the application, so deletion is enough. This finds
    // them only because they are installed as children of the application.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    // Deleting the translators does not reset this switch. Left on by the Arabic test, it would
    // put direction marks into the paths of later tests.
    setIsolatedRuns(false);
}

void TestLanguageSetup::code_data()
{
    QTest::addColumn<QString>("defaultLocale");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("code");

    // "C" names no language, and with nothing better from the system either, the code falls back
    // to English.
    QTest::newRow("POSIX") << "C" << "C" << "en";
    QTest::newRow("ru_RU") << "ru_RU" << "C" << "ru";
    QTest::newRow("ru_UA") << "ru_UA" << "de_DE" << "ru";
    QTest::newRow("pt_BR") << "pt_BR" << "C" << "pt";
    // The code has two letters: "haw" is cut to "ha".
    QTest::newRow("three-letter language") << "haw_US" << "C" << "ha";
    // A default locale of "C" gives way to the system's, so de_AT yields "de".
    QTest::newRow("default without country") << "C" << "de_AT" << "de";
    QTest::newRow("default with country wins") << "fr_CA" << "de_DE" << "fr";
}

void TestLanguageSetup::code()
{
    QFETCH(QString, defaultLocale);
    QFETCH(QString, systemLocale);
    QFETCH(QString, code);
    QCOMPARE(languageCode(QLocale(defaultLocale), QLocale(systemLocale)), code);
}

void TestLanguageSetup::installTranslation_data()
{
    // Files put into a temporary folder: "ru" and "de" are the real catalogues, "xx" is garbage.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("code");
    // What fileText() gives afterwards; the bare source text stands for nothing installed.
    QTest::addColumn<QString>("expected");

    QTest::newRow("present") << QStringList{"app_ru.qm"} << "ru" << "Не удалось удалить файл %1";
    QTest::newRow("missing") << QStringList{"app_de.qm"} << "ru" << "Can't remove file %1";
    QTest::newRow("broken") << QStringList{"app_xx.qm"} << "xx" << "Can't remove file %1";
    // The pattern "app_%1.qm" finds no file here and "other_%1.qm" does: a miss on the first call
    // must not spoil the second.
    QTest::newRow("only the second present") << QStringList{"other_de.qm"} << "de"
                                             << "Die Datei %1 kann nicht gelöscht werden";
}

void TestLanguageSetup::installTranslation()
{
    QFETCH(QStringList, files);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (const QString &file : files) {
        // The two letters after the underscore: in "app_ru.qm" it is at 3, so mid(4, 2) gives
        // "ru"; in "other_de.qm" it is at 5, which gives "de".
        const QString language = file.mid(file.indexOf(QLatin1Char('_')) + 1, 2);
        // Sixty-four equal bytes are no catalogue, so loading has to fail although the file
        // exists.
        if (language == QLatin1String("xx"))
            writeFile(dir.filePath(file), QByteArray(64, '\x3c'));
        else
            QVERIFY(QFile::copy(QStringLiteral(QM_DIR "/purgex_%1.qm").arg(language), dir.filePath(file)));
    }

    ::installTranslation(dir.filePath(QStringLiteral("app_%1.qm")), code);
    ::installTranslation(dir.filePath(QStringLiteral("other_%1.qm")), code);

    QCOMPARE(fileText(), expected);
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
    // A failed load must leave no translator behind as a child of the application, and a good one
    // leaves exactly one although two patterns were tried.
    QCOMPARE(translators.size(), expected == QLatin1String("Can't remove file %1") ? 0 : 1);
}

void TestLanguageSetup::englishCataloguePolishesWording()
{
    ::installTranslation(QStringLiteral(QM_DIR "/purgex_%1.qm"), QStringLiteral("en"));
    // English has a catalogue too: the source text serves as a key, and the wording shown to the
    // user comes from here.
    QCOMPARE(QObject::tr("Are you shure to delete %1 %2"), QStringLiteral("Are you sure you want to delete %1 %2?"));
    // A text whose wording needs no polish comes out as it went in.
    QCOMPARE(QObject::tr("Try `purgex --help' for more information"),
             QStringLiteral("Try `purgex --help' for more information"));
}

void TestLanguageSetup::installedQtCatalogueTranslatesButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("yes");
    QTest::newRow("ru") << "ru" << "&Да";
    QTest::newRow("de") << "de" << "&Ja";
    QTest::newRow("pl") << "pl" << "&Tak";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("\xe3\x81\xaf\xe3\x81\x84(&Y)");
}

void TestLanguageSetup::installedQtCatalogueTranslatesButtons()
{
    // What `cmake --install` staged for this test: the Qt catalogue with the module catalogues it names.
    QFETCH(QString, code);
    QFETCH(QString, yes);
    ::installTranslation(QStringLiteral(STAGE_DIR "/share/qt/translations/qt_%1.qm"), code);
    QCOMPARE(buttonText(), yes);
}

void TestLanguageSetup::sizesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ru 1") << "ru_RU" << qint64(1) << QString::fromUtf8("1 байт");
    QTest::newRow("ru 2") << "ru_RU" << qint64(2) << QString::fromUtf8("2 байта");
    QTest::newRow("ru 27") << "ru_RU" << qint64(27) << QString::fromUtf8("27 байт");
    // Russian chooses the form by the last digits: 21 goes with 1, while 2 takes another form and
    // 27 the one for many.
    QTest::newRow("ru 21") << "ru_RU" << qint64(21) << QString::fromUtf8("21 байт");
    QTest::newRow("ru 0") << "ru_RU" << qint64(0) << QString::fromUtf8("0 байт");
    QTest::newRow("uk 3") << "uk_UA" << qint64(3) << QString::fromUtf8("3 байти");
    // 11 ends in 1 but takes the form for many, in Ukrainian as in Russian.
    QTest::newRow("uk 11") << "uk_UA" << qint64(11) << QString::fromUtf8("11 байтів");
    QTest::newRow("de 1") << "de_DE" << qint64(1) << "1 Byte";
    QTest::newRow("de 27") << "de_DE" << qint64(27) << "27 Byte";
    // Units go by thousands, not by 1024: 2300 / 1000 is 2.3, where 2300 / 1024 would show 2.2.
    // The comma is the German decimal sign.
    QTest::newRow("de 2300") << "de_DE" << qint64(2300) << "2,3 kB";
    QTest::newRow("en 1") << "en_GB" << qint64(1) << "1 byte";
    // The last value below 1000, still counted in bytes.
    QTest::newRow("en 999") << "en_GB" << qint64(999) << "999 bytes";
}

// Sizes as the user's language says them, with its plural forms: Qt's own word for bytes has
// none.
void TestLanguageSetup::sizesInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    // A default-constructed QLocale is a copy of the present default, kept so that it can be put
    // back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    ::installTranslation(QStringLiteral(QM_DIR "/purgex_%1.qm"), locale.left(2));
    const QString shown = displaySize(bytes);
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the row's locale to the tests after it.
    QLocale::setDefault(before);
    QCOMPARE(shown, expected);
}

void TestLanguageSetup::catalogueNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");

    // The order matters: the most exact name comes first, the bare language last.
    QTest::newRow("a country") << "de_AT" << QStringList{"de_AT", "de"};
    QTest::newRow("Brazil") << "pt_BR" << QStringList{"pt_BR", "pt"};
    QTest::newRow("Portugal") << "pt_PT" << QStringList{"pt_PT", "pt"};
    // The catalogue for the traditional script is zh_TW itself, so it is not named a second time.
    QTest::newRow("Taiwan") << "zh_TW" << QStringList{"zh_TW", "zh"};
    QTest::newRow("China") << "zh_CN" << QStringList{"zh_CN", "zh"};
    // Chinese by its script where the country has no catalogue of its own.
    QTest::newRow("Hong Kong, traditional") << "zh_HK" << QStringList{"zh_HK", "zh_TW", "zh"};
    QTest::newRow("Singapore, simplified") << "zh_SG" << QStringList{"zh_SG", "zh_CN", "zh"};
}

void TestLanguageSetup::catalogueNames()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    // The namespace is needed: inside the class the plain name means the test function.
    QCOMPARE(purgex::catalogueNames(QLocale(locale)), names);
}

void TestLanguageSetup::installCatalogues_data()
{
    // The program's catalogues in a folder of the test's own, each a real catalogue under
    // another name ("pt_BR=de": German's as Brazil's), so that which was taken shows.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<bool>("systemQt");       // the Qt libraries' own catalogues there too
    QTest::addColumn<QString>("question");    // what the question's source text became
    QTest::addColumn<QString>("yes");
    // False where English stepped in for a language without a catalogue.
    QTest::addColumn<bool>("ownLanguage");
    // Whether a catalogue of Qt's own was installed, apart from the program's.
    QTest::addColumn<bool>("qt");

    const QString german = QString::fromUtf8("Möchten Sie %1 %2 wirklich löschen?");
    const QString russian = QString::fromUtf8("Вы действительно хотите удалить %1 %2?");
    const QString english = QStringLiteral("Are you sure you want to delete %1 %2?");
    // Where Qt has no catalogue of the language, ours carries its buttons' words.
    QTest::newRow("the whole locale first") << "pt_BR" << QStringList{"pt_BR=de", "pt=ru", "en=en"} << false << german
                                            << "&Ja" << true << false;
    // Brazil's catalogue is there but must not serve Portugal: pt_PT has no file, so the next
    // name, "pt", is taken, which holds the Russian text.
    QTest::newRow("then the language") << "pt_PT" << QStringList{"pt_BR=de", "pt=ru", "en=en"} << false << russian
                                       << QString::fromUtf8("&Да") << true << false;
    QTest::newRow("Chinese by its script") << "zh_HK" << QStringList{"zh_CN=ru", "zh_TW=de", "en=en"} << false
                                           << german << "&Ja" << true << false;
    // Never the bare source text: English where the language has no catalogue.
    QTest::newRow("no catalogue: English") << "sw_KE" << QStringList{"de=de", "en=en"} << false << english << "&Yes"
                                           << false << false;
    // The buttons as the desktop says them, from the Qt libraries, though the rest is English.
    QTest::newRow("no catalogue: Qt's words from the system") << "pl_PL" << QStringList{"en=en"} << true << english
                                                             << "&Tak" << false << true;
    // With both kinds present the question comes from the program's catalogue, and neither flag
    // hides the other.
    QTest::newRow("ours and Qt's") << "ru_RU" << QStringList{"ru=ru", "en=en"} << true << russian << QString::fromUtf8("&Да")
                                   << true << true;
    // With no catalogue to fall back on, the source texts stay as they are.
    QTest::newRow("not even English") << "sw_KE" << QStringList{} << false << "Are you shure to delete %1 %2" << "&Yes"
                                      << false << false;
}

void TestLanguageSetup::installCatalogues()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, catalogues);
    QFETCH(bool, systemQt);
    QFETCH(QString, question);
    QFETCH(QString, yes);
    QFETCH(bool, ownLanguage);
    QFETCH(bool, qt);

    QTemporaryDir dir;
    for (const QString &catalogue : catalogues) {
        // "pt_BR=de" splits into the name "pt_BR" and the real language "de", so purgex_de.qm is
        // copied as purgex_pt_BR.qm.
        const QString name = catalogue.section(QLatin1Char('='), 0, 0);
        const QString real = catalogue.section(QLatin1Char('='), 1);
        QVERIFY(QFile::copy(QStringLiteral(QM_DIR "/purgex_%1.qm").arg(real), dir.filePath(QStringLiteral("purgex_%1.qm").arg(name))));
    }
    CataloguePlaces places;
    places.application = dir.filePath(QStringLiteral("purgex_%1.qm"));
    // No file of this name is ever put into the folder, so Qt's own words can come only from
    // systemQt, and only in the rows that set it.
    places.qt = dir.filePath(QStringLiteral("qt_%1.qm"));
    if (systemQt)
        places.systemQt = systemQtCataloguePattern();

    const InstalledCatalogues installed = purgex::installCatalogues(QLocale(locale), places);
    QCOMPARE(questionText(), question);
    QCOMPARE(buttonText(), yes);
    QCOMPARE(installed.ownLanguage, ownLanguage);
    QCOMPARE(installed.qt, qt);
    QVERIFY(!installed.rightToLeft);
}

// In Arabic a path is a left-to-right run of its own inside the right-to-left sentence.
void TestLanguageSetup::rightToLeftIsolatesPaths()
{
    CataloguePlaces places;
    places.application = QStringLiteral(QM_DIR "/purgex_%1.qm");
    // A place that does not exist, so that Qt's Arabic catalogue has to come from the system.
    places.qt = QStringLiteral("/nonexistent/qt_%1.qm");
    places.systemQt = systemQtCataloguePattern();
    if (!QFile::exists(places.systemQt.arg(QStringLiteral("ar"))))
        QSKIP("needs Qt's Arabic catalogue (qttranslations5-l10n)");
    // The space, the digit and the dot have no strong direction of their own; inside Arabic text
    // they could be moved about on display.
    const QByteArray path = "/home/ann/report 2.txt";
    // Before the installation the path is bare, which shows that the marks below come from
    // installing a right-to-left language.
    QCOMPARE(displayPath(path), QStringLiteral("/home/ann/report 2.txt"));
    QVERIFY(purgex::installCatalogues(QLocale(QStringLiteral("ar_EG")), places).rightToLeft);
    // U+2066 opens a left-to-right isolate and U+2069 closes it: a path keeps that direction
    // whatever its folders are called.
    QCOMPARE(displayPath(path), QStringLiteral("\u2066/home/ann/report 2.txt\u2069"));
    // A bare name gets U+2068 instead, which takes the direction from the first strong character,
    // so an Arabic file name would still read from right to left.
    QCOMPARE(displayName("report 2.txt"), QStringLiteral("\u2068report 2.txt\u2069"));
}

QTEST_GUILESS_MAIN(TestLanguageSetup)
#include "tst_languagesetup.moc"

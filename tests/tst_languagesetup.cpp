// The language code for a locale, and installing catalogues from disk.
#include "languagesetup.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Checks how a two-letter language code is picked from two locales, and how a catalogue is found
// from a path pattern whose %1 stands for that code. The catalogue tests change the application
// object that they all share, then read known texts back through it. A text that comes back in
// English means that no translation was found. So cleanup() has to run between rows, or a
// translator left by one row would answer for the next.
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

private:
    // Context and source text together are the key into the catalogue. If no installed translator
    // has the key, translate() returns the source text, which is what the failing rows expect.
    static QString fileText() { return QCoreApplication::translate("ShredThread", "Can't remove file %1"); }
    // This context belongs to Qt, not to the program, so the text tests Qt's own catalogues.
    static QString buttonText() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }
};

void TestLanguageSetup::cleanup()
{
    // Qt Test calls this after every data row. Deleting a QTranslator also takes it off the
    // application, and the search works because installed translators are children of the
    // application object.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

void TestLanguageSetup::code_data()
{
    QTest::addColumn<QString>("defaultLocale");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("code");

    QTest::newRow("POSIX") << "C" << "C" << "en";
    QTest::newRow("ru_RU") << "ru_RU" << "C" << "ru";
    // The default locale has a country, so de_DE is not consulted, and the country UA has no say
    // in the result.
    QTest::newRow("ru_UA") << "ru_UA" << "de_DE" << "ru";
    QTest::newRow("pt_BR") << "pt_BR" << "C" << "pt";
    // The code has two letters at most: "haw" becomes "ha".
    QTest::newRow("three-letter language") << "haw_US" << "C" << "ha";
    // "C" names no country, so the system locale decides. When that is "C" as well, as in the
    // first row, the result is "en".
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
    QTest::addColumn<QString>("expected");

    QTest::newRow("present") << QStringList{"app_ru.qm"} << "ru" << "Не удалось удалить файл %1";
    QTest::newRow("missing") << QStringList{"app_de.qm"} << "ru" << "Can't remove file %1";
    QTest::newRow("broken") << QStringList{"app_xx.qm"} << "xx" << "Can't remove file %1";
    // The app_%1.qm call finds nothing and must not get in the way of the other_%1.qm call after
    // it.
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
        // Takes the two letters after the underscore: in "other_de.qm" it is at index 5, so mid(6,
        // 2) gives "de".
        const QString language = file.mid(file.indexOf(QLatin1Char('_')) + 1, 2);
        if (language == QLatin1String("xx"))
            writeFile(dir.filePath(file), QByteArray(64, '\x3c'));
        else
            QVERIFY(QFile::copy(QStringLiteral(QM_DIR "/purgex_%1.qm").arg(language), dir.filePath(file)));
    }

    ::installTranslation(dir.filePath(QStringLiteral("app_%1.qm")), code);
    ::installTranslation(dir.filePath(QStringLiteral("other_%1.qm")), code);

    QCOMPARE(fileText(), expected);
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
    // The English text doubles as the sign that nothing could be loaded. In that case no
    // translator may be left behind as a child of the application.
    QCOMPARE(translators.size(), expected == QLatin1String("Can't remove file %1") ? 0 : 1);
}

void TestLanguageSetup::englishCataloguePolishesWording()
{
    ::installTranslation(QStringLiteral(QM_DIR "/purgex_%1.qm"), QStringLiteral("en"));
    // The source text is the lookup key, misspelling included. Correcting it in one place alone
    // would break the match with the catalogue.
    QCOMPARE(QObject::tr("Are you shure to delete %1 %2"), QStringLiteral("Are you sure you want to delete %1 %2?"));
    QCOMPARE(QObject::tr("Try `purgex --help' for more information"),
             QStringLiteral("Try `purgex --help' for more information"));
}

void TestLanguageSetup::installedQtCatalogueTranslatesButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("yes");
    QTest::newRow("ru") << "ru" << "&Да";
    QTest::newRow("de") << "de" << "&Ja";
}

void TestLanguageSetup::installedQtCatalogueTranslatesButtons()
{
    // What `cmake --install` staged for this test: the Qt catalogue with the module catalogues it names.
    QFETCH(QString, code);
    QFETCH(QString, yes);
    ::installTranslation(QStringLiteral(STAGE_DIR "/share/qt/translations/qt_%1.qm"), code);
    QCOMPARE(buttonText(), yes);
}

QTEST_GUILESS_MAIN(TestLanguageSetup)
#include "tst_languagesetup.moc"

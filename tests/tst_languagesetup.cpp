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

private:
    static QString fileText() { return QCoreApplication::translate("ShredThread", "Can't remove file %1"); }
    static QString buttonText() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }
};

void TestLanguageSetup::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

void TestLanguageSetup::code_data()
{
    QTest::addColumn<QString>("defaultLocale");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("code");

    QTest::newRow("POSIX") << "C" << "C" << "en";
    QTest::newRow("ru_RU") << "ru_RU" << "C" << "ru";
    QTest::newRow("ru_UA") << "ru_UA" << "de_DE" << "ru";
    QTest::newRow("pt_BR") << "pt_BR" << "C" << "pt";
    QTest::newRow("three-letter language") << "haw_US" << "C" << "ha";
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
    QCOMPARE(translators.size(), expected == QLatin1String("Can't remove file %1") ? 0 : 1);
}

void TestLanguageSetup::englishCataloguePolishesWording()
{
    ::installTranslation(QStringLiteral(QM_DIR "/purgex_%1.qm"), QStringLiteral("en"));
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

void TestLanguageSetup::sizesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ru 1") << "ru_RU" << qint64(1) << QString::fromUtf8("1 байт");
    QTest::newRow("ru 2") << "ru_RU" << qint64(2) << QString::fromUtf8("2 байта");
    QTest::newRow("ru 27") << "ru_RU" << qint64(27) << QString::fromUtf8("27 байт");
    QTest::newRow("ru 21") << "ru_RU" << qint64(21) << QString::fromUtf8("21 байт");
    QTest::newRow("ru 0") << "ru_RU" << qint64(0) << QString::fromUtf8("0 байт");
    QTest::newRow("uk 3") << "uk_UA" << qint64(3) << QString::fromUtf8("3 байти");
    QTest::newRow("uk 11") << "uk_UA" << qint64(11) << QString::fromUtf8("11 байтів");
    QTest::newRow("de 1") << "de_DE" << qint64(1) << "1 Byte";
    QTest::newRow("de 27") << "de_DE" << qint64(27) << "27 Byte";
    QTest::newRow("de 2300") << "de_DE" << qint64(2300) << "2,3 kB";
    QTest::newRow("en 1") << "en_GB" << qint64(1) << "1 byte";
    QTest::newRow("en 999") << "en_GB" << qint64(999) << "999 bytes";
}

// Sizes as the user's language says them, with its plural forms: Qt's own word for bytes has
// none.
void TestLanguageSetup::sizesInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    ::installTranslation(QStringLiteral(QM_DIR "/purgex_%1.qm"), locale.left(2));
    const QString shown = displaySize(bytes);
    QLocale::setDefault(before);
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(TestLanguageSetup)
#include "tst_languagesetup.moc"

#include "text/languagesetup.h"

#include "config.h"
#include "text/shown.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace purgex {

const QString applicationCataloguePattern = QStringLiteral(PURGEX_CATALOGUE_DIR "/purgex_%1.qm");
const QString qtCataloguePattern = QStringLiteral(PURGEX_QT_CATALOGUE_DIR "/qt_%1.qm");

QString systemQtCataloguePattern()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    return folder + QStringLiteral("/qt_%1.qm");
}

namespace {

// The first of `names` whose catalogue the pattern finds, installed.
bool installFirst(const QString &pattern, const QStringList &names)
{
    for (const QString &name : names) {
        if (installTranslation(pattern, name))
            return true;
    }
    return false;
}

} // namespace

QLocale chosenLocale(const QLocale &defaultLocale, const QLocale &systemLocale)
{
    if (defaultLocale.country() != QLocale::AnyCountry)
        return defaultLocale;
    return systemLocale.country() == QLocale::AnyCountry ? QLocale(QLocale::English, QLocale::AnyCountry) : systemLocale;
}

QString languageCode(const QLocale &defaultLocale, const QLocale &systemLocale)
{
    return chosenLocale(defaultLocale, systemLocale).name().mid(0, 2);
}

QStringList catalogueNames(const QLocale &locale)
{
    const QString name = locale.name();
    QStringList names{name};
    if (locale.language() == QLocale::Chinese) {
        const QString ofScript = locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                                                   : QStringLiteral("zh_CN");
        if (!names.contains(ofScript))
            names.append(ofScript);
    }
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (!names.contains(language))
        names.append(language);
    return names;
}

bool installTranslation(const QString &pattern, const QString &code)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(pattern.arg(code))) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

InstalledCatalogues installCatalogues(const QLocale &locale, const CataloguePlaces &places)
{
    InstalledCatalogues installed;
    const QStringList names = catalogueNames(locale);
    // Never the bare source texts: where the program does not speak the language, English.
    installed.ownLanguage = installFirst(places.application, names);
    if (!installed.ownLanguage)
        installTranslation(places.application, QStringLiteral("en"));
    // Qt's words (the boxes' buttons) as the desktop says them, even where the program's are
    // English; where Qt has none of the language, the program's catalogue carries them.
    installed.qt = installFirst(places.qt, names) || (!places.systemQt.isEmpty() && installFirst(places.systemQt, names));
    // Qt's own test of the layout direction, which it has made as the catalogues came.
    installed.rightToLeft = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    setIsolatedRuns(installed.rightToLeft);
    return installed;
}

QString setUpLanguage()
{
    const QLocale chosen = chosenLocale(QLocale(), QLocale::system());
    CataloguePlaces places;
    places.systemQt = systemQtCataloguePattern();
    installCatalogues(chosen, places);
    return chosen.name().mid(0, 2);
}

} // namespace purgex

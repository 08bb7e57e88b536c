#include "text/languagesetup.h"

#include "config.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace purgex {

const QString applicationCataloguePattern = QStringLiteral(PURGEX_CATALOGUE_DIR "/purgex_%1.qm");
const QString qtCataloguePattern = QStringLiteral(PURGEX_QT_CATALOGUE_DIR "/qt_%1.qm");

QString languageCode(const QLocale &defaultLocale, const QLocale &systemLocale)
{
    QLocale chosen = defaultLocale;
    if (defaultLocale.country() == QLocale::AnyCountry) {
        chosen = systemLocale.country() == QLocale::AnyCountry ? QLocale(QLocale::English, QLocale::AnyCountry)
                                                               : systemLocale;
    }
    return chosen.name().mid(0, 2);
}

void installTranslation(const QString &pattern, const QString &code)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(pattern.arg(code)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QString setUpLanguage()
{
    const QString code = languageCode(QLocale(), QLocale::system());
    installTranslation(applicationCataloguePattern, code);
    installTranslation(qtCataloguePattern, code);
    return code;
}

} // namespace purgex

// The user's language: the code chosen at start-up and the translation catalogues for it.
#ifndef LANGUAGESETUP_H
#define LANGUAGESETUP_H

#include <QLocale>
#include <QString>
#include <QStringList>

namespace purgex {

// Where the program's and the Qt libraries' catalogues are looked for; %1 is the language code.
extern const QString applicationCataloguePattern;
extern const QString qtCataloguePattern;

// Where a process's catalogues are looked for: the program's, Qt's beside them, and the Qt
// libraries' own, which serve a language the program does not speak.
struct CataloguePlaces
{
    QString application = applicationCataloguePattern;
    QString qt = qtCataloguePattern;
    QString systemQt;
};

// Where the Qt libraries keep their own catalogues.
QString systemQtCataloguePattern();

// The default locale, or the system's when the default names no country, or English.
QLocale chosenLocale(const QLocale &defaultLocale, const QLocale &systemLocale);
// The first two letters of the chosen locale's name: what the menu command asks about.
QString languageCode(const QLocale &defaultLocale, const QLocale &systemLocale);

// The names a catalogue of `locale` may have, best first: the whole locale ("pt_BR", "zh_TW"),
// for Chinese the locale of its script ("zh_TW" for Hong Kong, "zh_CN" for Singapore), then
// the language alone ("pt").
QStringList catalogueNames(const QLocale &locale);

// Loads the catalogue named by the pattern and the code and installs it, as a child of
// the application object; a missing or broken catalogue is skipped. Whether it was installed.
bool installTranslation(const QString &pattern, const QString &code);

// What the catalogues installed for a locale are.
struct InstalledCatalogues
{
    bool ownLanguage = false;  // the program speaks the locale's language (else English)
    bool qt = false;           // Qt's own words are in the locale's language
    bool rightToLeft = false;  // the language is written from right to left
};

// Installs the program's catalogue of `locale`, or else the English one, which polishes the
// source texts; then Qt's catalogue of `locale`, the one beside the program's or else the Qt
// libraries' own. Shown paths and names become runs of their own in a right-to-left language.
InstalledCatalogues installCatalogues(const QLocale &locale, const CataloguePlaces &places);

// Chooses the locale for this process and installs its catalogues. Returns the language code.
QString setUpLanguage();

} // namespace purgex

#endif // LANGUAGESETUP_H

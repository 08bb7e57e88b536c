// The user's language: the code chosen at start-up and the translation catalogues for it.
#ifndef LANGUAGESETUP_H
#define LANGUAGESETUP_H

#include <QString>

class QLocale;

namespace purgex {

// Where the program's and the Qt libraries' catalogues are looked for; %1 is the language code.
extern const QString applicationCataloguePattern;
extern const QString qtCataloguePattern;

// The default locale, or the system's when the default names no country, or English;
// the code is the first two letters of that locale's name.
QString languageCode(const QLocale &defaultLocale, const QLocale &systemLocale);

// Loads the catalogue named by the pattern and the code and installs it, as a child of
// the application object; a missing or broken catalogue is skipped.
void installTranslation(const QString &pattern, const QString &code);

// Chooses the code for this process and installs both catalogues. Returns the code.
QString setUpLanguage();

} // namespace purgex

#endif // LANGUAGESETUP_H

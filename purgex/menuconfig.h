// `purgex --configure`: runs the embedded script that adds purgex to file managers' menus.
#ifndef MENUCONFIG_H
#define MENUCONFIG_H

#include <QString>

// The text handed to `sh -c`: the variables the script reads, then the script itself.
// The Russian label is added only for the language code "ru".
QString configureCommand(const QString &languageCode, const QString &script);

// Runs the script through the shell. Returns 1 when the script cannot be opened, else 0.
int runConfigure(const QString &languageCode, const QString &scriptPath = QStringLiteral(":menuconfig.sh"));

#endif // MENUCONFIG_H

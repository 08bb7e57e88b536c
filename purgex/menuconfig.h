// `purgex --configure` and `--unconfigure`: the embedded script that adds purgex to file
// managers' menus, or takes it out again.
#ifndef MENUCONFIG_H
#define MENUCONFIG_H

#include <QString>

enum class MenuAction { Configure, Unconfigure };

// The English label of the entries that empty the Trash.
extern const char emptyTrashLabel[];

// The menu label `source` in every language with a catalogue named by `cataloguePattern` (%1
// the language code) where it is not the English one: one "code=label" line each.
QString menuLabels(const QString &cataloguePattern, const char *source = "Secure remove");

// The text handed to `sh -c`: the variables the script reads, then the script itself.
// The Russian label is added only for the language code "ru"; `labels` and `emptyLabels` are
// menuLabels() of the two labels.
QString configureCommand(const QString &languageCode, const QString &script,
                         MenuAction action = MenuAction::Configure, const QString &labels = QString(),
                         const QString &emptyLabels = QString());

// The text that makes the script write the menu entries that file managers read for every
// user into `folder`, with the labels given (menuLabels()).
QString generateCommand(const QString &labels, const QString &folder, const QString &script,
                        const QString &emptyLabels = QString());

// Runs the script through the shell, then puts our action into Thunar's action file or takes
// it out, one run of the user's at a time. Returns 1 when HOME is not set, the script cannot
// be opened, the lock cannot be had or a step failed, else 0.
int runConfigure(const QString &languageCode, MenuAction action = MenuAction::Configure,
                 const QString &scriptPath = QStringLiteral(":menuconfig.sh"));

#endif // MENUCONFIG_H

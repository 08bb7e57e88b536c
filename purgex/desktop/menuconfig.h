// `purgex --configure` and `--unconfigure`: the embedded script that adds purgex to file
// managers' menus, or takes it out again.
#ifndef MENUCONFIG_H
#define MENUCONFIG_H

#include <QString>

namespace purgex {

enum class MenuAction { Configure, Unconfigure };

// The English labels of the entries that empty the Trash, and that wipe free space.
extern const char emptyTrashLabel[];
extern const char wipeLabel[];

// The menu label `source` in every language with a catalogue named by `cataloguePattern` (%1
// the language code) where it is not the English one: one "code=label" line each.
QString menuLabels(const QString &cataloguePattern, const char *source = "Secure remove", const char *context = "QObject");

// The labels of each entry in every language (menuLabels()): the main one, the Trash's, and
// the one that wipes free space.
struct MenuLabels
{
    QString main;
    QString emptyTrash;
    QString wipe;
    // What the launchers say of themselves, and the words they are found by.
    QString emptyTrashComment;
    QString emptyTrashKeywords;
    QString wipeComment;
    QString wipeKeywords;
    // The launchers' own names, short enough to stand under an icon.
    QString emptyTrashName;
    QString wipeName;

    static MenuLabels fromCatalogues(const QString &cataloguePattern);
};

// The text handed to `sh -c`: the variables the script reads, then the script itself.
// The Russian label is added only for the language code "ru"; `nautilusPython` says that GNOME
// Files loads Python extensions.
QString configureCommand(const QString &languageCode, const QString &script,
                         MenuAction action = MenuAction::Configure, const MenuLabels &labels = {},
                         bool nautilusPython = false);

// The text that makes the script write the menu entries that file managers read for every
// user into `folder`, with the labels given.
QString generateCommand(const MenuLabels &labels, const QString &folder, const QString &script);

// Runs the script through the shell, then puts our action into Thunar's action file or takes
// it out, one run of the user's at a time. Returns 1 when HOME is not set, the script cannot
// be opened, the lock cannot be had or a step failed, else 0.
int runConfigure(const QString &languageCode, MenuAction action = MenuAction::Configure,
                 const QString &scriptPath = QStringLiteral(":menuconfig.sh"));

} // namespace purgex

#endif // MENUCONFIG_H

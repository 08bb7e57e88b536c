// Qt's own words in purgex's windows: the boxes' standard buttons, a box's details button, the
// chooser's buttons, and the direction a language is written in. Listed here for the catalogues
// alone: purgex's carry them too, for the languages Qt has no catalogue of (where both are
// installed, Qt's is consulted first). Every box of purgex shows only these of Qt's words.
#include <QtGlobal>

namespace {

[[maybe_unused]] const char *const qtWords[][2] = {
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    {"QMessageBox", QT_TRANSLATE_NOOP("QMessageBox", "Show Details...")},
    {"QMessageBox", QT_TRANSLATE_NOOP("QMessageBox", "Hide Details...")},
    // "RTL" in a language written from right to left: Qt lays the windows out mirrored.
    {"QGuiApplication", QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION")},
};

} // namespace

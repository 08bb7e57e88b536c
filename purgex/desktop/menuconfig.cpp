#include "desktop/menuconfig.h"

#include "config.h"
#include "desktop/thunaractions.h"
#include "fs/fd.h"
#include "fs/programrunner.h"
#include "fs/userfile.h"
#include "removal/removalflow.h"
#include "text/console.h"
#include "text/shown.h"
#include "text/languagesetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTranslator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The script and the extension's source are embedded in the library: linked in only once
// something asks for them. Outside any namespace, as Qt's macro must be.
static void loadResources()
{
    Q_INIT_RESOURCE(menuconfig);
}

namespace purgex {

namespace {

// The words of this file, in a translation context of their own.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(MenuConfig)
};

// Translations and paths are outside input: as one single-quoted shell word, each can run nothing.
QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

QString assignment(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1Char('=') + shellQuoted(value) + QLatin1Char(' ');
}

// Each assignment ends with a blank, so that the script's "#!" line reads as a comment.
const char commandAndLabel[] = "Command=purgex LabelEn=\"Secure remove\" ";
// What each file manager's line says, %1 the label and %2 the file manager: handed to the
// script, and said by the Thunar step here.
const char *const addedText = QT_TRANSLATE_NOOP("MenuConfig", "%1 added to %2");
const char *const addedRestartText = QT_TRANSLATE_NOOP("MenuConfig", "%1 added to %2 (restart %2 to see it)");
const char *const addedQuitText = QT_TRANSLATE_NOOP("MenuConfig", "%1 added to %2 (run \"nautilus -q\" to load it)");
const char *const presentText = QT_TRANSLATE_NOOP("MenuConfig", "%1 is already in %2");
const char *const removedText = QT_TRANSLATE_NOOP("MenuConfig", "%1 removed from %2");
const char *const failedText = QT_TRANSLATE_NOOP("MenuConfig", "%1 could not be changed in %2");
// The same for the launchers in the desktop's application menu, %1 the launcher's name.
const char *const addedToMenuText = QT_TRANSLATE_NOOP("MenuConfig", "%1 added to the application menu");
const char *const presentInMenuText = QT_TRANSLATE_NOOP("MenuConfig", "%1 is already in the application menu");
const char *const removedFromMenuText = QT_TRANSLATE_NOOP("MenuConfig", "%1 removed from the application menu");
const char *const failedInMenuText = QT_TRANSLATE_NOOP("MenuConfig", "%1 could not be changed in the application menu");
// How long a run waits for another one to finish.
constexpr int lockWaitMs = 5000;

// The source of GNOME Files' extension, for the script to fill in.
QString nautilusTemplate()
{
    loadResources();
    QFile source(QStringLiteral(":purgex-menu.py"));
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

// What every entry starts, and the extension's source that the script fills in with it.
QString installedAssignments()
{
    return assignment("Program", QLatin1String(PURGEX_PROGRAM)) + assignment("NautilusTemplate", nautilusTemplate());
}

// Whether GNOME Files loads extensions written in Python here (python3-nautilus).
bool loadsPythonExtensions()
{
    for (const QString &libraries : {QStringLiteral("/usr/lib"), QStringLiteral("/usr/lib64")}) {
        const QString loader = QStringLiteral("/nautilus/extensions-4/libnautilus-python.so");
        if (QFileInfo::exists(libraries + loader))
            return true;
        for (const QString &architecture : QDir(libraries).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QFileInfo::exists(libraries + QLatin1Char('/') + architecture + loader))
                return true;
        }
    }
    return false;
}

// The label in the user's language, from the catalogue installed for it.
QString localLabel()
{
    return QObject::tr("Secure remove");
}

// Whether a catalogue's file name gives a language code that may stand in a key ("de", "pt_BR").
bool isLanguageCode(const QString &code)
{
    static const QRegularExpression valid(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return valid.match(code).hasMatch();
}

// The user's configuration folder; a relative XDG_CONFIG_HOME is ignored, as the XDG
// base-directory rules say.
QString configHome()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    return configured.startsWith(QLatin1Char('/')) ? configured : qEnvironmentVariable("HOME") + QStringLiteral("/.config");
}

QString lockFailure(const QString &why)
{
    return Words::tr("The menus of the file managers were left as they are: %1").arg(why);
}

QString pathError(const QString &path, int error)
{
    return path + QStringLiteral(": ") + displayError(error);
}

// A folder that is the user's alone: a real folder (no link is followed to it), theirs, that
// no one else may enter. Nothing held when it is none.
UniqueFd openPrivateFolder(const QByteArray &path)
{
    UniqueFd fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status;
    if (fd && ::fstat(fd.get(), &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0)
        return fd;
    return UniqueFd();
}

// Serialises the runs of one user: a lock file that only that user can create and open, in
// the runtime folder when it is theirs alone, else in a folder of the program's own in their
// configuration folder. Returns the held lock, or nothing with `error` set.
UniqueFd takeLock(QString *error)
{
    QByteArray path = qgetenv("XDG_RUNTIME_DIR");
    UniqueFd folder = openPrivateFolder(path);
    if (!folder) {
        const QString config = configHome();
        path = QFile::encodeName(config) + "/harbinox";
        QDir().mkpath(config);
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            *error = lockFailure(pathError(QFile::decodeName(path), errno));
            return UniqueFd();
        }
        folder = openPrivateFolder(path);
        if (!folder) {
            *error = lockFailure(Words::tr("%1 is not a folder of yours alone").arg(QFile::decodeName(path)));
            return UniqueFd();
        }
    }
    const char name[] = "purgex-menus.lock";
    UniqueFd fd(::openat(folder.get(), name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
    const int openError = errno;
    struct stat status;
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        *error = lockFailure(pathError(QFile::decodeName(path + '/' + name), !fd ? openError : EPERM));
        return UniqueFd();
    }
    for (int waited = 0; ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0; waited += 100) {
        if (errno != EWOULDBLOCK || waited >= lockWaitMs) {
            *error = lockFailure(errno == EWOULDBLOCK ? Words::tr("another run is still changing them") : displayError(errno));
            return UniqueFd();
        }
        ::usleep(100 * 1000);
    }
    return fd;
}

// A new action file: Thunar's own default actions, so that the user keeps them, or none.
QByteArray newThunarDocument()
{
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (const QString &folder : dirs.split(QLatin1Char(':'))) {
        QFile system(folder + QStringLiteral("/Thunar/uca.xml"));
        if (folder.startsWith(QLatin1Char('/')) && system.open(QIODevice::ReadOnly))
            return system.readAll();
    }
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n");
}


// Thunar's custom actions: our element put in or taken out of uca.xml, where a link points
// if it is one. Returns 1 when that failed.
int updateThunar(MenuAction action, const QString &label)
{
    const bool put = action == MenuAction::Configure;
    if (put && findProgram(QByteArrayLiteral("thunar")).isEmpty())
        return 0;
    const QString thunar = QStringLiteral("Thunar");
    auto failed = [&](const QString &why) {
        printLine(Words::tr(failedText).arg(label, thunar));
        printError(why);
        return 1;
    };
    const QByteArray file = QFile::encodeName(configHome() + QStringLiteral("/Thunar/uca.xml"));
    const QByteArray target = followLinks(file);
    if (target.isEmpty())
        return failed(pathError(QFile::decodeName(file), errno));
    const QString shown = QFile::decodeName(target);

    QByteArray document;
    QFile current(shown);
    const bool exists = current.exists();
    if (exists) {
        if (!current.open(QIODevice::ReadOnly))
            return failed(shown + QStringLiteral(": ") + current.errorString());
        document = current.readAll();
    }
    if (document.trimmed().isEmpty()) {
        if (!put)
            return 0;
        document = newThunarDocument();
    }
    // Both of our elements, one edit after the other; said as one, under the main label.
    ThunarEdit edit;
    edit.document = document;
    for (const ThunarEntry &entry : {thunarEntry(label, QLatin1String(PURGEX_PROGRAM)),
                                     thunarWipeEntry(Words::tr(wipeLabel), QLatin1String(PURGEX_PROGRAM))}) {
        const ThunarEdit step = editThunarActions(edit.document, put, entry);
        switch (step.result) {
        case ThunarEdit::Malformed:
            return failed(Words::tr("%1 is not well-formed (%2): it was left as it is.").arg(shown, step.error));
        case ThunarEdit::Refused:
            return failed(Words::tr("%1 can't be edited safely (%2): it was left as it is.").arg(shown, step.error));
        case ThunarEdit::Added:
        case ThunarEdit::Removed:
            edit = step;
            break;
        default:
            if (edit.result == ThunarEdit::Unchanged)
                edit.result = step.result;
            break;
        }
    }
    if (edit.result == ThunarEdit::Present) {
        printLine(Words::tr(presentText).arg(label, thunar));
        return 0;
    }
    if (edit.result == ThunarEdit::Unchanged)
        return 0;
    // A file the user made read-only stays as it is.
    if (exists && !(current.permissions() & QFileDevice::WriteOwner))
        return failed(Words::tr("%1 is read-only: it was left as it is.").arg(shown));
    QDir().mkpath(QFileInfo(shown).absolutePath());
    if (!replaceFile(target, edit.document))
        return failed(pathError(shown, errno));
    printLine(Words::tr(put ? addedRestartText : removedText).arg(label, thunar));
    return 0;
}

} // namespace

const char emptyTrashLabel[] = QT_TRANSLATE_NOOP("MenuConfig", "Securely empty Trash");
const char wipeLabel[] = QT_TRANSLATE_NOOP("MenuConfig", "Securely wipe free space");

// The launchers' texts, in English as the script has them.
const char emptyTrashCommentText[] =
    QT_TRANSLATE_NOOP("MenuConfig", "Overwrite everything in the Trash and remove it, so that it can't be read back");
const char emptyTrashKeywordsText[] = QT_TRANSLATE_NOOP("MenuConfig", "shred;erase;wipe;secure;delete;remove;trash;");
const char wipeCommentText[] =
    QT_TRANSLATE_NOOP("MenuConfig", "Overwrite the free space of a file system, so that removed files can't be read back");
const char wipeKeywordsText[] = QT_TRANSLATE_NOOP("MenuConfig", "shred;erase;wipe;secure;overwrite;free space;disk;");
// Their names, shown under their icons in an application grid: a dozen letters or so, no more.
const char emptyTrashNameText[] = QT_TRANSLATE_NOOP("MenuConfig", "Shred Trash");
const char wipeNameText[] = QT_TRANSLATE_NOOP("MenuConfig", "Wipe Free Space");

MenuLabels MenuLabels::fromCatalogues(const QString &cataloguePattern)
{
    const auto labels = [&cataloguePattern](const char *source) { return menuLabels(cataloguePattern, source, "MenuConfig"); };
    return {menuLabels(cataloguePattern),     labels(emptyTrashLabel),        labels(wipeLabel),
            labels(emptyTrashCommentText),   labels(emptyTrashKeywordsText), labels(wipeCommentText),
            labels(wipeKeywordsText),        labels(emptyTrashNameText),     labels(wipeNameText)};
}

namespace {

// The launchers' texts of every catalogue, as the script reads them.
QString launcherAssignments(const MenuLabels &labels)
{
    return assignment("EmptyComments", labels.emptyTrashComment) + assignment("EmptyKeywords", labels.emptyTrashKeywords)
           + assignment("WipeComments", labels.wipeComment) + assignment("WipeKeywords", labels.wipeKeywords)
           + assignment("EmptyNames", labels.emptyTrashName) + assignment("WipeNames", labels.wipeName);
}

} // namespace

QString menuLabels(const QString &cataloguePattern, const char *source, const char *context)
{
    const QFileInfo pattern(cataloguePattern);
    const QString before = pattern.fileName().section(QStringLiteral("%1"), 0, 0);
    const QString after = pattern.fileName().section(QStringLiteral("%1"), 1);
    const QDir folder = pattern.absoluteDir();
    QStringList lines;
    for (const QString &file : folder.entryList({before + QLatin1Char('*') + after}, QDir::Files, QDir::Name)) {
        const QString code = file.mid(before.size(), file.size() - before.size() - after.size());
        QTranslator catalogue;
        if (!isLanguageCode(code) || !catalogue.load(folder.filePath(file)))
            continue;
        const QString label = catalogue.translate(context, source);
        if (!label.isEmpty() && label != QLatin1String(source))
            lines.append(code + QLatin1Char('=') + label);
    }
    return lines.join(QLatin1Char('\n'));
}

QString configureCommand(const QString &languageCode, const QString &script, MenuAction action, const MenuLabels &labels,
                         bool nautilusPython)
{
    QString command = QLatin1String(commandAndLabel);
    if (languageCode == QLatin1String("ru"))
        command += assignment("LabelRu", QObject::tr("Secure remove"));
    command += assignment("LabelLocal", localLabel());
    command += assignment("Labels", labels.main);
    command += action == MenuAction::Configure ? QStringLiteral("Action=configure ") : QStringLiteral("Action=unconfigure ");
    command += assignment("Added", Words::tr(addedText));
    command += assignment("AddedRestart", Words::tr(addedRestartText));
    command += assignment("AddedQuit", Words::tr(addedQuitText));
    command += assignment("Present", Words::tr(presentText));
    command += assignment("Removed", Words::tr(removedText));
    command += assignment("Failed", Words::tr(failedText));
    command += assignment("EmptyLabels", labels.emptyTrash);
    command += assignment("AddedMenu", Words::tr(addedToMenuText));
    command += assignment("PresentMenu", Words::tr(presentInMenuText));
    command += assignment("RemovedMenu", Words::tr(removedFromMenuText));
    command += assignment("FailedMenu", Words::tr(failedInMenuText));
    command += assignment("WipeLabelLocal", Words::tr(wipeLabel));
    command += assignment("WipeLabels", labels.wipe);
    command += launcherAssignments(labels);
    command += assignment("EmptyNameLocal", Words::tr(emptyTrashNameText));
    command += assignment("WipeNameLocal", Words::tr(wipeNameText));
    if (nautilusPython)
        command += QStringLiteral("NautilusPython=yes ");
    return command + installedAssignments() + script;
}

QString generateCommand(const MenuLabels &labels, const QString &folder, const QString &script)
{
    return QLatin1String(commandAndLabel) + assignment("Labels", labels.main) + assignment("EmptyLabels", labels.emptyTrash)
           + assignment("WipeLabels", labels.wipe) + launcherAssignments(labels) + QStringLiteral("Action=generate ")
           + assignment("Target", folder) + installedAssignments() + script;
}

int runConfigure(const QString &languageCode, MenuAction action, const QString &scriptPath)
{
    if (qEnvironmentVariableIsEmpty("HOME")) {
        printError(Words::tr("HOME is not set: the menus of the file managers were left as they are."));
        return 1;
    }
    loadResources();
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return 1;
    QString error;
    const UniqueFd lock = takeLock(&error);
    if (!lock) {
        printError(error);
        return 1;
    }
    const QString command = configureCommand(languageCode, QString::fromUtf8(script.readAll()), action,
                                             MenuLabels::fromCatalogues(applicationCataloguePattern),
                                             loadsPythonExtensions());
    // Whatever the script and its tools say reaches our own output.
    int status = runProgram(QByteArrayLiteral("sh"), {QByteArrayLiteral("-c"), QFile::encodeName(command)}) == 0 ? 0 : 1;
    status |= updateThunar(action, localLabel());
    return status;
}

} // namespace purgex

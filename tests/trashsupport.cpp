/*
 * Prepares a private home with a filled Trash, and files outside it whose survival can be checked.
 * A test makes a TrashHome, mounts a tmpfs if it needs one, and only then calls fill(), since a
 * mount on the home would hide what was already there. The victims' table is shared by
 * makeVictims() and checkVictims(), so both agree on names and contents. runShell() and
 * checkVictims() report through Qt Test macros, which leave only the helper itself: the calling
 * test goes on with the failure recorded.
 */
#include "trashsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Members are built in the order of their declaration, so `dir` exists before the others take
// paths from it. They go in reverse: HOME is restored and the mounts are undone before `dir`
// removes its folder.
TrashHome::TrashHome()
    : stub(dir.filePath(QStringLiteral("log")))
    , home(dir.filePath(QStringLiteral("home")))
    , outside(dir.filePath(QStringLiteral("outside")))
    , homeOverride(home)
{
    QDir().mkpath(home);
}

bool TrashHome::mountTmpfs(const char *options)
{
    if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(home).constData(), "tmpfs", 0, options) != 0)
        return false;
    // Set only after the mount succeeded, so the guard has nothing to undo otherwise.
    mounted.target = QFile::encodeName(home);
    return true;
}

bool TrashHome::mountVolume(const char *options)
{
    // Set even when the mount then fails, so the result tells whether there is a volume, not this
    // field.
    volume = QFile::encodeName(dir.filePath(QStringLiteral("volume")));
    if (::geteuid() != 0 || !QDir().mkpath(QFile::decodeName(volume))
        || ::mount("tmpfs", volume.constData(), "tmpfs", 0, options) != 0)
        return false;
    volumeMounted.target = volume;
    return true;
}

void TrashHome::fill()
{
    // `trash` is empty until fill() has run.
    trash = QFile::encodeName(home) + "/.local/share/Trash";
    for (const char *folder : {"/files/tree/inner", "/info"})
        QDir().mkpath(QFile::decodeName(trash + folder));
    for (const QByteArray &name : {QByteArray("a b"), QByteArray("new\nline"), QByteArray("zz last")})
        writeRawFile(trash + "/files/" + name);
    writeRawFile(trash + "/files/tree/inner/leaf");
    for (const QByteArray &name : {QByteArray("a b"), QByteArray("new\nline"), QByteArray("tree"), QByteArray("zz last"),
                                   QByteArray("gone")})
        writeRawFile(trash + "/info/" + name + ".trashinfo", "[Trash Info]\nPath=/home/someone/" + name + "\n");
    // The second entry names, percent-encoded, a folder that is not made here, so the cache holds
    // one stale line beside the valid name "tree".
    writeRawFile(trash + "/directorysizes", "4 1700000000000 tree\n8 1700000000000 gone%20folder\n");
}

void runShell(const QByteArray &script, const QByteArray &trash, const QString &outside)
{
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("T"), QFile::decodeName(trash));
    environment.insert(QStringLiteral("O"), outside);
    shell.setProcessEnvironment(environment);
    // With -e the shell stops at the first command that fails, so the exit code checked below
    // covers the steps before the last one too.
    shell.start(QStringLiteral("sh"), {QStringLiteral("-ec"), QString::fromUtf8(script)});
    QVERIFY(shell.waitForFinished());
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
}

namespace {
const QMap<QString, QByteArray> victims = {{QStringLiteral("victim/a b"), "the user's own a b"},
                                           {QStringLiteral("victim/zz last"), "the user's own zz last"},
                                           {QStringLiteral("victim/a b.trashinfo"), "the user's own record"},
                                           {QStringLiteral("victim/tree/inner/leaf"), "the user's own leaf"}};
} // namespace

void makeVictims(const QString &outside)
{
    for (auto it = victims.cbegin(); it != victims.cend(); ++it) {
        QDir().mkpath(QFileInfo(outside + QLatin1Char('/') + it.key()).path());
        writeFile(outside + QLatin1Char('/') + it.key(), it.value());
    }
}

void checkVictims(const QString &outside)
{
    // A victim that has been removed reads as empty and so differs, as none of the contents is
    // empty.
    for (auto it = victims.cbegin(); it != victims.cend(); ++it)
        QCOMPARE(readFile(outside + QLatin1Char('/') + it.key()), it.value());
}

bool buildLayout(const QString &base, const QStringList &layout, uid_t uid)
{
    for (const QString &step : layout) {
        // Words are split at single blanks, so no path may contain one. With uid 1000, ".Trash/U"
        // becomes ".Trash/1000" and ".Trash-U" becomes ".Trash-1000". A "U" that begins the path
        // stays as it is.
        QStringList words = step.split(QLatin1Char(' '));
        // Only in the part given: the test's folder may hold a "-U" of its own.
        const QByteArray path = QFile::encodeName(base) + '/'
                                + QFile::encodeName(words.at(1))
                                      .replace("/U", "/" + QByteArray::number(uid))
                                      .replace("-U", "-" + QByteArray::number(uid));
        if (words.at(0) == QLatin1String("dir")) {
            // mkdir() makes one level only, so a layout must list parents before their children.
            if (::mkdir(path.constData(), 0700) != 0)
                return false;
            // The group stays as it was, which is what -1 asks for.
            if (words.size() > 3 && ::chown(path.constData(), words.at(3).toUInt(), gid_t(-1)) != 0)
                return false;
            // The mode is read as octal, and set by chmod() because the umask would take bits from
            // the one given to mkdir().
            if (words.size() > 2 && ::chmod(path.constData(), mode_t(words.at(2).toUInt(nullptr, 8))) != 0)
                return false;
        } else if (words.at(0) == QLatin1String("file")) {
            writeRawFile(path);
        } else if (::symlink(QFile::encodeName(base + QLatin1Char('/') + words.at(2)).constData(), path.constData()) != 0) {
            return false;
        }
    }
    return true;
}

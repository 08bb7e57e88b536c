// Depth-first removal: files go through shred, emptied folders are removed,
// the first failure or a cancel stops the walk.
#include "shredthread.h"

#include "programrunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// shred would read a relative name that begins with a dash as options.
QString shredOperand(const QString &path)
{
    return path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
}

// The folder's entry names, ordered as QDir orders them by name ignoring case: lower-cased
// names compared by UTF-16 code unit. Hidden and system entries are listed too, or the
// folder could never be emptied. QDir::entryList would also keep a QFileInfo per entry
// for as long as the walk stays in the folder; names alone take a fraction of that.
QStringList listing(const QString &path)
{
    std::vector<std::pair<QString, QString>> keyed;
    QDirIterator it(path, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        keyed.emplace_back(name.toLower(), name);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    names.reserve(int(keyed.size()));
    for (auto &entry : keyed)
        names.append(std::move(entry.second));
    return names;
}

} // namespace

ShredThread::ShredThread(const QString &path, QObject *parent)
    : QThread(parent)
    , m_path(path)
{
}

ShredThread::~ShredThread() = default;

int ShredThread::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

QString ShredThread::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_message;
}

void ShredThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_state = Cancelled;
    m_message = QString();
}

void ShredThread::run()
{
    shredPath(m_path);
}

bool ShredThread::isOk() const
{
    return state() == Ok;
}

void ShredThread::shredPath(const QString &path)
{
    if (!isOk())
        return;

    QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        removeFolder(path, info);
    else
        removeFile(path, info);
}

void ShredThread::removeFile(const QString &path, QFileInfo &info)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    const bool present = ::lstat(native.constData(), &status) == 0;

    int result;
    if (present && (!S_ISREG(status.st_mode) || status.st_nlink > 1)) {
        // Never hand shred anything but a file's last name: it would follow a
        // link, block on a pipe, write to a device, or destroy the data that
        // another name of the same file still holds. Such entries are unlinked.
        result = ::unlink(native.constData()) == 0 ? 0 : 1;
    } else {
        result = runProgram(QStringLiteral("shred"),
                            {QStringLiteral("-u"), QStringLiteral("-z"), QStringLiteral("-n 3"),
                             shredOperand(path)});
    }
    if (result != 0)
        recordFailure(false, info);
}

void ShredThread::removeFolder(const QString &path, QFileInfo &info)
{
    const QDir dir(path);
    for (const QString &name : listing(path))
        shredPath(dir.absoluteFilePath(name));

    if (!isOk())
        return;
    if (!QDir().rmdir(path))
        recordFailure(true, info);
}

void ShredThread::recordFailure(bool folder, QFileInfo &info)
{
    QMutexLocker lock(&m_mutex);
    m_state = Failed;
    // The message is rich text; the path is escaped so that it shows as it is.
    const QString where = info.absoluteFilePath().toHtmlEscaped();
    m_message = folder ? tr("Can't remove folder %1").arg(where) : tr("Can't remove file %1").arg(where);
    info.refresh();
    if (!info.isWritable())
        m_message += tr("<br> Not enough permissions");
}

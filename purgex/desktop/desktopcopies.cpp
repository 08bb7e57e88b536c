#include "desktop/desktopcopies.h"

#include "desktop/copiessurvey.h"
#include "desktop/copieswork.h"
#include "desktop/fileuri.h"
#include "fs/basefolders.h"
#include "fs/folderlisting.h"
#include "fs/folderprobe.h"
#include "fs/paths.h"
#include "fs/statx.h"
#include "text/shown.h"

#include <QObject>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace purgex {

namespace {

const QByteArray listName = QByteArrayLiteral("recently-used.xbel");
// Larger than any list GTK keeps, or any record KDE writes: no such file is read.
constexpr qint64 maxListSize = 64 * 1024 * 1024;
constexpr qint64 maxRecordSize = 64 * 1024;

// The whole of a regular file no larger than `limit`, read through a handle of its own: `name`
// in `folder`, a link followed only with `follow`. Without `follow` it must be the user's own.
// `fd`, where given, gets the handle, open for writing too; `opened` its status.
bool readWhole(int folder, const QByteArray &name, qint64 limit, QByteArray *contents, bool follow = false,
               int *fd = nullptr, struct statx *opened = nullptr)
{
    struct statx status;
    const int file = ::openat(folder, name.constData(),
                              (fd ? O_RDWR : O_RDONLY) | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return false;
    if (!lookUp(file, &status) || !S_ISREG(status.stx_mode) || (!follow && status.stx_uid != ::geteuid())
        || qint64(status.stx_size) > limit) {
        ::close(file);
        errno = EPERM;
        return false;
    }
    contents->resize(int(status.stx_size));
    qint64 done = 0;
    while (done < contents->size()) {
        const ssize_t count = ::pread(file, contents->data() + done, size_t(contents->size() - done), off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += count;
    }
    contents->truncate(int(done));
    if (opened)
        *opened = status;
    if (fd)
        *fd = file;
    else
        ::close(file);
    return true;
}

// Why GTK's list, whose status is `status`, is not ours to rewrite; None when it is.
DesktopCopies::ListProblem problemOf(const struct statx &status)
{
    using Problem = DesktopCopies::ListProblem;
    if (S_ISLNK(status.stx_mode))
        return Problem::Link;
    if (!S_ISREG(status.stx_mode))
        return Problem::NotAFile;
    if (status.stx_uid != ::geteuid())
        return Problem::OtherUsers;
    if (qint64(status.stx_size) > maxListSize)
        return Problem::TooLarge;
    if (status.stx_nlink != 1)
        return Problem::OtherNames;
    if (!(status.stx_mode & S_IWUSR))
        return Problem::ReadOnly;
    return Problem::None;
}

QString problemText(DesktopCopies::ListProblem problem, const QString &list, int error)
{
    using Problem = DesktopCopies::ListProblem;
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Link:
        return DesktopCopies::tr("The list of recent files %1 is a link: it is left as it is, and may still name what is "
                           "removed.").arg(list);
    case Problem::OtherUsers:
        return DesktopCopies::tr("The list of recent files %1 belongs to another user: it is left as it is, and may still "
                           "name what is removed.").arg(list);
    case Problem::TooLarge:
        return DesktopCopies::tr("The list of recent files %1 is larger than %2: it is left as it is, and may still name what "
                           "is removed.").arg(list, displaySize(maxListSize));
    case Problem::NotAFile:
        return DesktopCopies::tr("The list of recent files %1 is not a plain file: it is left as it is, and may still name "
                           "what is removed.").arg(list);
    case Problem::Unreadable:
        return DesktopCopies::tr("The list of recent files %1 can't be read (%2): it is left as it is, and may still name "
                           "what is removed.").arg(list, QString::fromLocal8Bit(::strerror(error)));
    case Problem::Damaged:
        return DesktopCopies::tr("The list of recent files %1 is damaged: it is left as it is, and may still name what is "
                           "removed.").arg(list);
    case Problem::ReadOnly:
        return DesktopCopies::tr("The list of recent files %1 is read-only: it is left as it is, and may still name what is "
                           "removed.").arg(list);
    case Problem::OtherNames:
        return DesktopCopies::tr("The list of recent files %1 has other names: it is left as it is, and may still name what "
                           "is removed.").arg(list);
    }
    return QString();
}

// KDE's escapes in a value: "\s", "\t", "\n", "\r", "\\" and "\xHH".
QByteArray unescaped(const QByteArray &value)
{
    QByteArray plain;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c != '\\' || i + 1 == value.size()) {
            plain.append(c);
            continue;
        }
        const char next = value.at(++i);
        switch (next) {
        case 's': plain.append(' '); break;
        case 't': plain.append('\t'); break;
        case 'n': plain.append('\n'); break;
        case 'r': plain.append('\r'); break;
        case 'x':
            if (i + 2 < value.size()) {
                bool ok = false;
                const int byte = value.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) {
                    plain.append(char(byte));
                    i += 2;
                    break;
                }
            }
            plain.append("\\x");
            break;
        default: plain.append(next); break;
        }
    }
    return plain;
}

// The value with "$$" as "$", and "$NAME" and "${NAME}" as the environment has them, as KDE reads
// a path. A null array for "$(...)", whose value only running a command would give.
QByteArray expanded(const QByteArray &value)
{
    QByteArray result;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) != '$' || i + 1 == value.size()) {
            result.append(value.at(i));
            continue;
        }
        const char next = value.at(i + 1);
        if (next == '$') {
            result.append('$');
            ++i;
        } else if (next == '(') {
            return QByteArray();
        } else {
            const bool braced = next == '{';
            int end = i + (braced ? 2 : 1);
            while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value.at(end))) || value.at(end) == '_'))
                ++end;
            const QByteArray name = value.mid(i + (braced ? 2 : 1), end - i - (braced ? 2 : 1));
            if (name.isEmpty() || (braced && (end == value.size() || value.at(end) != '}'))) {
                result.append('$');
                continue;
            }
            result.append(qgetenv(name.constData()));
            i = braced ? end : end - 1;
        }
    }
    return result;
}

// The local path of a record's address once expanded: a "file:" URI (with "//" or, as KDE
// writes a path it put "$HOME" in, without), or a path.
QByteArray localPathOf(const QByteArray &address)
{
    QByteArray path = address;
    if (address.startsWith("file:")) {
        const QByteArray rest = address.mid(5);
        path = pathOfFileUri(rest.startsWith("//") ? address : "file://" + rest);
    }
    return path.startsWith('/') ? cleanAbsolutePath(path) : QByteArray();
}

bool isUnder(const QByteArray &path, const QByteArray &folder)
{
    return path.size() > folder.size() && path.startsWith(folder) && (path.at(folder.size()) == '/' || folder == "/");
}

} // namespace

bool DesktopCopies::Found::add(const Copy &copy)
{
    const QPair<const HeldFolder *, QByteArray> key(copy.folder.get(), copy.name);
    if (m_seen.contains(key))
        return false;
    m_seen.insert(key);
    copies.push_back(copy);
    return true;
}

DesktopCopies::DesktopCopies(const QByteArray &cacheHome, const QByteArray &dataHome, int answerMs)
{
    QList<QByteArray> homes;
    for (const QByteArray &home : {cacheHome, dataHome}) {
        if (home.startsWith('/'))
            homes.append(home);
    }
    FolderProbe probe(homes);
    for (const FolderProbe::Folder &home : probe.collect(answerMs)) {
        const bool cache = home.path == cacheHome;
        if (!home.answered) {
            m_unreached.append({home.path, cache ? Unreached::CacheHome : Unreached::DataHome, Unreached::NoAnswer});
            continue;
        }
        if (!home.held)
            continue;
        if (cache) {
            holdThumbnails(home.held);
        } else {
            m_dataFolder = home.held;
            readList();
            m_recentFolder = openChild(m_dataFolder, "RecentDocuments", Unreached::RecentDocuments);
            readRecentDocuments();
        }
    }
}

std::shared_ptr<DesktopCopies> DesktopCopies::ofCurrentUser()
{
    // A home that did not answer when we started is not asked again.
    const BaseFolders::Folder cache = BaseFolders::cache();
    const BaseFolders::Folder data = BaseFolders::data();
    auto copies = std::make_shared<DesktopCopies>(cache.answered ? cache.path : QByteArray(),
                                                  data.answered ? data.path : QByteArray());
    if (!cache.answered)
        copies->m_unreached.append({cache.path, Unreached::CacheHome, Unreached::NoAnswer});
    if (!data.answered)
        copies->m_unreached.append({data.path, Unreached::DataHome, Unreached::NoAnswer});
    return copies;
}

QStringList DesktopCopies::notes(const RemovalTargets &targets) const
{
    Q_UNUSED(targets)
    const QString list = listProblemText();
    return unreachedText() + (list.isEmpty() ? QStringList() : QStringList(list));
}

std::unique_ptr<RemovalCompanion::Survey> DesktopCopies::survey() const
{
    return isEmpty() ? nullptr : std::make_unique<CopiesSurvey>(*this);
}

std::unique_ptr<RemovalCompanion::Work> DesktopCopies::work(const RemovalTargets &targets) const
{
    // What can't be reached is said even when nothing else is here.
    return std::make_unique<CopiesWork>(*this, targets);
}

QString DesktopCopies::copiesText(int thumbnails, int recentRecords)
{
    const QString shown = tr("%Ln thumbnail(s)", nullptr, thumbnails);
    const QString listed = tr("%Ln record(s) of recent files", nullptr, recentRecords);
    if (thumbnails && recentRecords)
        return tr("%1 and %2").arg(shown, listed);
    return thumbnails ? shown : recentRecords ? listed : QString();
}

DesktopCopies::Listing DesktopCopies::listThumbnails() const
{
    Listing listing(m_thumbnailFolders.size());
    for (size_t i = 0; i < m_thumbnailFolders.size(); ++i) {
        FolderListing names;
        if (!names.read(m_thumbnailFolders[i]->fd(), FolderListing::Order::AsStored))
            continue;
        listing[i].reserve(names.size());
        for (int name = 0; name < names.size(); ++name)
            listing[i].insert(QByteArray(names.at(name)));
    }
    return listing;
}

HeldFolderPointer DesktopCopies::openChild(const HeldFolderPointer &folder, const QByteArray &name, Unreached::Kind kind)
{
    if (!folder)
        return nullptr;
    if (HeldFolderPointer child = folder->openChild(name))
        return child;
    // Not followed, and not passed over in silence: what it leads to may show the removed file.
    const int error = errno;
    struct statx status;
    if (lookUp(folder->fd(), name.constData(), &status)) {
        if (S_ISLNK(status.stx_mode))
            m_unreached.append({folder->pathOf(name), kind, Unreached::Link});
        else if (error == EXDEV && S_ISDIR(status.stx_mode))
            m_unreached.append({folder->pathOf(name), kind, Unreached::OtherFileSystem});
    }
    return nullptr;
}

void DesktopCopies::holdThumbnails(const HeldFolderPointer &cache)
{
    // Only the folders are held: a cache holds many thumbnails, each looked up by its name
    // when wanted.
    const HeldFolderPointer thumbnails = openChild(cache, "thumbnails", Unreached::Thumbnails);
    for (const char *size : {"normal", "large", "x-large", "xx-large"}) {
        if (HeldFolderPointer folder = openChild(thumbnails, size, Unreached::Thumbnails))
            m_thumbnailFolders.push_back(std::move(folder));
    }
    // A thumbnailer that failed leaves a thumbnail of its own name there.
    const HeldFolderPointer failed = openChild(thumbnails, "fail", Unreached::Thumbnails);
    FolderListing makers;
    if (!failed || !makers.read(failed->fd()))
        return;
    for (int i = 0; i < makers.size(); ++i) {
        const unsigned char type = makers.typeAt(i);
        if (type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN) {
            if (HeldFolderPointer folder = openChild(failed, makers.at(i), Unreached::Thumbnails))
                m_thumbnailFolders.push_back(std::move(folder));
        }
    }
}

HeldEntry DesktopCopies::Copy::lookUp() const
{
    struct statx status;
    const HeldEntry entry = HeldEntry::lookUp(folder, name, &status);
    if (entry.isNull() || !(S_ISLNK(status.stx_mode) || (S_ISREG(status.stx_mode) && status.stx_uid == ::geteuid())))
        return HeldEntry();
    return entry;
}

void DesktopCopies::readList()
{
    struct statx status;
    if (!lookUp(m_dataFolder->fd(), listName.constData(), &status)) {
        // None is no problem; one that can't be looked at is.
        if (errno != ENOENT) {
            m_listProblem = ListProblem::Unreadable;
            m_listError = errno;
        }
        return;
    }
    m_listProblem = problemOf(status);
    // Whatever keeps it as it is, what it names is read where it can be: what stays in it is
    // then known.
    QByteArray xbel;
    if (m_listProblem == ListProblem::TooLarge || m_listProblem == ListProblem::NotAFile)
        return;
    const bool anyones = m_listProblem == ListProblem::Link || m_listProblem == ListProblem::OtherUsers;
    if (!readWhole(m_dataFolder->fd(), listName, maxListSize, &xbel, anyones)) {
        if (m_listProblem == ListProblem::None) {
            m_listProblem = ListProblem::Unreadable;
            m_listError = errno;
        }
        return;
    }
    bool damaged = false;
    for (const QByteArray &path : listedPaths(xbel, &damaged))
        ++m_listed[path];
    if (damaged && m_listProblem == ListProblem::None)
        m_listProblem = ListProblem::Damaged;
}

void DesktopCopies::readRecentDocuments()
{
    eachRecord([this](const QByteArray &name, const QList<QByteArray> &paths) {
        for (const QByteArray &path : paths)
            m_recent[path].append(int(m_records.size()));
        m_records.push_back({m_recentFolder, name, Copy::RecentDocument});
    });
}

void DesktopCopies::eachRecord(const std::function<void(const QByteArray &, const QList<QByteArray> &)> &take) const
{
    FolderListing names;
    if (!m_recentFolder || !names.read(m_recentFolder->fd(), FolderListing::Order::AsStored))
        return;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name(names.at(i));
        QByteArray record;
        if (!name.endsWith(".desktop") || !readWhole(m_recentFolder->fd(), name, maxRecordSize, &record))
            continue;
        const QList<QByteArray> paths = recordedPaths(record);
        if (!paths.isEmpty())
            take(name, paths);
    }
}

std::vector<DesktopCopies::Copy> DesktopCopies::recordsNow(const std::function<bool(const QByteArray &)> &goes) const
{
    std::vector<Copy> records;
    eachRecord([&](const QByteArray &name, const QList<QByteArray> &paths) {
        if (std::any_of(paths.cbegin(), paths.cend(), goes))
            records.push_back({m_recentFolder, name, Copy::RecentDocument});
    });
    return records;
}

QList<QByteArray> DesktopCopies::recordedPaths(const QByteArray &record)
{
    bool inEntry = false;
    for (QByteArray line : record.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const int equals = line.indexOf('=');
        if (!inEntry || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        if (key != "URL" && key != "URL[$e]")
            continue;
        // KDE reads the address as a path, its variables expanded; a dollar sign of the name
        // stands there doubled twice, once for the record and once for the path.
        const QByteArray once = expanded(unescaped(line.mid(equals + 1).trimmed()));
        QList<QByteArray> paths;
        for (const QByteArray &address : {once, once.contains("$$") ? expanded(once) : QByteArray()}) {
            const QByteArray path = address.isEmpty() ? QByteArray() : localPathOf(address);
            if (!path.isEmpty() && !paths.contains(path))
                paths.append(path);
        }
        return paths;
    }
    return {};
}

DesktopCopies::Names DesktopCopies::namesOf(const RemovalTarget &target, const QByteArray &original)
{
    Names names;
    names.own.append(target.path());
    const QByteArray folder = target.entry.folder->resolvedPath();
    const QByteArray resolved = (folder.endsWith('/') ? folder : folder + '/') + target.entry.name;
    if (!names.own.contains(resolved))
        names.own.append(resolved);
    if (!names.own.contains(original))
        names.original = original;
    return names;
}

void DesktopCopies::find(const Names &names, const QByteArray &path, bool under, Moment when, Found *found,
                         const Listing *listing) const
{
    const QByteArray inside = path.mid(names.own.first().size());
    for (const QByteArray &name : names.own) {
        const QByteArray at = name + inside;
        // A file there now is another, that lives on.
        if (when == Moment::After && !nothingAt(at))
            continue;
        findAt(at, found, listing);
        if (under)
            findUnder(at, when == Moment::After, found);
    }
    // What is at the place an item came from now is not the item's, nor is what is named
    // under it then: a place taken again, or a record that names a folder that lives on.
    if (names.original.isEmpty())
        return;
    const QByteArray at = names.original + inside;
    if (!nothingAt(at))
        return;
    findAt(at, found, listing);
    if (under)
        findUnder(at, true, found);
}

void DesktopCopies::findAt(const QByteArray &path, Found *found, const Listing *listing) const
{
    if (!m_thumbnailFolders.empty()) {
        const QList<QByteArray> names = thumbnailNames(path);
        for (size_t i = 0; i < m_thumbnailFolders.size(); ++i) {
            const HeldFolderPointer &folder = m_thumbnailFolders[i];
            for (const QByteArray &name : names) {
                struct statx status;
                if (listing ? (*listing)[i].contains(name) : lookUp(folder->fd(), name.constData(), &status))
                    found->add({folder, name, Copy::Thumbnail});
            }
        }
    }
    for (const int record : m_recent.value(path))
        found->add(m_records[size_t(record)]);
    if (m_listed.contains(path))
        found->listed.insert(path);
}

void DesktopCopies::findUnder(const QByteArray &folder, bool onlyGone, Found *found) const
{
    for (auto record = m_recent.cbegin(); record != m_recent.cend(); ++record) {
        if (isUnder(record.key(), folder) && (!onlyGone || nothingAt(record.key()))) {
            for (const int index : record.value())
                found->add(m_records[size_t(index)]);
        }
    }
    for (auto record = m_listed.cbegin(); record != m_listed.cend(); ++record) {
        if (isUnder(record.key(), folder) && (!onlyGone || nothingAt(record.key())))
            found->listed.insert(record.key());
    }
}

int DesktopCopies::recordsOf(const QSet<QByteArray> &paths) const
{
    int records = 0;
    for (const QByteArray &path : paths)
        records += m_listed.value(path);
    return records;
}

QByteArray DesktopCopies::listPath() const
{
    return m_dataFolder ? m_dataFolder->pathOf(listName) : QByteArray();
}

QString DesktopCopies::listProblemText() const
{
    return problemText(m_listProblem, displayPath(listPath()), m_listError);
}

QStringList DesktopCopies::unreachedText() const
{
    QStringList lines;
    for (const Unreached &folder : m_unreached) {
        const QString path = displayPath(folder.path);
        switch (folder.kind) {
        case Unreached::Thumbnails:
            lines.append(folder.reason == Unreached::Link
                             ? tr("The thumbnail folder %1 is a link: it is not followed, and may still hold "
                                           "thumbnails of what is removed.").arg(path)
                             : tr("The thumbnail folder %1 is on another file system: it is not looked into, "
                                           "and may still hold thumbnails of what is removed.").arg(path));
            break;
        case Unreached::RecentDocuments:
            lines.append(folder.reason == Unreached::Link
                             ? tr("The folder of recent documents %1 is a link: it is not followed, and may "
                                           "still name what is removed.").arg(path)
                             : tr("The folder of recent documents %1 is on another file system: it is not "
                                           "looked into, and may still name what is removed.").arg(path));
            break;
        case Unreached::CacheHome:
            lines.append(tr("The cache folder %1 did not answer: thumbnails of what is removed may stay there.")
                             .arg(path));
            break;
        case Unreached::DataHome:
            lines.append(tr("The data folder %1 did not answer: records of what is removed may stay there.")
                             .arg(path));
            break;
        }
    }
    return lines;
}

QList<QByteArray> DesktopCopies::listedPaths(const QByteArray &xbel, bool *damaged)
{
    QByteArray edited;
    int removed = 0;
    QList<QByteArray> paths;
    // The same reading as the edit's, with nothing to take out.
    *damaged = !withoutRecords(xbel, QSet<QByteArray>(), &edited, &removed, &paths);
    return *damaged ? QList<QByteArray>() : paths;
}

bool DesktopCopies::withoutRecords(const QByteArray &xbel, const QSet<QByteArray> &paths, QByteArray *edited,
                                   int *removed, QList<QByteArray> *listed)
{
    return withoutRecords(xbel, [&paths](const QByteArray &path) { return paths.contains(path); }, edited, removed,
                          listed);
}

bool DesktopCopies::withoutRecords(const QByteArray &xbel, const std::function<bool(const QByteArray &)> &goes,
                                   QByteArray *edited, int *removed, QList<QByteArray> *listed)
{
    // GTK writes UTF-8: anything else is not its list, and is left as it is.
    const QString text = QString::fromUtf8(xbel);
    if (text.toUtf8() != xbel)
        return false;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    QString kept;
    qint64 keptUpTo = 0;
    qint64 tokenStart = 0;
    qint64 spaceStart = -1; // where white space right before the token at hand starts
    qint64 cutFrom = -1;
    int depth = 0;
    *removed = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qint64 tokenEnd = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1 && reader.name() != QLatin1String("xbel"))
                return false;
            if (depth == 2 && reader.name() == QLatin1String("bookmark")) {
                const QByteArray path = pathOfFileUri(reader.attributes().value(QLatin1String("href")).toString().toUtf8());
                if (listed && !path.isEmpty())
                    listed->append(path);
                if (!path.isEmpty() && goes(path))
                    cutFrom = spaceStart >= 0 ? spaceStart : tokenStart;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && cutFrom >= 0) {
                kept.append(text.constData() + keptUpTo, int(cutFrom - keptUpTo));
                keptUpTo = tokenEnd;
                cutFrom = -1;
                ++*removed;
            }
            --depth;
        }
        spaceStart = token == QXmlStreamReader::Characters && reader.isWhitespace() ? tokenStart : -1;
        tokenStart = tokenEnd;
    }
    if (reader.hasError())
        return false;
    kept.append(text.constData() + keptUpTo, int(text.size() - keptUpTo));
    *edited = kept.toUtf8();
    return true;
}

int DesktopCopies::takeOutOfList(const std::function<bool(const QByteArray &)> &goes,
                                 const std::function<bool(int)> &overwrite, QString *error) const
{
    if (!m_dataFolder)
        return 0;
    const int folder = m_dataFolder->fd();
    const QString shown = displayPath(listPath());
    // Another program may write it meanwhile, as GTK does, by renaming a new one into place:
    // what is renamed over is only what was read.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct statx looked;
        if (!lookUp(folder, listName.constData(), &looked)) {
            if (errno == ENOENT)
                return 0;
            *error = problemText(ListProblem::Unreadable, shown, errno);
            return -1;
        }
        if (const ListProblem problem = problemOf(looked); problem != ListProblem::None) {
            *error = problemText(problem, shown, 0);
            return -1;
        }
        QByteArray xbel;
        int fd = -1;
        struct statx read;
        if (!readWhole(folder, listName, maxListSize, &xbel, false, &fd, &read)) {
            if (errno == ENOENT)
                continue;
            *error = problemText(ListProblem::Unreadable, shown, errno);
            return -1;
        }
        QByteArray edited;
        int removed = 0;
        if (!withoutRecords(xbel, goes, &edited, &removed)) {
            ::close(fd);
            *error = problemText(ListProblem::Damaged, shown, 0);
            return -1;
        }
        if (removed == 0) {
            ::close(fd);
            return 0;
        }
        if (const ListProblem problem = problemOf(read); problem != ListProblem::None) {
            ::close(fd);
            *error = problemText(problem, shown, 0);
            return -1;
        }
        QByteArray temporary;
        int out = -1;
        for (int tries = 0; out < 0 && tries < 100; ++tries) {
            static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
            temporary = listName + '.';
            for (int i = 0; i < 6; ++i)
                temporary.append(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
            out = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           read.stx_mode & 07777);
            if (out < 0 && errno != EEXIST)
                break;
        }
        // The new file goes, the old one stays as it is.
        const auto discard = [&] {
            if (out >= 0) {
                ::close(out);
                ::unlinkat(folder, temporary.constData(), 0);
            }
            ::close(fd);
        };
        const auto fail = [&] {
            const int why = errno;
            discard();
            *error = tr("The list of recent files %1 could not be written: %2. It was left as it is.")
                         .arg(shown, QString::fromLocal8Bit(::strerror(why)));
            return -1;
        };
        if (out < 0 || ::fchmod(out, read.stx_mode & 07777) != 0)
            return fail();
        const char *bytes = edited.constData();
        qint64 left = edited.size();
        while (left > 0) {
            const ssize_t count = ::write(out, bytes, size_t(left));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return fail();
            bytes += count;
            left -= count;
        }
        if (::fsync(out) != 0)
            return fail();
        struct statx now;
        if (!lookUp(folder, listName.constData(), &now) || !sameObject(now, read) || now.stx_size != read.stx_size
            || now.stx_mtime.tv_sec != read.stx_mtime.tv_sec || now.stx_mtime.tv_nsec != read.stx_mtime.tv_nsec) {
            discard();
            continue;
        }
        if (::renameat(folder, temporary.constData(), folder, listName.constData()) != 0)
            return fail();
        ::close(out);
        ::fsync(folder);
        // The old list is no one's now; its contents still name what went.
        const bool overwritten = overwrite(fd);
        ::close(fd);
        if (!overwritten) {
            *error = tr("The old contents of the list of recent files %1 could not be overwritten.").arg(shown);
            return -1;
        }
        return removed;
    }
    *error = tr("The list of recent files %1 kept changing: it was left as it is.").arg(shown);
    return -1;
}

} // namespace purgex

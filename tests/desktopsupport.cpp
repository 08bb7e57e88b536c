/*
 * Builds a throwaway home in a temporary folder and fills it with the traces a desktop keeps of
 * files, for tests to look for afterwards. The thumbnails, records and list are all written
 * through file(), and listed() searches what list() wrote. The cache and data variables are
 * changed for the whole process until their holder is destroyed.
 */
#include "desktopsupport.h"

#include "desktop/fileuri.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#include <sys/stat.h>

using namespace purgex;

bool exists(const QByteArray &path)
{
    // A dangling link counts as existing; any failure of lstat, not just a missing entry, counts
    // as absent.
    struct stat status;
    return ::lstat(path.constData(), &status) == 0;
}

// Members are initialized in the order of their declaration, which matters here: dir comes before
// stub and root, root before home, and home before cache, data and homeOverride.
DesktopHome::DesktopHome()
    : stub(dir.filePath(QStringLiteral("log")))
    , root(QFile::encodeName(dir.path()))
    , home(root + "/home")
    , cache(home + "/.cache")
    , data(home + "/.local/share")
    , homeOverride(QFile::decodeName(home))
{
    for (const QByteArray &folder : {cache + "/thumbnails/normal", cache + "/thumbnails/large", data + "/RecentDocuments"})
        QDir().mkpath(QFile::decodeName(folder));
}

QByteArray DesktopHome::file(const QByteArray &path, const QByteArray &contents) const
{
    QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
    writeRawFile(path, contents);
    return path;
}

QByteArray DesktopHome::thumbnailOf(const QByteArray &path, const char *size) const
{
    return file(cache + "/thumbnails/" + size + '/' + thumbnailName(path), "PNG of " + path);
}

QByteArray DesktopHome::kdeRecord(const QByteArray &name, const QByteArray &url) const
{
    // The url goes in unescaped. The $e mark lets KDE expand variables in it, such as $HOME.
    return file(data + "/RecentDocuments/" + name + ".desktop",
                "[Desktop Entry]\nIcon=text-plain\nName=" + name + "\nType=Link\nURL[$e]=" + url
                    + "\nX-KDE-LastOpenedWith=org.kde.kate\n");
}

void DesktopHome::list(const QByteArrayList &paths) const
{
    QByteArray xbel = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
                      "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n>";
    for (const QByteArray &path : paths)
        xbel += "\n  <bookmark href=\"" + fileUri(path) + "\" added=\"2027-01-02T09:12:01Z\">\n    <info/>\n  </bookmark>";
    file(listPath(), xbel + "\n</xbel>\n");
}

bool DesktopHome::listed(const QByteArray &path) const
{
    // The closing quote makes the match exact: a listed /a/bc doesn't count as /a/b.
    return readFile(QFile::decodeName(listPath())).contains("href=\"" + fileUri(path) + '"');
}

CacheAndDataHomes::CacheAndDataHomes(const QByteArray &cache, const QByteArray &data)
    : m_cache(qgetenv("XDG_CACHE_HOME"))
    , m_data(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_CACHE_HOME", cache);
    qputenv("XDG_DATA_HOME", data);
}

CacheAndDataHomes::~CacheAndDataHomes()
{
    for (const auto &[name, value] : {std::pair<const char *, QByteArray>{"XDG_CACHE_HOME", m_cache},
                                      {"XDG_DATA_HOME", m_data}}) {
        // Null means the variable was not set before, so it is removed again; one that was set but
        // empty is put back as empty.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

// Fixtures of the tests of what the desktop keeps of a removed file: a home of the test's own
// with the desktop's copies made where GNOME and KDE make them, and cache and data homes set.
#ifndef DESKTOPSUPPORT_H
#define DESKTOPSUPPORT_H

#include "testsupport.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QTemporaryDir>

// Whether there is an entry at `path`, links not followed.
bool exists(const QByteArray &path);

// A home of the test's own, with the desktop's copies of files made in it where GNOME and KDE
// make them: thumbnails in ~/.cache/thumbnails, KDE's records in ~/.local/share/RecentDocuments,
// GTK's list in ~/.local/share/recently-used.xbel.
struct DesktopHome
{
    DesktopHome();

    // A file at the absolute `path`, its folders made.
    QByteArray file(const QByteArray &path, const QByteArray &contents = "data") const;
    QByteArray thumbnailOf(const QByteArray &path, const char *size = "normal") const;
    // A record as KIO writes it: `url` is its URL entry as it stands in the file.
    QByteArray kdeRecord(const QByteArray &name, const QByteArray &url) const;
    QByteArray listPath() const { return data + "/recently-used.xbel"; }
    // GTK's list, naming `paths`.
    void list(const QByteArrayList &paths) const;
    bool listed(const QByteArray &path) const;

    QTemporaryDir dir;
    ShredStub stub;
    const QByteArray root;
    const QByteArray home;
    const QByteArray cache;
    const QByteArray data;
    HomeOverride homeOverride;
};

// XDG_CACHE_HOME and XDG_DATA_HOME for as long as it lives.
class CacheAndDataHomes
{
public:
    CacheAndDataHomes(const QByteArray &cache, const QByteArray &data);
    ~CacheAndDataHomes();
    CacheAndDataHomes(const CacheAndDataHomes &) = delete;
    CacheAndDataHomes &operator=(const CacheAndDataHomes &) = delete;

private:
    QByteArray m_cache;
    QByteArray m_data;
};

#endif // DESKTOPSUPPORT_H

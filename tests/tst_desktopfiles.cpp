// What the desktop keeps of files: their URIs and thumbnail names as GLib and GNOME's own
// thumbnailer name them, and GTK's list of recent files with records taken out.
#include "desktop/desktopcopies.h"
#include "desktop/fileuri.h"
#include "desktop/recentlist.h"

#include <QProcess>
#include <QtTest>

using namespace purgex;

namespace {

// GLib's URI of the path and the name GNOME's thumbnail factory gives its thumbnail, asked of
// them through their Python bindings; empty when they are not installed.
QByteArrayList namesByGnome(const QByteArray &path)
{
    QProcess python;
    // The path goes over as hex digits, so a newline or bytes that are not UTF-8 reach the script
    // unchanged: "/tmp/\xff" is passed as "2f746d702fff".
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DESKTOP_TRACES), QStringLiteral("names"),
                                                      QString::fromLatin1(path.toHex())});
    // The wait also fails when Python can't be started, so the exit code is asked for only once a
    // process has run and ended.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    // Trimming takes off the last newline, which would otherwise give the split an empty third
    // part. A newline in the path can't add a part either, as the URI has it as %0A.
    return python.readAllStandardOutput().trimmed().split('\n');
}

// A list as GTK writes it, of the bookmarks given.
QByteArray xbel(const QByteArrayList &bookmarks)
{
    // The bookmarks are joined with nothing between them, as each brings its own leading newline.
    // A list built without one is therefore byte for byte what cutting that record out must leave.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xbel version=\"1.0\"\n"
           "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
           "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
           ">"
           + bookmarks.join() + "\n</xbel>";
}

// Both arguments go in as they are, so the caller escapes them for XML; this also lets a row put a
// broken byte into an otherwise good record.
QByteArray bookmark(const QByteArray &href, const QByteArray &application = "gedit")
{
    return "\n  <bookmark href=\"" + href
           + "\" added=\"2026-12-30T09:12:01.402011Z\" modified=\"2026-12-30T09:12:01.402035Z\" "
             "visited=\"2026-12-30T09:12:01.402012Z\">\n"
             "    <info>\n"
             "      <metadata owner=\"http://freedesktop.org\">\n"
             "        <mime:mime-type type=\"text/plain\"/>\n"
             "        <bookmark:applications>\n"
             "          <bookmark:application name=\""
           + application + "\" exec=\"&apos;" + application
           + " %u&apos;\" modified=\"2026-12-30T09:12:01.402029Z\" count=\"1\"/>\n"
             "        </bookmark:applications>\n"
             "      </metadata>\n"
             "    </info>\n"
             "  </bookmark>";
}

} // namespace

// Each test runs once per row of its _data slot and fetches the columns by name.
class TestDesktopFiles : public QObject
{
    Q_OBJECT

private slots:
    void namesAsGnomeDoes_data();
    void namesAsGnomeDoes();
    void takesRecordsOutOfTheList_data();
    void takesRecordsOutOfTheList();
};

void TestDesktopFiles::namesAsGnomeDoes_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("plain") << QByteArray("/home/ann/Pictures/holiday.png");
    QTest::newRow("spaces") << QByteArray("/home/ann/Documents/secret plan.txt");
    // The literal is split after \x9c because the "be" that follows would be read as more hex
    // digits.
    QTest::newRow("UTF-8") << QByteArray("/home/ann/\xc3\x9c" "bersicht \xe6\x97\xa5\xe6\x9c\xac.txt");
    QTest::newRow("hash and percent") << QByteArray("/tmp/#1 of 100%.txt");
    QTest::newRow("a newline") << QByteArray("/tmp/first\nsecond");
    // \xff and \xfe occur nowhere in UTF-8, and \xc3 lacks the byte that must follow it.
    QTest::newRow("invalid UTF-8") << QByteArray("/tmp/\xff\xfe\xc3.bin");
    QTest::newRow("every ASCII sign") << QByteArray("/tmp/ !\"#$%&'()*+,-.:;<=>?@[\\]^_`{|}~");
    QTest::newRow("control characters") << QByteArray("/tmp/\x01\x1f\x7f");
}

void TestDesktopFiles::namesAsGnomeDoes()
{
    QFETCH(QByteArray, path);
    const QByteArrayList gnome = namesByGnome(path);
    // A mismatch ends the function here, so at() is never called on the empty list that a failed
    // script gives.
    QCOMPARE(gnome.size(), 2);
    QCOMPARE(fileUri(path), gnome.at(0));
    QCOMPARE(thumbnailName(path), gnome.at(1));
    // The way back must give the same bytes, even those that are not valid text.
    QCOMPARE(pathOfFileUri(fileUri(path)), path);
}

void TestDesktopFiles::takesRecordsOutOfTheList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArrayList>("removed");
    QTest::addColumn<QByteArray>("expected"); // empty: the list is damaged, and left
    QTest::addColumn<int>("records");

    const QByteArray first = bookmark("file:///home/ann/a.txt");
    const QByteArray escaped = bookmark("file:///home/ann/secret%20plan%C3%A9.txt", "libreoffice");
    // Two layers to undo: XML turns &amp; into &, which the URI carries unescaped, giving
    // /home/ann/b&c.txt.
    const QByteArray entity = bookmark("file:///home/ann/b&amp;c.txt");
    // The same path as the first record but on another host: removing the local a.txt must leave
    // this one.
    const QByteArray remote = bookmark("sftp://host/home/ann/a.txt");
    const QByteArray whole = xbel({first, escaped, entity, remote});
    QTest::newRow("one in the middle") << whole << QByteArrayList{"/home/ann/secret plan\xc3\xa9.txt"}
                                       << xbel({first, entity, remote}) << 1;
    QTest::newRow("the first and one spelt with an entity")
        << whole << QByteArrayList{"/home/ann/a.txt", "/home/ann/b&c.txt"} << xbel({escaped, remote}) << 2;
    QTest::newRow("none of them") << whole << QByteArrayList{"/home/ann/other.txt"} << whole << 0;
    QTest::newRow("the only one") << xbel({first}) << QByteArrayList{"/home/ann/a.txt"} << xbel({}) << 1;
    // The 20 bytes take the end tags of the last bookmark and of the list. The record to remove
    // comes before the cut and is whole, so finding it is not enough to accept the list.
    QTest::newRow("cut short") << whole.left(whole.size() - 20) << QByteArrayList{"/home/ann/a.txt"} << QByteArray()
                               << 0;
    QTest::newRow("not UTF-8") << xbel({bookmark("file:///home/ann/a.txt", "\xff")}) << QByteArrayList{"/home/ann/a.txt"}
                               << QByteArray() << 0;
    QTest::newRow("another format") << QByteArray("<?xml version=\"1.0\"?>\n<recent>\n" + first + "\n</recent>\n")
                                    << QByteArrayList{"/home/ann/a.txt"} << QByteArray() << 0;
}

void TestDesktopFiles::takesRecordsOutOfTheList()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArrayList, removed);
    QFETCH(QByteArray, expected);
    QFETCH(int, records);

    QByteArray edited;
    // No row expects -1, so a count that was never set can't pass for the 0 of "none of them".
    int count = -1;
    const bool read = RecentList::withoutRecords(list, QSet<QByteArray>(removed.cbegin(), removed.cend()), &edited, &count);
    // Empty can stand for a refused list because even a list without records keeps its header and
    // root element.
    QCOMPARE(read, !expected.isEmpty());
    if (!read)
        return;
    QCOMPARE(edited, expected);
    QCOMPARE(count, records);
}

QTEST_GUILESS_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"

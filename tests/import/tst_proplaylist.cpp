// ProRevozoruv playlists: the document walk (names, headers, nesting), archives and bare
// documents on disk, and the local-header scan of stored archives, hostile ones included.

#include "import/prorevozoruvplaylist.h"
#include "support/proplaylistwire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace qiv;
namespace pl = qiv::test::proplaylist;
namespace zip = qiv::test::zip;

namespace {

// Flattens the items into strings such as "Worship/B", so that one list comparison covers order,
// names and the header each item falls under. An item without a header gives its bare name.
QStringList names(const ProRevozoruvPlaylist::Result &result)
{
    QStringList out;
    for (const auto &item : result.items)
        out.append(item.header.isEmpty() ? item.name : item.header + QLatin1Char('/') + item.name);
    return out;
}

// Builds a document whose only item sits in a node "Deep" under the given number of nameless
// wrappers. nested(12) thus has 13 nodes, one inside the other, and only the innermost has a name.
QByteArray nested(int levels)
{
    QByteArray node = pl::node(QStringLiteral("Deep"), {pl::item(QStringLiteral("Bottom"),
                                                                  QStringLiteral("b.pro"))});
    for (int i = 0; i < levels; ++i)
        node = pl::node(QString(), {}, {node});
    return pl::document(node);
}

// Creates the parent folders first, since writing a file does not create them. If that fails, the
// write fails too and the caller sees false.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return zip::writeFile(path, bytes);
}

} // namespace

class TestProPlaylist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the function with the _data suffix first and then runs the test once for each
    // row it added, so the two names must stay paired.
    void walkKeepsOrderHeadersAndNames_data();
    void walkKeepsOrderHeadersAndNames();
    void undecodableDocumentsFail_data();
    void undecodableDocumentsFail();
    void archiveServesItemsByFileName();
    void archiveWithoutUsableDataFails_data();
    void archiveWithoutUsableDataFails();
    void bareDocumentNames_data();
    void bareDocumentNames();
    void bareDocumentFindsFilesBelowTheHomeFolder();
    void unopenableFileFails();
    void storedEntries_data();
    void storedEntries();
    void storedEntriesAreSlicesAndBounded();
};

void TestProPlaylist::walkKeepsOrderHeadersAndNames_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    const QByteArray a = pl::item(QStringLiteral("A"), QStringLiteral("Songs/A.pro"));
    // This item has no path, only a percent-encoded URL, and must still count as an item.
    const QByteArray b = pl::item(QStringLiteral("B"), QString(), QStringLiteral("file:///x/B%20b.pro"));
    const QByteArray c = pl::item(QStringLiteral("C"), QStringLiteral("C.pro"));
    // Neither a path nor a URL: there is nothing to open, so the walk leaves this item out.
    const QByteArray nowhere = pl::item(QStringLiteral("Nowhere"), QString());
    // A comes before the header and stays without one, while B comes after it and becomes
    // "Worship/B".
    QTest::newRow("header applies to what follows")
            << pl::document(pl::node(QStringLiteral("Root"),
                                     {a, pl::header(QStringLiteral("Worship")), b, nowhere}))
            << QStringLiteral("Root") << QStringList{QStringLiteral("A"), QStringLiteral("Worship/B")};
    // The header "Opening" ends with its own node, so B and C in "Evening" have none. The root has
    // no name, so the playlist takes the one of its first child, "Morning".
    QTest::newRow("children restart without header, first child names")
            << pl::document(pl::node(QString(), {},
                                     {pl::node(QStringLiteral("Morning"),
                                               {pl::header(QStringLiteral("Opening")), a}),
                                      pl::node(QStringLiteral("Evening"), {b, c})}))
            << QStringLiteral("Morning")
            << QStringList{QStringLiteral("Opening/A"), QStringLiteral("B"), QStringLiteral("C")};
    QTest::newRow("12 levels still count") << nested(12) << QStringLiteral("Deep")
                                           << QStringList{QStringLiteral("Bottom")};
    // One wrapper more and the item is no longer reached. The name "Deep" is still found and the
    // parse still succeeds, so the depth limit shortens the list rather than failing the document.
    QTest::newRow("13 levels do not") << nested(13) << QStringLiteral("Deep") << QStringList{};
}

void TestProPlaylist::walkKeepsOrderHeadersAndNames()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    const ProRevozoruvPlaylist::Result result = ProRevozoruvPlaylist::parse(document);
    QVERIFY(result.ok);
    QCOMPARE(result.name, name);
    QCOMPARE(names(result), items);
}

void TestProPlaylist::undecodableDocumentsFail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // The length is passed explicitly, so the array holds just these two bytes.
    QTest::newRow("truncated") << QByteArray("\x1a\x7f", 2)
                               << QStringLiteral("Not a ProRevozoruv playlist (unreadable).");
    // This field can be decoded, so the failure comes later, from the missing root, and has its
    // own message.
    QTest::newRow("no root") << pl::stringField(2, QStringLiteral("x"))
                             << QStringLiteral("Not a ProRevozoruv playlist (no root).");
}

void TestProPlaylist::undecodableDocumentsFail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const auto result = ProRevozoruvPlaylist::parse(bytes);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
}

void TestProPlaylist::archiveServesItemsByFileName()
{
    QTemporaryDir dir;
    // Items are matched to archive entries by file name alone: "Library/Old/Amazing Grace.pro" is
    // served from "Songs/Amazing Grace.pro". For the URL item the name is decoded first, so
    // "How%20Great.pro" finds "How Great.pro".
    const QByteArray data = pl::document(pl::node(
            QStringLiteral("Service"),
            {pl::item(QStringLiteral("Grace"), QStringLiteral("Library/Old/Amazing Grace.pro")),
             pl::item(QStringLiteral("By URL"), QString(),
                      QStringLiteral("file:///Users/x/How%20Great.pro")),
             pl::item(QStringLiteral("Missing"), QStringLiteral("Gone.pro"))}));
    const QString path = dir.filePath(QStringLiteral("Sunday.proPlaylist"));
    // The "._" entry comes before the real song, and its bytes must not be served in the song's
    // place.
    QVERIFY(write(path, pl::archive(data, {{QStringLiteral("._Amazing Grace.pro"), "resource fork"},
                                           {QStringLiteral("Songs/Amazing Grace.pro"), "grace"},
                                           {QStringLiteral("How Great.pro"), "great"}})));
    const auto result = ProRevozoruvPlaylist::read(path, QString());
    QVERIFY2(result.ok, qPrintable(result.error));
    // The archive's file name wins over the stored name "Service".
    QCOMPARE(result.name, QStringLiteral("Sunday"));
    QCOMPARE(result.items.size(), 3);
    QCOMPARE(result.items[0].data, QByteArray("grace"));
    QCOMPARE(result.items[1].data, QByteArray("great"));
    // An item whose file is not in the archive stays in the list with empty data, so the list
    // still shows it was part of the playlist.
    QVERIFY(result.items[2].data.isEmpty());
    // The content came out of the archive, so there is no path on disk to report.
    QVERIFY(result.items[0].resolvedPath.isEmpty());
}

void TestProPlaylist::archiveWithoutUsableDataFails_data()
{
    QTest::addColumn<QByteArray>("archive");
    const QByteArray data = pl::document(pl::node(QStringLiteral("S"), {}));
    QTest::newRow("no data entry")
            << zip::archive({{QStringLiteral("A.pro"), "x"}});
    // The document inside is valid, but only stored entries are scanned, so a deflated one counts
    // as absent.
    QTest::newRow("data deflated") << zip::archive({{QStringLiteral("data"), data, true}});
    // The last part of the path is "._data", which must not be taken for "data".
    QTest::newRow("only a resource fork of data")
            << zip::archive({{QStringLiteral("__MACOSX/._data"), data}});
}

void TestProPlaylist::archiveWithoutUsableDataFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bad.proPlaylist"));
    QFETCH(QByteArray, archive);
    QVERIFY(write(path, archive));
    const auto result = ProRevozoruvPlaylist::read(path, QString());
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("That .proPlaylist has no playlist data inside it."));
}

void TestProPlaylist::bareDocumentNames_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    // For a file called "data" the enclosing playlist folder gives the name, even over the stored
    // "Other". The suffix is recognized in capitals as well.
    QTest::newRow("data in a playlist folder")
            << QStringLiteral("Easter.PROPLAYLIST/data") << QStringLiteral("Other")
            << QStringLiteral("Easter");
    // The stored name "Playlist" gives way to the base name of the file.
    QTest::newRow("stored Playlist") << QStringLiteral("Youth.bin") << QStringLiteral("Playlist")
                                     << QStringLiteral("Youth");
    // A stored name other than that is kept, whatever the file is called.
    QTest::newRow("stored name kept") << QStringLiteral("x.bin") << QStringLiteral("Youth Night")
                                      << QStringLiteral("Youth Night");
}

void TestProPlaylist::bareDocumentNames()
{
    QFETCH(QString, relative);
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(relative);
    QVERIFY(write(path, pl::document(pl::node(stored, {}))));
    const auto result = ProRevozoruvPlaylist::read(path, QString());
    QVERIFY(result.ok);
    QCOMPARE(result.name, name);
}

void TestProPlaylist::bareDocumentFindsFilesBelowTheHomeFolder()
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("ProRevozoruv"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Libraries/Default")));
    QVERIFY(write(home + QStringLiteral("/Libraries/Default/Exact.pro"), "1"));
    QVERIFY(write(home + QStringLiteral("/Elsewhere/deep/Moved.pro"), "2"));
    QVERIFY(write(home + QStringLiteral("/Playlists/Beside.pro"), "3"));
    // A link to the root of the disk below the home folder is not searched.
    QVERIFY(QFile::link(QStringLiteral("/"), home + QStringLiteral("/root-link")));
    // The file lies two folders below the home folder. read() gets an empty second argument
    // further down, so the home folder has to be derived from this path.
    const QString path = home + QStringLiteral("/Playlists/Week/data");
    QVERIFY(write(path, pl::document(pl::node(
                                QStringLiteral("Week"),
                                {pl::item(QStringLiteral("1"), QStringLiteral("Libraries/Default/Exact.pro")),
                                 pl::item(QStringLiteral("2"), QStringLiteral("Old/Moved.pro")),
                                 pl::item(QStringLiteral("3"), QString(), QStringLiteral("file:///a/passwd")),
                                 pl::item(QStringLiteral("4"), QStringLiteral("Nowhere.pro"))}))));
    // Two files named Beside.pro now exist, one in Playlists and one next to the document, so that
    // the last check can tell which is preferred.
    QVERIFY(QFile::copy(home + QStringLiteral("/Playlists/Beside.pro"),
                        home + QStringLiteral("/Playlists/Week/Beside.pro")));

    const auto result = ProRevozoruvPlaylist::read(path, QString());
    QVERIFY(result.ok);
    QCOMPARE(result.items.size(), 4);
    // The stored path exists as it stands below the home folder.
    QCOMPARE(result.items[0].resolvedPath, home + QStringLiteral("/Libraries/Default/Exact.pro"));
    // There is no folder "Old" there, so the file is found by its name, two folders deep.
    QCOMPARE(result.items[1].resolvedPath, home + QStringLiteral("/Elsewhere/deep/Moved.pro"));
    QCOMPARE(result.items[2].resolvedPath, QString()); // not /etc/passwd through the link
    QCOMPARE(result.items[3].resolvedPath, QString());

    // "x/Beside.pro" does not exist below the home folder, so the name has to be looked up. The
    // copy in the document's own folder must win over the one in Playlists.
    const ProRevozoruvPlaylist::Item beside{QStringLiteral("b"), QStringLiteral("x/Beside.pro")};
    QCOMPARE(ProRevozoruvPlaylist::resolveDocument(beside, home, QFileInfo(path).absolutePath()),
             home + QStringLiteral("/Playlists/Week/Beside.pro"));
}

void TestProPlaylist::unopenableFileFails()
{
    QTemporaryDir dir;
    // The message names the file only, without its folder, which keeps the expected text
    // independent of the temporary path.
    auto result = ProRevozoruvPlaylist::read(dir.filePath(QStringLiteral("none.proPlaylist")), {});
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("Could not open none.proPlaylist"));
    // A folder is not a playlist file either.
    result = ProRevozoruvPlaylist::read(dir.path(), {});
    QVERIFY(!result.ok);
}

void TestProPlaylist::storedEntries_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");

    // A bare local entry, to be glued behind other bytes. The scan works from local headers, so no
    // central directory is needed.
    const QByteArray second = zip::localEntry({QStringLiteral("b"), "BB"});
    QTest::newRow("plain") << zip::archive({{QStringLiteral("a"), "AAA"}, {QStringLiteral("b"), "BB"}})
                           << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                           << QList<QByteArray>{"AAA", "BB"};
    // Sizes written after the data: the entry runs up to the next local header.
    QTest::newRow("size 0 with data after it")
            << zip::localEntry({QStringLiteral("a"), "AAA", false, 0u}) + "DESC" + second
            << QStringList{QStringLiteral("a"), QStringLiteral("b")}
            << QList<QByteArray>{"AAADESC", "BB"};
    // The scan skips the deflated entry but goes on to find the one behind it.
    QTest::newRow("deflated left out")
            << zip::archive({{QStringLiteral("z"), QByteArray(100, 'z'), true}, {QStringLiteral("b"), "BB"}}, false)
            << QStringList{QStringLiteral("b")} << QList<QByteArray>{"BB"};
    // The entry claims 1000 bytes and has 3. It is dropped as a whole, not cut to what is there.
    QTest::newRow("size beyond the end") << zip::localEntry({QStringLiteral("a"), "AAA", false, 1000u})
                                         << QStringList{} << QList<QByteArray>{};

    // Builds an entry whose 32-bit size is 0xFFFFFFFF, the ZIP64 sign that the real size is in the
    // extra field. That field is made of the id 1, the length 8 and the size as eight
    // little-endian bytes.
    const auto zip64 = [](quint64 size, const QByteArray &data) {
        QByteArray extra;
        zip::put16(extra, 0x0001);
        zip::put16(extra, 8);
        char b[8];
        qToLittleEndian(size, b);
        extra.append(b, 8);
        return zip::localEntry({QStringLiteral("big"), data, false, 0xFFFFFFFFu, extra});
    };
    // Four bytes follow the header but the extra field says 3, so the "!" must be missing from the
    // content.
    QTest::newRow("zip64 size") << zip64(3, "xyz!") << QStringList{QStringLiteral("big")}
                                << QList<QByteArray>{"xyz"};
    QTest::newRow("zip64 size past the end") << zip64(5, "xyz") << QStringList{}
                                             << QList<QByteArray>{};
    // Adding this size to an offset would wrap around to a small number and seem to fit, so the
    // bounds check must hold without such a sum.
    QTest::newRow("zip64 size that would overflow")
            << zip64(0xFFFFFFFFFFFFFFF0ull, "xyz") << QStringList{} << QList<QByteArray>{};
    // The signature is complete, but a local header has 30 bytes and only 6 are here, so its
    // fields must not be read.
    QTest::newRow("header cut short") << QByteArray("PK\x03\x04\x14\x00", 6) << QStringList{}
                                      << QList<QByteArray>{};
}

void TestProPlaylist::storedEntries()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);
    const auto entries = prorevozoruv::storedZipEntries(archive);
    QStringList gotNames;
    QList<QByteArray> gotContents;
    for (const auto &[name, content] : entries) {
        gotNames.append(name);
        // Copies the bytes out of the slice through pointer and size, which also checks that the
        // two belong together.
        gotContents.append(QByteArray(content.constData(), content.size()));
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotContents, contents);
}

void TestProPlaylist::storedEntriesAreSlicesAndBounded()
{
    // Stored entries nested in one another: every header is found, none is copied.
    QByteArray archive = zip::localEntry({QStringLiteral("inner"), QByteArray(4096, 'i')});
    // Each round stores the whole archive so far as the content of a new entry. That makes 20
    // outer entries around one inner, 21 in all, and they are found only if the scan also looks
    // inside the data of entries.
    for (int i = 0; i < 20; ++i)
        archive = zip::localEntry({QStringLiteral("outer%1").arg(i), archive});
    const auto entries = prorevozoruv::storedZipEntries(archive);
    QCOMPARE(entries.size(), 21);
    for (const auto &entry : entries) {
        // Both ends of each content must lie within the archive's own buffer, which a copy would
        // not. The slices are therefore usable only as long as the archive is alive and unchanged.
        QVERIFY(entry.second.constData() >= archive.constData());
        QVERIFY(entry.second.constData() + entry.second.size()
                <= archive.constData() + archive.size());
    }

    // An archive that is nothing but headers stops at the bound.
    QByteArray many;
    // Goes 100 entries beyond the bound. The result is a list of exactly the maximum length, not
    // an empty one.
    for (int i = 0; i < prorevozoruv::maxStoredZipEntries + 100; ++i)
        many += zip::localEntry({QStringLiteral("e"), QByteArray()});
    QCOMPARE(prorevozoruv::storedZipEntries(many).size(), prorevozoruv::maxStoredZipEntries);
}

QTEST_GUILESS_MAIN(TestProPlaylist)
#include "tst_proplaylist.moc"

// The ProRevozoruv library tree: node and item decoding (kinds, lists, depth limits,
// names from references), the stored-entry scan of archives and what it skips, the
// manifest look-up and its errors (no temporary folder left behind), the library
// listing and its order, and the remapping of references written elsewhere.

#include "import/prorevozoruvlibrarytree.h"
#include "support/prolibrarywire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qiv;
using Tree = ProRevozoruvLibraryTree;
namespace lib = qiv::test::prolibrary;
namespace wire = qiv::test::protowire;
namespace zip = qiv::test::zip;

namespace {

// Shortens an item to a letter, its name and, when it has a usable reference, "=" with the file's
// display name. The letter is looked up by the enum's number, so kinds must list its letters in
// the order of the item kind enum, and a further kind needs a further letter or the look-up reads
// past the array.
QString describeItem(const Tree::Item &item)
{
    static const char *kinds[] = {"H", "P", "M", "O"};
    QString text = QLatin1String(kinds[int(item.kind)]) + QLatin1Char(':') + item.name;
    if (item.fileRef)
        text += QLatin1Char('=') + item.fileRef->displayName();
    return text;
}

// Turns a node tree into one line of text, so a whole tree can be compared with a single string.
// Folders recurse in square brackets and playlists put their items in braces, as in
// "F:Sundays[P:May 4{P:A=a.pro} F:Empty[]]". A "P" with braces is a playlist, one inside braces is
// a presentation.
QString describe(const QList<Tree::Node> &nodes)
{
    QStringList parts;
    for (const Tree::Node &node : nodes) {
        switch (node.kind) {
        case Tree::NodeKind::folder:
            parts.append(QStringLiteral("F:%1[%2]").arg(node.name, describe(node.children)));
            break;
        case Tree::NodeKind::playlist:
        // Both playlist kinds share this branch because they differ only in the letter. A smart
        // one may still carry items, and these would show up in the text.
        case Tree::NodeKind::smartPlaylist: {
            QStringList items;
            for (const Tree::Item &item : node.items)
                items.append(describeItem(item));
            QString text = QStringLiteral("%1:%2{%3}")
                                   .arg(node.kind == Tree::NodeKind::playlist ? "P" : "S",
                                        node.name, items.join(QLatin1Char(',')));
            // The directory is printed whatever the letter, so a plain playlist that wrongly kept
            // one would fail its row.
            if (node.smartDirectory)
                text += QLatin1Char('<') + node.smartDirectory->displayName() + QLatin1Char('>');
            parts.append(text);
            break;
        }
        }
    }
    return parts.join(QLatin1Char(' '));
}

// A reference without a URL, relative to root 3, which the candidate rows below resolve to the
// Documents folder of the user's home.
QByteArray ref(const QString &relative)
{
    return lib::fileRef(QString(), 3, relative);
}

// Wraps one encoded item in a playlist and a document, so that item tests go through parseDocument
// like real data instead of needing a decoder of their own.
QByteArray nodeWithItem(const QByteArray &item)
{
    return lib::document(1, {lib::playlist(QStringLiteral("L"), {item})});
}

void put16(QByteArray &out, quint16 v)
{
    zip::put16(out, v);
}

void put32(QByteArray &out, quint32 v)
{
    zip::put32(out, v);
}

// A stored entry with flag bit 3: sizes 0 in the header, a data descriptor after the data.
QByteArray descriptorEntry(const QString &name, const QByteArray &data, bool signedDescriptor = true)
{
    QByteArray out;
    // From here the fields follow the fixed order of a ZIP local file header. A field left out or
    // written at another width would shift the ones after it.
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0x0008);
    // Method 0 means stored. The scan writes out no other method, as the deflated row below shows.
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    // The checksum and both sizes stay zero here, so a reader can't tell from the header where the
    // data ends.
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    const QByteArray n = name.toUtf8();
    put16(out, quint16(n.size()));
    put16(out, 0);
    out += n + data;
    // ZIP leaves the descriptor's signature optional, so a reader has to cope with both forms.
    if (signedDescriptor)
        put32(out, 0x08074b50);
    // A constant, not the checksum of the data. The rows built from this expect their entries to
    // be written all the same, so extraction must not depend on a matching value here.
    put32(out, 0x12345678);
    put32(out, quint32(data.size()));
    put32(out, quint32(data.size()));
    return out;
}

// A ZIP64 extra field: id 1, the uncompressed and compressed sizes.
QByteArray zip64Extra(quint64 size)
{
    QByteArray out;
    put16(out, 0x0001);
    put16(out, 16);
    // The same number goes in twice because stored data is as long packed as unpacked. Each is 64
    // bits wide with the low half first: a size of 14 gives the words 14 and 0, and the two
    // together make the 16 bytes announced above.
    for (int i = 0; i < 2; ++i) {
        put32(out, quint32(size & 0xFFFFFFFFu));
        put32(out, quint32(size >> 32));
    }
    return out;
}

// Lists files at any depth, relative to the folder, so expected lists don't depend on where the
// temporary folder lies. Hidden files are included, so that one written by mistake is noticed.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order. Sorting goes by code units, so capitals come first and
    // expected lists have to read "Media/clip.mp4" before "data".
    files.sort();
    return files;
}

// One level only, but with folders and hidden entries, to show whether anything appeared beside an
// expected entry.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Finds unpacking folders that are still there. The result means something only after initTestCase
// has redirected the temporary path; before that, folders of other running programs could be
// counted.
QStringList temporaryFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("QIV-proPlaylist-*")},
                                            QDir::AllEntries | QDir::Hidden);
}

// Functions ending in _data fill a table, and Qt Test runs the function of the same name once for
// each row. The slots share m_tmp as temporary folder, so a test that leaves an unpacking folder
// behind also makes later checks of temporaryFolders fail.
class TestLibraryTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nodes_data();
    void nodes();
    void items_data();
    void items();
    void documents();
    void storedEntries_data();
    void storedEntries();
    void manifests_data();
    void manifests();
    void oversizedDocumentsAreRefused();
    void archivePlaylistKeepsAPrivateFolderUntilDiscarded();
    void manifestRoots();
    void libraryListingAndOrder();
    void libraryRoots();
    void candidates_data();
    void candidates();
    void resolveSearchesByName();

private:
    QTemporaryDir m_tmp; // the system's temporary folder for this test
};

// Qt Test calls this once before the other slots. QDir::tempPath() reads TMPDIR on Unix, so from
// here on the code under test and the QTemporaryDir objects of the tests work inside m_tmp.
void TestLibraryTree::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // Without this check a redirection that had no effect would go unnoticed, and the searches for
    // leftovers would look in the shared temporary folder.
    QCOMPARE(QDir::tempPath(), m_tmp.path());
}

// Rows pair an encoded document with the text describe should give. Many nodes are put together
// from raw wire fields, since the point is often a missing, repeated or odd field: 2 holds the
// name, 3 the type, 6 and 14 a smart directory, 12 child nodes and 13 items.
void TestLibraryTree::nodes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("tree");

    const QByteArray song = lib::presentation(QStringLiteral("A"), ref(QStringLiteral("a.pro")));
    QTest::newRow("folder of playlists")
            << lib::document(1, {lib::folder(QStringLiteral("Sundays"),
                                             {lib::playlist(QStringLiteral("May 4"), {song}),
                                              lib::folder(QStringLiteral("Empty"), {})})})
            << "F:Sundays[P:May 4{P:A=a.pro} F:Empty[]]";
    // The type alone decides here. There is no directory, so the text ends without angle brackets.
    QTest::newRow("type 3 without items is smart")
            << lib::document(2, {wire::stringField(2, QStringLiteral("Auto")) + wire::varintField(3, 3)})
            << "S:Auto{}";
    // The directory outweighs the playlist it is added to. Its trailing slash must not leave the
    // display name empty: "Loops/" shows as "Loops".
    QTest::newRow("usable smart directory whatever the type")
            << lib::document(2, {lib::playlist(QStringLiteral("Loops"), {})
                                 + wire::bytesField(6, lib::fileRef({}, 6, QStringLiteral("Loops/")))})
            << "S:Loops{}<Loops>";
    // The first field 6 is empty and is passed over, then "One" is taken and "Two" ignored. This
    // is the opposite of fields 13 and 14, where the later value replaces the earlier one.
    QTest::newRow("first usable smart directory counts")
            << lib::document(2, {wire::stringField(2, QStringLiteral("X")) + wire::bytesField(6, QByteArray())
                                 + wire::bytesField(6, lib::fileRef({}, 6, QStringLiteral("One")))
                                 + wire::bytesField(6, lib::fileRef({}, 6, QStringLiteral("Two")))})
            << "S:X{}<One>";
    // Field 14 wraps its reference in a message of its own, at field 1, while field 6 holds the
    // reference directly.
    QTest::newRow("field 14 replaces the directory")
            << lib::document(2, {lib::smart(QStringLiteral("X"), lib::fileRef({}, 6, QStringLiteral("Old")))
                                 + wire::bytesField(14, wire::bytesField(1, lib::fileRef({}, 6, QStringLiteral("New"))))})
            << "S:X{}<New>";
    // An unusable reference in field 14 is not skipped as it would be in field 6: it removes
    // "Old". With no type and no directory left, the node falls back to a plain playlist.
    QTest::newRow("field 14 with an unusable reference clears it")
            << lib::document(2, {wire::stringField(2, QStringLiteral("X"))
                                 + wire::bytesField(6, lib::fileRef({}, 6, QStringLiteral("Old")))
                                 + wire::bytesField(14, wire::bytesField(1, QByteArray()))})
            << "P:X{}";
    // The presence of field 12 counts, not its content. The node has no type that could make it a
    // folder.
    QTest::newRow("field 12 makes a folder even when empty")
            << lib::document(1, {wire::stringField(2, QStringLiteral("F")) + wire::bytesField(12, QByteArray())})
            << "F:F[]";
    QTest::newRow("types 2 and 4 are folders")
            << lib::document(1, {wire::stringField(2, QStringLiteral("a")) + wire::varintField(3, 2),
                                 wire::stringField(2, QStringLiteral("b")) + wire::varintField(3, 4)})
            << "F:a[] F:b[]";
    QTest::newRow("other types read as playlists")
            << lib::document(1, {wire::stringField(2, QStringLiteral("a")) + wire::varintField(3, 9)})
            << "P:a{}";
    // Standard protobuf merging would join two occurrences of a message field and give both
    // headers. Here the later list replaces the earlier one as a whole.
    QTest::newRow("last list wins")
            << lib::document(1, {wire::stringField(2, QStringLiteral("a"))
                                 + wire::bytesField(13, lib::list({lib::header(QStringLiteral("Old"))}))
                                 + wire::bytesField(13, lib::list({lib::header(QStringLiteral("New"))}))})
            << "P:a{H:New}";
    // The first member is malformed and goes alone; the header after it is still read. One damaged
    // item must not cost the user the rest of the list.
    QTest::newRow("undecodable members are dropped")
            << lib::document(1, {wire::stringField(2, QStringLiteral("a"))
                                 + wire::bytesField(13, wire::bytesField(1, "\x0a\x09zz")
                                                                + wire::bytesField(1, lib::header(QStringLiteral("H"))))})
            << "P:a{H:H}";

    // Built from the inside out: the loop wraps 32 folders around the playlist, which puts
    // "bottom" on level 33.
    QByteArray deep = lib::playlist(QStringLiteral("bottom"), {});
    for (int i = 0; i < 32; ++i)
        deep = lib::folder(QStringLiteral("f"), {deep});
    // The root is depth 0, so its children start at 1: the 33rd level is dropped.
    QString expected = QStringLiteral("F:f[]");
    // Starts from the innermost folder, now empty, and adds the 31 around it. All 32 folders stay,
    // and only the playlist below them is lost.
    for (int i = 0; i < 31; ++i)
        expected = QStringLiteral("F:f[%1]").arg(expected);
    QTest::newRow("deeper than 32 is dropped") << lib::document(1, {deep}) << expected;
}

void TestLibraryTree::nodes()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, tree);
    const auto parsed = Tree::parseDocument(document, QStringLiteral("n"), QStringLiteral("/x"));
    // parseDocument gives an optional-like result, so it is checked before it is dereferenced; a
    // failed QVERIFY leaves the function.
    QVERIFY(parsed);
    QCOMPARE(describe(parsed->nodes), tree);
    // Some rows encode nodes from nothing but a name and a type, so this also requires an id for
    // nodes that bring none. Ids are expected in upper case, which keeps them comparable whatever
    // the case in the file. Only top-level nodes are checked.
    for (const Tree::Node &node : parsed->nodes) {
        QVERIFY(!node.id.isEmpty());
        QCOMPARE(node.id, node.id.toUpper());
    }
}

// Rows hold one encoded item and its expected description. They cover where the name comes from
// when it is absent, which body field counts when there are several, and when an item ends up as
// "O" for other.
void TestLibraryTree::items_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("described");

    // The file name is what follows the last separator, and a backslash counts as one even on
    // systems where it is an ordinary character.
    QTest::newRow("named presentation")
            << lib::presentation(QStringLiteral("Grace"), ref(QStringLiteral("Songs\\Amazing Grace.pro")))
            << "P:Grace=Amazing Grace.pro";
    // Only the item's name loses the extension. The display name after "=" keeps it.
    QTest::newRow("unnamed: file name without extension")
            << lib::presentation({}, ref(QStringLiteral("Songs/Amazing Grace.pro")))
            << "P:Amazing Grace=Amazing Grace.pro";
    // A dot in first place starts no extension; cutting there would leave an empty name.
    QTest::newRow("only dot first keeps the whole name")
            << lib::presentation({}, ref(QStringLiteral("Songs/.hidden"))) << "P:.hidden=.hidden";
    // "%20" has to become a space in both the name and the display name, and the drive letter must
    // not disturb finding the last part.
    QTest::newRow("name from a URL, decoded")
            << lib::presentation({}, lib::fileRef(QStringLiteral("file:///C:/Users/x/Song%20One.pro")))
            << "P:Song One=Song One.pro";
    // The item keeps its name and its place in the list but loses kind and reference, so nothing
    // later tries to open a web address as a file.
    QTest::newRow("not a file URL is unusable")
            << lib::presentation(QStringLiteral("Web"), lib::fileRef(QStringLiteral("http://x/a.pro")))
            << "O:Web";
    // A root with an empty relative path and no URL names no file, so the reference doesn't count
    // as usable.
    QTest::newRow("unusable presentation is other")
            << lib::presentation(QStringLiteral("Ghost"), lib::fileRef({}, 3, {})) << "O:Ghost";
    QTest::newRow("unnamed header") << lib::header({}) << "H:Untitled";
    // The media item has no name of its own, so the reference nested in it supplies both name and
    // file.
    QTest::newRow("media cue found inside")
            << lib::media({}, lib::fileRef(QStringLiteral("file:///Users/x/Movies/Intro.mov")))
            << "M:Intro=Intro.mov";
    // The broken name is ignored, not shown with replacement characters, and the file name takes
    // over as for an unnamed item. Field 4 is the presentation, with its reference at field 1.
    QTest::newRow("invalid UTF-8 name counts as absent")
            << wire::bytesField(2, "\xff\xfe") + wire::bytesField(4, wire::bytesField(1, ref(QStringLiteral("b.pro"))))
            << "P:b=b.pro";
    // The later body field decides. The header is empty, yet it replaces the presentation together
    // with its reference; the name belongs to the item itself and stays.
    QTest::newRow("header after a presentation clears it")
            << lib::presentation(QStringLiteral("X"), ref(QStringLiteral("x.pro")))
                       + wire::bytesField(3, QByteArray())
            << "H:X";
    // Kind and file come from the linked item, the name from the item that holds the link.
    QTest::newRow("linked item in field 6")
            << wire::stringField(2, QStringLiteral("Link"))
                       + wire::bytesField(6, wire::bytesField(2, lib::media({}, lib::fileRef(QStringLiteral("file:///x/v.mp4")))))
            << "M:Link=v.mp4";
    // Field 8 keeps the linked item at field 1, field 6 at field 2. With no outer name, the name
    // comes from the linked file.
    QTest::newRow("linked item in field 8")
            << wire::bytesField(8, wire::bytesField(1, lib::presentation({}, ref(QStringLiteral("s.pro")))))
            << "P:s=s.pro";
    // A link that can't be read still overrides the earlier presentation, so the old reference
    // must not survive. Only the name is left.
    QTest::newRow("undecodable link is other")
            << lib::presentation(QStringLiteral("Was"), ref(QStringLiteral("s.pro")))
                       + wire::bytesField(6, wire::bytesField(2, "\x0a\x09z"))
            << "O:Was";
}

// Decodes the item inside a one-playlist document and compares its description.
void TestLibraryTree::items()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, described);
    const auto parsed = Tree::parseDocument(nodeWithItem(item), QStringLiteral("n"), QString());
    QVERIFY(parsed);
    QCOMPARE(parsed->nodes.size(), 1);
    // Items described as "O" count here too: an unusable item stays in the list rather than
    // vanishing. The size also has to be checked before first(), which must not be called on an
    // empty list.
    QCOMPARE(parsed->nodes.first().items.size(), 1);
    QCOMPARE(describeItem(parsed->nodes.first().items.first()), described);
}

void TestLibraryTree::documents()
{
    // The name and the source path aren't part of the bytes; they are handed in by the caller and
    // must come back unchanged.
    const auto media = Tree::parseDocument(lib::document(2, {}), QStringLiteral("Media"),
                                           QStringLiteral("/p"));
    QVERIFY(media);
    QCOMPARE(media->kind, Tree::DocumentKind::media);
    QCOMPARE(media->name, QStringLiteral("Media"));
    QCOMPARE(media->sourcePath, QStringLiteral("/p"));
    // A type that isn't known and, in the next check, a type that isn't there both give the kind
    // other. Neither makes the document invalid.
    QCOMPARE(Tree::parseDocument(lib::document(7, {}), {}, {})->kind, Tree::DocumentKind::other);
    QCOMPARE(Tree::parseDocument(wire::bytesField(3, QByteArray()), {}, {})->kind,
             Tree::DocumentKind::other);
    // The last root wins; a root that does not decode leaves no nodes.
    const QByteArray two = lib::document(1, {lib::playlist(QStringLiteral("old"), {})})
                           + wire::bytesField(3, wire::bytesField(12, lib::list({lib::playlist(QStringLiteral("new"), {})})));
    QCOMPARE(describe(Tree::parseDocument(two, {}, {})->nodes), QStringLiteral("P:new{}"));
    // The result exists although its root is damaged; it just has no nodes. Callers can't take an
    // empty list as a sign that parsing failed.
    QVERIFY(Tree::parseDocument(wire::bytesField(3, "\x0a\x09z"), {}, {})->nodes.isEmpty());
    // A field 3 of another wire kind still makes it a document.
    QVERIFY(Tree::parseDocument(wire::varintField(3, 1), {}, {}));
    // These bytes decode well but hold no field 3, and that alone keeps them from being a
    // document. The check after it covers bytes that don't decode at all.
    QVERIFY(!Tree::parseDocument(wire::varintField(2, 1), {}, {}));
    QVERIFY(!Tree::parseDocument("\x0a\x09z", {}, {}));
}

// Rows pair archive bytes with the files that should be on disk afterwards. The lists are in the
// order of filesBelow, not of the archive, and their length is also the expected return value.
void TestLibraryTree::storedEntries_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("files");

    const QByteArray data("playlist bytes");
    QTest::newRow("stored entries and folders")
            << zip::archive({{QStringLiteral("data"), data},
                             {QStringLiteral("Media/clip.mp4"), "video"}})
            << QStringList{"Media/clip.mp4", "data"};
    // A 32-bit size of 0xFFFFFFFF is ZIP's sign that the real size stands in the ZIP64 extra
    // field. The second entry is found only if the first one's length was read from there.
    QTest::newRow("zip64 sizes")
            << zip::localEntry({QStringLiteral("data"), data, false, 0xFFFFFFFFu, zip64Extra(quint64(data.size()))})
                       + zip::localEntry({QStringLiteral("b.pro"), "song", false, 0xFFFFFFFFu, zip64Extra(4)})
            << QStringList{"b.pro", "data"};
    // The marker is set but the extra field is missing, so no size is known. The data is then
    // taken to end where the next entry's header begins.
    QTest::newRow("zip64 without its field: up to the next header")
            << zip::localEntry({QStringLiteral("data"), data, false, 0xFFFFFFFFu, {}})
                       + zip::localEntry({QStringLiteral("c"), "c", false, {}, {}})
            << QStringList{"c", "data"};
    // The first entry's data starts with the same four bytes as a descriptor's signature, so those
    // bytes alone can't mark the end. The last entry has an unsigned descriptor and no header
    // after it.
    QTest::newRow("data descriptors")
            << descriptorEntry(QStringLiteral("data"), "PK\x07\x08 inside" + data)
                       + descriptorEntry(QStringLiteral("x.pro"), "song")
                       + descriptorEntry(QStringLiteral("tail"), "end", false)
            << QStringList{"data", "tail", "x.pro"};
    // The entry is stepped over without ending the scan, so the stored one behind it is still
    // written.
    QTest::newRow("deflated entry is not written")
            << zip::archive({{QStringLiteral("packed"), QByteArray(300, 'z'), true},
                             {QStringLiteral("data"), data}})
            << QStringList{"data"};
    // Of the ten entries only "ok" is written. The others are Mac resource data, paths that climb
    // out of the folder, also by way of a subfolder as in "a/../../evil2", drive and absolute
    // paths in both slash styles, a bare folder and an empty name.
    QTest::newRow("hostile names are skipped")
            << zip::archive({{QStringLiteral("__MACOSX/data"), "m"},
                             {QStringLiteral("Media/._clip.mp4"), "r"},
                             {QStringLiteral("../evil"), "e"},
                             {QStringLiteral("a/../../evil2"), "e"},
                             {QStringLiteral("C:evil3"), "e"},
                             {QStringLiteral("/tmp/evil4"), "e"},
                             {QStringLiteral("\\evil5"), "e"},
                             {QStringLiteral("folder/"), ""},
                             {QString(), "e"},
                             {QStringLiteral("ok"), "fine"}})
            << QStringList{"ok"};
    // The second entry claims 5000 bytes but has one. It isn't written in part, and the file
    // already written stays.
    QByteArray pastEnd = zip::localEntry({QStringLiteral("first"), "1"})
                         + zip::localEntry({QStringLiteral("second"), "2", false, 5000u, {}});
    QTest::newRow("a size past the end stops the scan") << pastEnd << QStringList{"first"};
    // The size is 2^64 - 5, so adding an offset to it wraps round: 100 plus that size gives 95,
    // which looks as if it fitted. The bounds check has to hold without relying on such a sum.
    QTest::newRow("zip64 size near 2^64 stops the scan")
            << zip::localEntry({QStringLiteral("first"), "1"})
                       + zip::localEntry({QStringLiteral("huge"), "2", false, 0xFFFFFFFFu, zip64Extra(~quint64(0) - 4)})
            << QStringList{"first"};
}

void TestLibraryTree::storedEntries()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, files);
    QTemporaryDir parent;
    // The target lies one level below the temporary folder, so a file that escapes by a single
    // ".." lands beside "out", where the last check sees it.
    const QString folder = parent.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // The return value counts files written, not entries seen.
    QCOMPARE(Tree::extractStoredEntries(archive, folder), int(files.size()));
    QCOMPARE(filesBelow(folder), files);
    QCOMPARE(entriesOf(parent.path()), QStringList{"out"});
}

// An empty name stands for a file that is never created. Messages are compared word for word,
// since they are shown as they are.
void TestLibraryTree::manifests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    // Shared by two rows: a path that doesn't exist, and an archive that can be read but holds no
    // `data` entry.
    const QString expected = QStringLiteral(
            "No playlist manifest found — expected a `data` file inside the .proPlaylist.");
    QTest::newRow("missing") << QString() << QByteArray() << expected;
    QTest::newRow("not a zip") << QStringLiteral("x.proPlaylist") << QByteArray("hello")
                               << QStringLiteral("Couldn't open the .proPlaylist archive: it isn't a "
                                                 "zip file.");
    // The only entry is deflated, so it is skipped and nothing comes out. That is reported
    // differently from an archive with files but no manifest.
    QTest::newRow("nothing stored")
            << QStringLiteral("packed.proPlaylist")
            << zip::archive({{QStringLiteral("data"), QByteArray(100, 'q'), true}})
            << QStringLiteral("Couldn't open the .proPlaylist archive: nothing readable inside it.");
    QTest::newRow("no data entry")
            << QStringLiteral("nodata.proPlaylist")
            << zip::archive({{QStringLiteral("song.pro"), "x"}}) << expected;
    // The manifest is found and fails only in decoding, so the message names the file instead of
    // speaking of the archive.
    QTest::newRow("data that is no playlist")
            << QStringLiteral("Broken.proPlaylist")
            << zip::archive({{QStringLiteral("data"), "\x0a\x09z"}})
            << QStringLiteral("“Broken.proPlaylist” isn't a ProRevozoruv playlist file.");
}

void TestLibraryTree::manifests()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("gone.proPlaylist") : name);
    if (!name.isEmpty())
        QVERIFY(lib::writeFile(path, content));
    const Tree::PlaylistFile playlist = Tree::readPlaylist(path);
    QVERIFY(!playlist.ok);
    QCOMPARE(playlist.error, error);
    // A failed read must give the caller nothing to tidy up. In the rows with a stored entry the
    // failure can come after unpacking, so readPlaylist has to remove its folder itself before
    // returning.
    QVERIFY(playlist.root.isEmpty());
    QVERIFY(!playlist.temporary);
    QCOMPARE(temporaryFolders(), QStringList());
}

void TestLibraryTree::oversizedDocumentsAreRefused()
{
    QTemporaryDir dir;
    QByteArray big = lib::document(1, {});
    // The extra field alone carries 64 MiB, so with its tag, its length and the valid document in
    // front the file is just over the limit. The content is no reason to refuse it; the size is.
    big += wire::bytesField(9, QByteArray(64 * 1024 * 1024, 'x'));
    const QString bare = dir.filePath(QStringLiteral("Huge"));
    const QString folder = dir.filePath(QStringLiteral("Huge.proPlaylist"));
    QVERIFY(lib::writeFile(bare, big));
    QVERIFY(lib::writeFile(folder + QStringLiteral("/data"), big));
    // The limit has to hold for a bare playlist file as well as for the `data` file in an unpacked
    // folder, which are found in different ways.
    for (const QString &path : {bare, folder}) {
        const Tree::PlaylistFile playlist = Tree::readPlaylist(path);
        QVERIFY(!playlist.ok);
        QVERIFY2(playlist.error.contains(QLatin1String("over 64 MiB")), qPrintable(playlist.error));
    }
}

void TestLibraryTree::archivePlaylistKeepsAPrivateFolderUntilDiscarded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sunday Service.proPlaylist"));
    const QByteArray data = lib::document(
            1, {lib::playlist(QStringLiteral("Sunday"),
                              {lib::presentation(QStringLiteral("A"), ref(QStringLiteral("a.pro")))})});
    QVERIFY(lib::writeFile(path, zip::archive({{QStringLiteral("data"), data},
                                               {QStringLiteral("a.pro"), "song"}})));
    // An existing folder of the same prefix is no obstacle.
    Tree::PlaylistFile playlist = Tree::readPlaylist(path);
    QVERIFY2(playlist.ok, qPrintable(playlist.error));
    QCOMPARE(playlist.name, QStringLiteral("Sunday Service"));
    QCOMPARE(playlist.kind, Tree::DocumentKind::presentations);
    // The path of the archive the user chose, not that of the manifest in the temporary folder.
    QCOMPARE(playlist.sourcePath, QFileInfo(path).absoluteFilePath());
    // This flag tells the caller that root is a folder to be removed with discardTemporary() once
    // the files in it are no longer needed.
    QVERIFY(playlist.temporary);
    QCOMPARE(QFileInfo(playlist.root).absolutePath(), m_tmp.path());
    QVERIFY(QFileInfo(playlist.root).fileName().startsWith(QLatin1String("QIV-proPlaylist-")));
    // The prefix has 16 characters, which leaves 8 for the part that makes each folder's name
    // unique.
    QCOMPARE(QFileInfo(playlist.root).fileName().size(), 24);
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(playlist.root).constData(), &st), 0);
    // The mask drops the file type bits from st_mode. What remains must be 0700, so that other
    // users of the computer can't look into the unpacked playlist.
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // The files beside the manifest are unpacked too, because references in the playlist may point
    // to them.
    QVERIFY(QFileInfo::exists(playlist.root + QStringLiteral("/a.pro")));

    // Reading the same archive again gives a folder of its own. Were it shared, discarding one
    // playlist would take the files away from the other.
    Tree::PlaylistFile second = Tree::readPlaylist(path);
    QVERIFY(second.ok);
    QVERIFY(second.root != playlist.root);
    second.discardTemporary();
    playlist.discardTemporary();
    QVERIFY(!playlist.temporary);
    QCOMPARE(temporaryFolders(), QStringList());
}

// The root is the folder that relative references start from, and it depends on where the manifest
// lies.
void TestLibraryTree::manifestRoots()
{
    QTemporaryDir dir;
    const QByteArray data = lib::document(1, {});
    const QString inLibrary = dir.filePath(QStringLiteral("Home/Playlists/data"));
    const QString elsewhere = dir.filePath(QStringLiteral("Loose/Sunday"));
    const QString folder = dir.filePath(QStringLiteral("Unpacked.proPlaylist/data"));
    for (const QString &path : {inLibrary, elsewhere, folder})
        QVERIFY(lib::writeFile(path, data));

    // A file in a folder called Playlists belongs to the library one level up, so the root is
    // "Home". Anywhere else it is the folder that holds the file, as with "Loose".
    QCOMPARE(Tree::locateManifest(inLibrary).root, dir.filePath(QStringLiteral("Home")));
    QCOMPARE(Tree::locateManifest(elsewhere).root, dir.filePath(QStringLiteral("Loose")));
    const Tree::Manifest unpacked = Tree::locateManifest(dir.filePath(QStringLiteral("Unpacked.proPlaylist")));
    QVERIFY(unpacked.ok);
    QCOMPARE(unpacked.root, dir.filePath(QStringLiteral("Unpacked.proPlaylist")));
    QCOMPARE(unpacked.manifestPath, folder);
    // Nothing had to be unpacked, and discarding must never remove a folder that belongs to the
    // user.
    QVERIFY(!unpacked.temporary);
    // A `data` file takes its name from a surrounding .proPlaylist folder. In any other folder it
    // keeps its own, as the next check shows.
    QCOMPARE(Tree::playlistName(folder), QStringLiteral("Unpacked"));
    QCOMPARE(Tree::playlistName(inLibrary), QStringLiteral("data"));
    QCOMPARE(Tree::playlistName(elsewhere), QStringLiteral("Sunday"));
    // The ending is recognised in any case, and the name comes from the path text alone: this file
    // doesn't exist.
    QCOMPARE(Tree::playlistName(QStringLiteral("/x/Easter.PROPLAYLIST")), QStringLiteral("Easter"));
}

void TestLibraryTree::libraryListingAndOrder()
{
    QTemporaryDir dir;
    const QString playlists = dir.filePath(QStringLiteral("Playlists/"));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("zeta"), lib::document(1, {})));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("Alpha"), lib::document(1, {})));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("beta"), lib::document(1, {})));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("Media Bin"), lib::document(2, {})));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("Audio"), lib::document(3, {})));
    // An archive in a subfolder, so the listing has to descend and the reading has to open
    // archives as well as bare files.
    QVERIFY(lib::writeFile(playlists + QStringLiteral("Sub/Nested.proPlaylist"),
                           zip::archive({{QStringLiteral("data"), lib::document(1, {})}})));
    QVERIFY(lib::writeFile(playlists + QStringLiteral(".hidden"), lib::document(1, {})));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("notes.txt"), "just text"));
    QVERIFY(lib::writeFile(playlists + QStringLiteral("Broken.proPlaylist"), "nope"));

    // Listing doesn't check content, so "Broken.proPlaylist" is included, while the hidden file
    // and notes.txt are left out. The order ignores case: "beta" stands between "Audio" and
    // "Broken".
    QCOMPARE(Tree::listPlaylists(dir.path()),
             (QStringList{playlists + "Alpha", playlists + "Audio", playlists + "beta",
                          playlists + "Broken.proPlaylist", playlists + "Media Bin",
                          playlists + "Sub/Nested.proPlaylist", playlists + "zeta"}));
    // Reading drops the broken archive without failing the rest. Unlike the listing, the order
    // within a kind respects case, which puts "Nested" before "beta".
    QStringList order;
    for (const Tree::Document &document : Tree::readLibrary(dir.path()))
        order.append(document.name);
    // Presentations first, then media, then audio; names by code units.
    QCOMPARE(order, (QStringList{"Alpha", "Nested", "beta", "zeta", "Media Bin", "Audio"}));
    QCOMPARE(temporaryFolders(), QStringList());
}

// One typical subfolder isn't enough, since many ordinary folders contain a "Media". With "Themes"
// beside it the folder counts as a library.
void TestLibraryTree::libraryRoots()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a/Media"))));
    QVERIFY(!Tree::isLibraryRoot(dir.filePath(QStringLiteral("a"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a/Themes"))));
    QVERIFY(Tree::isLibraryRoot(dir.filePath(QStringLiteral("a"))));
}

// Rows give a reference, the two optional folders and the full list of paths to try. The order
// matters, as earlier paths are the better guesses.
void TestLibraryTree::candidates_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("libraryRoot");
    QTest::addColumn<QString>("searchFolder");
    QTest::addColumn<QStringList>("expected");

    const QString home = QStringLiteral("/home/me");
    QTest::newRow("documents root")
            << lib::fileRef({}, 3, QStringLiteral("Sermons/intro.mp4")) << QString() << QString()
            << QStringList{"/home/me/Documents/Sermons/intro.mp4"};
    // The leading backslash has to go, or the path would count as absolute and lose the Music
    // folder in front of it.
    QTest::newRow("backslashes and a leading backslash")
            << lib::fileRef({}, 5, QStringLiteral("\\Worship\\song.mp3")) << QString() << QString()
            << QStringList{"/home/me/Music/Worship/song.mp3"};
    // This root doesn't depend on the home folder or the library, so it works with both left
    // empty.
    QTest::newRow("root 9 is fixed")
            << lib::fileRef({}, 9, QStringLiteral("Videos/a.mp4")) << QString() << QString()
            << QStringList{"C:/Users/Public/Videos/a.mp4"};
    // With no library known there is nothing to put in front, and the reference yields no
    // candidate instead of a path relative to the working directory.
    QTest::newRow("roots 10 and 12 need a library")
            << lib::fileRef({}, 10, QStringLiteral("Media/a.png")) << QString() << QString()
            << QStringList();
    // The search folder is tried twice, first with the whole relative path and then with the file
    // name alone, for files copied without their subfolders.
    QTest::newRow("root 12 with a library, then the search folder")
            << lib::fileRef({}, 12, QStringLiteral("Media/a.png")) << QStringLiteral("/lib")
            << QStringLiteral("/search")
            << QStringList{"/lib/Media/a.png", "/search/Media/a.png", "/search/a.png"};
    // The path as written comes first. Then "C:/Users/other" is exchanged for this user's home and
    // the rest, "Music/a.mp3", is kept.
    QTest::newRow("windows path of another user")
            << lib::fileRef(QStringLiteral("file:///C:/Users/other/Music/a.mp3")) << QString()
            << QString() << QStringList{"C:/Users/other/Music/a.mp3", "/home/me/Music/a.mp3"};
    QTest::newRow("lower-case users with a drive")
            << lib::fileRef(QStringLiteral("file:///D:/users/other/Videos/b.mp4")) << QString()
            << QString() << QStringList{"D:/users/other/Videos/b.mp4", "/home/me/Videos/b.mp4"};
    QTest::newRow("mac path of another user")
            << lib::fileRef(QStringLiteral("file:///Users/other/Movies/c.mov")) << QString()
            << QString() << QStringList{"/Users/other/Movies/c.mov", "/home/me/Movies/c.mov"};
    // Without a drive letter the case counts, so "/users" is an ordinary folder and nothing is
    // remapped.
    QTest::newRow("lower-case users without a drive")
            << lib::fileRef(QStringLiteral("file:///users/other/Movies/c.mov")) << QString()
            << QString() << QStringList{"/users/other/Movies/c.mov"};
    // "Shared" stands where a user name would, but it is a common folder and has no counterpart in
    // the user's home.
    QTest::newRow("shared is not remapped")
            << lib::fileRef(QStringLiteral("file:///Users/Shared/Media/d.mov")) << QString()
            << QString() << QStringList{"/Users/Shared/Media/d.mov"};
    // "me" is also the last part of the home path /home/me, so the reference isn't treated as
    // another user's, although /home/me/Media/d.mov would be a different path.
    QTest::newRow("this user's own folder is not remapped")
            << lib::fileRef(QStringLiteral("file:///Users/me/Media/d.mov")) << QString()
            << QString() << QStringList{"/Users/me/Media/d.mov"};
    // Only "Users" and a name are there, so no remainder is left to put below the home folder.
    QTest::newRow("fewer than three parts")
            << lib::fileRef(QStringLiteral("file:///Users/other")) << QString() << QString()
            << QStringList{"/Users/other"};
    // Root 3 with "x.pro" and the URL lead to the same path, which must be tried only once.
    QTest::newRow("relative and url, duplicates once")
            << lib::fileRef(QStringLiteral("file:///home/me/Documents/x.pro"), 3, QStringLiteral("x.pro"))
            << QString() << QString() << QStringList{"/home/me/Documents/x.pro"};
    Q_UNUSED(home);
}

void TestLibraryTree::candidates()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, libraryRoot);
    QFETCH(QString, searchFolder);
    QFETCH(QStringList, expected);
    // The reference is taken from a parsed document, so the row also covers its way through the
    // decoder.
    const auto parsed = Tree::parseDocument(
            nodeWithItem(lib::presentation(QStringLiteral("n"), reference)), {}, {});
    QVERIFY(parsed);
    const auto &item = parsed->nodes.first().items.first();
    QVERIFY(item.fileRef);
    Tree::LookupContext context;
    context.libraryRoot = libraryRoot;
    context.searchFolder = searchFolder;
    // A fixed home keeps the expected paths the same on every computer. They needn't exist:
    // candidatePaths lists places to look and leaves it to resolveFile to find a file there.
    context.homePath = QStringLiteral("/home/me");
    QCOMPARE(Tree::candidatePaths(context, *item.fileRef), expected);
}

// resolveFile returns the first match or an empty string. The home and search folders are
// separate, so the result shows which of them supplied the file.
void TestLibraryTree::resolveSearchesByName()
{
    QTemporaryDir home;
    QTemporaryDir search;
    QVERIFY(lib::writeFile(home.filePath(QStringLiteral("Documents/Sermons/intro.mp4")), "v"));
    QVERIFY(lib::writeFile(search.filePath(QStringLiteral("deep/er/Found.mov")), "v"));
    QVERIFY(lib::writeFile(search.filePath(QStringLiteral("deep/other/case.MOV")), "v"));

    Tree::LookupContext context;
    context.homePath = home.path();
    context.searchFolder = search.path();
    Tree::FileRef byRoot;
    byRoot.root = 3;
    byRoot.relativePath = QStringLiteral("Sermons/intro.mp4");
    QCOMPARE(Tree::resolveFile(context, byRoot), home.filePath(QStringLiteral("Documents/Sermons/intro.mp4")));

    Tree::FileRef elsewhere;
    // Neither the path itself, nor its counterpart in the home folder, nor the top of the search
    // folder has the file. It is found by name, two levels down.
    elsewhere.url = QUrl(QStringLiteral("file:///C:/Users/other/Videos/Found.mov"));
    QCOMPARE(Tree::resolveFile(context, elsewhere), search.filePath(QStringLiteral("deep/er/Found.mov")));
    Tree::FileRef otherCase;
    // On disk the file is called "case.MOV". The search by name compares case exactly, so this one
    // isn't found.
    otherCase.url = QUrl(QStringLiteral("file:///C:/Users/other/Videos/case.mov"));
    QCOMPARE(Tree::resolveFile(context, otherCase), QString());
    Tree::FileRef missing;
    missing.root = 4;
    missing.relativePath = QStringLiteral("nothing.mp4");
    QCOMPARE(Tree::resolveFile(context, missing), QString());
    // The same reference as above now finds nothing, which shows that the earlier hit came from
    // the search folder.
    context.searchFolder.clear();
    QCOMPARE(Tree::resolveFile(context, elsewhere), QString());
}

// These tests need no windows, so a QCoreApplication is enough. The include after it is required
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLibraryTree)
#include "tst_librarytree.moc"

// What a dropped or watched path is (detect and kindName over the same paths),
// and the walk that expands folders into importable items.

#include "import/importkinds.h"
#include "support/filetree.h"
#include "support/protowire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qiv;
using namespace qiv::test::protowire;

namespace {

// The CCLI lines are what sets this text apart: songselect.txt, which holds it, must be named
// "songselect", while plain.txt, with the same suffix, stays "plain text".
const QByteArray songSelectBytes("Title\nLine\nCCLI Song # 1\nCCLI License # 2\n");

} // namespace

// The kinds tests share the tree in m_dir, which initTestCase() fills once before any other slot
// runs. The walk tests each build their own temporary folder, so files added for one cannot change
// what another finds.
class TestKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kinds_data();
    void kinds();
    void openFilterListsTheImportableSuffixes();
    void walkOrder();
    void walkDepthAndDuplicates();
    void walkSymbolicLinkLoopsOnce();
    void walkStaysInsideTheFolder();

private:
    QTemporaryDir m_dir;
    // Only joins the names and does not look at the disk, so rows can also name files that do not
    // exist.
    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }
};

// Lays out the tree that kinds_data() refers to by relative path. A failed check here keeps Qt
// Test from running the other slots, so no row is judged against a half-built tree.
void TestKinds::initTestCase()
{
    const QByteArray presentation = pro7::presentation(
            QStringLiteral("S"), {}, {pro7::cue(pro7::uuid(1), {QStringLiteral("x")})});
    // Four files share the suffix .pro and differ in content. Only the first must be detected as
    // ProRevozoruv7; the other three come out as ChordPro, the empty one included.
    QVERIFY(qiv::test::writeTreeFile(path("rv7.pro"), presentation));
    QVERIFY(qiv::test::writeTreeFile(path("rv6.pro"), "<?xml version=\"1.0\"?><RVPresentationDocument/>"));
    QVERIFY(qiv::test::writeTreeFile(path("chords.pro"), "{title: A}\n[G]Line"));
    QVERIFY(qiv::test::writeTreeFile(path("empty.pro"), ""));
    QVERIFY(qiv::test::writeTreeFile(path("songselect.txt"), songSelectBytes));
    QVERIFY(qiv::test::writeTreeFile(path("plain.txt"), "Just words"));
    // The byte E9 followed by a space is not valid UTF-8, and the CCLI text behind it must still
    // be recognised.
    QVERIFY(qiv::test::writeTreeFile(path("latin1.txt"), "caf\xe9 CCLI Song # 1 SongSelect"));
    // "Unicode text" as Windows programs save it: UTF-16 with a byte order mark.
    const auto utf16 = [](const QString &text) {
        QByteArray bytes("\xFF\xFE", 2);
        bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        return bytes;
    };
    QVERIFY(qiv::test::writeTreeFile(path("wide.txt"),
                                     utf16(QStringLiteral("T\nCCLI Song # 1\nCCLI License # 2"))));
    QVERIFY(qiv::test::writeTreeFile(path("wide.pro"), utf16(QStringLiteral("<RVPresentationDocument/>"))));
    QVERIFY(qiv::test::writeTreeFile(path("Song.QIVSONG"), "{}"));
    // These two differ in file name and in the number given to stringField(). Only the one called
    // data is expected to be named "proplaylist".
    QVERIFY(qiv::test::writeTreeFile(path("Playlists/data"), stringField(3, QStringLiteral("Sunday"))));
    QVERIFY(qiv::test::writeTreeFile(path("Playlists/notmanifest"), stringField(2, QStringLiteral("x"))));
    QVERIFY(qiv::test::writeTreeFile(path("Sunday.proPlaylist/data"), "x"));
    // A playlist folder with no data file in it: kindName() still goes by the suffix, but detect()
    // must answer Other, unlike for Sunday.proPlaylist above.
    QDir().mkpath(path("Empty.proPlaylist"));
    QDir().mkpath(path("DataFolder"));
    QVERIFY(qiv::test::writeTreeFile(path("DataFolder/data"), "x"));
    // Libraries and Themes together make a "prorevozoruv home". OnlyLibraries has just one of them
    // and must stay "unknown".
    QDir().mkpath(path("Home/Libraries"));
    QDir().mkpath(path("Home/Themes"));
    QDir().mkpath(path("OnlyLibraries/Libraries"));
    QVERIFY(qiv::test::writeTreeFile(path("ThemeFolder/Theme"), "x"));
    QVERIFY(qiv::test::writeTreeFile(path("Theme"), "x"));
    // The marker file is empty, so its presence is enough to make the folder a QivHome.
    QVERIFY(qiv::test::writeTreeFile(path("QivHome/.qivvavozarar"), ""));
    QDir().mkpath(path("PlainFolder"));
    // Opening a named pipe for reading normally blocks until a writer comes, and none ever does
    // here. Code that opened these two to look at their content would hang the test instead of
    // failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.pro")).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);
}

// Each row gives one path and two expected answers, from detect() and from kindName(). They are
// separate judgements and may disagree: old.pro6x is named "prorevozoruv" yet its kind is Other.
void TestKinds::kinds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The row is labelled with the relative path while the tested value is the full one. The kind
    // travels as an int, so the enum needs no meta type declaration here.
    const auto row = [this](const char *file, ImportKind kind, const char *name) {
        QTest::newRow(file) << path(file) << int(kind) << QString::fromUtf8(name);
    };
    row("Song.QIVSONG", ImportKind::QivSong, "qivsong");
    row("song.qiv", ImportKind::QivSong, "qivsong");
    row("Set.QivPlaylist", ImportKind::QivPlaylist, "qivplaylist");
    row("Look.qivtheme", ImportKind::QivTheme, "qivtheme");
    row("QivHome", ImportKind::QivHome, "qivhome");
    row("rv7.pro", ImportKind::ProRevozoruv7, "prorevozoruv7");
    // The name follows the content, XML in this case, while the kind stays ChordPro, the same as
    // for a .pro file that is empty, missing or a pipe.
    row("rv6.pro", ImportKind::ChordPro, "prorevozoruv");
    row("chords.pro", ImportKind::ChordPro, "chordpro");
    row("empty.pro", ImportKind::ChordPro, "chordpro");
    row("missing.pro", ImportKind::ChordPro, "chordpro");
    row("pipe.pro", ImportKind::ChordPro, "chordpro");
    row("x.pro7", ImportKind::ProRevozoruv7, "prorevozoruv7");
    row("old.pro5", ImportKind::ProRevozoruv, "prorevozoruv");
    row("old.pro6x", ImportKind::Other, "prorevozoruv");
    row("song.cho", ImportKind::ChordPro, "chordpro");
    row("song.chordpro", ImportKind::ChordPro, "chordpro");
    row("song.CHOPRO", ImportKind::ChordPro, "chordpro");
    row("song.chord", ImportKind::ChordPro, "chordpro");
    row("song.crd", ImportKind::ChordPro, "chordpro");
    // Every .txt row has the kind PlainText; the content only changes the name. When there is
    // nothing to read, as with missing.txt and pipe.txt, the name falls back to "plain text".
    row("songselect.txt", ImportKind::PlainText, "songselect");
    row("plain.txt", ImportKind::PlainText, "plain text");
    row("latin1.txt", ImportKind::PlainText, "songselect");
    row("wide.txt", ImportKind::PlainText, "songselect");
    row("wide.pro", ImportKind::ChordPro, "prorevozoruv");
    row("missing.txt", ImportKind::PlainText, "plain text");
    row("pipe.txt", ImportKind::PlainText, "plain text");
    row("deck.pptx", ImportKind::PowerPoint, "pptx");
    row("deck.ppt", ImportKind::PowerPoint, "pptx");
    row("talk.odp", ImportKind::Other, "pptx");
    row("show.ppsx", ImportKind::Other, "pptx");
    row("doc.pdf", ImportKind::Pdf, "pdf");
    row("deck.key", ImportKind::Keynote, "keynote");
    row("bible.xml", ImportKind::Other, "bible xml");
    row("show.json", ImportKind::Other, "presentation");
    row("photo.png", ImportKind::Image, "image");
    // The disagreement also runs the other way: .tif, .webm and .mp3 have a kind but no name,
    // whereas .odp above has a name and the kind Other.
    row("photo.tif", ImportKind::Image, "unknown");
    row("clip.mp4", ImportKind::Video, "video");
    row("clip.webm", ImportKind::Video, "unknown");
    row("sound.mp3", ImportKind::Audio, "unknown");
    row("letter.docx", ImportKind::Other, "unknown");
    row("Sunday.proPlaylist", ImportKind::ProRevozoruvPlaylist, "proplaylist");
    row("Empty.proPlaylist", ImportKind::Other, "proplaylist");
    // No such file was created, so the suffix alone decides, in lower case too. Only an existing
    // folder such as Empty.proPlaylist is turned down for what it lacks.
    row("file.proplaylist", ImportKind::ProRevozoruvPlaylist, "proplaylist");
    row("DataFolder", ImportKind::Other, "proplaylist");
    row("Playlists/data", ImportKind::Other, "proplaylist");
    row("Playlists/notmanifest", ImportKind::Other, "unknown");
    row("Home", ImportKind::Other, "prorevozoruv home");
    row("OnlyLibraries", ImportKind::Other, "unknown");
    row("ThemeFolder", ImportKind::Other, "prorevozoruv theme");
    row("Theme", ImportKind::Other, "prorevozoruv theme");
    row("PlainFolder", ImportKind::Other, "unknown");
}

void TestKinds::kinds()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(int(ImportKinds::detect(file)), kind);
    QCOMPARE(ImportKinds::kindName(file), name);
}

void TestKinds::openFilterListsTheImportableSuffixes()
{
    // ";;" is what Qt file dialogs expect between filters. The spaces inside the searched strings
    // pin whole patterns and their neighbours, so "*.chord" cannot be satisfied by the start of
    // "*.chordpro".
    const QStringList filters = ImportKinds::openFilter().split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 3);
    QVERIFY(filters.at(0).startsWith(QStringLiteral("Importable (*.qivsong *.qiv ")));
    QVERIFY(filters.at(0).contains(QStringLiteral(" *.pro7 *.proPlaylist *.cho ")));
    QVERIFY(filters.at(0).contains(QStringLiteral(" *.chordpro *.chopro *.chord *.crd ")));
    QCOMPARE(filters.at(2), QStringLiteral("All files (*)"));
}

void TestKinds::walkOrder()
{
    QTemporaryDir dir;
    // The names probe the order and the filter: 2.mp4 must come before 10.mp4, which plain
    // character order would reverse, notes.doc has no importable kind, and the hidden file must be
    // skipped, like the .git folder below.
    for (const char *name : {"10.mp4", "2.mp4", "Song.pro7", "notes.doc", ".hidden.mp4"})
        QVERIFY(qiv::test::writeTreeFile(dir.filePath(QLatin1String(name)), "x"));
    QVERIFY(qiv::test::writeTreeFile(dir.filePath(QStringLiteral("sub/a.cho")), "x"));
    QVERIFY(qiv::test::writeTreeFile(dir.filePath(QStringLiteral("sub/b.mp3")), "x"));
    QVERIFY(qiv::test::writeTreeFile(dir.filePath(QStringLiteral(".git/c.cho")), "x"));

    const QString root = dir.path();
    QCOMPARE(ImportKinds::expandingFolders({root}, 8),
             (QStringList{root + "/2.mp4", root + "/10.mp4", root + "/Song.pro7",
                          root + "/sub/a.cho", root + "/sub/b.mp3"}));
    // The wizard's walk knows no audio and gives absolute paths.
    QCOMPARE(ImportKinds::expandImportPaths({root}, 8),
             (QStringList{root + "/2.mp4", root + "/10.mp4", root + "/Song.pro7",
                          root + "/sub/a.cho"}));
    // A given file of no kind stays; the same inside a folder is dropped.
    const QString doc = root + QStringLiteral("/notes.doc");
    // missing.cho has an importable suffix but is dropped because it does not exist.
    QCOMPARE(ImportKinds::expandingFolders({doc, root + "/missing.cho"}, 8), QStringList{doc});
    QCOMPARE(ImportKinds::expandImportPaths({doc}, 8), QStringList{doc});
}

void TestKinds::walkDepthAndDuplicates()
{
    QTemporaryDir dir;
    QVERIFY(qiv::test::writeTreeFile(dir.filePath(QStringLiteral("a/b/c/deep.cho")), "x"));
    QVERIFY(qiv::test::writeTreeFile(dir.filePath(QStringLiteral("a/top.cho")), "x"));
    const QString root = dir.path();
    // The limit counts folder levels with the given folder as the first. top.cho lies in a, level
    // 2, and deep.cho in a/b/c, level 4, so limits of 2 and 3 find one file and 4 finds both. A
    // limit of 0 gives nothing.
    QCOMPARE(ImportKinds::expandImportPaths({root}, 2), QStringList{root + "/a/top.cho"});
    QCOMPARE(ImportKinds::expandImportPaths({root}, 3).size(), 1);
    QCOMPARE(ImportKinds::expandImportPaths({root}, 4).size(), 2);
    QCOMPARE(ImportKinds::expandImportPaths({root}, 0), QStringList{});

    // Two spellings of one file give it once.
    const QString top = root + QStringLiteral("/a/top.cho");
    const QString dotted = root + QStringLiteral("/a/b/../top.cho");
    // The spelling that comes first is the one kept. Below, the order is swapped and the expected
    // value is whatever absoluteFilePath() makes of the dotted path.
    QCOMPARE(ImportKinds::expandingFolders({top, dotted}, 8), QStringList{top});
    QCOMPARE(ImportKinds::expandImportPaths({dotted, top}, 8),
             QStringList{QFileInfo(dotted).absoluteFilePath()});
}

void TestKinds::walkSymbolicLinkLoopsOnce()
{
    // Links back to their own parents at every level: without remembering the
    // folders walked, the walk would take exponential time.
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(qiv::test::writeTreeFile(root + QStringLiteral("/drop/song.cho"), "x"));
    QString folder = root + QStringLiteral("/drop");
    // folder never changes, so all eight links sit in drop and point back at drop. With a limit of
    // 8 levels, a walk without memory would have 8^7, or 2,097,152, paths to follow at the deepest
    // level alone. The song must be found once, under its direct path and not through a link.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(QFile::link(folder, folder + QStringLiteral("/up%1").arg(i)));
        QVERIFY(QFile::link(folder, folder + QStringLiteral("/again%1").arg(i)));
    }
    QCOMPARE(ImportKinds::expandImportPaths({root + QStringLiteral("/drop")}, 8),
             QStringList{root + QStringLiteral("/drop/song.cho")});
    QCOMPARE(ImportKinds::expandingFolders({root + QStringLiteral("/drop")}, 8),
             QStringList{root + QStringLiteral("/drop/song.cho")});
}

void TestKinds::walkStaysInsideTheFolder()
{
    // Links out of the folder added (to /proc, to /, to a file elsewhere) and files
    // that are no regular files are not taken; a link to a file inside it is.
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/drop");
    // The name ends in .txt, an importable suffix, so only its place outside drop can keep it out
    // of the result.
    const QString outside = dir.path() + QStringLiteral("/elsewhere/passwd.txt");
    QVERIFY(qiv::test::writeTreeFile(root + QStringLiteral("/song.cho"), "{title: In}\nx"));
    QVERIFY(qiv::test::writeTreeFile(outside, "root:x:0:0:root:/root:/bin/bash\n"));
    QVERIFY(QFile::link(QStringLiteral("/proc"), root + QStringLiteral("/proc")));
    QVERIFY(QFile::link(QStringLiteral("/"), root + QStringLiteral("/everything")));
    QVERIFY(QFile::link(outside, root + QStringLiteral("/passwd.txt")));
    QVERIFY(QFile::link(root + QStringLiteral("/song.cho"), root + QStringLiteral("/again.cho")));
    // Here too the link has an importable suffix; its target is a device, not a regular file.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), root + QStringLiteral("/zero.txt")));
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.txt")).constData(), 0600), 0);
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
    // This link lies one level down, so the boundary must be checked in subfolders as well and not
    // just for the entries of the given folder.
    QVERIFY(QFile::link(dir.path() + QStringLiteral("/elsewhere"), root + QStringLiteral("/sub/out")));

    // The import list takes a file once however it is reached.
    QCOMPARE(ImportKinds::expandImportPaths({root}, 8), QStringList{root + QStringLiteral("/again.cho")});
    // This walk merges two spellings of a path, as walkDepthAndDuplicates() shows, but keeps a
    // link beside its target. The import list above keeps only again.cho, which sorts before
    // song.cho.
    QCOMPARE(ImportKinds::expandingFolders({root}, 8),
             (QStringList{root + QStringLiteral("/again.cho"), root + QStringLiteral("/song.cho")}));
    // What the user names is taken as named.
    QCOMPARE(ImportKinds::expandImportPaths({root + QStringLiteral("/passwd.txt")}, 8),
             QStringList{root + QStringLiteral("/passwd.txt")});
}

// A QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestKinds)
#include "tst_kinds.moc"

// The file import front end on a real engine over a real library database:
// the status and message of every road, what lands in the library and the
// running order, and that a file that fails adds nothing.

#include "engine/revozoruvengine.h"
#include "import/deckrasterizer.h"
#include "import/importkinds.h"
#include "import/songtext.h"
#include "importers/fileimport.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/filetree.h"
#include "support/protowire.h"
#include "support/englishplurals.h"
#include "support/songfiles.h"
#include "support/zipfixture.h"

#include <QDir>
#include <QLocale>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qiv;
using qiv::test::EngineFixture;
namespace test = qiv::test;
namespace decks = qiv::test::decks;
namespace p7 = qiv::test::protowire::pro7;
namespace songfiles = qiv::test::songfiles;

namespace {

// One value for each import function the roads test can call. The values travel through the int
// column "road" of roads_data() into runRoad(), which picks the function. roads() also compares
// against Deck, because the checks on the song's id form and on its sections apply to the other
// three only.
enum Road { SongText, ProRevozoruv, ProRevozoruv6, Deck };

// A document of one group with one text element, whose RTF holds two lines parted by \par. The
// title goes into the attribute as it stands, so a title with a quote, an ampersand or an angle
// bracket would have to be escaped by the caller.
QString pro6Xml(const QString &title)
{
    // Base64 keeps the RTF's braces and backslashes out of the XML: its alphabet holds no
    // character that an attribute value would need escaped.
    const QByteArray rtf = "{\\rtf1\\ansi Amazing grace\\par How sweet}";
    return QStringLiteral("<RVPresentationDocument CCLISongTitle=\"%1\"><RVSlideGrouping "
                          "name=\"Verse 1\"><RVTextElement RTFData=\"%2\"/></RVSlideGrouping>"
                          "</RVPresentationDocument>")
            .arg(title, QString::fromLatin1(rtf.toBase64()));
}

// Two groups that point to their cues by uuid: "Verse 1" to the cue with two lines, "Chorus" to
// the cue with one. importedSongsAreStored() checks exactly these labels and lines. The name
// inside the document differs from the file name on purpose of the title check: saved as
// Amazing.pro it must come out as "Amazing", not "Document Name".
QByteArray pro7Song()
{
    return p7::presentation(
            QStringLiteral("Document Name"),
            {p7::group(QStringLiteral("Verse 1"), {p7::uuid(1)}),
             p7::group(QStringLiteral("Chorus"), {p7::uuid(2)})},
            {p7::cue(p7::uuid(1), {QStringLiteral("Amazing grace"), QStringLiteral("How sweet")}),
             p7::cue(p7::uuid(2), {QStringLiteral("My chains are gone")})});
}

// Sends one path to the import function the row names. Any number that is not one of the three
// named cases ends up at importDeck(), so a new Road value needs a case of its own here.
FileImportResult runRoad(RevozoruvEngine &engine, int road, const QString &path)
{
    switch (road) {
    case SongText:
        return fileimport::importSongText(engine, path);
    case ProRevozoruv:
        return fileimport::importProRevozoruv(engine, path);
    case ProRevozoruv6:
        // The last argument is the message the caller wants to see when the document can't be
        // read. The row "second chance refused" expects this very word back.
        return fileimport::importProRevozoruv6(engine, path, QStringLiteral("fallback"));
    default:
        return fileimport::importDeck(engine, path);
    }
}

// What the audience would see of a song: title, artist, CCLI number, copyright,
// then "label › first line (line count)" per slide.
QStringList seen(const LibraryEntry &song)
{
    // The four heading fields always take the first four places, empty or not, so an expected list
    // must write "" for a field the song lacks.
    QStringList out{song.title, song.artist, song.ccli, song.copyright};
    // Slides come in the order effectiveSlides() gives them, so a chorus sung twice appears twice.
    // A slide "Verse 1" with the lines "Amazing grace" and "How sweet" gives "Verse 1 › Amazing
    // grace (2)". value(0) yields an empty string for a slide without lines, where at(0) would be
    // out of range.
    for (const Slide &slide : song.effectiveSlides())
        out << QStringLiteral("%1 › %2 (%3)")
                        .arg(slide.sectionLabel, slide.lines.value(0))
                        .arg(slide.lines.size());
    return out;
}

// True when no UTF-16 unit is above 0x7F, and so also for empty text. Such text has the same bytes
// in Windows-1252 and in UTF-8, which decides whether the importer has an encoding to report.
bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace

// QtTest keeps each column's values as a metatype, so both types must be declared before
// addColumn() and QFETCH use them. The macro has to stand outside any namespace, which is why it
// follows the closing brace above.
Q_DECLARE_METATYPE(FileImportStatus)
Q_DECLARE_METATYPE(songfiles::Saved)

class TestFileImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this slot once, before the other tests. The expected messages spell out English
    // singulars and plurals, such as "1 page" and "2 pages".
    void initTestCase() { test::useEnglishPlurals(); }
    // QtTest pairs a slot ending in _data with the slot of the same name without it: the first
    // fills a table and the second runs once for each row. Renaming one means renaming both.
    void roads_data();
    void roads();
    void sameFileTwiceAddsTwoSongs();
    void songbookCancelledPartway();
    void importedSongsAreStored();
    void readTextFile();
    void songFilesAsChurchesHaveThem_data();
    void songFilesAsChurchesHaveThem();
    void filesNoSongIsLike_data();
    void filesNoSongIsLike();
    void decksKeepEverySlide();
    void decksThroughLibreOfficeKeepTheirNotes();
};

// Each row is one file, the road it takes and what must come of it. Names and contents that begin
// with @ are not file data but orders to roads(), which builds the pipe, the directory, the deck
// or the archive they stand for. A new marker therefore needs a branch there, or its text is
// written to the file literally.
void TestFileImport::roads_data()
{
    QTest::addColumn<int>("road");
    // Empty means that no file is made at all, so the import gets a path to nothing.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // "@pdf", "@pptx", "@odp": a deck fixture
    QTest::addColumn<FileImportStatus>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title"); // of the song added; empty: nothing added

    // Puts the values in the one order that matches the addColumn() calls above. QtTest checks the
    // type and number of values only at run time, so a column added or moved has to be followed
    // here.
    const auto row = [](const char *name, int road, const char *fileName, const QByteArray &content,
                        FileImportStatus status, const QString &message, const QString &title) {
        QTest::newRow(name) << road << QString::fromUtf8(fileName) << content << status << message
                            << title;
    };
    using S = FileImportStatus;
    // A title, one labelled verse and the closing block with the song and licence numbers. The row
    // after the first keeps the title and the numbers but has no verse, which is what makes it go
    // another way.
    const QByteArray songSelect = "Amazing Grace\n\nVerse 1\nAmazing grace\nHow sweet\n"
                                  "CCLI Song # 22025\nJohn Newton\nCCLI License # 112\n";
    row("songselect", SongText, "grace.txt", songSelect, S::Imported,
        "Imported Amazing Grace from SongSelect.", "Amazing Grace");
    // With no lyrics between title and numbers the text is not taken as SongSelect. It still
    // becomes a song titled by its first line, and the message no longer names SongSelect.
    row("songselect without lyrics falls to ChordPro", SongText, "bare.txt",
        "Amazing Grace\nCCLI Song # 22025\nCCLI License # 112\n", S::Imported, "Imported as song",
        "Amazing Grace");
    // The file starts with the three bytes of a UTF-8 byte order mark. They must be gone before
    // the first directive is looked at, or {title: Be Thou} would not stand at the start of its
    // line. The chorus opened by {soc} is never closed and runs to the end of the file.
    row("chordpro", SongText, "song.cho", "\xEF\xBB\xBF{title: Be Thou}\n{soc}\n[D]Be thou my\n",
        S::Imported, "Imported as song", "Be Thou");
    // The title loses the leading number and the closing comma: "1. Line one," gives "Line one".
    row("plain text: named by its first line", SongText, "words.txt", "1. Line one,\nLine two\n",
        S::Imported, "Imported as song", "Line one");
    // Once the number is dropped from "1." nothing is left for a title, so the file name without
    // its suffix takes its place.
    row("plain text whose first line gives no title: named by the file", SongText,
        "Evening Hymn.txt", "1.\nLine two\n", S::Imported, "Imported as song", "Evening Hymn");
    // A # line and a {comment} are not lyrics. The file was readable, so the status is Skipped and
    // not Failed, yet nothing is added in either case.
    row("comments only", SongText, "empty.txt", "# nothing\n\n{comment: x}\n", S::Skipped,
        "No lyrics in it", {});
    // The byte E9 opens a longer sequence in UTF-8, and the line feed after it can't continue one,
    // so the text is not valid UTF-8. In Windows-1252 the same byte is é, and the message tells
    // the user of that reading.
    row("not UTF-8: read as Windows-1252", SongText, "latin1.txt", "caf\xe9\n", S::Imported,
        "Imported as song (read as Windows-1252)", "café");
    row("missing", SongText, "", {}, S::Failed, "Couldn't parse as ChordPro / text", {});
    // Opening a pipe for reading waits until someone opens it for writing, and here nobody does.
    // The kind of file must be looked at before it is opened, or this row would hang instead of
    // failing.
    row("FIFO", SongText, "@fifo.cho", {}, S::Failed,
        "fifo.cho is not a regular file (a pipe, a device or a socket), so it was not read.", {});
    row("over 64 MiB", SongText, "@huge.txt", {}, S::Failed,
        "huge.txt is too large to import (over 64 MiB).", {});

    // The suffix is .pro here and in the next row too, so only the content can tell the two
    // document formats apart.
    row("ProRevozoruv 6 through the first road", ProRevozoruv, "old.pro", pro6Xml("Grace").toUtf8(),
        S::Imported, "Imported as ProRevozoruv cue", "Grace");
    row("ProRevozoruv 7 through the first road", ProRevozoruv, "Amazing.pro", pro7Song(),
        S::Imported, "Imported “Amazing”", "Amazing");
    // This text would do as ChordPro, but this road does not fall back to song text.
    row("neither", ProRevozoruv, "junk.pro", "{title: not a document}", S::Failed,
        "Not a ProRevozoruv 6 document QIV can read.", {});
    // A cue that shows nothing but dots counts as having no text, so the document is refused with
    // the same message as one that can't be parsed.
    row("ProRevozoruv 7 without text", ProRevozoruv, "blank.pro",
        p7::presentation(QStringLiteral("Blank"), {}, {p7::cue(p7::uuid(1), {QStringLiteral("...")})}),
        S::Failed, "Not a ProRevozoruv 6 document QIV can read.", {});
    // The length is given because the bytes hold NULs: without it the array would end at the first
    // one, after "<". The six bytes are the little-endian byte order mark followed by "<" and "R"
    // in two bytes each.
    row("UTF-16 text that is no document", ProRevozoruv, "wide.pro6", QByteArray("\xff\xfe<\0R\0", 6),
        S::Failed, "Not a ProRevozoruv 6 document QIV can read.", {});
    row("directory", ProRevozoruv, "@dir.pro6", {}, S::Failed, "Couldn't read dir.pro6 as text.", {});

    row("second chance", ProRevozoruv6, "old.pro", pro6Xml("Second").toUtf8(), S::Imported,
        "Imported as ProRevozoruv 6 cue", "Second");
    // This function reads the older format only. Given the newer one it fails with the message
    // handed to it by runRoad(), not with one of its own.
    row("second chance refused", ProRevozoruv6, "x.pro", pro7Song(), S::Failed, "fallback", {});

    // This row and the next hold the singular and the plural of the same message.
    row("PDF of one page", Deck, "Notices.pdf", "@pdf1", S::Imported, "Imported 1 page as “Notices”",
        "Notices");
    row("PDF of two pages", Deck, "Sermon.pdf", "@pdf2", S::Imported,
        "Imported 2 pages as “Sermon”", "Sermon");
    // Line breaks and tabs are legal in a POSIX file name but would split the message and the
    // title over lines. Each becomes a space in both places.
    row("PDF named with a line break and a tab", Deck, "Two\nLines\tHere.pdf", "@pdf1", S::Imported,
        "Imported 1 page as “Two Lines Here”", "Two Lines Here");
    // The first bytes claim a PDF and nothing valid follows. The message names the deck without
    // its suffix, as the successful rows do.
    row("damaged PDF", Deck, "Broken.pdf", "%PDF-1.4 nothing", S::Failed,
        "Couldn't render Broken. The file may be corrupt or password-protected.", {});
    // Two slides become text because roads() hides the converters; with one in reach a deck turns
    // into pages, as the last test in this class shows.
    row("pptx read natively", Deck, "Talk.pptx", "@pptx", S::Imported,
        "Imported 2 slides as text", "Talk");
    // One entry whose path climbs out of the package is enough to refuse the whole deck, although
    // its slide is good.
    row("pptx with an entry outside it", Deck, "Evil.pptx", "@traversal", S::Failed,
        "Refused: refusing entry outside the package: ../../evil.xml", {});
    // The laughing slide keeps its place, blank; the others are read and the message says why.
    row("pptx with a billion-laughs slide", Deck, "Laughs.pptx", "@laughs", S::Imported,
        "Imported 3 slides as text. Refused: Slide 2: "
        "Entity expands to more characters than the entity expansion limit.",
        "Laughs");
    // Unlike the pptx above, an odp has no native way in, so without a converter the user is told
    // what to install.
    row("odp without converter", Deck, "Talk.odp", "@odp", S::Failed,
        "LibreOffice not installed (download from https://www.libreoffice.org)", {});
}

// Builds what the row describes in a fresh directory, imports it into a fresh engine and compares
// the status, the message and the change in library and running order. Rows share nothing, so each
// can be run alone.
void TestFileImport::roads()
{
    QFETCH(int, road);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(FileImportStatus, status);
    QFETCH(QString, message);
    QFETCH(QString, title);

    EngineFixture f;
    // Stays in scope until the row ends, so that it covers the import below. The deck rows expect
    // what happens without LibreOffice, and must not depend on what the machine has installed.
    decks::HiddenConverters hidden;
    QTemporaryDir dir;
    // For a row without a name this path is never created, since the last branch below writes a
    // file only when there is a name. For the names with @ it is a first value that their branch
    // replaces.
    QString path = dir.filePath(fileName.isEmpty() ? QStringLiteral("missing.txt") : fileName);
    if (fileName == QLatin1String("@dir.pro6")) {
        path = dir.filePath(QStringLiteral("dir.pro6"));
        QVERIFY(QDir().mkpath(path));
    } else if (fileName == QLatin1String("@fifo.cho")) {
        path = dir.filePath(QStringLiteral("fifo.cho"));
        // mkfifo() is a POSIX call and takes the path as bytes, so the name goes through the
        // encoding Qt uses for files. It returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (fileName == QLatin1String("@huge.txt")) {
        path = dir.filePath(QStringLiteral("huge.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit: 64 * 1024 * 1024 + 1 = 67,108,865. resize() sets the length
        // without the test having to write that much data.
        QVERIFY(file.resize(64 * 1024 * 1024 + 1));
    } else if (content == "@pdf1" || content == "@pdf2") {
        // The list holds one size for each page wanted, here 720 by 405, which is 16:9.
        QVERIFY(decks::makePdf(path, QList<QSizeF>(content == "@pdf1" ? 1 : 2, QSizeF(720, 405))));
    } else if (content == "@pptx") {
        QVERIFY(decks::makePptx(path, {{{QStringLiteral("Welcome")}, false, {}}, {{QStringLiteral("Notices")}, false, {}}}));
    } else if (content == "@traversal") {
        // The first entry is a slide that can be read, so a refusal can only come from the second
        // entry's path.
        QVERIFY(test::zip::writeFile(
                path, test::zip::archive({{QStringLiteral("ppt/slides/slide1.xml"),
                                           "<p:sld xmlns:p='p' xmlns:a='a'><a:p><a:t>Hi</a:t></a:p></p:sld>"},
                                          {QStringLiteral("../../evil.xml"), "x"}})));
    } else if (content == "@laughs") {
        // Entity l0 is "ha" and every later one is ten references to the one before. So l1 is 20
        // characters long, l2 is 200, and l9 would be 2,000,000,000, all from less than a kilobyte
        // of XML.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE p:sld [<!ENTITY l0 \"ha\">";
        for (int i = 1; i < 10; ++i)
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \""
                      + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        // Defining the entities costs nothing. It is this one reference in the slide's text that
        // would make the parser expand them, and that the parser's limit has to stop.
        laughs += "]><p:sld xmlns:p='p' xmlns:a='a'><a:p><a:t>&l9;</a:t></a:p></p:sld>";
        // The stated return type makes the result a real QByteArray. With QStringBuilder turned
        // on, a deduced type would be an expression that refers to temporaries already gone when
        // the caller uses it.
        const auto slide = [](const char *text) -> QByteArray {
            return QByteArray("<p:sld xmlns:p='p' xmlns:a='a'><a:p><a:t>") + text
                   + "</a:t></a:p></p:sld>";
        };
        // Good slides stand before and after the bad one, so the row shows that reading goes on
        // past it and still counts three slides.
        QVERIFY(test::zip::writeFile(
                path, test::zip::archive({{QStringLiteral("ppt/slides/slide1.xml"), slide("Welcome")},
                                          {QStringLiteral("ppt/slides/slide2.xml"), laughs},
                                          {QStringLiteral("ppt/slides/slide3.xml"), slide("Notices")}})));
    } else if (content == "@odp") {
        QVERIFY(decks::makeOdp(path, {QStringLiteral("One")}));
    } else if (!fileName.isEmpty()) {
        QVERIFY(test::writeTreeFile(path, content));
    }

    // Both counts are taken after the file is built and just before the import, so that the checks
    // below measure only what the import adds.
    const qsizetype songsBefore = f->songLibrary().songs().size();
    const qsizetype cuesBefore = f->runningOrder().cues().size();
    const FileImportResult result = runRoad(*f.engine(), road, path);
    QCOMPARE(result.status, status);
    QCOMPARE(result.message, message);

    // Nothing may be left behind by a file that fails or is skipped: no song, no cue, and no id in
    // the result that would point to one.
    if (title.isEmpty()) {
        QCOMPARE(f->songLibrary().songs().size(), songsBefore);
        QCOMPARE(f->runningOrder().cues().size(), cuesBefore);
        QVERIFY(result.libraryId.isEmpty());
        QVERIFY(result.cueId.isEmpty());
        return;
    }
    QCOMPARE(f->songLibrary().songs().size(), songsBefore + 1);
    QCOMPARE(f->runningOrder().cues().size(), cuesBefore + 1);
    const LibraryEntry *song = f->songLibrary().find(result.libraryId);
    QVERIFY(song);
    QCOMPARE(song->title, title);
    // A song's cue carries the id of its library entry, so one id finds it in both places.
    QCOMPARE(result.cueId, result.libraryId);
    QVERIFY(f->runningOrder().find(result.cueId));
    // Song ids are "lib-" and eight lowercase hex digits, for example lib-0a1b2c3d. Imported songs
    // hold their words in sections, whereas the deck tests further down look at slides, so neither
    // check is made for a deck.
    if (road != Deck) {
        QVERIFY2(QRegularExpression(QStringLiteral("^lib-[0-9a-f]{8}$")).match(song->id).hasMatch(),
                 qPrintable(song->id));
        QVERIFY(!song->sections.isEmpty());
    }
}

// Importing does not look for an equal song: the same path with the same content gives a second
// entry with its own id and a second cue, and the first stays.
void TestFileImport::sameFileTwiceAddsTwoSongs()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.cho"));
    QVERIFY(test::writeTreeFile(path, "{title: Twice}\nOnly line\n"));
    const FileImportResult first = fileimport::importSongText(*f.engine(), path);
    const FileImportResult second = fileimport::importSongText(*f.engine(), path);
    QVERIFY(first.libraryId != second.libraryId);
    // These are whole counts, not differences, so they rest on a new fixture starting with an
    // empty library and an empty running order.
    QCOMPARE(f->songLibrary().songs().size(), 2);
    QCOMPARE(f->runningOrder().cues().size(), 2);
}

void TestFileImport::songbookCancelledPartway()
{
    // Cancel is pressed once three of a songbook's ten songs are filed: those three stay in
    // the library (a songbook's songs never go to the running order), and the message says how
    // far it went.
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songbook.cho"));
    QByteArray book;
    // Every song is followed by {new_song}, the last one too. The separator at the end opens a
    // song without content, which must not be counted: the message below says 10, not 11.
    for (int i = 0; i < 10; ++i)
        book += "{title: Song " + QByteArray::number(i) + "}\nLine of song " + QByteArray::number(i)
                + "\n{new_song}\n";
    QVERIFY(test::writeTreeFile(path, book));
    const qsizetype before = f->songLibrary().songs().size();
    const qsizetype cuesBefore = f->runningOrder().cues().size();
    // The callback answers whether to go on. It says yes at 0, 1 and 2 added songs and no from 3
    // on. It reads the live library, so this works only because the import files songs one at a
    // time and asks again in between.
    const FileImportResult result = fileimport::importSongText(
            *f.engine(), path, [&] { return f->songLibrary().songs().size() < before + 3; });
    // Stopping early is still an import, since songs were added. Only the message tells that it
    // was cancelled.
    QCOMPARE(result.status, FileImportStatus::Imported);
    QCOMPARE(result.message, QStringLiteral("Imported 3 of 10 songs, then cancelled"));
    // The engine is opened again before counting, so the three songs must have reached the
    // database and not just memory.
    f.reopen();
    QCOMPARE(f->songLibrary().songs().size(), before + 3);
    QCOMPARE(f->runningOrder().cues().size(), cuesBefore);
    // The songs are numbered from 0, so "Song 2" is the third and the last one filed before the
    // stop.
    QVERIFY(std::any_of(
            f->songLibrary().songs().cbegin(), f->songLibrary().songs().cend(),
            [](const LibraryEntry &song) { return song.title == QLatin1String("Song 2"); }));
}

// Imports one document and looks at it only after the engine is opened again, so every check reads
// what was stored.
void TestFileImport::importedSongsAreStored()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Amazing.pro"));
    QVERIFY(test::writeTreeFile(path, pro7Song()));
    const FileImportResult result = fileimport::importProRevozoruv(*f.engine(), path);
    QCOMPARE(result.status, FileImportStatus::Imported);

    f.reopen();
    // The id comes from before the reopening. Finding the song by it shows that ids are stored
    // with the songs and not handed out anew on loading.
    const LibraryEntry *song = f->songLibrary().find(result.libraryId);
    QVERIFY(song);
    QCOMPARE(song->sections.size(), 2);
    QCOMPARE(song->sections.at(0).label, QStringLiteral("Verse 1"));
    QCOMPARE(song->sections.at(0).lines, (QStringList{"Amazing grace", "How sweet"}));
    QCOMPARE(song->sections.at(1).label, QStringLiteral("Chorus"));
    // The running order has to survive the reopening as well, with the cue still under the song's
    // id.
    QVERIFY(f->runningOrder().find(result.libraryId));
}

// The contract of the reader: on success the text replaces what the string held, without the byte
// order mark, and on failure the function returns false and leaves the string empty.
void TestFileImport::readTextFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bom.txt"));
    // A byte order mark, "Hello " and é as the two bytes C3 A9. A hex escape takes in every hex
    // digit that follows, so a word starting with a letter from A to F could not stand directly
    // after \xBF; it would need a literal of its own.
    QVERIFY(test::writeTreeFile(path, "\xEF\xBB\xBFHello \xC3\xA9"));
    QString text = QStringLiteral("stale");
    QVERIFY(fileimport::readTextFile(path, text));
    QCOMPARE(text, QStringLiteral("Hello é"));
    // A directory can't be read as text, which gives a failure without needing special
    // permissions. The string still holds "Hello é" at this point, so finding it empty afterwards
    // proves it was cleared.
    QVERIFY(!fileimport::readTextFile(dir.path(), text));
    QVERIFY(text.isEmpty());
}

// Crosses each sample song file with five ways of saving it. The songs expected are the same for
// all five, and so is the message, except for the note on files that had to be read as
// Windows-1252.
void TestFileImport::songFilesAsChurchesHaveThem_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<songfiles::Saved>("how");
    QTest::addColumn<QString>("kind"); // as the wizard names it
    QTest::addColumn<QString>("message"); // as UTF-8
    QTest::addColumn<QList<QStringList>>("songs");

    // What is expected of one file, however it is saved. The file name is also the key by which
    // songfiles::text() finds the content.
    struct Fixture
    {
        const char *file;
        const char *message;
        QList<QStringList> songs;
    };
    // A slide entry that starts with " › " belongs to a section without a label. The number in
    // brackets counts the lines of the slide, so a chord line left in or a lyric line dropped
    // changes it.
    const QList<Fixture> fixtures{
            {"Great Is Thy Faithfulness.cho", "Imported as song",
             {{"Great Is Thy Faithfulness", "William M. Runyan, Thomas O. Chisholm", "18723",
               "Public Domain", " › Great is Thy faithfulness, O God my Father (2)",
               " › Thou changest not, Thy compassions they fail not (2)",
               " › Great is Thy faithfulness! Great is Thy faithfulness! (2)",
               " › Summer and winter and springtime and harvest (2)"}}},
            {"Be Still My Soul.txt", "Imported as song",
             {{"Be still, my soul: the Lord is on thy side", "", "", "",
               " › Be still, my soul: the Lord is on thy side; (2)",
               " › Be still, my soul: thy God doth undertake (2)",
               " › Be still, my soul: the hour is hastening on (2)"}}},
            {"Come Thou Fount.chopro", "Imported as song",
             {{"Come Thou Fount", "Robert Robinson, John Wyeth", "", "",
               "Verse 1 › Come, Thou Fount of every blessing, (4)",
               "Refrain › Praise the mount, I'm fixed upon it (1)",
               "Verse 2 › Here I raise my Ebenezer (1)"}}},
            {"Two Hymns.crd", "Imported 3 songs into the library",
             {{"Holy, Holy, Holy", "Reginald Heber", "1156", "",
               " › Holy, holy, holy! Lord God Almighty! (2)",
               " › Holy, holy, holy! All the saints adore Thee, (2)"},
              {"Crown Him with Many Crowns", "Matthew Bridges", "", "Public Domain",
               " › Crown Him with many crowns, the Lamb upon His throne; (2)"},
              {"Doxology", "", "", "", " › Praise God, from whom all blessings flow; (1)"}}},
            {"Abide With Me.chord", "Imported as song",
             {{"Abide With Me", "Henry F. Lyte", "31302", "Public Domain",
               " › Abide with me; fast falls the eventide; (2)",
               " › When other helpers fail and comforts flee, (2)"}}},
            {"It Is Well (SongSelect).txt", "Imported It Is Well With My Soul from SongSelect.",
             {{"It Is Well With My Soul", "Horatio Gates Spafford, Philip Paul Bliss", "9990001",
               "© Words: Public Domain Music: Public Domain",
               "Verse 1 › When peace like a river attendeth my way (2)",
               "Chorus › It is well (it is well) (2)",
               "Verse 2 › Though Satan should buffet though trials should come (2)"}}},
            {"Amazing Grace (SongSelect 2008).txt", "Imported Amazing Grace from SongSelect.",
             {{"Amazing Grace", "John Newton", "22025", "© Public Domain",
               "Verse 1 › Amazing grace how sweet the sound (2)",
               "Verse 2 › 'Twas grace that taught my heart to fear (2)"}}},
            // Only the chorus marked: the verses are the paragraphs beside it.
            {"Swing Low.cho", "Imported as song",
             {{"Swing Low, Sweet Chariot", "Traditional", "", "",
               "Chorus › Swing low, sweet chariot, (4)",
               " › I looked over Jordan, and what did I see, (4)",
               " › If you get there before I do, (4)", " › The brightest day that ever I saw, (4)"}}},
            // {c: …} lines that name the sections; "Slowly" names none.
            {"Molly Malone.cho", "Imported as song",
             {{"Molly Malone", "", "", "",
               "Verse 1 › In Dublin's fair city, where the girls are so pretty, (2)",
               "Chorus › Alive, alive oh, alive, alive oh, (2)",
               "Verse 2 › She was a fishmonger, but sure 'twas no wonder, (2)"}}},
            // Chords above the words, a bar line, a tablature block and N.C.
            {"Amazing Grace chords.txt", "Imported as song (8 chord and tablature lines left out)",
             {{"Amazing grace! How sweet the sound", "", "", "",
               "Verse 1 › Amazing grace! How sweet the sound (2)",
               "Verse 2 › 'Twas grace that taught my heart to fear, (2)"}}},
            // Hymn-book software's header: rule, number, title, rule.
            {"A06 Amazing Grace.txt", "Imported as song",
             {{"AMAZING GRACE", "", "", "", " › Amazing grace! how sweet the sound (2)",
               " › 'Twas grace that taught my heart to fear, (2)"}}},
            {"Be Thou My Vision.txt", "Imported as song",
             {{"Be Thou My Vision", "", "", "", " › Be Thou my Vision, O Lord of my heart; (2)",
               " › Be Thou my Wisdom, and Thou my true Word; (2)"}}},
            // Lines that name the section, in the forms people type them.
            {"Blessed Assurance.txt", "Imported as song",
             {{"Blessed assurance, Jesus is mine!", "", "", "",
               "Verse 1 › 1. Blessed assurance, Jesus is mine! (2)",
               "Chorus › This is my story, this is my song, (2)",
               "Verse 2 › Perfect submission, perfect delight, (2)",
               "Chorus › This is my story, this is my song, (2)"}}},
            // Today's download: the authors right under the last lyric, parted by " | ".
            {"Come Thou Almighty King (SongSelect).txt", "Imported Come Thou Almighty King from SongSelect.",
             {{"Come Thou Almighty King", "Felice de Giardini | Charles Wesley", "9990002",
               "© Words: Public Domain Music: Public Domain",
               "Verse 1 › Come Thou almighty King (3)", "Verse 2 › Come Thou incarnate Word (3)"}}},
            {"Two Songs.cho", "Imported 2 songs into the library",
             {{"Jesus Loves Me", "Anna B. Warner", "", "", "Verse › Jesus loves me! This I know, (2)",
               "Chorus › Yes, Jesus loves me! (2)"},
              {"This Little Light of Mine", "Traditional", "", "",
               "Verse › This little light of mine, (2)"}}},
            // A second {title} after lyrics starts the next song, its {artist} lines joined.
            {"Two Titles.chordpro", "Imported 2 songs into the library",
             {{"Abide With Me", "Henry F. Lyte", "", "", " › Abide with me; fast falls the eventide; (2)"},
              {"Nearer, My God, to Thee", "Sarah F. Adams, Lowell Mason", "9990004", "",
               " › Nearer, my God, to Thee, nearer to Thee! (2)",
               " › Though like the wanderer, the sun gone down, (2)"}}},
            // The title written as a comment line.
            {"Swing Low Sweet Chariot.crd", "Imported as song",
             {{"Swing Low Sweet Chariot", "", "", "", " › Swing low, sweet chariot, (2)",
               " › I looked over Jordan, and what did I see, (2)"}}},
            // Label lines above the lyrics.
            {"What a Friend.txt", "Imported as song",
             {{"What a Friend We Have in Jesus", "Joseph M. Scriven", "9990003", "Public Domain",
               " › What a friend we have in Jesus, (2)", " › Have we trials and temptations? (2)"}}},
            // The author under the title; couplets set apart by lines of spaces, stanzas by empty lines.
            {"Amazing Grace (hymn).txt", "Imported as song",
             {{"Amazing Grace", "John Newton", "", "", " › Amazing grace! How sweet the sound (4)",
               " › 'Twas grace that taught my heart to fear, (4)",
               " › Through many dangers, toils and snares, (4)"}}},
            // Verse and chorus named only by comments, inside one marked verse.
            {"Were You There.cho", "Imported as song",
             {{"Were You There", "Traditional", "", "",
               "Verse 1 › Were you there when they crucified my Lord? (2)",
               "Chorus › Oh, sometimes it causes me to tremble, tremble, tremble. (1)",
               "Verse 2 › Were you there when they nailed Him to the tree? (2)",
               "Chorus › Oh, sometimes it causes me to tremble, tremble, tremble. (1)"}}},
            // The shapes of real files. Two songs of one line each, parted by {new_song}.
            {"Hello World Twice.cho", "Imported 2 songs into the library",
             {{"Hello World", "", "", "", " › Hello, World! (1)"},
              {"Hello World Again", "", "", "", " › Hello, World! (1)"}}},
            // A settings override before the second title, and a section of a name of its own
            // for one instrument.
            {"Hello World Settings.cho", "Imported 2 songs into the library",
             {{"Hello World", "", "", "", " › Hello, World! (1)"},
              {"Hello World in Numerals", "", "", "", "Whatever › Hello, World! (1)"}}},
            // A quoted artist beside an arranger, a composer and a lyricist.
            {"Swing Together.cho", "Imported as song",
             {{"Swing Together", "Hope & Harmony, Mickey Mouse, Bugs Bunny, The Man", "", "",
               " › Swing together, sing together, (2)"}}},
            // A music block, a verse and a text block holding the second verse.
            {"Textblock Verse.cho", "Imported as song",
             {{"Morning Has Broken", "", "", "", "Verse › Morning has broken, like the first morning, (2)",
               " › Sweet the rain's new fall, sunlit from heaven, (2)"}}},
            // An old chord file: "-- " directives, chord lines above the words, a call back to
            // the chorus.
            {"Swing Low Chord File.crd", "Imported as song (8 chord lines left out)",
             {{"Swing Low, Sweet Chariot", "", "", "", "Chorus › Swing low, sweet chariot, (4)",
               " › I looked over Jordan, and what did I see, (4)"}}},
            // An older SongSelect export: the authors after the copyright line, parted by " / ".
            {"Amazing Grace (SongSelect authors last).txt", "Imported Amazing Grace from SongSelect.",
             {{"Amazing Grace", "Edwin Othello Excell / John Newton / John P. Rees", "22025",
               "© Public Domain", "Verse 1 › Amazing grace how sweet the sound (4)",
               "Verse 2 › 'Twas grace that taught my heart to fear (4)",
               "Verse 3 › Through many dangers toils and snares (4)",
               "Verse 4 › The Lord has promised good to me (4)",
               "Verse 5 › Yea when this flesh and heart shall fail (4)",
               "Verse 6 › When we've been there ten thousand years (4)"}}},
            // A hymn book's words edition: the verse number hung before the first line, the
            // author and the book's credit below the verse.
            {"Amazing Grace (words edition).txt", "Imported as song",
             {{"Amazing Grace! how sweet the sound!", "John Newton", "",
               "Reproduced from the electronic words edition of the hymn book, number 901, by permission.",
               "Verse 1 › Amazing Grace! how sweet the sound! (4)"}}}};
    using S = songfiles::Saved;
    for (const Fixture &fixture : fixtures) {
        const QString file = QString::fromUtf8(fixture.file);
        // All five carry the same text, so a difference between the rows of one file points to the
        // decoding and not to the reading of the song.
        for (const S how : {S::Utf8, S::Utf8Bom, S::Utf16LeBom, S::Utf16BeBom, S::Windows1252}) {
            // An all-ASCII file is valid UTF-8 whatever it was saved as.
            const bool noted = how == S::Windows1252 && !isAscii(songfiles::text(file));
            const QString message = QString::fromUtf8(fixture.message);
            // The expected kind is worked out from the file name alone: any suffix but .txt is
            // chordpro, and a .txt is songselect only when its name says SongSelect. A new sample
            // file has to be named by this rule.
            const QString kind = !file.endsWith(QLatin1String(".txt")) ? QStringLiteral("chordpro")
                                 : file.contains(QLatin1String("SongSelect")) ? QStringLiteral("songselect")
                                                                              : QStringLiteral("plain text");
            // The row name joins the file and the way it was saved, which keeps names distinct and
            // lets a single combination be run from the command line.
            QTest::addRow("%s, %s", fixture.file, songfiles::savedName(how))
                    << file << how << kind
                    << (noted ? withEncodingNote(message, TextEncoding::Windows1252) : message)
                    << fixture.songs;
        }
    }
}

// Follows one file through the whole way: its kind by path, the count of its songs, the import,
// and each song as it stands after the engine is opened again.
void TestFileImport::songFilesAsChurchesHaveThem()
{
    QFETCH(QString, fileName);
    QFETCH(songfiles::Saved, how);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QList<QStringList>, songs);

    const QString original = songfiles::text(fileName);
    // Empty text means the sample file was not found or holds nothing. The folder is printed so
    // that a wrong location shows at once.
    QVERIFY2(!original.isEmpty(), qPrintable(songfiles::folder()));
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // The chosen encoding is applied only to this copy in the temporary directory; the text the
    // counts are taken from stays as it was.
    QVERIFY(test::writeTreeFile(path, songfiles::saved(original, how)));
    QCOMPARE(ImportKinds::kindName(path), kind);
    // The wizard's count of the songs in a lyric file.
    if (kind != QLatin1String("songselect"))
        QCOMPARE(countChordProSongs(original), songs.size());

    const qsizetype cuesBefore = f->runningOrder().cues().size();
    // Later used as an index too: new songs are appended, so the first one added sits at this
    // position.
    const qsizetype songsBefore = f->songLibrary().songs().size();
    const FileImportResult result = fileimport::importSongText(*f.engine(), path);
    QCOMPARE(result.status, FileImportStatus::Imported);
    QCOMPARE(result.message, message);
    QCOMPARE(f->songLibrary().songs().size(), songsBefore + songs.size());
    // For a songbook the result can name only one song, and it is the first in the file.
    QCOMPARE(result.libraryId, f->songLibrary().songs().at(songsBefore).id);
    // A song goes to the running order too; a songbook's songs only to the library.
    QCOMPARE(f->runningOrder().cues().size(), cuesBefore + (songs.size() == 1 ? 1 : 0));
    if (songs.size() == 1)
        QCOMPARE(f->runningOrder().cues().last().id, result.libraryId);
    // The ids are noted in file order before reopening. The songs can then be looked up one by one
    // without relying on the order in which the library loads them.
    QStringList ids;
    for (qsizetype i = songsBefore; i < f->songLibrary().songs().size(); ++i)
        ids.append(f->songLibrary().songs().at(i).id);

    // Each song in the library in file order, as read again.
    f.reopen();
    // Whole lists are compared, so a missing, additional or misplaced slide fails as surely as a
    // wrong word.
    for (qsizetype i = 0; i < songs.size(); ++i) {
        const LibraryEntry *song = f->songLibrary().find(ids.at(i));
        QVERIFY(song);
        QCOMPARE(seen(*song), songs.at(i));
    }
}

// Files at and beyond the limits of what can be a song. Most are refused and pass an empty title
// and 0 sections, which the test does not look at; the imported ones lie inside the limits or need
// their encoding worked out.
void TestFileImport::filesNoSongIsLike_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FileImportStatus>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title"); // of the one song added; empty: nothing added
    QTest::addColumn<int>("sections");
    using S = FileImportStatus;
    // Joins piece(0) to piece(n - 1), which lets a row describe a huge file in one line.
    const auto repeated = [](int n, const auto &piece) {
        QByteArray text;
        for (int i = 0; i < n; ++i)
            text += piece(i);
        return text;
    };
    const auto number = [](int i) -> QByteArray { return QByteArray::number(i); };
    // The limits are filled in now, while file name and title are left for the rows. Passing "%1"
    // and "%2" as their own replacements keeps those two markers alive, because arg() with several
    // strings replaces all markers in one pass and does not look at what it has inserted. The
    // numbers go through QLocale, as 10000 may be written 10,000.
    const QString tooLong = QStringLiteral(
            "%1 was not imported: “%2” would be one song of more than %3 sections or %4 lines, "
            "and no song is that long. If the file holds many songs, start each with {title:} or "
            "{new_song}.").arg(u"%1"_qs, u"%2"_qs, QLocale().toString(500), QLocale().toString(10000));

    QByteArray noise(64 * 1024, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    quint32 seed = 7;
    for (char &byte : noise) {
        // The product wraps at 32 bits, which is defined for unsigned numbers. The top byte is
        // taken because the low bits of such a generator repeat after short periods. From seed 7
        // the first state is 3,429,651,764, and its top byte is 204.
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 24);
    }
    QTest::newRow("random bytes") << "noise.txt" << noise << S::Failed
                                  << "noise.txt is not a text file (it holds binary data), so it was not imported."
                                  << QString() << 0;
    // One mebibyte of zero bytes. NUL is valid UTF-8, so a check of the encoding alone would let
    // this through as text.
    QTest::newRow("NULs") << "zeros.cho" << QByteArray(1 << 20, '\0') << S::Failed
                          << "zeros.cho is not a text file (it holds binary data), so it was not imported."
                          << QString() << 0;
    // The empty line parts two paragraphs, hence the 2 sections expected below. All characters are
    // ASCII, so in UTF-16 every second byte is zero, and the file must still not be taken for
    // binary data.
    const QString hymn = QStringLiteral("{title: Be Thou My Vision}\nBe Thou my Vision\n\nO Lord of my heart\n");
    // utf16() gives the units in the byte order of the machine, so these bytes are little-endian
    // on a little-endian host. It puts no byte order mark in front. Each unit takes two bytes,
    // hence the size times 2.
    QByteArray le(reinterpret_cast<const char *>(hymn.utf16()), hymn.size() * 2);
    // The same text with the two bytes of each unit swapped: "{" is 7B 00 above and 00 7B here.
    QByteArray be;
    for (qsizetype i = 0; i < le.size(); i += 2)
        be.append(le.at(i + 1)).append(le.at(i));
    QTest::newRow("UTF-16 LE without a byte order mark")
            << "wide.cho" << le << S::Imported << "Imported as song" << "Be Thou My Vision" << 2;
    QTest::newRow("UTF-16 BE without a byte order mark")
            << "wide.cho" << be << S::Imported << "Imported as song" << "Be Thou My Vision" << 2;
    // 20000 / 3 + 1 is 6667 in whole numbers, and 6667 times the three characters of "la " makes
    // 20,001, the number in the message. The space at the end of the line is counted.
    QTest::newRow("a line of 20,000 characters")
            << "line.txt" << QByteArray("la ").repeated(20000 / 3 + 1) << S::Failed
            << QStringLiteral("line.txt was not imported: it has a line of %1 characters, and no song "
                              "has a line over %2.")
                       .arg(QLocale().toString(20001), QLocale().toString(10000))
            << QString() << 0;
    // The first line has 500 characters, which is fine for a lyric but too long for a title. The
    // title keeps 23 whole words, 23 * 5 - 1 = 114 characters without the last space, and ends in
    // an ellipsis. Both lines form one paragraph, so one section.
    QTest::newRow("a title past a line's length is cut at a word")
            << "long.txt" << QByteArray("Sing ").repeated(100) + "\nSecond line\n" << S::Imported
            << "Imported as song" << QString(QStringLiteral("Sing ").repeated(23).trimmed() + QChar(0x2026))
            << 1;
    // Exactly at the limit, which is still allowed; the next row has one more and is refused.
    QTest::newRow("500 marked sections: a song")
            << "long.cho"
            << "{title: Psalm}\n" + repeated(500, [&](int i) -> QByteArray { return "{sov}\nLine " + number(i) + "\n{eov}\n"; })
            << S::Imported << "Imported as song" << "Psalm" << 500;
    // Only 501 lines of lyrics, far from the limit on lines, so the number of sections alone is
    // what refuses it.
    QTest::newRow("501 marked sections")
            << "sections.cho"
            << "{title: Endless}\n" + repeated(501, [&](int i) -> QByteArray { return "{sov}\nLine " + number(i) + "\n{eov}\n"; })
            << S::Failed << tooLong.arg(QStringLiteral("sections.cho"), QStringLiteral("Endless")) << QString() << 0;
    // Far past both limits, the answer must be the same message as for one section too many.
    QTest::newRow("100,000 marked sections")
            << "sections.cho"
            << "{title: Endless}\n" + repeated(100000, [&](int i) -> QByteArray { return "{sov}\nLine " + number(i) + "\n{eov}\n"; })
            << S::Failed << tooLong.arg(QStringLiteral("sections.cho"), QStringLiteral("Endless")) << QString() << 0;
    QTest::newRow("paragraphs")
            << "paragraphs.txt" << repeated(20000, [&](int i) -> QByteArray { return "Line " + number(i) + "\n\n"; })
            << S::Failed << tooLong.arg(QStringLiteral("paragraphs.txt"), QStringLiteral("Line 0")) << QString() << 0;
    // The labels run from "Verse 0" to "Verse 98" and then start over. A label is not a lyric, so
    // the title in the message is the first line below one, "Words".
    QTest::newRow("label lines")
            << "labels.txt" << repeated(20000, [&](int i) -> QByteArray { return "Verse " + number(i % 99) + "\nWords\n"; })
            << S::Failed << tooLong.arg(QStringLiteral("labels.txt"), QStringLiteral("Words")) << QString() << 0;
    // No empty line anywhere, so this is a single section and only the limit on lines can refuse
    // it. 10,001 is the first count above it.
    QTest::newRow("one paragraph of 10,001 lines")
            << "lines.txt" << repeated(10001, [&](int i) -> QByteArray { return "Line " + number(i) + "\n"; })
            << S::Failed << tooLong.arg(QStringLiteral("lines.txt"), QStringLiteral("Line 0")) << QString() << 0;
    // A hymn book without {new_song}: refused as one, not made one song of its hymns.
    QTest::newRow("a hymn book of 2,000 hymns")
            << "hymns.txt"
            << repeated(2000, [&](int i) -> QByteArray { return number(i + 1) + ". Hymn " + number(i + 1) + "\nA line\nAnother\n\n"; })
            << S::Failed << tooLong.arg(QStringLiteral("hymns.txt"), QStringLiteral("Hymn 1")) << QString() << 0;
}

// Writes the bytes as given and imports them as song text. A refused file must leave the number of
// songs as it was; an accepted one adds a single song with the title and the number of sections in
// the row.
void TestFileImport::filesNoSongIsLike()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(FileImportStatus, status);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, sections);

    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(test::writeTreeFile(path, content));
    const qsizetype songsBefore = f->songLibrary().songs().size();
    const FileImportResult result = fileimport::importSongText(*f.engine(), path);
    // Compared before the status because a failed comparison ends the test, and the message says
    // more about what went wrong.
    QCOMPARE(result.message, message);
    QCOMPARE(result.status, status);
    if (title.isEmpty()) {
        QCOMPARE(f->songLibrary().songs().size(), songsBefore);
        return;
    }
    QCOMPARE(f->songLibrary().songs().size(), songsBefore + 1);
    const LibraryEntry *song = f->songLibrary().find(result.libraryId);
    QVERIFY(song);
    QCOMPARE(song->title, title);
    QCOMPARE(song->sections.size(), sections);
}

void TestFileImport::decksKeepEverySlide()
{
    // Without a converter the deck is read natively: a blank slide stays blank so the
    // notes after it stay on their slides, and a line break splits the line.
    EngineFixture f;
    decks::HiddenConverters hidden;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sunday.pptx"));
    decks::PptxSlide broken;
    // Two runs of one paragraph with a break between them. Joined without regard to the break they
    // would read "customizedtypeface"; the check below wants two lines.
    broken.paragraphsXml = QStringLiteral(
            "<a:p><a:r><a:t>Choose a customized</a:t></a:r><a:br/><a:r><a:t>typeface</a:t></a:r>"
            "</a:p>");
    broken.notes = QStringLiteral("Read slowly");
    // The empty braces in the middle are the blank slide, with neither text nor notes.
    QVERIFY(decks::makePptx(path,
                            {{{QStringLiteral("Welcome")}, false, QStringLiteral("Greet")},
                             {},
                             broken},
                            {1, 2, 3}));
    const FileImportResult result = fileimport::importDeck(*f.engine(), path);
    QCOMPARE(result.status, FileImportStatus::Imported);
    QCOMPARE(result.message, QStringLiteral("Imported 3 slides as text"));
    const LibraryEntry *deck = f->songLibrary().find(result.libraryId);
    QVERIFY(deck);
    QCOMPARE(deck->slides.size(), 3);
    // Notes are checked by position: "Greet" on the first slide, none on the second, "Read slowly"
    // on the third. Were the blank slide dropped, the last notes would move up by one.
    QCOMPARE(deck->slides.at(0).notes, QStringLiteral("Greet"));
    QCOMPARE(deck->slides.at(1).kind, SlideKind::blank);
    QVERIFY(deck->slides.at(1).notes.isEmpty());
    QCOMPARE(deck->slides.at(2).lines, (QStringList{"Choose a customized", "typeface"}));
    QCOMPARE(deck->slides.at(2).notes, QStringLiteral("Read slowly"));
}

void TestFileImport::decksThroughLibreOfficeKeepTheirNotes()
{
    // Cleared before the search below, so that a value inherited from the shell has no part in it.
    // The change holds for the rest of the process; QtTest runs slots in the order they are
    // declared, and this one is the last.
    qunsetenv("QIV_SOFFICE");
    const QString soffice = DeckRasterizer::findSoffice();
    // A missing LibreOffice is reported as a skipped test and not as a failure, since the
    // conversion can't be tried without it.
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed");
    // A deck with a blank slide between two with notes goes through LibreOffice: its
    // pages become pictures and keep their notes.
    QTemporaryDir dir;
    const QString pptx = dir.filePath(QStringLiteral("Sunday.pptx"));
    QVERIFY(decks::makeOfficePptx(pptx, {{{QStringLiteral("Welcome")}, false, QStringLiteral("Greet")},
                                         {},
                                         {{QStringLiteral("Offering")}, false, QStringLiteral("Baskets")}}));
    // No HiddenConverters here, in contrast to the test above: the import has to find the program
    // that was just looked up.
    EngineFixture f;
    const FileImportResult result = fileimport::importDeck(*f.engine(), pptx);
    QCOMPARE(result.status, FileImportStatus::Imported);
    // The word "pages" shows that the deck was converted. Read natively it would say "Imported 3
    // slides as text".
    QCOMPARE(result.message, QStringLiteral("Imported 3 pages as “Sunday”"));
    const LibraryEntry *deck = f->songLibrary().find(result.libraryId);
    QVERIFY(deck);
    // Collected from all slides, blank one included, so its empty string must stand between the
    // other two. Every slide has to be a picture, the blank one as well.
    QStringList notes;
    for (const Slide &slide : deck->slides) {
        QCOMPARE(slide.kind, SlideKind::image);
        notes << slide.notes;
    }
    QCOMPARE(notes, (QStringList{"Greet", "", "Baskets"}));
}

// Provides main(), which runs the slots of the class. The include below is needed because a class
// with Q_OBJECT that is defined in a .cpp file gets its generated code from the .moc file of that
// name.
QTEST_MAIN(TestFileImport)
#include "tst_fileimport.moc"

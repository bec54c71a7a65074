// Song, service and theme documents, their packages, media packing and the
// naming rules for document files.
#include "model/cuedocumentjson.h"
#include "model/theme.h"
#include "model/themedocumentjson.h"
#include "store/documentnames.h"
#include "store/jsonbytes.h"
#include "store/qivdocuments.h"
#include "store/qivpackage.h"
#include "support/zipfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qiv;

namespace {

// Test inputs go in as compact JSON, while the document writers are expected to indent, so a test
// can tell from a line break which side produced the bytes.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Bytes that don't parse, and a top-level array, both come back as an empty object. A test that
// looks up a key in the result then fails on the missing value instead of crashing.
QJsonObject parse(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Creates the parent folders first, so tests can name nested paths such as "home/.ssh/id_ed25519"
// without preparing them. A short write counts as failure, as does a file that can't be opened.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that can't be opened gives the same empty array as an empty file. Comparing the result
// with non-empty content therefore also proves that the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs an external tool and waits up to 60 seconds. A tool that isn't installed, hangs or crashes
// gives -1, so a comparison with 0 fails for those cases as well as for an ordinary error exit.
int run(const QString &program, const QStringList &args, const QString &cwd = QString(),
        QByteArray *output = nullptr)
{
    QProcess p;
    // Error output is merged into the normal output, so anything the tool complains about also
    // ends up in the caller's output buffer.
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return -1;
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Lists files only, with paths relative to the folder, so empty folders don't show up. Hidden
// files are included so that nothing copied by mistake goes unnoticed.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    // QDirIterator promises no order, so the list is sorted to make it comparable. The sort goes
    // by character code: capitals come before small letters, and "logo 2.png" comes before
    // "logo.png" because a space sorts before a dot.
    out.sort();
    return out;
}

// Builds the JSON of one slide with a single content value besides its kind. The id depends on the
// kind alone, so two image slides both get "s-image"; tests tell slides apart by position.
QJsonObject slide(const QString &kind, const QString &key, const QString &value)
{
    QJsonObject content{{QStringLiteral("kind"), kind}};
    content.insert(key, value);
    return QJsonObject{{QStringLiteral("id"), QString(QStringLiteral("s-") + kind)},
                       {QStringLiteral("content"), content}};
}

// Selects the reader a headers() row goes through, so one table can cover all three document
// types.
enum class Reader { Song, Playlist, Theme };

} // namespace

// Qt Test stores column values in QVariant, which needs these types declared as metatypes. The
// macro has to stand at global scope, which is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(qiv::test::zip::Entry)

class TestDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() before everything else and then runs the other slots in the
    // order declared here. A slot ending in _data isn't a test of its own: it fills the table for
    // the slot with the same base name, which then runs once per row.
    void initTestCase();

    void headers_data();
    void headers();
    void messages_data();
    void messages();
    void songDocuments();
    void playlistDocuments();
    void themeDocuments();
    void jsonUtilities();

    void fileKinds_data();
    void fileKinds();
    void safeFileNames_data();
    void safeFileNames();
    void uniqueMediaFileNames();
    void localReferences_data();
    void localReferences();

    void packMediaCopiesOnlyMedia();
    void packMediaThemeReferences();
    void unpackMediaStaysInsidePackage();
    void packedModelDocumentsComeBack();
    void rewriteWalksEveryString();
    void stagingPackages();
    void packagesThatWouldFillTheDisk_data();
    void packagesThatWouldFillTheDisk();
    void servicePackageInteroperates();

private:
    // Lives as long as the test object, because TMPDIR points into it for the whole run. Its
    // destructor removes whatever the tests leave inside.
    QTemporaryDir m_temp;
};

// On Unix, QDir::tempPath() reads TMPDIR, so the QTemporaryDir objects created inside the tests
// land under m_temp too. m_temp itself is already in place by then, as it is built together with
// the test object.
void TestDocuments::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Staging folders land here, so the test can see what is left behind.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestDocuments::headers_data()
{
    QTest::addColumn<Reader>("reader");
    // Rows must wrap their literals in QByteArray for this column. Qt Test turns a bare string
    // literal into a QString, which wouldn't match the column type.
    QTest::addColumn<QByteArray>("bytes");
    // The expected error kind, where 0 means the document is accepted, 1 that it isn't a document
    // of the wanted type and 2 that its version is too new.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");

    // Builds a document with the given format and version. The empty theme object is there for the
    // theme reader, which refuses a document without one; the song and playlist readers accept
    // documents that carry it.
    auto doc = [](const char *format, const QJsonValue &version) {
        QJsonObject o{{QStringLiteral("format"), QString::fromLatin1(format)},
                      {QStringLiteral("theme"), QJsonObject()}};
        // An undefined value stands for a document with no version key at all.
        if (!version.isUndefined())
            o.insert(QStringLiteral("version"), version);
        return json(o);
    };
    QTest::newRow("version 1") << Reader::Song << doc("qiv.song", 1) << 0 << 0;
    QTest::newRow("no version") << Reader::Song << doc("qiv.song", QJsonValue::Undefined) << 0 << 0;
    QTest::newRow("version 2") << Reader::Song << doc("qiv.song", 2) << 2 << 2;
    // Only a whole number counts as a version. The text "2" is accepted even though the number 2
    // in the row above is refused as too new, and 1.5 is let through in the same way.
    QTest::newRow("version as text")
            << Reader::Song << doc("qiv.song", QStringLiteral("2")) << 0 << 0;
    QTest::newRow("fractional version") << Reader::Song << doc("qiv.song", 1.5) << 0 << 0;
    // Zero and negative versions don't lead to a refusal either; only a version above the known
    // one does.
    QTest::newRow("version 0") << Reader::Playlist << doc("qiv.playlist", 0) << 0 << 0;
    QTest::newRow("negative version") << Reader::Playlist << doc("qiv.playlist", -4) << 0 << 0;
    // 2147483647 is the largest value a 32-bit int holds, so it is still read as a version and
    // reported back in full. One more no longer fits, and the document in the next row is accepted
    // as if it gave no usable version.
    QTest::newRow("largest version")
            << Reader::Theme << doc("qiv.theme", 2147483647.0) << 2 << 2147483647;
    QTest::newRow("version past 32 bits")
            << Reader::Theme << doc("qiv.theme", 2147483648.0) << 0 << 0;
    // The format is compared exactly, case included, and has to match the reader that is asked. A
    // valid playlist is therefore "not a document" to the song reader.
    QTest::newRow("format in other case") << Reader::Song << doc("QIV.song", 1) << 1 << 0;
    QTest::newRow("format of another kind") << Reader::Song << doc("qiv.playlist", 1) << 1 << 0;
    QTest::newRow("format not text")
            << Reader::Theme << QByteArray(R"({"format":1,"theme":{}})") << 1 << 0;
    QTest::newRow("no format") << Reader::Playlist << QByteArray("{}") << 1 << 0;
    QTest::newRow("not JSON") << Reader::Song << QByteArray("PK\x03\x04") << 1 << 0;
    // The top level has to be an object; a matching object inside an array isn't searched for.
    QTest::newRow("top-level array")
            << Reader::Song << QByteArray(R"([{"format":"qiv.song"}])") << 1 << 0;
    // The theme reader checks more than the format: "theme" must be present and must be an object.
    // The song reader needs no such member, as the "version 1" row shows by having neither an
    // entry nor a cue.
    QTest::newRow("theme as an array")
            << Reader::Theme << QByteArray(R"({"format":"qiv.theme","theme":[]})") << 1 << 0;
    QTest::newRow("theme missing")
            << Reader::Theme << QByteArray(R"({"format":"qiv.theme"})") << 1 << 0;
}

// Sends the row's bytes through the chosen reader, then checks both whether it read them and, on
// refusal, what it put in the error record.
void TestDocuments::headers()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, version);
    const QString name = QStringLiteral("Amazing Grace.qivsong");
    DocumentError error;
    error.kind = 3; // stale values are replaced on failure, left on success
    bool read = false;
    switch (reader) {
    case Reader::Song:
        read = readSongDocument(bytes, name, &error).has_value();
        break;
    case Reader::Playlist:
        read = readPlaylistDocument(bytes, name, &error).has_value();
        break;
    case Reader::Theme:
        read = readThemeDocument(bytes, name, &error).has_value();
        break;
    }
    QCOMPARE(read, kind == 0);
    // The header check on its own must come to the same verdict as the full song reader. It runs
    // for song rows only, since it is given the song format.
    if (reader == Reader::Song)
        QCOMPARE(readDocumentHeader(bytes, QStringLiteral("qiv.song"), name), kind == 0);
    if (kind == 0)
        return;
    // Each refusal fills just the fields its message needs. Kind 1 carries the file name in detail
    // and leaves version at 0, while kind 2 carries the version and leaves detail empty.
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.version, version);
    QCOMPARE(error.detail, kind == 1 ? name : QString());
    // No error record at all is allowed.
    QVERIFY(!readSongDocument(bytes, name, nullptr) || reader != Reader::Song);
}

// Each kind draws on one field at most: 1 and 3 show detail, 2 shows version. The literals can go
// straight into QString columns because Qt Test converts them from UTF-8, which also carries the
// curly quotes.
void TestDocuments::messages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << 0 << "x" << 0 << "";
    QTest::newRow("not a document") << 1 << "Sunday.qivPlaylist" << 0
                                    << "\u201cSunday.qivPlaylist\u201d isn't a QIV file.";
    QTest::newRow("newer")
            << 2 << "" << 2
            << "This file was made by a newer QIV (format 2). Update QIV to open it.";
    QTest::newRow("file") << 3 << "cannot open /x.zip" << 0
                          << "Couldn't read or write the package: cannot open /x.zip";
    // A kind that message() doesn't know must not produce a half-finished sentence, even with a
    // detail set.
    QTest::newRow("unknown kind") << 7 << "x" << 0 << "";
}

void TestDocuments::messages()
{
    QFETCH(int, kind);
    QFETCH(QString, detail);
    QFETCH(int, version);
    QFETCH(QString, message);
    DocumentError error;
    error.kind = kind;
    error.detail = detail;
    error.version = version;
    QCOMPARE(error.message(), message);
}

// Covers the round trip of a song with both parts, the keys left out when a part is absent, and
// where documentTitle() takes its title from.
void TestDocuments::songDocuments()
{
    const QJsonObject entry{{QStringLiteral("id"), QStringLiteral("lib-1")},
                            {QStringLiteral("title"), QStringLiteral("How Great")}};
    const QJsonObject cue{{QStringLiteral("title"), QStringLiteral("Cue title")}};

    SongDocument both;
    both.generator = QStringLiteral("QIV Vavozarar 3.0");
    both.entry = entry;
    both.cue = cue;
    const QByteArray written = writeSongDocument(both);
    QVERIFY(written.contains("\n    ")); // indented
    const QJsonObject top = parse(written);
    QCOMPARE(top.value(QLatin1String("format")).toString(), QStringLiteral("qiv.song"));
    // Documents are written as version 1, which is below the first version that headers() expects
    // to be refused.
    QCOMPARE(top.value(QLatin1String("version")).toInt(), 1);
    // Both the entry and the cue must survive unchanged. The error argument is left out here, so
    // callers that don't need a reason can do the same.
    const auto back = readSongDocument(written, QStringLiteral("x"));
    QVERIFY(back);
    QCOMPARE(back->generator, both.generator);
    QCOMPARE(back->entry, both.entry);
    QCOMPARE(back->cue, both.cue);
    // With both parts present, the title of the entry wins over that of the cue.
    QCOMPARE(documentTitle(*back), QStringLiteral("How Great"));

    // Parts that aren't set leave their key out altogether instead of writing null. With neither
    // part to ask, the title falls back to "Untitled".
    SongDocument none;
    const QJsonObject bare = parse(writeSongDocument(none));
    QVERIFY(!bare.contains(QLatin1String("entry")));
    QVERIFY(!bare.contains(QLatin1String("cue")));
    QCOMPARE(documentTitle(none), QStringLiteral("Untitled"));

    // A null entry is read like a missing one, so the title comes from the cue. A generator of the
    // wrong type is ignored and doesn't make the whole document fail.
    const auto cueOnly = readSongDocument(
            R"({"format":"qiv.song","generator":5,"entry":null,"cue":{"title":"Cue title"}})", {});
    QVERIFY(cueOnly);
    QVERIFY(!cueOnly->entry);
    QVERIFY(cueOnly->generator.isEmpty());
    QCOMPARE(documentTitle(*cueOnly), QStringLiteral("Cue title"));

    // Once an entry has a title, that title is used as it stands. Neither the cue's "c" nor
    // "Untitled" steps in for it.
    const auto emptyTitle = readSongDocument(
            R"({"format":"qiv.song","entry":{"title":""},"cue":{"title":"c"}})", {});
    QVERIFY(emptyTitle);
    QCOMPARE(documentTitle(*emptyTitle), QString());
}

// Checks what the writer leaves out, the round trip of headers and songs, and how forgiving the
// reader is with malformed items.
void TestDocuments::playlistDocuments()
{
    PlaylistDocument service;
    service.generator = QStringLiteral("g");
    service.id = QStringLiteral("pl-1");
    service.name = QStringLiteral("Sunday");
    // The fields of an item are, in order, whether it is a header, its name and the path of its
    // song file inside the package.
    service.items = {{true, QStringLiteral("Welcome"), QString()},
                     {false, QStringLiteral("Amazing Grace"),
                      QStringLiteral("Songs/Amazing Grace.qivsong")}};
    const QByteArray written = writePlaylistDocument(service);
    const QJsonObject top = parse(written);
    // A description that isn't set is not written at all.
    QVERIFY(!top.contains(QLatin1String("description")));
    const QJsonArray items = top.value(QLatin1String("items")).toArray();
    QCOMPARE(items.size(), 2);
    // The whole object is compared, so a header that also wrote a file key, even an empty one,
    // would fail here.
    QCOMPARE(items[0].toObject(),
             QJsonObject({{QStringLiteral("kind"), QStringLiteral("header")},
                          {QStringLiteral("name"), QStringLiteral("Welcome")}}));
    QCOMPARE(items[1].toObject().value(QLatin1String("kind")).toString(), QStringLiteral("song"));

    service.description = QStringLiteral("Morning");
    const auto back = readPlaylistDocument(writePlaylistDocument(service), {});
    QVERIFY(back);
    QCOMPARE(back->id, service.id);
    QCOMPARE(back->name, service.name);
    QCOMPARE(back->description, service.description);
    QCOMPARE(back->items.size(), 2);
    QVERIFY(back->items[0].isHeader);
    QCOMPARE(back->items[1].file, service.items[1].file);

    // Only the exact text "header" makes a header, so "Header" is read as a song. The number 3
    // isn't an object but still yields a blank song item, which keeps the items after it at their
    // positions.
    const auto loose = readPlaylistDocument(
            R"({"format":"qiv.playlist","items":[{"kind":"Header","name":"X"},3,{"kind":"header"}]})",
            {});
    QVERIFY(loose);
    QCOMPARE(loose->items.size(), 3);
    QVERIFY(!loose->items[0].isHeader);
    QCOMPARE(loose->items[0].name, QStringLiteral("X"));
    QVERIFY(!loose->items[1].isHeader);
    QVERIFY(loose->items[1].name.isEmpty() && loose->items[1].file.isEmpty());
    QVERIFY(loose->items[2].isHeader);

    // A value of the wrong type under "items" gives an empty list, not a refused document.
    const auto noItems = readPlaylistDocument(R"({"format":"qiv.playlist","items":{}})", {});
    QVERIFY(noItems && noItems->items.isEmpty() && noItems->id.isEmpty());
    // A playlist without items still writes an empty array, so the key is there for whoever reads
    // the file.
    QVERIFY(parse(writePlaylistDocument(PlaylistDocument()))
                    .value(QLatin1String("items"))
                    .isArray());
}

// The theme object is carried through as it is; the document layer adds only the header around it.
void TestDocuments::themeDocuments()
{
    ThemeDocument theme;
    theme.generator = QStringLiteral("g");
    theme.theme = QJsonObject{{QStringLiteral("id"), QStringLiteral("t-1")},
                              {QStringLiteral("background"), QStringLiteral("#080808")}};
    const auto back = readThemeDocument(writeThemeDocument(theme), {});
    QVERIFY(back);
    QCOMPARE(back->theme, theme.theme);
    QCOMPARE(back->generator, theme.generator);
    // An unset theme must still be written as an object. The reader refuses a theme document whose
    // "theme" is missing or isn't an object, so a blank one couldn't be read back otherwise.
    QVERIFY(parse(writeThemeDocument(ThemeDocument())).value(QLatin1String("theme")).isObject());
}

void TestDocuments::jsonUtilities()
{
    QVERIFY(!parseJsonValue("not json"));
    QVERIFY(!parseJsonValue(""));
    QVERIFY(parseJsonValue("[1,2]")->isArray());
    QVERIFY(parseJsonValue(R"({"a":1})")->isObject());
    // Passing true asks for compact output. A JSON document has an object or an array at the top,
    // so a bare number such as 5 falls back to "{}".
    QCOMPARE(jsonValueToBytes(QJsonArray{1, 2}, true), QByteArray("[1,2]"));
    QCOMPARE(jsonValueToBytes(QJsonValue(5), true), QByteArray("{}"));
    QCOMPARE(jsonValueToBytes(QJsonObject{{QStringLiteral("a"), 1}}, true),
             QByteArray(R"({"a":1})"));
    // toJsonBytes() is the indented counterpart to the compact form above.
    QVERIFY(toJsonBytes(QJsonObject{{QStringLiteral("a"), 1}}).contains("\n"));
}

// The kind of a file follows from its last suffix alone, with case ignored. The plain "qiv" suffix
// counts as a song.
void TestDocuments::fileKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("playlist");
    QTest::addColumn<bool>("theme");
    QTest::newRow("song") << "/a/Amazing Grace.qivsong" << true << false << false;
    QTest::newRow("song in capitals") << "AMAZING.QIVSONG" << true << false << false;
    QTest::newRow("generic suffix") << "old.Qiv" << true << false << false;
    QTest::newRow("playlist") << "Sunday.qivPlaylist" << false << true << false;
    QTest::newRow("playlist lower-case") << "sunday.qivplaylist" << false << true << false;
    QTest::newRow("theme") << "Dark.QIVTHEME" << false << false << true;
    // Only the part after the last dot of the file name counts: here that is "zip". In the next
    // row the suffix belongs to a folder, and a name without a dot has no suffix at all.
    QTest::newRow("zipped song") << "x.qivsong.zip" << false << false << false;
    QTest::newRow("suffix in a folder name") << "/a.qivsong/readme" << false << false << false;
    QTest::newRow("no suffix") << "qivsong" << false << false << false;
}

void TestDocuments::fileKinds()
{
    QFETCH(QString, path);
    QFETCH(bool, song);
    QFETCH(bool, playlist);
    QFETCH(bool, theme);
    QCOMPARE(isSongDocumentFile(path), song);
    QCOMPARE(isPlaylistDocumentFile(path), playlist);
    QCOMPARE(isThemeDocumentFile(path), theme);
}

void TestDocuments::safeFileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    // Each of these emoji takes two UTF-16 units, so 130 of them make 260. The expected name keeps
    // 240 units, which is 120 emoji, and so shows that the limit counts characters and never cuts
    // a pair in half.
    QString emoji;
    for (int i = 0; i < 130; ++i)
        emoji += QStringLiteral("\U0001F600");
    // One family is three emoji held together by two joiners: 2 + 1 + 2 + 1 + 2 = 8 units for what
    // the user sees as one character. Of 121 families 120 stay, or 960 units, so the limit counts
    // visible characters and not code points.
    QString family;
    for (int i = 0; i < 121; ++i)
        family += QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("plain") << "Amazing Grace"
                           << "Amazing Grace.qivsong";
    // Spaces and dots are trimmed from both ends. When nothing remains, the name becomes
    // "Untitled" so that the file never consists of a suffix alone.
    QTest::newRow("spaces and dots only") << " . .. "
                                          << "Untitled.qivsong";
    QTest::newRow("empty") << ""
                           << "Untitled.qivsong";
    QTest::newRow("colon and question mark") << "Psalm 23: Who?"
                                             << "Psalm 23- Who-.qivsong";
    // Each refused character is replaced by one dash and none is dropped, so neighbouring words
    // don't run together.
    QTest::newRow("every refused character") << "a/b\\c:d*e?f<g>h|i\"j"
                                             << "a-b-c-d-e-f-g-h-i-j.qivsong";
    // Line breaks, tabs, Unicode separators and control characters are treated like refused
    // characters. The last one also turns into a dash, since only spaces and dots are trimmed from
    // the ends.
    QTest::newRow("controls and separators")
            << QStringLiteral("a\nb\rc\td\u0085e\u2028f\u2029g\u0001") << "a-b-c-d-e-f-g-.qivsong";
    QTest::newRow("trimmed ends") << "  .Hidden song.  "
                                  << "Hidden song.qivsong";
    QTest::newRow("parent folder") << ".."
                                   << "Untitled.qivsong";
    // The slashes become dashes and the leading dots are trimmed, so "../../etc/passwd" ends up as
    // the single name "-..-etc-passwd". The dots left in the middle can't climb anywhere without a
    // separator.
    QTest::newRow("path climbing out") << "../../etc/passwd"
                                       << "-..-etc-passwd.qivsong";
    // Windows reserves names such as CON and LPT9 for devices, whatever their case and even with a
    // suffix after them. The added dash makes them ordinary names.
    QTest::newRow("reserved name") << "con"
                                   << "con-.qivsong";
    QTest::newRow("reserved name in capitals") << "LPT9"
                                               << "LPT9-.qivsong";
    // The reserved port names have a single digit, so COM10 needs no dash.
    QTest::newRow("not reserved") << "COM10"
                                  << "COM10.qivsong";
    QTest::newRow("130 emoji") << emoji << emoji.left(240) + QStringLiteral(".qivsong");
    QTest::newRow("joined emoji are one character each")
            << family << family.left(120 * 8) + QStringLiteral(".qivsong");
}

void TestDocuments::safeFileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(safeFileName(title, QStringLiteral("qivsong")), name);
}

// The function returns a bare file name, not a path. It looks at what the folder holds at that
// moment, so the caller has to create the file before asking for the next name.
void TestDocuments::uniqueMediaFileNames()
{
    QTemporaryDir dir;
    auto touch = [&](const QString &name) { QVERIFY(writeFile(dir.filePath(name), "x")); };
    QCOMPARE(uniqueMediaFileName(QStringLiteral("a.png"), dir.path()), QStringLiteral("a.png"));
    touch(QStringLiteral("a.png"));
    touch(QStringLiteral("a 2.png"));
    // The numbering starts at 2 and skips names already taken: "a.png" and "a 2.png" exist, so 3
    // is the first free number.
    QCOMPARE(uniqueMediaFileName(QStringLiteral("a.png"), dir.path()), QStringLiteral("a 3.png"));
    touch(QStringLiteral("README"));
    // Without a suffix the number goes at the very end.
    QCOMPARE(uniqueMediaFileName(QStringLiteral("README"), dir.path()), QStringLiteral("README 2"));
    touch(QStringLiteral(".png"));
    // A dot at the start doesn't begin a suffix. The name is numbered as a whole, since " 2.png"
    // would have lost its stem.
    QCOMPARE(uniqueMediaFileName(QStringLiteral(".png"), dir.path()), QStringLiteral(".png 2"));
    touch(QStringLiteral("clip.tar.gz"));
    // Only the last suffix is split off, so the number goes before ".gz" and not before ".tar.gz".
    QCOMPARE(uniqueMediaFileName(QStringLiteral("clip.tar.gz"), dir.path()),
             QStringLiteral("clip.tar 2.gz"));
    // A folder blocks a name just as a file does.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.png"))));
    QCOMPARE(uniqueMediaFileName(QStringLiteral("folder.png"), dir.path()),
             QStringLiteral("folder 2.png"));
    // Percent signs in a file name have to come through as they are. Building the numbered name
    // with QString::arg() on the name itself would take "%1" and "%2" for placeholders.
    touch(QStringLiteral("%1 %2.png"));
    QCOMPARE(uniqueMediaFileName(QStringLiteral("%1 %2.png"), dir.path()),
             QStringLiteral("%1 %2 2.png"));
}

// A reference is local if it names a full path on this or another machine: from the root, as a
// file URL, as a network path or from a drive letter.
void TestDocuments::localReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("local");
    QTest::newRow("absolute path") << "/home/u/a.png" << true;
    QTest::newRow("file URL") << "file:///home/u/a.png" << true;
    // URL schemes are compared without regard to case.
    QTest::newRow("file URL in capitals") << "FILE:///home/u/a.png" << true;
    QTest::newRow("network path") << "\\\\server\\share\\a.png" << true;
    QTest::newRow("drive path") << "C:\\Media\\a.png" << true;
    QTest::newRow("drive path with slash") << "d:/a.png" << true;
    // A drive letter counts only with a slash or backslash after the colon. "C:" and "C:a.png"
    // depend on the current folder of that drive, so they aren't full paths.
    QTest::newRow("drive only") << "C:" << false;
    QTest::newRow("drive-relative") << "C:a.png" << false;
    QTest::newRow("relative") << "Media/a.png" << false;
    QTest::newRow("http") << "http://example.org/a.png" << false;
    QTest::newRow("package reference") << "qiv-package-path:Media/a.png" << false;
    QTest::newRow("lyric") << "Amazing grace" << false;
}

void TestDocuments::localReferences()
{
    QFETCH(QString, text);
    QFETCH(bool, local);
    QCOMPARE(isLocalPathReference(text), local);
}

// Packing must copy a file only where the document refers to media and the file really is media.
// The same paths are therefore also placed in titles, notes and lyrics, where they have to stay
// plain text.
void TestDocuments::packMediaCopiesOnlyMedia()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("pictures/Sunrise.png"));
    const QString video = dir.filePath(QStringLiteral("videos/loop one.mp4"));
    const QString key = dir.filePath(QStringLiteral("home/.ssh/id_ed25519"));
    const QString disguised = dir.filePath(QStringLiteral("pictures/innocent.png"));
    QVERIFY(writeFile(picture, "PNG picture"));
    QVERIFY(writeFile(video, "MP4 video"));
    QVERIFY(writeFile(key, "PRIVATE KEY"));
    // The name ends in .png but the link leads to the key file, so a media suffix on the reference
    // alone must not be enough to get a file copied.
    QVERIFY(QFile::link(key, disguised));
    const QString pictureUrl = QUrl::fromLocalFile(picture).toString();

    QJsonObject fields{{QStringLiteral("image"), picture}, {QStringLiteral("title"), key}};
    // A text slide has no media in "source", so the picture path stored there must stay as it is.
    // Its fields are different: "image" refers to media, while "title" is text.
    QJsonObject textContent{
            {QStringLiteral("kind"), QStringLiteral("text")},
            {QStringLiteral("lines"), QJsonArray{key, picture, QStringLiteral("Amazing grace")}},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("source"), picture}};
    // The checks below go by position. 0 to 2 can be packed; 3 is the key, 4 the link, 5 a missing
    // file, 6 a folder, 7 a web address, 8 a relative path and 9 the text slide.
    const QJsonArray slides{
            slide(QStringLiteral("image"), QStringLiteral("source"), picture),
            slide(QStringLiteral("video"), QStringLiteral("source"), video),
            slide(QStringLiteral("image"), QStringLiteral("source"), pictureUrl),
            slide(QStringLiteral("image"), QStringLiteral("source"), key),
            slide(QStringLiteral("image"), QStringLiteral("source"), disguised),
            slide(QStringLiteral("image"), QStringLiteral("source"),
                  dir.filePath(QStringLiteral("missing.png"))),
            slide(QStringLiteral("image"), QStringLiteral("source"),
                  dir.filePath(QStringLiteral("pictures"))),
            slide(QStringLiteral("image"), QStringLiteral("source"),
                  QStringLiteral("http://example.org/a.png")),
            slide(QStringLiteral("image"), QStringLiteral("source"),
                  QStringLiteral("pictures/Sunrise.png")),
            QJsonObject{{QStringLiteral("id"), QStringLiteral("t")},
                        {QStringLiteral("content"), textContent},
                        {QStringLiteral("notes"), picture}},
    };
    SongDocument song;
    song.cue = QJsonObject{{QStringLiteral("title"), key}, {QStringLiteral("slides"), slides}};
    const QString package = dir.filePath(QStringLiteral("package"));
    // Does two things in one call: it copies the media into a Media folder below the package and
    // returns the document with the references rewritten to match.
    const QByteArray packed = QivPackage::packMedia(writeSongDocument(song), package);
    QVERIFY(packed.contains("\n    ")); // indented

    // The picture is referenced by path, by URL and from a field, yet it is copied once. Neither
    // the key nor the link may appear in this list.
    QCOMPARE(filesBelow(package), QStringList({QStringLiteral("Media/Sunrise.png"),
                                               QStringLiteral("Media/loop one.mp4")}));
    QCOMPARE(readAll(package + QStringLiteral("/Media/Sunrise.png")), QByteArray("PNG picture"));
    const QJsonObject cue = parse(packed).value(QLatin1String("cue")).toObject();
    QCOMPARE(cue.value(QLatin1String("title")).toString(), key);
    const QJsonArray out = cue.value(QLatin1String("slides")).toArray();
    auto source = [&](int i) {
        return out[i]
                .toObject()
                .value(QLatin1String("content"))
                .toObject()
                .value(QLatin1String("source"))
                .toString();
    };
    // The prefix records which form the reference had. A plain path becomes "qiv-package-path:"
    // and a file URL becomes "qiv-package-url:", so that unpacking can restore the same form.
    QCOMPARE(source(0), QStringLiteral("qiv-package-path:Media/Sunrise.png"));
    QCOMPARE(source(1), QStringLiteral("qiv-package-path:Media/loop one.mp4"));
    QCOMPARE(source(2), QStringLiteral("qiv-package-url:Media/Sunrise.png"));
    // Not media, not there, not a file, not local: left as they were.
    for (int i = 3; i <= 8; ++i)
        QCOMPARE(source(i), slides[i]
                                    .toObject()
                                    .value(QLatin1String("content"))
                                    .toObject()
                                    .value(QLatin1String("source"))
                                    .toString());
    const QJsonObject text = out[9].toObject();
    QCOMPARE(text.value(QLatin1String("notes")).toString(), picture);
    const QJsonObject content = text.value(QLatin1String("content")).toObject();
    // Lyrics are compared as a whole: even a line that is exactly the path of an existing picture
    // stays untouched.
    QCOMPARE(content.value(QLatin1String("lines")).toArray(),
             textContent.value(QLatin1String("lines")).toArray());
    QCOMPARE(content.value(QLatin1String("source")).toString(), picture);
    const QJsonObject outFields = content.value(QLatin1String("fields")).toObject();
    QCOMPARE(outFields.value(QLatin1String("image")).toString(),
             QStringLiteral("qiv-package-path:Media/Sunrise.png"));
    QCOMPARE(outFields.value(QLatin1String("title")).toString(), key);

    // A second call into the same package copies again under a free name.
    QivPackage::packMedia(writeSongDocument(song), package);
    // What has already been copied is remembered within one call only. The second call finds
    // "Sunrise.png" taken and picks the next free name instead of overwriting the file the first
    // document points to.
    QVERIFY(QFileInfo::exists(package + QStringLiteral("/Media/Sunrise 2.png")));

    // Nothing to copy: no Media folder.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    SongDocument lyrics;
    lyrics.entry = QJsonObject{{QStringLiteral("title"), key}};
    // A document without media still comes back as a document. The title holds a real path, which
    // makes no difference because titles aren't media.
    QVERIFY(!QivPackage::packMedia(writeSongDocument(lyrics), plain).isEmpty());
    QVERIFY(!QFileInfo::exists(plain + QStringLiteral("/Media")));
    // Input that isn't JSON gives an empty result, which is how the caller can tell a failure from
    // a document without media.
    QVERIFY(QivPackage::packMedia("not json", plain).isEmpty());
}

// Themes refer to media in several shapes: a background image object, an object with a nested
// type, and a flat imagePath key. All three must be packed, and lookalikes left alone.
void TestDocuments::packMediaThemeReferences()
{
    QTemporaryDir dir;
    const QString backdrop = dir.filePath(QStringLiteral("backdrop.jpg"));
    const QString logo = dir.filePath(QStringLiteral("a/logo.png"));
    // Two different files share one name, so the package has to keep both and point each reference
    // at the right one.
    const QString logo2 = dir.filePath(QStringLiteral("b/logo.png"));
    QVERIFY(writeFile(backdrop, "jpg"));
    QVERIFY(writeFile(logo, "logo a"));
    QVERIFY(writeFile(logo2, "logo b"));
    const QJsonObject background{{QStringLiteral("mode"), QStringLiteral("image")},
                                 {QStringLiteral("image"),
                                  QJsonObject{{QStringLiteral("source"), backdrop},
                                              {QStringLiteral("fit"), QStringLiteral("fill")}}}};
    const QJsonObject picture{
            {QStringLiteral("type"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("image")},
                                                 {QStringLiteral("source"), logo}}}};
    // A shape isn't an image, so its "source" and "path" must stay even though both name a picture
    // that exists.
    const QJsonObject shape{
            {QStringLiteral("type"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("shape")},
                                                 {QStringLiteral("source"), backdrop},
                                                 {QStringLiteral("path"), backdrop}}}};
    const QJsonObject stored{{QStringLiteral("kind"), 2}, {QStringLiteral("imagePath"), logo2}};
    ThemeDocument theme;
    theme.theme = QJsonObject{{QStringLiteral("name"), backdrop},
                              {QStringLiteral("layouts"),
                               QJsonArray{QJsonObject{{QStringLiteral("background"), background},
                                                      {QStringLiteral("objects"),
                                                       QJsonArray{picture, shape, stored}}}}}};
    const QString package = dir.filePath(QStringLiteral("package"));
    const QJsonObject packed = parse(QivPackage::packMedia(writeThemeDocument(theme), package))
                                       .value(QLatin1String("theme"))
                                       .toObject();
    // The backdrop is named four times in the theme but is copied once, for the background. The
    // two logos get separate names.
    QCOMPARE(filesBelow(package),
             QStringList({QStringLiteral("Media/backdrop.jpg"), QStringLiteral("Media/logo 2.png"),
                          QStringLiteral("Media/logo.png")}));
    QCOMPARE(packed.value(QLatin1String("name")).toString(), backdrop);
    const QJsonObject layout = packed.value(QLatin1String("layouts")).toArray()[0].toObject();
    QCOMPARE(layout.value(QLatin1String("background"))
                     .toObject()
                     .value(QLatin1String("image"))
                     .toObject()
                     .value(QLatin1String("source"))
                     .toString(),
             QStringLiteral("qiv-package-path:Media/backdrop.jpg"));
    const QJsonArray objects = layout.value(QLatin1String("objects")).toArray();
    QCOMPARE(objects[0]
                     .toObject()
                     .value(QLatin1String("type"))
                     .toObject()
                     .value(QLatin1String("source"))
                     .toString(),
             QStringLiteral("qiv-package-path:Media/logo.png"));
    QCOMPARE(objects[1].toObject().value(QLatin1String("type")).toObject(),
             shape.value(QLatin1String("type")).toObject());
    // The object that comes first keeps the plain name and the later one gets the number. The
    // content check below proves that the second reference leads to the second file and not to a
    // copy of the first.
    QCOMPARE(objects[2].toObject().value(QLatin1String("imagePath")).toString(),
             QStringLiteral("qiv-package-path:Media/logo 2.png"));
    QCOMPARE(readAll(package + QStringLiteral("/Media/logo 2.png")), QByteArray("logo b"));
}

// Only references that stay within the package may reach the importer. The test records each call,
// so it sees not just the resulting document but also which files were offered.
void TestDocuments::unpackMediaStaysInsidePackage()
{
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("package"));
    QVERIFY(writeFile(package + QStringLiteral("/Media/a b.png"), "a"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("secret.png")), "secret"));
    // The link lies inside the package but leads out of it, so checking the text of the path alone
    // wouldn't be enough.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.png")),
                        package + QStringLiteral("/Media/link.png")));

    // "out" climbs from Media to the package and then to its parent, where secret.png really
    // exists. It must therefore be refused for its place, not because the file is missing.
    const QJsonObject document{
            {QStringLiteral("a"), QStringLiteral("qiv-package-path:Media/a b.png")},
            {QStringLiteral("b"), QJsonArray{QStringLiteral("qiv-package-url:Media/a b.png"),
                                             QStringLiteral("qiv-package-path:Media/a b.png")}},
            {QStringLiteral("out"), QStringLiteral("qiv-package-path:Media/../../secret.png")},
            {QStringLiteral("link"), QStringLiteral("qiv-package-path:Media/link.png")},
            {QStringLiteral("gone"), QStringLiteral("qiv-package-path:Media/gone.png")},
            {QStringLiteral("case"), QStringLiteral("QIV-PACKAGE-PATH:Media/a b.png")},
            {QStringLiteral("n"), 4},
    };
    QStringList calls;
    const QString imported = dir.filePath(QStringLiteral("library/a b.png"));
    // The importer receives the full path of a file in the package and returns the path that
    // replaces the reference. For gone.png it returns nothing, as an import that failed would.
    const QByteArray out
            = QivPackage::unpackMedia(json(document), package, [&](const QString &path) {
                  calls.append(path);
                  return path.endsWith(QLatin1String("gone.png")) ? QString() : imported;
              });
    QVERIFY(!out.contains('\n')); // compact
    const QJsonObject result = parse(out);
    QCOMPARE(result.value(QLatin1String("a")).toString(), imported);
    // A URL reference turns the importer's path into an encoded file URL, so the space in "a
    // b.png" becomes "%20". The path reference next to it gets the path as it is.
    QCOMPARE(result.value(QLatin1String("b")).toArray()[0].toString(),
             QString::fromLatin1(QUrl::fromLocalFile(imported).toEncoded()));
    QVERIFY(result.value(QLatin1String("b"))
                    .toArray()[0]
                    .toString()
                    .contains(QLatin1String("a%20b.png")));
    QCOMPARE(result.value(QLatin1String("b")).toArray()[1].toString(), imported);
    // References that lead out of the package, directly or through a link, stay in the document
    // word for word.
    QCOMPARE(result.value(QLatin1String("out")), document.value(QLatin1String("out")));
    QCOMPARE(result.value(QLatin1String("link")), document.value(QLatin1String("link")));
    // The importer's answer is used even when it is empty, so the package reference doesn't stay
    // behind.
    QCOMPARE(result.value(QLatin1String("gone")).toString(), QString());
    // The package prefixes are matched with their exact case, unlike the file URL scheme in
    // localReferences().
    QCOMPARE(result.value(QLatin1String("case")), document.value(QLatin1String("case")));
    QCOMPARE(result.value(QLatin1String("n")).toInt(), 4);
    // Imported once per reference that gave a path.
    QCOMPARE(calls, QStringList({QDir::cleanPath(package + QStringLiteral("/Media/a b.png")),
                                 QDir::cleanPath(package + QStringLiteral("/Media/gone.png"))}));

    // A reference whose import gave nothing is tried again the next time.
    calls.clear();
    const QByteArray twice = json(
            QJsonObject{{QStringLiteral("x"), QStringLiteral("qiv-package-path:Media/gone.png")},
                        {QStringLiteral("y"), QStringLiteral("qiv-package-path:Media/gone.png")}});
    QivPackage::unpackMedia(twice, package, [&](const QString &path) {
        calls.append(path);
        return QString();
    });
    QCOMPARE(calls.size(), 2);
    // A document that can't be parsed gives an empty result, as with packMedia().
    QVERIFY(QivPackage::unpackMedia("{", package, [](const QString &p) { return p; }).isEmpty());
}

// Runs real cues and themes through the whole chain: model to JSON, pack, unpack with an importer,
// and back to the model. It guards against the packer and the model disagreeing about which keys
// hold media.
void TestDocuments::packedModelDocumentsComeBack()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("media/Sunrise.png"));
    const QString video = dir.filePath(QStringLiteral("media/Loop.mp4"));
    const QString card = dir.filePath(QStringLiteral("media/card.jpg"));
    const QString key = dir.filePath(QStringLiteral("home/.ssh/id_ed25519"));
    // Each file contains its own name, so the content read at the end tells which file came back,
    // whatever it is called by then.
    for (const QString &path : {picture, video, card, key})
        QVERIFY(writeFile(path, QFileInfo(path).fileName().toUtf8()));

    Cue cue;
    cue.title = QStringLiteral("Welcome");
    Slide image;
    image.kind = SlideKind::image;
    image.source = picture;
    Slide clip;
    clip.kind = SlideKind::video;
    // The video is referenced by URL and the image by path, so both package prefixes are used.
    clip.source = QUrl::fromLocalFile(video).toString();
    Slide words = Slide::fromLines({key, QStringLiteral("Amazing grace")}, QString());
    words.notes = key;
    words.fields.insert(QStringLiteral("image"), card);
    words.fields.insert(QStringLiteral("title"), key);
    cue.slides = {image, clip, words};

    Theme theme;
    theme.backgroundMode = BackgroundMode::image;
    theme.backgroundImagePath = picture;
    ThemeObject logo;
    logo.kind = ThemeObjectKind::image;
    logo.imagePath = card;
    ThemeObject caption;
    caption.text = key;
    theme.objects = {logo, caption};

    SongDocument song;
    song.cue = cueToDocumentJson(cue, QString());
    ThemeDocument themeDocument;
    themeDocument.theme = themeToDocumentJson(theme);

    const QString package = dir.filePath(QStringLiteral("package"));
    // Song and theme are packed by separate calls into one package. Both use Sunrise.png and
    // card.jpg, so each of these is stored twice: the song, packed first, gets the plain names and
    // the theme those with a 2. With Loop.mp4 that makes five files.
    const QByteArray packedSong = QivPackage::packMedia(writeSongDocument(song), package);
    const QByteArray packedTheme
            = QivPackage::packMedia(writeThemeDocument(themeDocument), package);
    QCOMPARE(filesBelow(package),
             QStringList({QStringLiteral("Media/Loop.mp4"), QStringLiteral("Media/Sunrise 2.png"),
                          QStringLiteral("Media/Sunrise.png"), QStringLiteral("Media/card 2.jpg"),
                          QStringLiteral("Media/card.jpg")}));
    // No path into the original media folder may remain. The key's path does remain in the text,
    // but it lies below "home" and so doesn't match this search.
    QVERIFY(!packedSong.contains(QByteArray(dir.path().toUtf8() + "/media")));
    QVERIFY(!packedTheme.contains(QByteArray(dir.path().toUtf8() + "/media")));

    const QString library = dir.filePath(QStringLiteral("library"));
    QVERIFY(QDir().mkpath(library));
    // Stands in for importing into a media library: it copies under a free name and returns the
    // new path. If the copy fails, the path inside the package is returned instead.
    const TextRewrite import = [&](const QString &path) {
        const QString target
                = QDir(library).filePath(uniqueMediaFileName(QFileInfo(path).fileName(), library));
        return QFile::copy(path, target) ? target : path;
    };
    const auto songBack
            = readSongDocument(QivPackage::unpackMedia(packedSong, package, import), {});
    QVERIFY(songBack && songBack->cue);
    const Cue cueBack = cueFromDocumentJson(*songBack->cue);
    QCOMPARE(cueBack.slides.size(), 3);
    // The library is still empty when the song is unpacked, so its media keep their plain names
    // and can be compared by path.
    QCOMPARE(cueBack.slides[0].source, QDir(library).filePath(QStringLiteral("Sunrise.png")));
    // The clip went in as a URL and must come back as one, so it is turned into a local path
    // before the comparison.
    QCOMPARE(QUrl(cueBack.slides[1].source).toLocalFile(),
             QDir(library).filePath(QStringLiteral("Loop.mp4")));
    QCOMPARE(cueBack.slides[2].lines, words.lines);
    QCOMPARE(cueBack.slides[2].notes, key);
    QCOMPARE(cueBack.slides[2].fields.value(QStringLiteral("image")),
             QDir(library).filePath(QStringLiteral("card.jpg")));
    QCOMPARE(cueBack.slides[2].fields.value(QStringLiteral("title")), key);

    const auto themeBack
            = readThemeDocument(QivPackage::unpackMedia(packedTheme, package, import), {});
    QVERIFY(themeBack);
    const Theme read = themeFromDocumentJson(themeBack->theme);
    QCOMPARE(read.backgroundMode, BackgroundMode::image);
    // The theme's copies carry numbered names in the package, so this goes by content and by the
    // folder they are in, not by an exact name.
    QCOMPARE(readAll(read.backgroundImagePath), QByteArray("Sunrise.png"));
    QVERIFY(read.backgroundImagePath.startsWith(library));
    QCOMPARE(read.objects.size(), 2);
    QCOMPARE(readAll(read.objects[0].imagePath), QByteArray("card.jpg"));
    QVERIFY(read.objects[0].imagePath.startsWith(library));
    QCOMPARE(read.objects[1].text, key);
}

// Each string value is handed to the function, at any depth, with no check of what it means.
// Choosing what to change is up to the function.
void TestDocuments::rewriteWalksEveryString()
{
    const QJsonObject document{
            {QStringLiteral("a"), QStringLiteral("x")},
            {QStringLiteral("b"), QJsonArray{QStringLiteral("y"), 1, true, QJsonValue()}},
            {QStringLiteral("c"), QJsonObject{{QStringLiteral("x"), QStringLiteral("z")}}}};
    const QJsonValue out
            = rewriteMediaReferences(document, [](const QString &s) { return s.toUpper(); });
    QCOMPARE(out.toObject(),
             QJsonObject(
                     {{QStringLiteral("a"), QStringLiteral("X")},
                      {QStringLiteral("b"), QJsonArray{QStringLiteral("Y"), 1, true, QJsonValue()}},
                      {QStringLiteral("c"),
                       QJsonObject{{QStringLiteral("x"), QStringLiteral("Z")}}}}));
}

// Covers the three outcomes of extractPackage(): a folder is used in place, an unreadable file
// leaves nothing behind, and a good package is unpacked into a new folder.
void TestDocuments::stagingPackages()
{
    QTemporaryDir dir;
    // Starts as true so that the check below proves the call cleared it.
    bool temporary = true;
    DocumentError error;
    // A folder is already unpacked, so its own path comes back. The cleared flag tells the caller
    // that the folder isn't a staging copy and must not be deleted.
    const auto folder = extractPackage(dir.path(), &temporary, &error);
    QVERIFY(folder);
    QCOMPARE(*folder, QFileInfo(dir.path()).absoluteFilePath());
    QVERIFY(!temporary);

    // A missing file is reported as "not a document", and the message shows only the file name,
    // not the full path.
    const QString missing = dir.filePath(QStringLiteral("Easter.qivTheme"));
    QVERIFY(!extractPackage(missing, &temporary, &error));
    QCOMPARE(error.kind, 1);
    QCOMPARE(error.message(), QStringLiteral("\u201cEaster.qivTheme\u201d isn't a QIV file."));

    // Staging folders are created in the temp path, which initTestCase() moved into m_temp, so
    // packages opened by other programs don't disturb the comparison.
    auto stagingFolders = [&] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("QIV-package-*")}, QDir::Dirs);
    };
    const QStringList before = stagingFolders();
    // The file starts like a zip but has no end record, so it is refused as a package that can't
    // be read (kind 3), not as a wrong type of file (kind 1).
    const QString damaged = dir.filePath(QStringLiteral("damaged.qivPlaylist"));
    QVERIFY(writeFile(damaged, "PK\x03\x04 this is not an archive"));
    QVERIFY(!extractPackage(damaged, &temporary, &error));
    QCOMPARE(error.kind, 3);
    QCOMPARE(error.message(),
             QStringLiteral("Couldn't read or write the package: not a zip file (no end record)"));
    // A failed extraction has to remove its own staging folder, because the caller gets no path
    // with which to do it.
    QCOMPARE(stagingFolders(), before);

    // A package file goes into a private folder that the caller then owns.
    const QString source = dir.filePath(QStringLiteral("source"));
    QVERIFY(writeFile(source + QStringLiteral("/data.json"), "{}"));
    const QString archive = dir.filePath(QStringLiteral("ok.qivTheme"));
    QVERIFY(zipFolder(source, archive, &error));
    const auto staged = extractPackage(archive, &temporary, &error);
    QVERIFY(staged);
    QVERIFY(temporary);
    QVERIFY(QFileInfo(*staged).fileName().startsWith(QLatin1String("QIV-package-")));
    // Neither the group nor other users may read the folder, and others may not write to it. The
    // mask picks out just these three bits, and none of them may be set.
    QCOMPARE(QFileInfo(*staged).permissions()
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(readAll(*staged + QStringLiteral("/data.json")), QByteArray("{}"));
    // The flag was set, so removing the folder falls to the caller.
    QVERIFY(QDir(*staged).removeRecursively());

    // A folder that doesn't exist is an error, not an empty archive, and the detail names the
    // folder.
    QVERIFY(!zipFolder(dir.filePath(QStringLiteral("nothing")), archive, &error));
    QCOMPARE(error.kind, 3);
    QCOMPARE(error.detail,
             QStringLiteral("nothing to zip at %1").arg(dir.filePath(QStringLiteral("nothing"))));
}

// Checks the package format against other zip tools in both directions. It needs unzip, zip and
// python3 on the path: run() returns -1 for a tool that can't be started, and the comparison with
// 0 then fails.
void TestDocuments::servicePackageInteroperates()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("media/cross.jpg"));
    // 50000 equal bytes compress very well, so the archive made by zip further down really holds
    // compressed data for our reader to unpack.
    QVERIFY(writeFile(picture, QByteArray(50000, 'j')));

    // Written by us: a service package with one song and its picture.
    const QString staging = dir.filePath(QStringLiteral("staging"));
    SongDocument song;
    song.cue = QJsonObject{
            {QStringLiteral("title"), QStringLiteral("Amazing Grace")},
            {QStringLiteral("slides"),
             QJsonArray{slide(QStringLiteral("image"), QStringLiteral("source"), picture)}}};
    // The song has no entry, so its file is named after the title of the cue: "Amazing
    // Grace.qivsong".
    const QString songName = safeFileName(documentTitle(song), QStringLiteral("qivsong"));
    // The song itself goes into Songs, but its media are packed relative to the root of the
    // package, so the picture ends up in Media next to Songs.
    QVERIFY(writeFile(staging + QStringLiteral("/Songs/") + songName,
                      QivPackage::packMedia(writeSongDocument(song), staging)));
    PlaylistDocument service;
    service.name = QStringLiteral("Sunday");
    service.items = {{false, QStringLiteral("Amazing Grace"), QStringLiteral("Songs/") + songName}};
    // The playlist sits at the root as data.json and refers to the song by its path inside the
    // package.
    QVERIFY(writeFile(staging + QStringLiteral("/data.json"), writePlaylistDocument(service)));
    const QString archive = dir.filePath(QStringLiteral("Sunday.qivPlaylist"));
    DocumentError error;
    QVERIFY(zipFolder(staging, archive, &error));

    // unzip -t unpacks each entry in memory and compares checksums without writing files.
    QCOMPARE(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive}), 0);
    QByteArray listing;
    // testzip() returns None only when no entry has a bad checksum. The script then prints the
    // playlist's name and the entries in the order in which the archive lists them.
    QCOMPARE(run(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,zipfile,json; z=zipfile.ZipFile(sys.argv[1]); "
                                 "assert z.testzip() is None; "
                                 "print(json.loads(z.read('data.json'))['name']); "
                                 "print(*z.namelist())"),
                  archive},
                 {}, &listing),
             0);
    // The entries come in sorted order and there are none for the folders themselves; an entry
    // such as "Media/" would show up in this line.
    QCOMPARE(QString::fromUtf8(listing).trimmed(),
             QStringLiteral("Sunday\nMedia/cross.jpg Songs/Amazing Grace.qivsong data.json"));

    // Re-zipped by Info-ZIP with compression, read back by us.
    const QString unpacked = dir.filePath(QStringLiteral("unzipped"));
    QCOMPARE(run(QStringLiteral("unzip"),
                 {QStringLiteral("-q"), archive, QStringLiteral("-d"), unpacked}),
             0);
    const QString foreign = dir.filePath(QStringLiteral("Foreign.qivPlaylist"));
    // zip runs inside the unpacked folder, so the entry names are relative to it. With -r it also
    // stores entries for the folders, which our own archives don't have, and -9 asks for the
    // strongest compression.
    QCOMPARE(run(QStringLiteral("zip"),
                 {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-9"), foreign,
                  QStringLiteral(".")},
                 unpacked),
             0);
    bool temporary = false;
    const auto folder = extractPackage(foreign, &temporary, &error);
    QVERIFY2(folder, qPrintable(error.message()));
    QVERIFY(temporary);
    const auto read = readPlaylistDocument(readAll(*folder + QStringLiteral("/data.json")),
                                           QStringLiteral("Foreign"), &error);
    QVERIFY(read);
    QCOMPARE(read->items.size(), 1);
    // The file of a playlist item is relative to the package, so it has to be joined to the
    // staging folder.
    const QByteArray songBytes = readAll(*folder + QLatin1Char('/') + read->items[0].file);
    const QString library = dir.filePath(QStringLiteral("library"));
    QVERIFY(QDir().mkpath(library));
    // Unpacking needs the root of the package and not the Songs folder, since that is what the
    // reference "Media/cross.jpg" is relative to.
    const QByteArray local = QivPackage::unpackMedia(songBytes, *folder, [&](const QString &path) {
        const QString target
                = QDir(library).filePath(uniqueMediaFileName(QFileInfo(path).fileName(), library));
        return QFile::copy(path, target) ? target : path;
    });
    const auto back = readSongDocument(local, QStringLiteral("song"));
    QVERIFY(back && back->cue);
    const QString source = back->cue->value(QLatin1String("slides"))
                                   .toArray()[0]
                                   .toObject()
                                   .value(QLatin1String("content"))
                                   .toObject()
                                   .value(QLatin1String("source"))
                                   .toString();
    QCOMPARE(source, QDir(library).filePath(QStringLiteral("cross.jpg")));
    // Comparing the bytes shows that the picture survived two zip tools and two copies unchanged.
    QCOMPARE(readAll(source), readAll(picture));
    QVERIFY(QDir(*folder).removeRecursively());
}

// Starts a core application without a GUI, so the tests run without a display. The two slots
// defined below it are declared in the class above and run like the others.
QTEST_GUILESS_MAIN(TestDocuments)
void TestDocuments::packagesThatWouldFillTheDisk_data()
{
    QTest::addColumn<QList<test::zip::Entry>>("entries");
    QTest::addColumn<QString>("detail");
    // 2 << 20 is 2 MiB. The buffer needs no initial value because the generator overwrites all of
    // it, as 524288 numbers of 4 bytes each. The fixed seed gives the same bytes on every run, and
    // random bytes hardly compress.
    QByteArray noise(2 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    // An ordinary first entry, so that the refusal can only come from the media entries after it.
    const test::zip::Entry data{QStringLiteral("data.json"), "{}"};
    // Packed far tighter than any real file: zeros that claim 1.5 GB.
    QTest::newRow("bomb") << QList<test::zip::Entry>{
            data, {QStringLiteral("media/a.mp4"), QByteArray(2 << 20, '\0'), true, 1500u << 20}}
                          << QStringLiteral("media/a.mp4 would unpack to");
    // Entries each believable, together far over the allowance.
    QTest::newRow("over the cap") << QList<test::zip::Entry>{
            data, {QStringLiteral("media/a.mp4"), noise, true, 380u << 20},
            {QStringLiteral("media/b.mp4"), noise, true, 380u << 20}}
                                  << QStringLiteral("the archive unpacks to more than");
}

// Builds the archive by hand, because zipFolder() would store the true sizes and these rows depend
// on entries that claim more than they hold.
void TestDocuments::packagesThatWouldFillTheDisk()
{
    QFETCH(QList<test::zip::Entry>, entries);
    QFETCH(QString, detail);
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("Sunday.qivPlaylist"));
    QVERIFY(test::zip::writeFile(package, test::zip::archive(entries)));
    const auto stagingFolders = [] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("QIV-package-*")}, QDir::Dirs);
    };
    const QStringList before = stagingFolders();
    bool temporary = false;
    DocumentError error;
    QVERIFY(!extractPackage(package, &temporary, &error));
    QCOMPARE(error.kind, int(DocumentError::FileFailed));
    // Only the start of the message is compared, because the sizes that follow aren't part of what
    // this test settles.
    QVERIFY2(error.message().startsWith(QStringLiteral("Couldn't read or write the package: ") + detail),
             qPrintable(error.message()));
    // A refused package must leave no staging folder behind, just like the damaged one in
    // stagingPackages().
    QCOMPARE(stagingFolders(), before);
}

#include "tst_documents.moc"

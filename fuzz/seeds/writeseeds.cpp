// Writes the seed corpora of the fuzz targets with the tests' own fixtures and writers:
//   qiv-fuzz-seeds <fuzz folder>
// Each target's seeds go to "<area>/corpus/<name>/" below the folder; a target that reads
// several things takes the first byte (or two) to pick one, and its seeds carry it.
#include "cloud/accountsignin.h"
#include "engine/revozoruvengine.h"
#include "import/songusagelog.h"
#include "model/cuedocumentjson.h"
#include "model/themedocumentjson.h"
#include "setup/venues/venueprofile.h"
#include "sharedlibrary/sharedlibrarysync.h"
#include "store/documentsfolder.h"
#include "store/documentwriters.h"
#include "store/qivdocuments.h"

#include "support/accounttoken.h"
#include "support/deckfixtures.h"
#include "support/fakedeepgram.h"
#include "support/fakehttpserver.h"
#include "support/fakepixabay.h"
#include "support/fakesharedlibrary.h"
#include "support/prolibrarywire.h"
#include "support/proplaylistwire.h"
#include "support/rtmpwire.h"
#include "support/smallbible.h"
#include "support/zipfixture.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <cstdio>

using namespace qiv;
using namespace qiv::test;

namespace {

// Both are set in main before the first writer runs. The scratch pointer refers to a local of
// main, which deletes the folder when main returns, so nothing may use it after that.
QString g_root;
QTemporaryDir *g_scratch = nullptr;

// Makes the folder if needed and replaces a seed of the same name, so a second run refreshes the
// corpus. Seeds that were renamed or dropped here stay on disk under their old names. A failed
// open or a short write is printed, and the run goes on with the next seed.
void seed(const QString &corpus, const QString &name, const QByteArray &bytes)
{
    const QString folder = g_root + QLatin1Char('/') + corpus;
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
}

// A file that can't be read gives the same empty array as an empty file. Callers that need to tell
// the two apart check beforehand that the file was written.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The selector goes in front as one raw byte, not as a digit: picked(3, "x") is the bytes 03 78.
// Its value has to agree with how the target reads its first byte, so renumbering the cases there
// means changing the calls here.
QByteArray picked(int selector, const QByteArray &bytes)
{
    return QByteArray(1, char(selector)) + bytes;
}

// A value that isn't an array is taken as an object. A plain number or string would come out as
// "{}", so pass arrays and objects only.
QByteArray compact(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

QString scratch(const QString &name)
{
    return g_scratch->filePath(name);
}

// The answer of a fake on the loopback interface to one request.
QByteArray fetch(const QUrl &url, const QByteArray &method = "GET", const QByteArray &body = {},
                 const QList<QPair<QByteArray, QByteArray>> &headers = {})
{
    // A function static, made at the first fetch and so after main has created the application,
    // which Qt's network classes need. Later fetches share it.
    static QNetworkAccessManager network;
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    // The reply makes progress through events on this thread, so the wait has to be an event loop;
    // a plain blocking wait would keep the reply from ever finishing.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Neither the status nor the error is looked at: the body of a refusal is returned like that
    // of a success, which lets a refused request become a seed too.
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

void pptxPackages()
{
    using decks::PptxSlide;
    // These decks use makePptx without its third argument. The seed keeps the file's name, and
    // each deck is built in the scratch folder first because makePptx writes to a path, while
    // seed() wants bytes.
    const QList<QPair<QString, QList<PptxSlide>>> packages{
            {QStringLiteral("text.pptx"), {{{QStringLiteral("Welcome"), QStringLiteral("to church")}, false, {}}}},
            {QStringLiteral("picture-notes.pptx"),
             {{{QStringLiteral("Amazing grace")}, true, QStringLiteral("Sing slowly")},
              {{QStringLiteral("How sweet the sound")}, false, QStringLiteral("Verse 2")}}},
    };
    for (const auto &[name, slides] : packages) {
        if (decks::makePptx(scratch(name), slides))
            seed(QStringLiteral("import/corpus/pptx"), name, fileBytes(scratch(name)));
    }
    // The one deck written with a list of its own, {2, 1}, for its slides One and Two, which is
    // why it stands outside the loop. As above, nothing is seeded when the deck couldn't be
    // written.
    if (decks::makePptx(scratch(QStringLiteral("order.pptx")),
                        {{{QStringLiteral("One")}, false, {}}, {{QStringLiteral("Two")}, false, {}}},
                        {2, 1}))
        seed(QStringLiteral("import/corpus/pptx"), QStringLiteral("order.pptx"),
             fileBytes(scratch(QStringLiteral("order.pptx"))));
}

void archives()
{
    const QString corpus = QStringLiteral("store/corpus/zip");
    seed(corpus, QStringLiteral("stored.zip"),
         zip::archive({{QStringLiteral("data.json"), R"({"format":"qiv.song"})"},
                       {QStringLiteral("Media/a.txt"), "media"}}));
    // Two hundred equal bytes shrink well, so packed and unpacked sizes differ clearly. The second
    // entry is a folder: its name ends in a slash and it has no content.
    seed(corpus, QStringLiteral("deflated.zip"),
         zip::archive({{QStringLiteral("data.json"), QByteArray(200, 'x'), true},
                       {QStringLiteral("folder/"), QByteArray()}}));
    seed(corpus, QStringLiteral("no-directory.zip"),
         zip::archive({{QStringLiteral("a"), "abc", true}}, false));
    // Five bytes of content go with a size of 1 << 30, which is 1,073,741,824, so a reader meets a
    // claim far from what the entry holds.
    seed(corpus, QStringLiteral("size-lies.zip"),
         zip::archive({{QStringLiteral("big"), "small", true, quint32(1) << 30}}));
}

void scripts()
{
    const QString corpus = QStringLiteral("import/corpus/script");
    // The quoting cases of CSV in one seed: the first line of speech reads as Hola, "amigo" with
    // its comma and doubled quotes, and the second holds a line feed inside its quotes and ends in
    // an empty translation.
    seed(corpus, QStringLiteral("header.csv"),
         picked(0, "Character,Line,Translation\nMaria,\"Hola, \"\"amigo\"\"\",Hello\nJuan,\"two\nlines\",\n"));
    // A byte order mark, tabs and CRLF line ends. The escape \xBF stops before "said" because s is
    // no hex digit. A heading that began with a letter from a to f would be swallowed by the
    // escape, and the literal would have to be split there.
    seed(corpus, QStringLiteral("bom.tsv"), picked(1, "\xEF\xBB\xBFsaid\tshown\r\nHola\tHello\r\n"));
    // Mixes a bracketed note before a speaker, a pair split by a bar, a bracketed line standing
    // alone, and a time whose colon follows no speaker's name.
    seed(corpus, QStringLiteral("paragraphs.txt"),
         picked(2, "[aside] HAMLET: To be, or not to be\n\nBonjour | Hello\n\n[Lights fade]\n10:30 sharp\n"));
}

void planningCenter()
{
    const QString corpus = QStringLiteral("import/corpus/planningcenter");
    // Besides a usual entry there is one with an empty name and a bare 5 where an object belongs,
    // so the reader's handling of odd list members is reached from the start.
    seed(corpus, QStringLiteral("types"),
         picked(0, R"({"data":[{"id":"11","attributes":{"name":"Sunday"}},{"id":"12","attributes":{"name":""}},5]})"));
    seed(corpus, QStringLiteral("plans"),
         picked(1, R"({"data":[{"id":"7","attributes":{"title":"Easter","dates":"May 4, 2025","sort_date":"2025-05-04"}}]})"));
    // The second item is a header without sequence, length or relationships, so both the full and
    // the sparse shape of an item are in the seed.
    seed(corpus, QStringLiteral("items"),
         picked(2, R"({"data":[{"id":"i1","attributes":{"title":"Amazing","item_type":"song","sequence":2,"length":245},"relationships":{"song":{"data":{"id":"s1"}},"arrangement":{"data":{"id":"a1"}}}},{"id":"h","attributes":{"title":"Worship","item_type":"header"}}]})"));
    seed(corpus, QStringLiteral("lyrics"),
         picked(3, R"({"data":{"attributes":{"lyrics":"Amazing grace\nhow sweet\n\nI once was lost"}}})"));
    // Selector 4 takes a link and not JSON. Nothing here fills in {state}, which goes into the
    // seed as those seven characters. The access token is percent-encoded and stands for "tok en".
    seed(corpus, QStringLiteral("link"),
         picked(4, "qiv://pco-auth?state={state}&access_token=tok%20en&refresh_token=ref"));
}

void songUsage()
{
    const QString path = scratch(QStringLiteral("song-usage.jsonl"));
    SongUsageLog log(path);
    SongUsageLog::record(log, QStringLiteral("Amazing Grace"), QStringLiteral("John Newton"),
                         QStringLiteral("22025"), QDate(2025, 5, 4));
    // A title that starts with an equals sign, which a spreadsheet would take for a formula. It
    // shares its day with the song above, while the next one falls a week later, so the log has
    // both a shared and a separate day.
    SongUsageLog::record(log, QStringLiteral("=HYPERLINK(\"x\")"), QString(), QString(),
                         QDate(2025, 5, 4));
    SongUsageLog::record(log, QStringLiteral("Be Thou My Vision"), QString(), QString(),
                         QDate(2025, 5, 11));
    // The file is read while the log object still exists, so the seed holds what record() has
    // written by now. Two bad lines follow: one that is no JSON, and one that is JSON but has a
    // number for its date.
    seed(QStringLiteral("import/corpus/song_usage"), QStringLiteral("log.jsonl"),
         fileBytes(path) + "not json\n{\"date\":5}\n");
}

void documents()
{
    const QString corpus = QStringLiteral("store/corpus/documents");
    LibraryEntry entry;
    entry.id = QStringLiteral("lib-1");
    entry.title = QStringLiteral("Amazing Grace");
    entry.artist = QStringLiteral("John Newton");
    entry.slides = {Slide::fromLines({QStringLiteral("Amazing grace")}, QStringLiteral("Verse 1")),
                    Slide::fromLines({QStringLiteral("I once was lost")}, QStringLiteral("Chorus"))};
    Cue cue;
    cue.title = entry.title;
    cue.slides = entry.slides;
    // A song document carries the same song twice, as a library entry and as a cue. The cue is
    // made from the entry's title and slides and is given the entry's id, so the two halves agree.
    const SongDocument song{QivDocumentIO::generatorString(), libraryEntryToDocumentJson(entry),
                            cueToDocumentJson(cue, entry.id)};
    seed(corpus, QStringLiteral("song"), picked(0, writeSongDocument(song)));
    PlaylistDocument service;
    service.generator = QivDocumentIO::generatorString();
    service.id = QStringLiteral("svc-1");
    service.name = QStringLiteral("Sunday");
    // The heading leaves its path empty, while the song names a file by a relative path.
    service.items = {{true, QStringLiteral("Worship"), {}},
                     {false, entry.title, QStringLiteral("Songs/Amazing Grace.qivsong")}};
    seed(corpus, QStringLiteral("service"), picked(1, writePlaylistDocument(service)));
    const Theme theme = ThemeModel::builtinThemes().first();
    seed(corpus, QStringLiteral("theme"),
         picked(2, writeThemeDocument(ThemeDocument{QivDocumentIO::generatorString(),
                                                    themeToDocumentJson(theme)})));
    // The package writer works on a path, so the package takes the detour through the scratch
    // folder. If writing fails, the seed is left out and the message in error isn't shown.
    QString error;
    const QString package = scratch(QStringLiteral("theme.qivtheme"));
    if (QivDocumentIO::writeThemePackage(theme, package, &error))
        seed(corpus, QStringLiteral("package"), picked(3, fileBytes(package)));
}

// Wraps content blocks in the envelope of an assistant's message. The stop reason has to fit the
// content: the default is for text, and a reply that calls a tool passes "tool_use".
QByteArray messagesReply(const QJsonArray &content, const char *stopReason = "end_turn")
{
    return compact(QJsonObject{{"id", "msg_1"},
                               {"type", "message"},
                               {"role", "assistant"},
                               {"content", content},
                               {"stop_reason", stopReason},
                               {"model", "claude"}});
}

void draftReplies()
{
    const QString corpus = QStringLiteral("assistant/corpus/draft_reply");
    // One slide of each of four layouts, each with its own set of fields. The text is parsed and
    // not checked: a slip in this JSON would give an empty object and a seed without slides.
    const QJsonObject deck = QJsonDocument::fromJson(R"({"kind":"deck","title":"Hope","slides":[
        {"layout":"title","title":"Hope","subtitle":"Romans 5"},
        {"layout":"bible","reference":"John 3:16-18"},
        {"layout":"points","title":"Three things","points":["Faith","Hope","Love"]},
        {"layout":"quote","quote":"Be still","attribution":"Psalm 46"}]})").object();
    const QJsonObject tool{{"type", "tool_use"}, {"id", "toolu_1"}, {"name", "make_slides"}, {"input", deck}};
    // This target takes two selector bytes. The length must be given, because a QByteArray made
    // from a plain literal stops at the first zero byte: the prefix would be empty, and the
    // opening characters of the JSON would act as selectors.
    seed(corpus, QStringLiteral("deck-tool"), QByteArray("\0\0", 2) + messagesReply(QJsonArray{tool}, "tool_use"));
    const QJsonObject song = QJsonDocument::fromJson(R"({"kind":"song","title":"Grace","slides":[
        {"layout":"lyrics","section":"Verse 1","lines":["Amazing grace how sweet the sound"]}]})").object();
    // The same kind of JSON as a tool's input, but inside a text block and a Markdown code fence,
    // so the reader has to find it in the text first.
    const QString fenced = QStringLiteral("```json\n") + QString::fromUtf8(compact(song))
            + QStringLiteral("\n```");
    seed(corpus, QStringLiteral("song-text"),
         QByteArray("\0\1", 2)
                 + messagesReply(QJsonArray{QJsonObject{{"type", "text"}, {"text", fenced}}}));
    const QJsonObject notes{{"type", "text"}, {"text", "Key points:\n- grace\n- mercy"}};
    seed(corpus, QStringLiteral("sermon-notes"), QByteArray("\1\0", 2) + messagesReply(QJsonArray{notes}));
    // The same notes as in the seed above; the first byte alone, 2 in place of 1, sends them down
    // another road.
    seed(corpus, QStringLiteral("sermon-outline"), QByteArray("\2\0", 2) + messagesReply(QJsonArray{notes}));
}

void cloudReplies()
{
    const QString corpus = QStringLiteral("cloud/corpus/cloud_replies");
    seed(corpus, QStringLiteral("token"),
         picked(0, makeAccountToken(QStringLiteral("pastor@church.org"), QStringLiteral("acct-42"),
                                    1'700'000'000)
                           .toLatin1()));
    // The second entry has a name but no id, so the list holds both a complete entry and one that
    // lacks its key.
    seed(corpus, QStringLiteral("bible-list"),
         picked(1, R"({"data":[{"id":"de4e12af7f28f599-02","abbreviation":"KJV","name":"King James","language":{"id":"ENG"},"copyright":"PD"},{"name":"no id"}]})"));
    seed(corpus, QStringLiteral("passage"),
         picked(2, R"({"data":{"content":"[16] For God so loved the world [17] For God sent not"}})"));
    seed(corpus, QStringLiteral("esv"), picked(3, R"({"passages":["John 3:16 [16] For God so loved"]})"));
    // Text stands before the first marker, and the last marker, [3], has no text after it: the two
    // ends at which a split by markers can slip.
    seed(corpus, QStringLiteral("verses"), picked(4, "Intro [1] In the beginning [2] And the earth [3]"));
    // The first package writes its size as 1.5e8, a JSON number in exponent form for 150,000,000.
    // The second has an id that climbs out of its folder and leaves out its name and sizes.
    seed(corpus, QStringLiteral("manifest"),
         picked(5, R"({"packages":[{"id":"whisper-base","name":"Whisper","category":"Detection Models","sizeBytes":1.5e8,"files":[{"url":"https://cdn/base","path":"models/base.bin","sizeBytes":1}]},{"id":"../escape","category":"Themes","files":[{"url":"https://x/p","path":"p"}]}]})"));
}

void sharedLibrary()
{
    const QString corpus = QStringLiteral("sharedlibrary/corpus/shared_library");
    FakeHttpServer server;
    // Returning here also leaves out the two seeds at the end of the function, though they need no
    // server.
    if (!server.listen())
        return;
    FakeSharedLibrary library(server);
    // A fixed clock keeps the time of the run out of the answers, so writing the seeds again
    // doesn't change them for that reason.
    library.clock = [] { return qint64(1'700'000'000); };
    library.itemBytesLimit = 1 << 20;
    // The id is kept because the conflict request below has to name the very item that is put into
    // the library here.
    const QString song = QStringLiteral("6f3c2b9e-5d41-4a8e-9b7a-2c1e0d4f8a63");
    library.put(QStringLiteral("song"), song, "{}", QString(64, QLatin1Char('a')), QStringLiteral("Hall%20PC"));
    library.put(QStringLiteral("theme"), QStringLiteral("0b5e4c1a-2d3f-4e5a-8b6c-7d8e9f0a1b2c"), "{}",
                QString(64, QLatin1Char('b')), QStringLiteral("Office"));
    const QString origin = server.origin();
    seed(corpus, QStringLiteral("changes"), picked(0, fetch(QUrl(origin + QStringLiteral("/v1/library/changes?since=0")))));
    // The item is already in the library, so a change that claims to start from version 0 is out
    // of date. The put above must come first, or there would be nothing to conflict with.
    seed(corpus, QStringLiteral("conflict"),
         picked(1, fetch(QUrl(origin + QStringLiteral("/v1/library/items/song/") + song), "PUT", "{}",
                         {{"X-QIV-Base-Version", "0"}})));
    VenueProfile venue;
    venue.id = QStringLiteral("venue-main");
    venue.name = QStringLiteral("Main hall");
    venue.outputDisplayMap.insert(QStringLiteral("out-1"), QStringLiteral("HDMI-1"));
    seed(corpus, QStringLiteral("venue"), picked(2, SharedLibrarySync::venueDocument(venue)));
    // Written by hand and sparse: the entry has no id and no slides, and its background points to
    // a local file.
    seed(corpus, QStringLiteral("song-document"),
         picked(3, R"({"format":"qiv.song","version":1,"generator":"QIV","entry":{"title":"A","background":"file:///nowhere/a.png"}})"));
}

void bibleFiles()
{
    const QString corpus = QStringLiteral("bible/corpus/bible_files");
    // The small Bible's two forms, cut to a few entries each: seeds stay small.
    for (const auto &[name, form] : {std::pair{"books", SmallBibleForm::books},
                                     std::pair{"verses", SmallBibleForm::verses}}) {
        const QString path = writeSmallBible(scratch(QStringLiteral("bibles")),
                                             QLatin1String(name) + QStringLiteral(".json"), form);
        QJsonObject root = QJsonDocument::fromJson(fileBytes(path)).object();
        // One name serves as file name, as key of the top-level array and as seed name, so the
        // strings in the loop have to match the keys that writeSmallBible uses.
        const QString key = QLatin1String(name);
        QJsonArray entries = root.value(key).toArray();
        // Cuts from the end down to three entries; a shorter list stays as it is.
        while (entries.size() > 3)
            entries.removeLast();
        // toArray() returned a copy, so the shortened list has to be put back, or the seed would
        // hold the whole Bible.
        root.insert(key, entries);
        seed(corpus, key, picked(0, compact(root)));
    }
    // The empty string in the middle is a verse without text. It keeps its place, so the verse
    // after it is still the third.
    seed(corpus, QStringLiteral("chapter"),
         picked(1, compact(QJsonArray{"For God so loved the world,", "", "that whosoever believeth"})));
}

void appcast()
{
    // No selector byte here: the feed is the whole input. The two items give their version in
    // different ways, the first in child elements and the second in an attribute of its enclosure,
    // so both ways of reading it are covered.
    seed(QStringLiteral("telemetry/corpus/appcast"), QStringLiteral("feed.xml"),
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\" "
         "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
         "<channel><title>QIV Vavozarar</title>"
         "<item><title>QIV Vavozarar 3.0.10</title><sparkle:version>3.0.10</sparkle:version>"
         "<sparkle:shortVersionString>3.0.10</sparkle:shortVersionString>"
         "<sparkle:releaseNotesLink>https://example.org/notes</sparkle:releaseNotesLink>"
         "<link>https://example.org/get</link></item>"
         "<item><title>Next</title><enclosure url=\"https://example.org/q.exe\" sparkle:version=\"3.1\"/></item>"
         "</channel></rss>");
}

void stockResults()
{
    FakeHttpServer server;
    if (!server.listen())
        return;
    FakePixabay pixabay(server);
    PixabayHit plain;
    plain.id = 1234567;
    PixabayHit bare;
    bare.id = 5;
    bare.preview = false;
    pixabay.setHits(QStringLiteral("cross"), {plain, bare});
    // The fake's own origin is replaced in the answer by the public picture host, so the seed
    // doesn't depend on where the fake was listening and its links look like those of the real
    // service.
    const QByteArray pictures = fetch(QUrl(server.origin() + QStringLiteral("/api/?key=k&q=cross")))
                                        .replace(server.origin().toUtf8(), "https://cdn.pixabay.com");
    const QString corpus = QStringLiteral("media/stock/corpus/stock_results");
    seed(corpus, QStringLiteral("pictures"), picked(0, pictures));
    // The three sizes differ in their thumbnail: empty for large, present for medium, missing for
    // tiny. A reader that looks for a usable one has to pass over the first.
    seed(corpus, QStringLiteral("videos"),
         picked(1, R"({"hits":[{"id":9,"user":"ben","picture_id":"529927645","videos":{"large":{"url":"https://v/l.mp4","thumbnail":""},"medium":{"url":"https://v/m.mp4","thumbnail":"https://t/m.jpg"},"tiny":{"url":"https://v/t.mp4"}}}]})"));
}

void transcriberResults()
{
    const QString corpus = QStringLiteral("speech/corpus/transcriber_results");
    // These seeds carry no selector. This one has timings and words, the partial one below leaves
    // both out, and the last is a final result with empty text.
    seed(corpus, QStringLiteral("final"),
         FakeDeepgram::results(QStringLiteral("For God so loved the world"), true, 1.5, 2.25,
                               {{QStringLiteral("for"), 1.5, 1.7}, {QStringLiteral("god"), 1.7, 2.0}})
                 .toUtf8());
    seed(corpus, QStringLiteral("partial"), FakeDeepgram::results(QStringLiteral("For God"), false).toUtf8());
    seed(corpus, QStringLiteral("empty-final"), FakeDeepgram::results(QString(), true).toUtf8());
}

void remoteTraffic()
{
    const QString corpus = QStringLiteral("remote/corpus/remote_messages");
    // Raw strings keep the \n in the song's lyrics as a JSON escape of two characters. A real line
    // feed there would cut the command in two, since the target splits its input at line feeds.
    const QList<QByteArray> commands{
            R"({"type":"identify","deviceName":"Anna's phone"})",
            R"({"type":"next"})",
            R"({"type":"go","cueID":"x","slideIndex":2})",
            R"({"type":"blank","on":true})",
            R"({"type":"clear","layer":"lowerthird"})",
            R"({"type":"restore","layer":"all"})",
            R"({"type":"search","scope":"bible","query":"John 3:16"})",
            R"({"type":"present","kind":"bible","itemID":"John|3|16|kjv"})",
            R"({"type":"createSong","song":{"title":"New","lyrics":"Line one\n\nLine two"}})",
            R"({"type":"mediaControl","action":"seek","positionSec":12.5})",
            R"({"type":"configureScreen","screen":"audience","enabled":false})",
            R"({"type":"getCues"})",
            R"({"type":"streamControl","action":"status"})"};
    QByteArray all;
    // Thirteen commands, each with a line feed behind it, split into fourteen pieces, the last one
    // empty. The target handles at most 16 pieces, so a seventeenth command added here would never
    // be run.
    for (const QByteArray &command : commands)
        all += command + '\n';
    seed(corpus, QStringLiteral("approved-commands"), picked(0, all));
    // The first byte modulo 3 picks the road, and its third, odd or even, the approval. 0 gives
    // messages from an approved phone; 3 gives the same road, but 3 / 3 = 1 is odd, so the phone
    // isn't approved.
    seed(corpus, QStringLiteral("unapproved-commands"), picked(3, all));
    seed(corpus, QStringLiteral("upgrade"),
         picked(1, "GET / HTTP/1.1\r\nHost: 127.0.0.1:7001\r\nOrigin: http://127.0.0.1:7001\r\n"
                   "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n\r\n"));
    seed(corpus, QStringLiteral("picture"), picked(1, "GET /preview/current.png HTTP/1.1\r\nHost: x\r\n\r\n"));
    // A 1.0 head without a Host line: the target expects the upgrade check to answer 400 for it,
    // while the two heads above have exactly one Host.
    seed(corpus, QStringLiteral("thumbnail"), picked(1, "HEAD /media/abc/thumb.png HTTP/1.0\r\n\r\n"));
    seed(corpus, QStringLiteral("reference"), picked(2, "1 John 3:16-18"));
    // The target puts the text between brackets before parsing it as JSON, so this becomes the
    // list [1e3] and reaches the seek position. The reference above is no JSON in brackets and
    // stops short of that.
    seed(corpus, QStringLiteral("seek"), picked(2, "1e3"));
}

void proPlaylists()
{
    namespace pl = qiv::test::proplaylist;
    const QString corpus = QStringLiteral("import/corpus/proplaylist");
    // The data is built once and used twice: packed with its song as an archive, then bare. One
    // item names the song file that the archive holds, the other a file URL outside it.
    const QByteArray data = pl::document(pl::node(
            QStringLiteral("Sunday"),
            {pl::header(QStringLiteral("Worship")),
             pl::item(QStringLiteral("Amazing Grace"), QStringLiteral("Amazing Grace.pro")),
             pl::item(QStringLiteral("Elsewhere"), {}, QStringLiteral("file:///Songs/Elsewhere.pro"))}));
    seed(corpus, QStringLiteral("playlist.proPlaylist"),
         pl::archive(data, {{QStringLiteral("Amazing Grace.pro"), pl::song(QStringLiteral("Amazing Grace"))}}));
    seed(corpus, QStringLiteral("data-only"), data);
}

void proLibraries()
{
    namespace lib = qiv::test::prolibrary;
    const QString corpus = QStringLiteral("import/corpus/prorevozoruv_library");
    // A playlist inside a folder, with a smart one beside the folder, so the reader has to go down
    // a level and come back.
    seed(corpus, QStringLiteral("library"),
         lib::document(1, {lib::folder(QStringLiteral("Sunday"),
                                       {lib::playlist(QStringLiteral("Songs"),
                                                      {lib::presentation(QStringLiteral("Grace"),
                                                                         lib::fileRef(lib::fileUrl(
                                                                                 QStringLiteral("Libraries/Grace.pro"))),
                                                                         QStringLiteral("a1"))})}),
                           lib::smart(QStringLiteral("All"), lib::fileRef(lib::fileUrl(QStringLiteral("Libraries"))))}));
    seed(corpus, QStringLiteral("media"),
         lib::document(2, {lib::playlist(QStringLiteral("Backgrounds"),
                                         {lib::media(QStringLiteral("Waves"),
                                                     lib::fileRef(lib::fileUrl(QStringLiteral("Media/waves.mp4"))))})}));
}

void httpHeads()
{
    const QString corpus = QStringLiteral("remote/corpus/parsehead");
    // The target takes the whole input as the head, so no selector goes in front. Each head ends
    // in an empty line, without which the parser would still be waiting for more.
    seed(corpus, QStringLiteral("upgrade"),
         "GET / HTTP/1.1\r\nHost: 192.168.1.20:7001\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    seed(corpus, QStringLiteral("page"),
         "GET /remote/index.html?x=1 HTTP/1.1\r\nHost: qiv.local:7001\r\nAccept: */*\r\n\r\n");
    seed(corpus, QStringLiteral("head-1.0"), "HEAD /media/abc/thumb.png HTTP/1.0\r\n\r\n");
    // The line that begins with a space continues the header before it, an old form of HTTP that a
    // parser has to join or refuse.
    seed(corpus, QStringLiteral("folded"), "GET / HTTP/1.1\r\nHost: x\r\nX-Long: a\r\n b\r\n\r\n");
}

void scriptureReferences()
{
    const QString corpus = QStringLiteral("scripture/corpus/scripture_parser");
    // An odd first byte makes the target read text, split here into five lines. Some of them, such
    // as "and verse seventeen", mean something only after an earlier line, so their order matters.
    seed(corpus, QStringLiteral("spoken"),
         picked(1, "our reading is from john chapter three verses sixteen to eighteen\n"
                   "and verse seventeen\nturn with me to first corinthians thirteen four through seven\n"
                   "matthew chapter five verse is three through twelve\nthe next verse"));
    seed(corpus, QStringLiteral("typed"), picked(1, "Jn 3:16-18\n1 Cor 13:4-7\nRom 8 28\nPs 23\nGen 1:1-2:3"));
    // An even first byte makes each further byte a place in the target's vocabulary and ff the end
    // of a line: "1 2 3", "through and y" and "dos". A reordered vocabulary turns this seed into
    // other words.
    seed(corpus, QStringLiteral("words"), picked(0, QByteArray("\x01\x02\x03\xff\x10\x11\x12\xff\x20", 9)));
}

void rtmpReplies()
{
    namespace wire = qiv::test::rtmpwire;
    const QString corpus = QStringLiteral("stream/core/corpus/rtmp_replies");
    seed(corpus, QStringLiteral("accepted"), picked(2, wire::acceptingServer(wire::amfNumber(1))));
    // The same exchange as in the seed above, but with a stream id that no integer type can hold,
    // so a plain conversion from double would be undefined.
    seed(corpus, QStringLiteral("huge-stream-id"), picked(2, wire::acceptingServer(wire::amfNumber(1e300))));
    seed(corpus, QStringLiteral("refused"),
         picked(2, wire::command(QStringLiteral("_error"), 1,
                                 {wire::amfNull(), wire::amfObject({{QStringLiteral("code"),
                                                                     wire::amfString(QStringLiteral(
                                                                             "NetConnection.Connect.Rejected"))}})})));
    seed(corpus, QStringLiteral("messages"), picked(1, wire::acceptingServer(wire::amfNumber(7))));
    seed(corpus, QStringLiteral("values"),
         picked(0, wire::amfString(QStringLiteral("onStatus")) + wire::amfNumber(0) + wire::amfNull()
                           + wire::amfObject({{QStringLiteral("level"), wire::amfString(QStringLiteral("error"))}})));
    // A long string whose length has the top bit set, alone and as the answer to connect.
    const QByteArray longString = QByteArray::fromHex("0c80000000") + "abc";
    // Eight bytes in all: a type byte, a length of 0x80000000, which is 2,147,483,648 or negative
    // as a signed 32-bit number, and just three bytes of text.
    seed(corpus, QStringLiteral("long-string"), picked(0, longString));
    seed(corpus, QStringLiteral("long-string-answer"),
         picked(2, wire::chunked(20, wire::amfString(QStringLiteral("_result")) + wire::amfNumber(1)
                                             + longString)));
    seed(corpus, QStringLiteral("chunk-size-top-bit"),
         picked(1, QByteArray::fromHex("02000000000004010000000080000000")
                           + wire::acceptingServer(wire::amfNumber(1))));
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is picked while QGuiApplication is constructed, so this has to come
    // first. It lets the program run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application is made, because Qt takes its own options out of argc and
    // argv; what remains should be the program and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qiv-fuzz-seeds <fuzz folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // Lives until main returns, so it outlasts every writer below, and its destructor then removes
    // the files they left in it.
    QTemporaryDir scratchDir;
    g_scratch = &scratchDir;
    pptxPackages();
    archives();
    scripts();
    planningCenter();
    songUsage();
    documents();
    draftReplies();
    cloudReplies();
    sharedLibrary();
    bibleFiles();
    appcast();
    stockResults();
    transcriberResults();
    remoteTraffic();
    proPlaylists();
    proLibraries();
    httpHeads();
    scriptureReferences();
    rtmpReplies();
    return 0;
}

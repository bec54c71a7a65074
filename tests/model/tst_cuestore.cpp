/*
 * Exercises the JSON reading and writing of cues, slides, library entries and stream triggers with
 * Qt Test. The table-driven tests read an input once, write it once and compare the result with
 * expected JSON, so defaults, dropped keys and wrongly typed values show in the expected text. The
 * round-trip tests start from structs filled in code and compare a first write with the write that
 * follows a read. Freshly drawn ids differ from run to run, so they are checked and taken out
 * before a comparison. Two further tests look beneath the JSON: one at the string storage of a
 * song, the other at the bytes of the append functions.
 */
#include "model/cuestorejson.h"

#include "jsontest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv;

// Qt Test finds the tests through the meta-object and runs the private slots in the order they are
// declared. A slot ending in _data runs before the slot of the same name without that ending and
// fills its table; that slot then runs once for each row. Renaming one of such a pair without the
// other leaves the test without its rows.
class TestCueStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cueReadWrite_data();
    void cueReadWrite();
    void slideReadWrite_data();
    void slideReadWrite();
    void entryReadWrite_data();
    void entryReadWrite();
    void slideFlagsCarried();
    void slideIds();
    void cueRoundTrip();
    void entryRoundTrip();
    void songTextsShareOneBuffer();
    void streamTrigger_data();
    void streamTrigger();
    void directWritersWriteQtsBytes_data();
    void directWritersWriteQtsBytes();
};

namespace {

// Reads `input` with `read`, writes it with `write`; drops a fresh "id" when
// the expected object has none, after checking it is a new id.
template<typename Read, typename Write>
QJsonObject readWrite(const QByteArray &input, const QByteArray &expected, Read read, Write write)
{
    QJsonObject written = write(read(parseObject(input)));
    // The expected object decides, not the input. For {} the expected cue has no "id", so the
    // drawn one is taken out; for {"id":5} the expected cue has "id":"", so the id stays and is
    // compared.
    if (!parseObject(expected).contains(QLatin1String("id"))) {
        if (!isNewId(written.value(QLatin1String("id")).toString()))
            qWarning("expected a new id, got %s", qPrintable(compact(written)));
        written.remove(QLatin1String("id"));
    }
    return written;
}

} // namespace

void TestCueStore::cueReadWrite_data()
{
    // QFETCH looks the columns up by these names and types, and the values of a row must follow in
    // the same order. The expected text is parsed before the comparison, so the order of its keys
    // does not matter.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty object") << QByteArray("{}")
                                  << QByteArray(R"({"title":"","kind":"custom","slides":[]})");
    // A missing id and an unusable id differ: {} gets a new id, while a number in its place reads
    // as the empty text.
    QTest::newRow("id of another type")
            << QByteArray(R"({"id":5})")
            << QByteArray(R"({"id":"","title":"","kind":"custom","slides":[]})");
    // "video" is accepted as another spelling on input, but the writer gives "media", so this text
    // changes on its first pass through the store.
    QTest::newRow("video kind") << QByteArray(R"({"id":"a","kind":"video"})")
                                << QByteArray(
                                           R"({"id":"a","title":"","kind":"media","slides":[]})");
    // Kinds are matched by exact case. "Song" is therefore unknown and falls back to custom, the
    // same as a missing kind.
    QTest::newRow("capital kind")
            << QByteArray(R"({"id":"a","kind":"Song"})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    // An unknown style discards the whole transition, even though its duration of 10 is valid.
    QTest::newRow("unknown transition style")
            << QByteArray(R"({"id":"a","transition":{"style":"wipe","durationMs":10}})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    QTest::newRow("transition not an object")
            << QByteArray(R"({"id":"a","transition":"cut"})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    QTest::newRow("cut without duration")
            << QByteArray(R"({"id":"a","transition":{"style":"cut"}})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"transition":{"style":"cut","durationMs":350}})");
    // A negative duration is clamped to 0, whereas a missing one, or one that does not fit an int,
    // becomes 350.
    QTest::newRow("negative duration")
            << QByteArray(R"({"id":"a","transition":{"style":"crossfade","durationMs":-20}})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"transition":{"style":"crossfade","durationMs":0}})");
    // 5000000000 is above 2147483647, the largest 32-bit int. It must count as unusable and give
    // 350, not wrap round to some other number.
    QTest::newRow("duration beyond 32 bits")
            << QByteArray(R"({"id":"a","transition":{"style":"cut","durationMs":5000000000}})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"transition":{"style":"cut","durationMs":350}})");
    QTest::newRow("empty atem trigger not written")
            << QByteArray(R"({"id":"a","atemTrigger":{}})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    // Presence counts here, not the value: macro slot 0 is a real setting and keeps the trigger
    // alive, while {} in the row before does not. Once written, the trigger has both keys, the
    // missing one as 0.
    QTest::newRow("atem macro 0 written with both keys")
            << QByteArray(R"({"id":"a","atemTrigger":{"macroSlot":0}})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"atemTrigger":{"programInput":0,"macroSlot":0}})");
    QTest::newRow("audio trigger without asset not written")
            << QByteArray(R"({"id":"a","audioTrigger":{"gainDB":3}})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    // Each extra key is either at its default (gainDB 0, ducksOnQuickScreen true), of the wrong
    // type (loops "yes") or out of range (fade-in -1), so the asset id alone is written.
    QTest::newRow("audio trigger defaults left out")
            << QByteArray(
                       R"({"id":"a","audioTrigger":{"mediaAssetID":"m","gainDB":0,"loops":"yes","ducksOnQuickScreen":true,"fadeInSeconds":-1}})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"audioTrigger":{"mediaAssetID":"m"}})");
    // A trigger with channels but no main asset is kept, unlike one with just a gain. The number 3
    // becomes an empty text under its key, so "fr" is not lost.
    QTest::newRow("audio channel that is no text")
            << QByteArray(R"({"id":"a","audioTrigger":{"translationChannels":{"es":"m2","fr":3}}})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"audioTrigger":{"translationChannels":{"es":"m2","fr":""}}})");
    // 2.5 is not a whole number and 1e12 does not fit 32 bits. Neither is rounded or cut to fit;
    // both count as not set.
    QTest::newRow("fractional and huge seconds")
            << QByteArray(R"({"id":"a","autoAdvanceSeconds":2.5,"plannedSeconds":1e12})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    QTest::newRow("negative seconds not written")
            << QByteArray(R"({"id":"a","autoAdvanceSeconds":-4,"plannedSeconds":90})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"plannedSeconds":90})");
    // Elements that are not whole numbers become 0 instead of being skipped, so the order keeps
    // its length: [2,"x",1.5] gives [2,0,0].
    QTest::newRow("arrangement order of mixed elements")
            << QByteArray(
                       R"({"id":"a","arrangements":[{"id":"r","name":"n","order":[2,"x",1.5]}]})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"arrangements":[{"id":"r","name":"n","order":[2,0,0]}]})");
    // streamTriggerFromJson accepts a trigger without actions, as the table for streamTrigger
    // shows, yet a cue holding one is written without the key.
    QTest::newRow("empty stream trigger not written")
            << QByteArray(R"({"id":"a","streamTrigger":{"actions":[]}})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    QTest::newRow("aiAssisted of another type")
            << QByteArray(R"({"id":"a","aiAssisted":1,"operatorNote":7,"lowerThirdRef":"lt"})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[],"lowerThirdRef":"lt"})");
    // These keys do not survive in a cue. A library entry differs: its themeID is carried, as a
    // row of the entry table shows.
    QTest::newRow("document-only keys dropped")
            << QByteArray(
                       R"({"id":"a","themeID":"t","lookID":"l","labelColor":"#fff","targetLanes":[]})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
    // An element that is no object becomes a default text slide and is not skipped, so the number
    // of slides stays the same. The written slide has no id, because a cue does not store the ids
    // of its slides.
    QTest::newRow("slide element that is no object")
            << QByteArray(R"({"id":"a","slides":[3]})")
            << QByteArray(
                       R"({"id":"a","title":"","kind":"custom","slides":[{"kind":"text","lines":[],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"","fit":"fill","disabled":false}]})");
    QTest::newRow("slides of another type")
            << QByteArray(R"({"id":"a","slides":{"kind":"text"}})")
            << QByteArray(R"({"id":"a","title":"","kind":"custom","slides":[]})");
}

void TestCueStore::cueReadWrite()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // The two functions are passed by name to deduced template parameters, so adding an overload
    // of either one would stop this call from compiling.
    QCOMPARE_JSON(readWrite(input, expected, cueFromJson, cueToJson), parseObject(expected));
}

void TestCueStore::slideReadWrite_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // What a slide with nothing usable in it is written as. Rows whose input should fall back to
    // the defaults throughout share it, so a new key that is always written has to be added here
    // and in the longer texts below.
    const QByteArray blankText
            = R"({"kind":"text","lines":[],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"","fit":"fill","disabled":false})";
    QTest::newRow("empty object") << QByteArray("{}") << blankText;
    // The nested object supplies kind and source, but notes come from the outer object: "n" is
    // kept and the inner "x" is ignored.
    QTest::newRow("content wins over outer")
            << QByteArray(
                       R"({"kind":"blank","notes":"n","content":{"kind":"image","source":"a.png","notes":"x"}})")
            << QByteArray(
                       R"({"kind":"image","lines":[],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"a.png","fit":"fill","disabled":false,"notes":"n"})");
    QTest::newRow("content not an object uses the outer")
            << QByteArray(R"({"kind":"video","content":"x","fit":"blurFill"})")
            << QByteArray(
                       R"({"kind":"video","lines":[],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"","fit":"blurFill","disabled":false})");
    QTest::newRow("unknown kind and fit")
            << QByteArray(R"({"kind":"Image","fit":"Fit"})") << blankText;
    // Texts of the wrong type turn into empty lines and are not removed, so three elements still
    // give three lines.
    QTest::newRow("lines with a number")
            << QByteArray(R"({"lines":["a",3,null]})")
            << QByteArray(
                       R"({"kind":"text","lines":["a","",""],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"","fit":"fill","disabled":false})");
    // One value that is no text discards the whole map, "title" included. The translation channels
    // of a cue behave differently: there just the bad value is emptied.
    QTest::newRow("fields with a number give none")
            << QByteArray(R"({"fields":{"title":"T","n":1}})") << blankText;
    // An empty text is a valid field value and must be written back, not treated as absent.
    QTest::newRow("fields of texts")
            << QByteArray(R"({"fields":{"title":"T","subtitle":""}})")
            << QByteArray(
                       R"({"kind":"text","lines":[],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"","fit":"fill","disabled":false,"fields":{"subtitle":"","title":"T"}})");
    QTest::newRow("scripture licensed")
            << QByteArray(
                       R"({"kind":"scripture","reference":"John 3:16","translation":"KJV","verses":["For God"],"isLicensed":true,"disabled":true,"playlistTrigger":"pl","layout":"L"})")
            << QByteArray(
                       R"({"kind":"scripture","lines":[],"sectionLabel":"","reference":"John 3:16","translation":"KJV","verses":["For God"],"source":"","fit":"fill","disabled":true,"isLicensed":true,"playlistTrigger":"pl","layout":"L"})");
    // The text "true" is not a boolean, so both flags stay false. A false "disabled" is still
    // written, while a false "isLicensed" is left out.
    QTest::newRow("isLicensed of another type")
            << QByteArray(R"({"isLicensed":"true","disabled":"true"})") << blankText;
    QTest::newRow("id and labelColor not carried")
            << QByteArray(R"({"id":"s1","labelColor":"#ff0000"})") << blankText;
}

void TestCueStore::slideReadWrite()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Slide slide = slideFromJson(parseObject(input));
    // The id is checked on the struct because slideToJson does not write it. This holds for the
    // row with "id":"s1" too: the stored id is passed over and a new one drawn.
    QVERIFY(isNewId(slide.id));
    QCOMPARE_JSON(slideToJson(slide), parseObject(expected));
}

void TestCueStore::entryReadWrite_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty object")
            << QByteArray("{}")
            << QByteArray(
                       R"({"title":"","artist":"","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    QTest::newRow("author read as artist")
            << QByteArray(R"({"id":"e","author":"Watts"})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"Watts","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    // The key "author" is used when "artist" is missing or is no text. An artist that is present
    // but empty counts as given, so "Watts" must not appear.
    QTest::newRow("empty artist wins over author")
            << QByteArray(R"({"id":"e","artist":"","author":"Watts"})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    QTest::newRow("artist of another type falls back to author")
            << QByteArray(R"({"id":"e","artist":4,"author":"Watts"})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"Watts","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    // A song is written with neither "kind" nor "slides", so slides stored with it are gone after
    // one read and write.
    QTest::newRow("song ignores slides")
            << QByteArray(R"({"id":"e","kind":"song","slides":[{"id":"s"}]})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    // A missing kind means a song, but an unknown one means custom. Here the slide keeps its id
    // "s", and its nested content is flattened into the slide object.
    QTest::newRow("unknown kind is a custom presentation")
            << QByteArray(
                       R"({"id":"e","kind":"slideshow","slides":[{"id":"s","content":{"kind":"blank"}}]})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[],"kind":"custom","slides":[{"id":"s","kind":"blank","lines":[],"sectionLabel":"","reference":"","translation":"","verses":[],"source":"","fit":"fill","disabled":false}]})");
    QTest::newRow("rev fractional and out of range")
            << QByteArray(R"({"id":"e","rev":2.5,"ccli":12})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    // 2147483648 is one more than a 32-bit int can hold, so the revision falls back to 1, as 2.5
    // does in the row before.
    QTest::newRow("rev large")
            << QByteArray(R"({"id":"e","rev":2147483648})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"","ccli":"","copyright":"","rev":1,"sections":[],"arrangement":[]})");
    // An element that is no object becomes an empty section with a new id, and the number in the
    // arrangement becomes an empty text, so positions in both lists are kept. Empty notes are not
    // written, but the section's labelColor is, unlike that of a slide.
    QTest::newRow("sections and arrangement")
            << QByteArray(
                       R"({"id":"e","rev":7,"themeID":"t","sections":[{"id":"A","label":"V1","lines":["x"],"notes":"","labelColor":"#f00"},"junk"],"arrangement":["A",1,"A"]})")
            << QByteArray(
                       R"({"id":"e","title":"","artist":"","ccli":"","copyright":"","rev":7,"sections":[{"id":"A","label":"V1","lines":["x"],"labelColor":"#f00"},{"label":"","lines":[]}],"arrangement":["A","","A"],"themeID":"t"})");
}

void TestCueStore::entryReadWrite()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QJsonObject written = readWrite(input, expected, libraryEntryFromJson, libraryEntryToJson);
    // A section read without an id draws a new one.
    QJsonArray sections = written.value(QLatin1String("sections")).toArray();
    // readWrite removes an id at the top level but does not look inside the sections, so the same
    // is done here for each section whose expected object has no id.
    const QJsonArray expectedSections
            = parseObject(expected).value(QLatin1String("sections")).toArray();
    // Both sizes bound the loop, so a wrong number of sections does not read past the end here and
    // is reported by the comparison below.
    for (qsizetype i = 0; i < sections.size() && i < expectedSections.size(); ++i) {
        if (!expectedSections.at(i).toObject().contains(QLatin1String("id"))) {
            QJsonObject s = sections.at(i).toObject();
            QVERIFY(isNewId(s.take(QLatin1String("id")).toString()));
            // QJsonArray and QJsonObject hand out copies, so the changed section has to be put
            // back into the array and the array back into the entry. Without both steps the drawn
            // ids would still be there in the comparison.
            sections.replace(i, s);
        }
    }
    written.insert(QLatin1String("sections"), sections);
    QCOMPARE_JSON(written, parseObject(expected));
}

void TestCueStore::slideFlagsCarried()
{
    Slide video;
    video.kind = SlideKind::video;
    // Both flags default to true and are written when false, so false is the value that shows
    // whether they travel through the JSON.
    video.loops = false;
    video.muted = false;
    // These three members are not part of the slide JSON. They are set to values other than their
    // defaults so that the checks below can tell a dropped member from a carried one.
    video.labelColor = QStringLiteral("#ff0000");
    video.creditLine = QStringLiteral("credit");
    video.showSongFooter = true;
    const Slide back = slideFromJson(slideToJson(video));
    QCOMPARE(back.loops, false);
    QCOMPARE(back.muted, false);
    QVERIFY(!slideToJson(Slide()).contains(QLatin1String("loops"))); // defaults stay unwritten
    QVERIFY(back.labelColor.isEmpty());
    QVERIFY(back.creditLine.isEmpty());
    QCOMPARE(back.showSongFooter, false);

    // Present flags are read; values of another type keep true.
    const Slide read = slideFromJson(parseObject(R"({"loops":false,"muted":"no"})"));
    QCOMPARE(read.loops, false);
    QCOMPARE(read.muted, true);
}

// A cue stores its own id but not those of its slides, so reading the same JSON twice gives equal
// cue ids and different slide ids. A library entry stores the slide ids and must give them back
// unchanged.
void TestCueStore::slideIds()
{
    Cue cue;
    cue.slides = {Slide::fromLines({QStringLiteral("a")}, QString())};
    const QJsonObject stored = cueToJson(cue);
    const Cue first = cueFromJson(stored);
    const Cue second = cueFromJson(stored);
    QCOMPARE(first.id, cue.id);
    QVERIFY(first.slides.at(0).id != second.slides.at(0).id);

    LibraryEntry deck;
    // The kind has to be set, because an entry read as a song drops its slides and there would be
    // no id to compare.
    deck.kind = CueKind::presentation;
    deck.slides = cue.slides;
    const LibraryEntry back = libraryEntryFromJson(libraryEntryToJson(deck));
    QCOMPARE(back.slides.at(0).id, cue.slides.at(0).id);
}

namespace {

// Builds a cue whose optional parts hold values that the writer does not leave out, since defaults
// mostly stay unwritten. A new optional member needs such a value here and its key in the list in
// cueRoundTrip, or the round trip proves nothing about it.
Cue fullCue()
{
    Cue cue;
    cue.title = QStringLiteral("Welcome");
    cue.kind = CueKind::announcement;
    Slide text = Slide::fromLines({QStringLiteral("one"), QStringLiteral("two")},
                                  QStringLiteral("Verse 1"));
    text.fields = {{QStringLiteral("title"), QStringLiteral("Hi")}};
    text.notes = QStringLiteral("speak slowly");
    text.layout = QStringLiteral("layout-title-std");
    Slide scripture;
    scripture.kind = SlideKind::scripture;
    scripture.reference = QStringLiteral("Psalm 23:1");
    scripture.translation = QStringLiteral("KJV");
    scripture.verses = {QStringLiteral("The Lord is my shepherd")};
    scripture.isLicensed = true;
    Slide video;
    video.kind = SlideKind::video;
    video.source = QStringLiteral("/media/loop.mp4");
    video.fit = ScalingMode::blurFill;
    video.disabled = true;
    video.playlistTrigger = QStringLiteral("pl-1");
    cue.slides = {text, scripture, video};
    cue.operatorNote = QStringLiteral("note");
    cue.lowerThirdRef = QStringLiteral("lt-1");
    cue.activeArrangementId = QStringLiteral("arr");
    cue.arrangements = {CueArrangement{QStringLiteral("arr"), QStringLiteral("Short"), {2, 0, 0}}};
    cue.autoAdvanceSeconds = 8;
    cue.plannedSeconds = 120;
    // 120 differs from the fallback of 350, so a lost duration would show up.
    cue.transition = CueTransition{CueTransition::cut, 120};
    AudioTrigger audio;
    audio.mediaAssetID = QStringLiteral("ma-1");
    audio.translationChannels = {{QStringLiteral("es"), QStringLiteral("ma-2")}};
    // 1.5, 2.25 and -6.5 are exact in binary, so they compare equal after the trip without any
    // tolerance.
    audio.fadeInSeconds = 1.5;
    audio.fadeOutSeconds = 2.25;
    audio.loops = true;
    audio.gainDB = -6.5;
    // True is the default and would not be written, so false is what puts the key into the JSON.
    audio.ducksOnQuickScreen = false;
    cue.audioTrigger = audio;
    cue.atemTrigger = AtemTrigger{3, 7};
    // The repeated goLive checks that order and duplicates survive, and the false flag differs
    // from the default, which is true.
    cue.streamTrigger = StreamTrigger{
            {StreamAction::goLive, StreamAction::startRecording, StreamAction::goLive}, false};
    cue.aiAssisted = true;
    return cue;
}

} // namespace

void TestCueStore::cueRoundTrip()
{
    const QJsonObject once = cueToJson(fullCue());
    // The comparison below cannot notice a key that is never written, because it would be missing
    // on both sides. The keys are therefore looked for first, and QVERIFY2 names the one that is
    // absent.
    for (const char *key : {"operatorNote", "lowerThirdRef", "activeArrangementId", "arrangements",
                            "autoAdvanceSeconds", "plannedSeconds", "transition", "audioTrigger",
                            "atemTrigger", "streamTrigger", "aiAssisted"})
        QVERIFY2(once.contains(QLatin1String(key)), key);
    // The written forms are compared, not the structs, whose slide ids differ after a read.
    QCOMPARE_JSON(cueToJson(cueFromJson(once)), once);
}

void TestCueStore::entryRoundTrip()
{
    LibraryEntry song;
    song.title = QStringLiteral("Amazing Grace");
    song.artist = QStringLiteral("John Newton");
    song.ccli = QStringLiteral("22025");
    song.copyright = QStringLiteral("Public Domain");
    song.rev = 4;
    // The first section has each of its texts set; the second leaves lines, notes and colour
    // empty, so both the written and the omitted forms pass through. The arrangement below repeats
    // "A", which must not be merged.
    song.sections = {SongSection{QStringLiteral("A"),
                                 QStringLiteral("Verse 1"),
                                 {QStringLiteral("Amazing grace")},
                                 QStringLiteral("soft"),
                                 QStringLiteral("#3498db")},
                     SongSection{QStringLiteral("B"), QStringLiteral("Chorus"), {}, {}, {}}};
    song.arrangement = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")};
    song.themeID = QStringLiteral("theme-1");
    const QJsonObject once = libraryEntryToJson(song);
    QCOMPARE_JSON(libraryEntryToJson(libraryEntryFromJson(once)), once);

    LibraryEntry deck;
    deck.kind = CueKind::presentation;
    deck.slides = fullCue().slides;
    const QJsonObject deckOnce = libraryEntryToJson(deck);
    // The round trip alone would also pass if the kind had been written as "custom", since that
    // reads back as custom, so the text is checked by itself.
    QCOMPARE(deckOnce.value(QLatin1String("kind")).toString(), QStringLiteral("presentation"));
    QCOMPARE_JSON(libraryEntryToJson(libraryEntryFromJson(deckOnce)), deckOnce);
}

// A song read from the store keeps its texts in one buffer; each text is still a string of its
// own: ended by '\0', copied out when changed, alive while any of them is.
void TestCueStore::songTextsShareOneBuffer()
{
    // The texts mix ASCII with characters that take several bytes in UTF-8 but one UTF-16 unit
    // each, so lengths counted in bytes would cut them in the wrong place. "Dir sei Ehre" occurs
    // in both sections to show later that changing one leaves the other alone.
    const QByteArray json = R"({"id":"s1","title":"Größer, Herr","artist":"","ccli":"77",
        "sections":[{"id":"v1","label":"Verse 1","lines":["Dir sei Ehre","","Halleluja ♪"]},
                    {"id":"c1","label":"Chorus","lines":["Dir sei Ehre","Amen"],"notes":"soft"}],
        "arrangement":["v1","c1","c1"]})";
    LibraryEntry song = libraryEntryFromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(song.title, QStringLiteral("Größer, Herr"));
    QVERIFY(song.artist.isEmpty());
    QCOMPARE(song.sections.size(), 2);
    QCOMPARE(song.sections.at(0).lines,
             (QStringList{"Dir sei Ehre", "", QStringLiteral("Halleluja ♪")}));
    QCOMPARE(song.sections.at(1).notes, QStringLiteral("soft"));
    QCOMPARE(song.arrangement, (QStringList{"v1", "c1", "c1"}));
    QCOMPARE(song.playOrder(), (QStringList{"v1", "c1", "c1"}));
    // Copying a QString shares its data and does not duplicate it, so the copies in this list
    // still point at the buffer the song was read into.
    const QStringList texts{song.id, song.title, song.ccli, song.sections.at(0).label,
                            song.sections.at(0).lines.at(2), song.sections.at(1).lines.at(1)};
    for (const QString &text : texts) {
        // utf16() promises a terminated string and makes a copy when it cannot give one in place.
        // The comparison of the data headers comes after it, so it would also fail if such a copy
        // had been made.
        QCOMPARE(text.utf16()[text.size()], u'\0');
        QCOMPARE(static_cast<const void *>(text.data_ptr().d),
                 static_cast<const void *>(song.title.data_ptr().d));
    }
    const QJsonObject written = libraryEntryToJson(song);
    QCOMPARE(written.value(QLatin1String("title")).toString(), QStringLiteral("Größer, Herr"));
    QCOMPARE_JSON(libraryEntryToJson(libraryEntryFromJson(written)), written);

    // Changing one text leaves the others as they were.
    song.sections[0].lines[0].append(QStringLiteral(" und Preis"));
    // One character replaces one, so the new text would fit where the old one was. It must still
    // be copied out, because other strings refer to the same buffer.
    song.title.replace(0, 1, QStringLiteral("K"));
    QCOMPARE(song.sections.at(0).lines.at(0), QStringLiteral("Dir sei Ehre und Preis"));
    QCOMPARE(song.sections.at(1).lines.at(0), QStringLiteral("Dir sei Ehre"));
    QCOMPARE(song.title, QStringLiteral("Krößer, Herr"));
    QCOMPARE(song.ccli, QStringLiteral("77"));

    // A text kept after the song is gone stays whole, and grows in either direction.
    QString kept = song.sections.at(0).lines.at(2);
    QString first = song.id;
    song = LibraryEntry();
    first.clear();
    QCOMPARE(kept, QStringLiteral("Halleluja ♪"));
    // Growing at the end and then at the front takes "Halleluja ♪" to "Halleluja ♪, Amen" and on
    // to "O Halleluja ♪, Amen".
    kept.append(QStringLiteral(", Amen"));
    kept.prepend(QStringLiteral("O "));
    QCOMPARE(kept, QStringLiteral("O Halleluja ♪, Amen"));
    // Squeezing may move the text to a block with no spare room, and the terminator must still
    // follow the last character.
    kept.squeeze();
    QCOMPARE(kept.utf16()[kept.size()], u'\0');
    QCOMPARE(kept, QStringLiteral("O Halleluja ♪, Amen"));
}

void TestCueStore::streamTrigger_data()
{
    // The trigger sits under the key "v" because parseObject gives an object, while the function
    // under test takes any JSON value. That lets the rows pass an array, or nothing at all. Where
    // "present" is false, the expected text is a filler that is not compared.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("expected");

    // An unknown action is left out, unlike a bad line or arrangement element, which keeps its
    // place as an empty text or 0. The repeated goLive stays.
    QTest::newRow("unknown action skipped, confirm defaults on")
            << QByteArray(R"({"v":{"actions":["goLive","jump","goLive"]}})") << true
            << QByteArray(R"({"actions":["goLive","goLive"],"confirm":true})");
    QTest::newRow("confirm of another type")
            << QByteArray(R"({"v":{"actions":["stopRecording"],"confirm":0}})") << true
            << QByteArray(R"({"actions":["stopRecording"],"confirm":true})");
    QTest::newRow("confirm false")
            << QByteArray(R"({"v":{"actions":["endStream"],"confirm":false}})") << true
            << QByteArray(R"({"actions":["endStream"],"confirm":false})");
    // An empty object is a trigger without actions, not a missing trigger.
    QTest::newRow("empty object") << QByteArray(R"({"v":{}})") << true
                                  << QByteArray(R"({"actions":[],"confirm":true})");
    QTest::newRow("array") << QByteArray(R"({"v":["goLive"]})") << false << QByteArray("{}");
    QTest::newRow("absent") << QByteArray("{}") << false << QByteArray("{}");
}

void TestCueStore::streamTrigger()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, present);
    QFETCH(QByteArray, expected);
    const auto trigger = streamTriggerFromJson(parseObject(input).value(QLatin1String("v")));
    QCOMPARE(trigger.has_value(), present);
    // QCOMPARE has already returned from the test if the two disagree, so "present" is enough to
    // guard the dereference; reading an empty optional would be undefined.
    if (present)
        QCOMPARE_JSON(StreamTrigger::toJson(*trigger), parseObject(expected));
}

void TestCueStore::directWritersWriteQtsBytes_data()
{
    QTest::addColumn<QString>("text");

    QString everyCodeUnit;
    // The counter is an int because a char16_t can never exceed 0xffff and the loop would not end.
    // Counting upwards puts 0xdbff directly before 0xdc00, so this text holds one valid surrogate
    // pair and otherwise lone surrogates.
    for (int u = 0; u <= 0xffff; ++u)
        everyCodeUnit.append(QChar(char16_t(u)));
    QTest::newRow("plain") << QStringLiteral("Amazing grace");
    QTest::newRow("empty") << QString();
    QTest::newRow("quotes, backslashes, controls")
            << QStringLiteral("\"q\" \\ / \b\f\n\r\t \x01\x1f \x7f");
    QTest::newRow("non-ASCII") << QStringLiteral("Gr\u00fc\u00dfe \u4e3b \u2028 \U0001F3B5");
    QTest::newRow("every code unit") << everyCodeUnit;
    // The literals are split because "a" is a hex digit and would otherwise be read as part of the
    // escape before it. The cases are a high and a low surrogate standing alone, a high one
    // directly before a valid pair, and a high one that ends the text with nothing after it to
    // look at.
    QTest::newRow("lone surrogates")
            << QStringView(u"\xd800" u"a" u"\xdc00" u" \xdbff\xdbff\xdfff " u"\xd83d").toString();
}

// The store's long arrays are written by hand: every slide and section field, and any text,
// gives exactly the bytes of Qt's own compact writer.
void TestCueStore::directWritersWriteQtsBytes()
{
    QFETCH(QString, text);
    const auto qtBytes = [](const QJsonObject &object) {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    };
    QList<Slide> slides(3);
    slides[0] = Slide::fromLines({text, QStringLiteral("second")}, text);
    slides[1] = Slide::fromLines({}, QString());
    // This reference points into the list, so the list must not grow or be copied and detached
    // while the fields are being set.
    Slide &full = slides[2];
    full.kind = SlideKind::video;
    full.lines = {text};
    full.sectionLabel = text;
    full.reference = text;
    full.translation = text;
    full.verses = {text, text};
    full.isLicensed = true;
    full.source = text;
    full.fit = ScalingMode::blurFill;
    // False is the value that gets written for these two flags; with true, their keys would not be
    // tested.
    full.loops = false;
    full.muted = false;
    full.disabled = true;
    full.playlistTrigger = text;
    full.notes = text;
    full.layout = text;
    // The text is used as a key as well as a value, so the escaping and the order of keys are
    // covered too. QJsonObject sorts its keys, so "Amazing grace" must come out before "b"
    // whatever the order here.
    full.fields = {{QStringLiteral("b"), text}, {text, QStringLiteral("a")}};
    for (const Slide &slide : std::as_const(slides)) {
        // The byte already in the buffer shows that the function appends and neither clears nor
        // overwrites what its caller has collected.
        QByteArray written = "x";
        appendSlideJson(written, slide);
        QCOMPARE(written, "x" + qtBytes(slideToJson(slide)));
    }

    SongSection plain;
    plain.label = text;
    // A null string has to come out as "", just like an empty one, and not as null.
    plain.lines = {text, QString()};
    SongSection noted = plain;
    noted.id = text;
    noted.notes = text;
    noted.labelColor = text;
    // The three sections cover one without id, notes and colour, one with all of them set to the
    // tested text, and one left at its defaults, so optional keys are seen both written and
    // omitted.
    for (const SongSection &section : {plain, noted, SongSection()}) {
        QByteArray written;
        appendSectionJson(written, section);
        QCOMPARE(written, qtBytes(sectionToJson(section)));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The class is declared with
// Q_OBJECT in a .cpp file, which is why the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCueStore)
#include "tst_cuestore.moc"

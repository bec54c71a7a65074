/*
 * Checks the JSON form of cues, slides and library entries by sending values through the reader
 * and the writer. Most tests use both directions, so a row shows what survives the trip: unknown
 * names fall back or are dropped, values of the wrong type are not converted, and members that
 * belong to another kind of slide are lost. Songs are the special case, held as sections plus an
 * arrangement but written as a plain list of slides. Cue rows are compared as a subset, slide rows
 * in full.
 */
#include "model/cuedocumentjson.h"

#include "jsontest.h"

#include <QJsonArray>
#include <QTest>

using namespace qiv;

// A slot whose name ends in _data fills the table for the slot named without that ending. Qt Test
// pairs them by name alone, so the two must be renamed together.
class TestCueDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cueReader_data();
    void cueReader();
    void cueNumbers_data();
    void cueNumbers();
    void targetLanes();
    void arrangementsById();
    void slideReader_data();
    void slideReader();
    void slideWriter();
    void cueRoundTrip();
    void songToSlidesAndBack_data();
    void songToSlidesAndBack();
    void songReading();
    void entryFailures_data();
    void entryFailures();
    void presentationRoundTrip();
};

void TestCueDocument::cueReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // members written back

    // A null in the expected text means that the key must be absent from the output, not that null
    // is written. Title, kind and slides are written even for an empty cue.
    QTest::newRow("empty")
            << QByteArray("{}")
            << QByteArray(
                       R"({"title":"","kind":"custom","slides":[],"targetLanes":null,"libraryRef":null,"atemTrigger":null})");
    // Both names stand for one kind: "media" is understood on reading, but "video" is what gets
    // written.
    QTest::newRow("media kind") << QByteArray(R"({"kind":"media"})")
                                << QByteArray(R"({"kind":"video"})");
    // Kind names are matched with their exact case, so "Song" is unknown and falls back to custom.
    QTest::newRow("capital song") << QByteArray(R"({"kind":"Song"})")
                                  << QByteArray(R"({"kind":"custom"})");
    // The reference is not kept in the cue. The writer takes it as its second argument, and this
    // test passes an empty one.
    QTest::newRow("library reference ignored")
            << QByteArray(R"({"libraryRef":"song-1"})") << QByteArray(R"({"libraryRef":null})");
    QTest::newRow("empty atem trigger")
            << QByteArray(R"({"atemTrigger":{}})") << QByteArray(R"({"atemTrigger":null})");
    QTest::newRow("atem program only") << QByteArray(R"({"atemTrigger":{"programInput":2}})")
                                       << QByteArray(R"({"atemTrigger":{"programInput":2}})");
    // Slot 0 is a real macro, so 0 cannot stand for "no macro". The absent program input reads as
    // 0.
    QTest::newRow("atem macro") << QByteArray(R"({"atemTrigger":{"macroSlot":0}})")
                                << QByteArray(
                                           R"({"atemTrigger":{"programInput":0,"macroSlot":0}})");
    // A gain alone does not make a trigger: without an asset to play, the whole object is dropped.
    QTest::newRow("audio trigger without asset") << QByteArray(R"({"audioTrigger":{"gainDB":-3}})")
                                                 << QByteArray(R"({"audioTrigger":null})");
    // The unknown action is left out and the known one stays. A missing confirm reads as true, so
    // leaving it out never turns the confirmation off.
    QTest::newRow("stream trigger with unknown action")
            << QByteArray(R"({"streamTrigger":{"actions":["goLive","launch"]}})")
            << QByteArray(R"({"streamTrigger":{"actions":["goLive"],"confirm":true}})");
    // A trigger with no actions is treated as no trigger at all.
    QTest::newRow("empty stream trigger") << QByteArray(R"({"streamTrigger":{"actions":[]}})")
                                          << QByteArray(R"({"streamTrigger":null})");
    QTest::newRow("scroll mode") << QByteArray(R"({"lyricsRenderMode":"scroll"})")
                                 << QByteArray(R"({"lyricsRenderMode":"scroll"})");
    QTest::newRow("other mode") << QByteArray(R"({"lyricsRenderMode":"Scroll"})")
                                << QByteArray(R"({"lyricsRenderMode":null})");
    QTest::newRow("texts")
            << QByteArray(
                       R"({"lookID":"l","themeID":"t","labelColor":"#E74C3C","operatorNote":"n","lowerThirdRef":"lt","aiAssisted":true})")
            << QByteArray(
                       R"({"lookID":"l","themeID":"t","labelColor":"#E74C3C","operatorNote":"n","lowerThirdRef":"lt","aiAssisted":true})");
    // The duration is filled in on reading, so 350 appears in the output even for a cut that did
    // not name one.
    QTest::newRow("transition") << QByteArray(R"({"transition":{"style":"cut"}})")
                                << QByteArray(R"({"transition":{"style":"cut","durationMs":350}})");
}

void TestCueDocument::cueReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const Cue cue = cueFromDocumentJson(parseObject(input));
    // The subset check passes over keys that a row does not name, so each row can look at one
    // member and ignore the rest.
    QVERIFY_JSON_SUBSET(cueToDocumentJson(cue, QString()), parseObject(expected));
}

void TestCueDocument::cueNumbers_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("autoAdvance");
    QTest::addColumn<int>("planned");

    // The two fields follow different rules. Auto advance rounds, so 7.5 becomes 8 and -2.5
    // becomes -3, and the negative result is kept. Planned seconds takes whole numbers only, so
    // 90.5 becomes 0 and not 90 or 91.
    QTest::newRow("halves away from zero") << QByteArray(R"({"autoAdvanceSeconds":7.5})") << 8 << 0;
    QTest::newRow("negative half") << QByteArray(R"({"autoAdvanceSeconds":-2.5})") << -3 << 0;
    QTest::newRow("planned fractional") << QByteArray(R"({"plannedSeconds":90.5})") << 0 << 0;
    QTest::newRow("planned whole") << QByteArray(R"({"plannedSeconds":90})") << 0 << 90;
    // 1e20 does not fit an int. It reads as 0 and is not clamped to the largest value.
    QTest::newRow("out of range") << QByteArray(
            R"({"autoAdvanceSeconds":1e20,"plannedSeconds":1e20})")
                                  << 0 << 0;
    // Digits inside a string are not parsed as a number.
    QTest::newRow("texts") << QByteArray(R"({"autoAdvanceSeconds":"5","plannedSeconds":"5"})") << 0
                           << 0;
}

void TestCueDocument::cueNumbers()
{
    QFETCH(QByteArray, input);
    QFETCH(int, autoAdvance);
    QFETCH(int, planned);
    const Cue cue = cueFromDocumentJson(parseObject(input));
    QCOMPARE(cue.autoAdvanceSeconds, autoAdvance);
    QCOMPARE(cue.plannedSeconds, planned);
}

void TestCueDocument::targetLanes()
{
    Cue cue;
    // Lanes have three states that must stay distinct: unset writes no key, an empty list writes
    // an empty array, and a filled list writes names. Reading has to bring unset back as unset,
    // not as an empty list.
    QVERIFY(!cueToDocumentJson(cue, QString()).contains(QLatin1String("targetLanes")));
    QVERIFY(!cueFromDocumentJson(cueToDocumentJson(cue, QString())).targetLanes);

    cue.targetLanes = QList<OutputRole>();
    QJsonObject written = cueToDocumentJson(cue, QString());
    QCOMPARE(written.value(QLatin1String("targetLanes")).toArray(), QJsonArray());
    const Cue empty = cueFromDocumentJson(written);
    QVERIFY(empty.targetLanes && empty.targetLanes->isEmpty());

    cue.targetLanes = {OutputRole::stageConfidence, OutputRole::audienceVisual,
                       OutputRole::stageConfidence};
    // The writer drops the repeated role and puts audienceVisual first although it came second in
    // the list, so three entries become two.
    written = cueToDocumentJson(cue, QStringLiteral("song-1"));
    QCOMPARE(written.value(QLatin1String("targetLanes")).toArray(),
             (QJsonArray{QStringLiteral("audienceVisual"), QStringLiteral("stageConfidence")}));
    QCOMPARE(written.value(QLatin1String("libraryRef")).toString(), QStringLiteral("song-1"));

    // The reader does not remove repeats as the writer does. "Utility" fails on its case and
    // "nowhere" is unknown, which leaves utility twice.
    const Cue read = cueFromDocumentJson(
            parseObject(R"({"targetLanes":["Utility","utility","nowhere","utility"]})"));
    QCOMPARE(*read.targetLanes, (QList<OutputRole>{OutputRole::utility, OutputRole::utility}));
    QCOMPARE(outputRoleName(OutputRole(9)), QStringLiteral("audienceVisual"));
}

void TestCueDocument::arrangementsById()
{
    Cue cue;
    Slide a, b;
    a.id = QStringLiteral("a");
    b.id = QStringLiteral("b");
    // An arrangement holds slide indexes in memory but slide ids in JSON, so the index of a slide
    // in this list decides which id is written.
    cue.slides = {a, b};
    cue.arrangements
            = {CueArrangement{QStringLiteral("r"), QStringLiteral("Long"), {1, 5, -1, 0, 1}}};
    cue.activeArrangementId = QStringLiteral("r");
    const QJsonObject written = cueToDocumentJson(cue, QString());
    // With two slides only the indexes 0 and 1 are valid. From 1, 5, -1, 0, 1 the writer drops 5
    // and -1, which gives b, a, b, and reading turns that back into 1, 0, 1.
    QCOMPARE(written.value(QLatin1String("arrangements")).toArray().at(0).toObject(),
             parseObject(R"({"id":"r","name":"Long","slideIDs":["b","a","b"]})"));
    // The active arrangement does not travel with the document, so a cue that is read back has
    // none chosen.
    QVERIFY(!written.contains(QLatin1String("activeArrangementId")));
    const Cue back = cueFromDocumentJson(written);
    QCOMPARE(back.arrangements.at(0).order, (QList<qint32>{1, 0, 1}));
    QVERIFY(back.activeArrangementId.isEmpty());

    // Duplicate slide ids resolve to the first; unknown ids are dropped; a missing id is new.
    const Cue dup = cueFromDocumentJson(parseObject(
            R"({"slides":[{"id":"x"},{"id":"x"}],"arrangements":[{"slideIDs":["x","zzz","x"]},{"id":"e","slideIDs":["q"]}]})"));
    QCOMPARE(dup.arrangements.size(), 2);
    QCOMPARE(dup.arrangements.at(0).order, (QList<qint32>{0, 0}));
    QVERIFY(isNewId(dup.arrangements.at(0).id));
    // The second arrangement names only an unknown slide. It is kept with an empty order and not
    // removed, which is why the count above is 2.
    QVERIFY(dup.arrangements.at(1).order.isEmpty());
}

void TestCueDocument::slideReader_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // the slide written back

    // Expected texts here are the complete output, so an extra key fails the row, unlike in
    // cueReader.
    QTest::newRow("content missing is blank")
            << QByteArray(R"({"id":"s"})")
            << QByteArray(R"({"id":"s","content":{"kind":"blank"}})");
    // The source belongs to pictures and videos, so a text slide drops it. The lines array is
    // written even when empty.
    QTest::newRow("text without lines")
            << QByteArray(R"({"id":"s","content":{"kind":"text","source":"x.png"}})")
            << QByteArray(R"({"id":"s","content":{"kind":"text","lines":[]}})");
    // A number among the lines becomes an empty line, which keeps the line count. A number among
    // the fields discards all the fields, even the valid title.
    QTest::newRow("fields with a number")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"text","lines":["a",2],"fields":{"title":"T","n":1}}})")
            << QByteArray(R"({"id":"s","content":{"kind":"text","lines":["a",""]}})");
    QTest::newRow("fields")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"text","sectionLabel":"Chorus","fields":{"title":"T"}}})")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"text","lines":[],"sectionLabel":"Chorus","fields":{"title":"T"}}})");
    // The text "yes" is not a boolean and reads as false, so a licence is not assumed. The missing
    // translation is written as an empty string.
    QTest::newRow("scripture")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"scripture","reference":"John 1:1","verses":["In the beginning"],"isLicensed":"yes"}})")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"scripture","reference":"John 1:1","translation":"","verses":["In the beginning"],"isLicensed":false}})");
    // An unknown fit falls back to fill, and the loop flag is not written for a still image.
    QTest::newRow("image fit")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"image","source":"a.png","fit":"Tile","loops":false}})")
            << QByteArray(R"({"id":"s","content":{"kind":"image","source":"a.png","fit":"fill"}})");
    // A real false is kept for loops, but "no" is not a boolean, so muted takes its default of
    // true. Autoplay is not carried over: false goes in and true comes out.
    QTest::newRow("video flags")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"video","source":"v.mp4","fit":"blurFill","loops":false,"muted":"no","autoplay":false}})")
            << QByteArray(
                       R"({"id":"s","content":{"kind":"video","source":"v.mp4","fit":"blurFill","loops":false,"muted":true,"autoplay":true}})");
    QTest::newRow("unknown kind") << QByteArray(
            R"({"id":"s","content":{"kind":"Text","lines":["x"]}})")
                                  << QByteArray(R"({"id":"s","content":{"kind":"blank"}})");
    // The playlist trigger is not written, and notes are taken from the slide itself, not from
    // inside its content.
    QTest::newRow("outer keys")
            << QByteArray(
                       R"({"id":"s","disabled":true,"labelColor":"#FF0000","notes":"n","layout":"L","playlistTrigger":"pl","content":{"kind":"blank","notes":"inner"}})")
            << QByteArray(
                       R"({"id":"s","disabled":true,"labelColor":"#FF0000","notes":"n","layout":"L","content":{"kind":"blank"}})");
    // An id of the wrong type becomes an empty string. That differs from a missing id, for which
    // slideWriter expects a newly made one.
    QTest::newRow("disabled false not written")
            << QByteArray(R"({"id":5,"disabled":false})")
            << QByteArray(R"({"id":"","content":{"kind":"blank"}})");
}

void TestCueDocument::slideReader()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // Comparing the full text makes the row cover reader and writer together: a value must be both
    // understood and written in its usual form.
    QCOMPARE_JSON(slideToDocumentJson(slideFromDocumentJson(parseObject(input))),
                  parseObject(expected));
}

void TestCueDocument::slideWriter()
{
    Slide slide;
    slide.kind = SlideKind::image;
    slide.playlistTrigger = QStringLiteral("pl");
    // An image slide does not write lines, so this text is lost on the trip. Only members that fit
    // the kind survive.
    slide.lines = {QStringLiteral("lost")};
    const Slide back = slideFromDocumentJson(slideToDocumentJson(slide));
    QCOMPARE(back.id, slide.id);
    QVERIFY(back.playlistTrigger.isEmpty());
    QVERIFY(back.lines.isEmpty());
    // A slide without an id gets a new one, so arrangements can still point to it.
    QVERIFY(isNewId(slideFromDocumentJson(QJsonObject()).id));
    QCOMPARE(slideFromDocumentJson(QJsonObject()).kind, SlideKind::blank);
}

void TestCueDocument::cueRoundTrip()
{
    Cue cue;
    cue.title = QStringLiteral("Offering");
    cue.kind = CueKind::offering;
    Slide text = Slide::fromLines({QStringLiteral("Give")}, QStringLiteral("Intro"));
    text.fields = {{QStringLiteral("title"), QStringLiteral("Giving")}};
    text.labelColor = QStringLiteral("#2ECC71");
    text.notes = QStringLiteral("n");
    text.layout = QStringLiteral("layout-title-std");
    text.disabled = true;
    Slide scripture;
    scripture.kind = SlideKind::scripture;
    scripture.reference = QStringLiteral("2 Cor 9:7");
    scripture.translation = QStringLiteral("ESV");
    scripture.verses = {QStringLiteral("Each one must give")};
    scripture.isLicensed = true;
    Slide video;
    video.kind = SlideKind::video;
    video.source = QStringLiteral("qiv-package-path:loop.mp4");
    video.fit = ScalingMode::stretch;
    video.loops = false;
    video.muted = false;
    Slide image;
    image.kind = SlideKind::image;
    image.source = QStringLiteral("https://example.org/a.png");
    image.fit = ScalingMode::fit;
    Slide blank;
    blank.kind = SlideKind::blank;
    cue.slides = {text, scripture, video, image, blank};
    cue.lookID = QStringLiteral("look");
    cue.themeID = QStringLiteral("theme");
    cue.labelColor = QStringLiteral("#F1C40F");
    cue.lyricsRenderMode = LyricsRenderMode::scroll;
    cue.autoAdvanceSeconds = 5;
    cue.plannedSeconds = 300;
    cue.operatorNote = QStringLiteral("basket");
    cue.lowerThirdRef = QStringLiteral("lt-1");
    // Indexes must lie between 0 and 4 for the five slides above, since the writer drops the
    // others and the round trip would then cover less.
    cue.arrangements = {CueArrangement{QStringLiteral("r"), QStringLiteral("A"), {4, 0, 0}}};
    cue.targetLanes = QList<OutputRole>{OutputRole::streamGraphic, OutputRole::audioTranslation};
    AudioTrigger audio;
    audio.mediaAssetID = QStringLiteral("ma-1");
    audio.gainDB = 2;
    cue.audioTrigger = audio;
    cue.atemTrigger = AtemTrigger{4, -1};
    cue.streamTrigger = StreamTrigger{{StreamAction::stopRecording}, false};
    cue.aiAssisted = true;
    cue.transition = CueTransition{CueTransition::crossfade, 900};

    const QJsonObject once = cueToDocumentJson(cue, QStringLiteral("lib"));
    const Cue back = cueFromDocumentJson(once);
    // Checked on the cue itself, because a member that the writer forgot would be missing from
    // both texts and the comparison below would still pass. Index 2 is the video, where false is
    // the value that a lost muted flag would not come back with.
    QCOMPARE(back.slides.at(2).loops, false);
    QCOMPARE(back.slides.at(2).muted, false);
    QCOMPARE(back.lyricsRenderMode, LyricsRenderMode::scroll);
    QCOMPARE_JSON(cueToDocumentJson(back, QStringLiteral("lib")), once);
}

void TestCueDocument::songToSlidesAndBack_data()
{
    QTest::addColumn<QStringList>("sectionIds");
    QTest::addColumn<QStringList>("arrangement");
    QTest::addColumn<QStringList>("slideIds");
    QTest::addColumn<QStringList>("readSectionIds");
    QTest::addColumn<QStringList>("readArrangement");

    // Without an arrangement the sections are written in their own order, one slide each. Reading
    // leaves the arrangement empty when it would only repeat the section order.
    QTest::newRow("written order")
            << QStringList{"A", "B"} << QStringList() << QStringList{"A", "B"}
            << QStringList{"A", "B"} << QStringList();
    // A slide id must be unique, so the second use of A is written as A~2 and the third use of B
    // as B~3. Reading folds them back into two sections and an arrangement of five.
    QTest::newRow("repeats") << QStringList{"A", "B"} << QStringList{"A", "B", "A", "B", "B"}
                             << QStringList{"A", "B", "A~2", "B~2", "B~3"} << QStringList{"A", "B"}
                             << QStringList{"A", "B", "A", "B", "B"};
    // The slides come out as B, A and the reader takes that as the section order. The playing
    // order is kept, while the order in which the sections were stored is not.
    QTest::newRow("arrangement in another order")
            << QStringList{"A", "B"} << QStringList{"B", "A"} << QStringList{"B", "A"}
            << QStringList{"B", "A"} << QStringList();
    // X names no section and is passed over. B is not in the arrangement, so it is not written and
    // is gone after reading.
    QTest::newRow("unknown ids give no slide")
            << QStringList{"A", "B"} << QStringList{"X", "A", "X", "A"} << QStringList{"A", "A~2"}
            << QStringList{"A"} << QStringList{"A", "A"};
    // The reader takes a tilde and number for a repeat mark and cuts it off, so a section really
    // named V~1 comes back as V.
    QTest::newRow("tilde in a section id")
            << QStringList{"V~1", "C"} << QStringList() << QStringList{"V~1", "C"}
            << QStringList{"V", "C"} << QStringList();
    // Here V is already taken by a section with other text, so cutting the mark would clash and
    // V~1 keeps its full id.
    QTest::newRow("tilde base already used")
            << QStringList{"V", "V~1"} << QStringList() << QStringList{"V", "V~1"}
            << QStringList{"V", "V~1"} << QStringList();
}

void TestCueDocument::songToSlidesAndBack()
{
    QFETCH(QStringList, sectionIds);
    QFETCH(QStringList, arrangement);
    QFETCH(QStringList, slideIds);
    QFETCH(QStringList, readSectionIds);
    QFETCH(QStringList, readArrangement);

    LibraryEntry song;
    song.title = QStringLiteral("Song");
    // Label and line are built from the id, so no two sections look alike. The reader joins slides
    // with the same label and lines, and equal texts would merge sections that this test wants
    // apart.
    for (const QString &id : sectionIds)
        song.sections.append(SongSection{
                id, QStringLiteral("Label ") + id, {QStringLiteral("line of ") + id}, {}, {}});
    song.arrangement = arrangement;
    const QJsonObject written = libraryEntryToDocumentJson(song);
    QStringList written_ids;
    for (const QJsonValue &slide : written.value(QLatin1String("slides")).toArray())
        written_ids.append(slide[QLatin1String("id")].toString());
    QCOMPARE(written_ids, slideIds);

    LibraryEntry back;
    QVERIFY(libraryEntryFromDocumentJson(written, back));
    QStringList ids;
    for (const SongSection &section : back.sections)
        ids.append(section.id);
    QCOMPARE(ids, readSectionIds);
    QCOMPARE(back.arrangement, readArrangement);
    QCOMPARE(back.kind, CueKind::song);
    // A song keeps its content in sections alone; filling slides as well would hold the same text
    // twice.
    QVERIFY(back.slides.isEmpty());
}

void TestCueDocument::songReading()
{
    LibraryEntry song;
    song.id = QStringLiteral("song-1");
    song.title = QStringLiteral("Grace");
    song.artist = QStringLiteral("Newton");
    song.ccli = QStringLiteral("22025");
    song.copyright = QStringLiteral("PD");
    song.themeID = QStringLiteral("t");
    song.rev = 9;
    song.sections = {SongSection{QStringLiteral("A"),
                                 QStringLiteral("Verse"),
                                 {QStringLiteral("a")},
                                 QStringLiteral("soft"),
                                 QStringLiteral("#E74C3C")}};
    const QJsonObject written = libraryEntryToDocumentJson(song);
    // The full comparison also shows what is left out: the revision 9 set above does not appear,
    // so the entry read back starts at 1. The song tag is added by the writer.
    QCOMPARE(written, parseObject(R"({"id":"song-1","title":"Grace","kind":"song",
        "tags":["song"],"artist":"Newton","ccli":"22025","copyright":"PD","themeID":"t",
        "slides":[{"id":"A","content":{"kind":"text","lines":["a"],"sectionLabel":"Verse"},
                   "notes":"soft","labelColor":"#E74C3C"}]})"));
    LibraryEntry back;
    QVERIFY(libraryEntryFromDocumentJson(written, back));
    QCOMPARE(back.rev, 1);
    QCOMPARE(back.sections.at(0).notes, QStringLiteral("soft"));
    QCOMPARE(back.sections.at(0).labelColor, QStringLiteral("#E74C3C"));

    // Same label and lines join one section; notes go to a section without any;
    // scripture forms a section; media slides are skipped; no "author" fallback.
    LibraryEntry mixed;
    QVERIFY(libraryEntryFromDocumentJson(parseObject(R"({"author":"X","slides":[
        {"id":"a","content":{"kind":"text","sectionLabel":"V","lines":["x"]}},
        {"id":"img","content":{"kind":"image","source":"p.png"}},
        {"id":"b","content":{"kind":"text","sectionLabel":"V","lines":["x"]},"notes":"late"},
        {"id":"","content":{"kind":"scripture","reference":"Ps 1:1","translation":"KJV","verses":["Blessed"]}},
        {"id":"a","content":{"kind":"scripture","reference":"Ps 1:2","verses":["But"]}}]})"),
                                         mixed));
    QCOMPARE(mixed.artist, QString());
    QCOMPARE(mixed.sections.size(), 3);
    QCOMPARE(mixed.sections.at(0).id, QStringLiteral("a"));
    QCOMPARE(mixed.sections.at(0).notes, QStringLiteral("late"));
    // The label joins reference and translation with a space. Without a translation it is the
    // reference alone, as in "Ps 1:2" below.
    QCOMPARE(mixed.sections.at(1).label, QStringLiteral("Ps 1:1 KJV"));
    QCOMPARE(mixed.sections.at(1).lines, QStringList{QStringLiteral("Blessed")});
    // The slide has an empty id, which cannot name a section in the arrangement, so a new one is
    // made.
    QVERIFY(isNewId(mixed.sections.at(1).id));
    QCOMPARE(mixed.sections.at(2).label, QStringLiteral("Ps 1:2"));
    QVERIFY(isNewId(mixed.sections.at(2).id)); // "a" is taken
    // Five slides less the image give four entries. The first and the third slide share section a,
    // so a stands twice, and because of that repeat the arrangement is kept.
    QCOMPARE(mixed.arrangement, (QStringList{QStringLiteral("a"), QStringLiteral("a"),
                                             mixed.sections.at(1).id, mixed.sections.at(2).id}));
}

void TestCueDocument::entryFailures_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("ok");

    // A song needs at least one section. Pictures and blanks do not form any, so the next row
    // fails for the same reason.
    QTest::newRow("song of unknown sections")
            << QByteArray(R"({"kind":"song","slides":[]})") << false;
    QTest::newRow("song of pictures only") << QByteArray(
            R"({"slides":[{"content":{"kind":"image"}},{"content":{"kind":"blank"}}]})")
                                           << false;
    QTest::newRow("presentation without slides")
            << QByteArray(R"({"kind":"presentation","slides":[]})") << false;
    // The number still counts as a slide, so the list is not empty and reading succeeds.
    QTest::newRow("presentation with a non-object slide")
            << QByteArray(R"({"kind":"presentation","slides":[7]})") << true;
    // One text slide is enough for a section, even without lines or a label.
    QTest::newRow("song of one text slide")
            << QByteArray(R"({"kind":"","slides":[{"content":{"kind":"text"}}]})") << true;
}

void TestCueDocument::entryFailures()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, ok);
    LibraryEntry entry;
    entry.title = QStringLiteral("kept");
    QCOMPARE(libraryEntryFromDocumentJson(parseObject(input), entry), ok);
    // A failed read leaves the target untouched, so its title is still "kept". A successful one
    // replaces the whole entry, and since no row has a title, the old one must be gone.
    QCOMPARE(entry.title, ok ? QString() : QStringLiteral("kept"));

    // A song whose arrangement names only unknown sections writes no slides.
    LibraryEntry ghost;
    ghost.sections = {SongSection{QStringLiteral("A"), {}, {}, {}, {}}};
    ghost.arrangement = {QStringLiteral("Z")};
    const QJsonObject written = libraryEntryToDocumentJson(ghost);
    QCOMPARE(written.value(QLatin1String("slides")).toArray(), QJsonArray());
    // Writing can therefore produce a document that the reader refuses: with no slides there is
    // nothing to build a section from.
    QVERIFY(!libraryEntryFromDocumentJson(written, entry));
}

void TestCueDocument::presentationRoundTrip()
{
    LibraryEntry deck;
    deck.kind = CueKind::media;
    deck.title = QStringLiteral("Photos");
    Slide image;
    image.kind = SlideKind::image;
    image.source = QStringLiteral("/a.png");
    deck.slides = {image};
    deck.sections = {SongSection{}}; // not carried for a presentation
    const QJsonObject written = libraryEntryToDocumentJson(deck);
    // The kind media is written as "video" and reads back as media, the same pair of names as for
    // cues. Tags are written for the song above but not here.
    QCOMPARE(written.value(QLatin1String("kind")).toString(), QStringLiteral("video"));
    QVERIFY(!written.contains(QLatin1String("tags")));
    LibraryEntry back;
    QVERIFY(libraryEntryFromDocumentJson(written, back));
    QCOMPARE(back.kind, CueKind::media);
    QCOMPARE(back.slides.at(0).id, image.id);
    QVERIFY(back.sections.isEmpty());
    // Writing the entry again must give the same text, which covers the members that are not
    // checked one by one.
    QCOMPARE_JSON(libraryEntryToDocumentJson(back), written);
}

// The tests need no window, so the main function sets up a QCoreApplication only and can run
// without a display.
QTEST_GUILESS_MAIN(TestCueDocument)
#include "tst_cuedocument.moc"

// Songs in the library through the engine: adding, revisions, patching, deleting, song cues
// that follow their song, library batches, the previewed song and the credit placement (the
// credit line itself in tst_songlibrarymodel).

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;

namespace {

// Makes one section per label, each with a single line of title and label: "Hymn" with "V" gives
// "Hymn V". The id is left as LibraryEntry sets it, so tests go on with the entry that add()
// returns.
LibraryEntry song(const QString &title, const QStringList &labels)
{
    LibraryEntry entry;
    entry.title = title;
    for (const QString &label : labels) {
        SongSection section;
        section.label = label;
        section.lines = {title + QLatin1Char(' ') + label};
        entry.sections.append(section);
    }
    return entry;
}

} // namespace

// Each test has its own engine in an EngineFixture. After reopen(), f-> reaches the reopened
// engine, so checks that follow it read what was stored and not what was left in memory.
class TestSongs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addSongGivesIdsAndRevisionOne();
    void addSongUnderATakenIdKeepsTheFirstSong();
    void saveSongRaisesTheStoredRevision();
    void patchSongChecksTheRevision();
    void deleteSongChecksTheRevision();
    void storingTheLiveSongAnnouncesInOrder();
    void shorteningTheLiveSongKeepsTheLiveSlideInside_data();
    void shorteningTheLiveSongKeepsTheLiveSlideInside();
    void songCues();
    void libraryBatchDefersTheAnnouncement();
    void previewedSong();
    void creditPlacementIsKept();
};

void TestSongs::addSongGivesIdsAndRevisionOne()
{
    EngineFixture f;
    LibraryEntry entry = song(QStringLiteral("Be Thou My Vision"), {QStringLiteral("V1")});
    // With the id emptied, add() has to make one. The pattern below accepts 36 lower-case hex
    // digits and dashes, the form of a UUID without braces.
    entry.id.clear();
    entry.rev = 7;
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    const LibraryEntry stored = f->songLibrary().add(entry);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(stored.id).hasMatch());
    QCOMPARE(stored.rev, 1);
    // Adding a song without a cue touches only the library: the engine's own signals stay silent.
    QCOMPARE(log.names(), QStringList{"libraryChanged"});
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->songLibrary().songs().size(), 1);
    QCOMPARE(e->songLibrary().songs().first().id, stored.id);
    QCOMPARE(e->songLibrary().songs().first().rev, 1);
}

void TestSongs::addSongUnderATakenIdKeepsTheFirstSong()
{
    EngineFixture f;
    const LibraryEntry first
            = f->songLibrary().add(song(QStringLiteral("First"), {QStringLiteral("V")}));
    LibraryEntry second = song(QStringLiteral("Second"), {QStringLiteral("V")});
    // The second song claims an id that is in use. It has to get a new one, because overwriting
    // would lose the first song and change what its cues refer to.
    second.id = first.id;
    const LibraryEntry stored = f->songLibrary().add(second);
    QVERIFY(stored.id != first.id);
    QCOMPARE(f->songLibrary().songs().size(), 2);
    RevozoruvEngine *e = f.reopen();
    QCOMPARE(e->songLibrary().songs().size(), 2);
    QCOMPARE(e->songLibrary().find(first.id)->title, QStringLiteral("First"));
    QCOMPARE(e->songLibrary().find(stored.id)->title, QStringLiteral("Second"));
}

void TestSongs::saveSongRaisesTheStoredRevision()
{
    EngineFixture f;
    LibraryEntry entry = f->songLibrary().add(song(QStringLiteral("Hymn"), {QStringLiteral("V")}));
    for (int i = 0; i < 3; ++i)
        f->saveSong(entry);
    // Added at 1 and saved three times makes 4. The entry passed in still says 1 each time, so the
    // count must come from the stored song.
    QCOMPARE(f->songLibrary().find(entry.id)->rev, 4);
    entry.rev = 99; // the caller's revision is not used
    entry.title = QStringLiteral("Hymn (new key)");
    f->saveSong(entry);
    // The stored revision 4 becomes 5, and the 99 has no effect.
    QCOMPARE(f.reopen()->songLibrary().find(entry.id)->rev, 5);
    QCOMPARE(f->songLibrary().find(entry.id)->title, QStringLiteral("Hymn (new key)"));
    LibraryEntry unknown = song(QStringLiteral("Unknown"), {});
    unknown.rev = 3;
    f->saveSong(unknown); // not stored yet: added with revision 1
    QCOMPARE(f->songLibrary().find(unknown.id)->rev, 1);
}

void TestSongs::patchSongChecksTheRevision()
{
    EngineFixture f;
    LibraryEntry entry = song(QStringLiteral("Hymn"), {QStringLiteral("V")});
    entry.artist = QStringLiteral("Anon");
    entry.ccli = QStringLiteral("111");
    entry = f->songLibrary().add(entry);
    LibraryEntry out;
    LibraryEntry patch;
    // The patch carries only a new number. Its empty title, empty artist and missing sections show
    // how each kind of field is treated.
    patch.title.clear();
    patch.artist.clear();
    patch.ccli = QStringLiteral("222");
    // The two refusals differ in what they hand back. For an unknown song out stays empty, while
    // for a wrong revision it receives the song as stored, so the caller can see what it has to
    // catch up with.
    QVERIFY(!f->patchSong(QStringLiteral("nobody"), 1, patch, out));
    QVERIFY(out.title.isEmpty());
    QVERIFY(!f->patchSong(entry.id, 5, patch, out));
    QCOMPARE(out.title, QStringLiteral("Hymn"));
    QCOMPARE(out.rev, 1);
    QVERIFY(f->patchSong(entry.id, 1, patch, out));
    QCOMPARE(out.rev, 2);
    QCOMPARE(out.title, QStringLiteral("Hymn")); // an empty title keeps the old one
    QCOMPARE(out.artist, QString()); // an empty artist clears it
    QCOMPARE(out.ccli, QStringLiteral("222"));
    // A patch without sections keeps the song's sections, so a patch cannot be used to empty a
    // song.
    QCOMPARE(out.sections.size(), 1);
    const LibraryEntry *stored = f.reopen()->songLibrary().find(entry.id);
    QCOMPARE(stored->rev, 2);
    QCOMPARE(stored->artist, QString());
}

void TestSongs::deleteSongChecksTheRevision()
{
    EngineFixture f;
    const LibraryEntry entry
            = f->songLibrary().add(song(QStringLiteral("Hymn"), {QStringLiteral("V")}));
    f->addSongToPlan(entry.id);
    // A revision that does not match leaves the song in place. The right one, 1, removes it below.
    QVERIFY(!f->songLibrary().remove(entry.id, 2));
    QVERIFY(f->songLibrary().find(entry.id));
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    QVERIFY(f->songLibrary().remove(entry.id, 1));
    // The plan is not announced because it does not change: the cue holds its own copy of the
    // slides and outlives the song, also after a restart.
    QCOMPARE(log.names(), QStringList{"libraryChanged"});
    RevozoruvEngine *e = f.reopen();
    QVERIFY(e->songLibrary().songs().isEmpty());
    QCOMPARE(e->runningOrder().cues().size(), 1); // the cue keeps its words
    QCOMPARE(e->runningOrder().cues().first().slides.first().lines, QStringList{"Hymn V"});
}

void TestSongs::storingTheLiveSongAnnouncesInOrder()
{
    EngineFixture f;
    LibraryEntry entry = f->songLibrary().add(
            song(QStringLiteral("Hymn"), {QStringLiteral("V1"), QStringLiteral("C")}));
    f->addSongToPlan(entry.id);
    // An arrangement belongs to the cue and not to the song. It is saved here so that the test can
    // see whether storing the song wipes it from the cue.
    CueArrangement arrangement;
    arrangement.id = QStringLiteral("a");
    arrangement.order = {1, 0};
    f->saveCueArrangement(entry.id, arrangement);
    f->live().goLive(0, 1);
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    QSignalSpy changed(&f.engine()->songLibrary(), &SongLibraryModel::songChanged);
    entry.title = QStringLiteral("Hymn II");
    entry.sections[0].lines = {QStringLiteral("new words")};
    f->saveSong(entry);
    // The plan and the live slide are brought up to date before the library announces the change.
    // A listener on songChanged therefore already finds the new words in the cue, and the signal
    // carries the song's id.
    QCOMPARE(log.names(),
             (QStringList{"presentationChanged", "liveChanged", "libraryChanged", "songChanged"}));
    QCOMPARE(changed.first().first().toString(), entry.id);
    const Cue &cue = f->runningOrder().cues().first();
    QCOMPARE(cue.title, QStringLiteral("Hymn II"));
    QCOMPARE(cue.slides.first().lines, QStringList{"new words"});
    QCOMPARE(cue.arrangements.size(), 1); // the cue keeps its own fields

    // With the slide cleared the cue is no longer live, so the same save now leaves out
    // liveChanged.
    f->live().clearSlide();
    log.clear();
    f->saveSong(entry); // not live: no liveChanged
    QCOMPARE(log.names(), (QStringList{"presentationChanged", "libraryChanged", "songChanged"}));
    const LibraryEntry other = f->songLibrary().add(song(QStringLiteral("Other"), {}));
    log.clear();
    f->saveSong(other); // no cue: the plan is not touched
    QCOMPARE(log.names(), (QStringList{"libraryChanged", "songChanged"}));
    QCOMPARE(f.reopen()->runningOrder().cues().first().title, QStringLiteral("Hymn II"));
}

// The expected index is the smaller of the live index and the last kept one. Live on 10 with 2
// kept gives 1, and live on 3 with 11 kept stays at 3. Indexes count from 0, while the row names
// count from 1.
void TestSongs::shorteningTheLiveSongKeepsTheLiveSlideInside_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("expected");
    QTest::newRow("12 to 2 on the 11th") << 12 << 10 << 2 << 1;
    QTest::newRow("12 to 2 on the 3rd") << 12 << 2 << 2 << 1;
    QTest::newRow("12 to 2 on the 2nd") << 12 << 1 << 2 << 1;
    QTest::newRow("6 to 4 on the 5th") << 6 << 4 << 4 << 3;
    QTest::newRow("the last one removed while live") << 12 << 11 << 11 << 10;
    QTest::newRow("a later one removed") << 12 << 3 << 11 << 3;
}

// Whether the phone (patchSong) or the window's song editor (the same) or the cue editor
// (replaceCue) shortens it, the live slide stays one of the song's: its last when the slide
// that was live is gone.
void TestSongs::shorteningTheLiveSongKeepsTheLiveSlideInside()
{
    QFETCH(int, sections);
    QFETCH(int, live);
    QFETCH(int, kept);
    QFETCH(int, expected);
    QStringList labels;
    // Labels run from S1, so labels.at(i) names slide i and the checks can tell which slide is
    // showing, not only its index.
    for (int i = 0; i < sections; ++i)
        labels << QStringLiteral("S%1").arg(i + 1);
    EngineFixture f;
    const LibraryEntry entry = f->songLibrary().add(song(QStringLiteral("Long"), labels));
    f->addSongToPlanAndGoLive(entry.id, live);
    QCOMPARE(f->live().slideIndex(), live);
    // Starts from the whole entry, so the only thing the patch changes is the number of sections.
    LibraryEntry patch = entry;
    patch.sections = entry.sections.mid(0, kept);
    LibraryEntry stored;
    QSignalSpy changed(&f.engine()->live(), &LiveModel::liveChanged);
    QVERIFY(f->patchSong(entry.id, entry.rev, patch, stored));
    QCOMPARE(f->live().slideIndex(), expected);
    QCOMPARE(f->live().liveSlide().sectionLabel, labels.at(expected));
    QCOMPARE(f->live().displayedSlide().sectionLabel, labels.at(expected));
    // Storing the shorter song and moving the live slide must reach listeners as one change. A
    // second signal would mean that they had also been told of a state in between.
    QCOMPARE(changed.count(), 1);

    // A cue edited to play fewer slides, here by disabling them.
    f->live().goLive(0, expected);
    // This is a copy, and the edit takes effect only through replaceCue(). Slide 0 stays enabled,
    // so it is the only one left to play and the live index falls back to 0.
    Cue cue = f->runningOrder().cues().first();
    for (int i = 1; i < cue.slides.size(); ++i)
        cue.slides[i].disabled = true;
    f->replaceCue(cue);
    QCOMPARE(f->live().slideIndex(), 0);
    QCOMPARE(f->live().liveSlide().sectionLabel, labels.at(0));
}

void TestSongs::songCues()
{
    EngineFixture f;
    const LibraryEntry a = f->songLibrary().add(song(QStringLiteral("A"), {QStringLiteral("V")}));
    const LibraryEntry b = f->songLibrary().add(
            song(QStringLiteral("B"), {QStringLiteral("V"), QStringLiteral("C")}));
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    // The argument is a position in the library, so 0 is song A. Position 5 does not exist and is
    // passed over, as is the unknown id. Of the four calls only the first changes the plan, hence
    // the single signal.
    f->addSongToService(0);
    f->addSongToService(0); // already in the running order
    f->addSongToService(5);
    f->addSongToPlan(QStringLiteral("missing"));
    QCOMPARE(log.names(), QStringList{"presentationChanged"});
    // A song's cue carries the id of its song. This is what lets the plan recognise a song it
    // already holds.
    QCOMPARE(f->runningOrder().cues().first().id, a.id);
    QCOMPARE(f->runningOrder().cues().first().kind, CueKind::song);
    // Slide 9 is past the end of a song with two slides, so the last one, index 1, goes live.
    f->addSongToPlanAndGoLive(b.id, 9);
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->live().slideIndex(), 1);
    f->addSongToPlanAndGoLive(b.id, 0); // already there: only goes live
    // A song that is already in the plan gets no second cue. The call only moves the live slide,
    // here back to 0.
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->live().slideIndex(), 0);
    QCOMPARE(f.reopen()->runningOrder().cues().size(), 2);
}

void TestSongs::libraryBatchDefersTheAnnouncement()
{
    EngineFixture f;
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->songLibrary().setBatchOpen(true);
    f->songLibrary().add(song(QStringLiteral("One"), {}));
    f->songLibrary().add(song(QStringLiteral("Two"), {}));
    QVERIFY(log.names().isEmpty());
    // The pending flag is the only sign of the two adds while the batch is open.
    QVERIFY(f->songLibrary().changePending());
    f->songLibrary().setBatchOpen(false);
    // No announcement is asked for here, yet both songs are found after the restart: what is
    // stored does not hang on the signal.
    QCOMPARE(f.reopen()->songLibrary().songs().size(), 2);
}

void TestSongs::previewedSong()
{
    EngineFixture f;
    const LibraryEntry entry = f->songLibrary().add(song(QStringLiteral("Hymn"), {}));
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    f->songLibrary().setPreviewed(entry.id);
    f->songLibrary().setPreviewed(entry.id);
    QCOMPARE(log.names(), QStringList{"previewedSongChanged"});
    f->songLibrary().remove(entry.id, 1);
    QCOMPARE(f->songLibrary().previewedId(), QString());
    // The log was not cleared, so its first entry is still the one from setting the preview.
    // Removing the song adds the other two: the preview is dropped before the library change is
    // announced.
    QCOMPARE(log.names(),
             (QStringList{"previewedSongChanged", "previewedSongChanged", "libraryChanged"}));
}

void TestSongs::creditPlacementIsKept()
{
    EngineFixture f;
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"creditPlacementChanged"});
    f->songLibrary().setCreditPlacement(SongCreditPlacement::lastSlide);
    f->songLibrary().setCreditPlacement(SongCreditPlacement::lastSlide);
    QCOMPARE(log.names(), QStringList{"creditPlacementChanged"});
    // The placement is kept in QSettings as the word lastSlide. Renaming that word would make
    // settings already written unreadable.
    QCOMPARE(QSettings().value(QStringLiteral("song/creditPlacement")).toString(),
             QStringLiteral("lastSlide"));
    QCOMPARE(f.reopen()->songLibrary().creditPlacement(), SongCreditPlacement::lastSlide);
    // The setting is not part of the fixture's store, so it is removed here to keep other tests
    // from starting with it.
    QSettings().remove(QStringLiteral("song/creditPlacement"));
}

QTEST_GUILESS_MAIN(TestSongs)
#include "tst_songs.moc"

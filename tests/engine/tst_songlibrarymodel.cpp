// The song library on its own, on a real store: ids and revisions as filed and read back, a
// put that waits for its announcement, removal against a revision with the previewed song,
// the library batch, the credit placement as kept and the credit line.

#include "engine/songlibrarymodel.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

// The store comes from the base class, so it is built before the model that uses it and destroyed
// after it.
struct Fixture : TempStore
{
    SongLibraryModel model{store};

    // A second model over the same file, as the next start reads it.
    QList<LibraryEntry> stored()
    {
        // The reader shares no memory with the model under test, so it shows only what was really
        // written. It must call load() first to have the songs.
        SongLibraryModel reader(store);
        reader.load();
        return reader.songs();
    }
};

// Makes a song with one section whose only line is the title. The id is taken as given, and an
// empty one leaves the choice to add().
LibraryEntry song(const QString &id, const QString &title)
{
    LibraryEntry entry;
    entry.id = id;
    entry.title = title;
    SongSection section;
    section.label = QStringLiteral("V1");
    section.lines = {title};
    entry.sections.append(section);
    return entry;
}

} // namespace

// Qt Test runs each private slot as a test and feeds creditLine() from creditLine_data(). Each
// test builds its own Fixture, so no songs pass from one to the next.
class TestSongLibraryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addFilesUnderAFreeIdAtRevisionOne();
    void putWritesAndWaitsForItsAnnouncement();
    void removeChecksTheRevision();
    void batchHoldsTheAnnouncementBack();
    void creditPlacementIsKept();
    void creditLine_data();
    void creditLine();
};

void TestSongLibraryModel::addFilesUnderAFreeIdAtRevisionOne()
{
    Fixture f;
    SignalLog log(&f.model);
    LibraryEntry first = song(QStringLiteral("s1"), QStringLiteral("First"));
    // add() ignores the caller's revision: 7 goes in and 1 comes back.
    first.rev = 7;
    QCOMPARE(f.model.add(first).rev, 1);
    // The id s1 is taken by now, so the second song is filed under another one and the first stays
    // as it was. Callers must go on with the entry that add() returns, not with the one they
    // passed.
    const LibraryEntry second = f.model.add(song(QStringLiteral("s1"), QStringLiteral("Second")));
    const LibraryEntry third = f.model.add(song(QString(), QStringLiteral("Third")));
    QVERIFY(second.id != QStringLiteral("s1"));
    QVERIFY(!third.id.isEmpty());
    QCOMPARE(log.names(), (QStringList{"libraryChanged", "libraryChanged", "libraryChanged"}));
    QCOMPARE(f.model.find(QStringLiteral("s1"))->title, QStringLiteral("First"));
    QCOMPARE(f.model.find(second.id)->title, QStringLiteral("Second"));
    QVERIFY(!f.model.find(QStringLiteral("missing")));

    const QList<LibraryEntry> stored = f.stored();
    QCOMPARE(stored.size(), 3);
    // Revision 1 must be in the store too, not only in the returned entries.
    for (const LibraryEntry &entry : stored)
        QCOMPARE(entry.rev, 1);
}

void TestSongLibraryModel::putWritesAndWaitsForItsAnnouncement()
{
    Fixture f;
    f.model.add(song(QStringLiteral("s1"), QStringLiteral("Hymn")));
    SignalLog log(&f.model);
    QSignalSpy changed(&f.model, &SongLibraryModel::songChanged);
    // Edits a copy. The revision is raised here by hand because put() stores the one it is given,
    // unlike add().
    LibraryEntry next = *f.model.find(QStringLiteral("s1"));
    next.title = QStringLiteral("Hymn II");
    next.rev = 2;
    f.model.put(next);
    f.model.put(song(QStringLiteral("s2"), QStringLiteral("New"))); // unknown: appended
    // Both puts can already be read back through find(), but nothing is announced until the caller
    // asks for it. This lets a caller finish related changes before listeners hear of them.
    QVERIFY(log.names().isEmpty());
    QCOMPARE(f.model.songs().size(), 2);
    QCOMPARE(f.model.find(QStringLiteral("s1"))->title, QStringLiteral("Hymn II"));
    QCOMPARE(f.model.find(QStringLiteral("s2"))->title, QStringLiteral("New"));

    // For one song the library signal comes first and songChanged, carrying the id, follows.
    // noteWritten() below goes the other way round: one songChanged for each id, then a single
    // libraryChanged for all of them.
    f.model.announceStored(QStringLiteral("s1"));
    QCOMPARE(log.names(), (QStringList{"libraryChanged", "songChanged"}));
    QCOMPARE(changed.first().first().toString(), QStringLiteral("s1"));
    log.clear();
    f.model.noteWritten({QStringLiteral("s1"), QStringLiteral("s2")});
    QCOMPARE(log.names(), (QStringList{"songChanged", "songChanged", "libraryChanged"}));

    const QList<LibraryEntry> stored = f.stored();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.first().rev, 2);
    QCOMPARE(stored.first().title, QStringLiteral("Hymn II"));
}

void TestSongLibraryModel::removeChecksTheRevision()
{
    Fixture f;
    f.model.add(song(QStringLiteral("s1"), QStringLiteral("Hymn")));
    f.model.add(song(QStringLiteral("s2"), QStringLiteral("Other")));
    f.model.setPreviewed(QStringLiteral("s1"));
    SignalLog log(&f.model);
    // The stored revision is 1, so removal against 2 is refused, as is removal of an unknown id.
    // Both return false and emit nothing.
    QVERIFY(!f.model.remove(QStringLiteral("s1"), 2));
    QVERIFY(!f.model.remove(QStringLiteral("missing"), 1));
    QVERIFY(log.names().isEmpty());
    QVERIFY(f.model.remove(QStringLiteral("s1"), 1));
    // The removed song was the previewed one, so the preview is cleared first. A listener on
    // libraryChanged then no longer finds a previewed id that leads nowhere.
    QCOMPARE(log.names(), (QStringList{"previewedSongChanged", "libraryChanged"}));
    QCOMPARE(f.model.previewedId(), QString());
    QVERIFY(!f.model.find(QStringLiteral("s1")));
    QCOMPARE(f.model.find(QStringLiteral("s2"))->title, QStringLiteral("Other"));
    QCOMPARE(f.stored().size(), 1);

    log.clear();
    f.model.setPreviewed(QStringLiteral("s2"));
    // Setting the same song again is no change and emits nothing.
    f.model.setPreviewed(QStringLiteral("s2"));
    QCOMPARE(log.names(), QStringList{"previewedSongChanged"});
}

void TestSongLibraryModel::batchHoldsTheAnnouncementBack()
{
    Fixture f;
    SignalLog log(&f.model);
    f.model.setBatchOpen(true);
    f.model.add(song(QString(), QStringLiteral("One")));
    // Discards the second song by the id it was filed under. Within the batch, adding and
    // discarding are both silent and only changePending() tells of them.
    f.model.discard(f.model.add(song(QString(), QStringLiteral("Two"))).id);
    QVERIFY(log.names().isEmpty());
    QVERIFY(f.model.changePending());
    f.model.setBatchOpen(false);
    // Two adds and a discard end in one libraryChanged. Only the first song is left in the store.
    f.model.announceChange();
    QCOMPARE(log.names(), QStringList{"libraryChanged"});
    QCOMPARE(f.stored().size(), 1);
}

void TestSongLibraryModel::creditPlacementIsKept()
{
    Fixture f;
    SignalLog log(&f.model);
    f.model.setCreditPlacement(SongCreditPlacement::everySlide);
    f.model.setCreditPlacement(SongCreditPlacement::everySlide);
    QCOMPARE(log.names(), QStringList{"creditPlacementChanged"});
    // The placement is there without load(), unlike the songs.
    QCOMPARE(SongLibraryModel(f.store).creditPlacement(), SongCreditPlacement::everySlide);
    // An unknown word in the settings is read as firstSlide, not as the everySlide that was set
    // before.
    QSettings().setValue(QStringLiteral("song/creditPlacement"), QStringLiteral("sideways"));
    QCOMPARE(SongLibraryModel(f.store).creditPlacement(), SongCreditPlacement::firstSlide);
    // The placement lives in QSettings and not in the fixture's store, so it would outlast this
    // test if it were not removed.
    QSettings().remove(QStringLiteral("song/creditPlacement"));
}

void TestSongLibraryModel::creditLine_data()
{
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<QString>("line");
    QTest::newRow("no artist") << ""
                               << "Public Domain"
                               << "1234567"
                               << "Morning Hymn · Public Domain · CCLI Song # 1234567";
    QTest::newRow("artist") << " J. Doe "
                            << ""
                            << ""
                            << "Morning Hymn — J. Doe";
    QTest::newRow("everything") << "J. Doe"
                                << "© 2001 Hymns"
                                << " 42 "
                                << "Morning Hymn — J. Doe · © 2001 Hymns · CCLI Song # 42";
    QTest::newRow("only a number") << ""
                                   << "  "
                                   << "1234567"
                                   << "";
}

void TestSongLibraryModel::creditLine()
{
    QFETCH(QString, artist);
    QFETCH(QString, copyright);
    QFETCH(QString, ccli);
    // QTEST compares the result with the column of that name in the current row.
    QTEST(SongLibraryModel::creditLine(QStringLiteral("Morning Hymn"), artist, copyright, ccli),
          "line");
}

QTEST_GUILESS_MAIN(TestSongLibraryModel)
#include "tst_songlibrarymodel.moc"

// Chapter timelines of the stream and the recording, driven by the real engine on a real
// library database.

#include "recording/programchapters.h"
#include "recording/programrecorder.h"

#include "recordingprobe.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

using namespace qiv;
using namespace qiv::test;

namespace {

// No timeline gives an empty list, so a comparison fails with readable output instead of reading
// an empty optional.
QStringList titles(const std::optional<ProgramChapters::Timeline> &timeline)
{
    QStringList result;
    if (timeline)
        for (const ProgramChapters::Chapter &chapter : timeline->chapters)
            result.append(chapter.title);
    return result;
}

} // namespace

// The tests drive the one shared ProgramChapters instance, while the engine is made afresh for
// each test. A timeline that a test begins must therefore be ended in it, or it would still be
// open for the next one.
class TestProgramChapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanTitle_data();
    void cleanTitle();
    void streamTimelineFollowsCues();
    void streamAndRecordingTimedApart();
    void recordingChaptersReachTheFile();

private:
    std::unique_ptr<EngineFixture> m_fixture;
};

// The running order is written while the engine is closed, and reopen() brings it up with these
// cues. Tests use them by index: 0 is "Welcome", 1 and 2 share the title "Song", 3 is too long for
// a chapter and 4 is blank.
void TestProgramChapters::init()
{
    const QString longTitle = QStringLiteral("Long ").repeated(30); // 150 characters
    m_fixture = std::make_unique<EngineFixture>();
    m_fixture->close();
    m_fixture->putRunningOrder({textCue(QStringLiteral("Welcome"), 2), textCue(QStringLiteral("Song"), 2),
                                textCue(QStringLiteral("Song"), 1), textCue(longTitle, 1),
                                textCue(QStringLiteral("  "), 1)});
    m_fixture->reopen();
}

void TestProgramChapters::cleanTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clean");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("runs of white space") << "  Amazing \t\n Grace " << "Amazing Grace" << "Amazing Grace";
    // The two functions differ only here: cleanTitle() may return an empty string, while
    // chapterTitle() puts "Start" in its place.
    QTest::newRow("empty gives Start") << " \t " << "" << "Start";
    QTest::newRow("exactly 100 stays") << QString(100, QLatin1Char('x')) << QString(100, QLatin1Char('x'))
                                       << QString(100, QLatin1Char('x'));
    // The limit of 100 includes the ellipsis, so 101 characters become 99 plus U+2026.
    QTest::newRow("101 is cut") << QString(101, QLatin1Char('x'))
                                << QString(QString(99, QLatin1Char('x')) + QChar(0x2026))
                                << QString(QString(99, QLatin1Char('x')) + QChar(0x2026));
}

void TestProgramChapters::cleanTitle()
{
    QFETCH(QString, text);
    QTEST(ProgramChapters::cleanTitle(text), "clean");
    QTEST(ProgramChapters::chapterTitle(text), "chapter");
}

void TestProgramChapters::streamTimelineFollowsCues()
{
    ProgramChapters &chapters = ProgramChapters::instance();
    RevozoruvEngine *engine = m_fixture->engine();
    // With no cue live the first chapter has no title to take, which is why "Start" is expected
    // below.
    QVERIFY(!engine->live().liveCue());
    QSignalSpy changed(&chapters, &ProgramChapters::changed);
    chapters.beginStream(engine);
    QCOMPARE(titles(chapters.streamTimeline()), QStringList{"Start"});
    QCOMPARE(chapters.streamTimeline()->chapters[0].seconds, 0.0);
    QCOMPARE(changed.size(), 2); // the new timeline, its first chapter

    engine->live().goLive(0);
    engine->live().next(); // a slide of the same cue adds nothing
    // Going live again with the cue that is already live adds no chapter either.
    engine->live().goLive(0);
    engine->live().goLive(1);
    engine->live().goLive(2); // another cue with the same title
    engine->live().goLive(3);
    engine->live().goLive(4); // a title of white space becomes "Start"
    // Twenty repeats are 100 characters ending in a space; taking 99 drops that space, and the
    // ellipsis brings the length back to 100.
    const QString cut = QString(QStringLiteral("Long ").repeated(20).left(99)) + QChar(0x2026);
    // A title is dropped when it equals the one just before it, as with the second "Song". "Start"
    // appears twice because other chapters lie between.
    QCOMPARE(titles(chapters.streamTimeline()),
             (QStringList{"Start", "Welcome", "Song", cut, "Start"}));
    QCOMPARE(chapters.streamTimeline()->chapters[3].title.size(), 100);

    const QDateTime end = QDateTime::currentDateTimeUtc();
    chapters.endStream(end);
    QCOMPARE(*chapters.streamTimeline()->endedAt, end);
    // The ended timeline stays readable but takes no more chapters. The cue does go live, though,
    // and gives the next stream its first title.
    engine->live().goLive(0);
    QCOMPARE(chapters.streamTimeline()->chapters.size(), 5);
    // A stream must not open a recording timeline. A closed one may remain from another test, as
    // the instance is shared.
    QVERIFY(!chapters.recordingTimeline() || !chapters.recordingTimeline()->isOpen());

    // The next stream starts a new timeline with the cue now live.
    chapters.beginStream(engine);
    QCOMPARE(titles(chapters.streamTimeline()), QStringList{"Welcome"});
    chapters.endStream(QDateTime::currentDateTimeUtc());
}

void TestProgramChapters::streamAndRecordingTimedApart()
{
    ProgramChapters &chapters = ProgramChapters::instance();
    FakeClock clock;
    chapters.setClock(clock);
    // Declared after the clock, so it runs before the clock is destroyed, also when a failed check
    // returns early. The shared instance outlives this test and must not go on using a local
    // clock.
    const auto systemClock = qScopeGuard([&chapters] { chapters.setClock(Clock::system()); });
    RevozoruvEngine *engine = m_fixture->engine();
    engine->live().goLive(0);
    chapters.beginStream(engine);
    // The recording starts 300 ms after the stream. "Song" goes live 200 ms later, so it lies at
    // about 0.5 s in the stream and 0.2 s in the recording.
    clock.advance(300);
    // No recorder is needed to keep a timeline; the cue already live becomes its first chapter.
    chapters.beginRecording(engine, nullptr);
    QCOMPARE(titles(chapters.recordingTimeline()), QStringList{"Welcome"});
    clock.advance(200);
    engine->live().goLive(1);
    const ProgramChapters::Chapter inStream = chapters.streamTimeline()->chapters.last();
    const ProgramChapters::Chapter inRecording = chapters.recordingTimeline()->chapters.last();
    QCOMPARE(inStream.title, QStringLiteral("Song"));
    QCOMPARE(inRecording.title, QStringLiteral("Song"));
    // Each timeline counts from its own start.
    const double apart = chapters.recordingTimeline()->startedAt.msecsTo(chapters.streamTimeline()->startedAt) / -1000.0;
    // The stream began first, so msecsTo() is negative, and dividing by -1000 turns -300 ms into
    // 0.3 s.
    QCOMPARE(inStream.seconds - inRecording.seconds, apart);
    QVERIFY(apart >= 0.3 && inRecording.seconds >= 0.2);
    chapters.endRecording(clock.wallNow());
    engine->live().goLive(3);
    // The recording keeps "Welcome" and "Song"; the stream, still open, gains the long title as
    // its third chapter.
    QCOMPARE(chapters.recordingTimeline()->chapters.size(), 2);
    QCOMPARE(chapters.streamTimeline()->chapters.size(), 3);
    chapters.endStream(clock.wallNow());
}

void TestProgramChapters::recordingChaptersReachTheFile()
{
    QTemporaryDir folder;
    QSettings().setValue(QStringLiteral("recording/folder"), folder.path());
    std::atomic<int> pictures = 0;
    // Each call returns a differently numbered picture, and the atomic count lets the test follow
    // progress if the recorder asks from another thread.
    ProgramRecorder recorder([&](bool) { return testPicture(64, 36, ++pictures); });
    RecordingEncoderConfig config;
    config.width = 64;
    config.height = 36;
    config.videoBitrate = 100000;
    config.keyframeInterval = 60;
    config.audioChannels = 0;
    QVERIFY(recorder.start(QStringLiteral("Chapters"), config));
    ProgramChapters &chapters = ProgramChapters::instance();
    RevozoruvEngine *engine = m_fixture->engine();
    chapters.beginRecording(engine, &recorder); // nothing live: "Start"
    // Waiting for more pictures between cues gives each chapter some frames of its own, so no two
    // start at the same moment of the file.
    QTRY_VERIFY(pictures >= 4);
    engine->live().goLive(0);
    QTRY_VERIFY(pictures >= 8);
    engine->live().goLive(1);
    engine->live().goLive(2); // the same title again: the file drops it as well
    QTRY_VERIFY(pictures >= 12);
    // The timeline is closed while the recorder still runs; stop() then finishes the file that is
    // probed below.
    chapters.endRecording(QDateTime::currentDateTimeUtc());
    QSignalSpy finished(&recorder, &ProgramRecorder::finished);
    recorder.stop();
    QTRY_COMPARE(finished.size(), 1);
    QStringList written;
    // The titles are read back from the finished file. A chapter without a title tag would show up
    // as an empty string and fail the comparison.
    for (const QJsonValue &chapter : probeRecording(recorder.path()).value(QStringLiteral("chapters")).toArray())
        written.append(chapter.toObject().value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString());
    QCOMPARE(written, (QStringList{"Start", "Welcome", "Song"}));
}

QTEST_MAIN(TestProgramChapters)
#include "tst_programchapters.moc"

// What detection learns, end to end on the real engine and library database: a song put up by
// hand and then sung, a typed correction, the service saved and replayed off the GUI thread when
// listening stops, the kept lessons in the lyric scorer, and forgetting it all.

#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>

#include <ctime>

using namespace qiv;

namespace {

// Runs while the program's statics are set up, so the zone is fixed before a test converts a time,
// and tzset() makes the C library read TZ again. The saved service is named by date, and the
// machine's own zone must not shift it: 10:00 UTC on 1 March is 11:00 in Berlin, still 2026-03-01.
const bool kZone = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

// Each inner list becomes one slide, so its position in the list is the slide index that goLive()
// and the lessons use. The cue's id is not set here; init() keeps what append() returns.
Cue song(const QString &title, const QList<QStringList> &slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::song;
    for (const QStringList &lines : slides)
        cue.slides.append(Slide::fromLines(lines, QString()));
    return cue;
}

// The lesson lines of "detection.log" without their time stamps.
QStringList lessonLines()
{
    // The log is read afresh on each call, so a test sees what was written since the last one. A
    // log that can't be opened gives an empty list, the same as a log without lesson lines.
    QFile file(detectionLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The pattern starts with a blank, which at + 1 drops again: "<time> lessons: x" becomes
        // "lessons: x". A " scripture lessons: " line matches too and loses the word "scripture",
        // so an empty result rules out both kinds.
        const qsizetype at = line.indexOf(QLatin1String(" lessons: "));
        if (at >= 0)
            lines.append(line.mid(at + 1));
    }
    return lines;
}

} // namespace

// Each test gets its own engine and controller from init(), plays the operator through goLive()
// and the congregation through sing(), then reads the outcome from the lesson store, the lyric
// scorer, the saved services and the log. A lesson first waits as pending; only stop() starts the
// replay check that keeps or refuses it.
class TestLessons : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    // Ids the running order gave the two songs. Lessons carry them as songKey, and the log names
    // songs by them.
    QString m_grace;
    QString m_holy;

    void sing(double afterSeconds, const QString &line)
    {
        m_clock.setWallNow(m_clock.wallNow().addMSecs(qint64(afterSeconds * 1000)));
        m_controller->ingestSong(line);
    }

private Q_SLOTS:
    // QStandardPaths and QSettings build their locations from these names, so they are set once,
    // before init() makes the first controller.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QIV-test"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        // The running order every test starts from is 0 Welcome, 1 Amazing Grace, 2 Holy Holy
        // Holy. The goLive() calls rely on these indexes, and cues a test appends itself begin at
        // 3.
        m_fixture = std::make_unique<test::EngineFixture>();
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        m_grace = engine->runningOrder().append(
                song(QStringLiteral("Amazing Grace"),
                     {{QStringLiteral("Amazing grace how sweet the sound")},
                      {QStringLiteral("That saved a wretch like me")}}));
        m_holy = engine->runningOrder().append(
                song(QStringLiteral("Holy Holy Holy"),
                     {{QStringLiteral("Holy holy holy Lord God almighty")},
                      {QStringLiteral("Early in the morning our song shall rise")}}));
        m_controller = std::make_unique<DetectionController>(
                engine, nullptr, [] { return std::make_unique<test::TestTranscriber>(); });
        // The clock gets its time before the controller gets the clock, so the record begun by the
        // reset below carries this date. The saved file's name in the first test depends on it.
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        m_controller->lessonRecorder().reset(); // the record begun at construction, on this clock
        engine->live().goLive(0, 0);
    }

    void cleanup()
    {
        // The replay check runs on the global thread pool, so it has to finish before the
        // controller goes. The controller in turn goes before the fixture, because it works on the
        // fixture's engine.
        QThreadPool::globalInstance()->waitForDone();
        m_controller.reset();
        m_fixture.reset();
    }

    void songPutUpByHandIsLearnedAndKept()
    {
        // The replay path further down is built from this folder; if it were empty, the path would
        // point to the root of the file system.
        QVERIFY(!detectionStoreFolder().isEmpty());
        RevozoruvEngine *engine = m_fixture->engine();
        m_controller->start();
        engine->live().goLive(1, 0); // the operator puts the song up
        sing(3, QStringLiteral("amazing grace how sweet the sound"));
        sing(5, QStringLiteral("that saved a wretch like me"));
        sing(20, QStringLiteral("amazing grace how sweet the sound")); // 28 s: the watch is judged
        SongLessonStore *lessons = m_controller->songLessons();
        // The lesson is there as soon as the third line is judged, but only as pending. Its source
        // is the operator, since the song was put up through goLive() and not by detection.
        QCOMPARE(lessons->pendingLessons().size(), 1);
        QCOMPARE(lessons->pendingLessons().first().songKey, m_grace);
        QCOMPARE(lessons->pendingLessons().first().source, LessonSource::operatorCorrection);
        QCOMPARE(lessonLines(),
                 QStringList{QStringLiteral("lessons: operatorCorrection for %1 waits for the "
                                            "replay check (1 pending)")
                                     .arg(m_grace)});

        // Spied on only from here, so the count covers the check and the reset and not the
        // recording of the lesson.
        QSignalSpy changed(m_controller.get(), &DetectionController::lessonsChanged);
        m_controller->stop();
        // The service is saved as the day's file before the check starts.
        const QString replays = detectionStoreFolder() + QStringLiteral("/DetectionReplay");
        // Compared without waiting, which holds only because stop() writes the file before it
        // returns. The check's verdict comes later, hence the QTRY below.
        QCOMPARE(QDir(replays).entryList({QStringLiteral("*.json")}, QDir::Files),
                 QStringList{QStringLiteral("2026-03-01.json")});
        QTRY_COMPARE(changed.size(), 1);
        // The one outcome of the service is right without the lesson and still right with it,
        // 1/0/0 both times. Equal is enough to keep a lesson; it doesn't have to improve the
        // result.
        QCOMPARE(lessonLines().last(),
                 QStringLiteral("lessons: 1 new -- replay right/wrong/none 1/0/0 -> 1/0/0: kept "
                                "(version 1)"));
        QCOMPARE(lessons->activeLessons().size(), 1);
        QVERIFY(lessons->pendingLessons().isEmpty());
        // The kept lesson has to reach the scorer as well as the store, since the two are asked
        // separately here and after the reset.
        QCOMPARE(m_controller->lyricScorer().lessons().lessonCount, 1);
        QCOMPARE(m_controller->lyricScorer().positiveBySong().size(), 1);

        // Stopping again with nothing pending starts no check.
        m_controller->start();
        m_controller->stop();
        QThreadPool::globalInstance()->waitForDone();
        // A check leaves an entry in the history whether it keeps or refuses, so a size still at 1
        // shows that the second stop ran none.
        QCOMPARE(lessons->history().size(), 1);

        // A reset forgets it all.
        m_controller->resetLessons();
        // One signal from the check and one from the reset, which sends it before returning. The
        // empty stop in between sent none.
        QCOMPARE(changed.size(), 2);
        QVERIFY(lessons->activeLessons().isEmpty());
        QVERIFY(m_controller->replayStore()->all().isEmpty());
        QCOMPARE(m_controller->lyricScorer().lessons().lessonCount, 0);
        QVERIFY(m_controller->lyricScorer().positiveBySong().isEmpty());
    }

    void lessonsThatMakeDetectionWorseAreRefused()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        // Appended after the three cues of init(), so this song is index 3 in the goLive() below.
        const QString faithful = engine->runningOrder().append(song(
                QStringLiteral("Faithfulness"), {{QStringLiteral("great is your faithfulness")}}));
        SongLessonStore *lessons = m_controller->songLessons();
        // A lesson against the song, as if detection's take of it had been taken back.
        QVERIFY(lessons->addPending(makeSongLesson(QStringLiteral("great is your faithfulness"),
                                                   faithful, LessonSource::operatorCorrection,
                                                   m_clock.wallNow(), true, -1, QString())));
        m_controller->start();
        m_controller->setFollowMode(follow::hold);
        engine->live().goLive(3, 0);
        for (int i = 0; i < 8; ++i)
            sing(4, QStringLiteral("great is your faithfulness"));
        QSignalSpy changed(m_controller.get(), &DetectionController::lessonsChanged);
        m_controller->stop();
        // Waits on the log and not on the signal, because a refusal sends no lessonsChanged. The
        // size test comes first since last() must not be called on an empty list.
        QTRY_VERIFY(lessonLines().size() >= 1
                    && lessonLines().last().contains(QLatin1String("replay")));
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(lessonLines().last().endsWith(
                QLatin1String("refused, the previous version stays (version 1)")));
        // Delivers signals still queued from the worker, without which a count of 0 would prove
        // little.
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 0);
        QVERIFY(lessons->activeLessons().isEmpty());
        QVERIFY(lessons->pendingLessons().isEmpty());
        // A refused lesson is neither active nor pending afterwards; the history entry is what
        // remains of it.
        QCOMPARE(lessons->history().last().kind, QStringLiteral("refused"));
    }

    void undoneTakeIsANegativeLesson()
    {
        m_controller->start();
        // These two lines come before the take and are no lyrics of the song. Joined by a blank,
        // they are the words the negative lesson holds against it.
        sing(1, QStringLiteral("good morning church family"));
        sing(2, QStringLiteral("welcome to our service today"));
        m_controller->onAcousticMatch(QStringLiteral("Amazing Grace")); // detection takes it
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 1);
        m_clock.setWallNow(m_clock.wallNow().addSecs(6));
        QVERIFY(m_controller->autoMoveUndo()->undo());
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 0);
        const QList<SongLesson> pending = m_controller->songLessons()->pendingLessons();
        QCOMPARE(pending.size(), 1);
        QVERIFY(pending.first().negative);
        QCOMPARE(pending.first().songKey, m_grace);
        QCOMPARE(pending.first().heard,
                 QStringLiteral("good morning church family welcome to our service today"));
        // The engine's move back is no put-up by the operator.
        QVERIFY(!m_controller->lessonRecorder().putUp());
        // The undone take stays in the service record, marked as rejected, so a later replay can
        // still use it.
        const QList<ReplayOutcome> outcomes = m_controller->lessonRecorder().service().outcomes;
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(outcomes.first().rejected);
    }

    void tooFewLyricsLearnNothing()
    {
        m_controller->start();
        m_fixture->engine()->live().goLive(2, 0);
        // The lines come 3 s and 28 s after the put-up, so it is judged as in the first test, but
        // "morning" is the only word they share with the song. The log gives the reason instead of
        // a lesson.
        sing(3, QStringLiteral("good morning everybody please be seated"));
        sing(25, QStringLiteral("let us pray together"));
        QVERIFY(m_controller->songLessons()->pendingLessons().isEmpty());
        QCOMPARE(lessonLines(),
                 QStringList{QStringLiteral("lessons: %1 put up by hand -- too little of its "
                                            "lyrics heard after, nothing learned")
                                     .arg(m_holy)});
        // A stop with nothing pending: the service is saved, no check runs.
        m_controller->stop();
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(m_controller->replayStore()->all().size(), 1);
        // The put-up is saved as an outcome even though no lesson came of it.
        QCOMPARE(m_controller->replayStore()->all().first().outcomes.size(), 1);
        QVERIFY(m_controller->songLessons()->history().isEmpty());
    }

    void capturedLineBecomesATypedCorrection()
    {
        QSignalSpy changed(m_controller.get(), &DetectionController::lessonsChanged);
        QVERIFY(m_controller->learnedLines()->add(m_holy, 1, QString(),
                                                  QStringLiteral("early in the mourning"), 0.9,
                                                  m_clock.wallNow()));
        // The correction turns into a pending lesson inside add(), without listening being
        // started. Slide index 1 is the second slide, "Early in the morning our song shall rise".
        QCOMPARE(m_controller->songLessons()->pendingLessons().size(), 1);
        const SongLesson typed = m_controller->songLessons()->pendingLessons().first();
        QCOMPARE(typed.source, LessonSource::typedCorrection);
        QCOMPARE(typed.songKey, m_holy);
        QCOMPARE(typed.slideIndex, 1);
        QCOMPARE(lessonLines(),
                 QStringList{QStringLiteral("lessons: 1 typed correction(s) from Learned "
                                            "Transcriptions, waiting for the replay check")});
        QTRY_COMPARE(changed.size(), 1);
        // A line of a cue that is neither planned nor in the library is not taken over.
        m_controller->learnedLines()->add(QStringLiteral("gone"), 0, QString(),
                                          QStringLiteral("some other words"), 0.9,
                                          m_clock.wallNow());
        QCOMPARE(m_controller->songLessons()->pendingLessons().size(), 1);
        // The id of the line for "gone" is not marked as taken over; only the first line's id is.
        QVERIFY(m_controller->songLessons()->migratedLearnedIds().size() == 1);
    }

    void scriptureTakesTeachBookNames()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        Cue chapter;
        chapter.title = QStringLiteral("John 3");
        chapter.kind = CueKind::scripture;
        chapter.slides.append(Slide::fromLines({QStringLiteral("For God so loved")}, QString()));
        engine->runningOrder().append(chapter);
        // A copy of the chapter, so the two cues differ in title alone. "John 3" names no verse
        // and teaches nothing, while "John 3:16" does.
        Cue verse = chapter;
        verse.title = QStringLiteral("John 3:16");
        engine->runningOrder().append(verse);
        m_controller->start();
        // "three sixteen" fits the John 3:16 taken 5 s later, which leaves "zorn" as the word
        // heard for the book.
        m_controller->ingestSpeech(QStringLiteral("please turn with me to zorn three sixteen"));
        m_clock.setWallNow(m_clock.wallNow().addSecs(5));
        engine->live().goLive(3, 0); // a chapter: nothing is learned
        QVERIFY(m_controller->lessonRecorder().service().verseTakes.isEmpty());
        QVERIFY(lessonLines().isEmpty());
        engine->live().goLive(4, 0);
        QCOMPARE(m_controller->lessonRecorder().service().verseTakes.size(), 1);
        QCOMPARE(m_controller->lessonRecorder().service().verseTakes.first().reference,
                 QStringLiteral("John 3:16"));
        // Reads the whole log because lessonLines() would cut the word "scripture" off the line
        // looked for here.
        QFile file(detectionLogPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll())
                        .contains(QStringLiteral(" scripture lessons: \"zorn\" -> John (seen once, "
                                                 "not used yet) after the operator took John 3:16")));
        QCOMPARE(m_controller->mishearings()->entries().size(), 1);
        m_controller->stop();
        QCOMPARE(m_controller->replayStore()->all().first().verseTakes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLessons)
#include "tst_lessons.moc"

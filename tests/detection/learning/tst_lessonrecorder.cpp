// The song lesson recorder through its operations, on a clock the test moves: the watch after a
// song is put up by hand, offers taken, automatic takes taken back, the hold after an undo and
// the record of the service.

#include "detection/learning/songlessonrecorder.h"
#include "support/fakeclock.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;

namespace {

// Times in the tests are seconds after this moment. Its date also decides which day a finished
// service is saved under.
const QDateTime kStart(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

} // namespace

// The tests play the part of the running service: they move the clock, report heard text and song
// changes, and then read what the recorder kept. Lessons arrive in the lesson store as pending,
// messages in m_log, and running watches, offers and automatic takes are read from the recorder
// itself. Nothing happens by timer here, so a watch that has run out is noticed only at the next
// call, which is why many tests move the clock and then call checkPending.
class TestLessonRecorder : public QObject
{
    Q_OBJECT

    test::FakeClock m_clock{kStart};
    // Kept beside the clock because noteHeard takes the time as an argument; the two must agree,
    // so both are set in at().
    QDateTime m_now;
    QStringList m_log;
    std::unique_ptr<SongLessonStore> m_lessons;
    std::unique_ptr<DetectionReplayStore> m_replays;
    // The recorder holds plain pointers to the two stores. It is declared after them because
    // members are destroyed in reverse order, so it goes first.
    std::unique_ptr<SongLessonRecorder> m_recorder;

    // Seconds are counted from kStart, not from the last call, so at(25) after at(5) means 25 s.
    // Milliseconds are kept so that 16.001 can be told apart from 16.
    void at(double seconds)
    {
        m_now = kStart.addMSecs(qint64(seconds * 1000));
        m_clock.setWallNow(m_now);
    }
    void hear(double seconds, const QString &text)
    {
        at(seconds);
        m_recorder->noteHeard(text, m_now);
    }
    QList<SongLesson> pending() const { return m_lessons->pendingLessons(); }

private Q_SLOTS:
    // Qt Test runs this before every test and every data row. The offers test also calls it
    // directly to start again halfway through.
    void init()
    {
        at(0);
        m_log.clear();
        m_lessons = std::make_unique<SongLessonStore>(QString());
        m_replays = std::make_unique<DetectionReplayStore>(QString());
        m_recorder = std::make_unique<SongLessonRecorder>(m_lessons.get(), m_replays.get());
        m_recorder->setClock(m_clock);
        m_recorder->log = [this](const QString &line) { m_log.append(line); };
        // Stands in for the song library: two songs with known lyric words and an empty set for
        // any other key. Short words such as "how" and "the" are not in the sets, so hearing them
        // is no evidence for a song.
        m_recorder->songWords = [](const QString &key) {
            if (key == QLatin1String("grace"))
                return QSet<QString>{"amazing", "grace", "sweet", "sound", "saved", "wretch"};
            if (key == QLatin1String("holy"))
                return QSet<QString>{"holy", "lord", "almighty", "early", "morning"};
            return QSet<QString>();
        };
    }

    void heardLines()
    {
        // Text of spaces alone is dropped before it reaches either the service record or the
        // recent lines. Other text is trimmed, as " first " shows below.
        m_recorder->noteHeard(QStringLiteral("   "), m_now);
        QVERIFY(m_recorder->service().lines.isEmpty());
        QVERIFY(m_recorder->recent().isEmpty());

        hear(0, QStringLiteral(" first "));
        hear(10, QStringLiteral("second"));
        hear(16, QStringLiteral("third")); // "first" is exactly 16 s older and stays
        QCOMPARE(m_recorder->recent().size(), 3);
        QCOMPARE(m_recorder->recent().first().text, QStringLiteral("first"));
        hear(16.001, QStringLiteral("fourth"));
        QCOMPARE(m_recorder->recent().first().text, QStringLiteral("second"));

        for (int i = 0; i < 3001; ++i)
            m_recorder->noteHeard(QStringLiteral("line %1").arg(i), m_now);
        QCOMPARE(m_recorder->service().lines.size(), 3000);
        QCOMPARE(m_recorder->service().lines.first().text, QStringLiteral("line 1"));
    }

    void putUpByHand_data()
    {
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("learned");
        QTest::newRow("two lyric words") << QStringList{"amazing grace how", "sweet the"} << true;
        // Only two different lyric words occur, "grace" and "wretch". That is enough, however many
        // short words and repeats surround them.
        QTest::newRow("one long word, many short ones")
                << QStringList{"grace grace a wretch", "grace is", "grace"} << true;
        // Repeats do not add up: "grace" said several times is still one lyric word, and one is
        // too few.
        QTest::newRow("one long word repeated") << QStringList{"grace grace", "grace to me"} << false;
        QTest::newRow("nothing heard") << QStringList() << false;
    }
    void putUpByHand()
    {
        QFETCH(QStringList, heard);
        QFETCH(bool, learned);
        // Only the row with the repeated word fits this condition. Its second line changes, but
        // "grace" remains the only lyric word heard.
        if (!learned && heard.size() == 2)
            heard[1] = QStringLiteral("grace so me");
        m_recorder->noteOperatorMove(QStringLiteral("grace"), 2, QString());
        QVERIFY(m_recorder->putUp());
        QCOMPARE(m_recorder->putUp()->windowSeconds, 25.0);
        // The lines come at 5, 10 and 15 s, well inside the 25 s window, so the verdict depends on
        // the words alone.
        for (int i = 0; i < heard.size(); ++i)
            hear(5 + i * 5, heard.at(i));
        at(25); // the window's end: not yet judged
        m_recorder->checkPending();
        QVERIFY(m_recorder->putUp());
        at(25.5);
        m_recorder->checkPending();
        QVERIFY(!m_recorder->putUp());
        QCOMPARE(pending().size(), learned ? 1 : 0);
        // A watch that runs out is reported in either case, once, with the wording telling whether
        // a lesson was made.
        QCOMPARE(m_log.size(), 1);
        if (learned) {
            QCOMPARE(m_log.first(), QStringLiteral("lessons: operatorCorrection for grace waits for "
                                                   "the replay check (1 pending)"));
            const SongLesson lesson = pending().first();
            QCOMPARE(lesson.heard, heard.join(u' '));
            QCOMPARE(lesson.slideIndex, 2);
            // The lesson carries the time of the put-up, not the moment 25.5 s later when it was
            // judged.
            QCOMPARE(lesson.at, kStart);
            QCOMPARE(lesson.source, LessonSource::operatorCorrection);
        } else {
            QCOMPARE(m_log.first(), QStringLiteral("lessons: grace put up by hand -- too little of "
                                                   "its lyrics heard after, nothing learned"));
        }
        // The put-up enters the service record as a choice of the operator even when nothing was
        // learned from it, because it still shows which song was wanted.
        QCOMPARE(m_recorder->service().outcomes.size(), 1);
        QVERIFY(!m_recorder->service().outcomes.first().rejected);
    }

    void lineAtTheWindowsEndCounts()
    {
        m_recorder->noteOperatorMove(QStringLiteral("grace"), 0, QString());
        hear(25, QStringLiteral("amazing grace")); // exactly at the end: gathered
        QVERIFY(m_recorder->putUp());
        // No checkPending is needed here: a line heard after the window closes the watch by
        // itself. It must do so before gathering, or "sweet sound" would end up in the lesson.
        hear(25.1, QStringLiteral("sweet sound")); // past it: not gathered, and the watch ends
        QVERIFY(!m_recorder->putUp());
        QCOMPARE(pending().first().heard, QStringLiteral("amazing grace"));
    }

    void anotherSongSettlesTheWatch_data()
    {
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("judged");
        // A watch cut short by another song counts only if it ran for at least 8 s. A song
        // replaced sooner teaches nothing, even with enough lyrics heard, as here.
        QTest::newRow("7.9 s") << 7.9 << false;
        QTest::newRow("8 s") << 8.0 << true;
    }
    void anotherSongSettlesTheWatch()
    {
        QFETCH(double, after);
        QFETCH(bool, judged);
        m_recorder->noteOperatorMove(QStringLiteral("grace"), 0, QString());
        hear(3, QStringLiteral("amazing grace sweet"));
        at(after);
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 0, QString());
        QCOMPARE(pending().size(), judged ? 1 : 0);
        // The shorter watch vanishes without a message, unlike a judged one that heard too little.
        QCOMPARE(m_log.size(), judged ? 1 : 0);
        // Whatever became of the old watch, the new song gets a fresh one that starts now.
        QCOMPARE(m_recorder->putUp()->songKey, QStringLiteral("holy"));
        QCOMPARE(m_recorder->putUp()->at, m_now);
    }

    void slideChanges()
    {
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 0, QString());
        at(9);
        m_recorder->noteOperatorMove(QString(), -1, QString()); // nothing live: judged at 9 s
        QCOMPARE(m_log.size(), 1);
        at(10);
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 0, QString());
        // The second watch began at 10 s and ends at 35 s, so it is over by now and "holy" is
        // simply the live song. The messages are cleared so that they do not mix with what
        // follows.
        at(40);
        m_recorder->checkPending();
        m_log.clear();
        // A slide change in a song detection is not locked on, or during a watch: nothing.
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 1, QString());
        QVERIFY(!m_recorder->putUp());
        // The third argument names the song detection is locked on. Only when it matches the live
        // song does a slide change start a watch, here from 40 to 50 s.
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 2, QStringLiteral("holy"));
        QCOMPARE(m_recorder->putUp()->source, LessonSource::slideCorrection);
        QCOMPARE(m_recorder->putUp()->windowSeconds, 10.0);
        at(45);
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 3, QStringLiteral("holy"));
        // The change to slide 3 came during the watch and is ignored, so the lesson belongs to
        // slide 2, the one first corrected.
        QCOMPARE(m_recorder->putUp()->slideIndex, 2);
        hear(46, QStringLiteral("early in the morning"));
        hear(47, QStringLiteral("lord god almighty"));
        at(50.5);
        m_recorder->checkPending();
        QCOMPARE(pending().size(), 1);
        QCOMPARE(pending().first().source, LessonSource::slideCorrection);
        QCOMPARE(pending().first().slideIndex, 2);
    }

    void offers_data()
    {
        QTest::addColumn<double>("takenAfter");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("119 s") << 119.0 << true;
        QTest::newRow("120 s") << 120.0 << false;
    }
    void offers()
    {
        QFETCH(double, takenAfter);
        QFETCH(bool, accepted);
        hear(0, QStringLiteral("amazing grace how sweet"));
        at(4);
        m_recorder->noteSuggested(QStringLiteral("grace"));
        hear(10, QStringLiteral("that saved a wretch"));
        at(15);
        // This repeat comes 11 s after the first offer. Renewing it would pull in the line heard
        // at 10 s, which was not part of what led to the offer.
        m_recorder->noteSuggested(QStringLiteral("grace")); // under 16 s: the first offer stays
        QCOMPARE(m_recorder->offer()->heardBefore, QStringLiteral("amazing grace how sweet"));
        QCOMPARE(m_recorder->offer()->at, kStart.addSecs(4));
        at(4 + takenAfter);
        m_recorder->noteOperatorMove(QStringLiteral("grace"), 1, QString());
        QCOMPARE(pending().size(), accepted ? 1 : 0);
        // An accepted offer becomes a lesson at once from the text heard before it, so no watch is
        // needed. An offer of 120 s or more has lapsed, and the move is then treated as an
        // ordinary put-up.
        QCOMPARE(bool(m_recorder->putUp()), !accepted);
        QVERIFY(m_log.isEmpty());
        if (accepted) {
            QCOMPARE(pending().first().source, LessonSource::acceptedSuggestion);
            QCOMPARE(pending().first().heard, QStringLiteral("amazing grace how sweet"));
            QVERIFY(!m_recorder->offer());
        }

        // 16 s or more after it, an offer of the same song starts again.
        init();
        hear(0, QStringLiteral("amazing grace"));
        m_recorder->noteSuggested(QStringLiteral("grace"));
        hear(16, QStringLiteral("sweet sound"));
        m_recorder->noteSuggested(QStringLiteral("grace"));
        // The first line is exactly 16 s old at the second offer and so still among the recent
        // lines, which is why both texts appear.
        QCOMPARE(m_recorder->offer()->heardBefore, QStringLiteral("amazing grace sweet sound"));
    }

    void takeBacks_data()
    {
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("negative");
        QTest::newRow("119 s") << 119.0 << true;
        QTest::newRow("120 s") << 120.0 << false;
    }
    void takeBacks()
    {
        QFETCH(double, after);
        QFETCH(bool, negative);
        hear(0, QStringLiteral("holy holy lord almighty"));
        m_recorder->noteAutoMove(QStringLiteral("grace"));
        QCOMPARE(m_recorder->liveSongKey(), QStringLiteral("grace"));
        at(after);
        // Within 120 s, the text heard before the automatic move becomes a negative lesson for the
        // song. Later than that, the take is left in place and no lesson is made.
        m_recorder->noteTakenBack(QStringLiteral("grace"), false);
        QCOMPARE(pending().size(), negative ? 1 : 0);
        QCOMPARE(bool(m_recorder->autoTake()), !negative);
        // The service record notes the rejection in both rows, so the time limit affects learning
        // only.
        QCOMPARE(m_recorder->service().outcomes.size(), 1);
        QVERIFY(m_recorder->service().outcomes.first().rejected);
        if (negative) {
            QVERIFY(pending().first().negative);
            QCOMPARE(pending().first().heard, QStringLiteral("holy holy lord almighty"));
            // The lesson is against the whole song, so it names no slide.
            QCOMPARE(pending().first().slideIndex, -1);
        }
    }

    void undoHoldsTwoSeconds()
    {
        m_recorder->noteAutoMove(QStringLiteral("grace"));
        at(5);
        m_recorder->noteTakenBack(QStringLiteral("grace"), true);
        at(6.9);
        // The undo at 5 s holds until 7 s. A move in that time changes the live song but is not
        // taken as the operator's choice, so it starts no watch and adds no outcome beside the
        // rejection.
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 0, QString()); // the engine moving back
        QCOMPARE(m_recorder->liveSongKey(), QStringLiteral("holy"));
        QVERIFY(!m_recorder->putUp());
        QCOMPARE(m_recorder->service().outcomes.size(), 1);
        // During the hold a sync is ignored too; otherwise a late report could bring back the song
        // just undone.
        m_recorder->syncLiveSong(QStringLiteral("grace"));
        QCOMPARE(m_recorder->liveSongKey(), QStringLiteral("holy"));
        at(7);
        // At exactly 7 s the hold is over and the sync takes effect. The live song has to be
        // cleared first, because "holy" is already live and moving to it again would be a slide
        // change, not a put-up.
        m_recorder->syncLiveSong(QString());
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 0, QString());
        QVERIFY(m_recorder->putUp());
    }

    void takeBackDropsTheWatch()
    {
        m_recorder->noteOperatorMove(QStringLiteral("grace"), 0, QString());
        // At 12 s the watch is past its 8 s minimum and has plenty of lyrics, so ending it in the
        // usual way would teach the song. Being taken back must discard it instead.
        hear(12, QStringLiteral("amazing grace how sweet the sound"));
        m_recorder->noteTakenBack(QStringLiteral("grace"), false);
        QVERIFY(!m_recorder->putUp());
        at(60);
        m_recorder->checkPending();
        QVERIFY(m_log.isEmpty());
        QVERIFY(pending().isEmpty());
    }

    void finishingTheService()
    {
        QTemporaryDir dir;
        DetectionReplayStore files(dir.path());
        SongLessonRecorder recorder(m_lessons.get(), &files);
        recorder.setClock(m_clock);
        recorder.reset(); // the record begun at construction had the default clock
        recorder.noteOperatorMove(QStringLiteral("grace"), 0, QString());
        at(2);
        recorder.noteHeard(QStringLiteral("amazing grace how sweet"), m_now);
        at(5); // a stop 5 s after the put-up: the watch goes, the record is saved
        // The result says whether a replay check should start. The watch ran for only 5 s and is
        // dropped, so no lesson is pending and the answer is false.
        QVERIFY(!recorder.finishService({QStringLiteral("grace"), QStringLiteral("holy")}));
        QVERIFY(!recorder.putUp());
        QVERIFY(recorder.recent().isEmpty());
        QVERIFY(recorder.service().lines.isEmpty());
        const QList<ServiceReplay> saved = files.all();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().serviceID, serviceDateKey(kStart));
        QCOMPARE(saved.first().setlist, (QStringList{"grace", "holy"}));
        QCOMPARE(saved.first().lines.size(), 1);

        // A lesson pending from before makes the next stop start a check.
        m_lessons->addPending(makeSongLesson(QStringLiteral("holy lord"), QStringLiteral("holy"),
                                             LessonSource::operatorCorrection, m_now, false, 0, {}));
        QVERIFY(recorder.finishService({}));
        // The second stop had heard nothing, so it writes no further file.
        QCOMPARE(files.all().size(), 1);

        // The record begun at a stop keeps that day, whenever it is filled.
        at(3 * 86400);
        recorder.noteHeard(QStringLiteral("later"), m_now);
        // The line heard three days later is saved under the old day and merged into its file: one
        // file, now with two lines.
        recorder.finishService({});
        QCOMPARE(files.all().size(), 1);
        QCOMPARE(files.all().first().lines.size(), 2);
    }

    void resetForgetsTheService()
    {
        m_recorder->noteAutoMove(QStringLiteral("grace"));
        m_recorder->noteSuggested(QStringLiteral("holy"));
        m_recorder->noteOperatorMove(QStringLiteral("holy"), 0, QString());
        hear(1, QStringLiteral("holy"));
        m_recorder->reset();
        QVERIFY(!m_recorder->autoTake() && !m_recorder->offer() && !m_recorder->putUp());
        QVERIFY(m_recorder->service().lines.isEmpty());
        // The service record is emptied, but the recent lines survive a reset, so the next offer
        // or automatic take can still draw on what was just heard.
        QCOMPARE(m_recorder->recent().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLessonRecorder)
#include "tst_lessonrecorder.moc"

/*
 * Drives a DetectionController over an engine with a two-cue plan and checks when a recognised
 * song is locked, offered, added to the plan or put live. One enrolled bank and one noisy excerpt
 * are made for the whole run, while each test gets a fresh engine, controller and copy of that
 * bank. Input comes in as captured audio, queued lyric lines or direct calls with a match, and
 * results are read from signals and the engine's live position. The test moves the clock itself,
 * so anything timed waits for it. The last test checks only static functions that grade a match.
 */
#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/lyrics/learnedtimings.h"
#include "detection/songid/onlinesongidentifier.h"
#include "detection/songid/songbank.h"
#include "detection/songid/songrecognizer.h"
#include "engine/revozoruvengine.h"
#include "songaudiofixture.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace qiv;

namespace {

Cue song(const QString &title, int slides)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::song;
    for (int i = 0; i < slides; ++i)
        cue.slides.append(Slide::fromLines({QStringLiteral("%1 line %2").arg(title).arg(i)}, QString()));
    return cue;
}

SongIdentification heard(const QString &title, const QString &artist, double confidence)
{
    return {title, artist, confidence};
}

} // namespace

class TestSongDecisions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::vector<float> m_live; // 8 s of the enrolled recording in room noise, 16 kHz
    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    // Declared after the fixture and clock, so it is also destroyed before them if a test ends
    // without cleanup.
    std::unique_ptr<DetectionController> m_controller;
    // Borrowed: the controller's factory sets it and the controller owns the object, so it must
    // not be used after the controller is reset.
    test::TestTranscriber *m_transcriber = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Set before anything is enrolled or saved, so that data paths taken from this variable
        // fall inside the temporary directory.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("QIV-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_songdecisions"));
        const QString recording = m_dir.filePath("Morning Song.wav");
        QVERIFY(songaudio::melody(recording, 21, 44100, 20));
        // Starts 6 s into the recording and lasts 8 s, so its end lies at 14 s, the position the
        // slide check in the first test relies on.
        QVERIFY(songaudio::noisyExcerpt(recording, m_dir.filePath("room.wav"), 6, 8));
        SongBank bank;
        QString error;
        QVERIFY2(bank.enrol(recording, &error), qPrintable(error));
        QVERIFY(bank.save(m_dir.filePath("bank.qivbank")));
        int rate = 0;
        // The samples are queued later without a rate, and the buffer check counts 16000 of them a
        // second, so another rate has to fail here.
        QVERIFY(SongBank::decodeFile(m_dir.filePath("room.wav"), m_live, rate));
        QCOMPARE(rate, 16000);
    }

    void init()
    {
        // Settings are stored under the names set in initTestCase and would otherwise carry over
        // from one test to the next.
        QSettings().clear();
        m_fixture = std::make_unique<test::EngineFixture>(); // its own home: the bank goes there
        // QFile::copy refuses to overwrite, so a bank already at that path has to go first.
        QFile::remove(songBankFilePath());
        QVERIFY(QFile::copy(m_dir.filePath("bank.qivbank"), songBankFilePath()));
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(song("Welcome", 1));
        // The title differs from the recording's "Morning Song", so taking this cue also shows
        // that the "(Live)" suffix does not prevent a match. Its four slides are 0 to 3.
        engine->runningOrder().append(song("Morning Song (Live)", 4));
        m_controller = std::make_unique<DetectionController>(engine, nullptr, [this] {
            auto transcriber = std::make_unique<test::TestTranscriber>();
            // The raw pointer is kept before ownership passes to the controller with the return.
            m_transcriber = transcriber.get();
            return transcriber;
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        // Cue 0 is live at the start, so a song that is taken shows as a change to another cue
        // index.
        engine->live().goLive(0, 0);
    }

    void cleanup()
    {
        // The controller holds a pointer to the fixture's engine, so it goes first.
        m_controller.reset();
        m_fixture.reset();
    }

    // The room plays an enrolled recording: it is recognised, its cue taken and
    // its learned timing moves the slide; undoing the take releases the lock.
    void recordingInTheRoomIsTaken()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        // The two lists pair up: 0 s with slide 0, 5 s with slide 1, 10 s with slide 3. Slide 2
        // has no time, so reaching slide 3 shows that the learned times were used and not an even
        // count of slides.
        saveLearnedTimings(learnedTimingSongKey(engine->runningOrder().cues().at(1)), {{0, 5, 10}, {0, 1, 3}});
        QSignalSpy identified(m_controller.get(), &DetectionController::songIdentified);
        m_controller->start();
        QVERIFY(m_controller->songRecognizer());
        // The bank is read off the GUI thread; the recogniser runs once it arrives.
        QTRY_VERIFY(m_controller->songRecognizer()->isRunning());
        QCOMPARE(m_controller->songRecognizer()->bankSize(), 1);
        m_transcriber->queueAudio(m_live); // from the capture thread
        // Once the audio is in, an attempt a second on the controller's clock: three agree.
        SongRecognizer *recognizer = m_controller->songRecognizer();
        // Waits for the whole excerpt, at most 8 × 16000 = 128000 samples, before the clock moves.
        // Otherwise the first attempt could run on part of the audio.
        QTRY_COMPARE(recognizer->bufferedAudio().size(),
                     std::min(m_live.size(), size_t(8 * 16000)));
        QSignalSpy attempted(recognizer, &SongRecognizer::attempted);
        // Each second is followed by a wait for its own attempt, since advancing three seconds at
        // once would not ensure three separate attempts.
        for (int i = 1; i <= 3; ++i) {
            m_clock.advance(1000);
            QTRY_COMPARE_WITH_TIMEOUT(attempted.size(), i, 15000);
        }
        QCOMPARE(identified.size(), 1);
        QCOMPARE(identified.at(0).at(0).toString(), QStringLiteral("Morning Song"));
        QCOMPARE(identified.at(0).at(1).toInt(), 1);
        QCOMPARE(engine->live().cueIndex(), 1);
        // The match names about 14 s into the recording: the slide that starts at 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(engine->live().slideIndex(), 3, 5000);
        QCOMPARE(m_controller->acousticLockCue(), 1);

        QVERIFY(m_controller->autoMoveUndo()->undo());
        QCOMPARE(m_controller->acousticLockCue(), -1);
        QCOMPARE(engine->live().cueIndex(), 0);
        m_controller->stop();
    }

    // In hold mode a match still reports and locks its song, but the live cue stays. A title
    // outside the plan reports nothing, and losing the match clears the lock to -1.
    void holdLocksWithoutMoving()
    {
        m_controller->setFollowMode(follow::hold);
        QSignalSpy identified(m_controller.get(), &DetectionController::songIdentified);
        m_controller->onAcousticMatch(QStringLiteral("morning song"));
        QCOMPARE(identified.size(), 1);
        QCOMPARE(m_controller->acousticLockCue(), 1);
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 0);
        m_controller->onAcousticMatch(QStringLiteral("Not Planned"));
        QCOMPARE(identified.size(), 1);
        QSignalSpy lost(m_controller.get(), &DetectionController::songLost);
        m_controller->onAcousticLost();
        QCOMPARE(lost.size(), 1);
        QCOMPARE(m_controller->acousticLockCue(), -1);
    }

    // Covers an answer from online identification by confidence, by whether the library has the
    // song, by repetition and by follow mode.
    void onlineAnswers()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        LibraryEntry entry;
        entry.title = QStringLiteral("Great Is Thy Faithfulness");
        SongSection section;
        section.label = QStringLiteral("Verse 1");
        section.lines = QStringList{"Great is Thy faithfulness", "O God my Father"};
        entry.sections.append(section);
        engine->songLibrary().add(entry);
        QSignalSpy heardOnline(m_controller.get(), &DetectionController::songHeardOnline);

        m_controller->identifyOnline(heard("Great Is Thy Faithfulness", "", 0.5)); // too unsure
        QCOMPARE(heardOnline.size(), 0);
        const qsizetype cues = engine->runningOrder().cues().size();
        // Case, punctuation and artist differ from the library entry, yet it is found: the signal
        // carries the library's own title and an empty second value, as no search link is needed.
        m_controller->identifyOnline(heard("great is thy faithfulness!", "Chisholm", 0.9));
        QCOMPARE(heardOnline.size(), 1);
        QCOMPARE(heardOnline.at(0).at(0).toString(), QStringLiteral("Great Is Thy Faithfulness"));
        QVERIFY(heardOnline.at(0).at(1).toString().isEmpty());
        QCOMPARE(engine->runningOrder().cues().size(), cues + 1); // added to the plan
        QCOMPARE(engine->live().cueIndex(), 0); // not taken live
        // The clock has not moved since the last answer, so this one falls within the ten minutes.
        m_controller->identifyOnline(heard("Great Is Thy Faithfulness", "", 0.9));
        QCOMPARE(heardOnline.size(), 1); // once per ten minutes

        // The library does not hold this song, so the second value is a search link made from
        // title and artist, with spaces percent-encoded.
        m_controller->identifyOnline(heard("Way Maker", "Sinach", 0.8));
        QCOMPARE(heardOnline.size(), 2);
        QCOMPARE(heardOnline.at(1).at(1).toString(),
                 QStringLiteral("https://songselect.ccli.com/search/results?search=Way%20Maker%20Sinach"));

        m_controller->setFollowMode(follow::hold);
        // A new title at high confidence, so neither the repeat limit nor doubt can explain the
        // silence: hold mode does.
        m_controller->identifyOnline(heard("Build My Life", "", 0.9));
        QCOMPARE(heardOnline.size(), 2);
    }

    // Heard lyrics of a library song that is not in the plan are offered, not taken: a
    // stray line must not put an unplanned song on the screens. Taking the offer adds the
    // song and puts it live.
    void heardLibrarySongIsOffered()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        LibraryEntry entry;
        entry.title = QStringLiteral("Harbour Lanterns");
        const QList<QStringList> verses{
                {"Lanterns glimmer over harbour water", "Fishermen mending crimson nets"},
                {"Seagulls wheeling past the lighthouse", "Copper bells ringing evening tide"},
                {"Driftwood bonfires warming sailors", "Anchors resting beneath the pier"}};
        for (int i = 0; i < verses.size(); ++i) {
            SongSection section;
            section.label = QStringLiteral("Verse %1").arg(i + 1);
            section.lines = verses.at(i);
            entry.sections.append(section);
        }
        engine->songLibrary().add(entry);
        const qsizetype cues = engine->runningOrder().cues().size();
        const int live = engine->live().cueIndex();
        QSignalSpy suggested(m_controller.get(), &DetectionController::suggested);
        m_controller->start();
        // Even in the mode that moves on its own, the song must only be offered, so the test first
        // makes sure that this mode is on.
        QCOMPARE(m_controller->followMode(), follow::follow);
        // Every line comes from the second verse; the last two run its lines together, as
        // continued singing would.
        const QStringList lines{"seagulls wheeling past the lighthouse", "copper bells ringing evening tide",
                                "seagulls wheeling past the lighthouse copper bells",
                                "copper bells ringing evening tide seagulls"};
        for (const QString &line : lines) {
            // Three seconds pass before each line, 12 s over the four, so they do not all carry
            // the same time.
            m_clock.setWallNow(m_clock.wallNow().addSecs(3));
            m_transcriber->queueLine(line);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!suggested.isEmpty(), 5000);
        QCOMPARE(suggested.last().at(0).toString(), entry.title);
        QCOMPARE(engine->runningOrder().cues().size(), cues);
        QCOMPARE(engine->live().cueIndex(), live);
        QCOMPARE(m_controller->lockedSongCue(), -1);

        // The lines alone left the plan's size, live cue and lock unchanged, so the added cue and
        // the move checked next come from this call.
        m_controller->takeCurrentSuggestion();
        QCOMPARE(engine->runningOrder().cues().size(), cues + 1);
        QCOMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).title, entry.title);
    }

    // Level 0 is the most certain and 2 the least. The bars depend on the lead flag: 0.5 gives
    // level 2 with it but level 0 without it, where 0.45 drops to 1 and 0.39 to 2.
    void certainty_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("lead");
        QTest::addColumn<int>("level");
        QTest::newRow("lead 0.7") << 0.7 << true << 0;
        QTest::newRow("lead 0.6") << 0.6 << true << 1;
        QTest::newRow("lead 0.5") << 0.5 << true << 2;
        QTest::newRow("lead 1") << 1.0 << true << 0;
        QTest::newRow("score 0.45") << 0.45 << false << 1;
        QTest::newRow("score 0.39") << 0.39 << false << 2;
        QTest::newRow("score 0.5") << 0.5 << false << 0;
    }
    void certainty()
    {
        QFETCH(double, score);
        QFETCH(bool, lead);
        QFETCH(int, level);
        QCOMPARE(int(DetectionController::matchCertainty({score, lead, 1.6, 0.5})), level);
        QVERIFY(!DetectionController::certaintyWord(MatchCertainty(level)).isEmpty());
        // Levels 0 to 2 have a word; 3 lies past them and must give an empty string.
        QVERIFY(DetectionController::certaintyWord(MatchCertainty(3)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSongDecisions)
#include "tst_songdecisions.moc"

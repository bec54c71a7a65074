/*
 * Runs a DetectionController against lyrics "heard" without a real model or microphone: the test
 * sets the text being sung, queues audio, and a scripted inference answers each chunk with letter
 * probabilities spelling that text. The listener matches these against the candidate songs, and
 * the tests check what the controller then does to the live cue, the running order, the log and
 * its signals. A case that uses sound has to start the controller, wait for the candidate index,
 * set the text and only then push a chunk. Settings persist through QSettings, so they are cleared
 * after each case.
 */
#include "detection/controller/detectioncontroller.h"
#include "detection/lyricsound/lyricsoundlistener.h"
#include "detectionlogtexts.h"
#include "lyricemission.h"
#include "scriptedinference.h"
#include "songcues.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace qiv;
using qiv::test::amazingGrace;
using qiv::test::logTexts;
using qiv::test::offering;

namespace {

// Each inner list becomes one section of the library song, so its position is also the slide index
// expected on Program. The verses share no word but "the", which leaves little doubt about which
// slide a sung verse belongs to.
const QList<QStringList> kHarbour{
        {"Lanterns glimmer over harbour water", "Fishermen mending crimson nets"},
        {"Seagulls wheeling past the lighthouse", "Copper bells ringing evening tide"},
        {"Driftwood bonfires warming sailors", "Anchors resting beneath the pier"}};

// Matches only the start of a line, so callers can leave out a score or a load time that differs
// from run to run.
bool logHas(const QString &prefix)
{
    for (const QString &line : logTexts())
        if (line.startsWith(prefix))
            return true;
    return false;
}

// The environment variable wins when set, for a test run away from its source tree; otherwise the
// path is looked up relative to this source.
QString labelsPath()
{
    const QString root = qEnvironmentVariable("QIV_TEST_SOURCE_DIR");
    return root.isEmpty() ? QFINDTESTDATA("../lyrics/data/labels.json")
                          : root + QStringLiteral("/tests/detection/lyrics/data/labels.json");
}

} // namespace

// QtTest calls init() before and cleanup() after every test function and every data row, so each
// starts with a new engine, controller and scripted model. The label table and the model folder
// are made once and shared.
class TestLyricSound : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    // Not owned: it points into the transcriber handed to the controller by the factory in init(),
    // so it must not be used after the controller is reset.
    test::TestTranscriber *m_transcriber = nullptr;
    std::shared_ptr<testing::ScriptedInference> m_inference;
    QTemporaryDir m_modelDir;
    // Guards m_singing, which the test writes while the inference script may be reading it on
    // another thread.
    std::mutex m_singingMutex;
    QString m_singing; // what the room sings, as the scripted model hears it
    LyricModelLabels m_labels;

    // Call before pushChunk(): the script reads the text when the inference runs, not when the
    // audio is queued.
    void sing(const QString &text)
    {
        std::lock_guard lock(m_singingMutex);
        m_singing = text;
    }
    // One more chunk's worth of audio through the capture path, swelling and fading as a sung
    // line does.
    void pushChunk(bool first)
    {
        // At 16 kHz this is 5 s for the first chunk and 3.5 s for a later one. The samples hold
        // only a slow 1.5 Hz swell between 0.14 and 0.26, because the words come from m_singing
        // and not from the audio.
        std::vector<float> audio(first ? 80000 : 56000);
        for (size_t i = 0; i < audio.size(); ++i)
            audio[i] = float(0.2 * (1.0 + 0.3 * std::sin(2 * M_PI * 1.5 * double(i) / 16000)));
        m_transcriber->queueAudio(std::move(audio));
    }
    // The Harbour song is the first one init() adds, so this still finds it after a test appends
    // further library songs.
    QString libraryId() const { return m_fixture->engine()->songLibrary().songs().first().id; }

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings objects made without arguments take their location from these two names, so
        // they are set before any case reads or writes a setting.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QFile file(labelsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        testing::writeModelFolder(m_modelDir.path(), file.readAll());
        m_labels = testing::labelsFromJson(labelsPath());
        QCOMPARE(m_labels.size, 32);
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        RevozoruvEngine *engine = m_fixture->engine();
        // The plan starts as cue 0, Amazing Grace, and cue 1, the offering. A library song that
        // gets added therefore lands at index 2, which the tests count on.
        engine->runningOrder().append(amazingGrace());
        engine->runningOrder().append(offering());
        LibraryEntry entry;
        entry.title = QStringLiteral("Harbour Lanterns");
        for (int i = 0; i < kHarbour.size(); ++i) {
            SongSection section;
            section.label = QStringLiteral("Verse %1").arg(i + 1);
            section.lines = kHarbour.at(i);
            entry.sections.append(section);
        }
        engine->songLibrary().add(entry);

        m_inference = std::make_shared<testing::ScriptedInference>();
        m_inference->script = [this](const std::vector<float> &, std::vector<float> &logp,
                                     int &frames, int &letters, QString &) {
            QString text;
            {
                // Copies the text under the lock and releases it before building the emission, so
                // sing() is not held up by that work.
                std::lock_guard lock(m_singingMutex);
                text = m_singing;
            }
            frames = 250;
            letters = m_labels.size;
            // The text goes through the same label table the emission is built with, giving 250
            // frames of 32 letters each.
            logp = testing::emissionFor(normaliseForCtc(m_labels, text), m_labels, frames, letters);
            return true;
        };
        // The factory holds its own shared reference and a copy of the folder rather than the test
        // object, while m_inference stays at hand for counting runs.
        const auto inference = m_inference;
        const QString folder = m_modelDir.path() + QStringLiteral("/LyricModel");
        // The factory is a static setting, so it has to be in place before the controller is
        // constructed and is emptied straight afterwards to keep it from reaching controllers made
        // elsewhere.
        DetectionController::setLyricSoundModelFactory(
                [inference, folder] { return LyricSoundModel::readLabels(folder, inference); });
        m_controller = std::make_unique<DetectionController>(engine, nullptr, [this] {
            auto transcriber = std::make_unique<test::TestTranscriber>();
            m_transcriber = transcriber.get();
            return transcriber;
        });
        DetectionController::setLyricSoundModelFactory({});
        // A fixed wall time that moves only when a test moves it, so time-dependent decisions do
        // not hang on how fast the machine runs.
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        QVERIFY(m_controller->lyricSoundListener());
    }

    void cleanup()
    {
        // The controller goes first because it was built on the fixture's engine. Removing the
        // whole settings group then stops a switch turned off in one case from carrying over, even
        // when that case failed halfway.
        m_controller.reset();
        QSettings().remove(QStringLiteral("detection"));
        m_fixture.reset();
    }

    void candidatesAndKeys()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        // A library copy of a planned song is a candidate once, under the cue's id.
        LibraryEntry planned;
        planned.title = QStringLiteral("Planned");
        SongSection section;
        section.lines = QStringList{"Morning has broken"};
        planned.sections.append(section);
        engine->songLibrary().add(planned);
        Cue cue = amazingGrace();
        // Giving the cue the library song's id is what marks the two as the same song.
        cue.id = engine->songLibrary().songs().last().id;
        cue.slides[1].kind = SlideKind::image;
        engine->runningOrder().append(cue);

        const QList<LyricSoundCandidate> candidates = m_controller->lyricSoundCandidates();
        QStringList keys;
        for (const LyricSoundCandidate &c : candidates)
            keys.append(c.key);
        const QList<Cue> &cues = engine->runningOrder().cues();
        // The offering is no candidate, and the planned copy appears once as cue 2. Only the song
        // outside the plan gets the "libsong-" prefix. The image slide checked next keeps an empty
        // entry, so later slide numbers do not shift.
        QCOMPARE(keys, (QStringList{cues.at(0).id, cues.at(2).id, "libsong-" + libraryId()}));
        QCOMPARE(candidates.at(1).slides.at(1), QStringList()); // not a text slide
        QCOMPARE(candidates.at(2).slides, kHarbour);

        engine->live().goLive(1, 0);
        // With cue 1 live the focus holds all three planned cues, the offering included although
        // it is no candidate, and leaves out the unplanned library song.
        QCOMPARE(m_controller->lyricSoundFocusKeys(),
                 (QSet<QString>{cues.at(0).id, cues.at(1).id, cues.at(2).id}));
        // A result of 0 or more is a cue index, and a prefixed id resolves to its cue when the
        // song is already planned. -2 means a library song not yet in the plan, -1 a key that
        // matches nothing, such as a library id without its prefix.
        QCOMPARE(m_controller->resolveCandidateKey(cues.at(0).id), 0);
        QCOMPARE(m_controller->resolveCandidateKey("libsong-" + cues.at(2).id), 2);
        QCOMPARE(m_controller->resolveCandidateKey("libsong-" + libraryId()), -2);
        QCOMPARE(m_controller->resolveCandidateKey(libraryId()), -1);
        QCOMPARE(m_controller->resolveCandidateKey("libsong-gone"), -1);
    }

    // A library song confirmed by its sound is added and taken live at its sung slide, and
    // later chunks follow it slide by slide.
    void soundTakesAndFollowsASong()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(1, 0);
        QSignalSpy decisions(m_controller.get(), &DetectionController::decision);
        m_controller->start();
        QVERIFY(logHas("lyric-sound: listening"));
        LyricSoundListener *listener = m_controller->lyricSoundListener();
        QVERIFY(listener->isEnabled());
        // The index must have been built at least once, or the first chunk could arrive with no
        // songs to compare it with.
        QTRY_VERIFY(listener->indexGeneration() > 0);

        sing(kHarbour.at(1).join(' '));
        pushChunk(true);
        // Cues 0 and 1 were planned, so index 2 shows that the library song was appended and
        // taken. The second verse was sung, hence slide 1.
        QTRY_VERIFY_WITH_TIMEOUT(engine->live().cueIndex() == 2, 5000);
        QCOMPARE(engine->runningOrder().cues().at(2).title, QStringLiteral("Harbour Lanterns"));
        QCOMPARE(engine->live().slideIndex(), 1);
        QVERIFY(logHas("lyric-sound: confirm libsong-" + libraryId() + " score="));
        QVERIFY(logHas("lyric-sound: model loaded on DirectML in "));
        QCOMPARE(m_controller->lockedSongCue(), 2);

        // The clock stands still by itself; without this step the second chunk would seem to come
        // at the same moment as the first.
        m_clock.setWallNow(m_clock.wallNow().addSecs(4));
        sing(kHarbour.at(2).join(' '));
        pushChunk(false);
        QTRY_COMPARE_WITH_TIMEOUT(engine->live().slideIndex(), 2, 5000);
        QVERIFY(logHas("lyric-sound: structure nav slide 2 in Harbour Lanterns from 1"));
        // Other decisions may be signalled around the move, so the whole spy is searched. Argument
        // 0 is the kind of decision and argument 3 the slide.
        bool moved = false;
        for (const auto &d : decisions)
            moved = moved || (d.at(0).toString() == "slideMove" && d.at(3).toInt() == 2);
        QVERIFY(moved);
        m_controller->stop();
        QVERIFY(logHas("lyric-sound: off"));
        QVERIFY(!listener->isEnabled());
    }

    void suggestAndHoldNeverMove_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::newRow("suggest") << follow::suggest;
        QTest::newRow("hold") << follow::hold;
    }
    void suggestAndHoldNeverMove()
    {
        QFETCH(follow::Mode, mode);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(1, 0);
        m_controller->setFollowMode(mode);
        m_controller->start();
        QTRY_VERIFY(m_controller->lyricSoundListener()->indexGeneration() > 0);
        sing(kHarbour.at(1).join(' '));
        pushChunk(true);
        // One finished run proves the chunk was heard, so an unchanged Program below is a choice
        // and not just audio still waiting.
        QTRY_VERIFY_WITH_TIMEOUT(m_inference->runs.load() == 1, 5000);
        if (mode == follow::suggest) {
            QTRY_VERIFY(m_controller->currentSuggestion().has_value());
            QCOMPARE(m_controller->currentSuggestion()->text, QStringLiteral("Harbour Lanterns"));
        } else {
            // Nothing signals that a result was ignored, so this leaves time for an unwanted
            // suggestion to turn up.
            QTest::qWait(100);
            QVERIFY(!m_controller->currentSuggestion().has_value());
        }
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(engine->live().slideIndex(), 0);
        m_controller->stop();
    }

    void confirmationWaitsForTheLocks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("focus on the Bible") << "bible";
        QTest::newRow("a song locked") << "locked";
    }
    void confirmationWaitsForTheLocks()
    {
        QFETCH(QString, state);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(1, 0);
        m_controller->start();
        if (state == "bible") {
            m_controller->setFocus(DetectionController::Focus::bible);
        } else {
            m_controller->takeSong(0, 0.9, {}, QStringLiteral("amazing grace"));
            QCOMPARE(m_controller->lockedSongCue(), 0);
        }
        // Read after the branch, since taking the song may already have moved Program away from
        // cue 1.
        const int live = engine->live().cueIndex();
        QTRY_VERIFY(m_controller->lyricSoundListener()->indexGeneration() > 0);
        sing(kHarbour.at(1).join(' '));
        pushChunk(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_inference->runs.load() == 1, 5000);
        QTest::qWait(100);
        QCOMPARE(engine->live().cueIndex(), live);
        QCOMPARE(engine->runningOrder().cues().size(), 2); // the library song was not added
        QVERIFY(!logHas("lyric-sound: confirm"));
        m_controller->stop();
    }

    void switchedOffAtTheNextChunk()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(1, 0);
        m_controller->start();
        LyricSoundListener *listener = m_controller->lyricSoundListener();
        QTRY_VERIFY(listener->indexGeneration() > 0);
        sing(QStringLiteral("nothing anyone knows"));
        // Written straight to the settings without telling the controller, so the change is picked
        // up only when the next chunk comes in. Switching back on below uses
        // applyLyricSoundSetting() and takes effect without a chunk.
        QSettings().setValue(QStringLiteral("detection/lyricSound"), false);
        pushChunk(true);
        QTRY_VERIFY_WITH_TIMEOUT(logHas("lyric-sound: off"), 5000);
        QVERIFY(!listener->isEnabled());
        QVERIFY(!m_controller->lyricSoundOn());
        QCOMPARE(engine->live().cueIndex(), 1);
        QSettings().setValue(QStringLiteral("detection/lyricSound"), true);
        m_controller->applyLyricSoundSetting();
        QVERIFY(listener->isEnabled());
        m_controller->stop();
    }

    // Heard lines of the live song: with structure follow on the slide scorer decides.
    void structureFollowDecides()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(0, 0);
        QSignalSpy decisions(m_controller.get(), &DetectionController::decision);
        m_controller->start();
        // Queued as recognised text, so this line does not pass through the sound model.
        m_transcriber->queueLine(QStringLiteral("I once was lost but now am found"));
        QTRY_COMPARE(engine->live().slideIndex(), 1);
        QVERIFY(m_controller->slideScorer());
        QVERIFY(logHas("lyric-follow: structure nav slide 1 in Amazing Grace from 0"));
        // The next slide, matched under the minimum match confidence, is held.
        m_controller->setLiveMinMatchConfidence(0.97);
        m_clock.setWallNow(m_clock.wallNow().addSecs(2));
        m_transcriber->queueLine(QStringLiteral("my chains are gone I have been set free"));
        QTRY_VERIFY2(logHas("lyric-follow: structure holds slide 2 in Amazing Grace"),
                     qPrintable(logTexts().join('\n')));
        QCOMPARE(engine->live().slideIndex(), 1);
        // A held slide is still reported, as a "slideVote" for slide 2 rather than a "slideMove".
        QCOMPARE(decisions.last().at(0).toString(), QStringLiteral("slideVote"));
        QCOMPARE(decisions.last().at(3).toInt(), 2);
        // Detection's own moves leave no take time; the operator's take is the time the
        // scorer learns the left slide's dwell from.
        QVERIFY(!m_controller->slideScorer()->pendingTake);
        engine->live().goLive(0, 2);
        // The take is stored in seconds since the epoch, hence the division. The -1.0 fallback
        // makes a missing take fail the comparison instead of reading an empty optional.
        QCOMPARE(m_controller->slideScorer()->pendingTake.value_or(-1.0),
                 double(m_clock.wallNow().toMSecsSinceEpoch()) / 1000.0);
        m_controller->stop();
    }

    void structureFollowOff()
    {
        QSettings().setValue(QStringLiteral("detection/structureFollow"), false);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(0, 0);
        m_controller->start();
        m_transcriber->queueLine(QStringLiteral("I once was lost but now am found"));
        QTRY_COMPARE(engine->live().slideIndex(), 1);
        // The slide still moved, so following heard lines does not depend on the scorer; only the
        // scorer and its log lines are absent.
        QVERIFY(!m_controller->slideScorer());
        QVERIFY(!logHas("lyric-follow: structure"));
        // Switched on mid-song: a scorer with a fresh belief.
        QSettings().setValue(QStringLiteral("detection/structureFollow"), true);
        m_controller->reloadStructureFollow();
        QVERIFY(m_controller->slideScorer());
        // No song is tied to the new scorer yet, even though Amazing Grace is live and already on
        // its second slide.
        QVERIFY(!m_controller->slideScorer()->songKey);
        m_controller->stop();
    }
};

// The test class is declared in this source and not in a header, so its moc output has to be
// included after it for the Q_OBJECT members to be defined.
QTEST_MAIN(TestLyricSound)
#include "tst_lyricsound.moc"

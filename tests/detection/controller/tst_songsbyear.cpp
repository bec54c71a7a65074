// Which song is live over a service heard by ear: the heard lines come from a scripted
// back-end and the room's scene from the audio it captures (a spoken voice, a sung chord).

#include "detection/controller/detectioncontroller.h"
#include "detection/lyrics/hymnpack.h"
#include "detectionlogtexts.h"
#include "engine/revozoruvengine.h"
#include "songcues.h"
#include "speech/audiosceneclassifier.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testbibles.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <cmath>

using namespace qiv;

namespace {

// The plan: the live song, the next one, and one further on.
const QStringList planTitles{"Amazing Grace", "It Is Well with My Soul", "Be Thou My Vision"};

} // namespace

class TestSongsByEar : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    QList<LibraryEntry> m_plan;
    double m_audioAt = 100; // the audio clock of the lines heard through the grammar

    test::TestTranscriber *transcriber() const
    {
        return static_cast<test::TestTranscriber *>(m_controller->transcriber());
    }

    // Six seconds of the room: a voice of uneven loudness, or a chord sung over; or
    // (speechSecond) the chord with one more second heard as speech, the scene still music.
    static constexpr int speechSecond = -1;
    void room(AudioScene scene) { room(int(scene)); }
    void room(int scene)
    {
        transcriber()->queueRoom(scene == int(AudioScene::churchSpeech));
        QTRY_COMPARE(int(m_controller->heardScene()),
                     scene == speechSecond ? int(AudioScene::worshipMusic) : scene);
        if (scene != speechSecond)
            return;
        transcriber()->queueRoom(true, 1);
        QTRY_COMPARE(m_controller->secondsSinceSpeechHeard(), 0);
        QCOMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
    }

    void hear(const QString &line)
    {
        m_clock.setWallNow(m_clock.wallNow().addSecs(4));
        m_controller->ingest(line);
    }

    // The room speaks a line between songs, then sings again ten seconds on.
    void speak(const char *line)
    {
        room(AudioScene::churchSpeech);
        hear(QString::fromLatin1(line));
        room(AudioScene::worshipMusic);
        m_audioAt += 10;
        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
    }

    int cueOf(const QString &title) const
    {
        const QList<Cue> &cues = m_fixture->engine()->runningOrder().cues();
        for (int i = 0; i < cues.size(); ++i)
            if (cues.at(i).title == title)
                return i;
        return -1;
    }

    const LibraryEntry &planned(int i) const { return m_plan.at(i); }

    // Puts a verse up: a scripture cue added at the end of the running order. Returns its index.
    int putUpVerse(const QString &reference)
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(test::textCue(reference, 1, CueKind::scripture));
        const int cue = int(engine->runningOrder().cues().size()) - 1;
        engine->live().goLive(cue, 0);
        return cue;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QIV-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_songsbyear"));
    }

    void init()
    {
        QSettings().clear();
        m_fixture = std::make_unique<test::EngineFixture>();
        RevozoruvEngine *engine = m_fixture->engine();
        m_plan.clear();
        QList<LibraryEntry> pack = loadHymnPack();
        pack.append(test::oneVerseSong(QStringLiteral("Once Was Lost"),
                         {"I once was lost but now am found", "Shepherd of the wandering sheep",
                          "Keep us in the narrow way"}));
        pack.append(test::oneVerseSong(QStringLiteral("Narrow Way"),
                         {"Keep us in the narrow way", "Lead us through the stormy night"}));
        for (const LibraryEntry &entry : std::as_const(pack)) {
            const LibraryEntry added = engine->songLibrary().add(entry);
            if (planTitles.contains(entry.title))
                m_plan.append(added);
        }
        std::sort(m_plan.begin(), m_plan.end(), [](const LibraryEntry &a, const LibraryEntry &b) {
            return planTitles.indexOf(a.title) < planTitles.indexOf(b.title);
        });
        QCOMPARE(m_plan.size(), planTitles.size());
        for (const LibraryEntry &song : std::as_const(m_plan))
            engine->addSongToPlan(song.id);
        m_controller = std::make_unique<DetectionController>(engine, nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        engine->live().goLive(cueOf(planTitles.at(0)), 0);
        m_controller->start();
    }

    void cleanup()
    {
        m_controller->stop();
        m_controller.reset();
        m_fixture.reset();
    }

    // What the room does while the first song is live and nothing should change it: the
    // song stays live.
    void liveSongStays_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QStringList>("lines");
        // Speech forced through the song grammar comes out as the next song's words.
        QTest::newRow("welcome") << int(AudioScene::churchSpeech)
                                 << QStringList{"good morning and welcome to our church family",
                                                "to it well it is with my it well my it is well",
                                                "when peace like a river attendeth my way",
                                                "it is well with my soul"};
        QTest::newRow("sermon") << int(AudioScene::churchSpeech)
                                << QStringList{"some of you are tired this morning",
                                               "we do not mine the grace of god",
                                               "be thou my vision o lord of my heart",
                                               "naught be all else to me save that thou art"};
        QTest::newRow("a single word") << int(AudioScene::worshipMusic) << QStringList{"the", "well"};
        QTest::newRow("the next song's words out of order while singing")
                << int(AudioScene::worshipMusic)
                << QStringList{"well my soul though trials come my way when sorrows roll"};
        QTest::newRow("a line of the live song another hymn holds")
                << int(AudioScene::worshipMusic) << QStringList{"I once was lost but now am found"};
        QTest::newRow("a line two library hymns share")
                << int(AudioScene::worshipMusic) << QStringList{"keep us in the narrow way"};
        QTest::newRow("one line of a later song")
                << int(AudioScene::worshipMusic) << QStringList{"be thou my vision o lord of my heart"};
        // Held to both songs' words, a line of the live song comes out as a later line of the
        // next one (a run on a loaded machine).
        QTest::newRow("a line of the live song heard as the next song's refrain")
                << int(AudioScene::worshipMusic)
                << QStringList{"amazing grace how sweet the sound", "that saved a wretch like me",
                               "thou taught to it is well it is well with my soul",
                               "was blind but now i see"};
    }

    void liveSongStays()
    {
        QFETCH(int, scene);
        QFETCH(QStringList, lines);
        RevozoruvEngine *engine = m_fixture->engine();
        room(scene);
        for (const QString &line : std::as_const(lines)) {
            hear(line);
            QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(0)));
        }
    }

    // The next song's first line sung after the live song's last verse takes it live on its
    // first slide, on that line; also after a heard verse was put up at the end of the running
    // order.
    void nextSongOnItsFirstLine_data()
    {
        QTest::addColumn<bool>("verseUp");
        QTest::addColumn<int>("line");
        QTest::newRow("after the song") << false << 0;
        QTest::newRow("after the song, its first line missed") << false << 1;
        QTest::newRow("after a verse put up") << true << 0;
    }

    void nextSongOnItsFirstLine()
    {
        QFETCH(bool, verseUp);
        QFETCH(int, line);
        RevozoruvEngine *engine = m_fixture->engine();
        // The live song's last verse.
        engine->live().goLive(cueOf(planTitles.at(0)), 3);
        room(AudioScene::worshipMusic);
        for (const QString &line : planned(0).sections.at(3).lines)
            hear(line);
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(0)));
        if (verseUp) {
            putUpVerse(QStringLiteral("John 3:16"));
        }
        hear(planned(1).sections.at(0).lines.at(line));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(1)));
        QCOMPARE(engine->live().slideIndex(), 0);
    }

    // The words the recogniser has heard so far of the line being sung.
    void hearRunning(const QString &words)
    {
        Q_EMIT transcriber()->partial(words);
    }

    // The next song of the plan goes live while its first line is still being sung, once
    // most of that line is heard, the room is heard singing and the lines heard before were
    // not the live song's; the line's end then keeps it.
    void nextSongInTheRunningLine_data()
    {
        QTest::addColumn<bool>("prayer"); // spoken after the live song
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("song"); // the plan's song live after the running line
        const int music = int(AudioScene::worshipMusic);
        QTest::newRow("most of its first line") << true << music << "when peace like a river attendeth" << 1;
        QTest::newRow("the live song still sung")
                << false << music << "when peace like a river attendeth" << 0;
        QTest::newRow("the room speaking") << true << int(AudioScene::churchSpeech)
                                           << "when peace like a river attendeth" << 0;
        QTest::newRow("three of its words") << true << music << "when peace like" << 0;
        QTest::newRow("a second heard as speech")
                << true << speechSecond << "when peace like a river attendeth" << 0;
        QTest::newRow("a song further on") << true << music << "be thou my vision o lord of my" << 0;
        QTest::newRow("a line of the live song too") << true << music << "i once was lost but now am" << 0;
    }

    void nextSongInTheRunningLine()
    {
        QFETCH(bool, prayer);
        QFETCH(int, scene);
        QFETCH(QString, running);
        QFETCH(int, song);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        for (const QString &line : planned(0).sections.at(0).lines)
            hear(line);
        if (prayer) {
            room(AudioScene::churchSpeech);
            hear(QStringLiteral("let us pray heavenly father we thank you for this day"));
            hear(QStringLiteral("be with those who are sick and those who mourn"));
        }
        room(scene);
        hearRunning(running);
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(song)));
        QCOMPARE(engine->live().slideIndex(), song == 0 ? 1 : 0);
        if (song == 0)
            return;
        hear(planned(1).sections.at(0).lines.at(0));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(1)));
        QCOMPARE(engine->live().slideIndex(), 0);
    }

    // After the refrain the verse after the furthest one sung is put up; a later verse begun
    // instead (verse 3 skipped) is put up while its first line is sung.
    void verseBegunAfterTheRefrain_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("slide");
        const int music = int(AudioScene::worshipMusic);
        QTest::newRow("verse 4 begun") << music << "and lord haste the day when my faith" << 4;
        QTest::newRow("verse 4's first four words") << music << "and lord haste the" << 4;
        QTest::newRow("the verse put up begun") << music << "my sin oh the bliss of this" << 3;
        QTest::newRow("a line other slides hold") << music << "it is well with my soul" << 3;
        QTest::newRow("the room speaking") << int(AudioScene::churchSpeech)
                                           << "and lord haste the day when my faith" << 3;
        // The scene still music, the line's start heard as a second of speech.
        QTest::newRow("verse 4 begun, a second heard as speech") << speechSecond << "and lord haste the" << 4;
    }

    void verseBegunAfterTheRefrain()
    {
        QFETCH(int, scene);
        QFETCH(QString, running);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(1));
        engine->live().goLive(song, 0);
        room(AudioScene::worshipMusic);
        for (const int section : {0, 1, 2, 1})
            for (const QString &line : planned(1).sections.at(section).lines)
                hear(line);
        QCOMPARE(engine->live().slideIndex(), 3);
        room(scene);
        hearRunning(running);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), slide);
        if (slide != 4)
            return;
        // The line heard whole and the verse sung on keep it; at its end the refrain follows.
        for (const QString &line : planned(1).sections.at(4).lines) {
            hear(line);
            if (line != planned(1).sections.at(4).lines.constLast())
                QCOMPARE(engine->live().slideIndex(), 4);
        }
        QCOMPARE(engine->live().slideIndex(), 1);
    }

    // The verse put up at the refrain's end, its first line heard only in the running line (the
    // final line lost between the recogniser's searches): other words running next do not
    // replace it, and a line it shares with the refrain and a later verse is the refrain's,
    // sung after it. It Is Well. (Heard from a whole service played into it.)
    void verseUpAfterTheRefrain_data()
    {
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<int>("slide");
        const QString firstLine = QStringLiteral("though satan should buffet though trials should come");
        QTest::newRow("its first line running, then another verse's words")
                << QStringList{firstLine, "the of this glorious"} << QStringList() << 2;
        QTest::newRow("another verse begun instead")
                << QStringList{"my sin oh the bliss of this"} << QStringList() << 3;
        QTest::newRow("its last line, then the refrain's line a later verse ends on")
                << QStringList{firstLine}
                << QStringList{"and hath shed his own blood for my soul",
                               "it is it is well with my it is with soul"}
                << 1;
    }

    void verseUpAfterTheRefrain()
    {
        QFETCH(QStringList, running);
        QFETCH(QStringList, heard);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(1));
        engine->live().goLive(song, 0);
        room(AudioScene::worshipMusic);
        for (const int section : {0, 1})
            for (const QString &line : planned(1).sections.at(section).lines)
                hear(line);
        QCOMPARE(engine->live().slideIndex(), 2);
        for (const QString &words : running)
            hearRunning(words);
        for (const QString &line : heard)
            hear(line);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), slide);
    }

    // A line heard through a song's grammar (the live and the next song's words) and what the
    // free language model heard of the same audio beside it, on the audio clock.
    void hearThroughGrammar(const QString &grammar, const QString &free, double acousticGain = 0,
                            bool freeFirst = false)
    {
        m_clock.setWallNow(m_clock.wallNow().addSecs(4));
        LineTiming timing;
        timing.start = m_audioAt;
        timing.end = m_audioAt + 3.5;
        timing.constrained = true;
        timing.acousticPerFrame = -30000 + acousticGain;
        LineTiming freeTiming = timing;
        freeTiming.constrained = false;
        freeTiming.acousticPerFrame = -30000;
        m_audioAt += 4;
        const auto giveFree = [&] {
            if (!free.isEmpty())
                Q_EMIT transcriber()->freeHeard(free, freeTiming, true);
        };
        if (freeFirst)
            giveFree();
        Q_EMIT transcriber()->finalTiming(timing);
        Q_EMIT transcriber()->finalText(grammar);
        if (!freeFirst)
            giveFree();
    }

    // The first verse of a song of the plan sung, each line heard through the grammar as sung.
    void singFirstVerse(int song)
    {
        for (const QString &line : planned(song).sections.at(0).lines)
            hearThroughGrammar(line, line);
    }

    // The plan's second song live at its first slide, or the cue that was live still up.
    void nextSongTakenAtItsStart(int wasLive, bool taken)
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(engine->live().cueIndex(), taken ? cueOf(planTitles.at(1)) : wasLive);
        if (taken)
            QCOMPARE(engine->live().slideIndex(), 0);
    }

    // The room says a line, then sings on.
    void speakThenSing(const QString &line)
    {
        room(AudioScene::churchSpeech);
        hear(line);
        room(AudioScene::worshipMusic);
    }

    // Words a grammar decode returns are always its own: a song other than the live one goes
    // live only where the free language model heard it too (or the grammar's path fits the
    // audio clearly better), and the next song while the live one is still sung only on two
    // such lines. Amazing Grace live, It Is Well next.
    void grammarWordsAlone_data()
    {
        QTest::addColumn<bool>("lastSlide"); // the live song's last verse up and sung
        QTest::addColumn<double>("pause");   // seconds of quiet before the lines
        QTest::addColumn<int>("speech");     // seconds heard as speech before them, in a row
        QTest::addColumn<QStringList>("grammar");
        QTest::addColumn<QStringList>("free");
        QTest::addColumn<double>("acousticGain");
        QTest::addColumn<bool>("freeFirst");
        QTest::addColumn<int>("song"); // of the plan, live after the lines
        const QString next1 = QStringLiteral("when peace like a river attendeth my way");
        const QString next2 = QStringLiteral("when sorrows like sea billows roll");
        QTest::newRow("the next song's words, the free model the live song's")
                << false << 0.0 << 0 << QStringList{next1} << QStringList{"twas grace that taught my heart to fear"}
                << 0.0 << false << 0;
        QTest::newRow("the next song's words, the free model unrelated words")
                << false << 0.0 << 0 << QStringList{next1, next2}
                << QStringList{"the organ plays a little while longer", "and so on in the morning"} << 0.0
                << false << 0;
        QTest::newRow("the next song's refrain in the live song's line")
                << false << 0.0 << 0 << QStringList{"thou taught to it is well it is well with my soul"}
                << QStringList{"grace that taught my heart to fear"} << 0.0 << false << 0;
        QTest::newRow("both agree on one line while the live song is sung")
                << false << 0.0 << 0 << QStringList{next1} << QStringList{next1} << 0.0 << false << 0;
        QTest::newRow("both agree on two lines while the live song is sung")
                << false << 0.0 << 0 << QStringList{next1, next2} << QStringList{next1, next2} << 0.0 << false << 1;
        QTest::newRow("both agree after the live song's last slide")
                << true << 0.0 << 0 << QStringList{next1} << QStringList{next1} << 0.0 << false << 1;
        QTest::newRow("both agree after its last slide, the free line first")
                << true << 0.0 << 0 << QStringList{next1} << QStringList{next1} << 0.0 << true << 1;
        QTest::newRow("both agree after a pause") << false << 8.0 << 0 << QStringList{next1}
                                                  << QStringList{next1} << 0.0 << false << 1;
        QTest::newRow("after its last slide, the grammar alone")
                << true << 0.0 << 0 << QStringList{next1} << QStringList{"we even peace in the liver"} << 0.0
                << false << 0;
        QTest::newRow("after its last slide, the grammar's path clearly the better fit")
                << true << 0.0 << 0 << QStringList{next1} << QStringList{"we even peace in the liver"} << 6000.0
                << false << 1;
        QTest::newRow("after its last slide, the grammar's path a little better")
                << true << 0.0 << 0 << QStringList{next1} << QStringList{"we even peace in the liver"} << 2000.0
                << false << 0;
        QTest::newRow("after its last slide, the free model another line of it than the grammar")
                << true << 2.0 << 0 << QStringList{"when like a river my way sorrows sea billows"}
                << QStringList{"when like sea billows"} << 0.0 << false << 0;
        // The free line just before it scored other audio.
        QTest::newRow("after its last slide, the grammar's path clearly better, no free line of its audio")
                << true << 0.0 << 0 << QStringList{next1} << QStringList{QString()} << 6000.0 << false << 0;
        // Sung lines that fit no song are no pause.
        QTest::newRow("the grammar's path clearly better after lines that fit nothing")
                << false << 0.0 << 0
                << QStringList{"the organ plays a little while longer today",
                               "and so on in the morning light again", next1}
                << QStringList{"the organ plays a little while longer today",
                               "and so on in the morning light again", "we even peace in the liver"}
                << 6000.0 << false << 0;
        QTest::newRow("a later song's two lines, the free model the live song's")
                << false << 0.0 << 0
                << QStringList{"be thou my vision o lord of my heart", "naught be all else to me save that thou art"}
                << QStringList{"amazing grace how sweet the sound", "that saved a wretch like me"} << 0.0
                << false << 0;
        // A verse sung by voices alone has seconds that sound like speech between its lines.
        QTest::newRow("two seconds heard as speech, the grammar's path clearly better")
                << false << 0.0 << 2 << QStringList{next1} << QStringList{"we even peace in the liver"}
                << 6000.0 << false << 0;
        QTest::newRow("speech between, the grammar's path clearly better")
                << false << 0.0 << 3 << QStringList{next1} << QStringList{"we even peace in the liver"}
                << 6000.0 << false << 1;
    }

    void grammarWordsAlone()
    {
        QFETCH(bool, lastSlide);
        QFETCH(double, pause);
        QFETCH(int, speech);
        QFETCH(QStringList, grammar);
        QFETCH(QStringList, free);
        QFETCH(double, acousticGain);
        QFETCH(bool, freeFirst);
        QFETCH(int, song);
        RevozoruvEngine *engine = m_fixture->engine();
        const int live = cueOf(planTitles.at(0));
        const int verse = lastSlide ? 3 : 0;
        engine->live().goLive(live, verse);
        room(AudioScene::worshipMusic);
        const QStringList sung = planned(0).sections.at(verse).lines;
        for (const QString &line : sung.mid(0, lastSlide ? sung.size() : 2))
            hearThroughGrammar(line, line);
        QCOMPARE(engine->live().slideIndex(), verse);
        m_audioAt += pause;
        m_clock.setWallNow(m_clock.wallNow().addMSecs(qint64(pause * 1000)));
        if (speech > 0) {
            // The singing again: three seconds of it bring the scene back after a speech run.
            // The speech is waited for first: the singing before it counts up through three
            // seconds too, and under load it may still be coming in.
            transcriber()->queueRoom(true, speech);
            QTRY_COMPARE(m_controller->secondsSinceSpeechHeard(), 0);
            transcriber()->queueRoom(false, 3);
            QTRY_COMPARE(m_controller->secondsSinceSpeechHeard(), 3);
            // The turn is counted on the capture thread and told to the controller after it.
            QTRY_COMPARE(m_controller->heardScene(), AudioScene::worshipMusic);
        }
        for (qsizetype i = 0; i < grammar.size(); ++i)
            hearThroughGrammar(grammar.at(i), free.value(i), acousticGain, freeFirst);
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(song)));
        if (song != 0)
            QCOMPARE(engine->live().slideIndex(), 0);
    }

    // The grammar's words alone (the free model hearing other words under the singing) take
    // the plan's next song once the scorer confirms it (right after a spoken line, once two of
    // its lines came in their order), unless a song being followed is live; the first slide is
    // the one the words tell, else the first verse. Amazing Grace live and sung, It Is Well next.
    void nextSongOnTheGrammarAlone_data()
    {
        QTest::addColumn<QString>("before"); // what is live when the next song is sung
        QTest::addColumn<QStringList>("grammar");
        QTest::addColumn<double>("acousticGain"); // of the grammar's path over the free model's
        QTest::addColumn<int>("song"); // of the plan, live after the lines; -1: what was live
        QTest::addColumn<int>("slide");
        const QStringList verse1{"when peace like a river attendeth my way",
                                 "when sorrows like sea billows roll"};
        const QStringList verse2{"though satan should buffet though trials should come",
                                 "let this blest assurance control"};
        const QStringList commonWords{"it is well it is well with my soul", "part the is to the and i it no"};
        QTest::newRow("a reading live") << "reading" << verse1 << 0.0 << 1 << 0;
        QTest::newRow("nothing live") << "nothing" << verse1 << 0.0 << 1 << 0;
        QTest::newRow("a reading live, the second verse sung") << "reading" << verse2 << 0.0 << 1 << 2;
        QTest::newRow("the live song's last slide sung") << "last slide" << verse1 << 0.0 << 1 << 0;
        QTest::newRow("the live song still sung") << "song" << verse1 << 0.0 << -1 << 1;
        QTest::newRow("the live song sung, then a prayer") << "prayer" << verse1 << 0.0 << 1 << 0;
        QTest::newRow("a reading live, a line of common words") << "reading" << commonWords << 0.0 << 1 << 0;
        // The reading heard again through the grammar at a turn to music.
        QTest::newRow("a reading live, the grammar's path the worse fit")
                << "reading" << verse1 << -6000.0 << -1 << 0;
        // A verse named and quoted, the quote heard as music: the grammar gives lines from all
        // over the song. Sung right after the speech, the song's lines come in their order.
        const QStringList scattered{"and lord haste the day when my faith shall be sight",
                                    "though satan should buffet though trials should come",
                                    "when peace like a river attendeth my way"};
        QTest::newRow("a verse quoted, lines from all over the song")
                << "quote" << scattered << 0.0 << -1 << 0;
        QTest::newRow("a verse quoted, then the song sung") << "quote" << verse1 << 0.0 << 1 << 0;
    }

    void nextSongOnTheGrammarAlone()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, grammar);
        QFETCH(double, acousticGain);
        QFETCH(int, song);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int live = cueOf(planTitles.at(0));
        const int verse = before == QLatin1String("last slide") ? 3 : 0;
        engine->live().goLive(live, verse);
        room(AudioScene::worshipMusic);
        const QStringList sung = planned(0).sections.at(verse).lines;
        for (const QString &line : sung)
            hearThroughGrammar(line, line);
        if (before == QLatin1String("reading") || before == QLatin1String("quote")) {
            putUpVerse(QStringLiteral("John 3:16"));
        } else if (before == QLatin1String("nothing")) {
            engine->clear();
            QCOMPARE(engine->live().cueIndex(), -1);
        } else if (before == QLatin1String("prayer")) {
            room(AudioScene::churchSpeech);
            hear(QStringLiteral("let us pray heavenly father we thank you for this day"));
            room(AudioScene::worshipMusic);
        }
        if (before == QLatin1String("quote")) {
            room(AudioScene::churchSpeech);
            hear(QStringLiteral("romans five and eight says but god commendeth his love toward us"));
            room(AudioScene::worshipMusic);
        }
        const int wasLive = engine->live().cueIndex();
        // Sung straight after the quote; else after an introduction.
        const int gap = before == QLatin1String("quote") ? 0 : 8;
        m_audioAt += gap;
        m_clock.setWallNow(m_clock.wallNow().addSecs(gap));
        for (const QString &line : grammar)
            hearThroughGrammar(line, QStringLiteral("we even peace in the liver"), acousticGain);
        QCOMPARE(engine->live().cueIndex(), song < 0 ? wasLive : cueOf(planTitles.at(song)));
        QCOMPARE(engine->live().slideIndex(), slide);
    }

    // The refrain written once before the live verse is where the song goes on to: once the
    // verse was sung through, a line of the refrain's words heard at a middling match moves
    // there as to a next slide, and that line does not count as one of the refrain's own.
    // Before, a move back needed a strong match, and a choir's refrain left the verse up.
    // It Is Well, verse 3 skipped. (Heard from a whole service played into it.)
    void refrainAfterAVerseSungThrough_data()
    {
        QTest::addColumn<int>("verseLines"); // lines of verse 2 heard before
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("slide"); // live after the line
        QTest::addColumn<QStringList>("then");
        QTest::addColumn<QList<int>>("slides"); // live after each of them
        const QString misheardLast = QStringLiteral("thou hast me say it is well it well my soul it well my soul");
        const QString refrain1 = QStringLiteral("it is it is well with my it is with soul");
        const QString refrain2 = QStringLiteral("it is well it is well with my soul");
        const QString verse4 = QStringLiteral("and lord haste the day when my faith shall be sight");
        QTest::newRow("its last line heard as the refrain's words")
                << 3 << misheardLast << 1 << QStringList{refrain1, refrain2, verse4} << QList<int>{1, 3, 4};
        QTest::newRow("the verse begun") << 1 << misheardLast << 2 << QStringList() << QList<int>();
        QTest::newRow("half the verse heard") << 2 << misheardLast << 2 << QStringList() << QList<int>();
    }

    void refrainAfterAVerseSungThrough()
    {
        QFETCH(int, verseLines);
        QFETCH(QString, line);
        QFETCH(int, slide);
        QFETCH(QStringList, then);
        QFETCH(QList<int>, slides);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(1));
        engine->live().goLive(song, 0);
        room(AudioScene::worshipMusic);
        for (const int section : {0, 1})
            for (const QString &sung : planned(1).sections.at(section).lines)
                hear(sung);
        QCOMPARE(engine->live().slideIndex(), 2);
        for (const QString &sung : planned(1).sections.at(2).lines.mid(0, verseLines))
            hear(sung);
        QCOMPARE(engine->live().slideIndex(), 2);
        hear(line);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), slide);
        for (qsizetype i = 0; i < then.size(); ++i) {
            hear(then.at(i));
            QCOMPARE(engine->live().slideIndex(), slides.at(i));
        }
    }

    // The plan's next song follows from the last song sung and followed, not from a song put
    // up that nobody sang: the first song made ready before a verse went up, or a song taken by
    // mistake. The free model hears other words under the singing.
    void nextSongFromWhatWasSung_data()
    {
        QTest::addColumn<bool>("firstSung"); // Amazing Grace sung before the change
        QTest::addColumn<QString>("upInstead"); // a verse, or a song of the plan, up unsung
        QTest::addColumn<bool>("unheard"); // the first song up while six lines fit nothing
        QTest::addColumn<int>("song"); // of the plan, sung and then live; -1: the verse stays
        QTest::addColumn<int>("singingSeconds"); // the room sings, nothing heard, before the change
        QTest::newRow("the first song made ready, a verse up") << false << "verse" << false << 0 << 0;
        QTest::newRow("the first song sung, a later song taken by mistake")
                << true << "Be Thou My Vision" << false << 1 << 0;
        QTest::newRow("the first song sung, a verse up") << true << "verse" << false << 1 << 0;
        // A room the recogniser does not hear: the grammar's words of the song left up unfollowed
        // are not its singing.
        QTest::newRow("the first song up unheard, a verse up") << false << "verse" << true << -1 << 0;
        // The first song was up through its singing, none of it heard: the plan goes on after it.
        QTest::newRow("the first song up through half a minute of singing, a verse up")
                << false << "verse" << false << 1 << 40;
    }

    void nextSongFromWhatWasSung()
    {
        QFETCH(bool, firstSung);
        QFETCH(QString, upInstead);
        QFETCH(bool, unheard);
        QFETCH(int, song);
        QFETCH(int, singingSeconds);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        m_clock.setWallNow(m_clock.wallNow().addSecs(singingSeconds));
        if (firstSung)
            for (const QString &line : planned(0).sections.at(0).lines)
                hearThroughGrammar(line, line);
        for (int i = 0; unheard && i < 6; ++i)
            hearThroughGrammar(QStringLiteral("when the and when who"), QStringLiteral("and one"));
        if (upInstead == QLatin1String("verse")) {
            putUpVerse(QStringLiteral("Psalm 100:4"));
        } else {
            engine->live().goLive(cueOf(upInstead), 0);
        }
        m_audioAt += 8;
        m_clock.setWallNow(m_clock.wallNow().addSecs(8));
        const int wasLive = engine->live().cueIndex();
        for (const QString &line : planned(std::max(song, 0)).sections.at(0).lines.mid(0, 2))
            hearThroughGrammar(line, QStringLiteral("we even peace in the liver"));
        QCOMPARE(engine->live().cueIndex(), song < 0 ? wasLive : cueOf(planTitles.at(song)));
        QCOMPARE(engine->live().slideIndex(), 0);
    }

    // A song made ready before the service leaves its first slide only once two of its lines
    // came in its order: a psalm read by several voices together is heard as music, and forced
    // through the song's grammar it gives lines of all over the song. (Heard from a whole
    // service played into it.)
    void readySongLeavesItsFirstSlideOnItsLinesInOrder_data()
    {
        QTest::addColumn<QStringList>("lines"); // of Amazing Grace, made ready, heard in turn
        QTest::addColumn<QList<int>>("slides");  // live after each
        QTest::newRow("a reading heard as music, lines of all over the song")
                << QStringList{"twas grace that taught my heart to fear",
                               "the lord has promised good to me",
                               "through many dangers toils and snares"}
                << QList<int>{0, 0, 0};
        // A few words of a line, though no line, say the stretch began right after the speech.
        QTest::newRow("a reading heard as music, the first of its lines a few words")
                << QStringList{"grace that taught my", "and grace my fears relieved"} << QList<int>{0, 0};
        QTest::newRow("the room begins at the second verse")
                << QStringList{"twas grace that taught my heart to fear", "and grace my fears relieved"}
                << QList<int>{0, 1};
        QTest::newRow("the first verse sung, then the second")
                << QStringList{"amazing grace how sweet the sound", "that saved a wretch like me",
                               "i once was lost but now am found", "was blind but now i see",
                               "twas grace that taught my heart to fear"}
                << QList<int>{0, 0, 0, 1, 1};
    }

    void readySongLeavesItsFirstSlideOnItsLinesInOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, slides);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(0));
        QCOMPARE(engine->live().cueIndex(), song);
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("let us stand and read responsively from psalm one hundred"));
        room(AudioScene::worshipMusic);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            hearThroughGrammar(lines.at(i), QStringLiteral("make a joyful noise unto the lord"));
            QCOMPARE(engine->live().cueIndex(), song);
            QCOMPARE(engine->live().slideIndex(), slides.at(i));
        }
    }

    // Nor are those lines its singing: the speech after the reading does not end a song the
    // room has not begun, so one line of the next song, sung while the first one is, does not
    // take it.
    void readingHeardAsMusicDoesNotEndTheReadySong()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(0));
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("let us stand and read responsively from psalm one hundred"));
        room(AudioScene::worshipMusic);
        hearThroughGrammar(QStringLiteral("twas grace that taught my heart to fear"),
                           QStringLiteral("make a joyful noise unto the lord"));
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("and his truth endureth to all generations"));
        room(AudioScene::worshipMusic);
        m_audioAt += 8;
        m_clock.setWallNow(m_clock.wallNow().addSecs(8));
        hearThroughGrammar(QStringLiteral("when peace like a river attendeth my way"),
                           QStringLiteral("we even peace in the liver"), 6000);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), 0);
    }

    // A prayer after a verse, decoded again through the song's words at the room's turn to
    // music (a pause between its sentences heard as music), comes out as the next slide's
    // words: heard as speech, it moves no slide; sung after the turn, the same words do.
    void speechHeardAgainMovesNoSlide_data()
    {
        QTest::addColumn<bool>("heardAgain");
        QTest::addColumn<bool>("moved");
        QTest::newRow("the prayer decoded again") << true << false;
        QTest::newRow("sung after the turn") << false << true;
    }

    void speechHeardAgainMovesNoSlide()
    {
        QFETCH(bool, heardAgain);
        QFETCH(bool, moved);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(1));
        engine->live().goLive(song, 0);
        m_controller->setFollowMode(follow::follow);
        room(AudioScene::worshipMusic);
        singFirstVerse(1);
        const int before = engine->live().slideIndex();
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("let us pray father we come to you as we are"));
        room(AudioScene::worshipMusic);
        for (const QString &line : planned(1).sections.at(before + 1).lines.mid(0, 2)) {
            LineTiming timing;
            timing.start = m_audioAt;
            timing.end = m_audioAt + 3.5;
            timing.constrained = true;
            timing.acousticPerFrame = -30000;
            timing.heardAgain = heardAgain;
            m_audioAt += 4;
            m_clock.setWallNow(m_clock.wallNow().addMSecs(500));
            Q_EMIT transcriber()->finalTiming(timing);
            Q_EMIT transcriber()->finalText(line);
        }
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), moved ? before + 1 : before);
    }

    // A psalm read before the first hymn, made ready, is put up over it by detection. Once the
    // reading has stopped and the room sings, the song made ready goes back up at its first
    // slide, whatever the song's grammar makes of the singing; not while the psalm is still
    // heard, nor before the rest of it could have been read (voices reading together are heard
    // as singing, their words lost), nor over a verse the operator put up.
    void readySongBackAfterTheReading_data()
    {
        QTest::addColumn<QString>("free"); // the free model's line of the sung lines
        QTest::addColumn<bool>("byOperator"); // the psalm put up by the operator
        QTest::addColumn<int>("after"); // seconds from its first verse to the singing
        QTest::addColumn<bool>("back");
        QTest::newRow("the room sings")
                << QStringLiteral("we even peace in the liver") << false << 32 << true;
        QTest::newRow("the psalm still read")
                << QStringLiteral("serve the lord with gladness") << false << 32 << false;
        QTest::newRow("the rest of the psalm not yet read")
                << QStringLiteral("we even peace in the liver") << false << 12 << false;
        QTest::newRow("the operator's verse")
                << QStringLiteral("we even peace in the liver") << true << 32 << false;
    }

    void readySongBackAfterTheReading()
    {
        QFETCH(QString, free);
        QFETCH(bool, byOperator);
        QFETCH(int, after);
        QFETCH(bool, back);
        QString error;
        QVERIFY2(test::installTestBibles({QStringLiteral("kjv")}, &error), qPrintable(error));
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        // Listening begun again over the translation just installed.
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        m_controller->setClock(m_clock);
        m_controller->start();
        m_controller->setFollowMode(follow::follow);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(0));
        room(AudioScene::churchSpeech);
        if (byOperator) {
            putUpVerse(QStringLiteral("Psalms 100:1"));
        } else {
            hear(QStringLiteral("let us stand and read responsively from psalm one hundred"));
            hear(QStringLiteral("make a joyful noise unto the lord all ye lands"));
            QTRY_COMPARE(engine->runningOrder().cues().at(engine->live().cueIndex()).kind,
                         CueKind::scripture);
        }
        m_audioAt += after;
        m_clock.setWallNow(m_clock.wallNow().addSecs(after));
        room(AudioScene::worshipMusic);
        hearThroughGrammar(QStringLiteral("when peace like a river"), free);
        hearThroughGrammar(QStringLiteral("attendeth my way"), free);
        QCOMPARE(engine->live().cueIndex() == song, back);
        if (!back)
            return;
        QCOMPARE(engine->live().slideIndex(), 0);
        // The psalm's last verse still read under the first notes: offered, the song stays up.
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("and his truth endureth to all generations"));
        hear(QStringLiteral("for the lord is good his mercy is everlasting"));
        QCOMPARE(engine->live().cueIndex(), song);
    }

    // What the song's grammar listens for while the room sings: the live song and the next one
    // of the plan; with no song up, every song of the plan not sung yet (the next one may be
    // skipped or missed).
    void grammarHoldsTheSongsNotSungYet()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const auto holds = [this](int song) {
            const QStringList lines = transcriber()->biasSongLines();
            return lines.contains(planned(song).sections.at(0).lines.at(0));
        };
        room(AudioScene::worshipMusic);
        QVERIFY(holds(0) && holds(1) && !holds(2));
        for (const QString &line : planned(0).sections.at(0).lines)
            hearThroughGrammar(line, line);
        const int verse = putUpVerse(QStringLiteral("Romans 5:8"));
        QTRY_VERIFY(!holds(0) && holds(1) && holds(2));
        engine->live().goLive(cueOf(planTitles.at(1)), 0);
        for (const QString &line : planned(1).sections.at(0).lines)
            hearThroughGrammar(line, line);
        engine->live().goLive(verse, 0);
        QTRY_VERIFY(!holds(0) && !holds(1) && holds(2));
    }

    // Under a piano in a reverberant room the grammar gives a few words of a line at a time,
    // never a line, and of whichever songs it holds, whatever the room sings: its pieces through
    // a stretch of singing tell the song only where the plan leaves one to sing and no song
    // being sung is up, or where they are the plan's next song's and the room spoke after the
    // song before it.
    void songHeardInPieces_data()
    {
        QTest::addColumn<bool>("secondSung"); // It Is Well sung before the verse went up
        QTest::addColumn<QString>("live");     // "verse", or the song before it still up
        QTest::addColumn<bool>("spoke");       // the room spoke before the pieces
        QTest::addColumn<QStringList>("pieces"); // "|": the room speaks between
        QTest::addColumn<int>("song"); // of the plan, live after the pieces; -1: as was; -2: the
                                       // song as was, followed to another slide
        QTest::addColumn<int>("unheard"); // lines sung of the first song, 4 s each, none of
                                          // them heard; 0: its lines heard
        const QStringList vision{"be thou my vision", "naught be all else", "thou my best thought",
                                 "waking or sleeping thy", "be thou my wisdom"};
        const QStringList well{"peace like a", "sorrows like sea", "thou hast taught", "it is well",
                               "attendeth my way", "billows roll whatever"};
        QTest::newRow("the last song left, a verse up") << true << "verse" << true << vision << 2 << 0;
        QTest::newRow("two songs left, a verse up") << false << "verse" << true << vision << -1 << 0;
        QTest::newRow("the last song left, the song before it still sung")
                << true << "song" << false << vision << -1 << 0;
        QTest::newRow("the last song left, the room spoke after the song before it")
                << true << "song" << true << vision << 2 << 0;
        QTest::newRow("the next song, the room spoke after the song before it")
                << false << "song" << true << well << 1 << 0;
        QTest::newRow("the next song, the song before it still sung")
                << false << "song" << false << well << -1 << 0;
        QTest::newRow("the song after the next, the room spoke after the song before it")
                << false << "song" << true << vision << -1 << 0;
        QStringList shared = well;
        shared.insert(4, QStringLiteral("like me"));
        QTest::newRow("the next song, words both songs hold between its pieces")
                << false << "song" << true << shared << 1 << 0;
        QStringList liveLine = well;
        liveLine.insert(4, QStringLiteral("that saved a wretch like me"));
        QTest::newRow("the next song, a line of the song before it between its pieces")
                << false << "song" << true << liveLine << -2 << 0;
        QStringList spokenBetween = well;
        spokenBetween.insert(4, QStringLiteral("|"));
        QTest::newRow("the next song, the room spoke between its pieces")
                << false << "song" << true << spokenBetween << -1 << 0;
        // The recogniser did not hear the room: the first song was up through its singing with
        // no line of it heard.
        QTest::newRow("the next song, the room spoke after a song sung unheard")
                << false << "song" << true << well << 1 << 16;
        QTest::newRow("the next song, a song sung unheard, no speech after it")
                << false << "song" << false << well << -1 << 16;
        // A psalm read in unison is heard as music for half a minute while the song is up; a
        // hymn of two verses sung unheard lasts longer.
        QTest::newRow("the next song, the room spoke after half a minute unheard")
                << false << "song" << true << well << -1 << 9;
        QTest::newRow("the next song, the room spoke after two verses sung unheard")
                << false << "song" << true << well << 1 << 12;
        // Under a choir the grammar gives a piece of a line, then a word of it at a time.
        QTest::newRow("the next song, a piece of it and then words of it")
                << false << "song" << true
                << QStringList{"peace like a", "sorrows like sea", "thou hast taught", "well", "attendeth"}
                << 1 << 0;
        // The free model gives a word a second beside them: the room sings (see
        // nextSongInWordsSungSparsely).
        QTest::newRow("the next song, words of it alone")
                << false << "song" << true << QStringList{"well", "attendeth", "well", "billows"}
                << 1 << 0;
        QTest::newRow("the next song, a piece of it, the room spoke, then words of it")
                << false << "song" << true
                << QStringList{"peace like a", "sorrows like sea", "thou hast taught", "|", "well",
                               "attendeth", "well"}
                << -1 << 0;
    }

    void songHeardInPieces()
    {
        QFETCH(bool, secondSung);
        QFETCH(QString, live);
        QFETCH(bool, spoke);
        QFETCH(QStringList, pieces);
        QFETCH(int, song);
        QFETCH(int, unheard);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        if (unheard == 0) {
            singFirstVerse(0);
        }
        for (int i = 0; i < unheard; ++i)
            hearThroughGrammar(QStringLiteral("oh man is"), QStringLiteral("oh man is"));
        if (secondSung) {
            engine->live().goLive(cueOf(planTitles.at(1)), 0);
            singFirstVerse(1);
        }
        if (live == QLatin1String("verse")) {
            putUpVerse(QStringLiteral("Romans 5:8"));
        }
        if (spoke) {
            speakThenSing(QStringLiteral("let us stand and sing"));
        }
        m_audioAt += 10;
        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
        const int wasLive = engine->live().cueIndex();
        const int wasSlide = engine->live().slideIndex();
        for (const QString &piece : pieces) {
            if (piece == QLatin1String("|")) {
                m_clock.setWallNow(m_clock.wallNow().addSecs(1));
                room(AudioScene::churchSpeech);
                room(AudioScene::worshipMusic);
                continue;
            }
            hearThroughGrammar(piece, QStringLiteral("oh man is"));
        }
        QCOMPARE(engine->live().cueIndex(), song < 0 ? wasLive : cueOf(planTitles.at(song)));
        if (song != -2)
            QCOMPARE(engine->live().slideIndex(), song < 0 ? wasSlide : 0);
    }

    // Speech heard as music before the room sings gives the grammar's lines of a later verse:
    // where their paths fit their audio worse than the free model's lines of it, the song
    // taken on its pieces after them starts at its first slide, not at that verse.
    void songInPiecesStartsAtItsFirstSlide_data()
    {
        QTest::addColumn<double>("gain"); // of the grammar's paths over the free model's
        QTest::addColumn<bool>("firstSlide");
        QTest::newRow("the verse's lines fit worse") << -8000.0 << true;
        QTest::newRow("the verse's lines fit as well") << 0.0 << false;
    }

    void songInPiecesStartsAtItsFirstSlide()
    {
        QFETCH(double, gain);
        QFETCH(bool, firstSlide);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        singFirstVerse(0);
        engine->live().goLive(cueOf(planTitles.at(1)), 0);
        singFirstVerse(1);
        putUpVerse(QStringLiteral("Romans 5:8"));
        speakThenSing(QStringLiteral("let us stand and sing"));
        m_audioAt += 10;
        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
        const QStringList later = planned(2).sections.at(2).lines;
        // Pieces of its lines, as the grammar gives them over speech.
        const auto piece = [](const QString &line) {
            return line.split(QLatin1Char(' ')).mid(0, 4).join(QLatin1Char(' '));
        };
        hearThroughGrammar(piece(later.at(0)),
                           QStringLiteral("and the prophets saw the cost of it long before"), gain);
        hearThroughGrammar(piece(later.at(1)),
                           QStringLiteral("that is the welcome waiting for every one"), gain);
        hearThroughGrammar(QStringLiteral("vision"), QStringLiteral("oh"));
        hearThroughGrammar(QStringLiteral("heart"), QStringLiteral("oh"));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(2)));
        const QList<Slide> slides
                = engine->runningOrder().cues().at(cueOf(planTitles.at(2))).slides;
        const int shown = engine->live().slideIndex();
        QVERIFY(shown >= 0 && shown < slides.size());
        QCOMPARE(slides.at(shown).lines.contains(later.at(0)), !firstSlide);
        if (firstSlide)
            QCOMPARE(shown, 0);
    }

    // In a ringing room the grammar gives a word a line and the free model a word or two over
    // the same seconds: such words take the plan's next song, at its first slide, once no song
    // being sung is up; speech heard as music gives the free model words in plenty.
    void nextSongInWordsSungSparsely_data()
    {
        QTest::addColumn<QString>("live"); // "verse"; "song": Amazing Grace, the room spoke after
                                           // it; "sung": Amazing Grace, still sung
        QTest::addColumn<QString>("free"); // the free model's line beside each word, or one
                                           // per word split by "|" ("": none)
        QTest::addColumn<bool>("taken");
        QTest::newRow("a verse up, the free model a word a line") << "verse"
                                                                  << "oh" << true;
        QTest::newRow("the song before ended, the free model a word a line") << "song"
                                                                             << "oh" << true;
        QTest::newRow("the song before ended, the free model two words a line")
                << "song"
                << "one verse" << true;
        QTest::newRow("the song before ended, the free model a word and a half a second")
                << "song"
                << "when his feet and a" << true;
        QTest::newRow("the song before still sung") << "sung"
                                                    << "oh" << false;
        QTest::newRow("a verse up, the free model hearing speech")
                << "verse"
                << "and the prophets on possible long before" << false;
        QTest::newRow("the song before ended, the free model silent") << "song"
                                                                      << "" << false;
        // Its lines before and after a word, none over it: it heard no words there.
        QTest::newRow("the song before ended, the free model silent over every other word")
                << "song"
                << "|oh||oh|" << true;
    }

    void nextSongInWordsSungSparsely()
    {
        QFETCH(QString, live);
        QFETCH(QString, free);
        QFETCH(bool, taken);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        singFirstVerse(0);
        if (live == QLatin1String("verse"))
            putUpVerse(QStringLiteral("Romans 5:8"));
        if (live != QLatin1String("sung")) {
            speakThenSing(QStringLiteral("let us stand and sing"));
        }
        m_audioAt += 10;
        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
        const int wasLive = engine->live().cueIndex();
        const QStringList words{"well", "attendeth", "well", "billows", "sorrows"};
        const QStringList frees = free.contains(QLatin1Char('|')) ? free.split(QLatin1Char('|'))
                                                                  : QStringList(words.size(), free);
        for (qsizetype i = 0; i < words.size(); ++i)
            hearThroughGrammar(words.at(i), frees.at(i));
        nextSongTakenAtItsStart(wasLive, taken);
    }

    // The scene turns to music a few seconds after the room began to sing: pieces of the next
    // song's lines in those seconds count once the free model's words over them are few, as
    // sung; over speech heard as music it gives words in plenty.
    void nextSongInPiecesRightAfterSpeech_data()
    {
        QTest::addColumn<QStringList>("free"); // the free model's line beside each piece
        QTest::addColumn<bool>("taken");
        QTest::newRow("the free model a word a line") << QStringList{"oh", "oh", "oh"} << true;
        QTest::newRow("the free model hearing speech first")
                << QStringList{"and the prophets saw the cost of it long", "oh", "oh"} << false;
        // Its lines before and after the first, none over it: no speech there.
        QTest::newRow("the free model silent over the first")
                << QStringList{"", "oh", "oh"} << true;
    }

    void nextSongInPiecesRightAfterSpeech()
    {
        QFETCH(QStringList, free);
        QFETCH(bool, taken);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        singFirstVerse(0);
        // A prayer: the first song's lines are half a minute old when the room sings again, its
        // first piece heard while the scene is still speech.
        m_audioAt += 30;
        m_clock.setWallNow(m_clock.wallNow().addSecs(30));
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("let us stand and sing"));
        hearThroughGrammar(QStringLiteral("peace like a"), QStringLiteral("oh"));
        room(AudioScene::worshipMusic);
        const int wasLive = engine->live().cueIndex();
        const QStringList pieces{"sorrows like sea", "thou hast taught", "attendeth my way"};
        for (qsizetype i = 0; i < pieces.size(); ++i)
            hearThroughGrammar(pieces.at(i), free.at(i));
        nextSongTakenAtItsStart(wasLive, taken);
    }

    // The free model's line of a word comes after it: the third word of the next song takes it
    // as soon as that line shows the room sang it, not at the next line the grammar gives.
    void nextSongOnTheFreeLineOfItsLastPiece_data()
    {
        QTest::addColumn<QString>("lastFree"); // the free model's line beside the third word
        QTest::addColumn<bool>("taken");
        QTest::newRow("a word a line") << "oh" << true;
        QTest::newRow("speech heard as music")
                << "and the prophets saw the cost of it long before" << false;
    }

    void nextSongOnTheFreeLineOfItsLastPiece()
    {
        QFETCH(QString, lastFree);
        QFETCH(bool, taken);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        singFirstVerse(0);
        speakThenSing(QStringLiteral("let us stand and sing"));
        m_audioAt += 10;
        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
        const int wasLive = engine->live().cueIndex();
        hearThroughGrammar(QStringLiteral("well"), QStringLiteral("oh"));
        hearThroughGrammar(QStringLiteral("attendeth"), QStringLiteral("oh"));
        hearThroughGrammar(QStringLiteral("billows"), lastFree);
        nextSongTakenAtItsStart(wasLive, taken);
    }

    // Two pieces of the next song's lines, lines apart, take it where their paths fit the audio
    // as well as the free model's lines of it; speech heard as music before the room sings gives
    // pieces that fit worse. Amazing Grace sung and the room spoke, It Is Well next.
    void nextSongInTwoPieces_data()
    {
        QTest::addColumn<double>("firstGain"); // the grammar's score per frame over the free line's
        QTest::addColumn<double>("secondGain");
        QTest::addColumn<int>("apart"); // seconds from the first piece to the second
        QTest::addColumn<bool>("taken");
        QTest::newRow("both as well as the free model") << 0.0 << 0.0 << 8 << true;
        QTest::newRow("both better") << 3000.0 << 3000.0 << 8 << true;
        QTest::newRow("the first fits worse") << -6000.0 << 3000.0 << 8 << false;
        QTest::newRow("the second fits worse") << 3000.0 << -6000.0 << 8 << true;
        QTest::newRow("both worse") << -6000.0 << -6000.0 << 8 << false;
        QTest::newRow("within one line") << 3000.0 << 3000.0 << 4 << false;
    }

    void nextSongInTwoPieces()
    {
        QFETCH(double, firstGain);
        QFETCH(double, secondGain);
        QFETCH(int, apart);
        QFETCH(bool, taken);
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        singFirstVerse(0);
        speakThenSing(QStringLiteral("let us stand and sing"));
        // The lock on the song before is released by then.
        m_audioAt += 20;
        m_clock.setWallNow(m_clock.wallNow().addSecs(20));
        const int wasLive = engine->live().cueIndex();
        // A word with the free model's words many beside it is no piece, but the scorer weighs it.
        hearThroughGrammar(QStringLiteral("peace"), QStringLiteral("oh man is so we are here"));
        hearThroughGrammar(QStringLiteral("sorrows like sea"), QStringLiteral("oh man is"), firstGain);
        m_audioAt += apart - 4;
        m_clock.setWallNow(m_clock.wallNow().addSecs(apart - 4));
        hearThroughGrammar(QStringLiteral("thou hast taught"), QStringLiteral("oh man is"), secondGain);
        QCOMPARE(engine->live().cueIndex(), taken ? cueOf(planTitles.at(1)) : wasLive);
    }

    // A room whose singing the recogniser does not hear, three hymns with speech between: each
    // song taken on its pieces once the one before has ended is timed as sung from its take,
    // and so ends with the speech after it too, and the next one goes up on its pieces. Before
    // the first hymn a psalm read in unison is heard as half a minute of music while it is up.
    void songsSungUnheardOneAfterAnother()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const auto singUnheard = [this] {
            for (int i = 0; i < 16; ++i)
                hearThroughGrammar(QStringLiteral("oh man is"), QStringLiteral("oh man is"));
        };
        room(AudioScene::churchSpeech);
        hear(QStringLiteral("good morning and welcome"));
        room(AudioScene::worshipMusic);
        for (int i = 0; i < 9; ++i)
            hearThroughGrammar(QStringLiteral("oh man is"), QStringLiteral("oh man is"));
        speak("let us stand and sing");
        singUnheard();
        speak("let us pray");
        for (const char *piece : {"peace like a", "sorrows like sea", "thou hast taught", "it is well"})
            hearThroughGrammar(QString::fromLatin1(piece), QStringLiteral("oh man is"));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(1)));
        singUnheard();
        speak("hear the word of the lord");
        for (const char *piece : {"be thou my vision", "naught be all else", "thou my best thought",
                                  "waking or sleeping thy"})
            hearThroughGrammar(QString::fromLatin1(piece), QStringLiteral("oh man is"));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(2)));
    }

    // The first song put up again by the operator once the plan's last song was sung (a second
    // service, listening left on; the organ plays on from the last song into the next service):
    // the songs after it are sung, and taken, again, a song passed over the first time too, and
    // a song up the first time while the room sang lines of nothing (a sermon in a ringing room
    // heard as music).
    void planSungAgain_data()
    {
        QTest::addColumn<bool>("passedOver"); // the plan's second song not sung the first time
        QTest::addColumn<bool>("unfitUnder"); // lines of no song heard under it the first time
        QTest::newRow("the plan sung through") << false << false;
        QTest::newRow("its second song passed over") << true << false;
        QTest::newRow("lines of no song under its second song") << false << true;
    }

    void planSungAgain()
    {
        QFETCH(bool, passedOver);
        QFETCH(bool, unfitUnder);
        RevozoruvEngine *engine = m_fixture->engine();
        const auto sing = [this](int song) {
            for (const QString &line : planned(song).sections.at(0).lines)
                hearThroughGrammar(line, line);
        };
        // The grammar's words alone: they take only the song the plan expects.
        const auto singHeardByTheGrammarOnly = [this](int song) {
            for (const QString &line : planned(song).sections.at(0).lines.mid(0, 2))
                hearThroughGrammar(line, QStringLiteral("we even peace in the liver"));
        };
        room(AudioScene::worshipMusic);
        for (int song = 0; song < planTitles.size(); ++song) {
            if (passedOver && song == 1)
                continue;
            if (song > 0)
                speak("let us stand and sing");
            // The song after one passed over is put up by hand.
            if (passedOver && song == 2)
                engine->live().goLive(cueOf(planTitles.at(song)), 0);
            sing(song);
            QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(song)));
            if (unfitUnder && song == 1) {
                for (int i = 0; i < 8; ++i)
                    hearThroughGrammar(QStringLiteral("and we see the man who is here"),
                                       QStringLiteral("and we see the man who is here"));
            }
        }
        m_audioAt += 40;
        m_clock.setWallNow(m_clock.wallNow().addSecs(40));
        engine->live().goLive(cueOf(planTitles.at(0)), 0);
        sing(0);
        for (int song = 1; song < planTitles.size(); ++song) {
            speak("let us pray");
            singHeardByTheGrammarOnly(song);
            QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(song)));
            QCOMPARE(engine->live().slideIndex(), 0);
            sing(song);
        }
    }

    // The running line through the grammar while the room sings again after the prayer: the
    // next song goes up on it where the grammar's path so far fits clearly better than the free
    // model's running words of the same utterance (both say how well their path fits), not on
    // other audio's fit, and while the live song may still be sung its growing words are one
    // line of the next song, not two. Amazing Grace live, It Is Well next.
    void nextSongInTheRunningLineByItsFit_data()
    {
        QTest::addColumn<bool>("prayer");
        QTest::addColumn<QStringList>("running"); // the grammar's running words, as they grow
        QTest::addColumn<double>("acousticGain");
        QTest::addColumn<double>("freeFrom"); // the free running words' utterance, from the grammar's
        QTest::addColumn<int>("song");        // of the plan, live after the running words
        const QStringList first{"when peace like a river", "when peace like a river attendeth my way"};
        const QStringList two{"when sorrows like sea billows roll",
                              "when sorrows like sea billows roll whatever my lot thou hast taught me to say"};
        QTest::newRow("clearly the better fit") << true << first << 6000.0 << 0.0 << 1;
        QTest::newRow("a little the better fit") << true << first << 2000.0 << 0.0 << 0;
        QTest::newRow("no fit given") << true << first << 30000.0 << 0.0 << 0;
        QTest::newRow("the free words of the utterance before") << true << first << 6000.0 << -4.0 << 0;
        QTest::newRow("the live song may still be sung") << false << first << 6000.0 << 0.0 << 0;
        QTest::newRow("one utterance's words through two lines, the live song may still be sung")
                << false << two << 6000.0 << 0.0 << 0;
    }

    void nextSongInTheRunningLineByItsFit()
    {
        QFETCH(bool, prayer);
        QFETCH(QStringList, running);
        QFETCH(double, acousticGain);
        QFETCH(double, freeFrom);
        QFETCH(int, song);
        RevozoruvEngine *engine = m_fixture->engine();
        const int live = cueOf(planTitles.at(0));
        room(AudioScene::worshipMusic);
        const QStringList verse = planned(0).sections.at(0).lines;
        for (const QString &line : verse)
            hearThroughGrammar(line, line);
        if (prayer) {
            room(AudioScene::churchSpeech);
            hear(QStringLiteral("let us pray heavenly father we thank you for this day"));
            hear(QStringLiteral("be with those who are sick and those who mourn"));
        } else {
            // A line that fits no song: the live one is no longer followed line by line.
            hearThroughGrammar(QStringLiteral("the organ plays a little while longer today"),
                               QStringLiteral("the organ plays a little while longer today"));
        }
        room(AudioScene::worshipMusic);
        QCOMPARE(engine->live().cueIndex(), live);
        m_clock.setWallNow(m_clock.wallNow().addSecs(3));
        LineTiming timing;
        timing.start = m_audioAt;
        timing.constrained = true;
        timing.acousticPerFrame = std::min(0.0, -30000 + acousticGain);
        LineTiming freeTiming;
        freeTiming.start = m_audioAt + freeFrom;
        freeTiming.acousticPerFrame = -30000;
        for (const QString &words : running) {
            m_clock.setWallNow(m_clock.wallNow().addMSecs(600));
            Q_EMIT transcriber()->freeHeard(QStringLiteral("we even peace in the liver"), freeTiming, false);
            Q_EMIT transcriber()->partialTiming(timing);
            Q_EMIT transcriber()->partial(words);
        }
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(song)));
        if (song != 0)
            QCOMPARE(engine->live().slideIndex(), 0);
    }

    // A song further on in the plan is taken on two of its lines, not on one.
    void laterSongOnTwoLines()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        const QStringList verse = planned(2).sections.at(1).lines;
        hear(verse.at(0));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(0)));
        hear(verse.at(1));
        QCOMPARE(engine->live().cueIndex(), cueOf(planTitles.at(2)));
        QCOMPARE(engine->live().slideIndex(), 1);
    }

    // A slide sung to its last line gives way to the slide sung after it, while the room
    // sings and follow mode moves: It Is Well, its refrain written once after verse 1.
    void slideSungToItsEnd_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<QList<int>>("sections"); // sung whole, in this order
        QTest::addColumn<QStringList>("more");    // then these lines
        QTest::addColumn<int>("slide");
        const int music = int(AudioScene::worshipMusic);
        const follow::Mode follow = follow::follow;
        QTest::newRow("a verse, on to the refrain") << music << follow << QList<int>{0} << QStringList() << 1;
        QTest::newRow("the refrain, on to the next verse")
                << music << follow << QList<int>{0, 1} << QStringList() << 2;
        QTest::newRow("a later verse, back to the refrain")
                << music << follow << QList<int>{0, 1, 2} << QStringList() << 1;
        QTest::newRow("the refrain again, on to the verse after the furthest")
                << music << follow << QList<int>{0, 1, 2, 1} << QStringList() << 3;
        QTest::newRow("the recogniser running ahead into the refrain")
                << music << follow << QList<int>()
                << QStringList{"when peace like a river attendeth my way",
                               "when sorrows like sea billows roll",
                               "it is well it is well with my soul it is well"}
                << 1;
        QTest::newRow("a verse's last line misheard, the refrain heard after it")
                << music << follow << QList<int>{0, 1, 2, 1}
                << QStringList{"and lord haste the day when my faith shall be sight",
                               "the clouds be rolled back as a scroll",
                               "the trump shall resound and the lord shall descend",
                               "heed nor empty praise mine now always",
                               "it is it is well with my it is well with"}
                << 1;
        // (Heard from a whole service played into it.)
        QTest::newRow("a verse's last three lines heard as other verses' words")
                << music << follow << QList<int>{0, 1, 2, 1}
                << QStringList{"and lord haste the day when my faith shall be sight",
                               "thou taught to say it well it well with my soul",
                               "though trials come let this blest assurance that",
                               "heed nor empty praise mine now always thou and thou only",
                               "it is it is well with my it is with soul"}
                << 1;
        // A later verse's last line holds the refrain's first: a vote for that verse from a
        // misheard line does not take the refrain sung after the verse there.
        QTest::newRow("the refrain after a line voting for a later verse")
                << music << follow << QList<int>{0, 1}
                << QStringList{"though satan buffet though trials should come",
                               "come let this blest assurance that",
                               "that christ has regarded my helpless and",
                               "thou hast me say it is well it well my soul it well my soul",
                               "it is it is well with my it is with soul"}
                << 1;
        QTest::newRow("its last line alone") << music << follow << QList<int>()
                                             << QStringList{"it is well it is well with my soul"} << 0;
        QTest::newRow("its last line's words out of order")
                << music << follow << QList<int>()
                << QStringList{"when peace like a river attendeth my way",
                               "when sorrows like sea billows roll",
                               "it well it well my soul is with soul"}
                << 0;
        QTest::newRow("the room speaking") << int(AudioScene::churchSpeech) << follow
                                           << QList<int>{0} << QStringList() << 0;
        QTest::newRow("suggest mode")
                << music << follow::suggest << QList<int>{0} << QStringList() << 0;
    }

    void slideSungToItsEnd()
    {
        QFETCH(int, scene);
        QFETCH(follow::Mode, mode);
        QFETCH(QList<int>, sections);
        QFETCH(QStringList, more);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(1));
        engine->live().goLive(song, 0);
        m_controller->setFollowMode(mode);
        room(scene);
        QStringList lines;
        for (const int section : std::as_const(sections))
            lines += planned(1).sections.at(section).lines;
        lines += more;
        for (const QString &line : std::as_const(lines))
            hear(line);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), slide);
    }

    // Seconds of a tone: the room between two lines (a breath of noise), or a held note.
    void queueTone(double amplitude, double seconds)
    {
        for (int block = 0; block < int(seconds * 10); ++block) {
            std::vector<float> samples(1600);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = float(amplitude * std::sin(2 * M_PI * 220 * double(i) / 16000.0));
            transcriber()->queueAudio(std::move(samples));
        }
    }

    // The recogniser ends a sung line while its last note is still held: the slide sung to
    // its end stays up until the note dies away, the next line is heard, a second of audio
    // has passed or 1.5 s with none; under an organ that plays on between lines it moves at
    // once. Amazing Grace.
    void slideEndWaitsForTheLastNote_data()
    {
        QTest::addColumn<bool>("organ");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("slide");
        QTest::newRow("the note dies away") << false << "quiet" << 1;
        QTest::newRow("the next line heard") << false << "next line" << 1;
        QTest::newRow("the note held on") << false << "held" << 1;
        QTest::newRow("the audio stops") << false << "stopped" << 1;
        QTest::newRow("the operator moves meanwhile") << false << "operator" << 3;
        QTest::newRow("an organ playing on") << true << "" << 1;
    }

    void slideEndWaitsForTheLastNote()
    {
        QFETCH(bool, organ);
        QFETCH(QString, then);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(0));
        room(AudioScene::worshipMusic);
        const double quiet = organ ? 0.1 : 0.002;
        queueTone(quiet, 1);
        const QStringList verse = planned(0).sections.at(0).lines;
        for (const QString &line : verse.mid(0, verse.size() - 1))
            hear(line);
        queueTone(0.05, 0.5);
        m_clock.setWallNow(m_clock.wallNow().addSecs(4));
        transcriber()->queueLine(verse.constLast());
        if (organ) {
            QTRY_COMPARE(engine->live().slideIndex(), slide);
            QVERIFY(!m_controller->slideEndWaiting());
            return;
        }
        QTRY_VERIFY(m_controller->slideEndWaiting());
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), 0);
        if (then == QLatin1String("quiet"))
            queueTone(quiet, 0.3);
        else if (then == QLatin1String("next line"))
            hear(planned(0).sections.at(1).lines.constFirst());
        else if (then == QLatin1String("held"))
            queueTone(0.05, 1.2);
        else if (then == QLatin1String("stopped")) {
            m_clock.advance(1499);
            QVERIFY(m_controller->slideEndWaiting());
            m_clock.advance(1);
            QVERIFY(!m_controller->slideEndWaiting());
        }
        if (then == QLatin1String("operator")) {
            engine->live().goLive(song, slide);
            queueTone(quiet, 0.3);
        }
        QTRY_VERIFY(!m_controller->slideEndWaiting());
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), slide);
    }

    // As the singing begins the recogniser gives fragments, lines that hold none of the
    // slide's; a line running on into the next slide's first words then leaves the slide up,
    // and its last line heard moves on. (Heard from a whole service played into it.)
    // The welcome spoken while the first song is up does not count as lines of its slide.
    void fragmentsAsTheSingingBegins_data()
    {
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<QStringList>("heard");
        const QString runOn = QStringLiteral("but now am was blind now i twas that taught my to and my relieved how");
        QTest::newRow("fragments") << false
                                   << QStringList{"numbers hostile ye", "those thou", "come grace hath me",
                                                  "was blind now", "that saved a wretch like me", runOn};
        QTest::newRow("after the welcome, fewer fragments")
                << true << QStringList{"come grace hath me", "as long", "that saved a wretch like me", runOn};
    }

    void fragmentsAsTheSingingBegins()
    {
        QFETCH(bool, welcome);
        QFETCH(QStringList, heard);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(0));
        if (welcome) {
            room(AudioScene::churchSpeech);
            for (const char *line : {"good morning and welcome it is set it to be together in the house of the lord this morning",
                                     "if you have this it came and asked for the first time",
                                     "please stay by copying after the servants",
                                     "let us stand and sing together"})
                hear(QString::fromLatin1(line));
        }
        room(AudioScene::worshipMusic);
        for (const QString &line : heard)
            hear(line);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), 0);
        hear(QStringLiteral("am was blind but now i see"));
        QCOMPARE(engine->live().slideIndex(), 1);
    }

    // A slide sung through whose end the recogniser missed: the next slide goes up while its
    // first line is sung, on the running words as they come (three words of the slide sung
    // after it, four of a slide further on); a line the live slide shares moves nowhere.
    void slideBegunInTheRunningLine_data()
    {
        QTest::addColumn<int>("song");         // of the plan
        QTest::addColumn<int>("linesSung");    // of the live slide's, the last one misheard
        QTest::addColumn<QStringList>("running"); // as the words come
        QTest::addColumn<int>("movedAt");      // the running words that put it up, -1 never
        QTest::addColumn<int>("slide");
        QTest::newRow("the next verse") << 0 << 4
                                        << QStringList{"twas", "twas grace", "twas grace that", "twas grace that taught my"}
                                        << 2 << 1;
        QTest::newRow("a verse skipped") << 0 << 4
                                         << QStringList{"through", "through many", "through many dangers",
                                                        "through many dangers toils", "through many dangers toils and"}
                                         << 3 << 2;
        QTest::newRow("the slide not yet sung through")
                << 0 << 2 << QStringList{"twas grace that", "twas grace that taught my"} << -1 << 0;
        QTest::newRow("the refrain's first line, which the verse's last holds")
                << 1 << 4 << QStringList{"it is", "it is well", "it is well with", "it is well with my"} << -1 << 0;
        QTest::newRow("the refrain after the verse")
                << 1 << 4 << QStringList{"it is well with my soul it is", "it is well with my soul it is well"}
                << -1 << 0;
    }

    void slideBegunInTheRunningLine()
    {
        QFETCH(int, song);
        QFETCH(int, linesSung);
        QFETCH(QStringList, running);
        QFETCH(int, movedAt);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int cue = cueOf(planTitles.at(song));
        engine->live().goLive(cue, 0);
        room(AudioScene::worshipMusic);
        const QStringList verse = planned(song).sections.at(0).lines;
        for (int i = 0; i < linesSung; ++i)
            hear(i == verse.size() - 1 ? QStringLiteral("o the ever now") : verse.at(i));
        QCOMPARE(engine->live().slideIndex(), 0);
        for (int i = 0; i < running.size(); ++i) {
            hearRunning(running.at(i));
            QCOMPARE(engine->live().cueIndex(), cue);
            QCOMPARE(engine->live().slideIndex(), movedAt >= 0 && i >= movedAt ? slide : 0);
        }
    }

    // A verse whose last lines the recogniser heard as other songs' words (held to the live and
    // the next song's grammar): once as many whole lines were heard as it holds, the refrain
    // goes up on its first words in the running line, though the verse ends on the same words;
    // with a line of it still to come, that line's words keep it. It Is Well's last verse.
    // (Heard from a whole service played into it.)
    void refrainBegunAfterMisheardLines_data()
    {
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QStringList>("running"); // as the words come
        QTest::addColumn<int>("movedAt");         // the running words that put it up, -1 never
        const QStringList twoLines{"and lord haste the day when my faith shall be sight",
                                   "the clouds be rolled back as a scroll"};
        QTest::newRow("its last two lines misheard")
                << twoLines + QStringList{"though trials come let this blest assurance that",
                                          "heed nor empty praise mine now always thou and thou only"}
                << QStringList{"to it is", "to it is well", "it is it is well with"} << 1;
        QTest::newRow("its last line still to come")
                << twoLines + QStringList{"though trials come let this blest assurance that"}
                << QStringList{"even so it is", "even so it is well", "even so it is well with my"} << -1;
        QTest::newRow("short fragments are no lines")
                << twoLines + QStringList{"though trials come", "heed nor empty", "praise mine now"}
                << QStringList{"to it is", "to it is well", "it is it is well with"} << -1;
    }

    void refrainBegunAfterMisheardLines()
    {
        QFETCH(QStringList, heard);
        QFETCH(QStringList, running);
        QFETCH(int, movedAt);
        RevozoruvEngine *engine = m_fixture->engine();
        const int cue = cueOf(planTitles.at(1));
        engine->live().goLive(cue, 4);
        room(AudioScene::worshipMusic);
        for (const QString &line : heard)
            hear(line);
        QCOMPARE(engine->live().slideIndex(), 4);
        for (int i = 0; i < running.size(); ++i) {
            hearRunning(running.at(i));
            QCOMPARE(engine->live().cueIndex(), cue);
            QCOMPARE(engine->live().slideIndex(), movedAt >= 0 && i >= movedAt ? 1 : 4);
        }
    }

    // After the last verse sung to its end and its refrain the song is over: words heard
    // through its grammar (the announcement that follows) begin none of its verses again. A
    // refrain reached from the last verse up before its time still gives way to that verse.
    void lastVerseAfterTheRefrain_data()
    {
        QTest::addColumn<bool>("sung"); // the last verse sung to its end before the refrain
        QTest::addColumn<int>("slide");
        QTest::newRow("the last verse sung, then its refrain") << true << 1;
        QTest::newRow("the last verse up before its time") << false << 4;
    }

    void lastVerseAfterTheRefrain()
    {
        QFETCH(bool, sung);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(1));
        engine->live().goLive(song, 0);
        room(AudioScene::worshipMusic);
        for (const int section : {0, 1, 2})
            for (const QString &line : planned(1).sections.at(section).lines)
                hear(line);
        QCOMPARE(engine->live().slideIndex(), 1);
        if (sung) {
            for (const int section : {1})
                for (const QString &line : planned(1).sections.at(section).lines)
                    hear(line);
            hearRunning(QStringLiteral("and lord haste the day when my faith"));
            QCOMPARE(engine->live().slideIndex(), 4);
            for (const QString &line : planned(1).sections.at(4).lines)
                hear(line);
        } else {
            engine->live().goLive(song, 4);
            hear(QStringLiteral("it is it is well with my it is with soul"));
            engine->live().goLive(song, 1);
        }
        for (const QString &line : planned(1).sections.at(1).lines)
            hear(line);
        QCOMPARE(engine->live().slideIndex(), 1);
        hearRunning(QStringLiteral("and haste the when faith be sight"));
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), slide);
    }

    // The slide just sung to its end is not begun again by the running line's first words,
    // which the next slide's first line shares ("Be Thou my …").
    void slideJustSungNotBegunAgain()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(2));
        engine->live().goLive(song, 0);
        room(AudioScene::worshipMusic);
        for (const QString &line : planned(2).sections.at(0).lines)
            hear(line);
        QCOMPARE(engine->live().slideIndex(), 1);
        hearRunning(QStringLiteral("be thou my o"));
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), 1);
    }

    // Held to the song's words, the recogniser hears the next verse in a misheard line early
    // in a verse: the verse stays until most of it was heard, then gives way at its end.
    void nextVerseHeardEarly_data()
    {
        QTest::addColumn<bool>("structure");
        QTest::addColumn<QString>("misheard");
        const QString nextVerse = QStringLiteral("thou with me lord thou great i thy son");
        // The recogniser running on from the first line into a later verse's words.
        const QString laterVerse = QStringLiteral("mine now always and");
        QTest::newRow("structure follow") << true << nextVerse;
        QTest::newRow("word votes") << false << nextVerse;
        QTest::newRow("structure follow, a later verse's words") << true << laterVerse;
        QTest::newRow("word votes, a later verse's words") << false << laterVerse;
    }

    void nextVerseHeardEarly()
    {
        QFETCH(bool, structure);
        QFETCH(QString, misheard);
        QSettings().setValue(QStringLiteral("detection/structureFollow"), structure);
        RevozoruvEngine *engine = m_fixture->engine();
        const int song = cueOf(planTitles.at(2));
        engine->live().goLive(song, 0);
        room(AudioScene::worshipMusic);
        const QStringList verse = planned(2).sections.at(0).lines;
        hear(verse.at(0));
        hear(misheard);
        QCOMPARE(engine->live().slideIndex(), 0);
        for (const QString &line : verse.mid(1))
            hear(line);
        QCOMPARE(engine->live().cueIndex(), song);
        QCOMPARE(engine->live().slideIndex(), 1);
    }

    // An organ interlude between verses and a misheard line: the song stays and is followed
    // on, its verse sung to its end giving way to the next.
    void interludeKeepsTheSong()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        room(AudioScene::worshipMusic);
        const int live = cueOf(planTitles.at(0));
        for (const QString &line : planned(0).sections.at(0).lines)
            hear(line);
        m_clock.setWallNow(m_clock.wallNow().addSecs(25)); // the organ plays on its own
        hear(QStringLiteral("well my soul"));
        QCOMPARE(engine->live().cueIndex(), live);
        hear(QStringLiteral("it is well"));
        QCOMPARE(engine->live().cueIndex(), live);
        for (const QString &line : planned(0).sections.at(1).lines)
            hear(line);
        QCOMPARE(engine->live().cueIndex(), live);
        QCOMPARE(engine->live().slideIndex(), 2);
    }
};

QTEST_MAIN(TestSongsByEar)
#include "tst_songsbyear.moc"

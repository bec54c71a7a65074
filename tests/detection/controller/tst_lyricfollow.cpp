#include "detection/controller/automoveundo.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/lyrics/followsession.h"
#include "detectionlogtexts.h"
#include "songcues.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::amazingGrace;
using qiv::test::logTexts;
using qiv::test::logTextsSince;
using qiv::test::offering;

namespace {

// The lyric follow's decisions, without the song decisions (lock, hold, release, take).
QList<QList<QVariant>> followDecisions(const QSignalSpy &spy)
{
    static const QStringList songKinds{"songHeld", "lineHeld", "released", "locked", "songConfirm"};
    QList<QList<QVariant>> out;
    for (const QList<QVariant> &d : spy)
        if (!songKinds.contains(d.at(0).toString()))
            out << d;
    return out;
}

// A library song of one line.
LibraryEntry oneLineSong(const QString &title, const QString &line)
{
    LibraryEntry entry;
    entry.title = title;
    SongSection section;
    section.lines = {line};
    entry.sections.append(section);
    return entry;
}

} // namespace

class TestLyricFollow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        // These cases are the word vote's, which decides while structure follow is off.
        QSettings().setValue(QStringLiteral("detection/structureFollow"), false);
        RevozoruvEngine *engine = m_fixture->engine();
        m_songId = engine->runningOrder().append(amazingGrace());
        m_offeringId = engine->runningOrder().append(offering());
        m_controller = std::make_unique<DetectionController>(engine, nullptr, [this] {
            auto transcriber = std::make_unique<test::TestTranscriber>();
            m_transcriber = transcriber.get();
            return transcriber;
        });
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        engine->live().goLive(0, 0);
    }

    void cleanup()
    {
        QSettings().remove(QStringLiteral("detection/structureFollow"));
        m_controller.reset();
        m_fixture.reset();
    }

    // The real path: the back-end's line moves the live slide in follow mode.
    void sungLineMovesTheLiveSlide()
    {
        QSignalSpy decisions(m_controller.get(), &DetectionController::decision);
        QSignalSpy jumped(m_controller.get(), &DetectionController::jumped);
        m_controller->start();
        m_transcriber->queueLine(QStringLiteral("I once was lost but now am found"));
        QTRY_COMPARE(m_fixture->engine()->live().slideIndex(), 1);
        QCOMPARE(followDecisions(decisions).count(), 1);
        QCOMPARE(followDecisions(decisions).at(0).at(0).toString(), QStringLiteral("slideMove"));
        QCOMPARE(followDecisions(decisions).at(0).at(2).toInt(), 0);
        QCOMPARE(jumped.at(0).at(0).toInt(), 0);
        QCOMPARE(jumped.at(0).at(1).toInt(), 1);
        QVERIFY(!m_controller->autoMoveUndo()->lastMove()); // moves within a song are not undone
        m_transcriber->queueLine(QStringLiteral("was blind but now I see amazing grace"));
        m_transcriber->queueLine(QStringLiteral("my chains are gone I have been set free"));
        QTRY_COMPARE(m_fixture->engine()->live().slideIndex(), 2);
        m_controller->stop();
    }

    // With follow by voice on, a spoken cue's line goes to the script follower alone.
    void spokenCueFollowedByVoice()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QSignalSpy decisions(m_controller.get(), &DetectionController::decision);
        follow::session().setEnabled(true);
        engine->live().goLive(1, 0);
        m_controller->start();
        m_transcriber->queueLine(QStringLiteral("Tithes and offerings can be given at the back"));
        QTRY_COMPARE(engine->live().slideIndex(), 1);
        QCOMPARE(engine->live().cueIndex(), 1);
        QVERIFY(follow::session().lastState());
        // A song is not followed by voice: its line goes on to the lyric follow.
        engine->live().goLive(0, 0);
        m_transcriber->queueLine(QStringLiteral("I once was lost but now am found"));
        QTRY_COMPARE(engine->live().slideIndex(), 1);
        QCOMPARE(engine->live().cueIndex(), 0);
        QVERIFY(!follow::session().lastState());
        QCOMPARE(followDecisions(decisions).count(), 1);
        m_controller->stop();
        follow::session().setEnabled(false);
    }

    void followModes_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<int>("slideAfterSongLine");
        QTest::addColumn<int>("cueAfterOfferingLine");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("follow") << follow::follow << 1 << 1 << QString();
        QTest::newRow("suggest") << follow::suggest << 0 << 0 << QStringLiteral("Offering 100%");
        QTest::newRow("hold") << follow::hold << 0 << 0 << QString();
    }

    void followModes()
    {
        QFETCH(follow::Mode, mode);
        QFETCH(int, slideAfterSongLine);
        QFETCH(int, cueAfterOfferingLine);
        QFETCH(QString, suggestion);
        RevozoruvEngine *engine = m_fixture->engine();
        m_controller->setFollowMode(mode);
        m_controller->ingest(QStringLiteral("I once was lost but now am found"));
        QCOMPARE(engine->live().slideIndex(), slideAfterSongLine);
        // Within the live song suggest mode offers nothing.
        QVERIFY(!m_controller->currentSuggestion());

        engine->live().goLive(0, 0);
        // The song has not been heard for two minutes: its lock goes, and the follow may leave it.
        m_clock.setWallNow(m_clock.wallNow().addSecs(120));
        m_controller->ingest(QStringLiteral("tithes and offerings can be given at the back"));
        QCOMPARE(engine->live().cueIndex(), cueAfterOfferingLine);
        const auto offered = m_controller->currentSuggestion();
        QCOMPARE(offered ? offered->text + QLatin1Char(' ') + offered->detail : QString(),
                 suggestion);
    }

    // A jump to a verse slide needs a second line within 20 s.
    void farJumpNeedsTwoVotes_data()
    {
        QTest::addColumn<int>("secondAfter");
        QTest::addColumn<int>("slide");
        QTest::newRow("within 20 s") << 20 << 5;
        QTest::newRow("21 s later") << 21 << 0;
    }

    void farJumpNeedsTwoVotes()
    {
        QFETCH(int, secondAfter);
        QFETCH(int, slide);
        QSignalSpy decisions(m_controller.get(), &DetectionController::decision);
        m_controller->ingest(QStringLiteral("through many dangers toils and snares"));
        QCOMPARE(m_fixture->engine()->live().slideIndex(), 0);
        QCOMPARE(followDecisions(decisions).at(0).at(0).toString(), QStringLiteral("slideVote"));
        QCOMPARE(followDecisions(decisions).at(0).at(3).toInt(), 5);
        m_clock.setWallNow(m_clock.wallNow().addSecs(secondAfter));
        m_controller->ingest(QStringLiteral("I have already come"));
        QCOMPARE(m_fixture->engine()->live().slideIndex(), slide);
        QCOMPARE(followDecisions(decisions).at(1).at(0).toString(),
                 slide == 5 ? QStringLiteral("slideMove") : QStringLiteral("slideVote"));
    }

    // The far jump from slide 0 to "Verse 2" (slide 3) and others, line by line, 3 s apart unless the
    // line says "+N:" (N seconds after the one before).
    void votesOfTheLiveSong_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("slide");
        QTest::newRow("two votes") << QStringList{"twas grace that taught my heart to fear",
                                                  "and grace my fears relieved"}
                                   << 3;
        // Sung again is heard again: the line's second vote.
        QTest::newRow("the line sung again") << QStringList{"twas grace that taught my heart to fear",
                                                            "twas grace that taught my heart to fear"}
                                             << 3;
        // The same audio handed back at once is an echo, not a second vote.
        QTest::newRow("an echo") << QStringList{"twas grace that taught my heart to fear",
                                                "+1:twas grace that taught my heart to fear"}
                                 << 0;
        // A weak match elsewhere leaves the pending vote standing; a strong one replaces it.
        QTest::newRow("a weak match between")
                << QStringList{"twas grace that taught my heart to fear", "many dangers come",
                               "and grace my fears relieved"}
                << 3;
        QTest::newRow("a strong match between")
                << QStringList{"twas grace that taught my heart to fear", "i have come already home",
                               "and grace my fears relieved"}
                << 0;
        // Two sung lines in one transcript are two lines' evidence.
        QTest::newRow("a merged line")
                << QStringList{"twas grace that taught my heart to fear and grace my fears relieved"} << 3;
        // Back in the chorus after verse 2, the slide after verse 2's first is the next one.
        QTest::newRow("the verse after a chorus")
                << QStringList{"I once was lost but now am found", "my chains are gone I have been set free",
                               "twas grace that taught my heart to fear",
                               "my chains are gone I have been set free", "how precious did that grace appear"}
                << 4;
        QTest::newRow("one long line")
                << QStringList{"twas grace that taught my heart to fear and my heart"} << 0;
    }

    void votesOfTheLiveSong()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, slide);
        static const QRegularExpression gap(QStringLiteral("^\\+(\\d+):"));
        for (QString line : lines) {
            const QRegularExpressionMatch m = gap.match(line);
            m_clock.setWallNow(m_clock.wallNow().addSecs(m.hasMatch() ? m.captured(1).toInt() : 3));
            line.remove(gap);
            m_controller->ingest(line);
        }
        QCOMPARE(m_fixture->engine()->live().cueIndex(), 0);
        QCOMPARE(m_fixture->engine()->live().slideIndex(), slide);
    }

    // A hymn over a piano, its lines heard in pieces through the song's grammar (as a room heard
    // them): a line that runs from the verse's last line into the next verse's first moves on,
    // once the verse was sung while it was up; with structure follow on or off.
    void slideSungIntoTheNext_data()
    {
        QTest::addColumn<bool>("structure");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("slide");
        const QStringList verse{"for years to our", "from the blast and eternal",
                                "for years to our from the blast"};
        for (const bool structure : {false, true}) {
            const char *follow = structure ? ", structure follow" : "";
            QTest::newRow(qPrintable(QStringLiteral("its end into the next verse%1").arg(follow)))
                    << structure << (QStringList(verse) << "and our home under shadow") << 1;
            QTest::newRow(qPrintable(QStringLiteral("the end misheard, into the next verse%1").arg(follow)))
                    << structure << (QStringList(verse) << "and eternal under the of throne") << 1;
            // Held to the song's words, the recogniser makes up a line across the two verses
            // while the first is still being sung.
            QTest::newRow(qPrintable(QStringLiteral("before the verse was sung%1").arg(follow)))
                    << structure << QStringList{"for years to our", "and our home under shadow"} << 0;
            // The next verse's words without the end of the verse before them.
            QTest::newRow(qPrintable(QStringLiteral("the next verse's words alone%1").arg(follow)))
                    << structure << (QStringList(verse) << "to our under shadow") << 0;
        }
    }

    void slideSungIntoTheNext()
    {
        QFETCH(bool, structure);
        QFETCH(QStringList, lines);
        QFETCH(int, slide);
        QSettings().setValue(QStringLiteral("detection/structureFollow"), structure);
        RevozoruvEngine *engine = m_fixture->engine();
        Cue cue;
        cue.title = QStringLiteral("O God, Our Help");
        cue.kind = CueKind::song;
        cue.slides = {Slide::fromLines({"O God, our help in ages past,", "Our hope for years to come,",
                                        "Our shelter from the stormy blast,", "And our eternal home."},
                                       QStringLiteral("Verse 1")),
                      Slide::fromLines({"Under the shadow of Thy throne", "Thy saints have dwelt secure;",
                                        "Sufficient is Thine arm alone,", "And our defence is sure."},
                                       QStringLiteral("Verse 2")),
                      Slide::fromLines({"Before the hills in order stood,", "Or earth received her frame,",
                                        "From everlasting Thou art God,", "To endless years the same."},
                                       QStringLiteral("Verse 3"))};
        engine->runningOrder().append(cue);
        const int index = int(engine->runningOrder().cues().size()) - 1;
        engine->live().goLive(index, 0);
        m_controller->start();
        for (const QString &line : lines) {
            m_clock.setWallNow(m_clock.wallNow().addSecs(4));
            m_controller->ingestSong(line);
        }
        QCOMPARE(engine->live().cueIndex(), index);
        QCOMPARE(engine->live().slideIndex(), slide);
        m_controller->stop();
    }

    // Under a piano the verse's lines are heard misheard, one for each: once it has been up as
    // long as its lines take, a fair match of the verse sung after it moves on while the room
    // sings, as a strong one always does; not sooner, not to a verse further on, and not once
    // the room is heard speaking (a prayer after the hymn, forced through its grammar).
    void slideUsedUpMisheard_data()
    {
        QTest::addColumn<int>("lines"); // misheard lines heard while the verse is up
        QTest::addColumn<int>("seconds"); // between them
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("speaking"); // the room heard speaking before the last line
        QTest::addColumn<int>("slide");
        const QString next = QStringLiteral("under shadow throne");
        QTest::newRow("its lines used up") << 4 << 5 << next << false << 1;
        QTest::newRow("two of its lines") << 2 << 5 << next << false << 0;
        QTest::newRow("its lines heard too fast") << 4 << 2 << next << false << 0;
        QTest::newRow("a verse further on")
                << 4 << 5 << QStringLiteral("the hills in order stood earth") << false << 0;
        QTest::newRow("the room speaking") << 4 << 5 << next << true << 0;
    }

    void slideUsedUpMisheard()
    {
        QFETCH(int, lines);
        QFETCH(int, seconds);
        QFETCH(QString, then);
        QFETCH(bool, speaking);
        QFETCH(int, slide);
        RevozoruvEngine *engine = m_fixture->engine();
        Cue cue;
        cue.title = QStringLiteral("O God, Our Help");
        cue.kind = CueKind::song;
        cue.slides = {
                Slide::fromLines({"O God, our help in ages past,", "Our hope for years to come,",
                                  "Our shelter from the stormy blast,", "And our eternal home."},
                                 QStringLiteral("Verse 1")),
                Slide::fromLines({"Under the shadow of Thy throne", "Thy saints have dwelt secure;",
                                  "Sufficient is Thine arm alone,", "And our defence is sure."},
                                 QStringLiteral("Verse 2")),
                Slide::fromLines({"Before the hills in order stood,",
                                  "Or earth received her frame,", "From everlasting Thou art God,",
                                  "To endless years the same."},
                                 QStringLiteral("Verse 3"))};
        engine->runningOrder().append(cue);
        const int index = int(engine->runningOrder().cues().size()) - 1;
        engine->live().goLive(index, 0);
        m_controller->start();
        const QStringList misheard{"a man we pass", "and come to see", "we are the last",
                                   "and to be one"};
        for (int i = 0; i < lines; ++i) {
            m_clock.setWallNow(m_clock.wallNow().addSecs(seconds));
            m_controller->ingestSong(misheard.at(i));
        }
        QCOMPARE(engine->live().slideIndex(), 0);
        if (speaking) {
            m_transcriber->queueRoom(true);
            QTRY_COMPARE(m_controller->heardScene(), AudioScene::churchSpeech);
        }
        m_clock.setWallNow(m_clock.wallNow().addSecs(seconds));
        m_controller->ingestSong(then);
        QCOMPARE(engine->live().cueIndex(), index);
        QCOMPARE(engine->live().slideIndex(), slide);
        m_controller->stop();
    }

    // A verse that ends on the refrain's first line: the verse sung to its end gives way to
    // the refrain, the refrain's first line does not take the verse back, and the refrain
    // sung to its end gives way to the next verse.
    void verseEndingOnARefrainLine()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        Cue cue;
        cue.title = QStringLiteral("Morning Light");
        cue.kind = CueKind::song;
        cue.slides = {Slide::fromLines({"Morning light is breaking through the valley",
                                        "Glory to the risen king"},
                                       QStringLiteral("Verse 1")),
                      Slide::fromLines({"Glory to the risen king", "Sing hallelujah evermore"},
                                       QStringLiteral("Chorus")),
                      Slide::fromLines({"Evening shadows softly fall", "Resting in his gentle care"},
                                       QStringLiteral("Verse 2"))};
        engine->runningOrder().append(cue);
        engine->live().goLive(2, 0);
        const QList<QPair<QString, int>> sung{{"morning light is breaking through the valley", 0},
                                              {"glory to the risen king", 1},
                                              {"glory to the risen king", 1},
                                              {"sing hallelujah evermore", 2},
                                              {"evening shadows softly fall", 2}};
        for (const auto &[line, slide] : sung) {
            m_clock.setWallNow(m_clock.wallNow().addSecs(3));
            m_controller->ingest(line);
            QCOMPARE(engine->live().cueIndex(), 2);
            QCOMPARE(engine->live().slideIndex(), slide);
        }
    }

    // With structure follow on: a refrain after every verse of a song whose refrain is one
    // slide, and whose verses end on its lines. Each line is checked against its slide, the
    // last line of a section against the section sung after it.
    void structureFollowWithTheWords()
    {
        QSettings().setValue(QStringLiteral("detection/structureFollow"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        Cue cue;
        cue.title = QStringLiteral("Well With My Soul");
        cue.kind = CueKind::song;
        const QList<QPair<QString, QStringList>> sections{
                {"Verse 1", {"When peace like a river attendeth my way", "It is well it is well with my soul"}},
                {"Refrain", {"It is well with my soul", "It is well it is well with my soul"}},
                {"Verse 2", {"Though Satan should buffet though trials should come",
                             "Let this blest assurance control"}},
                {"Verse 3", {"My sin oh the bliss of this glorious thought",
                             "Praise the Lord praise the Lord O my soul"}},
                {"Verse 4", {"And Lord haste the day when my faith shall be sight",
                             "Even so it is well with my soul"}}};
        for (const auto &[label, lines] : sections)
            cue.slides.append(Slide::fromLines(lines, label));
        engine->runningOrder().append(cue);
        engine->live().goLive(2, 0);
        m_controller->start();
        const QList<int> order{0, 1, 2, 1, 3, 1, 4, 1};
        for (int k = 0; k < order.size(); ++k) {
            const QStringList &lines = sections.at(order.at(k)).second;
            for (int l = 0; l < lines.size(); ++l) {
                m_clock.setWallNow(m_clock.wallNow().addSecs(3));
                m_controller->ingest(lines.at(l));
                const bool ends = l == lines.size() - 1 && k + 1 < order.size();
                const int expected = ends ? order.at(k + 1) : order.at(k);
                QCOMPARE(engine->live().cueIndex(), 2);
                QVERIFY2(engine->live().slideIndex() == expected,
                         qPrintable(QStringLiteral("%1: live slide %2")
                                            .arg(lines.at(l))
                                            .arg(engine->live().slideIndex())));
            }
        }
        // Verse 3 ends: the refrain written once before it is sung next, not verse 4.
        QVERIFY(logTexts().contains(QStringLiteral("lyric-follow: slide 3 in Well With My Soul sung to "
                                                   "its end, on to slide 1")));
        m_controller->stop();
    }

    void chorusMovesOnOneStrongLine()
    {
        QSignalSpy decisions(m_controller.get(), &DetectionController::decision);
        m_fixture->engine()->live().goLive(0, 4);
        m_controller->ingest(QStringLiteral("my chains are gone I have been set free"));
        QCOMPARE(m_fixture->engine()->live().slideIndex(), 2);
        QCOMPARE(followDecisions(decisions).at(0).at(0).toString(), QStringLiteral("slideMoveRepeating"));
        QVERIFY(logTexts().contains(QStringLiteral(
                "lyric-follow: nav slide 2 in Amazing Grace (88%, back) from 4 (repeating section, "
                "one strong match)")));
    }

    // A move to another cue can be undone, and is then refused for a while.
    void automaticCueTakeUndone()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->live().goLive(0, 3);
        QSignalSpy moved(m_controller.get(), &DetectionController::autoMoved);
        m_controller->ingest(QStringLiteral("tithes and offerings can be given at the back"));
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(moved.at(0).at(0).toString(), QStringLiteral("On screen: Offering"));
        AutoMoveUndo *undo = m_controller->autoMoveUndo();
        QCOMPARE(undo->undoLabel(),
                 QStringLiteral("Undo (Ctrl+Z) — back to Amazing Grace, slide 4"));

        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
        QVERIFY(undo->undo());
        QCOMPARE(engine->live().cueIndex(), 0);
        QCOMPARE(engine->live().slideIndex(), 3);
        QVERIFY(undo->isBlocked(m_offeringId));

        m_controller->ingest(QStringLiteral("thank you for your generous giving"));
        QCOMPARE(engine->live().cueIndex(), 0);
        QVERIFY(logTexts().contains(QStringLiteral(
                "cue-take: Offering matched but the operator refused it — not taken")));

        m_clock.setWallNow(m_clock.wallNow().addSecs(181));
        m_controller->ingest(QStringLiteral("tithes and offerings can be given at the back"));
        QCOMPARE(engine->live().cueIndex(), 1);
    }

    // The operator's own take after an automatic move is the operator's: it refuses the move.
    void operatorMoveIsNotTheControllers()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QList<bool> own;
        connect(&engine->live(), &LiveModel::liveChanged, this,
                [&] { own.append(m_controller->isOwnMove()); });
        m_controller->ingest(QStringLiteral("tithes and offerings can be given at the back"));
        QCOMPARE(engine->live().cueIndex(), 1);
        QSignalSpy notices(m_controller->autoMoveUndo(), &AutoMoveUndo::notice);
        m_clock.setWallNow(m_clock.wallNow().addSecs(5));
        engine->live().goLive(0, 2);
        QCOMPARE(own, (QList<bool>{true, false}));
        QVERIFY(!m_controller->autoMoveUndo()->lastMove());
        QVERIFY(m_controller->autoMoveUndo()->isBlocked(m_offeringId));
        QCOMPARE(notices.at(0).at(0).toString(),
                 QStringLiteral("QIV won't take “Offering” again for 3 minutes."));
    }

    void songEarAfterSpeech_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("slide");
        QTest::newRow("5 s after speech") << 5 << 0;
        QTest::newRow("6 s after speech") << 6 << 1;
    }

    void songEarAfterSpeech()
    {
        QFETCH(int, gap);
        QFETCH(int, slide);
        m_controller->ingestSpeech(QStringLiteral("please stand as we sing together"));
        m_clock.setWallNow(m_clock.wallNow().addSecs(gap));
        m_controller->ingestSong(QStringLiteral("I once was lost but now am found"));
        QCOMPARE(m_fixture->engine()->live().slideIndex(), slide);
        QCOMPARE(m_controller->lyricScorer().history().size(), 1);
    }

    void noiseAndRepeats()
    {
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        m_controller->ingest(QStringLiteral("\u266a \u266a"));
        m_controller->ingest(QStringLiteral("(music)"));
        m_controller->setFocus(DetectionController::Focus::song);
        m_controller->ingest(QStringLiteral("3:16"));
        QCOMPARE(finals.count(), 0);
        m_controller->setFocus(DetectionController::Focus::automatic);
        m_controller->ingest(QStringLiteral("was blind but now I see"));
        m_controller->ingest(QStringLiteral("now I see, was blind"));
        QCOMPARE(finals.count(), 1);
        m_controller->ingest(QStringLiteral("was blind but now I see amazing grace"));
        QCOMPARE(finals.count(), 2);
    }

    // Nothing is indexed before listening starts, whatever the show does meanwhile; the first
    // line heard is followed; ten minutes after listening stops the indexes are let go.
    void indexedWhenListening()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QTest::qWait(50);
        QVERIFY(!m_controller->indexesHeld());
        engine->songLibrary().add(
                oneLineSong(QStringLiteral("Be Thou My Vision"),
                            QStringLiteral("Be thou my vision O Lord of my heart")));
        engine->runningOrder().append(offering());
        QTest::qWait(50);
        QVERIFY(!m_controller->indexesHeld());

        m_controller->start();
        QVERIFY(m_controller->indexesHeld());
        // START builds the verse indexes on a worker; the first reader takes them in.
        m_controller->ensureVerseIndexes();
        const qsizetype verses = m_controller->verseTextIndex().verses.size();
        const qsizetype runs = m_controller->verseWordIndex().runs.size();
        QVERIFY(verses > 0 && runs > 0);
        m_transcriber->queueLine(QStringLiteral("I once was lost but now am found"));
        QTRY_COMPARE(engine->live().slideIndex(), 1);
        m_controller->stop();

        m_clock.setWallNow(m_clock.wallNow().addSecs(9 * 60));
        m_controller->dropIdleIndexes();
        QVERIFY(m_controller->indexesHeld());
        m_clock.setWallNow(m_clock.wallNow().addSecs(60));
        const qsizetype logged = logTexts().size();
        m_controller->dropIdleIndexes();
        QVERIFY(!m_controller->indexesHeld());
        QVERIFY(logTextsSince(logged).contains(QStringLiteral("indexes: dropped (idle 10 min)")));
        // The verse indexes go too, and the next start builds them again.
        QVERIFY(m_controller->verseTextIndex().verses.isEmpty());
        QVERIFY(m_controller->verseWordIndex().runs.isEmpty());
        // What reads them builds them again.
        QCOMPARE(m_controller->lyricScorer().indexedSongs().size(), 2);
        m_controller->start();
        m_controller->ensureVerseIndexes();
        QCOMPARE(m_controller->verseTextIndex().verses.size(), verses);
        QCOMPARE(m_controller->verseWordIndex().runs.size(), runs);
        m_controller->stop();
    }

    void indexesFollowTheShow()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        QCOMPARE(m_controller->lyricScorer().indexedSongs().size(), 1);
        engine->songLibrary().add(
                oneLineSong(QStringLiteral("Be Thou My Vision"),
                            QStringLiteral("Be thou my vision O Lord of my heart")));
        QCOMPARE(m_controller->lyricScorer().indexedSongs().size(), 2);
        QCOMPARE(m_controller->lyricScorer().indexedSongs().last().cueIndex, -2);

        // The sounds-like rules follow the lyrics too.
        const QString misheard = QStringLiteral("jehovah jira my provider");
        QCOMPARE(m_controller->soundsLike().apply(misheard), misheard);
        engine->songLibrary().add(
                oneLineSong(QStringLiteral("Jireh"), QStringLiteral("Jehovah Jireh my provider")));
        QVERIFY(m_controller->soundsLike().apply(misheard) != misheard);

        Cue notices;
        notices.title = QStringLiteral("Notices");
        notices.kind = CueKind::announcement;
        notices.slides.append(Slide::fromLines({"Welcome to our church family"}, QString()));
        engine->runningOrder().append(notices);
        Cue welcome = notices;
        welcome.id = newId();
        welcome.kind = CueKind::custom;
        engine->runningOrder().append(welcome);
        QCOMPARE(m_controller->wordIndex().entries().last().cueIndex, 3);
    }

    void recentWordsQuery_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("query");
        QTest::newRow("recurring words")
                << QStringList{"glory glory to god", "glory in the highest", "god of glory"}
                << QStringLiteral("god god god glory glory glory");
        QTest::newRow("one line") << QStringList{"praise him"} << QStringLiteral("praise him");
        QTest::newRow("short words never")
                << QStringList{"oh my god", "o my"} << QStringLiteral("god");
        QTest::newRow("oldest line dropped")
                << QStringList{"mercy", "grace", "truth", "mercy and grace"}
                << QStringLiteral("mercy and grace grace grace");
    }

    void recentWordsQuery()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, query);
        RecentWords words = RecentWords::make(3, 2, 3, 3);
        for (const QString &line : lines)
            words.observe(line);
        QCOMPARE(words.query(), query);
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    test::TestTranscriber *m_transcriber = nullptr;
    QString m_songId;
    QString m_offeringId;
};

QTEST_GUILESS_MAIN(TestLyricFollow)
#include "tst_lyricfollow.moc"

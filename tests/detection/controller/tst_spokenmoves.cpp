// Moving through a passage by words: relative moves from the last verse reference ("skip two
// verses", "the next chapter") and spoken verse navigation of the live scripture cue ("read
// on"), each acting once on the same words, with and without word timings.

#include "bible/bibleservice.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detectionlogtexts.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testbibles.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::logTexts;

namespace {

// The file is read afresh on each call, so a check sees what was logged up to then. A log that
// can't be opened reads as an empty string, so a row expecting no entry also passes when no log
// exists yet.
QString diagnostics()
{
    QFile file(detectionDiagnosticsLogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

BibleReference verse(const QString &book, int chapter, int number)
{
    return BibleReference{book, chapter, number, std::nullopt};
}

// A scripture cue of John 3:16-18, one verse a slide.
Cue passageCue()
{
    Cue cue;
    cue.title = QStringLiteral("John 3:16-18");
    cue.kind = CueKind::scripture;
    // Slide index is verse minus 16: slide 0 holds John 3:16 and slide 2, the last, John 3:18. The
    // slide numbers in verseNavigation_data() count on this.
    for (int v = 16; v <= 18; ++v) {
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = QStringLiteral("John 3:%1").arg(v);
        slide.translation = QStringLiteral("KJV");
        slide.verses = {QStringLiteral("%1. ...").arg(v)};
        cue.slides.append(slide);
    }
    return cue;
}

// One word timing per word of the line, 0.3 s each from `start`.
LineTiming timed(const QString &line, double start)
{
    LineTiming timing;
    // Empty parts are skipped so that a doubled space adds no word and shifts no later timing.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    timing.start = start;
    // The line ends where its last word ends. "and now skip two verses" from 20.0 has five words
    // and ends at 21.5, with "skip" at 20.6 to 20.9. An empty line gets no words and an end equal
    // to its start.
    timing.end = start + 0.3 * words.size();
    for (int i = 0; i < words.size(); ++i)
        timing.words.append({words.at(i), start + 0.3 * i, start + 0.3 * (i + 1)});
    return timing;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row starts with a new engine,
// running order and controller, and no verse reference carries over from the row before.
class TestSpokenMoves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(). A default-constructed QSettings finds its store by these
    // two names, so they must be set before any test code creates one.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        // Built first, because the controller below is handed this fixture's engine.
        m_fixture = std::make_unique<test::EngineFixture>();
        QString error;
        QVERIFY2(test::installTestBibles({QStringLiteral("kjv")}, &error), qPrintable(error));
        // Written before the controller is constructed, so it never runs without them.
        // relativeMoves() reads its results from the diagnostics log.
        QSettings settings;
        settings.setValue(QStringLiteral("detection/diagnostics"), true);
        settings.setValue(QStringLiteral("detection/verseSuggestions"), false);
        // The factory makes each transcriber a TestTranscriber, which the cast in hear() depends
        // on.
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        // A fixed start time. sameAudioTwice() moves the clock on by hand, so the gap between two
        // hearings doesn't depend on how fast the test runs.
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
        // This text cue takes index 0 and is live at the start, so a passage appended straight
        // after it has index 1.
        m_fixture->engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 1));
        m_fixture->engine()->live().goLive(0, 0);
    }

    void cleanup()
    {
        // The controller goes before the fixture, whose engine it was given.
        m_controller.reset();
        m_fixture.reset();
    }

    // From John 3:16 a move is resolved, taken through the scripture take, and starts the
    // next move from where it led.
    void relativeMoves_data()
    {
        QTest::addColumn<int>("fromVerse");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("target"); // empty: not handled
        QTest::newRow("skip two verses") << 16 << "skip two verses" << "John 3:18";
        // 1 - 2 is below the first verse, so the move is refused rather than stopped at verse 1.
        QTest::newRow("back past verse 1") << 1 << "go back two verses" << "";
        // John 3 has 36 verses. The move doesn't run over into chapter 4.
        QTest::newRow("past the chapter's end") << 36 << "the next verse" << "";
        QTest::newRow("the next chapter") << 16 << "now the next chapter" << "John 4";
        // 16 + 2 + 3 = 21, shown as one move and not as two.
        QTest::newRow("two verse moves summed") << 16 << "skip two verses then skip three verses"
                                                << "John 3:21";
        // Verse and chapter moves aren't combined: the chapter move is dropped and 16 + 2 stays in
        // chapter 3.
        QTest::newRow("the last of mixed moves") << 16 << "the next chapter and skip two verses"
                                                 << "John 3:18";
        // +2 and -2 lead back to verse 16, which counts as no move, so the line isn't handled.
        QTest::newRow("moves cancelling out") << 16 << "skip two verses then back two verses"
                                              << "";
        // Holds the same words as the first row, but "the verse says" refers to the current verse
        // and keeps them from moving.
        QTest::newRow("a same-verse phrase") << 16 << "the verse says skip two verses" << "";
        QTest::newRow("no move") << 16 << "and he said unto them" << "";
    }

    void relativeMoves()
    {
        QFETCH(int, fromVerse);
        QFETCH(QString, line);
        QFETCH(QString, target);
        QSettings().setValue(QStringLiteral("detection/autoProgramBibleRegex"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        // Sets the reference that tryRelative() counts from. The cue count and the spy come after
        // it, so what this take itself adds or emits isn't counted.
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3"),
                                            verse(QStringLiteral("John"), 3, fromVerse),
                                            std::nullopt, true));
        const int cuesBefore = int(engine->runningOrder().cues().size());
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);

        QCOMPARE(m_controller->tryRelative(line), !target.isEmpty());
        const QString from = QStringLiteral("relative to John 3:%1").arg(fromVerse);
        // The starting reference is logged just when the line was handled; a refused move leaves
        // no such entry.
        QCOMPARE(diagnostics().contains(from), !target.isEmpty());
        if (target.isEmpty()) {
            QCOMPARE(shown.count(), 0);
            QCOMPARE(m_controller->lastVerseReference().verse, fromVerse);
            return;
        }
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), target);
        // For the first row this reads "John 3:18 -> relative to John 3:16".
        QVERIFY(diagnostics().contains(QStringLiteral("%1 -> %2").arg(target, from)));
        if (target == QLatin1String("John 4")) {
            // A chapter is shown, never fired, and moves no verse reference.
            QVERIFY(diagnostics().contains(
                    QStringLiteral("John 4 -> chapter only, shown to operator, not fired")));
            QCOMPARE(m_controller->lastVerseReference().verse, fromVerse);
            // The context goes on to chapter 4 while the last verse reference stays at John 3, so
            // the two differ after a chapter move.
            QCOMPARE(m_controller->scriptureContext().chapter, 4);
            QCOMPARE(int(engine->runningOrder().cues().size()), cuesBefore);
            return;
        }
        // Follow mode with Scripture to Program: a cue is built for the target and goes live.
        QCOMPARE(int(engine->runningOrder().cues().size()), cuesBefore + 1);
        QCOMPARE(engine->live().liveCue()->title, target);
        // The part after the colon is the verse: "John 3:18" gives 18. "John 4" has no colon and
        // would give 0, but that row has returned above.
        QCOMPARE(m_controller->lastVerseReference().verse, target.section(':', 1).toInt());
    }

    // The same words decoded twice act once: by the audio clock with word timings, by the
    // position key and the time without.
    void sameAudioTwice_data()
    {
        QTest::addColumn<bool>("withTimings");
        QTest::newRow("word timings") << true;
        QTest::newRow("no timings") << false;
    }

    void sameAudioTwice()
    {
        QFETCH(bool, withTimings);
        const QString line = QStringLiteral("and now skip two verses");
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            verse(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        QSignalSpy shown(m_controller.get(), &DetectionController::bibleDetected);
        // The line is only queued here and is handled later from the event loop, hence the waiting
        // QTRY checks.
        hear(line, withTimings ? timed(line, 20.0) : LineTiming());
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("John 3:18"));

        // The recogniser hands the same stretch over again, a little later on its clock.
        m_clock.setWallNow(m_clock.wallNow().addSecs(2));
        // 0.1 s later on the audio clock, so the words still overlap the first hearing: "skip" is
        // now at 20.7 to 21.0, against 20.6 to 20.9.
        hear(line, withTimings ? timed(line, 20.1) : LineTiming());
        const QString again
                = QStringLiteral("bible: relative — \"%1\" heard again (same audio), nothing moved")
                          .arg(line);
        // Waiting for this log line proves the second hearing was handled. Without it the
        // unchanged count below would pass before the line had even arrived.
        QTRY_VERIFY(logTexts().contains(again));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(m_controller->lastVerseReference().verse, 18);

        // Said again later, it is new.
        m_clock.setWallNow(m_clock.wallNow().addSecs(10));
        // Starts at 35.0, well past the first hearing's end at 21.5. Without timings, the 12 s
        // passed on the wall clock tell the two apart.
        hear(line, withTimings ? timed(line, 35.0) : LineTiming());
        QTRY_COMPARE(shown.count(), 2);
        // Counted from 18, where the first move led: 18 + 2 = 20.
        QCOMPARE(shown.at(1).at(0).toString(), QStringLiteral("John 3:20"));
    }

    // Spoken verse navigation steps the live scripture cue in follow mode.
    void verseNavigation_data()
    {
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<int>("fromSlide");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("toSlide");
        QTest::addColumn<QString>("log");
        QTest::newRow("read on") << follow::follow << 0 << "read on" << 1
                                 << "verse-nav: next from \"read on\"";
        // Each phrase counts as a step, and the log gives the sum in one line: 0 + 2 = 2.
        QTest::newRow("read on twice") << follow::follow << 0 << "read on and read on" << 2
                                       << "verse-nav: next x2 from \"read on and read on\"";
        // Two steps are asked for but only one is left before the last slide, so one is taken and
        // the log has no "x2".
        QTest::newRow("twice from the middle") << follow::follow << 1 << "read on and read on" << 2
                                               << "verse-nav: next from \"read on and read on\"";
        QTest::newRow("end of the passage") << follow::follow << 2 << "read on" << 2
                                            << "verse-nav: at the end of the passage — not moving";
        // The backward phrase decides alone. Were the two summed, the slide would stay at 1.
        QTest::newRow("back and on: back wins")
                << follow::follow << 1 << "go back a verse no read on" << 0
                << "verse-nav: previous from \"go back a verse no "
                   "read on\"";
        QTest::newRow("a same-verse phrase")
                << follow::follow << 0 << "the verse says read on" << 0 << "";
        // An empty log column means that no "verse-nav:" line may be written at all.
        QTest::newRow("suggest mode") << follow::suggest << 0 << "read on" << 0 << "";
        QTest::newRow("hold mode") << follow::hold << 0 << "read on" << 0 << "";
    }

    void verseNavigation()
    {
        QFETCH(follow::Mode, mode);
        QFETCH(int, fromSlide);
        QFETCH(QString, line);
        QFETCH(int, toSlide);
        QFETCH(QString, log);
        QSettings().setValue(QStringLiteral("detection/spokenVerseNav"), true);
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(passageCue());
        engine->live().goLive(1, fromSlide);
        m_controller->setFollowMode(mode);
        QSignalSpy jumped(m_controller.get(), &DetectionController::jumped);
        // Taken before the line is fed in, so that mid() below leaves only what this line logged.
        const int logLines = int(logTexts().size());

        // Word timings keep two occurrences of one line apart.
        m_controller->ingestTimed(line, timed(line, 5.0));
        QCOMPARE(engine->live().cueIndex(), 1);
        QCOMPARE(engine->live().slideIndex(), toSlide);
        // A step within the live cue isn't announced as a jump.
        QCOMPARE(jumped.count(), 0);
        const QStringList written = logTexts().mid(logLines);
        QCOMPARE(written.filter(QStringLiteral("verse-nav:")),
                 log.isEmpty() ? QStringList() : QStringList{log});
        // Holds in suggest mode too: the phrase isn't turned into a suggestion there.
        QVERIFY(!m_controller->currentSuggestion());
    }

    // A verse step of the live passage is left to spoken navigation, whatever the follow
    // mode; without the option, a usage mode without the Bible or a live cue that is not
    // scripture, the relative move takes the line.
    void navigationOrRelative_data()
    {
        QTest::addColumn<bool>("navOn");
        QTest::addColumn<QString>("usageMode");
        QTest::addColumn<bool>("scriptureLive");
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<bool>("leftToNav");
        QTest::newRow("navigation applies") << true << "church" << true << follow::follow << true;
        // Navigation claims the line although it won't move in this mode, which keeps the relative
        // move from taking it instead.
        QTest::newRow("suggest mode still leaves it")
                << true << "church" << true << follow::suggest << true;
        QTest::newRow("option off") << false << "church" << true << follow::follow << false;
        QTest::newRow("live cue not scripture")
                << true << "church" << false << follow::follow << false;
        QTest::newRow("usage mode without the Bible")
                << true << "events" << true << follow::follow << false;
    }

    void navigationOrRelative()
    {
        QFETCH(bool, navOn);
        QFETCH(QString, usageMode);
        QFETCH(bool, scriptureLive);
        QFETCH(follow::Mode, mode);
        QFETCH(bool, leftToNav);
        QSettings settings;
        settings.setValue(QStringLiteral("detection/spokenVerseNav"), navOn);
        settings.setValue(QStringLiteral("v3/usageMode"), usageMode);
        RevozoruvEngine *engine = m_fixture->engine();
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            verse(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        engine->runningOrder().append(passageCue());
        // Set after the take, so the row alone decides what is live: the passage at index 1 or the
        // text cue at index 0.
        engine->live().goLive(scriptureLive ? 1 : 0, 0);
        m_controller->setFollowMode(mode);
        const QString line = QStringLiteral("the next verse");
        // This and the next check are opposites: exactly one of the two readers claims the line,
        // so one phrase can't move twice.
        QCOMPARE(m_controller->readSpokenVerseNav(line), leftToNav);
        QCOMPARE(m_controller->tryRelative(line), !leftToNav);
        if (!leftToNav) {
            QCOMPARE(m_controller->lastVerseReference().verse, 17);
            return;
        }
        // The step happens here and not in readSpokenVerseNav(): had both stepped, follow mode
        // would end on slide 2 instead of 1. The last verse reference stays at 16 either way.
        m_controller->spokenVerseNav(line);
        QCOMPARE(m_controller->lastVerseReference().verse, 16);
        QCOMPARE(engine->live().slideIndex(), mode == follow::follow ? 1 : 0);
    }

    // The key is the live cue's id, "#" and its slide, then "|" and the last verse reference.
    // Before any verse was taken, that reference prints as an empty book with chapter and verse 0,
    // giving " 0:0".
    void positionKey()
    {
        QCOMPARE(m_controller->positionKey(), QStringLiteral("%1#0| 0:0")
                                                      .arg(m_fixture->engine()->runningOrder().cues().at(0).id));
        QVERIFY(m_controller->takeScripture(QStringLiteral("John 3:16"),
                                            verse(QStringLiteral("John"), 3, 16), std::nullopt,
                                            true));
        QCOMPARE(m_controller->positionKey(), QStringLiteral("%1#0|John 3:16")
                                                      .arg(m_fixture->engine()->runningOrder().cues().at(0).id));
        // Without a live cue the live position is "-".
        DetectionController alone(nullptr);
        QCOMPARE(alone.positionKey(), QStringLiteral("-| 0:0"));
    }

private:
    void hear(const QString &line, const LineTiming &timing)
    {
        // Started only once, so that later lines of a test reach the same running transcriber.
        if (!m_controller->isListening())
            m_controller->start();
        static_cast<test::TestTranscriber *>(m_controller->transcriber())->queueLine(line, timing);
    }

    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
};

// Runs on a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestSpokenMoves)
#include "tst_spokenmoves.moc"

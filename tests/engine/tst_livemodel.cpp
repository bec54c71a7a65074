// The live state on its own: going live, stepping through slides and cues, blank and clear,
// the automatic step's arming, and what the model asks of and tells its owner.

#include "engine/livemodel.h"
#include "engine/overlaymodel.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// A live model over the cues, with overlays of its own.
struct Live
{
    explicit Live(QList<Cue> list)
        : cues(std::move(list))
    { }

    LiveModel *operator->() { return &model; }

    QList<Cue> cues;
    OverlayModel overlays;
    LiveModel model{cues, overlays};
};

QString firstLine(const Slide &slide)
{
    return slide.lines.isEmpty() ? QString() : slide.lines.first();
}

Cue arrangedCue(const QList<qint32> &order, const QList<int> &disabled, bool knownId = true)
{
    Cue cue = textCue(QStringLiteral("s"), 4, CueKind::song);
    for (int index : disabled)
        cue.slides[index].disabled = true;
    CueArrangement arrangement;
    arrangement.id = QStringLiteral("arr");
    arrangement.order = order;
    cue.arrangements.append(arrangement);
    cue.activeArrangementId = knownId ? QStringLiteral("arr") : QStringLiteral("other");
    return cue;
}

const QStringList wentLive{QStringLiteral("aboutToGoLive"), QStringLiteral("cueTakenLive"),
                           QStringLiteral("liveChanged")};

} // namespace

class TestLiveModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goLiveClampsAndIgnoresBadIndices_data();
    void goLiveClampsAndIgnoresBadIndices();
    void playingListFollowsArrangement_data();
    void playingListFollowsArrangement();
    void stepping();
    void steppingSkipsEmptyCues();
    void stepSlideRow_data();
    void stepSlideRow();
    void audioTriggerCueOnlyRequestsAudio();
    void verseHookTakesTheStep();
    void nextStepIsWhereNextGoes();
    void nextStepAsksTheVerseHook();
    void blankAndClear();
    void goingLiveTellsTheOwnerFirst();
    void autoAdvanceStopsWhenBlanked();
    void autoAdvanceHeld();
    void creditLineOfSongWords();
};

void TestLiveModel::goLiveClampsAndIgnoresBadIndices_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("slide");
    QTest::addColumn<int>("liveCue");
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<QStringList>("signals");
    QTest::newRow("in range") << 1 << 2 << 1 << 2 << wentLive;
    QTest::newRow("slide past the end") << 0 << 99 << 0 << 3 << wentLive;
    QTest::newRow("negative slide") << 0 << -5 << 0 << 0 << wentLive;
    QTest::newRow("cue past the end") << 7 << 0 << -1 << 0 << QStringList();
    QTest::newRow("negative cue") << -1 << 0 << -1 << 0 << QStringList();
    QTest::newRow("cue without slides") << 4 << 3 << 4 << 0 << wentLive;
}

void TestLiveModel::goLiveClampsAndIgnoresBadIndices()
{
    QFETCH(int, cue);
    QFETCH(int, slide);
    QList<Cue> cues;
    for (int i = 0; i < 4; ++i)
        cues.append(textCue(QStringLiteral("c%1").arg(i), 4));
    cues.append(textCue(QStringLiteral("empty"), 0));
    Live live(cues);
    SignalLog log(&live.model);
    live->goLive(cue, slide);
    QTEST(live->cueIndex(), "liveCue");
    QTEST(live->slideIndex(), "liveSlide");
    QTEST(log.names(), "signals");
    if (live->cueIndex() == 4)
        QCOMPARE(live->displayedSlide().kind, SlideKind::blank);
}

void TestLiveModel::playingListFollowsArrangement_data()
{
    QTest::addColumn<Cue>("cue");
    QTest::addColumn<QStringList>("lines");
    // The played list is the cue's own (shared, no slide copied) when it is every slide.
    QTest::addColumn<bool>("cuesOwnList");
    QTest::newRow("repeats") << arrangedCue({2, 0, 2}, {}) << QStringList{"s 2", "s 0", "s 2"}
                             << false;
    QTest::newRow("disabled slide skipped")
            << arrangedCue({2, 0, 2}, {2}) << QStringList{"s 0"} << false;
    QTest::newRow("indices outside skipped")
            << arrangedCue({-1, 9, 1}, {}) << QStringList{"s 1"} << false;
    QTest::newRow("unknown arrangement id")
            << arrangedCue({2, 0}, {1}, false) << QStringList{"s 0", "s 2", "s 3"} << false;
    QTest::newRow("empty order") << arrangedCue({}, {}) << QStringList{"s 0", "s 1", "s 2", "s 3"}
                                 << true;
    QTest::newRow("order with nothing playable")
            << arrangedCue({3}, {3}) << QStringList{"s 0", "s 1", "s 2"} << false;
    QTest::newRow("all disabled") << arrangedCue({0, 1}, {0, 1, 2, 3}) << QStringList() << false;
}

void TestLiveModel::playingListFollowsArrangement()
{
    QFETCH(Cue, cue);
    QFETCH(QStringList, lines);
    Live live({cue});
    const Cue &held = live.cues.first();
    QStringList played;
    for (const Slide &slide : LiveModel::slidesForCue(held))
        played.append(firstLine(slide));
    QCOMPARE(played, lines);
    QTEST(LiveModel::slidesForCue(held).constData() == held.slides.constData(), "cuesOwnList");
    // Stepping walks the same list.
    QStringList stepped;
    live->goLive(0, 0);
    for (int i = 0; i < lines.size(); ++i) {
        stepped.append(firstLine(live->liveSlide()));
        live->next();
    }
    QCOMPARE(stepped, lines);
}

void TestLiveModel::stepping()
{
    Live live({textCue(QStringLiteral("a"), 2), textCue(QStringLiteral("b"), 3),
               textCue(QStringLiteral("c"), 1)});
    SignalLog log(&live.model);

    live->previous(); // nothing live
    QCOMPARE(live->cueIndex(), -1);
    live->next(); // nothing live: the first cue
    QCOMPARE(live->cueIndex(), 0);
    QCOMPARE(live->slideIndex(), 0);

    live->setBlank(true);
    live->next(); // within the cue: blank stays
    QCOMPARE(live->slideIndex(), 1);
    QVERIFY(live->blank());
    live->next(); // into the next cue: blank cleared
    QCOMPARE(live->cueIndex(), 1);
    QCOMPARE(live->slideIndex(), 0);
    QVERIFY(!live->blank());

    live->previous(); // back across the boundary to the last slide of cue 0
    QCOMPARE(live->cueIndex(), 0);
    QCOMPARE(live->slideIndex(), 1);
    live->goLive(2, 0);
    log.clear();
    live->next(); // the last slide of the last cue: no wrap, nothing emitted
    QCOMPARE(live->cueIndex(), 2);
    QVERIFY(log.names().isEmpty());
    live->goLive(0, 0);
    log.clear();
    live->previous(); // slide 0 of the first cue
    QCOMPARE(live->cueIndex(), 0);
    QVERIFY(log.names().isEmpty());
}

void TestLiveModel::steppingSkipsEmptyCues()
{
    Live live({textCue(QStringLiteral("a"), 2), textCue(QStringLiteral("empty"), 0),
               textCue(QStringLiteral("c"), 2)});
    live->goLive(2, 0);
    live->previous(); // an empty cue goes live at slide 0 and shows a blank slide
    QCOMPARE(live->cueIndex(), 1);
    QCOMPARE(live->slideIndex(), 0);
    QCOMPARE(live->displayedSlide().kind, SlideKind::blank);
    live->previous();
    QCOMPARE(live->cueIndex(), 0);
    QCOMPARE(live->slideIndex(), 1);
    live->next();
    live->next();
    QCOMPARE(live->cueIndex(), 2);
}

void TestLiveModel::stepSlideRow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("to");
    QTest::newRow("one row down") << 5 << 1 << 4 << 9;
    QTest::newRow("past the end") << 9 << 1 << 4 << 9;
    QTest::newRow("one row up") << 9 << -1 << 4 << 5;
    QTest::newRow("before the start") << 0 << -1 << 0 << 0;
    QTest::newRow("columns below 2 count as 1") << 3 << 1 << 0 << 4;
    QTest::newRow("no rows") << 3 << 0 << 4 << 3;
}

void TestLiveModel::stepSlideRow()
{
    QFETCH(int, from);
    QFETCH(int, rows);
    QFETCH(int, columns);
    Live live({textCue(QStringLiteral("a"), 12), textCue(QStringLiteral("b"), 12)});
    live->goLive(0, from);
    live->stepSlideRow(rows, columns);
    QCOMPARE(live->cueIndex(), 0);
    QTEST(live->slideIndex(), "to");
}

void TestLiveModel::audioTriggerCueOnlyRequestsAudio()
{
    Cue audio;
    audio.title = QStringLiteral("walk-in");
    audio.audioTrigger = AudioTrigger();
    audio.audioTrigger->mediaAssetID = QStringLiteral("asset-1");
    Slide blank;
    blank.kind = SlideKind::blank;
    audio.slides.append(blank);
    Cue timed = textCue(QStringLiteral("timed"), 3);
    timed.autoAdvanceSeconds = 30;
    Live live({timed, audio});
    live->goLive(0, 1);
    live->setBlank(true);
    const QDateTime deadline = live->autoAdvanceDeadline();
    SignalLog log(&live.model);
    QSignalSpy requested(&live.model, &LiveModel::audioCueRequested);
    live->goLive(1);
    QCOMPARE(log.names(), QStringList{QStringLiteral("audioCueRequested")});
    QCOMPARE(requested.first().first().toString(), live.cues.at(1).id);
    QCOMPARE(live->cueIndex(), 0);
    QCOMPARE(live->slideIndex(), 1);
    QVERIFY(live->blank());
    QCOMPARE(live->autoAdvanceDeadline(), deadline);
}

void TestLiveModel::verseHookTakesTheStep()
{
    Live live({textCue(QStringLiteral("a"), 3)});
    QList<int> asked;
    bool handles = true;
    live->setVerseStepHook([&](int direction) {
        asked.append(direction);
        return handles;
    });
    live->goLive(0, 1);
    SignalLog log(&live.model);
    live->nextOrStepVerse();
    live->previousOrStepVerse();
    QCOMPARE(asked, (QList<int>{1, -1}));
    QCOMPARE(live->slideIndex(), 1);
    QVERIFY(log.names().isEmpty());
    handles = false;
    live->nextOrStepVerse();
    QCOMPARE(live->slideIndex(), 2);
    live->setVerseStepHook({});
    live->previousOrStepVerse();
    QCOMPARE(live->slideIndex(), 1);
}

// From every place of a running order (nothing live included), what nextStep names is where
// next() goes: arranged and disabled slides, an empty cue, the end.
void TestLiveModel::nextStepIsWhereNextGoes()
{
    Live live({arrangedCue({3, 0, 0}, {1}), textCue(QStringLiteral("empty"), 0),
               textCue(QStringLiteral("c"), 2)});
    int steps = 0;
    while (true) {
        const int cueBefore = live->cueIndex();
        const int slideBefore = live->slideIndex();
        const std::optional<NextStep> ahead = live->nextStep();
        live->next();
        if (!ahead) {
            QCOMPARE(live->cueIndex(), cueBefore);
            QCOMPARE(live->slideIndex(), slideBefore);
            break;
        }
        ++steps;
        QVERIFY(live->liveCue());
        QCOMPARE(ahead->cue.title, live->liveCue()->title);
        QCOMPARE(ahead->sameCue, live->cueIndex() == cueBefore);
        QCOMPARE(ahead->slideIndex, live->slideIndex());
        QCOMPARE(bool(ahead->slide), !LiveModel::slidesForCue(*live->liveCue()).isEmpty());
        if (ahead->slide)
            QCOMPARE(ahead->slide->lines, live->liveSlide().lines);
        QVERIFY(steps < 20);
    }
    // Nothing live, three slides of the arrangement, the empty cue, two slides.
    QCOMPARE(steps, 6);
    QCOMPARE(live->cueIndex(), 2);
    QCOMPARE(live->slideIndex(), 1);
}

void TestLiveModel::nextStepAsksTheVerseHook()
{
    Live live({textCue(QStringLiteral("a"), 2), textCue(QStringLiteral("b"), 1)});
    live->goLive(0, 1);
    NextStep verse;
    verse.cue = textCue(QStringLiteral("John 4:1"), 1);
    verse.slide = verse.cue.slides.first();
    bool answers = true;
    live->setVerseStepHook([](int) { return false; },
                           [&]() -> std::optional<NextStep> {
                               return answers ? std::optional(verse) : std::nullopt;
                           });
    QCOMPARE(live->nextStep()->cue.title, QStringLiteral("John 4:1"));
    answers = false;
    QCOMPARE(live->nextStep()->cue.title, QStringLiteral("b"));
    // A new hook without a look ahead, or none, leaves the running order's next.
    answers = true;
    live->setVerseStepHook([](int) { return false; });
    QCOMPARE(live->nextStep()->cue.title, QStringLiteral("b"));
    live->setVerseStepHook({});
    QCOMPARE(live->nextStep()->cue.title, QStringLiteral("b"));
}

void TestLiveModel::blankAndClear()
{
    Live live({textCue(QStringLiteral("a"), 3)});
    SignalLog log(&live.model);
    live->clearSlide(); // nothing live
    QVERIFY(log.names().isEmpty());

    live->goLive(0, 2);
    log.clear();
    live->setBlank(true);
    live->setBlank(true);
    QCOMPARE(log.names(), QStringList{"liveChanged"});
    QCOMPARE(live->displayedSlide().kind, SlideKind::blank);
    QCOMPARE(live->liveSlide().kind, SlideKind::text);
    live->setClearTarget(ClearTarget::stage); // blank on the stage only: the audience keeps it
    QCOMPARE(firstLine(live->displayedSlide()), QStringLiteral("a 2"));
    live->setClearTarget(ClearTarget::all);
    live->setBlank(false);
    QVERIFY(!live->blank());

    log.clear();
    live->clearSlide();
    QCOMPARE(live->cueIndex(), -1);
    QVERIFY(!live->blank());
    QCOMPARE(log.names(), (QStringList{"cueTakenLive", "liveChanged"}));

    live->goLive(0, 1);
    log.clear();
    live->clear();
    QCOMPARE(log.names(), (QStringList{"cueTakenLive", "liveChanged"}));
    QCOMPARE(live->cueIndex(), -1);
    QCOMPARE(live->slideIndex(), 0);
    QVERIFY(live->blank());
    QCOMPARE(live->displayedSlide().kind, SlideKind::blank);
    live->goLive(0, 0); // going live clears the blank again
    QVERIFY(!live->blank());
}

// The owner's work for a cue going live runs before the position moves and may change the cue
// list; the cue taken live is told before the change is announced.
void TestLiveModel::goingLiveTellsTheOwnerFirst()
{
    Live live({textCue(QStringLiteral("a"), 2), textCue(QStringLiteral("b"), 2),
               textCue(QStringLiteral("c"), 2)});
    QStringList heard;
    bool shorten = false;
    connect(&live.model, &LiveModel::aboutToGoLive, &live.model, [&](int cueIndex) {
        heard << QStringLiteral("about %1 at %2").arg(cueIndex).arg(live->cueIndex());
        if (shorten)
            live.cues.removeLast();
    });
    connect(&live.model, &LiveModel::cueTakenLive, &live.model, [&](const QString &id) {
        heard << QStringLiteral("taken %1 at %2").arg(id).arg(live->cueIndex());
    });
    connect(&live.model, &LiveModel::liveChanged, &live.model,
            [&] { heard << QStringLiteral("announced"); });

    live->goLive(1, 0);
    QCOMPARE(heard,
             (QStringList{"about 1 at -1", "taken " + live.cues.at(1).id + " at 1", "announced"}));
    heard.clear();
    live->next(); // within the cue: nothing to tell
    QCOMPARE(heard, QStringList{"announced"});

    heard.clear();
    shorten = true;
    live->goLive(2, 0); // the listener took cue 2 away: nothing goes live
    QCOMPARE(heard, QStringList{"about 2 at 1"});
    QCOMPARE(live->cueIndex(), 1);
    QCOMPARE(live->slideIndex(), 1);

    heard.clear();
    live->clear();
    QCOMPARE(heard, (QStringList{"taken  at -1", "announced"}));
}

void TestLiveModel::autoAdvanceStopsWhenBlanked()
{
    Cue cue = textCue(QStringLiteral("a"), 3);
    cue.autoAdvanceSeconds = 8;
    Cue plain = textCue(QStringLiteral("b"), 3);
    Live live({cue, plain});
    live->goLive(0, 0);
    SignalLog log(&live.model);
    live->setBlank(true);
    QCOMPARE(log.names(), (QStringList{"liveChanged", "autoAdvanceChanged"}));
    QVERIFY(!live->autoAdvanceDeadline().isValid());
    live->setBlank(false);
    QVERIFY(live->autoAdvanceDeadline().isValid());
    log.clear();
    live->goLive(1, 0); // a cue without auto-advance stops the timer
    QCOMPARE(log.names(), wentLive + QStringList{"autoAdvanceChanged"});
    log.clear();
    live->next(); // an idle timer stopping again emits nothing
    QCOMPARE(log.names(), QStringList{"liveChanged"});
}

// The quick screen and the owner's hold keep the automatic step from arming; it arms again
// on the next restart once neither holds.
void TestLiveModel::autoAdvanceHeld()
{
    Cue cue = textCue(QStringLiteral("a"), 3);
    cue.autoAdvanceSeconds = 8;
    Live live({cue});
    bool held = true;
    live->setAutoAdvanceHold([&] { return held; });
    live->goLive(0, 0);
    QVERIFY(!live->autoAdvanceDeadline().isValid());
    held = false;
    live.overlays.showQuickScreen(QStringLiteral("Fire exit"), MessageRoute::stage);
    live->restartAutoAdvance();
    QVERIFY(!live->autoAdvanceDeadline().isValid());
    live.overlays.dismissQuickScreen();
    const QDateTime before = QDateTime::currentDateTime();
    live->restartAutoAdvance();
    QVERIFY(qAbs(before.msecsTo(live->autoAdvanceDeadline()) - 8000) < 1000);
    live->setAutoAdvanceHold({});
    live->next();
    QVERIFY(live->autoAdvanceDeadline().isValid());
}

// A song's text slides ask the owner for their credit line with their place in the playing
// list; no line leaves the slide's own.
void TestLiveModel::creditLineOfSongWords()
{
    Cue hymn = textCue(QStringLiteral("Hymn"), 3, CueKind::song);
    hymn.slides[1].creditLine = QStringLiteral("own");
    Slide image;
    image.kind = SlideKind::image;
    hymn.slides.append(image);
    Live live({hymn, textCue(QStringLiteral("Solo"), 1, CueKind::song),
               textCue(QStringLiteral("Notice"), 1)});
    QStringList asked;
    live->setCreditLine([&](const Cue &cue, bool first, bool last) -> std::optional<QString> {
        asked << QStringLiteral("%1 %2 %3").arg(cue.title).arg(int(first)).arg(int(last));
        if (!first)
            return std::nullopt;
        return QStringLiteral("credit");
    });
    QStringList lines;
    QList<bool> footers;
    for (const auto &[cue, slide] :
         QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}}) {
        live->goLive(cue, slide);
        const Slide shown = live->displayedSlide();
        lines << shown.creditLine;
        footers << shown.showSongFooter;
    }
    QCOMPARE(lines, (QStringList{"credit", "own", QString(), QString(), "credit", QString()}));
    QCOMPARE(footers, (QList<bool>{true, true, true, false, true, false}));
    // Only a song's words ask; the image is the hymn's last slide, so its words are not.
    QCOMPARE(asked, (QStringList{"Hymn 1 0", "Hymn 0 0", "Hymn 0 0", "Solo 1 1"}));
}

QTEST_GUILESS_MAIN(TestLiveModel)
#include "tst_livemodel.moc"

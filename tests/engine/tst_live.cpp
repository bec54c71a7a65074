// The live state: going live, stepping through slides and cues, blank and clear,
// auto-advance, the displayed slide with its credit line, and the video relay.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// An engine whose running order is the given cues, read back from the database.
std::unique_ptr<EngineFixture> withCues(const QList<Cue> &cues)
{
    auto fixture = std::make_unique<EngineFixture>();
    fixture->close();
    fixture->putRunningOrder(cues);
    fixture->reopen();
    return fixture;
}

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

} // namespace

class TestLive : public QObject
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
    void blankAndClear();
    void liveChangeReachesTheOutputsFirst_data();
    void liveChangeReachesTheOutputsFirst();
    void clearLiveMediaStopsAutoAdvance();
    void autoAdvanceStepsWithRealTimer();
    void autoAdvanceStopsWhenBlanked();
    void creditLinePlacement_data();
    void creditLinePlacement();
    void slidesAStepAwayAreWhatTheStepsShow();
    void renderModeAndScrollSpeed();
    void videoRelay();
};

void TestLive::goLiveClampsAndIgnoresBadIndices_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<int>("slide");
    QTest::addColumn<int>("liveCue");
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<QStringList>("signals");
    const QStringList live{QStringLiteral("liveChanged")};
    QTest::newRow("in range") << 1 << 2 << 1 << 2 << live;
    QTest::newRow("slide past the end") << 0 << 99 << 0 << 3 << live;
    QTest::newRow("negative slide") << 0 << -5 << 0 << 0 << live;
    QTest::newRow("cue past the end") << 7 << 0 << -1 << 0 << QStringList();
    QTest::newRow("negative cue") << -1 << 0 << -1 << 0 << QStringList();
    QTest::newRow("cue without slides") << 4 << 3 << 4 << 0 << live;
}

void TestLive::goLiveClampsAndIgnoresBadIndices()
{
    QFETCH(int, cue);
    QFETCH(int, slide);
    QList<Cue> cues;
    for (int i = 0; i < 4; ++i)
        cues.append(textCue(QStringLiteral("c%1").arg(i), 4));
    cues.append(textCue(QStringLiteral("empty"), 0));
    auto f = withCues(cues);
    SignalLog log((*f).engine());
    (*f)->goLive(cue, slide);
    QTEST((*f)->liveCueIndex(), "liveCue");
    QTEST((*f)->liveSlideIndex(), "liveSlide");
    QTEST(log.names(), "signals");
    if ((*f)->liveCueIndex() == 4)
        QCOMPARE((*f)->displayedSlide().kind, SlideKind::blank);
}

void TestLive::playingListFollowsArrangement_data()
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
    QTest::newRow("empty order")
            << arrangedCue({}, {}) << QStringList{"s 0", "s 1", "s 2", "s 3"} << true;
    QTest::newRow("order with nothing playable")
            << arrangedCue({3}, {3}) << QStringList{"s 0", "s 1", "s 2"} << false;
    QTest::newRow("all disabled") << arrangedCue({0, 1}, {0, 1, 2, 3}) << QStringList() << false;
}

void TestLive::playingListFollowsArrangement()
{
    QFETCH(Cue, cue);
    QFETCH(QStringList, lines);
    auto f = withCues({cue});
    const Cue &loaded = (*f)->cues().first();
    QStringList played;
    for (const Slide &slide : (*f)->slidesForCue(loaded))
        played.append(firstLine(slide));
    QCOMPARE(played, lines);
    QTEST((*f)->slidesForCue(loaded).constData() == loaded.slides.constData(), "cuesOwnList");
    // Stepping walks the same list.
    QStringList stepped;
    (*f)->goLive(0, 0);
    for (int i = 0; i < lines.size(); ++i) {
        stepped.append(firstLine((*f)->liveSlide()));
        (*f)->next();
    }
    QCOMPARE(stepped, lines);
}

void TestLive::stepping()
{
    auto f = withCues({textCue(QStringLiteral("a"), 2), textCue(QStringLiteral("b"), 3),
                       textCue(QStringLiteral("c"), 1)});
    RevozoruvEngine *e = f->engine();
    SignalLog log(e);

    e->previous(); // nothing live
    QCOMPARE(e->liveCueIndex(), -1);
    e->next(); // nothing live: the first cue
    QCOMPARE(e->liveCueIndex(), 0);
    QCOMPARE(e->liveSlideIndex(), 0);

    e->setBlank(true);
    e->next(); // within the cue: blank stays
    QCOMPARE(e->liveSlideIndex(), 1);
    QVERIFY(e->blank());
    e->next(); // into the next cue: blank cleared
    QCOMPARE(e->liveCueIndex(), 1);
    QCOMPARE(e->liveSlideIndex(), 0);
    QVERIFY(!e->blank());

    e->previous(); // back across the boundary to the last slide of cue 0
    QCOMPARE(e->liveCueIndex(), 0);
    QCOMPARE(e->liveSlideIndex(), 1);
    e->goLive(2, 0);
    log.clear();
    e->next(); // the last slide of the last cue: no wrap, nothing emitted
    QCOMPARE(e->liveCueIndex(), 2);
    QVERIFY(log.names().isEmpty());
    e->goLive(0, 0);
    log.clear();
    e->previous(); // slide 0 of the first cue
    QCOMPARE(e->liveCueIndex(), 0);
    QVERIFY(log.names().isEmpty());
}

void TestLive::steppingSkipsEmptyCues()
{
    auto f = withCues({textCue(QStringLiteral("a"), 2), textCue(QStringLiteral("empty"), 0),
                       textCue(QStringLiteral("c"), 2)});
    RevozoruvEngine *e = f->engine();
    e->goLive(2, 0);
    e->previous(); // an empty cue goes live at slide 0 and shows a blank slide
    QCOMPARE(e->liveCueIndex(), 1);
    QCOMPARE(e->liveSlideIndex(), 0);
    QCOMPARE(e->displayedSlide().kind, SlideKind::blank);
    e->previous();
    QCOMPARE(e->liveCueIndex(), 0);
    QCOMPARE(e->liveSlideIndex(), 1);
    e->next();
    e->next();
    QCOMPARE(e->liveCueIndex(), 2);
}

void TestLive::stepSlideRow_data()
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

void TestLive::stepSlideRow()
{
    QFETCH(int, from);
    QFETCH(int, rows);
    QFETCH(int, columns);
    auto f = withCues({textCue(QStringLiteral("a"), 12), textCue(QStringLiteral("b"), 12)});
    (*f)->goLive(0, from);
    (*f)->stepSlideRow(rows, columns);
    QCOMPARE((*f)->liveCueIndex(), 0);
    QTEST((*f)->liveSlideIndex(), "to");
}

void TestLive::audioTriggerCueOnlyRequestsAudio()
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
    auto f = withCues({timed, audio});
    RevozoruvEngine *e = f->engine();
    e->goLive(0, 1);
    e->setBlank(true);
    const QDateTime deadline = e->autoAdvanceDeadline();
    SignalLog log(e);
    QSignalSpy requested(e, &RevozoruvEngine::audioCueRequested);
    e->goLive(1);
    QCOMPARE(log.names(), QStringList{QStringLiteral("audioCueRequested")});
    QCOMPARE(requested.first().first().toString(), e->cues().at(1).id);
    QCOMPARE(e->liveCueIndex(), 0);
    QCOMPARE(e->liveSlideIndex(), 1);
    QVERIFY(e->blank());
    QCOMPARE(e->autoAdvanceDeadline(), deadline);
}

void TestLive::verseHookTakesTheStep()
{
    auto f = withCues({textCue(QStringLiteral("a"), 3)});
    RevozoruvEngine *e = f->engine();
    QList<int> asked;
    bool handles = true;
    e->setVerseStepHook([&](int direction) {
        asked.append(direction);
        return handles;
    });
    e->goLive(0, 1);
    SignalLog log(e);
    e->nextOrStepVerse();
    e->previousOrStepVerse();
    QCOMPARE(asked, (QList<int>{1, -1}));
    QCOMPARE(e->liveSlideIndex(), 1);
    QVERIFY(log.names().isEmpty());
    handles = false;
    e->nextOrStepVerse();
    QCOMPARE(e->liveSlideIndex(), 2);
    e->setVerseStepHook({});
    e->previousOrStepVerse();
    QCOMPARE(e->liveSlideIndex(), 1);
}

void TestLive::blankAndClear()
{
    auto f = withCues({textCue(QStringLiteral("a"), 3)});
    RevozoruvEngine *e = f->engine();
    SignalLog log(e);
    e->clearSlide(); // nothing live
    QVERIFY(log.names().isEmpty());

    e->goLive(0, 2);
    e->setBlank(true);
    e->setBlank(true);
    QCOMPARE(log.names(), (QStringList{"liveChanged", "liveChanged"}));
    QCOMPARE(e->displayedSlide().kind, SlideKind::blank);
    QCOMPARE(e->liveSlide().kind, SlideKind::text);
    e->setClearTarget(ClearTarget::stage); // blank on the stage only: the audience keeps the slide
    QCOMPARE(firstLine(e->displayedSlide()), QStringLiteral("a 2"));
    e->setClearTarget(ClearTarget::all);
    e->toggleBlank();
    QVERIFY(!e->blank());

    log.clear();
    e->clearSlide();
    QCOMPARE(e->liveCueIndex(), -1);
    QVERIFY(!e->blank());
    QCOMPARE(log.names(), QStringList{"liveChanged"});

    e->goLive(0, 1);
    log.clear();
    e->clear();
    QCOMPARE(log.names(), QStringList{"liveChanged"});
    QCOMPARE(e->liveCueIndex(), -1);
    QCOMPARE(e->liveSlideIndex(), 0);
    QVERIFY(e->blank());
    QCOMPARE(e->displayedSlide().kind, SlideKind::blank);
    e->goLive(0, 0); // going live clears the blank again
    QVERIFY(!e->blank());
}

void TestLive::liveChangeReachesTheOutputsFirst_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"goLive", "next", "previous", "blank", "clearSlide", "clear",
                               "clearTargeted", "quickScreen", "setSlideText", "removeCue"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestLive::liveChangeReachesTheOutputsFirst()
{
    QFETCH(QString, change);
    auto f = withCues({textCue(QStringLiteral("a"), 3), textCue(QStringLiteral("b"), 2)});
    RevozoruvEngine *e = f->engine();
    e->goLive(0, 1);
    // A quick screen changes what is live over a blank only.
    if (change == QLatin1String("quickScreen"))
        e->setBlank(true);
    QStringList heard;
    QObject listeners;
    // An operator's view connected before an output still hears of the change after it.
    connect(e, &RevozoruvEngine::liveChangedAfterOutputs, &listeners,
            [&] { heard << QStringLiteral("operator"); });
    connect(e, &RevozoruvEngine::liveChanged, &listeners,
            [&] { heard << QStringLiteral("output"); });
    const QString liveId = e->liveCue()->id;
    if (change == QLatin1String("goLive"))
        e->goLive(1, 0);
    else if (change == QLatin1String("next"))
        e->next();
    else if (change == QLatin1String("previous"))
        e->previous();
    else if (change == QLatin1String("blank"))
        e->setBlank(true);
    else if (change == QLatin1String("clearSlide"))
        e->clearSlide();
    else if (change == QLatin1String("clear"))
        e->clear();
    else if (change == QLatin1String("clearTargeted"))
        e->clearTargeted(ClearTarget::all);
    else if (change == QLatin1String("quickScreen"))
        e->showQuickScreen(QStringLiteral("Welcome"), MessageRoute::all);
    else if (change == QLatin1String("setSlideText"))
        e->setSlideText(liveId, 1, {QStringLiteral("changed")}, QString());
    else if (change == QLatin1String("removeCue"))
        e->removeCue(liveId);
    QVERIFY(!heard.isEmpty());
    // Each change is heard by the outputs and then by the operator's views, once each.
    for (qsizetype i = 0; i < heard.size(); i += 2)
        QCOMPARE(heard.mid(i, 2), (QStringList{QStringLiteral("output"), QStringLiteral("operator")}));
}

void TestLive::clearLiveMediaStopsAutoAdvance()
{
    Cue video;
    video.kind = CueKind::media;
    Slide slide;
    slide.kind = SlideKind::video;
    slide.source = QStringLiteral("/media/clip.mp4");
    video.slides.append(slide);
    video.autoAdvanceSeconds = 1;
    auto f = withCues({textCue(QStringLiteral("a"), 1), video});
    RevozoruvEngine *e = f->engine();

    e->goLive(0, 0);
    SignalLog log(e);
    e->clearLiveMedia(); // a text slide: nothing
    QVERIFY(log.names().isEmpty());

    e->goLive(1, 0);
    QVERIFY(e->autoAdvanceDeadline().isValid());
    QCOMPARE(e->effectiveBackgroundMedia().source, QString()); // the slide itself plays
    log.clear();
    e->clearLiveMedia();
    QCOMPARE(log.names(), (QStringList{"liveChanged", "timersChanged"}));
    QCOMPARE(e->liveCueIndex(), -1);
    QVERIFY(!e->autoAdvanceDeadline().isValid());
    QTest::qWait(1300); // the stopped step would have taken cue 0 live
    QCOMPARE(e->liveCueIndex(), -1);
}

void TestLive::autoAdvanceStepsWithRealTimer()
{
    Cue first = textCue(QStringLiteral("a"), 2);
    first.autoAdvanceSeconds = 1;
    Cue last = textCue(QStringLiteral("b"), 1);
    last.autoAdvanceSeconds = 1;
    auto f = withCues({first, last});
    RevozoruvEngine *e = f->engine();
    SignalLog log(e);
    const QDateTime before = QDateTime::currentDateTime();
    e->goLive(0, 0);
    QCOMPARE(log.names(), (QStringList{"liveChanged", "timersChanged"}));
    QVERIFY(qAbs(before.msecsTo(e->autoAdvanceDeadline()) - 1000) < 200);

    QTRY_COMPARE_WITH_TIMEOUT(e->liveSlideIndex(), 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(e->liveCueIndex(), 1, 3000);
    // At the end of the running order the timer keeps re-arming without moving.
    log.clear();
    QTRY_VERIFY_WITH_TIMEOUT(log.names().contains(QStringLiteral("timersChanged")), 3000);
    QCOMPARE(e->liveCueIndex(), 1);
    QVERIFY(!log.names().contains(QStringLiteral("liveChanged")));
    QVERIFY(e->autoAdvanceDeadline().isValid());
}

void TestLive::autoAdvanceStopsWhenBlanked()
{
    Cue cue = textCue(QStringLiteral("a"), 3);
    cue.autoAdvanceSeconds = 8;
    Cue plain = textCue(QStringLiteral("b"), 3);
    auto f = withCues({cue, plain});
    RevozoruvEngine *e = f->engine();
    e->goLive(0, 0);
    SignalLog log(e);
    e->setBlank(true);
    QCOMPARE(log.names(), (QStringList{"liveChanged", "timersChanged"}));
    QVERIFY(!e->autoAdvanceDeadline().isValid());
    e->setBlank(false);
    QVERIFY(e->autoAdvanceDeadline().isValid());
    log.clear();
    e->goLive(1, 0); // a cue without auto-advance stops the timer
    QCOMPARE(log.names(), (QStringList{"liveChanged", "timersChanged"}));
    log.clear();
    e->next(); // an idle timer stopping again emits nothing
    QCOMPARE(log.names(), QStringList{"liveChanged"});
}

void TestLive::creditLinePlacement_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QList<bool>>("credited");
    QTest::newRow("first (unset)") << QString() << QList<bool>{true, false, false};
    QTest::newRow("first") << "firstSlide" << QList<bool>{true, false, false};
    QTest::newRow("last") << "lastSlide" << QList<bool>{false, false, true};
    QTest::newRow("first and last") << "firstAndLast" << QList<bool>{true, false, true};
    QTest::newRow("every") << "everySlide" << QList<bool>{true, true, true};
    QTest::newRow("none") << "none" << QList<bool>{false, false, false};
    QTest::newRow("unknown") << "sideways" << QList<bool>{true, false, false};
}

void TestLive::creditLinePlacement()
{
    QFETCH(QString, placement);
    QFETCH(QList<bool>, credited);
    LibraryEntry song;
    song.title = QStringLiteral("Morning Hymn");
    song.artist = QStringLiteral("J. Doe");
    song.copyright = QStringLiteral("Public Domain");
    song.ccli = QStringLiteral("1234567");
    Cue cue = textCue(QStringLiteral("Morning Hymn"), 3, CueKind::song);
    cue.id = song.id;
    Cue other = textCue(QStringLiteral("Other"), 1, CueKind::song); // no library entry
    Cue notSong = textCue(QStringLiteral("Notice"), 1);

    auto f = withCues({cue, other, notSong});
    f->engine()->store().saveSong(song);
    if (!placement.isNull())
        QSettings().setValue(QStringLiteral("song/creditPlacement"), placement);
    RevozoruvEngine *e = f->reopen();
    const QString line
            = QStringLiteral("Morning Hymn — J. Doe · Public Domain · CCLI Song # 1234567");
    for (int i = 0; i < 3; ++i) {
        e->goLive(0, i);
        const Slide slide = e->displayedSlide();
        QVERIFY(slide.showSongFooter);
        QCOMPARE(slide.creditLine, credited.at(i) ? line : QString());
    }
    e->goLive(1, 0);
    QVERIFY(e->displayedSlide().showSongFooter);
    QCOMPARE(e->displayedSlide().creditLine, QString());
    e->goLive(2, 0);
    QVERIFY(!e->displayedSlide().showSongFooter);
    QSettings().remove(QStringLiteral("song/creditPlacement"));
}

void TestLive::slidesAStepAwayAreWhatTheStepsShow()
{
    LibraryEntry song;
    song.title = QStringLiteral("Morning Hymn");
    song.artist = QStringLiteral("J. Doe");
    Cue hymn = textCue(QStringLiteral("Morning Hymn"), 3, CueKind::song);
    hymn.id = song.id;
    auto f = withCues({hymn, textCue(QStringLiteral("Notice"), 2),
                       textCue(QStringLiteral("Other"), 2, CueKind::song)});
    f->engine()->store().saveSong(song);
    QSettings().setValue(QStringLiteral("song/creditPlacement"), QStringLiteral("firstAndLast"));
    RevozoruvEngine *e = f->reopen();
    QVERIFY(e->slidesAStepAway().isEmpty()); // nothing live
    const QList<QPair<int, int>> positions{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (const auto &[cue, slide] : positions) {
        e->goLive(cue, slide);
        const QList<Slide> ahead = e->slidesAStepAway();
        QList<Slide> steps;
        e->next();
        if (e->liveCueIndex() != cue || e->liveSlideIndex() != slide)
            steps.append(e->displayedSlide());
        e->goLive(cue, slide);
        e->previous();
        if (e->liveCueIndex() != cue || e->liveSlideIndex() != slide)
            steps.append(e->displayedSlide());
        QCOMPARE(ahead, steps);
    }
    QSettings().remove(QStringLiteral("song/creditPlacement"));
}

void TestLive::renderModeAndScrollSpeed()
{
    auto f = withCues({textCue(QStringLiteral("a"), 1)});
    RevozoruvEngine *e = f->engine();
    const QString id = e->cues().first().id;
    SignalLog log(e);
    e->setCueLyricsRenderMode(id, LyricsRenderMode::scroll);
    QCOMPARE(e->cues().first().lyricsRenderMode, LyricsRenderMode::scroll);
    e->setCueLyricsRenderMode(QStringLiteral("nobody"), LyricsRenderMode::slideCuts);
    QCOMPARE(log.names(), (QStringList{"presentationChanged", "liveChanged", "presentationChanged",
                                       "liveChanged"}));
    log.clear();
    e->setScrollSpeed(1.5);
    e->setScrollSpeed(1.5);
    QCOMPARE(log.names(), QStringList{"liveChanged"});
    e->setScrollSpeed(qQNaN());
    e->setScrollSpeed(qQNaN());
    QCOMPARE(log.names().size(), 3);
}

void TestLive::videoRelay()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    SignalLog log(e);
    QSignalSpy seek(e, &RevozoruvEngine::videoSeekRequested);
    QSignalSpy state(e, &RevozoruvEngine::videoStateChanged);
    QSignalSpy error(e, &RevozoruvEngine::mediaError);
    QSignalSpy ended(e, &RevozoruvEngine::videoEnded);
    e->videoPlay();
    e->videoPause();
    e->videoTogglePlay();
    e->videoSeek(1234);
    e->reportVideoState(true, 500, 9000);
    e->reportMediaError(QStringLiteral("no decoder"));
    e->reportVideoEnded(QStringLiteral("/m/a.mp4"));
    QCOMPARE(log.names(),
             (QStringList{"videoPlayRequested", "videoPauseRequested", "videoTogglePlayRequested",
                          "videoSeekRequested", "videoStateChanged", "mediaError", "videoEnded"}));
    QCOMPARE(seek.first().first().toLongLong(), 1234);
    QCOMPARE(state.first(), (QVariantList{true, qint64(500), qint64(9000)}));
    QVERIFY(e->videoPlaying());
    QCOMPARE(e->videoPositionMs(), 500);
    QCOMPARE(e->videoDurationMs(), 9000);
    QCOMPARE(error.first().first().toString(), QStringLiteral("no decoder"));
    QCOMPARE(ended.first().first().toString(), QStringLiteral("/m/a.mp4"));
    // The slots are reachable by name, as queued callers use them.
    QVERIFY(QMetaObject::invokeMethod(e, "goLive", Q_ARG(int, 0)));
    QVERIFY(QMetaObject::invokeMethod(e, "toggleLaneMute", Q_ARG(qiv::Lane, Lane::utility)));
}

QTEST_GUILESS_MAIN(TestLive)
#include "tst_live.moc"

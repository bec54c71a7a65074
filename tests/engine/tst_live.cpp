// The live state in the engine: a change reaches the outputs before the operator's views,
// auto-advance on the real timer, the displayed slide with the song's credit line, the live
// cue's render mode, and the video relay. The live model's own rules are tst_livemodel's.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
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

} // namespace

class TestLive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liveChangeReachesTheOutputsFirst_data();
    void liveChangeReachesTheOutputsFirst();
    void clearLiveMediaStopsAutoAdvance();
    void autoAdvanceStepsOnTheEngineClock();
    void creditLinePlacement_data();
    void creditLinePlacement();
    void slidesAStepAwayAreWhatTheStepsShow();
    void renderModeAndScrollSpeed();
    void videoRelay();
};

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
    e->live().goLive(0, 1);
    // A quick screen changes what is live over a blank only.
    if (change == QLatin1String("quickScreen"))
        e->live().setBlank(true);
    QStringList heard;
    QObject listeners;
    // An operator's view connected before an output still hears of the change after it.
    connect(&e->live(), &LiveModel::liveChangedAfterOutputs, &listeners,
            [&] { heard << QStringLiteral("operator"); });
    connect(&e->live(), &LiveModel::liveChanged, &listeners,
            [&] { heard << QStringLiteral("output"); });
    const QString liveId = e->live().liveCue()->id;
    if (change == QLatin1String("goLive"))
        e->live().goLive(1, 0);
    else if (change == QLatin1String("next"))
        e->live().next();
    else if (change == QLatin1String("previous"))
        e->live().previous();
    else if (change == QLatin1String("blank"))
        e->live().setBlank(true);
    else if (change == QLatin1String("clearSlide"))
        e->live().clearSlide();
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
    test::FakeClock clock;
    auto f = withCues({textCue(QStringLiteral("a"), 1), video});
    RevozoruvEngine *e = f->engine();
    e->setClock(clock);

    e->live().goLive(0, 0);
    SignalLog log(e);
    e->live().clearLiveMedia(); // a text slide: nothing
    QVERIFY(log.names().isEmpty());

    e->live().goLive(1, 0);
    QVERIFY(e->live().autoAdvanceDeadline().isValid());
    QCOMPARE(e->effectiveBackgroundMedia().source, QString()); // the slide itself plays
    log.clear();
    e->live().clearLiveMedia();
    QCOMPARE(log.names(), (QStringList{"liveChanged", "timersChanged"}));
    QCOMPARE(e->live().cueIndex(), -1);
    QVERIFY(!e->live().autoAdvanceDeadline().isValid());
    clock.advance(1300); // the stopped step would have taken cue 0 live
    QCOMPARE(e->live().cueIndex(), -1);
}

void TestLive::autoAdvanceStepsOnTheEngineClock()
{
    Cue first = textCue(QStringLiteral("a"), 2);
    first.autoAdvanceSeconds = 1;
    Cue last = textCue(QStringLiteral("b"), 1);
    last.autoAdvanceSeconds = 1;
    test::FakeClock clock;
    auto f = withCues({first, last});
    RevozoruvEngine *e = f->engine();
    e->setClock(clock);
    SignalLog log(e);
    const QDateTime before = clock.wallNow();
    e->live().goLive(0, 0);
    QCOMPARE(log.names(), (QStringList{"liveChanged", "timersChanged"}));
    QCOMPARE(before.msecsTo(e->live().autoAdvanceDeadline()), 1000);

    clock.advance(999);
    QCOMPARE(e->live().slideIndex(), 0);
    clock.advance(1);
    QCOMPARE(e->live().slideIndex(), 1);
    clock.advance(1000);
    QCOMPARE(e->live().cueIndex(), 1);
    // At the end of the running order the timer keeps re-arming without moving.
    log.clear();
    clock.advance(1000);
    QVERIFY(log.names().contains(QStringLiteral("timersChanged")));
    QCOMPARE(e->live().cueIndex(), 1);
    QVERIFY(!log.names().contains(QStringLiteral("liveChanged")));
    QVERIFY(e->live().autoAdvanceDeadline().isValid());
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
        e->live().goLive(0, i);
        const Slide slide = e->live().displayedSlide();
        QVERIFY(slide.showSongFooter);
        QCOMPARE(slide.creditLine, credited.at(i) ? line : QString());
    }
    e->live().goLive(1, 0);
    QVERIFY(e->live().displayedSlide().showSongFooter);
    QCOMPARE(e->live().displayedSlide().creditLine, QString());
    e->live().goLive(2, 0);
    QVERIFY(!e->live().displayedSlide().showSongFooter);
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
    QVERIFY(e->live().slidesAStepAway().isEmpty()); // nothing live
    const QList<QPair<int, int>> positions{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (const auto &[cue, slide] : positions) {
        e->live().goLive(cue, slide);
        const QList<Slide> ahead = e->live().slidesAStepAway();
        QList<Slide> steps;
        e->live().next();
        if (e->live().cueIndex() != cue || e->live().slideIndex() != slide)
            steps.append(e->live().displayedSlide());
        e->live().goLive(cue, slide);
        e->live().previous();
        if (e->live().cueIndex() != cue || e->live().slideIndex() != slide)
            steps.append(e->live().displayedSlide());
        QCOMPARE(ahead, steps);
    }
    QSettings().remove(QStringLiteral("song/creditPlacement"));
}

void TestLive::renderModeAndScrollSpeed()
{
    auto f = withCues({textCue(QStringLiteral("a"), 1)});
    RevozoruvEngine *e = f->engine();
    const QString id = e->runningOrder().cues().first().id;
    SignalLog log(e);
    e->setCueLyricsRenderMode(id, LyricsRenderMode::scroll);
    QCOMPARE(e->runningOrder().cues().first().lyricsRenderMode, LyricsRenderMode::scroll);
    e->setCueLyricsRenderMode(QStringLiteral("nobody"), LyricsRenderMode::slideCuts);
    QCOMPARE(log.names(), (QStringList{"presentationChanged", "liveChanged", "presentationChanged",
                                       "liveChanged"}));
    log.clear();
    e->live().setScrollSpeed(1.5);
    e->live().setScrollSpeed(1.5);
    QCOMPARE(log.names(), QStringList{"liveChanged"});
    e->live().setScrollSpeed(qQNaN());
    e->live().setScrollSpeed(qQNaN());
    QCOMPARE(log.names().size(), 3);
}

void TestLive::videoRelay()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    SignalLog log(e);
    QSignalSpy seek(&e->live(), &LiveModel::videoSeekRequested);
    QSignalSpy state(&e->live(), &LiveModel::videoStateChanged);
    QSignalSpy error(&e->live(), &LiveModel::mediaError);
    QSignalSpy ended(&e->live(), &LiveModel::videoEnded);
    e->live().videoPlay();
    e->live().videoPause();
    e->live().videoTogglePlay();
    e->live().videoSeek(1234);
    e->live().reportVideoState(true, 500, 9000);
    e->live().reportMediaError(QStringLiteral("no decoder"));
    e->live().reportVideoEnded(QStringLiteral("/m/a.mp4"));
    QCOMPARE(log.names(),
             (QStringList{"videoPlayRequested", "videoPauseRequested", "videoTogglePlayRequested",
                          "videoSeekRequested", "videoStateChanged", "mediaError", "videoEnded"}));
    QCOMPARE(seek.first().first().toLongLong(), 1234);
    QCOMPARE(state.first(), (QVariantList{true, qint64(500), qint64(9000)}));
    QVERIFY(e->live().videoPlaying());
    QCOMPARE(e->live().videoPositionMs(), 500);
    QCOMPARE(e->live().videoDurationMs(), 9000);
    QCOMPARE(error.first().first().toString(), QStringLiteral("no decoder"));
    QCOMPARE(ended.first().first().toString(), QStringLiteral("/m/a.mp4"));
    // The slots are reachable by name, as queued callers use them.
    QVERIFY(QMetaObject::invokeMethod(&e->live(), "goLive", Q_ARG(int, 0)));
    QVERIFY(QMetaObject::invokeMethod(&e->overlays(), "toggleLaneMute",
                                      Q_ARG(qiv::Lane, Lane::utility)));
}

QTEST_GUILESS_MAIN(TestLive)
#include "tst_live.moc"

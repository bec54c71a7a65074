// The run view on the real engine: run bar, timing block, schedule button and dialog, now
// strip, next-up bar, status pill and run sheet.

#include "engine/revozoruvengine.h"
#include "engine/servicescheduler.h"
#include "render/widgets/slidecanvaswidget.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/fakeclock.h"
#include "ui/columncountpill.h"
#include "ui/gridcolumns.h"
#include "workspaces/cueplanworkspace.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// In milliseconds since the epoch, so every step added to the clock is in milliseconds too.
constexpr qint64 t0 = 1'800'000'000'000; // a fixed show clock

// Lets pending updates finish and then destroys the widgets they replaced. Both calls are needed:
// processEvents() leaves deferred deletions queued when no event loop is running.
void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the tiles in playing order. Sorting by the index property is needed because
// findChildren() follows the child order, and a replaced tile need not sit at its old place there.
// The filter uses isHidden() because isVisible() would be false for every tile of a view that was
// never shown.
QList<RunTile *> runTiles(const CuePlanWorkspace &view)
{
    QList<RunTile *> tiles;
    for (RunTile *tile : view.content()->findChildren<RunTile *>(QStringLiteral("RunTile"))) {
        if (!tile->isHidden())
            tiles.append(tile);
    }
    std::sort(tiles.begin(), tiles.end(), [](const RunTile *a, const RunTile *b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return tiles;
}

// The position among the sorted tiles of the first one marked live, or -1 when none is.
int liveTile(const CuePlanWorkspace &view)
{
    const QList<RunTile *> tiles = runTiles(view);
    for (int i = 0; i < tiles.size(); ++i) {
        if (tiles.at(i)->property("live").toBool())
            return i;
    }
    return -1;
}

// Sends a left-button release without a press before it. The set of held buttons is empty because
// the button is already up. Delivery is synchronous, so callers can check the effect on the next
// line.
void release(QWidget *widget)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(4, 4), widget->mapToGlobal(QPointF(4, 4)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Runs `step` on the modal dialog once it is open.
void onDialog(const std::function<void(QDialog *)> &step)
{
    // Call this before the click that opens the dialog: that click blocks in the dialog's own
    // event loop, and the timer fires inside it. The step must close the dialog, or the click
    // never returns. It is captured by copy because the parameter is gone by the time the timer
    // fires.
    QTimer::singleShot(0, [step] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        step(dialog);
    });
}

// Makes one slide per entry, each holding just that line, so a test can tell from the text which
// slide is shown.
Cue slideCue(const QString &title, const QStringList &firstLines)
{
    Cue cue = textCue(title, int(firstLines.size()));
    for (int i = 0; i < firstLines.size(); ++i)
        cue.slides[i].lines = {firstLines.at(i)};
    return cue;
}

} // namespace

// Drives a CuePlanWorkspace through its own buttons, or through the engine behind it, and checks
// the other side. Each slot declares the fixture before the view, so the view is destroyed first,
// while its engine still exists. Tests that depend on time hand the engine m_fakeClock and move it
// themselves.
class TestRunView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected texts such as "3 items" are English plural forms, so these have to be in place
    // before the first test.
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void init();
    void emptyOrder();
    void runBarThroughTheStates();
    void goOnAirFromTheMenuMidService();
    void summary_data();
    void summary();
    void playingOrderWithDisabledSlideAndArrangement();
    void nextUpAtTheEnds();
    void stepKeepsTheOtherTiles();
    void mediaTiles();
    void columnPill();
    void statusPill();
    void playlistMenu();
    void timingBlockOnTheShowClock();
    void scheduleButton_data();
    void scheduleButton();
    void scheduleDialog();
    void armedStartAcrossRestartAndFire();

private:
    test::FakeClock m_fakeClock;
    // Changing this alone has no effect: each step must be passed on with setWallMs before the
    // engine can see it.
    qint64 m_clock = t0;
};

// Qt Test calls this before each test function and each data row, so time moved by one does not
// carry into the next.
void TestRunView::init()
{
    m_clock = t0;
    test::setWallMs(m_fakeClock, m_clock);
}

void TestRunView::emptyOrder()
{
    EngineFixture f;
    CuePlanWorkspace view(f.engine());
    QCOMPARE(view.summaryLabel()->text(), QStringLiteral("No items in the order of service yet"));
    // With nothing to play, the click leaves the service idle instead of starting an empty run.
    view.goOnAirButton()->click();
    QCOMPARE(f->serviceState(), ServiceState::idle);
    QVERIFY(view.nowStrip()->isHidden());
    QVERIFY(view.nextUpBar()->isHidden());
    QVERIFY(view.content()->findChild<QWidget *>(QStringLiteral("RunSheetEmpty")));
    QCOMPARE(view.statusWord()->text(), QStringLiteral("IDLE"));
}

void TestRunView::runBarThroughTheStates()
{
    EngineFixture f;
    f->setClock(m_fakeClock);
    test::setWallMs(m_fakeClock, m_clock);
    Cue timed = textCue(QStringLiteral("Welcome"), 3);
    // The auto-advance gives the first cue a deadline, which is how the test sees that holding
    // really stops the countdown.
    timed.autoAdvanceSeconds = 8;
    f->runningOrder().append(timed);
    f->runningOrder().append(textCue(QStringLiteral("Song"), 2, CueKind::song));
    CuePlanWorkspace view(f.engine());
    // isVisible() is false for children of a window that was never shown, so the checks below need
    // this.
    view.show();
    QVERIFY(view.goOnAirButton()->isVisible());
    QVERIFY(!view.holdButton()->isVisible());
    QVERIFY(!view.timingBlock()->isVisible());

    view.goOnAirButton()->click();
    QCOMPARE(f->serviceState(), ServiceState::running);
    QCOMPARE(f->live().cueIndex(), 0);
    QVERIFY(!view.goOnAirButton()->isVisible());
    // These take the place of GO ON AIR for as long as the service runs.
    for (QToolButton *button : {view.holdButton(), view.nextButton(), view.endButton()})
        QVERIFY(button->isVisible());
    QVERIFY(view.timingBlock()->isVisible());
    QVERIFY(view.timingTimer()->isActive());
    QCOMPARE(view.holdButton()->text(), QStringLiteral("HOLD"));

    view.holdButton()->click();
    QCOMPARE(f->serviceState(), ServiceState::paused);
    QCOMPARE(view.holdButton()->text(), QStringLiteral("RESUME"));
    // Holding drops the deadline and resuming sets one again, so the slide cannot run out while
    // held.
    QVERIFY(!f->live().autoAdvanceDeadline().isValid());
    view.holdButton()->click();
    QCOMPARE(f->serviceState(), ServiceState::running);
    QVERIFY(f->live().autoAdvanceDeadline().isValid());

    view.nextButton()->click();
    QCOMPARE(f->live().slideIndex(), 1);

    view.holdButton()->click();
    // Ending must work from the paused state too and has to clear the live cue, the timing block
    // and its timer, not just the state.
    view.endButton()->click(); // ending while held
    QCOMPARE(f->serviceState(), ServiceState::idle);
    QVERIFY(!f->live().liveCue());
    QVERIFY(view.goOnAirButton()->isVisible());
    QVERIFY(!view.timingBlock()->isVisible());
    QVERIFY(!view.timingTimer()->isActive());
    QVERIFY(view.nowStrip()->isHidden());
}

void TestRunView::goOnAirFromTheMenuMidService()
{
    EngineFixture f;
    f->setClock(m_fakeClock);
    test::setWallMs(m_fakeClock, m_clock);
    Cue a = textCue(QStringLiteral("a"), 2);
    // Only this cue has a plan, so it alone can put the show ahead or behind.
    a.plannedSeconds = 300;
    f->runningOrder().append(a);
    f->runningOrder().append(textCue(QStringLiteral("b"), 2));
    CuePlanWorkspace view(f.engine());
    view.show();
    view.goOnAirButton()->click();
    m_clock += 120'000;
    test::setWallMs(m_fakeClock, m_clock);
    // Leaves a after 120 s and goes to the second slide of b, a position that a fresh start would
    // not choose.
    f->live().goLive(1, 1);
    m_clock += 5'000;
    test::setWallMs(m_fakeClock, m_clock);
    // The Workspace menu's GO ON AIR (and its shortcut) calls the same engine operation.
    f->startService();
    // Starting a service that already runs keeps the live position instead of going back to the
    // first cue.
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->live().slideIndex(), 1);
    QVERIFY(view.holdButton()->isVisible());
    view.refreshTimingStrip();
    // The sign is the typographic minus, not a hyphen, and the comparison depends on it. 120 s
    // used of 300 s planned is 180 s ahead.
    QCOMPARE(view.showTimeLabel()->text(), QStringLiteral("−3:00")); // a ran 2:00 of 5:00
    // 120 s + 5 s since the first start, so the second start did not reset the elapsed time.
    QVERIFY(view.outlookLabel()->text().endsWith(QStringLiteral("ELAPSED 2:05")));
}

// The two lists run in parallel, one entry per cue in seconds. Zero means the cue has no such
// setting, and a part of the text is left out when no cue has it.
void TestRunView::summary_data()
{
    QTest::addColumn<QList<int>>("autoAdvance");
    QTest::addColumn<QList<int>>("planned");
    QTest::addColumn<QString>("text");
    QTest::newRow("one item") << QList<int>{0} << QList<int>{0} << QStringLiteral("1 item");
    QTest::newRow("three items") << QList<int>{0, 0, 0} << QList<int>{0, 0, 0}
                                 << QStringLiteral("3 items");
    QTest::newRow("one auto-advance")
            << QList<int>{5} << QList<int>{0} << QStringLiteral("1 item · 1 auto-advance");
    // 300 s + 300 s = 600 s, shown as 10:00. The auto-advance part counts cues, not seconds, so
    // the 5 does not appear.
    QTest::newRow("two planned, one auto")
            << QList<int>{5, 0} << QList<int>{300, 300}
            << QStringLiteral("2 items · 1 auto-advance · 10:00 planned");
    // A cue without a plan adds nothing to the sum: 0 s + 90 s is 1:30.
    QTest::newRow("planned only") << QList<int>{0, 0} << QList<int>{0, 90}
                                  << QStringLiteral("2 items · 1:30 planned");
}

void TestRunView::summary()
{
    QFETCH(QList<int>, autoAdvance);
    QFETCH(QList<int>, planned);
    QFETCH(QString, text);
    EngineFixture f;
    // Both lists of a row must have the same length, since the loop runs over one and indexes the
    // other.
    for (int i = 0; i < autoAdvance.size(); ++i) {
        Cue cue = textCue(QStringLiteral("c%1").arg(i), 1);
        cue.autoAdvanceSeconds = autoAdvance.at(i);
        cue.plannedSeconds = planned.at(i);
        f->runningOrder().append(cue);
    }
    CuePlanWorkspace view(f.engine());
    QCOMPARE(view.summaryLabel()->text(), text);
}

void TestRunView::playingOrderWithDisabledSlideAndArrangement()
{
    EngineFixture f;
    // Stored: A B C D; B is disabled; the arrangement plays D, A, C.
    Cue song = slideCue(QStringLiteral("Song"), {"A", "B", "C", "D"});
    song.kind = CueKind::song;
    song.slides[1].disabled = true;
    CueArrangement arrangement;
    arrangement.name = QStringLiteral("Short");
    // The entries are stored slide indexes: 3, 1, 0, 2 reads D, B, A, C. Dropping the disabled B
    // leaves D, A, C, so a played index differs from both the stored index and the place in this
    // list.
    arrangement.order = {3, 1, 0, 2};
    song.arrangements = {arrangement};
    // The arrangement takes effect through its id; being in the list is not enough.
    song.activeArrangementId = arrangement.id;
    f->runningOrder().append(song);
    f->runningOrder().append(slideCue(QStringLiteral("After"), {"Z"}));
    CuePlanWorkspace view(f.engine());
    f->live().goLive(0, 1); // A, the second played slide
    flush();

    // Three tiles for four stored slides: the disabled one gets no tile and is not counted as a
    // section.
    QCOMPARE(runTiles(view).size(), 3);
    QCOMPARE(liveTile(view), 1);
    QCOMPARE(view.content()->findChild<QLabel *>(QStringLiteral("RunSheetCount"))->text(),
             QStringLiteral("3 sections"));
    // The neighbours come from the playing order. In stored order, A would have nothing before it
    // and B after it.
    QCOMPARE(view.prevCanvas()->slide().lines, QStringList{"D"});
    QCOMPARE(view.nowCanvas()->slide().lines, QStringList{"A"});
    QCOMPARE(view.nextCanvas()->slide().lines, QStringList{"C"});
    QCOMPARE(view.nextUpText()->text(), QStringLiteral("C"));

    // The tile passes on its played index, 2, which here happens to equal the stored index of C.
    release(runTiles(view).at(2));
    QCOMPARE(f->live().slideIndex(), 2);
    QCOMPARE(f->live().liveSlide().lines, QStringList{"C"});
    flush();
    QCOMPARE(liveTile(view), 2);
    // C is the last section played, so what comes next is the following cue, and the heading turns
    // into its title in capitals.
    QCOMPARE(view.nextUpHeading()->text(), QStringLiteral("AFTER"));
    QCOMPARE(view.nextUpText()->text(), QStringLiteral("Z"));
    QCOMPARE(view.nextCanvas()->slide().lines, QStringList{"Z"});

    // The strip's PREV steps back in playing order.
    QTest::mousePress(view.prevFrame(), Qt::LeftButton);
    QCOMPARE(f->live().liveSlide().lines, QStringList{"A"});
    // The right button steps as well, and from A it goes to C without stopping at the disabled B.
    QTest::mousePress(view.nextFrame(), Qt::RightButton);
    QCOMPARE(f->live().liveSlide().lines, QStringList{"C"});
}

void TestRunView::nextUpAtTheEnds()
{
    EngineFixture f;
    f->runningOrder().append(slideCue(QStringLiteral("One"), {"a", "b"}));
    Cue empty = textCue(QStringLiteral("Empty"), 1);
    // Its only slide is disabled, so this cue stays in the order but has nothing to play.
    empty.slides[0].disabled = true;
    f->runningOrder().append(empty);
    f->runningOrder().append(slideCue(QStringLiteral("Three"), {"c"}));
    CuePlanWorkspace view(f.engine());

    f->live().goLive(0, 0);
    // Nothing comes before the first slide, so the canvas gets a blank one.
    QCOMPARE(view.prevCanvas()->slide().kind, SlideKind::blank);
    // The view is never shown here, so visibility is asked relative to it.
    QVERIFY(view.nextUpBar()->isVisibleTo(&view));
    f->live().goLive(0, 1); // the next cue plays nothing: end of plan, even with a later cue
    QCOMPARE(view.nextUpHeading()->text(), QStringLiteral("NEXT UP"));
    QCOMPARE(view.nextUpText()->text(), QStringLiteral("End of plan"));
    QCOMPARE(view.nextCanvas()->slide().kind, SlideKind::blank);
    f->live().goLive(2, 0);
    QCOMPARE(view.prevCanvas()->slide().kind, SlideKind::blank); // never the previous cue's
    QCOMPARE(view.nextUpText()->text(), QStringLiteral("End of plan"));
}

void TestRunView::stepKeepsTheOtherTiles()
{
    EngineFixture f;
    f->runningOrder().append(slideCue(QStringLiteral("One"), {"a", "b", "c", "d"}));
    CuePlanWorkspace view(f.engine());
    f->live().goLive(0, 0);
    flush();
    // These pointers serve only for comparing identity. The step destroys some of the tiles, so
    // they must not be dereferenced after the next flush.
    const QList<RunTile *> before = runTiles(view);
    f->live().next();
    flush();
    const QList<RunTile *> after = runTiles(view);
    QCOMPARE(after.size(), 4);
    QCOMPARE(liveTile(view), 1);
    // A step from slide 0 to 1 replaces just the tile that lost the live mark and the one that
    // gained it. The others stay the same objects, which spares building the whole sheet on every
    // step.
    QVERIFY(!after.contains(before.at(0)) && !after.contains(before.at(1)));
    QVERIFY(after.contains(before.at(2)) && after.contains(before.at(3)));
    // An edit of a slide builds the sheet again, with the new text.
    f->setSlideText(f->runningOrder().cues().at(0).id, 3, {QStringLiteral("changed")}, QString());
    flush();
    const QList<RunTile *> edited = runTiles(view);
    // The tile of slide 3 survived the step, so its replacement shows that the edit did it. The
    // live mark must survive the rebuild.
    QVERIFY(!edited.contains(before.at(3)));
    QCOMPARE(liveTile(view), 1);
    QCOMPARE(edited.at(3)->toolTip().contains(QStringLiteral("changed")), true);
}

void TestRunView::mediaTiles()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("wide.png"));
    // 640 x 320 shrinks by a factor of four to fit a 160 square, which gives the 160 x 80 checked
    // below.
    QImage(640, 320, QImage::Format_RGB32).save(picture);
    const QString poster = dir.filePath(QStringLiteral("poster.png"));
    QImage(90, 60, QImage::Format_RGB32).save(poster);

    Cue media = textCue(QStringLiteral("Media"), 4);
    media.slides[0].kind = SlideKind::image;
    media.slides[0].source = QUrl::fromLocalFile(picture).toString(); // "file:" URL
    media.slides[1].kind = SlideKind::video;
    // The slide holds a plain path while the asset below holds a file URL for the same clip, so
    // the lookup has to treat the two forms as equal.
    media.slides[1].source = dir.filePath(QStringLiteral("clip.mp4"));
    media.slides[2].kind = SlideKind::video;
    media.slides[2].source = dir.filePath(QStringLiteral("other.mp4"));
    media.slides[3].kind = SlideKind::image;
    media.slides[3].source = dir.filePath(QStringLiteral("missing.png"));
    MediaAsset withPoster;
    withPoster.kind = MediaAssetKind::video;
    withPoster.url = QUrl::fromLocalFile(media.slides[1].source).toString();
    withPoster.thumbnailPath = poster;
    f->mediaModel().addRecord(withPoster);
    MediaAsset without;
    without.kind = MediaAssetKind::video;
    without.url = media.slides[2].source;
    // The asset is found, but its thumbnail file does not exist, so the tile has to fall back to
    // text.
    without.thumbnailPath = dir.filePath(QStringLiteral("gone.png"));
    f->mediaModel().addRecord(without);
    f->runningOrder().append(media);
    CuePlanWorkspace view(f.engine());
    f->live().goLive(0, 0);
    flush();

    const QList<RunTile *> tiles = runTiles(view);
    QCOMPARE(tiles.size(), 4);
    // The size check above has to come first, because at() requires a valid index.
    const auto mediaLabel = [&](int i) { return tiles.at(i)->findChild<QLabel *>(QStringLiteral("RunTileMedia")); };
    QCOMPARE(mediaLabel(0)->pixmap().size(), QSize(160, 80)); // fitted into 160 x 160
    // 90 x 60 already fits, so it is not scaled up.
    QCOMPARE(mediaLabel(1)->pixmap().size(), QSize(90, 60)); // the asset's thumbnail
    QVERIFY(mediaLabel(2)->pixmap().isNull());
    QCOMPARE(mediaLabel(2)->text(), QStringLiteral("Video"));
    // An image whose file cannot be loaded gets the word for its kind, like a video without a
    // thumbnail.
    QCOMPARE(mediaLabel(3)->text(), QStringLiteral("Image"));
}

void TestRunView::columnPill()
{
    EngineFixture f;
    // The column count is not part of the fixture, so the test sets its own starting value instead
    // of relying on what was there.
    GridColumns::setSongColumns(4);
    // Six slides are enough to fill a row of five, so the grid really reaches the new column
    // count.
    f->runningOrder().append(textCue(QStringLiteral("a"), 6));
    CuePlanWorkspace view(f.engine());
    f->live().goLive(0, 0);
    flush();
    auto *pill = view.content()->findChild<ColumnCountPill *>();
    QVERIFY(pill);
    QCOMPARE(pill->value(), 4);
    // The last button in the pill raises the count, here from 4 to 5.
    QToolButton *more = pill->findChildren<QToolButton *>().last();
    more->click(); // the pill that emits is not deleted under it
    QCOMPARE(QSettings().value(QStringLiteral("stage/columns")).toInt(), 5);
    // The sheet is built again with a new pill, so the pointer from before must not be used past
    // here. The check below looks the pill up afresh.
    flush();
    auto *grid = view.content()->findChild<QGridLayout *>();
    QVERIFY(grid);
    QCOMPARE(grid->columnCount(), 5);
    QCOMPARE(view.content()->findChild<ColumnCountPill *>()->value(), 5);
    // The setting outlives this test, so it is not left at 5 for the tests that follow.
    GridColumns::setSongColumns(3);
}

void TestRunView::statusPill()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    CuePlanWorkspace view(f.engine());
    QCOMPARE(view.statusWord()->text(), QStringLiteral("IDLE"));
    // Qt reads eight hex digits as alpha first, so 66 is the opacity and ffffff the colour.
    QVERIFY(view.statusDot()->styleSheet().contains(QStringLiteral("#66ffffff")));
    f->live().goLive(0, 0);
    // No flush comes in between: the word and the colours must change within the goLive() call.
    QCOMPARE(view.statusWord()->text(), QStringLiteral("LIVE"));
    QVERIFY(view.statusDot()->styleSheet().contains(QStringLiteral("#ff22c55e")));
    // The same green as the dot, but with alpha 2e, so the pill is a faint tint behind it.
    QVERIFY(view.statusPill()->styleSheet().contains(QStringLiteral("#2e22c55e")));
    f->live().setBlank(true);
    // The cue is still live underneath, but blanking takes precedence in the pill.
    QCOMPARE(view.statusWord()->text(), QStringLiteral("BLANKED"));
    QVERIFY(view.statusDot()->styleSheet().contains(QStringLiteral("#fff59e0b")));
}

void TestRunView::playlistMenu()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    // The ampersand is deliberate: a menu takes a single one as a shortcut mark, so the entry has
    // to double it to show it.
    const QString plain = f->mediaModel().createPlaylist(QStringLiteral("Walk-in & Loop"),
                                                         MediaPlaylistKind::playlist);
    // Exists to prove that folders are not offered: the expected entries below leave it out.
    f->mediaModel().createPlaylist(QStringLiteral("Folder"), MediaPlaylistKind::folder);
    const QString smart
            = f->mediaModel().createPlaylist(QStringLiteral("Smart"), MediaPlaylistKind::smart);
    CuePlanWorkspace view(f.engine());
    const QString slideId = f->runningOrder().cues().at(0).slides.at(0).id;

    QStringList entries;
    QStringList checked;
    // Queued before the menu opens, because the call below blocks until the menu closes. That is
    // also why capturing the locals by reference holds.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QMenu *sub = menu->actions().first()->menu();
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Start Media Playlist"));
        for (QAction *action : sub->actions()) {
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->isChecked())
                checked.append(action->text());
        }
        // Picks Smart, the last entry. Closing the menu afterwards lets the blocked call return.
        sub->actions().last()->trigger();
        menu->close();
    });
    // The check mark follows the id passed here. The slide itself has no playlist yet, so the
    // value read at the end can only come from the triggered entry.
    view.showSlidePlaylistMenu(slideId, plain, QPoint(10, 10));
    QCOMPARE(entries, (QStringList{"None", "-", "Walk-in && Loop", "Smart"}));
    QCOMPARE(checked, QStringList{"Walk-in && Loop"});
    QCOMPARE(f->runningOrder().cues().at(0).slides.at(0).playlistTrigger, smart);
}

void TestRunView::timingBlockOnTheShowClock()
{
    EngineFixture f;
    f->setClock(m_fakeClock);
    test::setWallMs(m_fakeClock, m_clock);
    QList<int> plans{300, 300, 600};
    for (int i = 0; i < 3; ++i) {
        Cue cue = textCue(QStringLiteral("c%1").arg(i), 2);
        cue.plannedSeconds = plans.at(i);
        f->runningOrder().append(cue);
    }
    CuePlanWorkspace view(f.engine());
    view.show();
    view.goOnAirButton()->click();
    // The first cue runs 360 s against a plan of 300 s, which puts the show 60 s behind.
    m_clock += 360'000;
    test::setWallMs(m_fakeClock, m_clock);
    f->live().goLive(1, 0);
    m_clock += 100'000;
    test::setWallMs(m_fakeClock, m_clock);
    view.refreshTimingStrip();
    // 100 s into the second cue, which is planned for 300 s.
    QCOMPARE(view.itemTimeLabel()->text(), QStringLiteral("1:40 / 5:00"));
    QVERIFY(view.itemTimeLabel()->styleSheet().contains(QStringLiteral("rgba(255,255,255,0.85)")));
    // Only the first cue's overrun counts so far. The running cue adds nothing until it exceeds
    // its own plan.
    QCOMPARE(view.showTimeLabel()->text(), QStringLiteral("+1:00"));
    QVERIFY(view.showTimeLabel()->styleSheet().contains(QStringLiteral("background:#c8102e")));
    // What is left is 200 s of this cue plus 600 s of the last one, so 800 s from now. Formatting
    // it the same way here keeps the test independent of the machine's time zone and locale.
    const QString ends = QLocale().toString(QDateTime::fromMSecsSinceEpoch(m_clock + 800'000).time(),
                                            QLocale::ShortFormat);
    // 300 - 100 = 200 s is 3:20, and 360 + 100 = 460 s is 7:40.
    QCOMPARE(view.outlookLabel()->text(),
             QStringLiteral("NEXT IN 3:20 · ENDS %1 · ELAPSED 7:40").arg(ends));

    m_clock += 210'000; // 5:10 of 5:00
    test::setWallMs(m_fakeClock, m_clock);
    view.refreshTimingStrip();
    QVERIFY(view.itemTimeLabel()->styleSheet().contains(QStringLiteral("#c8102e")));
    QVERIFY(view.outlookLabel()->text().startsWith(QStringLiteral("OVER BY 0:10")));
    QVERIFY(view.outlookLabel()->styleSheet().contains(QStringLiteral("#c8102e")));
    // The 10 s over on this cue now add to the 60 s from the first: 70 s in all.
    QCOMPARE(view.showTimeLabel()->text(), QStringLiteral("+1:10"));

    f->clear(); // the log times nothing
    view.refreshTimingStrip();
    QVERIFY(view.itemTimeLabel()->isHidden());
    QVERIFY(view.outlookLabel()->text().startsWith(QStringLiteral("ENDS ")));

    // Hidden: nothing is computed.
    const QString before = view.outlookLabel()->text();
    view.hide();
    // The minute matters: with the clock unchanged, a recomputed text could come out the same and
    // the check would prove nothing.
    m_clock += 60'000;
    test::setWallMs(m_fakeClock, m_clock);
    view.refreshTimingStrip();
    QCOMPARE(view.outlookLabel()->text(), before);
}

// The ahead column is in seconds from t0. Below 3600 the button counts minutes and seconds, and
// from 3600 on it switches to hours and minutes.
void TestRunView::scheduleButton_data()
{
    QTest::addColumn<qint64>("ahead");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("armed");
    QTest::newRow("under an hour") << qint64(3599) << QString() << QStringLiteral("Auto-start in 59:59")
                                   << true;
    QTest::newRow("an hour") << qint64(3600) << QString() << QStringLiteral("Auto-start in 1h 00m")
                             << true;
    // 7265 s is 2 h 1 min 5 s. The seconds are dropped, not rounded.
    QTest::newRow("two hours") << qint64(7265) << QString() << QStringLiteral("Auto-start in 2h 01m")
                               << true;
    QTest::newRow("with a plan") << qint64(65) << QStringLiteral("Morning")
                                 << QStringLiteral("Auto-start in 1:05  ·  MORNING") << true;
    // A start that already lies in the past does not count as armed, so the button reads as if
    // nothing were scheduled.
    QTest::newRow("passed") << qint64(-5) << QString() << QStringLiteral("Schedule…") << false;
}

void TestRunView::scheduleButton()
{
    QFETCH(qint64, ahead);
    QFETCH(QString, plan);
    QFETCH(QString, text);
    QFETCH(bool, armed);
    EngineFixture f;
    f->setClock(m_fakeClock);
    test::setWallMs(m_fakeClock, m_clock);
    QString planId;
    if (!plan.isEmpty()) {
        ServiceTemplate stored;
        stored.name = plan;
        f->runningOrder().saveServiceTemplate(stored);
        planId = stored.id;
    }
    CuePlanWorkspace view(f.engine());
    // The view already exists, so the button has to follow the change on its own; nothing here
    // asks it to refresh.
    ServiceScheduler::setSchedule(QDateTime::fromMSecsSinceEpoch(t0 + ahead * 1000), planId);
    QCOMPARE(view.scheduleButton()->text(), text);
    QCOMPARE(view.scheduleButton()->property("armed").toBool(), armed);
    QCOMPARE(view.scheduleButton()->toolTip(), armed ? QStringLiteral("Cancel scheduled auto-start")
                                                     : QStringLiteral("Schedule an automatic On Air start"));
    if (armed) {
        // No dialog step is queued, because an armed button must not open the dialog.
        view.scheduleButton()->click(); // cancels at once
        QVERIFY(!ServiceScheduler::scheduledStart());
        QVERIFY(!QSettings().contains(QStringLiteral("service/scheduledTemplate")));
        QCOMPARE(view.scheduleButton()->text(), QStringLiteral("Schedule…"));
    }
    // The schedule is kept outside the fixture, and the row with a passed start skips the
    // cancelling click, so it has to be removed here.
    ServiceScheduler::clearSchedule();
}

void TestRunView::scheduleDialog()
{
    EngineFixture f;
    f->setClock(m_fakeClock);
    test::setWallMs(m_fakeClock, m_clock);
    CuePlanWorkspace view(f.engine());

    // Without plans: no Plan row, stored with an empty plan id.
    bool hadPlans = true;
    onDialog([&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Schedule On Air"));
        hadPlans = dialog->findChild<QComboBox *>() != nullptr;
        auto *edit = dialog->findChild<QDateTimeEdit *>();
        // The dialog proposes one hour from the show clock, not from the machine's time.
        QCOMPARE(edit->dateTime(), QDateTime::fromMSecsSinceEpoch(t0).addSecs(3600));
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Set Auto-start"));
        dialog->accept();
    });
    view.scheduleButton()->click();
    // The flag starts out true, so this also fails if the dialog step never ran.
    QVERIFY(!hadPlans);
    QCOMPARE(ServiceScheduler::scheduledStart()->toMSecsSinceEpoch(), t0 + 3'600'000);
    QCOMPARE(ServiceScheduler::scheduledTemplate(), QString());
    view.scheduleButton()->click(); // armed: cancels
    QVERIFY(!ServiceScheduler::scheduledStart());

    // With plans: the first plan is chosen; "Current order" stores an empty id.
    ServiceTemplate morning;
    morning.name = QStringLiteral("Morning");
    f->runningOrder().saveServiceTemplate(morning);
    QStringList items;
    int chosen = -1;
    onDialog([&](QDialog *dialog) {
        auto *plans = dialog->findChild<QComboBox *>();
        QVERIFY(plans);
        for (int i = 0; i < plans->count(); ++i)
            items.append(plans->itemText(i));
        chosen = plans->currentIndex();
        dialog->accept();
    });
    view.scheduleButton()->click();
    QCOMPARE(items, (QStringList{"Current order", "Morning"}));
    // "Current order" takes index 0, so the first stored plan is at 1.
    QCOMPARE(chosen, 1);
    QCOMPARE(ServiceScheduler::scheduledTemplate(), morning.id);
    QCOMPARE(view.scheduleButton()->text(), QStringLiteral("Auto-start in 1h 00m  ·  MORNING"));
    // Needed before the next round: while armed, the button would cancel instead of opening the
    // dialog.
    ServiceScheduler::clearSchedule();

    onDialog([&](QDialog *dialog) {
        dialog->findChild<QComboBox *>()->setCurrentIndex(0);
        dialog->accept();
    });
    view.scheduleButton()->click();
    QVERIFY(ServiceScheduler::scheduledStart());
    QCOMPARE(ServiceScheduler::scheduledTemplate(), QString());
    ServiceScheduler::clearSchedule();

    // The chosen time passed while the dialog was open: nothing is stored.
    onDialog([&](QDialog *dialog) {
        // The proposed time is one hour ahead. Moving the clock by two puts it an hour in the past
        // when the dialog is accepted, so the check has to be made at that moment and not on
        // opening.
        m_clock += 2 * 3'600'000;
        test::setWallMs(m_fakeClock, m_clock);
        dialog->accept();
    });
    view.scheduleButton()->click();
    QVERIFY(!ServiceScheduler::scheduledStart());
    // Cancel stores nothing either.
    onDialog([](QDialog *dialog) { dialog->reject(); });
    view.scheduleButton()->click();
    QVERIFY(!ServiceScheduler::scheduledStart());
}

void TestRunView::armedStartAcrossRestartAndFire()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    // No fake clock is set in this test, so the start has to lie ahead of the machine's real time
    // for the button to count as armed.
    const QDateTime start = QDateTime::currentDateTime().addSecs(600);
    ServiceScheduler::setSchedule(start, QString());
    // The view is built only after this, so it must pick up the stored schedule by itself, without
    // having seen it being set.
    f.reopen();
    {
        CuePlanWorkspace view(f.engine());
        QVERIFY(view.scheduleButton()->property("armed").toBool());
        QVERIFY(view.scheduleButton()->text().startsWith(QStringLiteral("Auto-start in ")));
        ServiceScheduler scheduler(f.engine(), nullptr);
        // Passing in a time one second after the start makes it due without waiting ten minutes.
        QVERIFY(scheduler.checkDue(start.addSecs(1)));
        QCOMPARE(f->serviceState(), ServiceState::running);
        // Firing uses up the schedule, so the button returns to its idle text and the same start
        // cannot stay armed.
        QVERIFY(!view.scheduleButton()->property("armed").toBool());
        QCOMPARE(view.scheduleButton()->text(), QStringLiteral("Schedule…"));
        QVERIFY(view.holdButton()->isVisibleTo(&view));
    }
}

QTEST_MAIN(TestRunView)
#include "tst_runview.moc"

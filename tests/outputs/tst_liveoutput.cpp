// The audience output window: placement on the displays of the settings, keep-awake, layer
// hiding, mirrors, video slides, captions and the transport keys.

#include "audio/outputbus.h"
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/outputgradeeffect.h"
#include "outputs/overlaycompositor.h"
#include "outputs/screenoutputsettings.h"
#include "platform/keepawake.h"
#include "render/slidepictures.h"
#include "render/widgets/slidecanvaswidget.h"
#include "speech/livecaptions.h"
#include "support/enginefixture.h"
#include "support/offscreenscreens.h"
#include "support/paintregions.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

namespace {

// The list of reasons is shared by the whole process, so a test looks for the window's own reason
// and never expects the list to be empty.
bool holdsReason(const QString &reason)
{
    return KeepAwake::shared().reasons().contains(reason);
}

// Carries verses and no lines, so a slide with its scripture taken away can be told from this one
// by its empty verses.
Cue scriptureCue()
{
    Cue cue;
    cue.title = QStringLiteral("John 3:16");
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.verses = {QStringLiteral("For God so loved the world")};
    cue.slides.append(slide);
    return cue;
}

// The source may be empty: the slide is then still of the video kind but has no clip to play.
Cue videoCue(const QString &source)
{
    Cue cue;
    cue.title = QStringLiteral("Clip");
    cue.kind = CueKind::media;
    Slide slide;
    slide.kind = SlideKind::video;
    slide.source = source;
    cue.slides.append(slide);
    return cue;
}

// What the window system holds for the window.
QImage onScreenPicture(QWidget &window)
{
    // Reads back what has reached the window system and paints nothing, so pixels left over from
    // an earlier state stay visible to the test. Both helpers convert to the same format without
    // alpha, which lets the images be compared directly.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
}

// A full paint of what the window shows.
QImage paintedPicture(QWidget &window)
{
    // grab() renders the widget afresh and sends paint events to it and its children, but leaves
    // the window's own pixels as they are. A difference from onScreenPicture therefore means that
    // a repaint was missed.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test builds an engine fixture first and the window after it, so the window is destroyed
// before the engine it uses. Settings and output records are mostly written before the window is
// built. When one changes later, the test emits OutputBus::changed with the output's id itself,
// and the window reads its record again.
class TestLiveOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyIdPlacesAudienceOnItsDisplay();
    void audienceWithoutDisplayTakesSecondary();
    void otherOutputWithoutDisplayIsInset();
    void missingDisplayHides();
    void windowedRecordStaysNormal();
    void mirrorReadsBaseDisplayAndOwnRecord();
    void bibleHiddenShowsEmptySlide();
    void videoSlidesDropTheGrade();
    void captionsFollowTheTarget();
    void transportKeys();
    void stepRepaintsWhatChanged();
    void cueBeforeIsPaintedAhead();
    void wallSlices();
    void messagesAndCountdownFollowTheirRoutes();
    void takenDownOverlaysLeaveTheScreen_data();
    void takenDownOverlaysLeaveTheScreen();
    void switchedOffMediaClearsBackground();
};

void TestLiveOutput::emptyIdPlacesAudienceOnItsDisplay()
{
    test::EngineFixture fixture;
    // DISPLAY3 is the only display of 1280 by 720, so the geometry below cannot be met by another
    // one.
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY3"));
    LiveOutputWindow window(fixture.engine(), nullptr, QString());
    // An empty id stands for the audience, so the window reads the audience's settings.
    QCOMPARE(window.outputId(), QStringLiteral("audience"));
    QVERIFY(!window.isVisible());
    window.placeOnDisplay();
    QVERIFY(window.isPlaced());
    QVERIFY(window.isFullScreen());
    QCOMPARE(window.geometry(), QRect(3840, 0, 1280, 720));
    // Only the beginning is compared, since more follows the output's id.
    QVERIFY(window.keepAwakeReason().startsWith(QLatin1String("output:audience:")));
    QVERIFY(holdsReason(window.keepAwakeReason()));
    // The reason follows visibility: hiding releases it, and showing takes it again without a new
    // placement. Closing also ends the placement, which is checked after close().
    window.hide();
    QVERIFY(!holdsReason(window.keepAwakeReason()));
    window.show();
    QVERIFY(holdsReason(window.keepAwakeReason()));
    window.close();
    QVERIFY(!window.isPlaced());
    QVERIFY(!holdsReason(window.keepAwakeReason()));
}

void TestLiveOutput::audienceWithoutDisplayTakesSecondary()
{
    test::EngineFixture fixture;
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    window.placeOnDisplay();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isFullScreen());
    // With nothing assigned the window covers the first display that is not the primary one, but
    // as a normal window, so it is not full screen and does not keep the machine awake.
    QCOMPARE(window.geometry(), QRect(1920, 0, 1920, 1080));
    QVERIFY(!window.isFullScreenOnDisplay());
    QVERIFY(!holdsReason(window.keepAwakeReason()));
}

void TestLiveOutput::otherOutputWithoutDisplayIsInset()
{
    test::EngineFixture fixture;
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("lobby"));
    window.placeOnDisplay();
    QVERIFY(window.isVisible());
    QVERIFY(!window.isFullScreen());
    // Only the audience takes a free display unasked here; another output opens over the primary
    // display, 80 pixels in on each side. On a fully available 1920 by 1080 display that is 1760
    // by 920 at 80, 80.
    QCOMPARE(window.geometry(),
             QGuiApplication::primaryScreen()->availableGeometry().adjusted(80, 80, -80, -80));
    QVERIFY(!holdsReason(window.keepAwakeReason()));
    // Re-reading its settings does not switch a window without a display to full screen.
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("lobby"));
    QVERIFY(!window.isFullScreen());
    QVERIFY(!holdsReason(window.keepAwakeReason()));
}

void TestLiveOutput::missingDisplayHides()
{
    test::EngineFixture fixture;
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("HDMI-2"));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    QSignalSpy missing(&window, &LiveOutputWindow::assignedDisplayMissing);
    // Shown first, so that the check for a hidden window below proves that placing it hid it.
    window.show();
    window.placeOnDisplay();
    // The signal comes once and carries the name from the settings, which is the name of the
    // display that is not connected.
    QCOMPARE(missing.size(), 1);
    QCOMPARE(missing.first().first().toString(), QStringLiteral("HDMI-2"));
    QVERIFY(!window.isVisible());
    QVERIFY(!holdsReason(window.keepAwakeReason()));
}

void TestLiveOutput::windowedRecordStaysNormal()
{
    test::EngineFixture fixture;
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
    // The record is loaded, changed in one field and saved, so its other fields keep their values.
    Output record = loadScreenOutput(QStringLiteral("audience"));
    record.fullscreenMode = FullscreenMode::windowed;
    saveScreenOutput(QStringLiteral("audience"), record);
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    window.placeOnDisplay();
    QVERIFY(!window.isFullScreen());
    // A windowed output still covers its assigned display; only the full screen state and the
    // keep-awake reason are missing.
    QCOMPARE(window.geometry(), QRect(1920, 0, 1920, 1080));
    QVERIFY(!holdsReason(window.keepAwakeReason()));

    // Made full screen again: the window follows at once, and takes the reason when placed.
    record.fullscreenMode = FullscreenMode::borderlessFullscreen;
    saveScreenOutput(QStringLiteral("audience"), record);
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("audience"));
    // The changed record alone does not make a normal window full screen; the next placement does.
    QVERIFY(!window.isFullScreen());
    window.placeOnDisplay();
    QVERIFY(window.isFullScreen());
    QVERIFY(holdsReason(window.keepAwakeReason()));
    record.fullscreenMode = FullscreenMode::windowed;
    saveScreenOutput(QStringLiteral("audience"), record);
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("audience"));
    // In this direction no placement is needed: the signal alone takes the window out of full
    // screen.
    QVERIFY(!window.isFullScreen());
}

void TestLiveOutput::mirrorReadsBaseDisplayAndOwnRecord()
{
    test::EngineFixture fixture;
    QSettings settings;
    // The display and the fill colour are stored for the base output, stage, and the mirror finds
    // them by the part of its id before "-mirror-".
    settings.setValue(QStringLiteral("screen/stageDisplay"), QStringLiteral("DISPLAY2"));
    settings.setValue(QStringLiteral("screen/stageColor"), QStringLiteral("#336699"));
    LiveOutputWindow mirror(fixture.engine(), nullptr, QStringLiteral("stage-mirror-1"));
    QCOMPARE(mirror.canvas()->fillColor(), QColor(0x33, 0x66, 0x99));
    QVERIFY(!mirror.gradeEffect()->colorAdjustments());
    mirror.placeOnDisplay();
    QVERIFY(mirror.isFullScreen());
    QCOMPARE(mirror.geometry(), QRect(1920, 0, 1920, 1080));

    Output own = loadScreenOutput(QStringLiteral("stage-mirror-1"));
    // Both records get a grade, with different values, so the result tells which one the mirror
    // reads.
    own.colorAdjustments = ColorAdjustments{0.2, 1, 1};
    saveScreenOutput(QStringLiteral("stage-mirror-1"), own);
    Output base = loadScreenOutput(QStringLiteral("stage"));
    base.colorAdjustments = ColorAdjustments{-0.5, 1, 1};
    saveScreenOutput(QStringLiteral("stage"), base);
    // Sent for the base and not for the mirror's own id: a mirror also listens to its base. It
    // then takes 0.2 from its own record and not -0.5 from the base's.
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("stage"));
    QVERIFY(mirror.gradeEffect()->colorAdjustments());
    QCOMPARE(mirror.gradeEffect()->colorAdjustments()->brightness, 0.2);
}

void TestLiveOutput::bibleHiddenShowsEmptySlide()
{
    test::EngineFixture fixture;
    Output record = loadScreenOutput(QStringLiteral("audience"));
    record.hiddenLayers = QStringList{QStringLiteral("bible")};
    // Saved before the window is built, so no signal is needed for the window to know of it.
    saveScreenOutput(QStringLiteral("audience"), record);
    fixture->runningOrder().append(scriptureCue());
    fixture->runningOrder().append(test::textCue(QStringLiteral("Song"), 1, CueKind::song));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    fixture->live().goLive(0, 0);
    // The cue stays live, but the window shows a text slide with neither lines nor verses in place
    // of the scripture. The song after it is not affected.
    QCOMPARE(window.canvas()->slide().kind, SlideKind::text);
    QVERIFY(window.canvas()->slide().lines.isEmpty());
    QVERIFY(window.canvas()->slide().verses.isEmpty());
    fixture->live().goLive(1, 0);
    QCOMPARE(window.canvas()->slide().lines, QStringList{QStringLiteral("Song 0")});
    // Hiding props hides the whole overlay layer.
    record.hiddenLayers = QStringList{QStringLiteral("props")};
    saveScreenOutput(QStringLiteral("audience"), record);
    // A child of a hidden window is never visible, so without showing the window the check of the
    // overlay layer would pass whatever the record says.
    window.show();
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("audience"));
    QVERIFY(!window.overlayLayer()->isVisible());
    // Props and messages are separate layers, and hiding one leaves the other.
    QVERIFY(window.messagesLayer()->isVisible());
}

void TestLiveOutput::videoSlidesDropTheGrade()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(videoCue(QString()));
    fixture->runningOrder().append(videoCue(QStringLiteral("/nonexistent/clip.mp4")));
    fixture->runningOrder().append(test::textCue(QStringLiteral("Song"), 1, CueKind::song));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    fixture->live().goLive(0, 0);
    // A video slide without a source does not count as video, so the grade stays on.
    QVERIFY(window.gradeEffect()->isEnabled());
    QVERIFY(!window.isVideoShown());
    fixture->live().goLive(1, 0);
    // The grade effect is switched off as a whole while a clip is shown and comes back with the
    // next slide that is not video.
    QVERIFY(!window.gradeEffect()->isEnabled());
    QVERIFY(window.isVideoShown());
    // A clip with no picture (it cannot be played) leaves the background on the audience
    // screen, not the operator's placeholder card.
    QVERIFY(window.canvas()->slide().kind == SlideKind::text);
    QVERIFY(window.canvas()->slide().source.isEmpty());
    fixture->live().goLive(2, 0);
    QVERIFY(window.gradeEffect()->isEnabled());
    QVERIFY(!window.isVideoShown());
}

void TestLiveOutput::captionsFollowTheTarget()
{
    test::EngineFixture fixture;
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    // One object for the whole process; the test ends with the target off, so later tests see no
    // captions.
    auto *captions = LiveCaptions::instance();
    captions->setTarget(CaptionTarget::stream);
    captions->addLine(QStringLiteral("welcome everyone"), QDateTime::currentDateTimeUtc());
    QVERIFY(window.overlayLayer()->message().isEmpty());
    captions->setTarget(CaptionTarget::screens);
    captions->addLine(QStringLiteral("this morning"), QDateTime::currentDateTimeUtc());
    // The line added while the target was the stream is kept and appears together with the new one
    // once the target is the screens.
    QCOMPARE(window.overlayLayer()->message(), QStringLiteral("welcome everyone this morning"));
    captions->setTarget(CaptionTarget::off);
    QVERIFY(window.overlayLayer()->message().isEmpty());
}

void TestLiveOutput::transportKeys()
{
    test::EngineFixture fixture;
    // Three slides leave room for two steps forward within the cue: 0 to 1 to 2, and then back to
    // 1.
    fixture->runningOrder().append(test::textCue(QStringLiteral("Song"), 3, CueKind::song));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    QSignalSpy dismissed(&window, &LiveOutputWindow::dismissed);
    window.placeOnDisplay();
    fixture->live().goLive(0, 0);
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(fixture->live().slideIndex(), 1);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(fixture->live().slideIndex(), 2);
    QTest::keyClick(&window, Qt::Key_PageUp);
    QCOMPARE(fixture->live().slideIndex(), 1);
    QTest::keyClick(&window, Qt::Key_Up);
    QTest::keyClick(&window, Qt::Key_Down);
    QCOMPARE(fixture->live().slideIndex(), 1);
    // The same key blanks the output and brings it back.
    QTest::keyClick(&window, Qt::Key_B);
    QVERIFY(fixture->live().blank());
    QTest::keyClick(&window, Qt::Key_B);
    QVERIFY(!fixture->live().blank());
    // Escape emits dismissed once and takes the window down as close() does, so it has to be
    // placed again before it counts as placed.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(dismissed.size(), 1);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.isPlaced());
}

void TestLiveOutput::stepRepaintsWhatChanged()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("Verse"), 2, CueKind::song));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    // The canvas at the pictures' own size: they are blitted as they stand.
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SlideCanvasWidget *canvas = window.canvas();
    QCOMPARE(canvas->size(), QSize(1920, 1080));
    // What the window system holds for the window, against a full paint of what it shows.
    const auto onScreen = [&window] { return onScreenPicture(window); };
    const auto painted = [&window] { return paintedPicture(window); };
    const auto shownKey = [canvas] {
        // The key under which the shown picture is stored: slide, theme, mode and size all go into
        // it. The size has to be that of the canvas above, or the lookups below would find
        // nothing.
        return slidePictureKey(canvas->slide(), themePictureBytes(canvas->theme()),
                               SlidePictureMode::preview, QSize(1920, 1080), true);
    };
    test::PaintRegions paints;
    // From here on every paint of the canvas is recorded, including those that grab() causes.
    canvas->installEventFilter(&paints);

    fixture->live().goLive(0, 0);
    // Pictures are made in the background, so the key is taken and the pixels compared only after
    // the canvas has its picture.
    QTRY_VERIFY(!canvas->isWaitingForPicture());
    const QByteArray first = shownKey();
    fixture->live().goLive(0, 1);
    QTRY_VERIFY(!canvas->isWaitingForPicture());
    const QByteArray second = shownKey();
    QTRY_COMPARE(onScreen(), painted());
    // The slide before was asked for ahead of the step back, and compared with this one.
    QTRY_VERIFY(SlidePictures::shared().changedRegion(second, first).has_value());
    // An empty optional means that the two pictures have not been compared yet; the wait above
    // makes it safe to read the value.
    const QRegion changed = *SlidePictures::shared().changedRegion(second, first);
    QVERIFY(!changed.isEmpty());
    // If the pictures differed over the whole canvas, a partial paint could not be told from a
    // full one.
    QVERIFY(changed.boundingRect() != canvas->rect());

    // Any repaint the first paints left posted is done before the steps.
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    // Slide 1 is live before the loop, so each round really changes the slide, and both directions
    // are covered.
    for (int slide : {0, 1, 0}) {
        const QImage before = onScreen();
        // The full paint made by painted() at the end of the round before was recorded too, so the
        // list is emptied before the step.
        paints.regions.clear();
        fixture->live().goLive(0, slide);
        // Painted within the step, only where the pictures differ; the window shows it whole.
        QVERIFY(!paints.regions.isEmpty());
        QVERIFY(paints.regions.last().boundingRect() != canvas->rect());
        // One region serves both directions, since the same pixels differ whichever slide comes
        // first.
        QVERIFY(paints.regions.last().contains(changed.boundingRect().center()));
        QVERIFY(onScreen() != before);
        // Together with the partial paint above this shows that the untouched part was already
        // right.
        QCOMPARE(onScreen(), painted());
    }
}

// On a cue's first slide a step back shows the last slide of the cue before: its picture is
// painted ahead, as the next cue's first is.
void TestLiveOutput::cueBeforeIsPaintedAhead()
{
    test::EngineFixture fixture;
    // The cues differ in length, so the last slide of the first cue, index 2, has no counterpart
    // in the second.
    fixture->runningOrder().append(test::textCue(QStringLiteral("First"), 3, CueKind::song));
    fixture->runningOrder().append(test::textCue(QStringLiteral("Second"), 2, CueKind::song));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SlideCanvasWidget *canvas = window.canvas();
    const auto shownKey = [canvas] {
        return slidePictureKey(canvas->slide(), themePictureBytes(canvas->theme()),
                               SlidePictureMode::preview, QSize(1920, 1080), true);
    };
    // Shown once only to learn the key of its picture.
    fixture->live().goLive(0, 2);
    QTRY_VERIFY(!canvas->isWaitingForPicture());
    const QByteArray last = shownKey();
    fixture->live().goLive(1, 1);
    QTRY_VERIFY(!canvas->isWaitingForPicture());
    // The picture from the visit above would still be stored. With the store emptied on the second
    // slide of the cue, finding it later proves that it was painted ahead.
    SlidePictures::shared().clear();
    QVERIFY(SlidePictures::shared().find(last).isNull());

    // The first slide of the second cue is the place from which a step back leaves the cue.
    fixture->live().goLive(1, 0);
    QTRY_VERIFY(!SlidePictures::shared().find(last).isNull());
    fixture->live().previous();
    QCOMPARE(fixture->live().cueIndex(), 0);
    QCOMPARE(shownKey(), last);
    // Checked without waiting: the picture painted ahead is shown within the step.
    QVERIFY(!canvas->isWaitingForPicture());
}

void TestLiveOutput::messagesAndCountdownFollowTheirRoutes()
{
    test::EngineFixture fixture;
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    fixture->showQuickScreen(QStringLiteral("Parking lot lights on"), MessageRoute::stage);
    // A message routed to the stage never reaches the audience window, while the same text routed
    // to the audience does.
    QVERIFY(window.messagesLayer()->quickScreenText().isEmpty());
    fixture->showQuickScreen(QStringLiteral("Parking lot lights on"), MessageRoute::audience);
    QCOMPARE(window.messagesLayer()->quickScreenText(), QStringLiteral("Parking lot lights on"));
    // Switched off at run time: the messages layer stays empty.
    clearedLayersByScreen()[QStringLiteral("audience")].insert(
            QStringLiteral("messages"));
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("audience"));
    QVERIFY(window.messagesLayer()->quickScreenText().isEmpty());
    // This map outlives the window and the fixture, so an entry left in it would hide the layer in
    // later tests as well.
    clearedLayersByScreen().clear();
    fixture->dismissQuickScreen();

    // Each countdown replaces the one before without a stop in between. Mode 1 is the route that
    // leaves out the audience, so there the countdown of mode 0 has to disappear.
    for (int mode : {0, 1, 2}) {
        fixture->overlays().startCountdown(300, MessageRoute(mode), QStringLiteral("Service starts"));
        const auto countdown = window.watermarkLayer()->countdown();
        QCOMPARE(bool(countdown), mode != 1);
        if (countdown)
            QCOMPARE(countdown->label, QStringLiteral("Service starts"));
    }
    fixture->overlays().stopCountdown();
    QVERIFY(!window.watermarkLayer()->countdown());
}

void TestLiveOutput::takenDownOverlaysLeaveTheScreen_data()
{
    QTest::addColumn<bool>("countdown");
    QTest::newRow("a message cleared") << false;
    QTest::newRow("a timer stopped") << true;
}

// What the window shows after a message is cleared or a timer stopped is the slide as it was
// before: the overlay's pixels are painted over, not left on the audience screen.
void TestLiveOutput::takenDownOverlaysLeaveTheScreen()
{
    QFETCH(bool, countdown);
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("Verse"), 2, CueKind::song));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    window.setGeometry(0, 0, 960, 540);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto onScreen = [&window] { return onScreenPicture(window); };
    const auto painted = [&window] { return paintedPicture(window); };
    fixture->live().goLive(0, 0);
    QTRY_VERIFY(!window.canvas()->isWaitingForPicture());
    QTRY_COMPARE(onScreen(), painted());
    // The picture of the bare slide, taken once screen and full paint agree, is what every round
    // has to come back to.
    const QImage slide = onScreen();

    // The second round starts from the state the first one left and has to end at the same
    // picture.
    for (int round = 0; round < 2; ++round) {
        if (countdown)
            fixture->overlays().startCountdown(300, MessageRoute::audience, QStringLiteral("Service starts"));
        else
            fixture->showQuickScreen(QStringLiteral("Parents: child in room 2"),
                                     MessageRoute::audience);
        // Without waiting for the overlay to reach the screen, the comparison after its removal
        // could pass before anything had been painted.
        QTRY_VERIFY(onScreen() != slide);
        if (countdown)
            fixture->overlays().stopCountdown();
        else
            fixture->dismissQuickScreen();
        // The pixels on screen are waited for first, as the repaint is not immediate. The full
        // paint after it shows that the window no longer holds the overlay either.
        QTRY_COMPARE(onScreen(), slide);
        QCOMPARE(painted(), slide);
    }
}

void TestLiveOutput::switchedOffMediaClearsBackground()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(videoCue(QStringLiteral("/nonexistent/clip.mp4")));
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience-mirror-1"));
    // Entered for the base output while the window is a mirror of it. No signal is sent, because
    // the next goLive reads the map.
    clearedLayersByScreen()[QStringLiteral("audience")].insert(
            QStringLiteral("media"));
    fixture->live().goLive(0, 0);
    // A video slide on an output whose base hides media shows the theme without content.
    QVERIFY(!window.isVideoShown());
    QCOMPARE(window.canvas()->slide().kind, SlideKind::text);
    clearedLayersByScreen().clear();
    Q_EMIT OutputBus::instance()->changed(QStringLiteral("audience"));
    // The signal alone brings the video back; the slide does not have to go live again.
    QVERIFY(window.isVideoShown());
}

void TestLiveOutput::wallSlices()
{
    test::EngineFixture fixture;
    LiveOutputWindow window(fixture.engine(), nullptr, QStringLiteral("audience"));
    // Stored, since index 1 is the last valid one of two displays.
    window.setWallSlice(SplitSlice{1, 2, 0, 0, 0, 0.1});
    QVERIFY(window.gradeEffect()->wallSlice());
    QCOMPARE(window.gradeEffect()->wallSlice()->index, 1);
    // A slice that does not fit removes the one set before instead of leaving it in place. The
    // same holds for a wall of one display.
    window.setWallSlice(SplitSlice{2, 2, 0, 0, 0, 0});
    QVERIFY(!window.gradeEffect()->wallSlice());
    window.setWallSlice(SplitSlice{0, 1, 0, 0, 0, 0});
    QVERIFY(!window.gradeEffect()->wallSlice());
}

int main(int argc, char **argv)
{
    // The displays have to be set up before the application object, which loads the platform
    // plugin and reads its screens. That is why this test has its own main. The first display, at
    // 0, 0, serves as the operator's, and the others lie to the right of it without overlap, so a
    // geometry names exactly one display.
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY3"), QRect(3840, 0, 1280, 720)}});
    QApplication app(argc, argv);
    TestLiveOutput test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liveoutput.moc"

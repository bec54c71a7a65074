// The stage display: what each linked source shows, the themed default layout, media
// placement, the painted frame in its modes, placement on displays and keep-awake.

#include "engine/revozoruvengine.h"
#include "outputs/stagedisplaywindow.h"
#include "outputs/stagelayoutrenderer.h"
#include "outputs/stagesources.h"
#include "platform/keepawake.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/offscreenscreens.h"
#include "support/paintregions.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace qiv;

namespace {

Cue mediaCue(const QString &title, SlideKind kind, const QString &source)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::media;
    Slide slide;
    slide.kind = kind;
    slide.source = source;
    slide.fit = ScalingMode::fill;
    cue.slides.append(slide);
    return cue;
}

Cue scriptureCue(const QString &title, const QStringList &verses)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::scripture;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.verses = verses;
    cue.slides.append(slide);
    return cue;
}

QString writeImage(const QTemporaryDir &dir, const QString &name, const QColor &colour)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

int brightPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            count += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
    return count;
}

// What the window system holds for the window, and the worker's newest frame, which a full
// paint shows. (A grab of the window would paint it, and on a loaded machine take a frame the
// worker has just finished before the window's own repaint does.)
QImage onScreen(StageDisplayWindow &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
}

QImage newestFrame(const StageDisplayWindow &window)
{
    return window.shownFrame().convertToFormat(QImage::Format_RGB32);
}

enum class BeforeTheCall { nothing, cornerExposed, liveAnnounced };

// Shows the window and waits until it shows the worker's frame. The first paints leave a
// repaint of the whole window posted (an update asked for while painting comes later as an
// event of its own): it is done here, before what the test watches.
bool showSettled(StageDisplayWindow &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)
        || !QTest::qWaitFor([&window] {
               return !window.isWaitingForFrame() && onScreen(window) == newestFrame(window);
           }))
        return false;
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    return true;
}

bool paintedInPart(const test::PaintRegions &paints, const QWidget &window)
{
    return std::any_of(paints.regions.cbegin(), paints.regions.cend(),
                       [&window](const QRegion &region) {
                           return region.boundingRect() != window.rect();
                       });
}

} // namespace

Q_DECLARE_METATYPE(BeforeTheCall)

class TestStageDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourceTexts();
    void scriptureSources();
    void imageSlideLabelAndPicture();
    void timerText_data();
    void timerText();
    void mediaRects_data();
    void mediaRects();
    void themedDefaultLayout();
    void liveImageFillsTheStage();
    void stepRepaintsWhatChanged_data();
    void stepRepaintsWhatChanged();
    void layoutObjectsPainted();
    void blankTargets();
    void countdownOnTheStage();
    void teleprompterFollowsTheScript();
    void placement();
    void missingDisplay();
    void escapeAndKeepAwake();
};

void TestStageDisplay::sourceTexts()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("Amazing"), 2, CueKind::song));
    fixture->runningOrder().append(test::textCue(QStringLiteral("Notices"), 1));
    StageDisplayWindow window(fixture.engine());

    // Nothing live: the next slide is the first of the first cue.
    QCOMPARE(window.sourceText(StageObjectSource::next_slide), QStringLiteral("Amazing 0"));
    QVERIFY(window.sourceText(StageObjectSource::current_slide).isEmpty());
    QVERIFY(window.sourceText(StageObjectSource::slide_count).isEmpty());
    QCOMPARE(window.sourceText(StageObjectSource::presentation_name),
             QStringLiteral("Untitled Service"));

    fixture->live().goLive(0, 1);
    QCOMPARE(window.sourceText(StageObjectSource::current_slide), QStringLiteral("Amazing 1"));
    QCOMPARE(window.sourceText(StageObjectSource::next_slide), QStringLiteral("Notices 0"));
    QCOMPARE(window.sourceText(StageObjectSource::slide_count), QStringLiteral("Slide 2 of 2"));
    QCOMPARE(window.sourceText(StageObjectSource::playlist), QStringLiteral("Cue 1 of 2"));
    QCOMPARE(window.sourceText(StageObjectSource::system_clock),
             QTime::currentTime().toString(QStringLiteral("h:mm")));
    // No countdown and no auto-advance: no time.
    QVERIFY(window.sourceText(StageObjectSource::timer).isEmpty());
    for (auto source : {StageObjectSource::ai_confidence, StageObjectSource::operator_note,
                        StageObjectSource::chord_chart, StageObjectSource::scripture_reference,
                        StageObjectSource::next_scripture_verse})
        QVERIFY(window.sourceText(source).isEmpty());
}

void TestStageDisplay::scriptureSources()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(
            scriptureCue(QStringLiteral("John 3:16"),
                         {QStringLiteral("For God so loved"), QStringLiteral("the world")}));
    fixture->runningOrder().append(
            scriptureCue(QStringLiteral("Psalm 23:1"), {QStringLiteral("The Lord")}));
    StageDisplayWindow window(fixture.engine());
    fixture->live().goLive(0, 0);
    QCOMPARE(window.sourceText(StageObjectSource::scripture_reference),
             QStringLiteral("John 3:16"));
    QCOMPARE(window.sourceText(StageObjectSource::scripture_verse),
             QStringLiteral("For God so loved the world"));
    QCOMPARE(window.sourceText(StageObjectSource::next_scripture_reference),
             QStringLiteral("Psalm 23:1"));
    QCOMPARE(window.sourceText(StageObjectSource::next_scripture_verse),
             QStringLiteral("The Lord"));
}

void TestStageDisplay::imageSlideLabelAndPicture()
{
    QTemporaryDir dir;
    const QString path = writeImage(dir, QStringLiteral("sunrise.png"), Qt::red);
    Slide slide;
    slide.kind = SlideKind::image;
    slide.source = QUrl::fromLocalFile(path).toString();
    QCOMPARE(slideStageText(slide), QStringLiteral("[ Image ]  sunrise.png"));
    slide.source.clear();
    QCOMPARE(slideStageText(slide), QStringLiteral("[ Image ]"));
    slide.kind = SlideKind::video;
    QCOMPARE(slideStageText(slide), QStringLiteral("[ Video ]"));
    slide.kind = SlideKind::blank;
    QVERIFY(slideStageText(slide).isEmpty());

    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("Song"), 1, CueKind::song));
    fixture->runningOrder().append(mediaCue(QStringLiteral("Photo"), SlideKind::image, path));
    StageDisplayWindow window(fixture.engine());
    fixture->live().goLive(0, 0);
    // The next slide is a picture: the linked object shows it instead of its label.
    const QPixmap next = window.sourcePixmap(StageObjectSource::next_slide);
    QCOMPARE(next.size(), QSize(320, 180));
    QCOMPARE(window.sourceText(StageObjectSource::next_slide),
             QStringLiteral("[ Image ]  sunrise.png"));
    QVERIFY(window.sourcePixmap(StageObjectSource::current_slide).isNull());
}

void TestStageDisplay::timerText_data()
{
    QTest::addColumn<qint64>("leftMs");
    QTest::addColumn<QString>("text");
    QTest::newRow("59.4 s") << qint64(59400) << QStringLiteral("0:59");
    QTest::newRow("past") << qint64(-5000) << QStringLiteral("0:00");
    QTest::newRow("ten minutes") << qint64(600000) << QStringLiteral("10:00");
    QTest::newRow("hour and more") << qint64(3725000) << QStringLiteral("62:05");
}

void TestStageDisplay::timerText()
{
    QFETCH(qint64, leftMs);
    QFETCH(QString, text);
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(stageTimerText(now.addMSecs(leftMs), now), text);
    QVERIFY(stageTimerText(QDateTime(), now).isEmpty());
}

void TestStageDisplay::mediaRects_data()
{
    QTest::addColumn<int>("scaling");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRectF>("expected");
    const QSize wide(400, 100);
    QTest::newRow("fill covers") << 0 << wide << QRectF(-150, 0, 400, 100);
    QTest::newRow("fit inside") << 1 << wide << QRectF(0, 37.5, 100, 25);
    QTest::newRow("stretch") << 2 << wide << QRectF(0, 0, 100, 100);
    QTest::newRow("tile covers") << 3 << wide << QRectF(-150, 0, 400, 100);
    QTest::newRow("blur fill fits") << 4 << wide << QRectF(0, 37.5, 100, 25);
    QTest::newRow("empty picture") << 0 << QSize() << QRectF(0, 0, 100, 100);
}

void TestStageDisplay::mediaRects()
{
    QFETCH(int, scaling);
    QFETCH(QSize, picture);
    QFETCH(QRectF, expected);
    QCOMPARE(stageMediaTargetRect(scaling, QRectF(0, 0, 100, 100), picture), expected);
}

void TestStageDisplay::themedDefaultLayout()
{
    Theme theme;
    theme.background = QColor(10, 20, 30);
    theme.textColor = QColor(255, 255, 255);
    ThemeObject text;
    text.kind = ThemeObjectKind::text;
    text.color = QColor(255, 255, 255);
    text.fontFamily = QStringLiteral("System");
    theme.objects = {text};
    const StageColors colors = stageColorsFromTheme(theme);
    QVERIFY(colors.fontFamily.isEmpty());

    StageLayout layout = defaultStageLayout();
    QVERIFY(isDefaultStageLayout(layout));
    layout.objects[3].fontColor = QColor(128, 128, 128); // the "NEXT" label
    const StageLayout themed = qiv::themedDefaultLayout(layout, colors);
    QCOMPARE(themed.backgroundColor, QColor(10, 20, 30));
    const QColor grey = themed.objects[3].fontColor;
    QCOMPARE(grey.rgb(), QColor(255, 255, 255).rgb());
    QVERIFY(qAbs(grey.alphaF() - 128.0 / 255.0) < 0.01);
    for (int i = 0; i < themed.objects.size(); ++i)
        QCOMPARE(themed.objects[i].fontFamily, layout.objects[i].fontFamily);
    // An orange timer is no grey: it keeps its colour.
    QCOMPARE(themed.objects.last().fontColor, layout.objects.last().fontColor);

    theme.objects.first().fontFamily = QStringLiteral("Geist Mono");
    const StageLayout family
            = qiv::themedDefaultLayout(defaultStageLayout(), stageColorsFromTheme(theme));
    for (const StageObject &object : family.objects) {
        const bool slideText = object.source
                               && (*object.source == StageObjectSource::current_slide
                                   || *object.source == StageObjectSource::next_slide);
        QCOMPARE(object.fontFamily == QLatin1String("Geist Mono"), slideText);
    }
}

void TestStageDisplay::liveImageFillsTheStage()
{
    QTemporaryDir dir;
    const QString path = writeImage(dir, QStringLiteral("green.png"), QColor(0, 200, 0));
    test::EngineFixture fixture;
    fixture->runningOrder().append(mediaCue(QStringLiteral("Photo"), SlideKind::image, path));
    StageDisplayWindow window(fixture.engine());
    fixture->live().goLive(0, 0);
    const QImage frame = window.renderOffscreen(QSize(960, 540));
    QCOMPARE(frame.size(), QSize(960, 540));
    // Covered edge to edge by the picture, with no clock or slide label over it.
    for (const QPoint point : {QPoint(5, 5), QPoint(480, 270), QPoint(950, 30), QPoint(900, 520)})
        QCOMPARE(QColor(frame.pixel(point)), QColor(0, 200, 0));

    // A shown window paints all of itself: while the worker paints the frame for a new size,
    // the part the earlier frame does not reach is black. On a loaded machine the worker can
    // finish before the grab below: then the grab shows the new frame whole.
    window.resize(320, 180);
    window.show();
    const auto colourAt = [&window](QPoint point) {
        return QColor(window.grab().toImage().pixel(point));
    };
    QTRY_COMPARE(colourAt({300, 170}), QColor(0, 200, 0));
    window.resize(480, 270);
    const QImage grown = window.grab().toImage();
    QCOMPARE(grown.size(), QSize(480, 270));
    QCOMPARE(QColor(grown.pixel(10, 10)), QColor(0, 200, 0));
    const bool newFrame = QColor(grown.pixel(470, 260)) == QColor(0, 200, 0);
    for (const QPoint point : {QPoint(470, 10), QPoint(10, 260), QPoint(470, 260)})
        QCOMPARE(QColor(grown.pixel(point)), newFrame ? QColor(0, 200, 0) : QColor(0, 0, 0));
    QTRY_COMPARE(colourAt({470, 260}), QColor(0, 200, 0));
}

void TestStageDisplay::stepRepaintsWhatChanged_data()
{
    // What happens once the worker's frame of a step is in and before its call to the window
    // is delivered.
    QTest::addColumn<BeforeTheCall>("beforeTheCall");
    QTest::newRow("nothing") << BeforeTheCall::nothing;
    QTest::newRow("a corner exposed") << BeforeTheCall::cornerExposed;
    QTest::newRow("the live slide announced again") << BeforeTheCall::liveAnnounced;
}

void TestStageDisplay::stepRepaintsWhatChanged()
{
    QFETCH(BeforeTheCall, beforeTheCall);
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("Verse"), 3, CueKind::song));
    StageDisplayWindow window(fixture.engine());
    window.resize(480, 270);
    fixture->live().goLive(0, 0);
    QVERIFY(showSettled(window));

    test::PaintRegions paints;
    window.installEventFilter(&paints);
    for (int slide : {1, 2, 0}) {
        const QImage before = onScreen(window);
        paints.regions.clear();
        fixture->live().goLive(0, slide);
        if (beforeTheCall != BeforeTheCall::nothing) {
            // Time for the worker to paint the step, without delivering its call.
            QThread::msleep(300);
            if (beforeTheCall == BeforeTheCall::cornerExposed)
                window.repaint(QRect(0, 0, 8, 8));
            else
                fixture->live().announce();
        }
        QTRY_VERIFY(!window.isWaitingForFrame());
        QTRY_VERIFY(onScreen(window) != before);
        // The window shows the whole step, and the worker's frame is painted only where it
        // differs from the frame on screen. (The once-a-second repaint may ask for a frame
        // while the step's is painted; compared with the frame before the step, that one is
        // rightly painted whole.)
        QTRY_COMPARE(onScreen(window), newestFrame(window));
        QVERIFY(!paints.regions.isEmpty());
        QVERIFY(paintedInPart(paints, window));
    }
}

void TestStageDisplay::layoutObjectsPainted()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("WWWWWWWW"), 1, CueKind::song));
    StageDisplayWindow window(fixture.engine());
    const QImage before = window.renderOffscreen(QSize(960, 540));
    // The default layout's current-slide area (80, 220, 1760 x 480 on the 1920 canvas).
    const QRect current(40, 110, 880, 240);
    QCOMPARE(brightPixels(before, current), 0);
    fixture->live().goLive(0, 0);
    const QImage after = window.renderOffscreen(QSize(960, 540));
    QVERIFY(brightPixels(after, current) > 100);
}

void TestStageDisplay::blankTargets()
{
    test::EngineFixture fixture;
    fixture->runningOrder().append(test::textCue(QStringLiteral("WWWWWWWW"), 1, CueKind::song));
    StageDisplayWindow window(fixture.engine());
    fixture->live().goLive(0, 0);
    const QRect current(40, 110, 880, 240);
    fixture->live().setBlank(true);
    QCOMPARE(brightPixels(window.renderOffscreen(QSize(960, 540)), QRect(0, 0, 960, 540)), 0);
    // A blank for the audience only leaves the stage as it was.
    fixture->live().setClearTarget(ClearTarget::audience);
    QVERIFY(brightPixels(window.renderOffscreen(QSize(960, 540)), current) > 100);
    // A blank for everyone with a quick screen for the stage: the picture stays, the
    // quick screen is drawn over it.
    fixture->live().setClearTarget(ClearTarget::all);
    fixture->showQuickScreen(QStringLiteral("WWWW"), MessageRoute::stage);
    QVERIFY(brightPixels(window.renderOffscreen(QSize(960, 540)), QRect(0, 0, 960, 540)) > 0);
}

void TestStageDisplay::countdownOnTheStage()
{
    test::FakeClock clock(QDateTime::currentDateTimeUtc());
    test::EngineFixture fixture;
    fixture->setClock(clock);
    StageDisplayWindow window(fixture.engine());
    // An audience-only countdown leaves the timer objects to show its time.
    OverlayModel &overlays = fixture->overlays();
    overlays.startCountdown(60, MessageRoute::audience, QString());
    clock.advance(500);
    QCOMPARE(window.sourceText(StageObjectSource::timer), QStringLiteral("0:59"));
    const QImage audienceOnly = window.renderOffscreen(QSize(960, 540));
    overlays.startCountdown(60, MessageRoute::all, QString());
    const QImage everywhere = window.renderOffscreen(QSize(960, 540));
    // The countdown box over the stage differs from the layout's own timer text.
    QVERIFY(audienceOnly != everywhere);
    overlays.stopCountdown();
    QVERIFY(window.sourceText(StageObjectSource::timer).isEmpty());
    // The quick screen reaches the stage unless it is for the audience only.
    fixture->showQuickScreen(QStringLiteral("Wrap up"), MessageRoute::audience);
    QVERIFY(window.sourceText(StageObjectSource::stage_message).isEmpty());
    fixture->showQuickScreen(QStringLiteral("Wrap up"), MessageRoute::stage);
    QCOMPARE(window.sourceText(StageObjectSource::stage_message), QStringLiteral("Wrap up"));
}

void TestStageDisplay::teleprompterFollowsTheScript()
{
    test::FakeClock clock(QDateTime::currentDateTimeUtc());
    test::EngineFixture fixture;
    fixture->setClock(clock);
    fixture->runningOrder().append(test::textCue(QStringLiteral("Sermon"), 3, CueKind::sermon));
    StageLayout layout;
    layout.id = fixture->lookModel().activeStageLayoutId();
    layout.name = QStringLiteral("Prompter");
    StageObject prompter = linkedTextStageObject(
            QStringLiteral("p"), QRectF(0, 0, 1920, 1080), StageObjectSource::current_slide, 64,
            QStringLiteral("#FFFFFF"), QStringLiteral("bold"), StageTextAlign::left);
    prompter.teleprompter = true;
    layout.objects = {prompter};
    fixture->lookModel().upsertStageLayout(layout);
    StageDisplayWindow window(fixture.engine());
    QCOMPARE(window.layout().name, QStringLiteral("Prompter"));
    QCOMPARE(window.repaintInterval(), 200);

    fixture->live().goLive(0, 0);
    const auto state = follow::session().teleprompterView(fixture.engine(),
                                                          QDateTime::currentDateTimeUtc());
    QVERIFY(state && state->script);
    QCOMPARE(state->script->lines.size(), 3);
    QCOMPARE(state->script->lines.at(1).text, QStringLiteral("Sermon 1"));
    QCOMPARE(state->position, -1.0);
    QVERIFY(!state->live);
    window.renderOffscreen(QSize(960, 540));
    clock.advance(500);
    const QImage first = window.renderOffscreen(QSize(960, 540));
    QVERIFY(!window.isFollowTimerActive());
    fixture->live().goLive(0, 2);
    const QImage moving = window.renderOffscreen(QSize(960, 540));
    QVERIFY(window.isFollowTimerActive());
    clock.advance(500);
    const QImage settled = window.renderOffscreen(QSize(960, 540));
    QVERIFY(!window.isFollowTimerActive());
    QVERIFY(first != settled);
    QVERIFY(moving != settled);

    // Songs are not followed as a script.
    fixture->runningOrder().append(test::textCue(QStringLiteral("Song"), 1, CueKind::song));
    fixture->live().goLive(1, 0);
    QVERIFY(!follow::session().teleprompterView(fixture.engine(),
                                                QDateTime::currentDateTimeUtc()));
}

void TestStageDisplay::placement()
{
    test::TempHome home;
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY2"));
    StageDisplayWindow stage(nullptr);
    stage.placeOnDisplay();
    QVERIFY(stage.isVisible());
    QVERIFY(stage.isFullScreen());
    QCOMPARE(stage.geometry(), QRect(3840, 0, 1280, 720));
    QVERIFY(stage.isPlaced());
    stage.close();

    // Another stage output without a display setting: a window inset on the primary display.
    StageDisplayWindow other(nullptr);
    other.setOutputId(QStringLiteral("stage-2"));
    other.placeOnDisplay();
    QVERIFY(other.isVisible());
    QVERIFY(!other.isFullScreen());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(other.geometry(), available.adjusted(80, 80, -80, -80));
    other.close();

    // With every secondary display taken by the audience, the stage does not cover the
    // operator's display.
    QSettings().setValue(QStringLiteral("screen/audienceDisplay"), QStringLiteral("DISPLAY3"));
    QSettings().setValue(QStringLiteral("screen/stage-3Display"), QStringLiteral("DISPLAY2"));
    StageDisplayWindow named(nullptr);
    named.setOutputId(QStringLiteral("stage-3"));
    named.placeOnDisplay();
    QVERIFY(named.isFullScreen());
    QCOMPARE(named.geometry(), QRect(1920, 0, 1920, 1080));
    named.close();
}

void TestStageDisplay::missingDisplay()
{
    test::TempHome home;
    QSettings().setValue(QStringLiteral("screen/stageDisplay"), QStringLiteral("HDMI-9"));
    StageDisplayWindow stage(nullptr);
    QSignalSpy missing(&stage, &StageDisplayWindow::assignedDisplayMissing);
    stage.show();
    stage.placeOnDisplay();
    QCOMPARE(missing.size(), 1);
    QCOMPARE(missing.first().first().toString(), QStringLiteral("HDMI-9"));
    QVERIFY(!stage.isVisible());
}

void TestStageDisplay::escapeAndKeepAwake()
{
    test::TempHome home;
    StageDisplayWindow stage(nullptr);
    QSignalSpy dismissed(&stage, &StageDisplayWindow::dismissed);
    QVERIFY(!KeepAwake::shared().reasons().contains(stage.keepAwakeReason()));
    QVERIFY(stage.keepAwakeReason().startsWith(QLatin1String("stage:")));
    stage.placeOnDisplay();
    QVERIFY(KeepAwake::shared().reasons().contains(stage.keepAwakeReason()));
    QTest::keyClick(&stage, Qt::Key_Escape);
    QCOMPARE(dismissed.size(), 1);
    QVERIFY(!stage.isVisible());
    QVERIFY(!KeepAwake::shared().reasons().contains(stage.keepAwakeReason()));
    // A programmatic close of a placed window is no dismissal.
    stage.placeOnDisplay();
    stage.close();
    QCOMPARE(dismissed.size(), 1);
}

int main(int argc, char **argv)
{
    test::useOffscreenScreens({{QStringLiteral("DISPLAY1"), QRect(0, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY2"), QRect(1920, 0, 1920, 1080)},
                               {QStringLiteral("DISPLAY3"), QRect(3840, 0, 1280, 720)}});
    QApplication app(argc, argv);
    TestStageDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stagedisplay.moc"

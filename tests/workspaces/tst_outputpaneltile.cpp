// The program watch tile on the real engine: what it watches, the audience role's hidden
// layers, fades, the overlay's routes and the live video transport through the real decoder.

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/overlaycompositor.h"
#include "outputs/screenoutputpublisher.h"
#include "outputs/watchmonitor.h"
#include "render/animatedobjects.h"
#include "render/slidepictures.h"
#include "render/widgets/slidecanvaswidget.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/mediafixtures.h"
#include "workspaces/outputpanel.h"

#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qiv;
using namespace qiv::test;

namespace {

Output output(const QString &id, const QString &name, OutputKind kind = OutputKind::hdmi)
{
    Output o;
    o.id = id;
    o.name = name;
    o.kind = kind;
    return o;
}

// The output ids go into the assignments unchecked, so a caller can name an output that does not
// exist.
Screen screen(const QString &id, const QString &name, ScreenRole role, const QStringList &outputs)
{
    Screen s;
    s.id = id;
    s.name = name;
    s.role = role;
    for (const QString &outputId : outputs) {
        OutputAssignment assignment;
        assignment.outputID = outputId;
        s.outputAssignments.append(assignment);
    }
    return s;
}

// Two audience outputs on one screen, a stage screen and a multiview screen.
ScreenModel venue()
{
    ScreenModel model;
    model.outputs = {output(QStringLiteral("o1"), QStringLiteral("Left wall")),
                     output(QStringLiteral("o2"), QStringLiteral("Right wall"), OutputKind::ndi),
                     output(QStringLiteral("o3"), QStringLiteral("Confidence")),
                     output(QStringLiteral("o4"), QStringLiteral("Multi"))};
    // No output has the id "gone", so Sanctuary carries an assignment that leads nowhere. The menu
    // check in watchTargetAndMenu expects just the two real outputs under that screen.
    model.screens = {screen(QStringLiteral("s1"), QStringLiteral("Sanctuary"), ScreenRole::audience,
                            {QStringLiteral("o1"), QStringLiteral("o2"), QStringLiteral("gone")}),
                     screen(QStringLiteral("s2"), QStringLiteral("Stage"), ScreenRole::stage,
                            {QStringLiteral("o3")}),
                     screen(QStringLiteral("s3"), QStringLiteral("Overview"), ScreenRole::multiview,
                            {QStringLiteral("o4")})};
    return model;
}

// Scripture is the one slide kind that also changes the cue kind; text and image slides both
// travel in a custom cue.
Cue kindCue(SlideKind kind, const QString &title)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind == SlideKind::scripture ? CueKind::scripture : CueKind::custom;
    Slide slide;
    slide.kind = kind;
    slide.lines = {title};
    // An image slide gets a path that does not exist, so the hidden layer test depends on the
    // slide's kind and not on a picture loading.
    if (kind == SlideKind::image)
        slide.source = QStringLiteral("/nonexistent/picture.png");
    cue.slides = {slide};
    return cue;
}

// The slide starts looped and muted, so in the transport test the first click on each of those
// buttons has to switch the flag off.
Cue videoCue(const QString &source)
{
    Cue cue;
    cue.title = QStringLiteral("Walk-in video");
    cue.kind = CueKind::media;
    Slide slide;
    slide.kind = SlideKind::video;
    slide.source = source;
    slide.loops = true;
    slide.muted = true;
    slide.fit = ScalingMode::fit;
    cue.slides = {slide};
    return cue;
}

// Returns the entries in menu order and, when a list is passed, also collects the texts of the
// checked ones.
QStringList menuTexts(QMenu *menu, QStringList *checked = nullptr)
{
    QStringList texts;
    for (QAction *a : menu->actions()) {
        // A bare separator becomes a dash, while a separator that carries a text keeps it, so
        // section headings can be compared by name.
        texts.append(a->isSeparator() && a->text().isEmpty() ? QStringLiteral("—") : a->text());
        if (checked && a->isChecked())
            checked->append(a->text());
    }
    return texts;
}

} // namespace

// Each test runs against a fresh engine and, once it asks for one, a fresh panel. The helpers look
// widgets up inside that panel, so calling one of them is enough to create it.
class TestOutputPanelTile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void watchTargetAndMenu_data();
    void watchTargetAndMenu();
    void deletedOutputFallsBackToProgram();
    void audienceHiddenLayersAgainstSlideKinds_data();
    void audienceHiddenLayersAgainstSlideKinds();
    void liveStateAndCaption();
    void fadesOnlyWhenTheChangeSerialMoves();
    void everyViewTakesOnePicture();
    void overlayFollowsTheRoutes_data();
    void overlayFollowsTheRoutes();
    void contentLowerThirdFollowsTheStep();
    void videoTransportDrivesTheRealDecoder();
    void formatVideoTimeTable_data();
    void formatVideoTimeTable();

private:
    // Declared before the panel, so that even implicit destruction, which runs in reverse order,
    // takes the panel down before the engine it points to.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<OutputPanel> m_panel;
    QTemporaryDir m_media;
    test::FakeClock m_clock;
    // The test's own copy of the clock's time. Adding to it moves nothing until setWallMs passes
    // the new value to the clock.
    qint64 m_now = 0;

    RevozoruvEngine *engine() { return m_fixture->engine(); }
    // Built on first use, so a test can prepare screens, settings or cues that the constructor
    // should already find. It is shown at once because isVisible() is false for any child of a
    // window that is not shown.
    OutputPanel *panel()
    {
        if (!m_panel) {
            m_panel = std::make_unique<OutputPanel>(engine());
            m_panel->resize(480, 1000);
            m_panel->show();
        }
        return m_panel.get();
    }
    // Finds by type alone and yields the first match, which holds as long as the panel's first
    // canvas is the program tile.
    SlideCanvasWidget *canvas() { return panel()->findChild<SlideCanvasWidget *>(); }
    WatchMonitor *monitor() { return panel()->findChild<WatchMonitor *>(); }
    QToolButton *watchButton()
    {
        return panel()->findChild<QToolButton *>(QStringLiteral("WatchMenu"));
    }
    OverlayCompositor *overlay() { return panel()->findChild<OverlayCompositor *>(); }
    // The model is overwritten through a reference, so the change signal is emitted by hand to
    // make listeners read it again.
    void setScreens(const ScreenModel &model)
    {
        engine()->lookModel().screenModel() = model;
        Q_EMIT engine()->lookModel().screensChanged();
    }
};

void TestOutputPanelTile::initTestCase()
{
    // A default-constructed QSettings picks its store by these two names, so they are set before
    // any test creates an engine or a panel.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestOutputPanelTile::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    // Starts at the real time and from then on advances only where a test adds to it, which makes
    // fade and step times exact.
    m_now = QDateTime::currentMSecsSinceEpoch();
    test::setWallMs(m_clock, m_now);
    engine()->setClock(m_clock);
    test::setWallMs(m_clock, m_now);
    // The cleared layers live outside the engine, so a new fixture does not reset them. They are
    // emptied before and after each test to keep one data row from hiding slides in the next.
    clearedLayersByScreen().clear();
}

void TestOutputPanelTile::cleanup()
{
    // The panel was built with a pointer to the engine, so it has to go before the fixture that
    // owns the engine.
    m_panel.reset();
    m_fixture.reset();
    clearedLayersByScreen().clear();
}

void TestOutputPanelTile::watchTargetAndMenu_data()
{
    QTest::addColumn<QString>("watched");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QString>("checkedEntry");

    // An empty id stands for the program itself and is also what choosing Program stores.
    QTest::newRow("program") << ""
                             << "PROGRAM"
                             << "Program";
    QTest::newRow("second output of a screen") << "o2"
                                               << "RIGHT WALL"
                                               << "Right wall · NDI";
    QTest::newRow("stage output") << "o3"
                                  << "CONFIDENCE"
                                  << "Confidence · HDMI";
    // o4 exists and is assigned to a screen, so it is the multiview role that turns it down,
    // unlike the id in the next row, which matches no output.
    QTest::newRow("multiview is never watched") << "o4"
                                                << "PROGRAM"
                                                << "Program";
    QTest::newRow("unknown id") << "zz"
                                << "PROGRAM"
                                << "Program";
}

void TestOutputPanelTile::watchTargetAndMenu()
{
    QFETCH(QString, watched);
    QFETCH(QString, buttonText);
    QFETCH(QString, checkedEntry);

    setScreens(venue());
    // Stored before the panel exists, so this covers what the constructor reads;
    // deletedOutputFallsBackToProgram covers changes made later.
    setWatchedOutputId(watched);
    panel();
    QCOMPARE(watchButton()->text(), buttonText);
    // The expected state follows the button text and not the stored id: "o4" and "zz" are not
    // empty, yet the program must be showing.
    const bool program = buttonText == QLatin1String("PROGRAM");
    QCOMPARE(canvas()->isVisible(), program);
    QCOMPARE(monitor()->isVisible(), !program);
    QCOMPARE(monitor()->outputId(), program ? QString() : watched);
    // The monitor may refresh only while it is the view on show; a hidden one would go on
    // rendering for nobody.
    QCOMPARE(monitor()->isRefreshing(), !program);

    QMenu *menu = watchButton()->menu();
    // Emitting the signal brings the entries up to date without opening a popup, which would wait
    // for input.
    Q_EMIT menu->aboutToShow();
    QStringList checked;
    const QStringList texts = menuTexts(menu, &checked);
    // The Overview screen and its output Multi are absent, which matches the multiview row falling
    // back to the program.
    QCOMPARE(texts, (QStringList{"All Screens", "—", "Program", "Sanctuary", "Left wall · HDMI",
                                 "Right wall · NDI", "Stage", "Confidence · HDMI"}));
    // Comparing the whole list also proves that no second entry is checked.
    QCOMPARE(checked, QStringList{checkedEntry});
    // The setting keeps what was stored.
    QCOMPARE(watchedOutputId(), watched);

    // Choosing an entry watches it; choosing Program goes back.
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Left wall · HDMI"))
            a->trigger();
    QCOMPARE(watchedOutputId(), QStringLiteral("o1"));
    QCOMPARE(watchButton()->text(), QStringLiteral("LEFT WALL"));
    QVERIFY(!canvas()->isVisible());
    // Announced again so that the entries reflect the choice just made before the next one is
    // triggered.
    Q_EMIT menu->aboutToShow();
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Program"))
            a->trigger();
    QVERIFY(watchedOutputId().isEmpty());
    QVERIFY(canvas()->isVisible());
    QVERIFY(!monitor()->isRefreshing());
}

void TestOutputPanelTile::deletedOutputFallsBackToProgram()
{
    setScreens(venue());
    setWatchedOutputId(QStringLiteral("o2"));
    // This first call creates the panel with o2 already stored; the later changes then reach a
    // panel that is alive.
    QCOMPARE(watchButton()->text(), QStringLiteral("RIGHT WALL"));
    // Another tile (the All Screens window) choosing follows through the notifier.
    setWatchedOutputId(QStringLiteral("o3"));
    QCOMPARE(watchButton()->text(), QStringLiteral("CONFIDENCE"));
    setWatchedOutputId(QStringLiteral("o1"));

    ScreenModel model = venue();
    // This removes the Sanctuary screen, while o1 itself stays in the list of outputs. An output
    // that no screen assigns can no longer be watched.
    model.screens.removeFirst();
    setScreens(model);
    QCOMPARE(watchButton()->text(), QStringLiteral("PROGRAM"));
    QVERIFY(canvas()->isVisible());
    QVERIFY(!monitor()->isVisible());
    // Falling back leaves the stored id alone, so the choice is not lost while the screen is
    // absent.
    QCOMPARE(watchedOutputId(), QStringLiteral("o1"));
}

void TestOutputPanelTile::audienceHiddenLayersAgainstSlideKinds_data()
{
    QTest::addColumn<QString>("hidden");
    // The enum travels as an int and is cast back in the test, which spares it a metatype
    // declaration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");

    QTest::newRow("nothing hidden, scripture") << "" << int(SlideKind::scripture) << true;
    QTest::newRow("bible hides scripture") << "bible" << int(SlideKind::scripture) << false;
    QTest::newRow("bible leaves text") << "bible" << int(SlideKind::text) << true;
    QTest::newRow("slide hides text") << "slide" << int(SlideKind::text) << false;
    // Scripture answers to two layers: hiding either "bible" or "slide" takes it off the tile,
    // while plain text goes with "slide" alone.
    QTest::newRow("slide hides scripture") << "slide" << int(SlideKind::scripture) << false;
    QTest::newRow("slide leaves image") << "slide" << int(SlideKind::image) << true;
    QTest::newRow("media hides image") << "media" << int(SlideKind::image) << false;
    QTest::newRow("media leaves text") << "media" << int(SlideKind::text) << true;
}

void TestOutputPanelTile::audienceHiddenLayersAgainstSlideKinds()
{
    QFETCH(QString, hidden);
    QFETCH(int, kind);
    QFETCH(bool, shown);

    engine()->runningOrder().append(kindCue(SlideKind(kind), QStringLiteral("Live thing")));
    panel();
    // The layer is hidden before goLive, so the tile judges the new slide with the layer already
    // cleared.
    if (!hidden.isEmpty())
        clearedLayersByScreen()[QStringLiteral("audience")].insert(hidden);
    engine()->live().goLive(0, 0);
    // No screen configured: the engine's displayed slide on the active theme.
    QCOMPARE(canvas()->slide().id == engine()->live().displayedSlide().id, shown);
    // Checked in the hidden rows too: a cleared layer takes the slide away but leaves the theme on
    // the canvas.
    QCOMPARE(canvas()->theme().id, engine()->themeModel().activeTheme().id);
}

void TestOutputPanelTile::liveStateAndCaption()
{
    // The label is found by its idle text and the pointer is kept, because once a cue is live that
    // text is gone and the search would fail.
    auto *state = [&] {
        for (QLabel *l : panel()->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("IDLE"))
                return l;
        return static_cast<QLabel *>(nullptr);
    }();
    QVERIFY(state);
    QLabel *empty = nullptr;
    for (QLabel *l : overlay()->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("(empty)"))
            empty = l;
    QVERIFY(empty && empty->isVisible());

    // The length forces the caption to be shortened, and the tags would vanish from the display if
    // the label read its text as rich text.
    const QString longTitle = QStringLiteral("A very long cue title that never widens the output "
                                             "panel however long it gets <b>bold</b>");
    Cue cue = textCue(longTitle, 2);
    engine()->runningOrder().append(cue);
    engine()->live().goLive(0, 0);
    QCOMPARE(state->text(), QStringLiteral("LIVE"));
    QVERIFY(!empty->isVisible());
    QLabel *caption = nullptr;
    // The caption's own text is cut short, so the label is recognised by its tooltip, which holds
    // the title.
    for (QLabel *l : panel()->findChildren<QLabel *>())
        if (l->toolTip().contains(QStringLiteral("A very long cue title")))
            caption = l;
    QVERIFY(caption);
    QVERIFY(caption->text().contains(QStringLiteral("…")));
    QCOMPARE(caption->textFormat(), Qt::PlainText);
    // panel() set the width to 480. A label that asked for room for its full text would have
    // pushed the panel wider.
    QVERIFY(panel()->width() <= 480);

    // Blanked: IDLE and a grey dot, while the caption still names the cue.
    engine()->live().toggleBlank();
    QCOMPARE(state->text(), QStringLiteral("IDLE"));
    QVERIFY(!caption->text().isEmpty());
    // Blanking is not the same as having nothing live, so the "(empty)" hint must stay hidden
    // although the state label reads IDLE.
    QVERIFY(!empty->isVisible());
}

void TestOutputPanelTile::fadesOnlyWhenTheChangeSerialMoves()
{
    engine()->runningOrder().append(textCue(QStringLiteral("One"), 3));
    panel();
    // Nothing fades at start.
    QCOMPARE(canvas()->fadeOpacity(), 0.0);
    engine()->live().goLive(0, 0);
    // The clock has not moved since goLive, so the fade is read at its very first instant and the
    // value is exactly 1.0.
    QCOMPARE(canvas()->fadeOpacity(), 1.0);
    // 200 ms later the fade must have run out. The clock is set by hand, so no real waiting is
    // involved.
    m_now += 200;
    test::setWallMs(m_clock, m_now);
    QCOMPARE(canvas()->fadeOpacity(), 0.0);

    // Refreshes that change nothing live start no fade.
    Q_EMIT engine()->themeChanged();
    engine()->live().announce();
    QCOMPARE(canvas()->fadeOpacity(), 0.0);

    // A step inside the same cue counts as a live change too and has to start a fade of its own.
    engine()->live().goLive(0, 1);
    QVERIFY(canvas()->fadeOpacity() > 0.0);
}

// The audience window, the program tile and the network feed of one screen show a new slide
// from one painting of it, and the window's pixels are the feed's.
void TestOutputPanelTile::everyViewTakesOnePicture()
{
    setScreens(venue());
    // With no output watched the tile draws on its program canvas, which is the view compared
    // here, and not through the monitor.
    setWatchedOutputId(QString());
    engine()->runningOrder().append(
            kindCue(SlideKind::text, QStringLiteral("Shared by every screen")));
    // The window shows o1 and the feed below renders o2. Both belong to Sanctuary, so they must
    // agree on the picture.
    LiveOutputWindow window(engine(), nullptr, QStringLiteral("o1"));
    // The sample points at the end are read at the same coordinates from the window and from the
    // feed's frame, so the window's size must match that frame.
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    panel()->resize(480, 1000);
    panel()->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel()));
    // The callback hands over an empty list of outputs; the one frame needed is requested directly
    // with renderOutput further down.
    ScreenOutputPublisher feed(
            engine(), [](const ScreenModel &) { return QList<Output>(); }, {});
    // What showed before the step is finished and stays stored: the fades start from it.
    QTRY_VERIFY(!window.canvas()->isWaitingForPicture() && !canvas()->isWaitingForPicture());
    QTest::qWait(50);

    // The counter belongs to a shared store and may already be above zero, so the test compares
    // the difference. Reading it before the earlier pictures had finished would count them as
    // well.
    const quint64 before = SlidePictures::shared().paintedCount();
    // Addresses the cue appended above by its place at the end, whatever else the running order
    // holds.
    engine()->live().goLive(int(engine()->runningOrder().cues().size()) - 1, 0);
    QTRY_VERIFY(!window.canvas()->isWaitingForPicture() && !canvas()->isWaitingForPicture());
    // Past the cross-fades.
    m_now += 5000;
    test::setWallMs(m_clock, m_now);
    // repaint() draws at once, unlike update(), so both widgets have taken their picture before
    // the count is compared.
    window.canvas()->repaint();
    canvas()->repaint();
    const QImage frame = feed.renderOutput(QStringLiteral("o2"), engine()->clock());
    // Three views have drawn the slide by now, yet the count may rise by just one.
    QCOMPARE(SlidePictures::shared().paintedCount(), before + 1);

    const QImage shown = window.canvas()->grab().toImage();
    // The centre, a point up and to the left of it, and one near the corner; the corner point
    // would also expose a border or an offset.
    for (const QPoint at : {QPoint(960, 540), QPoint(700, 500), QPoint(10, 10)})
        QCOMPARE(shown.pixelColor(at), frame.pixelColor(at));
}

void TestOutputPanelTile::overlayFollowsTheRoutes_data()
{
    // The route is passed as a number and cast to MessageRoute: 0 and 2 reach the tile, 1 does
    // not.
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("onTile");
    QTest::newRow("all") << 0 << true;
    QTest::newRow("stage only") << 1 << false;
    QTest::newRow("audience") << 2 << true;
}

void TestOutputPanelTile::overlayFollowsTheRoutes()
{
    QFETCH(int, route);
    QFETCH(bool, onTile);

    panel();
    engine()->showQuickScreen(QStringLiteral("Please be seated"), MessageRoute(route));
    // For the stage route the expected text is empty, so the message must be absent from the tile
    // and not merely covered.
    QCOMPARE(overlay()->quickScreenText(), onTile ? QStringLiteral("Please be seated") : QString());
    engine()->dismissQuickScreen();
    QVERIFY(overlay()->quickScreenText().isEmpty());

    OverlayModel &overlays = engine()->overlays();
    overlays.startCountdown(300, MessageRoute(route), QStringLiteral("Sermon"));
    QCOMPARE(overlay()->countdown().has_value(), onTile);
    if (onTile) {
        QCOMPARE(overlay()->countdown()->label, QStringLiteral("Sermon"));
        // The tile has to carry the model's own deadline. One worked out again from the 300
        // seconds could drift from what other screens show.
        QCOMPARE(overlay()->countdown()->deadline, overlays.countdown().deadline);
    }
    overlays.stopCountdown();
    QVERIFY(!overlay()->countdown().has_value());
}

void TestOutputPanelTile::contentLowerThirdFollowsTheStep()
{
    setScreens(venue());
    // This is a copy, so the added settings take effect only through upsert.
    Theme theme = engine()->themeModel().activeTheme();
    theme.contentLowerThirds = ContentLowerThirdSettings{};
    engine()->themeModel().upsert(theme);
    // Three slides leave room for the two calls to next() below.
    engine()->runningOrder().append(textCue(QStringLiteral("Hymn"), 3, CueKind::song));
    panel();
    // The content lower third the tile draws right after a step: its id and the moment of its
    // last change of text.
    const auto content = [this]() -> QPair<QString, qint64> {
        // Returns the first matching object. A time of 0 means its text has not changed since it
        // appeared, and an empty pair means that none is drawn.
        for (const AnimatedObjectState &state : overlay()->objectsAt(m_now)) {
            if (state.id.startsWith(QLatin1String("content-")))
                return {state.id, state.change ? state.change->atMs : 0};
        }
        return {};
    };
    engine()->live().goLive(0, 0);
    const QString shown = content().first;
    QVERIFY(!shown.isEmpty());
    QCOMPARE(content().second, qint64(0));
    m_now += 1000;
    test::setWallMs(m_clock, m_now);
    engine()->live().next();
    // The id stays while the change time becomes the moment of this step, so the object is updated
    // in place and not replaced. Moving the clock by 1000 ms first gives each step a time of its
    // own.
    QCOMPARE(content(), qMakePair(shown, m_now));
    m_now += 1000;
    test::setWallMs(m_clock, m_now);
    engine()->live().next();
    QCOMPARE(content(), qMakePair(shown, m_now));
    engine()->live().clearSlide();
    QVERIFY(content().first != shown);
}

void TestOutputPanelTile::videoTransportDrivesTheRealDecoder()
{
    QString why;
    // Without working media support the test fails with the reason instead of passing without
    // having decoded anything.
    QVERIFY2(media::available(&why), qPrintable(why));
    const QString clip = m_media.filePath(QStringLiteral("clip.mp4"));
    // The length of 4 matches the later wait for a duration above 3000 ms and leaves room to seek
    // to the middle.
    QVERIFY(media::makeClip(clip, 4));
    // The decoder is reached through a static accessor, so it has to be tied to this test's engine
    // before the clip goes live.
    MediaDecoder::video()->bindEngine(engine());

    engine()->runningOrder().append(textCue(QStringLiteral("Before"), 1));
    engine()->runningOrder().append(videoCue(clip));
    panel();
    auto *scrub = panel()->findChild<QSlider *>(QStringLiteral("VideoScrub"));
    QWidget *row = scrub->parentWidget();
    // isHidden() reads the row's own flag, so the result does not depend on whether its parents
    // are visible.
    QVERIFY(row->isHidden());
    engine()->live().goLive(0, 0);
    QVERIFY(row->isHidden());

    engine()->live().goLive(1, 0);
    QVERIFY(!row->isHidden());
    // Frames reach the canvas through the decoder.
    QTRY_VERIFY_WITH_TIMEOUT(!canvas()->mediaFrame().isNull(), 15000);
    // The seek checks below take half of this duration, so it has to be known first.
    QTRY_VERIFY_WITH_TIMEOUT(engine()->live().videoDurationMs() > 3000, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(engine()->live().videoPlaying(), 10000);
    QVERIFY(scrub->isEnabled());

    QList<QToolButton *> buttons;
    for (QToolButton *b : row->findChildren<QToolButton *>())
        buttons.append(b);
    // The buttons are told apart by position alone. The count catches an added or removed one, but
    // a changed order would go unnoticed here.
    QCOMPARE(buttons.size(), 3);
    QToolButton *play = buttons.at(0);
    QToolButton *loop = buttons.at(1);
    QToolButton *mute = buttons.at(2);

    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(!engine()->live().videoPlaying(), 5000);
    const qint64 paused = engine()->live().videoPositionMs();

    // Moving the handle without holding it never seeks.
    scrub->setValue(900);
    // Gives an unwanted seek time to happen. 900 lies near the end of the clip, far beyond the 200
    // ms allowed around the paused position.
    QTest::qWait(300);
    QVERIFY(qAbs(engine()->live().videoPositionMs() - paused) < 200);

    // Held: a move seeks, and reports while held leave the handle alone.
    scrub->setSliderDown(true);
    scrub->setValue(500);
    // The scrubber works in thousandths of the duration, so 500 in a clip of 4000 ms means 2000
    // ms.
    const qint64 half = engine()->live().videoDurationMs() / 2;
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine()->live().videoPositionMs() - half) < 400, 5000);
    QCOMPARE(scrub->value(), 500);
    // In a 4000 ms clip a position of 100 ms would put the handle at 25, so a report that got
    // through would be plain to see.
    engine()->live().reportVideoState(false, 100, engine()->live().videoDurationMs());
    QCOMPARE(scrub->value(), 500);
    scrub->setSliderDown(false);
    engine()->live().reportVideoState(false, half, engine()->live().videoDurationMs());
    // Once released, the handle follows reports again. Half the duration maps back to 500, give or
    // take one step of rounding.
    QVERIFY(qAbs(scrub->value() - 500) <= 1);

    // Loop off turns the icon white; unmute lights all five dots.
    QVERIFY(engine()->live().displayedSlide().loops);
    // The click has to reach the slide that is live, since that is where the loop flag is read
    // back.
    loop->click();
    QVERIFY(!engine()->live().displayedSlide().loops);
    mute->click();
    QVERIFY(!engine()->live().displayedSlide().muted);
    for (int i = 0; i < 5; ++i) {
        auto *dot = row->findChild<QLabel *>(QStringLiteral("LevelDot%1").arg(i));
        QVERIFY(dot->styleSheet().contains(QStringLiteral("#f59e0b")));
    }
    mute->click();
    QVERIFY(engine()->live().displayedSlide().muted);
    QVERIFY(row->findChild<QLabel *>(QStringLiteral("LevelDot0"))
                    ->styleSheet()
                    .contains(QStringLiteral("rgba(255,255,255,0.18)")));

    // Playback is resumed so that the video is left while it is running, when a late frame could
    // still arrive.
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(engine()->live().videoPlaying(), 5000);

    // A slide that is not a video drops the frame and the row.
    engine()->live().goLive(0, 0);
    QVERIFY(row->isHidden());
    QVERIFY(canvas()->mediaFrame().isNull());
}

void TestOutputPanelTile::formatVideoTimeTable_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0:00";
    // A position below zero is shown as zero, never with a minus sign.
    QTest::newRow("negative") << qint64(-5000) << "0:00";
    // The half second is dropped and not rounded: 61500 ms gives 61 whole seconds, that is 1:01.
    QTest::newRow("61.5 s") << qint64(61500) << "1:01";
    QTest::newRow("75 min") << qint64(4503000) << "75:03";
    // There is no hours field, so two hours and five minutes run on as 2 * 60 + 5 = 125 minutes.
    QTest::newRow("2 h 5 min 3 s") << qint64((2 * 3600 + 5 * 60 + 3) * 1000) << "125:03";
}

void TestOutputPanelTile::formatVideoTimeTable()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(formatVideoTime(ms), text);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below for the test to link.
QTEST_MAIN(TestOutputPanelTile)
#include "tst_outputpaneltile.moc"

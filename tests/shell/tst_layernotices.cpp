// Layer notices on a real engine: which layer a Look hides or the operator
// cleared, the toasts and log lines that follow, and "Show anyway".

#include "engine/look.h"
#include "engine/lowerthird.h"
#include "engine/revozoruvengine.h"
#include "engine/screenmodel.h"
#include "shell/layernoticewatch.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "ui/toasthost.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

using namespace qiv;

namespace {

// Runs a real engine against a fake clock and reads the results in two places: the texts held by
// the toast host and the lines of the diagnostic log. The tests prepare screens, looks and content
// first, then build a LayerNoticeWatch on the engine, and then raise content or ask the watch
// directly. The toasts do not stack equal texts, so repeated announcements are counted in the log
// instead. The set of cleared layers is reached through a free function and not through the
// engine, so it is emptied before and after each test.
Screen audienceScreen(const QString &id, const QString &outputId)
{
    Screen screen;
    screen.id = id;
    screen.role = ScreenRole::audience;
    // An empty output id leaves the assignment list empty, which is how a test gets an audience
    // screen with no output.
    if (!outputId.isEmpty())
        screen.outputAssignments.append(OutputAssignment{outputId, {}});
    return screen;
}

// A look that shows only the background and the slide on the screen.
Look slideOnlyLook(const QString &screenId)
{
    Look look;
    look.id = QStringLiteral("look-sermon");
    look.name = QStringLiteral("Sermon");
    LookScreenAssignment assignment;
    // Media, props and messages are left out, so these are the layers the tests find hidden. The
    // assignment is stored under the screen id, so it has to match the id given to
    // audienceScreen().
    assignment.visibleLayers = {LayerKind::background, LayerKind::slide};
    look.screenAssignments.insert(screenId, assignment);
    return look;
}

// Reads the whole log again on each call, so a test sees everything written since its log began. A
// file that cannot be opened gives an empty list, which is also what "nothing was logged" looks
// like.
QStringList diagnosticLines()
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
               + QStringLiteral("/detection-diag.log"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    // The text is cut at the first double space and the rest is kept: "stamp  layer notice: media"
    // becomes "layer notice: media". Later double spaces in a line survive.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines << line.section(QStringLiteral("  "), 1); // without the time stamp
    return lines;
}

} // namespace

class TestLayerNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void lowerThirdUnderAHidingLook();
    void quickScreenRoutes();
    void clearedLayers_data();
    void clearedLayers();
    void pictureSlidesOfOneCueAnnounceOnce();
    void anotherAudienceScreenShowsTheLayer();
    void noAudienceScreenNoLookNotice();
    void showAnywayBringsTheLayerBack();

private:
    void useHidingLook();

    std::unique_ptr<test::EngineFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    // Not owned through this pointer: the host lives in the tree of m_window, so the pointer is
    // stale once cleanup() has reset the window.
    ToastHost *m_toasts = nullptr;
    test::FakeClock m_clock;
    // Wall time in milliseconds. Changing it has no effect on the engine until it is passed on
    // with test::setWallMs().
    qint64 m_now = 5000;
};

void TestLayerNotices::initTestCase()
{
    // QSettings and the AppDataLocation folder both take their paths from these two names, so they
    // are set before any test touches either.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestLayerNotices::init()
{
    m_fixture = std::make_unique<test::EngineFixture>();
    QSettings().setValue(QStringLiteral("detection/diagnostics"), true);
    m_now = 5000;
    test::setWallMs(m_clock, m_now);
    m_fixture->engine()->setClock(m_clock);
    test::setWallMs(m_clock, m_now);
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    m_toasts = new ToastHost(m_window.get());
    clearedLayersByScreen().clear();
}

// The watches are locals of the test functions, so they are gone before the toasts and the engine
// they point to are freed here. The clock is a member and outlives the fixture's engine.
void TestLayerNotices::cleanup()
{
    clearedLayersByScreen().clear();
    m_window.reset();
    m_fixture.reset();
}

// Replaces the engine's screens with one audience screen, stores the look and then makes it active
// by its id. The screen has to carry the id the look was built for, or the look would say nothing
// about it.
void TestLayerNotices::useHidingLook()
{
    RevozoruvEngine *engine = m_fixture->engine();
    engine->lookModel().screenModel().screens
            = {audienceScreen(QStringLiteral("audience-main"), QStringLiteral("audience-1"))};
    engine->lookModel().upsertLook(slideOnlyLook(QStringLiteral("audience-main")));
    engine->setActiveLook(QStringLiteral("look-sermon"));
}

// Show, hide and show again give five log lines (two, one, two) but one toast. The log names the
// layer "props" where the toast speaks of lower thirds.
void TestLayerNotices::lowerThirdUnderAHidingLook()
{
    RevozoruvEngine *engine = m_fixture->engine();
    LowerThirdModel &lowerThirds = engine->lowerThirdModel();
    useHidingLook();
    LowerThird pastor;
    pastor.id = QStringLiteral("lt-pastor");
    pastor.title = QStringLiteral("Pastor Ann");
    engine->saveLowerThird(pastor);
    LayerNoticeWatch watch(engine, m_toasts);

    lowerThirds.show(pastor.id);
    QCOMPARE(m_toasts->messages(), QStringList{"The “Sermon” look hides lower thirds."});
    m_now += 1000;
    test::setWallMs(m_clock, m_now);
    lowerThirds.hide();
    QCOMPARE(m_toasts->messages().size(), 1);
    // Up again: announced and logged again, but the same toast is not stacked twice.
    m_now += 1000;
    test::setWallMs(m_clock, m_now);
    lowerThirds.show(pastor.id);
    QCOMPARE(m_toasts->messages().size(), 1);

    const QString hidden = QStringLiteral("hidden by the look “Sermon” (look-sermon)");
    QCOMPARE(diagnosticLines(), (QStringList{"lower third up: “Pastor Ann” (lt-pastor) — " + hidden,
                                             "layer notice: props — " + hidden,
                                             "lower third down: “Pastor Ann” (lt-pastor)",
                                             "lower third up: “Pastor Ann” (lt-pastor) — " + hidden,
                                             "layer notice: props — " + hidden}));
}

void TestLayerNotices::quickScreenRoutes()
{
    RevozoruvEngine *engine = m_fixture->engine();
    useHidingLook();
    LayerNoticeWatch watch(engine, m_toasts);
    const QString notice = QStringLiteral("The “Sermon” look hides messages.");

    // A stage message does not reach the audience, so the look hides nothing worth telling. It is
    // dismissed before the next call so that the audience message starts from an empty screen.
    engine->showQuickScreen(QStringLiteral("Doors open"), MessageRoute::stage); // stage only
    QCOMPARE(m_toasts->messages(), QStringList());
    engine->dismissQuickScreen();
    engine->showQuickScreen(QStringLiteral("Doors open"), MessageRoute::audience); // audience only
    QCOMPARE(m_toasts->messages(), QStringList{notice});
    QCOMPARE(diagnosticLines().size(), 1);
    // The same message again is not announced; after it was taken down it is.
    engine->showQuickScreen(QStringLiteral("Doors open"), MessageRoute::all);
    // Still one line: the text was already up for the audience, and widening the route to all does
    // not make it new.
    QCOMPARE(diagnosticLines().size(), 1);
    engine->dismissQuickScreen();
    engine->showQuickScreen(QStringLiteral("Doors open"), MessageRoute::all);
    QCOMPARE(diagnosticLines().size(), 2);
}

// The same three things are put up in each row and just the cleared layer differs. A cleared media
// layer gives a toast, while cleared props or messages give none.
void TestLayerNotices::clearedLayers_data()
{
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QStringList>("toasts");
    QTest::newRow("media") << "media" << QStringList{"Media is cleared (MEDIA)."};
    QTest::newRow("props") << "props" << QStringList{};
    QTest::newRow("messages") << "messages" << QStringList{};
}

void TestLayerNotices::clearedLayers()
{
    QFETCH(QString, cleared);
    RevozoruvEngine *engine = m_fixture->engine();
    engine->lookModel().screenModel().screens
            = {audienceScreen(QStringLiteral("audience-main"), QStringLiteral("audience-1"))};
    // The key is the role "audience" and not the screen id "audience-main".
    clearedLayersByScreen()[QStringLiteral("audience")].insert(cleared);
    LowerThird banner;
    banner.id = QStringLiteral("lt-1");
    banner.title = QStringLiteral("Welcome");
    engine->saveLowerThird(banner);
    Cue pictures = test::textCue(QStringLiteral("Photos"), 2);
    pictures.slides[0].kind = SlideKind::image;
    engine->runningOrder().append(pictures);
    // The cue was just appended, so it is the last one, whatever the running order held before.
    const int index = int(engine->runningOrder().cues().size()) - 1;
    LayerNoticeWatch watch(engine, m_toasts);

    // No hiding look is set here, so a toast can come from the cleared set alone. The picture
    // slide uses media, the lower third props and the quick screen messages, so whichever layer
    // the row clears is in use.
    engine->live().goLive(index, 0);
    engine->lowerThirdModel().show(banner.id);
    engine->showQuickScreen(QStringLiteral("Welcome"), MessageRoute::all);
    QTEST(m_toasts->messages(), "toasts");
}

// Slides 0 and 1 are a picture and a video and slide 2 stays text. Going 0, 1 gives one notice; 2
// ends the run of pictures, so going back to 0 gives the second.
void TestLayerNotices::pictureSlidesOfOneCueAnnounceOnce()
{
    RevozoruvEngine *engine = m_fixture->engine();
    useHidingLook();
    Cue pictures = test::textCue(QStringLiteral("Photos"), 3);
    pictures.slides[0].kind = SlideKind::image;
    pictures.slides[1].kind = SlideKind::video;
    engine->runningOrder().append(pictures);
    LayerNoticeWatch watch(engine, m_toasts);
    const auto notices
            = [] { return diagnosticLines().filter(QStringLiteral("layer notice: media")).size(); };
    engine->live().goLive(0, 0);
    engine->live().goLive(0, 1);
    QCOMPARE(notices(), 1);
    engine->live().goLive(0, 2); // a text slide
    engine->live().goLive(0, 0);
    QCOMPARE(notices(), 2);
    QCOMPARE(m_toasts->messages(), QStringList{"The “Sermon” look hides media."});
}

void TestLayerNotices::anotherAudienceScreenShowsTheLayer()
{
    RevozoruvEngine *engine = m_fixture->engine();
    useHidingLook();
    engine->lookModel().screenModel().screens.append(
            audienceScreen(QStringLiteral("audience-side"), QStringLiteral("audience-2")));
    // A screen without an output does not count while others have one.
    engine->lookModel().screenModel().screens.append(
            audienceScreen(QStringLiteral("audience-spare"), {}));
    LayerNoticeWatch watch(engine, m_toasts);
    // The look has no assignment for "audience-side", so media still shows there, and one audience
    // screen showing the layer is enough for Shown.
    QCOMPARE(watch.evaluateLayer(LayerKind::media).reason, LayerVerdict::Shown);
    // Takes out "audience-side" and leaves the main and the spare screen. The look does not hide
    // media on the spare one either, so HiddenByLook proves that a screen without an output was
    // passed over. The same watch gives the new verdict, so it reads the screens at the time of
    // the call.
    engine->lookModel().screenModel().screens.removeAt(1);
    const LayerVerdict verdict = watch.evaluateLayer(LayerKind::media);
    QCOMPARE(verdict.reason, LayerVerdict::HiddenByLook);
    QCOMPARE(verdict.lookName, QStringLiteral("Sermon"));
}

void TestLayerNotices::noAudienceScreenNoLookNotice()
{
    RevozoruvEngine *engine = m_fixture->engine();
    useHidingLook();
    // The look still hides messages on this screen, but as a stage screen it no longer counts for
    // the audience.
    engine->lookModel().screenModel().screens.first().role = ScreenRole::stage;
    LayerNoticeWatch watch(engine, m_toasts);
    engine->showQuickScreen(QStringLiteral("Doors open"), MessageRoute::all);
    QCOMPARE(m_toasts->messages(), QStringList());
    QCOMPARE(diagnosticLines(), QStringList());

    clearedLayersByScreen()[QStringLiteral("audience")].insert(
            QStringLiteral("media"));
    // A layer cleared by the operator is reported even with no audience screen, unlike one hidden
    // by a look.
    watch.announce(LayerKind::media);
    QCOMPARE(m_toasts->messages(), QStringList{"Media is cleared (MEDIA)."});
    QCOMPARE(diagnosticLines(), QStringList{"layer notice: media — layer cleared by the operator"});
}

void TestLayerNotices::showAnywayBringsTheLayerBack()
{
    RevozoruvEngine *engine = m_fixture->engine();
    useHidingLook();
    LayerNoticeWatch watch(engine, m_toasts);
    // Created after the look was activated, so the one signal counted below comes from the button.
    QSignalSpy redraw(&engine->lookModel(), &LookModel::activeLookChanged);
    engine->showQuickScreen(QStringLiteral("Doors open"), MessageRoute::all);
    QCOMPARE(m_toasts->messages().size(), 1);

    // The toast's button runs "Show anyway".
    auto *button = m_window->findChild<QPushButton *>();
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Show anyway"));
    button->click();
    // The exception is kept under the look's id and holds just the layer of this toast. The look
    // itself is not edited, yet the verdict for messages turns to Shown.
    QCOMPARE(engine->lookModel().layersShownAnyway().value(QStringLiteral("look-sermon")),
             QSet<LayerKind>{LayerKind::messages});
    QCOMPARE(redraw.size(), 1);
    QCOMPARE(watch.evaluateLayer(LayerKind::messages).reason, LayerVerdict::Shown);
    QCOMPARE(diagnosticLines().last(),
             QStringLiteral("layer notice: show anyway — messages back on the audience screens "
                            "for this Look"));
}

QTEST_MAIN(TestLayerNotices)
#include "tst_layernotices.moc"

// Watching outputs: the screens that can be watched, the watch monitor's pictures and timer,
// and the All Screens window's tiles, columns, highlight and clicks.

#include "engine/revozoruvengine.h"
#include "outputs/allscreenswindow.h"
#include "outputs/screenoutputpublisher.h"
#include "outputs/stagedisplaywindow.h"
#include "outputs/watchmonitor.h"
#include "support/enginefixture.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;

namespace {

Output makeOutput(const QString &id, const QString &name, OutputKind kind, bool enabled = true)
{
    Output output;
    output.id = id;
    output.name = name;
    output.kind = kind;
    output.enabled = enabled;
    return output;
}

Screen makeScreen(const QString &id, const QString &name, ScreenRole role,
                  const QStringList &outputIds)
{
    Screen screen;
    screen.id = id;
    screen.name = name;
    screen.role = role;
    for (const QString &outputId : outputIds)
        screen.outputAssignments.append({outputId, {}});
    return screen;
}

void setScreens(RevozoruvEngine *engine, const QList<Screen> &screens,
                const QList<Output> &outputs)
{
    engine->lookModel().screenModel().screens = screens;
    engine->lookModel().screenModel().outputs = outputs;
    Q_EMIT engine->lookModel().screensChanged();
}

// Audience (display + NDI), stage (display + NDI, the NDI one switched off), a multiview, and an
// assignment that names no output.
void useShowScreens(RevozoruvEngine *engine)
{
    setScreens(engine,
               {makeScreen("audience-main", "Main", ScreenRole::audience,
                           {"audience-1", "ghost", "audience-2"}),
                makeScreen("stage-main", "Stage", ScreenRole::stage, {"stage-1", "stage-2"}),
                makeScreen("multi", "Multi", ScreenRole::multiview, {"multi-1"}),
                makeScreen("empty", "Empty", ScreenRole::audience, {"ghost"})},
               {makeOutput("audience-1", "Projector", OutputKind::hdmi),
                makeOutput("audience-2", "Lobby feed", OutputKind::ndi),
                makeOutput("stage-1", "Confidence", OutputKind::hdmi),
                makeOutput("stage-2", "Stage feed", OutputKind::ndi, false),
                makeOutput("multi-1", "Multi", OutputKind::hdmi)});
}

// Pixels (on a 4 px grid) that differ by more than a rounding step.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                                     + std::abs(qBlue(p) - qBlue(q))
                             > 6
                     ? 1
                     : 0;
        }
    return count;
}

} // namespace

class TestWatchScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::EngineFixture> m_engine;

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<test::EngineFixture>();
        useShowScreens(m_engine->engine());
        m_engine->engine()->runningOrder().append(test::textCue("Amazing Grace", 2, CueKind::song));
        m_engine->engine()->live().goLive(0, 0);
    }
    void cleanup()
    {
        // Deleting a window deletes the hidden stage renderers of its monitors too.
        QList<QPointer<AllScreensWindow>> windows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<AllScreensWindow *>(widget))
                windows.append(window);
        for (const QPointer<AllScreensWindow> &window : windows)
            delete window.data();
        m_engine.reset();
    }

    void watchableGroups()
    {
        const QList<ScreenOutputGroup> groups
                = outputGroupsByScreen(m_engine->engine()->lookModel().screenModel());
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].screen.id, QString("audience-main"));
        QCOMPARE(groups[0].outputs.size(), 2);
        QCOMPARE(groups[0].outputs[1].id, QString("audience-2"));
        QCOMPARE(groups[1].outputs[1].enabled, false);
    }

    void monitorPictures()
    {
        RevozoruvEngine *engine = m_engine->engine();
        WatchMonitor monitor(engine);
        // The stage screen's display output paints its stage layout (text edges may fall a
        // sub-pixel apart between two painters).
        StageDisplayWindow stage(engine);
        stage.setRenderingOffscreen(true);
        stage.setOutputId("stage-1");
        QVERIFY(differingPixels(monitor.renderFrame("stage-1"),
                                 stage.renderOffscreen(QSize(1920, 1080)))
                 < 1000);
        // A network output, and an id no output has, are what the renderer makes of them.
        ScreenOutputPublisher renderer(
                engine, [](const ScreenModel &) { return QList<Output>(); }, {});
        for (const QString id : {"audience-2", "nothing"})
            QCOMPARE(monitor.renderFrame(id), renderer.renderOutput(id, engine->clock()));
        QVERIFY(differingPixels(monitor.renderFrame("audience-2"),
                                stage.renderOffscreen(QSize(1920, 1080)))
                > 2000);
    }

    void monitorTimer()
    {
        auto *monitor = new WatchMonitor(m_engine->engine());
        monitor->resize(384, 216);
        QCOMPARE(monitor->heightForWidth(400), 225);
        monitor->show();
        QVERIFY(!monitor->isRefreshing()); // no output: black, no timer
        QImage idle(monitor->size(), QImage::Format_ARGB32);
        monitor->render(&idle);
        QCOMPARE(qRed(idle.pixel(192, 108)), 0);

        monitor->setOutputId("audience-1");
        QVERIFY(monitor->isRefreshing());
        QVERIFY(!monitor->frame().isNull());
        monitor->hide();
        QVERIFY(!monitor->isRefreshing());
        monitor->show();
        QVERIFY(monitor->isRefreshing());
        monitor->setOutputId(QString());
        QVERIFY(!monitor->isRefreshing());
        QVERIFY(monitor->frame().isNull());

        // Without its engine a monitor renders black.
        monitor->setOutputId("audience-1");
        m_engine.reset();
        const QImage black = monitor->renderFrame("audience-1");
        QCOMPARE(black.size(), QSize(1920, 1080));
        QCOMPARE(black.pixel(960, 540), qRgb(0, 0, 0));
        delete monitor;
    }

    void columns_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("6 at 700") << 6 << 700 << 2;
        QTest::newRow("6 at 1100") << 6 << 1100 << 3;
        QTest::newRow("12 at 1400") << 12 << 1400 << 4;
        QTest::newRow("1 at 1400") << 1 << 1400 << 1;
        QTest::newRow("3 at 1400") << 3 << 1400 << 2;
        QTest::newRow("2 at 500") << 2 << 500 << 1;
    }

    void columns()
    {
        QFETCH(int, tiles);
        QFETCH(int, width);
        QFETCH(int, columns);
        QList<Output> outputs;
        QStringList ids;
        for (int i = 0; i < tiles; ++i) {
            outputs.append(makeOutput(QString("out-%1").arg(i), QString("Out %1").arg(i),
                                      OutputKind::ndi));
            ids.append(outputs.last().id);
        }
        setScreens(m_engine->engine(),
                   {makeScreen("audience-main", "Main", ScreenRole::audience, ids)}, outputs);
        AllScreensWindow window(m_engine->engine());
        window.resize(width, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.tiles().size(), tiles);
        QCOMPARE(window.columns(), columns);
    }

    void tilesFollowTheWatchedOutput()
    {
        setWatchedOutputId(QString());
        AllScreensWindow *window = AllScreensWindow::open(m_engine->engine(), nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("All Screens"));
        const QList<AllScreensTile *> tiles = window->tiles();
        QCOMPARE(tiles.size(), 4);
        QCOMPARE(tiles[1]->outputLabel()->text(), QString("Lobby feed · NDI"));
        // The switched-off output's monitor is faded.
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(tiles[3]->monitor()->graphicsEffect());
        QVERIFY(fade);
        QCOMPARE(fade->opacity(), 0.45);
        QVERIFY(!tiles[0]->monitor()->graphicsEffect());

        QSignalSpy changed(WatchNotifier::instance(), &WatchNotifier::changed);
        QTest::mouseClick(tiles[2], Qt::RightButton);
        QCOMPARE(watchedOutputId(), QString());
        QTest::mouseClick(tiles[2], Qt::LeftButton);
        QCOMPARE(watchedOutputId(), QString("stage-1"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(tiles[2]->outputLabel()->styleSheet().contains("#ff6b00"));
        QVERIFY(!tiles[0]->outputLabel()->styleSheet().contains("#ff6b00"));

        // Opening again raises the same window; a screen change rebuilds its tiles.
        QCOMPARE(AllScreensWindow::open(m_engine->engine(), nullptr), window);
        setScreens(m_engine->engine(),
                   {makeScreen("audience-main", "Main", ScreenRole::audience, {"audience-1"})},
                   {makeOutput("audience-1", "Projector", OutputKind::hdmi)});
        QCOMPARE(window->tiles().size(), 1);
        QCOMPARE(window->columns(), 1);
        window->close();
        QTRY_VERIFY(!AllScreensWindow::open(m_engine->engine(), nullptr)->tiles().isEmpty());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestWatchScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_watchscreens.moc"

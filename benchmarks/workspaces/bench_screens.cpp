// From a key press to the pictures, with what a Sunday morning runs: the audience windows and
// the stage display at 1920 x 1080, the output panel's program tile, and one NDI feed into the
// fake NDI runtime (QIV_NDI_DLL, set here when the tests' fake is built).
//
// - keyToAudience/N: an arrow key posted to the first audience window until every one of the
//   N audience windows holds the new slide in its backing store (offscreen platform), stepping
//   through a plan of songs whose slides were never shown; p50, p99 and max as counters.
// - guiTimePerStep: the GUI thread's CPU time for one step and everything it sets off within
//   400 ms (fades, feed ticks), less the same time without a step; key_*: the key press alone.
// - typingBesideWatchTile: keystrokes posted from another thread to a line edit every 45 ms
//   while the program tile watches the stage output; the delay until each is handled.

#include "engine/revozoruvengine.h"
#include "model/libraryentry.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/screenndioutputs.h"
#include "outputs/stagedisplaywindow.h"
#include "outputs/watchmonitor.h"
#include "support/percentile.h"
#include "support/threadcpu.h"
#include "workspaces/outputpanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace qiv;
using qiv::test::percentile;

namespace {

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

LibraryEntry song(int n)
{
    LibraryEntry entry;
    entry.title = QStringLiteral("Song %1").arg(n);
    entry.artist = QStringLiteral("Anon");
    for (int s = 0; s < 8; ++s) {
        SongSection section;
        section.label = s % 2 ? QStringLiteral("Chorus %1").arg(s) : QStringLiteral("Verse %1").arg(s);
        for (int l = 0; l < 4; ++l)
            section.lines.append(QStringLiteral("Song %1 part %2 line %3 %4")
                                         .arg(n)
                                         .arg(s)
                                         .arg(l)
                                         .arg(QString(l + s % 3, QLatin1Char('o'))));
        entry.sections.append(section);
    }
    return entry;
}

void addOutput(ScreenModel &model, Screen &screen, const QString &id, OutputKind kind)
{
    Output output;
    output.id = id;
    output.name = id;
    output.kind = kind;
    model.outputs.append(output);
    screen.outputAssignments.append({id, OutputGroup()});
}

struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<ScreenNdiOutputs> feeds;
    std::vector<std::unique_ptr<LiveOutputWindow>> audience;
    std::unique_ptr<StageDisplayWindow> stage;
    std::unique_ptr<OutputPanel> panel;
    bool feedLive = false;

    Rig(int audienceWindows, const QString &watched)
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        setWatchedOutputId(watched);
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        for (int n = 0; n < 30; ++n)
            engine->addSongToPlan(engine->songLibrary().add(song(n)).id);

        ScreenModel &model = engine->lookModel().screenModel();
        model.outputs.clear();
        Screen room;
        room.id = QStringLiteral("aud");
        room.name = QStringLiteral("Room");
        room.role = ScreenRole::audience;
        for (int i = 1; i <= audienceWindows; ++i)
            addOutput(model, room, QStringLiteral("audience-%1").arg(i), OutputKind::hdmi);
        addOutput(model, room, QStringLiteral("ndi-1"), OutputKind::ndi);
        Screen platform;
        platform.id = QStringLiteral("stg");
        platform.name = QStringLiteral("Platform");
        platform.role = ScreenRole::stage;
        addOutput(model, platform, QStringLiteral("stage"), OutputKind::hdmi);
        model.screens = {room, platform};

        feeds = std::make_unique<ScreenNdiOutputs>(engine.get());
        feedLive = feeds->liveCount() == 1;
        for (int i = 1; i <= audienceWindows; ++i) {
            auto window = std::make_unique<LiveOutputWindow>(engine.get(), nullptr,
                                                             QStringLiteral("audience-%1").arg(i));
            window->setGeometry(0, 0, 1920, 1080);
            window->show();
            audience.push_back(std::move(window));
        }
        stage = std::make_unique<StageDisplayWindow>(engine.get());
        stage->setOutputId(QStringLiteral("stage"));
        stage->setGeometry(0, 0, 1920, 1080);
        stage->show();
        panel = std::make_unique<OutputPanel>(engine.get());
        panel->resize(480, 1000);
        panel->show();
        engine->live().goLive(0, 0);
        spin(500);
    }

    // A band through the middle of a window's backing store, where the lyrics are.
    static QImage band(QWidget *window)
    {
        return window->screen()
                ->grabWindow(window->winId(), 0, 440, 1920, 200)
                .toImage();
    }

    void step()
    {
        QCoreApplication::postEvent(audience.front().get(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    }
};

void report(benchmark::State &state, const std::vector<double> &ms)
{
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

// Looks at the windows' backing stores right after each of their repaints: an event posted when a
// window's update request comes in is delivered once the repaint is done.
class BackingStoreWatch : public QObject
{
public:
    explicit BackingStoreWatch(const std::vector<std::unique_ptr<LiveOutputWindow>> &windows)
        : m_windows(windows)
    {
        qApp->installEventFilter(this);
    }
    ~BackingStoreWatch() override { qApp->removeEventFilter(this); }

    void arm(const QElapsedTimer *clock)
    {
        m_clock = clock;
        m_seenMs = -1;
        m_before.clear();
        for (const auto &window : m_windows)
            m_before.push_back(Rig::band(window.get()));
        m_changed.assign(m_windows.size(), false);
        m_due = false;
    }
    // When every window first held the new picture, in ms of the armed clock; -1 until then.
    double seenMs() const { return m_seenMs; }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == this && event->type() == QEvent::User && m_due)
            check();
        if (event->type() == QEvent::UpdateRequest) {
            for (const auto &window : m_windows) {
                if (object == window.get() || object == window->windowHandle()) {
                    // Looked at as soon as the repaint is done.
                    m_due = true;
                    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
                }
            }
        }
        return false;
    }

private:
    void check()
    {
        m_due = false;
        if (m_seenMs >= 0 || !m_clock)
            return;
        for (size_t i = 0; i < m_windows.size() && i < m_before.size(); ++i) {
            if (!m_changed[i])
                m_changed[i] = Rig::band(m_windows[i].get()) != m_before[i];
        }
        if (std::count(m_changed.begin(), m_changed.end(), true) == qsizetype(m_changed.size()))
            m_seenMs = double(m_clock->nsecsElapsed()) / 1e6;
    }

    const QElapsedTimer *m_clock = nullptr;
    double m_seenMs = -1;
    const std::vector<std::unique_ptr<LiveOutputWindow>> &m_windows;
    std::vector<QImage> m_before;
    std::vector<bool> m_changed;
    bool m_due = false;
};

void keyToAudience(benchmark::State &state)
{
    Rig rig(int(state.range(0)), QString());
    if (!rig.feedLive) {
        state.SkipWithError("no NDI feed (build the tests' fake NDI runtime)");
        return;
    }
    BackingStoreWatch watch(rig.audience);
    std::vector<double> latencies;
    for (auto _ : state) {
        QElapsedTimer clock;
        watch.arm(&clock);
        clock.start();
        rig.step();
        double ms = -1;
        while (clock.elapsed() < 3000 && (ms = watch.seenMs()) < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (ms < 0)
            ms = double(clock.nsecsElapsed()) / 1e6;
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
        // Let the tile's fade and the feed's tick finish before the next key.
        spin(250);
    }
    report(state, latencies);
}
BENCHMARK(keyToAudience)->Arg(1)->Arg(4)->Iterations(120)->UseManualTime()->Unit(
        benchmark::kMillisecond);

void guiTimePerStep(benchmark::State &state)
{
    Rig rig(1, QString());
    if (!rig.feedLive) {
        state.SkipWithError("no NDI feed (build the tests' fake NDI runtime)");
        return;
    }
    constexpr int windowMs = 400;
    double idle = 0;
    for (int i = 0; i < 3; ++i) {
        const double start = test::threadCpuSeconds();
        spin(windowMs);
        idle += (test::threadCpuSeconds() - start) / 3;
    }
    std::vector<double> costs;
    std::vector<double> handling;
    for (auto _ : state) {
        const double start = test::threadCpuSeconds();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.audience.front().get(), &key);
        handling.push_back((test::threadCpuSeconds() - start) * 1000);
        spin(windowMs);
        const double cost = std::max(0.0, test::threadCpuSeconds() - start - idle);
        costs.push_back(cost * 1000);
        state.SetIterationTime(cost);
    }
    state.counters["idle_ms"] = idle * 1000;
    // The key press itself, without the repaints and ticks it sets off.
    state.counters["key_p50_ms"] = percentile(handling, 0.5);
    state.counters["key_max_ms"] = *std::max_element(handling.begin(), handling.end());
    report(state, costs);
}
BENCHMARK(guiTimePerStep)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// Records when each keystroke reaches the line edit.
class Arrivals : public QObject
{
public:
    std::vector<std::chrono::steady_clock::time_point> times;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            times.push_back(std::chrono::steady_clock::now());
        return false;
    }
};

void typingBesideWatchTile(benchmark::State &state)
{
    Rig rig(1, QStringLiteral("stage"));
    QLineEdit field;
    field.resize(400, 30);
    field.show();
    Arrivals arrivals;
    field.installEventFilter(&arrivals);
    spin(300);

    std::vector<double> delays;
    for (auto _ : state) {
        // One burst of 40 keystrokes, 45 ms apart, as a typist would send them.
        std::vector<std::chrono::steady_clock::time_point> posted;
        arrivals.times.clear();
        std::atomic<bool> done{false};
        std::thread typist([&] {
            for (int i = 0; i < 40; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(45));
                posted.push_back(std::chrono::steady_clock::now());
                QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A,
                                                                  Qt::NoModifier,
                                                                  QStringLiteral("a")));
            }
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        while ((!done || arrivals.times.size() < 40) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        typist.join();
        double worst = 0;
        for (size_t i = 0; i < std::min(posted.size(), arrivals.times.size()); ++i) {
            const double ms
                    = std::chrono::duration<double, std::milli>(arrivals.times[i] - posted[i])
                              .count();
            delays.push_back(ms);
            worst = std::max(worst, ms);
        }
        state.SetIterationTime(worst / 1000);
        field.clear();
    }
    report(state, delays);
}
BENCHMARK(typingBesideWatchTile)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#ifdef QIV_FAKE_NDI
    if (qEnvironmentVariableIsEmpty("QIV_NDI_DLL"))
        qputenv("QIV_NDI_DLL", QIV_FAKE_NDI);
#endif
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The whole program's start under the offscreen platform without the splash, from the first
// line of main to the main window's first paint, with an empty library and with 5,000 songs of
// 30 lines. Each run is a fresh process (this program started again with --child), so nothing
// is warm but the disk cache. Besides the time to the first paint, each run reports the longest
// stall of the event loop in the three seconds after it (how late the window would answer
// input) and the process's peak memory at their end.
// Aims with 5,000 songs: first paint under 1.5 s (goal 0.9 s), stall under 100 ms, peak
// memory under 400 MB.

#include "engine/revozoruvengine.h"
#include "platform/uilanguage.h"
#include "shell/shellwindow.h"
#include "shell/startup.h"
#include "store/store.h"
#include "support/generatedlibrary.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace qiv;

namespace {

constexpr int settleMs = 3000;

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    QApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QApplication::setOrganizationDomain(QStringLiteral("orrelby.org"));
}

qint64 peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Sees the window's first paint, then watches the event loop for a while.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, const QElapsedTimer &stopwatch)
        : m_window(window)
        , m_stopwatch(stopwatch)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType()
            || static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        m_seen = true;
        // Runs once the whole paint pass this event belongs to is over.
        QTimer::singleShot(0, this, [this] { painted(); });
        return false;
    }

private:
    void painted()
    {
        m_paintMs = m_stopwatch.elapsed();
        m_last.start();
        m_watch.start();
        auto *tick = new QTimer(this);
        tick->setTimerType(Qt::PreciseTimer);
        tick->setInterval(10);
        connect(tick, &QTimer::timeout, this, [this, tick] {
            m_stall = std::max(m_stall, m_last.restart() - 10);
            if (m_watch.elapsed() < settleMs)
                return;
            tick->stop();
            std::printf("paint_ms=%lld stall_ms=%lld peak_kb=%lld\n", m_paintMs,
                        std::max<qint64>(0, m_stall), peakKilobytes());
            std::fflush(stdout);
            std::_Exit(0); // the teardown is not what is measured
        });
        tick->start();
    }

    QWidget *m_window;
    const QElapsedTimer &m_stopwatch;
    bool m_seen = false;
    qint64 m_paintMs = 0;
    qint64 m_stall = 0;
    QElapsedTimer m_last;
    QElapsedTimer m_watch;
};

// What main does up to the event loop, less the single-instance hand-over.
int child(int argc, char **argv)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication application(argc, argv);
    nameApplication();
    installTranslators(systemUiLanguage(uiLanguageSetting()));
    applyTheme(application);
    migrateSettings();
    auto window = std::make_unique<ShellWindow>();
    FirstPaint probe(window.get(), stopwatch);
    application.installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}

// A home of its own for each library size, with the library stored once: in a temporary
// folder for this run, or, when QIV_BENCH_HOME names a folder, in "songs-N" under it, made on
// the first run and used again by the later ones (and by anyone who wants to look at the
// program with that library).
struct BenchHome
{
    QTemporaryDir dir;
    QString root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

BenchHome &homeWith(int songs)
{
    static std::map<int, std::unique_ptr<BenchHome>> homes;
    auto &home = homes[songs];
    if (home)
        return *home;
    home = std::make_unique<BenchHome>();
    const QString kept = qEnvironmentVariable("QIV_BENCH_HOME");
    home->root = kept.isEmpty() ? home->dir.path() : kept + QStringLiteral("/songs-%1").arg(songs);
    const bool made = !kept.isEmpty() && QFileInfo::exists(home->root + "/data");
    const QString root = home->root;
    const std::pair<const char *, QString> folders[] = {{"XDG_CONFIG_HOME", root + "/config"},
                                                        {"XDG_DATA_HOME", root + "/data"},
                                                        {"XDG_RUNTIME_DIR", root + "/runtime"},
                                                        {"HOME", root}};
    for (const auto &[name, path] : folders) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
        home->environment.insert(QString::fromLatin1(name), path);
        qputenv(name, QFile::encodeName(path));
    }
    home->environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    home->environment.insert(QStringLiteral("QIV_NO_SPLASH"), QStringLiteral("1"));
    home->environment.insert(QStringLiteral("QIV_NO_LAUNCH_SHEETS"), QStringLiteral("1"));
    if (made)
        return *home;
    std::make_unique<RevozoruvEngine>().reset(); // makes the database
    if (songs > 0)
        qiv::test::storeGeneratedSongs(databasePath(), songs);
    return *home;
}

void startToFirstPaint(benchmark::State &state)
{
    BenchHome &home = homeWith(int(state.range(0)));
    double paint = 0, stall = 0, peak = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(home.environment);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!process.waitForFinished(180000)) {
            state.SkipWithError("the program did not come up");
            return;
        }
        const QByteArray out = process.readAllStandardOutput();
        QHash<QByteArray, double> values;
        for (const QByteArray &field : out.trimmed().split(' ')) {
            const QList<QByteArray> pair = field.split('=');
            if (pair.size() == 2)
                values.insert(pair.at(0), pair.at(1).toDouble());
        }
        if (!values.contains("paint_ms")) {
            state.SkipWithError(
                    qPrintable(QString::fromLocal8Bit(out + process.readAllStandardError())));
            return;
        }
        state.SetIterationTime(values.value("paint_ms") / 1000.0);
        paint += values.value("paint_ms");
        stall = std::max(stall, values.value("stall_ms"));
        peak = std::max(peak, values.value("peak_kb") / 1024.0);
    }
    state.counters["paint_ms"] = paint / double(state.iterations());
    state.counters["max_stall_ms"] = stall;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(startToFirstPaint)
        ->Arg(0)
        ->Arg(5000)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nameApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The program's start under the offscreen platform without the splash, with an empty library
// and with 5,000 songs of 30 lines, each run a fresh process with nothing warm but the disk
// cache, and the program's own Bible folder in reach.
//
// startToFirstPaint: what main does, from its first line to the main window's first paint
// (this program started again with --child). Besides the time to the first paint (paint_ms)
// and the GUI thread's CPU time until then (cpu_ms, steadier on a busy machine), each run
// reports how long an input event posted at the first paint waits (answer_ms), the longest
// stall of the event loop in the ten seconds after it (max_stall_ms), the CPU time of the whole
// process over those ten seconds (total_cpu_ms) and the peak memory at their end (peak_MB).
//
// programStart: the program itself (qiv-vavozarar), from its start to the main window's show
// as the window log of QIV_WINDOW_SPY records it, and its peak memory ten seconds later. Run
// it inside a network namespace (tests/support/netns-run.sh), as every start of the program.
//
// startInLanguage: startToFirstPaint with the empty library in English, German and Simplified
// Chinese (the translators from the "translations" folder beside this program, as beside the
// program). Aim: German and Chinese within 10 % of English.
//
// translatorMemory: the resident memory the program's and Qt's translators of a language add,
// and the time to install them.
//
// startToIdle: the program's start as startToFirstPaint's, with 5,000 and 20,000 songs and with
// 5,000 songs and a running order of 2,000 of them; reported as mapped_ms (from the exec of
// the process to the first paint), idle_ms (from the exec to the start of the first 1.5 s
// in which no 50 ms slice used more than 5 ms of the process's CPU), settle_ms (idle less
// mapped) and idle_MB (the peak memory once idle). Aims: 5,000 songs under 200 MB and idle
// within 0.5 s of mapped; 20,000 songs idle within 3.15 s and under 350 MB; the running order
// adds at most 30 MB.
//
// Aims: first paint under 0.5 s empty and under 0.7 s with 5,000 songs; answer under 50 ms and
// no stall over 50 ms; peak memory under 150 MB empty and under 250 MB with 5,000 songs.

#include "engine/revozoruvengine.h"
#include "platform/uilanguage.h"
#include "shell/shellwindow.h"
#include "shell/startup.h"
#include "store/store.h"
#include "support/generatedlibrary.h"
#include "support/residentmemory.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include <unistd.h>

using namespace qiv;

namespace {

constexpr int settleMs = 10000;

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    QApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QApplication::setOrganizationDomain(QStringLiteral("orrelby.org"));
}

qint64 statusKilobytes(const QString &path, const QByteArray &field)
{
    QFile status(path);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Sees the window's first paint, then watches the event loop for a while.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, const QElapsedTimer &stopwatch)
        : m_window(window)
        , m_stopwatch(stopwatch)
    { }

    bool event(QEvent *event) override
    {
        if (event->type() != answerType)
            return QObject::event(event);
        m_answerMs = m_answerClock.elapsed();
        return true;
    }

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
    static constexpr QEvent::Type answerType = QEvent::Type(QEvent::User + 105);

    void painted()
    {
        m_paintMs = m_stopwatch.elapsed();
        m_paintCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        m_startCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        // Input that arrives now waits behind whatever the event loop runs next.
        m_answerClock.start();
        QCoreApplication::postEvent(this, new QEvent(answerType));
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
            std::printf("paint_ms=%lld cpu_ms=%lld answer_ms=%lld stall_ms=%lld "
                        "total_cpu_ms=%lld peak_kb=%lld\n",
                        m_paintMs, m_paintCpuMs, m_answerMs, std::max<qint64>(0, m_stall),
                        cpuMs(CLOCK_PROCESS_CPUTIME_ID) - m_startCpuMs + m_paintCpuMs,
                        statusKilobytes(QStringLiteral("/proc/self/status"), "VmHWM:"));
            std::fflush(stdout);
            std::_Exit(0); // the teardown is not what is measured
        });
        tick->start();
    }

    QWidget *m_window;
    const QElapsedTimer &m_stopwatch;
    bool m_seen = false;
    qint64 m_paintMs = 0;
    qint64 m_paintCpuMs = 0;
    qint64 m_startCpuMs = 0;
    qint64 m_answerMs = -1;
    qint64 m_stall = 0;
    QElapsedTimer m_answerClock;
    QElapsedTimer m_last;
    QElapsedTimer m_watch;
};

// Milliseconds from the exec of this process to now.
qint64 sinceExecMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; the start time is the 22nd field.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qint64 startTicks = fields.value(19).toLongLong();
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const qint64 nowMs = qint64(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

// Sees the window's first paint, then, on a thread of its own, 50 ms slices of the process's
// CPU time until 1.5 s of them each used at most 5 ms.
class IdleProbe : public QObject
{
public:
    IdleProbe(QWidget *window, qint64 execOffsetMs, const QElapsedTimer &stopwatch)
        : m_window(window)
        , m_execOffsetMs(execOffsetMs)
        , m_stopwatch(stopwatch)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType()
            || static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        m_seen = true;
        const qint64 mapped = m_execOffsetMs + m_stopwatch.elapsed();
        std::thread([this, mapped] { watch(mapped); }).detach();
        return false;
    }

private:
    void watch(qint64 mappedMs)
    {
        constexpr qint64 sliceMs = 50, busyCpuMs = 5, quietMs = 1500, giveUpMs = 120000;
        qint64 lastCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        qint64 quietSince = m_execOffsetMs + m_stopwatch.elapsed();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(sliceMs));
            const qint64 at = m_execOffsetMs + m_stopwatch.elapsed();
            const qint64 cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            if (cpu - lastCpu > busyCpuMs)
                quietSince = at;
            lastCpu = cpu;
            if (at - quietSince >= quietMs || at > giveUpMs) {
                std::printf("mapped_ms=%lld idle_ms=%lld idle_kb=%lld\n", mappedMs,
                            std::max(quietSince, mappedMs),
                            statusKilobytes(QStringLiteral("/proc/self/status"), "VmHWM:"));
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
    }

    QWidget *m_window;
    qint64 m_execOffsetMs;
    const QElapsedTimer &m_stopwatch;
    bool m_seen = false;
};

// What main does up to the event loop, less the single-instance hand-over.
int child(int argc, char **argv)
{
    const bool toIdle = argc > 1 && qstrcmp(argv[1], "--child-idle") == 0;
    const qint64 execOffset = sinceExecMs();
    QElapsedTimer stopwatch;
    stopwatch.start();
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication application(argc, argv);
    nameApplication();
    installInterfaceLanguage();
    applyTheme(application);
    migrateSettings();
    auto window = std::make_unique<ShellWindow>();
    FirstPaint probe(window.get(), stopwatch);
    IdleProbe idle(window.get(), execOffset, stopwatch);
    application.installEventFilter(toIdle ? static_cast<QObject *>(&idle) : &probe);
    window->show();
    return QApplication::exec();
}

// A home of its own for each library size, with the library stored once: in a temporary
// folder for this run, or, when QIV_BENCH_HOME names a folder, in "songs-N" under it, made on
// the first run and used again by the later ones (and by anyone who wants to look at the
// program with that library). The program's Bible folder is linked in as the user's Bibles.
struct BenchHome
{
    QTemporaryDir dir;
    QString root;
    QString appData;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

BenchHome &homeWith(int songs, int cues = 0)
{
    static std::map<std::pair<int, int>, std::unique_ptr<BenchHome>> homes;
    auto &home = homes[{songs, cues}];
    if (home)
        return *home;
    home = std::make_unique<BenchHome>();
    const QString kept = qEnvironmentVariable("QIV_BENCH_HOME");
    home->root = kept.isEmpty() ? home->dir.path()
                                : kept + QStringLiteral("/songs-%1").arg(songs)
                                          + (cues > 0 ? QStringLiteral("-cues-%1").arg(cues)
                                                      : QString());
    const bool made = !kept.isEmpty() && QFileInfo::exists(home->root + "/data");
    const QString root = home->root;
    const std::pair<const char *, QString> folders[] = {{"XDG_CONFIG_HOME", root + "/config"},
                                                        {"XDG_DATA_HOME", root + "/data"},
                                                        {"XDG_CACHE_HOME", root + "/cache"},
                                                        {"XDG_RUNTIME_DIR", root + "/runtime"},
                                                        {"TMPDIR", root + "/tmp"},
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
    home->appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (made)
        return *home;
    QDir().mkpath(home->appData);
#ifdef QIV_PROGRAM_BIBLE_DIR
    QFile::link(QStringLiteral(QIV_PROGRAM_BIBLE_DIR), home->appData + QStringLiteral("/Bibles"));
#endif
    {
        // No update check from a benchmark. QSettings keeps the configuration folder it saw
        // first, so this home's file is named.
        QSettings settings(QStringLiteral("%1/config/%2/%3.conf")
                                   .arg(root, QCoreApplication::organizationName(),
                                        QCoreApplication::applicationName()),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("update/checkOnLaunch"), false);
    }
    std::make_unique<RevozoruvEngine>().reset(); // makes the database
    if (songs > 0)
        qiv::test::storeGeneratedSongs(databasePath(), songs);
    if (cues > 0) {
        // A running order of the first songs of the library, saved as the program saves it.
        RevozoruvEngine engine;
        engine.runningOrder().beginBatch();
        for (int i = 0; i < cues && i < engine.songLibrary().songs().size(); ++i)
            engine.addSongToPlan(engine.songLibrary().songs().at(i).id);
        engine.runningOrder().endBatch();
    }
    return *home;
}

QHash<QByteArray, double> fieldsOf(const QByteArray &out)
{
    QHash<QByteArray, double> values;
    for (const QByteArray &field : out.trimmed().split(' ')) {
        const QList<QByteArray> pair = field.split('=');
        if (pair.size() == 2)
            values.insert(pair.at(0), pair.at(1).toDouble());
    }
    return values;
}

// The language of the next start in `home`.
void setStartLanguage(const BenchHome &home, const QString &code)
{
    QSettings settings(QStringLiteral("%1/config/%2/%3.conf")
                               .arg(home.root, QCoreApplication::organizationName(),
                                    QCoreApplication::applicationName()),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("prefs/language"), code);
}

void measureStarts(benchmark::State &state, BenchHome &home);

void startToFirstPaint(benchmark::State &state)
{
    BenchHome &home = homeWith(int(state.range(0)));
    setStartLanguage(home, QStringLiteral("en"));
    measureStarts(state, home);
}

const char *const kStartLanguages[] = {"en", "de", "zh-Hans"};

void startInLanguage(benchmark::State &state)
{
    BenchHome &home = homeWith(0);
    const QString code = QString::fromLatin1(kStartLanguages[state.range(0)]);
    state.SetLabel(code.toStdString());
    setStartLanguage(home, code);
    measureStarts(state, home);
    setStartLanguage(home, QStringLiteral("en"));
}

// One start of the program as a child with `mode`; its figures, or none once the run is
// marked failed.
std::optional<QHash<QByteArray, double>> childRun(benchmark::State &state, const BenchHome &home,
                                                   const QString &mode, const QByteArray &field,
                                                   const char *noAnswer)
{
    QProcess process;
    process.setProcessEnvironment(home.environment);
    process.start(QCoreApplication::applicationFilePath(), {mode});
    if (!process.waitForFinished(180000)) {
        state.SkipWithError(noAnswer);
        return std::nullopt;
    }
    const QByteArray out = process.readAllStandardOutput();
    QHash<QByteArray, double> values = fieldsOf(out);
    if (!values.contains(field)) {
        state.SkipWithError(qPrintable(QString::fromLocal8Bit(out + process.readAllStandardError())));
        return std::nullopt;
    }
    return values;
}

void measureStarts(benchmark::State &state, BenchHome &home)
{
    double paint = 0, cpu = 0, totalCpu = 0, answer = 0, stall = 0, peak = 0;
    for (auto _ : state) {
        const auto run = childRun(state, home, QStringLiteral("--child"), "paint_ms",
                                  "the program did not come up");
        if (!run)
            return;
        const QHash<QByteArray, double> &values = *run;
        state.SetIterationTime(values.value("paint_ms") / 1000.0);
        paint += values.value("paint_ms");
        cpu += values.value("cpu_ms");
        totalCpu += values.value("total_cpu_ms");
        answer = std::max(answer, values.value("answer_ms"));
        stall = std::max(stall, values.value("stall_ms"));
        peak = std::max(peak, values.value("peak_kb") / 1024.0);
    }
    const double runs = double(state.iterations());
    state.counters["paint_ms"] = paint / runs;
    state.counters["cpu_ms"] = cpu / runs;
    state.counters["total_cpu_ms"] = totalCpu / runs;
    state.counters["answer_ms"] = answer;
    state.counters["max_stall_ms"] = stall;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(startToFirstPaint)
        ->Arg(0)
        ->Arg(5000)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
void startToIdle(benchmark::State &state)
{
    BenchHome &home = homeWith(int(state.range(0)), int(state.range(1)));
    setStartLanguage(home, QStringLiteral("en"));
    double mapped = 0, idle = 0, settle = 0, peak = 0;
    for (auto _ : state) {
        const auto run = childRun(state, home, QStringLiteral("--child-idle"), "idle_ms",
                                  "the program did not settle");
        if (!run)
            return;
        const QHash<QByteArray, double> &values = *run;
        state.SetIterationTime(values.value("idle_ms") / 1000.0);
        // The worst run of each.
        mapped = std::max(mapped, values.value("mapped_ms"));
        idle = std::max(idle, values.value("idle_ms"));
        settle = std::max(settle, values.value("idle_ms") - values.value("mapped_ms"));
        peak = std::max(peak, values.value("idle_kb") / 1024.0);
    }
    state.counters["mapped_ms"] = mapped;
    state.counters["idle_ms"] = idle;
    state.counters["settle_ms"] = settle;
    state.counters["idle_MB"] = peak;
}
BENCHMARK(startToIdle)
        ->Args({5000, 0})
        ->Args({20000, 0})
        ->Args({5000, 2000})
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
BENCHMARK(startInLanguage)
        ->DenseRange(0, 2)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

void translatorMemory(benchmark::State &state)
{
    const QString code = QString::fromLatin1(kStartLanguages[state.range(0)]);
    state.SetLabel(code.toStdString());
    double added = 0;
    for (auto _ : state) {
        installTranslators(QStringLiteral("en"));
        const qint64 before = qiv::test::residentBytes();
        QElapsedTimer clock;
        clock.start();
        installTranslators(code);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        added = std::max(added, double(qiv::test::residentBytes() - before) / (1024.0 * 1024.0));
    }
    installTranslators(QStringLiteral("en"));
    state.counters["added_MB"] = added;
}
BENCHMARK(translatorMemory)
        ->DenseRange(0, 2)
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

#ifdef QIV_PROGRAM
// The time of the main window's first SHOW line in the window log, or an invalid time.
QDateTime shownAt(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.contains("  SHOW  ") && line.contains("name=ShellWindow"))
            return QDateTime::fromString(QString::fromLatin1(line.left(line.indexOf(' '))),
                                         Qt::ISODateWithMs);
    }
    return {};
}

void programStart(benchmark::State &state)
{
    BenchHome &home = homeWith(int(state.range(0)));
    const QString log = home.appData + QStringLiteral("/windows-diag.log");
    QProcessEnvironment environment = home.environment;
    environment.insert(QStringLiteral("QIV_WINDOW_SPY"), QStringLiteral("1"));
    double shown = 0, peak = 0;
    for (auto _ : state) {
        QFile::remove(log);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QDateTime started = QDateTime::currentDateTime();
        process.start(QStringLiteral(QIV_PROGRAM), {});
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("the program did not start");
            return;
        }
        QDateTime at;
        QElapsedTimer wait;
        wait.start();
        while (!(at = shownAt(log)).isValid() && wait.elapsed() < 60000
               && process.state() == QProcess::Running)
            QThread::msleep(5);
        if (!at.isValid()) {
            process.kill();
            process.waitForFinished();
            state.SkipWithError("the main window was never shown");
            return;
        }
        QThread::msleep(settleMs);
        const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
        peak = std::max(peak, statusKilobytes(status, "VmHWM:") / 1024.0);
        process.kill();
        process.waitForFinished();
        const double ms = double(started.msecsTo(at));
        state.SetIterationTime(ms / 1000.0);
        shown += ms;
    }
    state.counters["shown_ms"] = shown / double(state.iterations());
    state.counters["peak_MB"] = peak;
}
BENCHMARK(programStart)
        ->Arg(0)
        ->Arg(5000)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "--child") == 0 || qstrcmp(argv[1], "--child-idle") == 0))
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

// The import wizard over a folder of 2,000 ChordPro songs as a church moving in has them, in a
// shown main window over a library of 5,000 songs, so that every part of the window that
// follows the library takes the import in as it does in the program. Each run is a fresh
// process (--child): the longest gap between the ticks of a 5 ms timer from adding the folder
// to the summary (max_stall_ms, the worst of five runs) and the wall time of the pass. With
// QIV_BENCH_EVENTS=1 the child also names each event that held the GUI thread longer than QIV_BENCH_EVENTS_MS.
// Aim: no stall over 50 ms in any run.

#include "engine/revozoruvengine.h"
#include "importers/importwizarddialog.h"
#include "shell/shellwindow.h"
#include "store/store.h"
#include "support/eventspin.h"
#include "support/generatedlibrary.h"
#include "support/songfiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace qiv;

namespace {

// Names the events that hold the GUI thread long.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool watching = false;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!watching || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer held;
        held.start();
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        if (held.elapsed() > qEnvironmentVariableIntValue("QIV_BENCH_EVENTS_MS"))
            std::fprintf(stderr, "held %lld ms: event %d to %s \"%s\"\n", held.elapsed(),
                         int(event->type()), receiver->metaObject()->className(),
                         qPrintable(receiver->objectName()));
        return done;
    }

private:
    int m_depth = 0;
};

int child(int argc, char **argv)
{
    TimedApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir files;
    const QString folder = files.filePath(QStringLiteral("Songs"));
    QDir().mkpath(folder);
    const char *suffixes[] = {"cho", "chordpro", "chopro", "crd"};
    for (int i = 0; i < 2000; ++i) {
        QFile file(QStringLiteral("%1/Hymn %2.%3").arg(folder).arg(i).arg(QLatin1String(suffixes[i % 4])));
        if (file.open(QIODevice::WriteOnly))
            file.write(test::songfiles::churchChordPro(i));
    }
    ShellWindow window;
    window.show();
    auto *engine = window.findChild<RevozoruvEngine *>();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);

    ImportWizardDialog dialog(engine, &window);
    dialog.show();
    QPushButton *next = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
    QApplication::processEvents();
    test::StallProbe stalls;
    application.watching = qEnvironmentVariableIntValue("QIV_BENCH_EVENTS") == 1;
    QElapsedTimer pass;
    pass.start();
    stalls.start();
    dialog.addFiles({folder});
    next->click(); // preview
    next->click(); // import
    QApplication::processEvents();
    const qint64 passMs = pass.elapsed();
    // What the window does with the imported songs once the summary is up.
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("max_stall_ms=%lld pass_ms=%lld songs=%lld\n", stalls.longestMs(), passMs,
                qlonglong(engine->songLibrary().songs().size()));
    std::fflush(stdout);
    return 0;
}

void importIntoTheMainWindow(benchmark::State &state)
{
    double worst = 0, passMs = 0, songs = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(name),
                               home.filePath(QString::fromLatin1(name).toLower()));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QIV_NO_LAUNCH_SHEETS"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_MEDIA_BACKEND"), QStringLiteral("ffmpeg"));
        // The library of 5,000 songs, made by a first run of the child's own set-up.
        QProcess make;
        make.setProcessEnvironment(environment);
        make.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--make-library")});
        make.waitForFinished(120000);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!run.waitForFinished(300000)) {
            state.SkipWithError("the import did not finish");
            return;
        }
        double stall = -1;
        for (const QByteArray &field : run.readAllStandardOutput().trimmed().split(' ')) {
            const QList<QByteArray> pair = field.split('=');
            if (pair.size() != 2)
                continue;
            if (pair.at(0) == "max_stall_ms")
                stall = pair.at(1).toDouble();
            else if (pair.at(0) == "pass_ms")
                passMs = std::max(passMs, pair.at(1).toDouble());
            else if (pair.at(0) == "songs")
                songs = pair.at(1).toDouble();
        }
        if (stall < 0) {
            state.SkipWithError("the child gave no figures");
            return;
        }
        worst = std::max(worst, stall);
    }
    state.counters["max_stall_ms"] = worst;
    state.counters["pass_ms"] = passMs;
    state.counters["songs"] = songs;
}
BENCHMARK(importIntoTheMainWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

int makeLibrary(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings;
    settings.setValue(QStringLiteral("update/checkOnLaunch"), false);
    settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("none"));
    std::make_unique<RevozoruvEngine>().reset(); // makes the database
    return qiv::test::storeGeneratedSongs(databasePath(), 5000) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--make-library") == 0)
        return makeLibrary(argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

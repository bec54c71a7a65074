// Opening the preferences window (constructor to first paint, every page built) and
// relinking missing media from its General page.
#include "bible/bibleservice.h"
#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "importers/mediarelink.h"
#include "prefs/preferencesdialog.h"
#include "shell/shellwindow.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace qiv;

// Notes the first paint event sent to the watched object. The filter runs before the object
// handles the event, and returning false lets the paint go ahead.
class FirstPaint : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The whole window's menus for the Hotkeys page, six inputs for the Audio page and
// every Bible chip.
void openDialog(benchmark::State &state)
{
    // Declared first so that it outlives the window and the services created below.
    test::TempHome home;
    home.keepServicesLocal();
    QList<int> modules;
    // Without a sound server the Audio page gets no added inputs. The `inputs` counter shows how
    // many there were, so compare only runs where it agrees.
    if (test::PulseAudioServer::isRunning()) {
        for (int i = 0; i < 6; ++i)
            modules.append(test::PulseAudioServer::loadNullSource(QStringLiteral("qiv_bp_%1").arg(i)));
    }
    ShellWindow window;
    BibleService bible;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        auto dialog = std::make_unique<PreferencesDialog>(&window, nullptr, &bible, window.engine());
        FirstPaint paint;
        dialog->installEventFilter(&paint);
        dialog->show();
        // processEvents() returns after the paint has been delivered, so the time includes the
        // painting as well as the construction. The dialog is destroyed at the end of the pass,
        // after its time has been set.
        while (!paint.painted)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.counters["inputs"] = QMediaDevices::audioInputs().size();
    }
    for (int module : modules)
        test::PulseAudioServer::unloadModule(module);
}
BENCHMARK(openDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// 500 missing items over two folders of 20,000 entries, from the page's button.
void relinkTwoFolders(benchmark::State &state)
{
    test::TempHome home;
    QTemporaryDir first;
    QTemporaryDir second;
    const QTemporaryDir *roots[] = {&first, &second};
    for (int r = 0; r < 2; ++r) {
        // 100 folders of 199 files: 20,000 entries, the walk's budget.
        for (int d = 0; d < 100; ++d) {
            const QString folder = roots[r]->filePath(QStringLiteral("folder %1").arg(d));
            QDir().mkpath(folder);
            for (int f = 0; f < 199; ++f) {
                // The files stay empty; the numbers in the name are root, folder and file.
                QFile file(folder + QStringLiteral("/clip %1-%2-%3.mp4").arg(r).arg(d).arg(f));
                file.open(QIODevice::WriteOnly);
            }
        }
        addMediaSearchPath(roots[r]->path());
    }
    RevozoruvEngine engine(home.dataDir() + QStringLiteral("/qiv.db"), nullptr);
    engine.mediaModel().beginBatch();
    // Each item names a file that exists under one of the roots: i = 237 gives "clip 1-37-2.mp4",
    // in the second root's "folder 37". The file number i / 100 stays between 0 and 4, so no two
    // items share a name.
    for (int i = 0; i < 500; ++i) {
        MediaAsset asset = mediaAssetFromFile(QStringLiteral("/gone/x.mp4"));
        // Half are found in each folder; the second half only after the first folder.
        asset.url = QStringLiteral("/gone/clip %1-%2-%3.mp4").arg(i % 2).arg(i % 100).arg(i / 100);
        engine.mediaModel().addRecord(asset);
    }
    engine.mediaModel().endBatch();
    PreferencesDialog dialog(nullptr, nullptr, nullptr, &engine);
    // Found by object name, so both strings must match the names set in the dialog; findChild()
    // returns null otherwise.
    auto *relink = dialog.findChild<QPushButton *>(QStringLiteral("RelinkMissingMedia"));
    auto *result = dialog.findChild<QLabel *>(QStringLiteral("RelinkResult"));
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        // click() calls directly connected slots before it returns, so the time covers the work
        // they do in the call.
        relink->click();
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.SetLabel(result->text().toStdString());
    }
}
// One pass, because the missing items are set up once before the loop and a second click would
// meet records the first had already handled.
BENCHMARK(relinkTwoFolders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QSettings builds its default location from these two names, so they are set before any
    // benchmark runs.
    app.setOrganizationName(QStringLiteral("Orrelby"));
    app.setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    // Initialize() removes the flags it knows; anything left over ends the run before the slow
    // setup starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

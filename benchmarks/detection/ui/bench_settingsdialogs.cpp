// Opening the detection settings to their first paint; the learned transcriptions list over
// 500 captured lines, refreshed after a capture and built whole when the dialog opens.

#include "detection/learning/learnedtranscriptionstore.h"
#include "detection/ui/detectionsettingsdialog.h"
#include "detection/ui/learnedtranscriptionsdialog.h"
#include "engine/revozoruvengine.h"
#include "resources/builtinfonts.h"

#include <QApplication>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// The dialog lives inside the loop body, so building it, showing it, painting it and destroying it
// all count towards the time; only hide() runs with the clock paused. The temporary folder
// outlives every dialog opened on it.
void BM_SettingsDialogFirstPaint(benchmark::State &state)
{
    QTemporaryDir program;
    for (auto _ : state) {
        DetectionSettingsDialog dialog(nullptr, nullptr, {program.path(), QString()});
        dialog.resize(900, 700);
        dialog.show();
        // repaint() paints at once instead of queuing the work. The loop never runs the event
        // loop, so a paint left to it would fall outside the measurement.
        dialog.repaint();
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsDialogFirstPaint)->Unit(benchmark::kMillisecond);

// A running order of 25 songs and a store of 500 captured lines over them.
struct LearnedFixture
{
    LearnedFixture()
        : engine(dir.filePath(QStringLiteral("qiv.db")), nullptr)
        , store(QString())
    {
        // Each song gets six slides, the odd ones labelled Chorus and the even ones without a
        // label. The ids are kept in song order so that add() can reach a cue by number.
        for (int c = 0; c < 25; ++c) {
            Cue cue;
            cue.kind = CueKind::song;
            cue.title = QStringLiteral("Song %1").arg(c);
            for (int s = 0; s < 6; ++s)
                cue.slides.append(Slide::fromLines({QStringLiteral("line %1").arg(s)},
                                                   s % 2 ? QStringLiteral("Chorus") : QString()));
            cueIds.append(engine.runningOrder().append(cue));
        }
        for (int i = 0; i < 500; ++i)
            add(i);
    }
    bool add(int i)
    {
        return store.add(cueIds.at(i % 25), i % 6, QStringLiteral("Chorus"),
                         QStringLiteral("heard line number %1 alpha%1 beta%1 gamma%1").arg(i), 0.9,
                         QDateTime::currentDateTimeUtc());
    }

    // Declared first, so that the folder exists when the engine opens its database there and is
    // removed only after the engine is gone.
    QTemporaryDir dir;
    RevozoruvEngine engine;
    LearnedTranscriptionStore store;
    QList<QString> cueIds;
};

// The list after one more capture: the new row and the rows' titles.
void BM_RefreshEntries500(benchmark::State &state)
{
    LearnedFixture f;
    LearnedTranscriptionsDialog dialog(&f.engine, &f.store, nullptr);
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("learnedList"));
    // A missing or short list would give a meaningless fast time, so the run is reported as an
    // error instead.
    if (!list || list->count() != 500) {
        state.SkipWithError("list not filled");
        return;
    }
    int next = 500;
    for (auto _ : state) {
        state.PauseTiming();
        // Numbers go on from 500, so a new line never repeats the text of a fixture line. The
        // capture itself is not timed. Each pass hands the store one more line, so long runs work
        // on somewhat more than 500.
        f.add(next++);
        state.ResumeTiming();
        dialog.refreshEntries();
        // Objects released with deleteLater() wait for an event loop that does not run here.
        // Sending their events now charges the deletion to the refresh that caused it and keeps
        // old rows from piling up between passes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_RefreshEntries500)->Unit(benchmark::kMillisecond);

// Every row built: the dialog opened over 500 captured lines, the rows it replaces deleted.
void BM_OpenWith500Lines(benchmark::State &state)
{
    LearnedFixture f;
    for (auto _ : state) {
        LearnedTranscriptionsDialog dialog(&f.engine, &f.store, nullptr);
        dialog.show();
        // Delivers the events queued by building and showing the dialog, so their cost belongs to
        // the opening.
        QCoreApplication::processEvents();
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
    // processEvents() leaves deferred deletions queued when no event loop is running; those still
    // pending are carried out here, outside the measured loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_OpenWith500Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, since the platform plugin is chosen there.
    // Offscreen lets the widgets paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends standard path lookups to Qt's test folders, away from the user's own settings and
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    registerBuiltInFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

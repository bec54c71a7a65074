// Opening the detection settings to their first paint, and the learned transcriptions list
// rebuilt over 500 captured lines.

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

void BM_SettingsDialogFirstPaint(benchmark::State &state)
{
    QTemporaryDir program;
    for (auto _ : state) {
        DetectionSettingsDialog dialog(nullptr, nullptr, {program.path(), QString()});
        dialog.resize(900, 700);
        dialog.show();
        dialog.repaint();
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsDialogFirstPaint)->Unit(benchmark::kMillisecond);

void BM_RefreshEntries500(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    QList<QString> cueIds;
    for (int c = 0; c < 25; ++c) {
        Cue cue;
        cue.kind = CueKind::song;
        cue.title = QStringLiteral("Song %1").arg(c);
        for (int s = 0; s < 6; ++s)
            cue.slides.append(Slide::fromLines({QStringLiteral("line %1").arg(s)},
                                               s % 2 ? QStringLiteral("Chorus") : QString()));
        cueIds.append(engine.appendCue(cue));
    }
    LearnedTranscriptionStore store{QString()};
    const QDateTime at = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 500; ++i)
        store.add(cueIds.at(i % 25), i % 6, QStringLiteral("Chorus"),
                  QStringLiteral("heard line number %1 alpha%1 beta%1 gamma%1").arg(i), 0.9, at);
    LearnedTranscriptionsDialog dialog(&engine, &store, nullptr);
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("learnedList"));
    if (store.entries().size() != 500 || !list || list->count() != 500) {
        state.SkipWithError("store or list not filled");
        return;
    }
    // The rows replaced are deleted on the next turn of the event loop; that counts too.
    for (auto _ : state) {
        dialog.refreshEntries();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_RefreshEntries500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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

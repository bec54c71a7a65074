// One reflow save of a live 40-slide song: the dialog writes the column into the cue, the
// engine replaces it, and the audience window repaints with the new words.

#include "editors/refloweditordialog.h"
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"

#include <QApplication>
#include <QLayout>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Labels alternate between numbered verses and choruses: slide 0 is Verse 1, slide 1 Chorus, slide
// 2 Verse 2, and slide 38 Verse 20. Each slide has two lines.
Cue longSong(int slides)
{
    Cue cue;
    cue.kind = CueKind::song;
    cue.title = QStringLiteral("Long song");
    for (int i = 0; i < slides; ++i) {
        cue.slides.append(Slide::fromLines({QStringLiteral("Line one of part %1").arg(i),
                                            QStringLiteral("Line two of part %1").arg(i)},
                                           i % 2 ? QStringLiteral("Chorus")
                                                 : QStringLiteral("Verse %1").arg(i / 2 + 1)));
    }
    return cue;
}

// The song is appended and put live on slide 20 before the audience window and the dialog are
// built, so both start from a live song. Each pass edits the text of that same slide.
void BM_ReflowSaveLiveSong(benchmark::State &state)
{
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    engine.runningOrder().append(longSong(40));
    engine.live().goLive(0, 20);
    LiveOutputWindow audience(&engine, nullptr, QString());
    audience.resize(1280, 720);
    audience.show();
    ReflowEditorDialog dialog(&engine, nullptr, QString());
    QTimer *timer = dialog.findChild<QTimer *>();
    const QList<QPlainTextEdit *> editors = dialog.findChildren<QPlainTextEdit *>();
    // One editor is expected for each of the 40 slides. The check also makes the index 20 used
    // below valid, and the timer pointer usable.
    if (!timer || editors.size() != 40) {
        state.SkipWithError("dialog not built");
        return;
    }
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The step number makes the text differ from the previous pass, so there is a change to
        // save each time. Filling the editor is not timed.
        editors.at(20)->setPlainText(QStringLiteral("Live line %1\nLine two").arg(step++));
        // Stops a countdown begun by the edit, so that processEvents() below cannot run a second
        // save; the one measured is the direct call to the timer's signal.
        timer->stop();
        state.ResumeTiming();
        // What the timer runs once typing stops, then the outputs' repaint.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCoreApplication::processEvents();
        // Paints the whole window at once, so a pass includes a full audience frame whatever the
        // event processing has already painted.
        audience.repaint();
    }
    // Confirms that the saves reached the live slide and that the position did not move. value(0)
    // gives an empty string for a slide without lines, so that case fails the test instead of
    // reading past the end.
    if (engine.live().slideIndex() != 20
        || !engine.live().liveSlide().lines.value(0).startsWith(QLatin1String("Live line")))
        state.SkipWithError("the live slide did not follow");
}
BENCHMARK(BM_ReflowSaveLiveSong)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A backend already chosen in the environment is kept; only an unset or empty variable gets
    // this one. It has to be in place before Qt Multimedia is loaded.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

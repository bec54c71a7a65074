// The output panel under load: a step on a 100-cue plan with TIMERS open, a keystroke in
// NOTES stored in the library database, a partial transcript line over 200 kept lines, and
// 1080p video frames reaching the program tile.

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "store/store.h"
#include "workspaces/outputpanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;

namespace {

Cue textCue(int n, int slides)
{
    Cue cue;
    cue.kind = n % 3 ? CueKind::custom : CueKind::song;
    cue.title = QStringLiteral("Item %1").arg(n);
    cue.autoAdvanceSeconds = n % 5 == 0 ? 30 : 0;
    for (int i = 0; i < slides; ++i)
        cue.slides.append(
                Slide::fromLines({QStringLiteral("Item %1 slide %2").arg(n).arg(i)}, QString()));
    return cue;
}

struct PanelRig
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<OutputPanel> panel;

    explicit PanelRig(int cues)
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString path = dir.filePath(QStringLiteral("qiv.db"));
        QList<Cue> plan;
        for (int i = 0; i < cues; ++i)
            plan.append(textCue(i, 4));
        {
            Store store(path, BackupPolicy(path, 10, 14, 524288000));
            store.open();
            store.saveRunningOrder(plan);
        }
        engine = std::make_unique<RevozoruvEngine>(path, nullptr);
        panel = std::make_unique<OutputPanel>(engine.get());
        panel->resize(480, 1000);
        panel->show();
        QCoreApplication::processEvents();
    }
};

void BM_NextWithTimersOpen(benchmark::State &state)
{
    PanelRig rig(100);
    if (state.range(0) == 2)
        rig.panel.reset();
    else
        rig.panel->openInspector(0, -1);
    rig.engine->overlays().startCountdown(600, MessageRoute::all, QStringLiteral("Sermon"));
    rig.engine->live().goLive(0, 0);
    QCoreApplication::processEvents();
    int steps = 0;
    for (auto _ : state) {
        // Through the plan and back: every fourth step changes the cue.
        if ((steps / 399) % 2 == 0)
            rig.engine->live().next();
        else
            rig.engine->live().previous();
        ++steps;
        if (state.range(0) == 1)
            rig.panel->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NextWithTimersOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_NotesKeystroke(benchmark::State &state)
{
    PanelRig rig(20);
    rig.panel->openInspector(-1, 2);
    auto *notes = rig.panel->findChild<QPlainTextEdit *>(QStringLiteral("OperatorNotes"));
    notes->setFocus();
    QCoreApplication::processEvents();
    int typed = 0;
    for (auto _ : state) {
        const bool erase = (typed / 40) % 2 == 1;
        const int key = erase ? Qt::Key_Backspace : Qt::Key_A + typed % 26;
        const QString text = erase ? QString() : QString(QChar(u'a' + typed % 26));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(notes, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(notes, &release);
        notes->viewport()->repaint();
        ++typed;
    }
    if (rig.engine->runningOrder().presentation().operatorNotes != notes->toPlainText())
        state.SkipWithError("the notes were not stored");
}
BENCHMARK(BM_NotesKeystroke)->Unit(benchmark::kMillisecond);

void BM_PartialTranscriptOver200Lines(benchmark::State &state)
{
    PanelRig rig(10);
    rig.panel->setTranscriptListening(true);
    for (int i = 0; i < 200; ++i)
        rig.panel->appendTranscript(
                QStringLiteral("line %1 and the words that the preacher said there").arg(i), true);
    auto *view = rig.panel->findChild<QPlainTextEdit *>(QStringLiteral("TranscriptView"));
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        rig.panel->appendTranscript(QStringLiteral("and now the partial number %1").arg(n++), false);
        view->viewport()->repaint();
    }
}
BENCHMARK(BM_PartialTranscriptOver200Lines)->Unit(benchmark::kMillisecond);

QImage testFrame(int n)
{
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(QColor::fromHsv((n * 7) % 360, 180, 200));
    QPainter painter(&frame);
    painter.fillRect((n * 16) % 1800, 400, 120, 120, Qt::white);
    return frame;
}

void BM_VideoFrame1080pOnTile(benchmark::State &state)
{
    PanelRig rig(0);
    Cue video;
    video.title = QStringLiteral("Walk-in");
    video.kind = CueKind::media;
    Slide slide;
    slide.kind = SlideKind::video;
    slide.source = QStringLiteral("/videos/walk-in.mp4");
    slide.fit = ScalingMode::fit;
    video.slides = {slide};
    rig.engine->runningOrder().append(video);
    rig.engine->live().goLive(0, 0);
    QWidget *canvas = rig.panel->findChild<QWidget *>(QStringLiteral("ProgramCanvas"));
    // Frames as the decoder hands them over, made ahead so that making them is not timed.
    QList<QImage> frames;
    for (int i = 0; i < 30; ++i)
        frames.append(testFrame(i));
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        Q_EMIT MediaDecoder::video()->frameReady(frames.at(n++ % frames.size()), MediaFit::fit);
        canvas->repaint();
    }
}
BENCHMARK(BM_VideoFrame1080pOnTile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

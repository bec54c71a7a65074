// The stage layout editor under a move drag and its idle autosave, over a layout of 20
// objects with two 4000 x 3000 pictures and six fitted linked texts.
// Aims: a repaint of the 960 x 540 canvas during a drag under 8 ms; an autosave check of
// an unchanged layout (serialise and compare) under 1 ms.
#include "setup/stage/stagelayoutcanvas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTemporaryDir>

using namespace qiv;

namespace {

// Created on first use and kept until the process ends, so the picture paths in a layout stay
// valid for both benchmarks. A second busyLayout call writes the same two files again.
QTemporaryDir &pictureDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Builds the objects in a 1920 x 1080 space: pictures across the upper half, linked texts in two
// columns of three, and a row of labels below them.
StageLayout busyLayout()
{
    StageLayout layout;
    for (int i = 0; i < 2; ++i) {
        QImage picture(4000, 3000, QImage::Format_RGB32);
        picture.fill(QColor(40 + i * 80, 90, 160));
        const QString path = pictureDir().filePath(QStringLiteral("p%1.jpg").arg(i));
        picture.save(path);
        StageObject image;
        image.id = QStringLiteral("image-%1").arg(i);
        image.type = StageObjectType::image;
        image.frame = QRectF(i * 960, 0, 960, 540);
        image.src = path;
        layout.objects.append(image);
    }
    const StageObjectSource sources[] = {StageObjectSource::current_slide,
                                         StageObjectSource::next_slide,
                                         StageObjectSource::scripture_verse,
                                         StageObjectSource::next_scripture_verse};
    for (int i = 0; i < 6; ++i) {
        StageObject linked;
        linked.id = QStringLiteral("live-%1").arg(i);
        linked.type = StageObjectType::linkedText;
        // Six texts share four sources, so texts 4 and 5 repeat the first two.
        linked.source = sources[i % 4];
        // Text 5 lands at (980, 700) and ends at y = 960, just where the label row starts, so the
        // texts never cover the shape that the drag picks up.
        linked.frame = QRectF(80 + (i % 2) * 900, 100 + (i / 2) * 300, 800, 260);
        linked.fontSize = 96;
        linked.scaling = TextScaling{TextScalingMode::upOrDown, 18, 400};
        layout.objects.append(linked);
    }
    for (int i = 0; i < 12; ++i) {
        StageObject o;
        o.id = QStringLiteral("o-%1").arg(i);
        o.type = i % 2 ? StageObjectType::shape : StageObjectType::text;
        o.text = QStringLiteral("Label %1").arg(i);
        o.fontSize = 32;
        // Labels are 140 wide at a pitch of 150, and the last one ends at 1850.
        o.frame = QRectF(60 + i * 150, 960, 140, 80);
        layout.objects.append(o);
    }
    return layout;
}

// Measures one mouse move and the full repaint after it. The button is never released, so every
// pass continues the same drag.
void moveDragRepaint(benchmark::State &state)
{
    StageLayoutCanvas canvas;
    canvas.resize(960, 540);
    canvas.setStageLayout(busyLayout());
    QImage frame(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&frame); // pictures and fits are made once
    // Press on the shape at (60 + 150, 960) -> widget (105, 480).
    const QPointF press(110, 490);
    // At half scale this point is (220, 980) in the layout, 10 right of and 20 below the corner of
    // o-1, and so inside its 140 x 80 frame.
    QMouseEvent down(QEvent::MouseButtonPress, press, press, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &down);
    int step = 0;
    for (auto _ : state) {
        // x runs from 110 to 309 and then jumps back, so the position differs on every pass while
        // the shape keeps its height.
        const QPointF at(110 + (step++ % 200), 490);
        // A move names no button of its own; the held left button in the buttons argument is what
        // marks it as a drag.
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &move);
        canvas.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(moveDragRepaint)->Unit(benchmark::kMillisecond);

void idleAutosave(benchmark::State &state)
{
    StageLayoutCanvas canvas;
    canvas.setStageLayout(busyLayout());
    // Taken from the canvas rather than from busyLayout, so anything the canvas adjusts on loading
    // is on both sides of the comparison. Both sides also need the same Compact format, since the
    // bytes are compared.
    const QByteArray saved = QJsonDocument(canvas.stageLayout().toJson()).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        const bool changed = QJsonDocument(canvas.stageLayout().toJson()).toJson(QJsonDocument::Compact)
                             != saved;
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(idleAutosave)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // A platform already chosen in the environment is kept. The default must be set before
    // QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

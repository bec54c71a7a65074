// One animated 1920 x 1080 frame: a kinetic-type text of 40 characters rising
// in character by character over a blurred panel.
#include "render/elementpainter.h"
#include "model/motionpresets.h"
#include "rendermain.h"

#include <QPainter>

#include <benchmark/benchmark.h>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// Setup is done once and only the loop is timed: clearing the frame, setting up a painter and two
// paintElement calls. The panel is painted before the text, because the order of the calls decides
// which lies on top.
void kineticTextOverBlurredPanel(benchmark::State &state)
{
    PlacedObject panel;
    panel.object.kind = ThemeObjectKind::shape;
    panel.object.shapePath = u"rounded"_s;
    panel.object.fillColor = QColor(20, 30, 60, 200);
    panel.object.strokeWidth = 3;
    panel.object.strokeColor = Qt::white;
    panel.rect = {0.1, 0.6, 0.8, 0.3};
    ObjectMotion panelMotion;
    panelMotion.in = entrancePreset(u"focus"_s, 0.6, 0);
    panel.object.motion = panelMotion;

    PlacedObject text;
    text.object.kind = ThemeObjectKind::text;
    text.object.fontSize = 64;
    text.object.bold = true;
    text.object.shadowColor = QColor(0, 0, 0, 160);
    text.object.shadowDx = 2;
    text.object.shadowDy = 3;
    text.text = u"Great is thy faithfulness, O God my Fa"_s + u"th"_s; // 40 characters
    // The text box lies inside the panel on all sides: 0.12 to 0.88 across against the panel's 0.1
    // to 0.9, and 0.65 to 0.85 down against 0.6 to 0.9.
    text.rect = {0.12, 0.65, 0.76, 0.2};
    ObjectMotion textMotion;
    TextAnimation animation;
    animation.unit = TextAnimation::Unit::character;
    animation.style = TextAnimation::Style::rise;
    textMotion.text = animation;
    text.object.motion = textMotion;

    // Half way through the entrance: the panel blurred by 8 and half the
    // characters still rising.
    const MotionPhase phase{MotionPhase::Kind::entering, 0.6};
    // The panel is sampled at 0.08 instead of at the 0.6 of phase. Its blur is then overwritten
    // with a fixed value, so the blur being measured does not depend on the preset's curve.
    MotionTransform panelTransform
            = ObjectMotion::transformAt(panel.object.motion, {MotionPhase::Kind::entering, 0.08});
    panelTransform.blur = 8;
    const MotionTransform textTransform = ObjectMotion::transformAt(text.object.motion, phase);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The frame is reused, so it must be cleared on each pass. Otherwise the panel, with a
        // fill alpha of 200, would build up over the last pass's pixels.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The last argument equals the centre of both boxes: 0.1 + 0.8 / 2 = 0.5 and 0.6 + 0.3 / 2
        // = 0.75 for the panel, and the same for the text.
        paintElement(painter, panel, panelTransform, phase, {0.5, 0.75});
        paintElement(painter, text, textTransform, phase, {0.5, 0.75});
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(kineticTextOverBlurredPanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qiv::runRenderBenchmarks(argc, argv);
}

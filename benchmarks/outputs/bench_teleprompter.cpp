// What one repaint of a stage teleprompter costs: a full-height 1080p object over a
// 6,000-word script, repainted every 200 ms while the speaker is followed. Aim: under 4 ms.
#include "outputs/teleprompter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace qiv;

namespace {

// Repeats five sentences until the script passes 6,200 words, overshooting by less than one
// paragraph.
std::shared_ptr<const follow::Script> sermonScript()
{
    static const QStringList sentences{
            QStringLiteral("Grace meets us where we are and never leaves us there."),
            QStringLiteral("Open your Bibles to the gospel of John, chapter three."),
            QStringLiteral("[pause] Think of a time you were lost and someone came looking."),
            QStringLiteral("The shepherd leaves the ninety-nine to find the one."),
            QStringLiteral("That is the heart of the Father toward every one of us today.")};
    QStringList paragraphs;
    int words = 0;
    for (int i = 0; words < 6200; ++i) {
        QStringList paragraph;
        // Each paragraph starts one sentence later than the one before and wraps round: i = 3
        // takes sentences 3, 4, 0 and 1.
        for (int k = 0; k < 4; ++k)
            paragraph.append(sentences.at((i + k) % sentences.size()));
        if (i % 3 == 0)
            paragraph.prepend(QStringLiteral("Pastor:"));
        // Joined after the speaker label is added, so the label goes through the word count as
        // well.
        const QString text = paragraph.join(QLatin1Char(' '));
        words += int(follow::tokenize(text).size());
        paragraphs.append(text);
    }
    return std::make_shared<const follow::Script>(
            follow::buildScript(paragraphs.join(QStringLiteral("\n\n"))));
}

// The script, the image and the black fill are prepared before the loop and stay out of the time.
// Passes paint over each other without clearing.
void paintFullHeight(benchmark::State &state)
{
    StageObject object;
    object.type = StageObjectType::linkedText;
    object.teleprompter = true;
    object.fontSize = 64;
    const follow::TeleprompterView view{sermonScript(), 3000.0, true};
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // Kept across passes, so the scroll state carries on from one repaint to the next as it would
    // in a live window. `now` is simulated time: the fifth pass gets 800 ms however fast the
    // passes run.
    ScrollEase ease;
    qint64 now = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintTeleprompter(&painter, QRectF(0, 0, 1920, 1080), 1.0, object, view, &ease, now);
        // Ends painting inside the timed pass, before the pixels are read.
        painter.end();
        now += 200;
        benchmark::DoNotOptimize(image.constBits());
    }
    // The built script's own count, to set beside the size aimed for above.
    state.counters["words"] = view.script->wordCount();
}
BENCHMARK(paintFullHeight)->Unit(benchmark::kMillisecond);

// The prompter lines alone, as laid out for that object.
void layoutLines(benchmark::State &state)
{
    const auto script = sermonScript();
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutTeleprompterLines(*script, 59));
}
BENCHMARK(layoutLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text layout needs a QGuiApplication for its fonts; no widgets are used here, so no
    // QApplication.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reading a rendered A4 page at 300 dpi (2480 x 3508 px, forty lines of
// bulletin text) through Tesseract on a worker thread. Reported, no goal.

#include "bible/textrecognizer.h"
#include "resources/builtinfonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <future>

using namespace qiv;

namespace {

// Draws forty lines by cycling through four texts. Baselines are 75 px apart, so the last is at
// 300 + 39 * 75 = 3,225, inside the 3,508 px page.
QImage a4Page()
{
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(50); // 12 pt at 300 dpi
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList lines{QStringLiteral("Call to worship: Psalm 95:1-7"),
                            QStringLiteral("First reading: Isaiah 40:28-31"),
                            QStringLiteral("Gospel: John 3:16-21"),
                            QStringLiteral("Sermon on Romans 8:28 and 1 Corinthians 13:4-7")};
    for (int i = 0; i < 40; ++i)
        painter.drawText(200, 300 + i * 75, lines.at(i % lines.size()));
    return page;
}

void recogniseA4Page(benchmark::State &state)
{
    const QImage page = a4Page();
    // Created once outside the loop, so making the recognizer isn't part of the time.
    const auto recognizer = makeTextRecognizer();
    qsizetype lines = 0;
    for (auto _ : state) {
        // The task borrows the page and the recognizer by reference. That holds because get below
        // waits for it to finish within the same iteration. Starting the thread is part of the
        // measured time.
        auto result = std::async(std::launch::async, [&] { return recognizer->recognise(page); });
        const TextRecognizer::Result read = result.get();
        // SkipWithError doesn't leave the function: the rest of this pass still runs, and then the
        // loop ends.
        if (read.status != TextRecognizer::Result::Ok)
            state.SkipWithError(qPrintable(read.error));
        lines = read.lines.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(recogniseA4Page)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Fonts can be registered only once the application object exists, and this has to happen
    // before the benchmark draws its page.
    registerBuiltInFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

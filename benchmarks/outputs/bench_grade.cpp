/*
 * Times a colour grade and a slice of one Full HD picture. Both benchmarks take the same generated
 * gradient with grain, built before their timed loops. The grade changes its image in place, so
 * each pass starts from a new copy made while the clock is paused; the slice reads the shared
 * source and returns a new image.
 */
#include "outputs/outputgradeeffect.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace qiv;

namespace {

QImage fullHdPicture()
{
    QImage image(1920, 1080, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(20, 120, 220));
    gradient.setColorAt(1, QColor(240, 180, 30));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    // Grain, so that neighbouring pixels differ as in a camera picture.
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so n runs from -8 to 7, the same in each run because
            // the seed is fixed. Without the clamp a channel of 250 with n = 7 would reach 257,
            // which qRgb masks to 1.
            const int n = int(seed >> 28) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return image;
}

// The grade runs on every repaint of an audience picture: aim under 8 ms.
void gradeFullHd(benchmark::State &state)
{
    const QImage source = fullHdPicture();
    const ColorAdjustments grade{0.05, 1.2, 1.1};
    for (auto _ : state) {
        state.PauseTiming();
        QImage image = source.copy();
        state.ResumeTiming();
        applyGrade(image, grade);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(gradeFullHd)->Unit(benchmark::kMillisecond);

void sliceFullHd(benchmark::State &state)
{
    const QImage source = fullHdPicture();
    for (auto _ : state) {
        QImage out = sliceFrame(source, SplitSlice{1, 3, 0, 0, 0, 0.1});
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(sliceFullHd)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

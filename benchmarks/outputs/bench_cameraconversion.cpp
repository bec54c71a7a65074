// Converting 1920 x 1080 camera frames: the hand conversion against QVideoFrame::toImage() of
// the same frame, for NV12, YUYV and BGRA. The goal is under 4 ms a frame and faster than Qt.

#include "outputs/cameraframeconverter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QVideoFrame>

#include <cstring>

using namespace qiv;

namespace {

// Fills every plane with a repeating byte pattern, the same on each call. Byte 40 of plane 1 is
// (280 + 31) & 255 = 55. The bytes may be touched only between map() and unmap().
QVideoFrame patterned(QVideoFrameFormat::PixelFormat format)
{
    QVideoFrameFormat surface(QSize(1920, 1080), format);
    // States the colour space on the frame itself, so both conversions start from the same
    // description.
    surface.setColorSpace(QVideoFrameFormat::ColorSpace_BT709);
    QVideoFrame frame(surface);
    frame.map(QVideoFrame::WriteOnly);
    for (int p = 0; p < frame.planeCount(); ++p)
        for (qsizetype i = 0; i < frame.mappedBytes(p); ++i)
            frame.bits(p)[i] = uchar((i * 7 + p * 31) & 0xFF);
    frame.unmap();
    return frame;
}

// The benchmark argument is an index into this array. Its order must match the argument name
// nv12_yuyv_bgra, and a further format also needs a wider DenseRange.
const QVideoFrameFormat::PixelFormat formats[] = {QVideoFrameFormat::Format_NV12,
                                                  QVideoFrameFormat::Format_YUYV,
                                                  QVideoFrameFormat::Format_BGRA8888};

// One frame and one converter serve all rounds, so anything the converter keeps between calls
// counts in its favour.
void handConversion(benchmark::State &state)
{
    const QVideoFrame frame = patterned(formats[state.range(0)]);
    CameraFrameConverter converter;
    for (auto _ : state) {
        QImage image = converter.convert(frame);
        // Uses the pixels as far as the optimiser can tell, so the conversion can't be dropped as
        // unused.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(handConversion)->DenseRange(0, 2)->ArgName("nv12_yuyv_bgra")->Unit(benchmark::kMillisecond);

void qtToImage(benchmark::State &state)
{
    const QVideoFrame source = patterned(formats[state.range(0)]);
    for (auto _ : state) {
        // A frame keeps the image it converted to once: time a fresh one each round.
        state.PauseTiming();
        // Has the same surface format as the source, so the planes correspond and can be copied
        // one by one.
        QVideoFrame frame(source.surfaceFormat());
        frame.map(QVideoFrame::WriteOnly);
        // The source is const and map() is not, so the mapping goes through a second handle to the
        // same frame.
        QVideoFrame readable = source;
        readable.map(QVideoFrame::ReadOnly);
        for (int p = 0; p < frame.planeCount(); ++p)
            std::memcpy(frame.bits(p), readable.bits(p), size_t(frame.mappedBytes(p)));
        // Both frames are unmapped before the clock resumes, which leaves only toImage() in the
        // measured time.
        readable.unmap();
        frame.unmap();
        state.ResumeTiming();
        QImage image = frame.toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(qtToImage)->DenseRange(0, 2)->ArgName("nv12_yuyv_bgra")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Keeps a platform chosen by the caller and falls back to offscreen, which needs no display.
    // It must be set before the application object is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

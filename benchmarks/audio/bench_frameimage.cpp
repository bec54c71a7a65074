/*
 * Times the conversion of a decoded video frame to a QImage. Before any benchmark runs, main has
 * the ffmpeg program generate a short test clip, and a media player decodes it until one valid
 * frame is stored in a global. The benchmark then copies that frame's planes into a new frame for
 * each iteration, with the clock stopped, and times only the conversion. If the clip can't be made
 * or decoded, the process ends with an error and measures nothing.
 */
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstdio>
#include <cstring>

namespace {

QVideoFrame g_frame;

// One decoded 1080p30 frame turned into the QImage that every consumer shares; this runs
// on the GUI thread for every frame of a live video.
void frameToImage(benchmark::State &state)
{
    QVideoFrame source = g_frame;
    // The source stays mapped for the whole loop, since its plane pointers and byte counts can be
    // read only while it is mapped.
    source.map(QVideoFrame::ReadOnly);
    for (auto _ : state) {
        // A fresh copy of the decoded planes: a frame keeps the image it was turned into.
        state.PauseTiming();
        QVideoFrame frame(source.surfaceFormat());
        frame.map(QVideoFrame::WriteOnly);
        for (int plane = 0; plane < source.planeCount(); ++plane)
            std::memcpy(frame.bits(plane), source.bits(plane), size_t(source.mappedBytes(plane)));
        // The write mapping has to end before toImage, which needs to map the frame for reading
        // itself.
        frame.unmap();
        state.ResumeTiming();
        QImage image = frame.toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    source.unmap();
}
BENCHMARK(frameToImage)->Unit(benchmark::kMillisecond);

// Decodes a generated 1080p30 clip until a frame arrives.
bool decodeOneFrame(const QString &path)
{
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QEventLoop loop;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame &frame) {
        // Only the first valid frame is kept. Frames that arrive while the player is stopping
        // leave it unchanged.
        if (frame.isValid() && !g_frame.isValid()) {
            g_frame = frame;
            loop.quit();
        }
    });
    // Ends the wait after 20 seconds if no frame arrives. The stored frame is then still invalid,
    // and the function returns false.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(path));
    player.play();
    loop.exec();
    player.stop();
    return g_frame.isValid();
}

} // namespace

int main(int argc, char **argv)
{
    // Set before any Qt Multimedia object exists, because the backend is chosen when the module is
    // first used.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("fullhd.mp4"));
    const int rc = QProcess::execute(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
             QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
             QStringLiteral("-i"), QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=2"),
             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
             QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
             clip});
    // A missing or crashed ffmpeg gives a negative code and a failed encode a positive one, so any
    // value but 0 skips decoding.
    if (rc != 0 || !decodeOneFrame(clip)) {
        std::fprintf(stderr, "bench_audio_frameimage: could not make or decode a 1080p clip (is "
                             "ffmpeg installed?)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

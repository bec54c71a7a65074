// What streaming and recording cost on this machine, against FFmpeg's own command line with the
// same settings in the same run: the process's CPU (in % of one core) while it streams alone,
// records Record Program alone and does both (with and without the recording's separate
// tracks), at 720p30 and 1080p30, with the slides moving once a second and sound in the mix;
// how long a stream takes to be back on air after its receiver returns; and the memory while
// one destination is slow.
//
// The FFmpeg runs read the very pictures the stream sends (the program's slides, written to a
// raw file once) and encode them with the stream's and the recording's settings.

#include "audio/programaudiomix.h"
#include "recording/programrecorder.h"
#include "stream/core/streamcapacity.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/rtmpstreamoutput.h"
#include "stream/engine/streamcontroller.h"
#include "streampeers.h"
#include "support/enginefixture.h"
#include "support/residentmemory.h"
#include "support/tcpfaultproxy.h"
#include "support/temphome.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

using namespace qiv;

namespace {

constexpr int kSeconds = 10;

std::unique_ptr<test::EngineFixture> fixture;
std::unique_ptr<QTemporaryDir> folder;

RevozoruvEngine *engine()
{
    if (!fixture) {
        fixture = std::make_unique<test::EngineFixture>();
        fixture->engine()->runningOrder().append(
                test::textCue(QStringLiteral("Amazing grace how sweet the sound"), 8));
        fixture->engine()->live().goLive(0, 0);
        folder = std::make_unique<QTemporaryDir>();
    }
    return fixture->engine();
}

// Runs the event loop (asleep between events, so the wait itself costs nothing) until done or
// the time-out.
void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(50);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int bitrateFor(int height)
{
    return height >= 1080 ? 4500 : 2500;
}

void setSettings(int height)
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("%1p").arg(height));
    settings.setValue(QStringLiteral("stream/fps"), 30);
    settings.setValue(QStringLiteral("stream/bitrateKbps"), bitrateFor(height));
    settings.setValue(QStringLiteral("stream/audioSampleRate"), 48000);
    settings.setValue(QStringLiteral("stream/audioKbps"), 160);
    settings.setValue(QStringLiteral("recording/resolution"), QStringLiteral("match"));
    settings.setValue(QStringLiteral("recording/fps"), 30);
    settings.setValue(QStringLiteral("recording/codec"), QStringLiteral("h264"));
    settings.setValue(QStringLiteral("recording/folder"), folder->path());
    saveStreamVideoSettings(StreamVideoSettings());
}

// Sound in the program mix as a service has it (pink noise that comes and goes four times a
// second, like speech, at about -20 dBFS), delivered as the front-of-house tap delivers it:
// the audio encoders' work depends on what they are given.
class ServiceSound
{
public:
    ServiceSound()
        : m_thread([this] {
              std::vector<float> block(480 * 2);
              double b0 = 0, b1 = 0, b2 = 0;
              quint32 seed = 12345;
              qint64 n = 0;
              auto next = std::chrono::steady_clock::now();
              while (m_running) {
                  for (size_t i = 0; i < block.size(); i += 2, ++n) {
                      seed = seed * 1664525u + 1013904223u;
                      const double white = double(seed) / 4294967296.0 * 2 - 1;
                      b0 = 0.99765 * b0 + white * 0.0990460;
                      b1 = 0.96300 * b1 + white * 0.2965164;
                      b2 = 0.57000 * b2 + white * 1.0526913;
                      const double pink = (b0 + b1 + b2 + white * 0.1848) * 0.05;
                      const double envelope = 0.6 + 0.4 * std::sin(2 * M_PI * 4.0 * double(n) / 48000.0);
                      block[i] = block[i + 1] = float(pink * envelope);
                  }
                  ProgramAudioMix::instance()->queueSource("qiv.foh", SourceKind::ownSound,
                                                           block.data(), 2, 480, 48000);
                  next += std::chrono::milliseconds(10);
                  std::this_thread::sleep_until(next);
              }
          })
    {
    }
    ~ServiceSound()
    {
        m_running = false;
        m_thread.join();
    }

private:
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

// % of one core the process spends over kSeconds of the work, with the slides moving once a
// second on the GUI thread as an operator moves them and sound in the mix.
double measureOurs()
{
    ServiceSound sound;
    int slide = 0;
    QTimer slides;
    QObject::connect(&slides, &QTimer::timeout,
                     [&slide] { engine()->live().goLive(0, ++slide % 8); });
    slides.start(1000);
    waitFor([] { return false; }, 1000); // settle
    const double before = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    waitFor([] { return false; }, kSeconds * 1000);
    return (cpuSeconds(RUSAGE_SELF) - before) * 100.0 / (double(clock.elapsed()) / 1000.0);
}

// The program's eight slide pictures at 1920x1080, once, for FFmpeg to read at a picture a
// second (so it too sees the slides move once a second).
QString slidePictures(StreamController &stream)
{
    const QString path = QDir(folder->path()).filePath(QStringLiteral("slides.bgra"));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 8; ++i) {
        engine()->live().goLive(0, i);
        stream.refreshProgramLayers();
        const QImage frame = stream.takeProgramFrame(false).convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
        file.write(reinterpret_cast<const char *>(frame.constBits()), frame.sizeInBytes());
    }
    engine()->live().goLive(0, 0);
    return path;
}

QStringList ffmpegInput(const QString &slides)
{
    return {QStringLiteral("-v"),           QStringLiteral("error"),
            QStringLiteral("-y"),           QStringLiteral("-re"),          QStringLiteral("-f"),
            QStringLiteral("rawvideo"),     QStringLiteral("-pixel_format"),
            QStringLiteral("bgra"),         QStringLiteral("-video_size"),
            QStringLiteral("1920x1080"),    QStringLiteral("-framerate"),
            QStringLiteral("1"),            QStringLiteral("-stream_loop"),
            QStringLiteral("-1"),           QStringLiteral("-i"),
            slides,                         QStringLiteral("-f"),
            QStringLiteral("lavfi"),        QStringLiteral("-i"),
            // The same kind of sound as ServiceSound.
            QStringLiteral("anoisesrc=c=pink:r=48000:a=0.1,tremolo=f=4:d=0.4,"
                           "pan=stereo|c0=c0|c1=c0"),
            QStringLiteral("-t"),
            QString::number(kSeconds + 1),  QStringLiteral("-r"),
            QStringLiteral("30"),           QStringLiteral("-fps_mode"),
            // Thirty pictures a second as the stream sends them, whatever the container.
            QStringLiteral("cfr"),          QStringLiteral("-sws_flags"),
            QStringLiteral("bilinear"),     QStringLiteral("-s"),
            QString()};
}

// The stream's encoder settings: veryfast, zero latency, constant bitrate, a key frame every
// 2 s, high profile.
QStringList streamVideoArgs(int height)
{
    const QString rate = QStringLiteral("%1k").arg(bitrateFor(height));
    return {QStringLiteral("-c:v"),        QStringLiteral("libx264"),
            QStringLiteral("-preset"),     QStringLiteral("veryfast"),
            QStringLiteral("-tune"),       QStringLiteral("zerolatency"),
            QStringLiteral("-profile:v"),  QStringLiteral("high"),
            QStringLiteral("-b:v"),        rate,
            QStringLiteral("-minrate"),    rate,
            QStringLiteral("-maxrate"),    rate,
            QStringLiteral("-bufsize"),    rate,
            QStringLiteral("-x264-params"), QStringLiteral("nal-hrd=cbr"),
            QStringLiteral("-g"),          QStringLiteral("60"),
            QStringLiteral("-bf"),         QStringLiteral("0"),
            QStringLiteral("-pix_fmt"),    QStringLiteral("yuv420p")};
}

// Record Program's settings for a file of this size: veryfast, 8 or 12 Mb/s, fragments.
QStringList recordingVideoArgs(int height)
{
    const int kbps = height >= 1080 ? 12000 : 8000;
    return {QStringLiteral("-c:v"),     QStringLiteral("libx264"),
            QStringLiteral("-preset"),  QStringLiteral("veryfast"),
            QStringLiteral("-b:v"),     QStringLiteral("%1k").arg(kbps),
            QStringLiteral("-maxrate"), QStringLiteral("%1k").arg(kbps * 3 / 2),
            QStringLiteral("-bufsize"), QStringLiteral("%1k").arg(kbps * 2),
            QStringLiteral("-g"),       QStringLiteral("60"),
            QStringLiteral("-bf"),      QStringLiteral("0"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
}

// % of one core FFmpeg spends on the same work.
double measureFfmpeg(const QStringList &arguments)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    ffmpeg.waitForFinished(60000);
    return (cpuSeconds(RUSAGE_CHILDREN) - before) * 100.0 / (double(clock.elapsed()) / 1000.0);
}

QStringList ffmpegArgs(const QString &slides, int height, int mode)
{
    QStringList args = ffmpegInput(slides);
    args.last() = QStringLiteral("%1x%2").arg(height * 16 / 9).arg(height);
    const QString file = QDir(folder->path()).filePath(QStringLiteral("ffmpeg.mp4"));
    const QStringList fragments = {QStringLiteral("-movflags"),
                                   QStringLiteral("+frag_keyframe+empty_moov+default_base_moof"),
                                   QStringLiteral("-frag_duration"), QStringLiteral("1000000")};
    if (mode == 0) {
        args += streamVideoArgs(height);
        args += {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                 QStringLiteral("160k"), QStringLiteral("-f"), QStringLiteral("flv"),
                 QStringLiteral("/dev/null")};
    } else if (mode == 1) {
        args += recordingVideoArgs(height);
        args += {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                 QStringLiteral("128k")};
        args += fragments;
        args += {QStringLiteral("-y"), file};
    } else {
        // FFmpeg's own way to stream and record one encode: the tee muxer.
        args += streamVideoArgs(height);
        args += {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                 QStringLiteral("160k"), QStringLiteral("-map"), QStringLiteral("0:v"),
                 QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-f"),
                 QStringLiteral("tee"), QStringLiteral("-y"),
                 QStringLiteral("[f=flv]/dev/null|[f=mp4:movflags=+frag_keyframe+empty_moov+"
                                "default_base_moof]")
                         + file};
    }
    return args;
}

// Arg 0: the height (720, 1080); arg 1: 0 streaming alone, 1 Record Program alone, 2 both, 3 both
// with the recording's separate microphone and program tracks.
void cpuAgainstFfmpeg(benchmark::State &state)
{
    const int height = int(state.range(0));
    const int mode = int(state.range(1));
    engine();
    setSettings(height);
    QSettings().setValue(QStringLiteral("recording/multitrackAudio"), mode == 3);
    double ours = 0, ffmpeg = 0, streamAlone = 0, idle = 0;
    for (auto _ : state) {
        StreamController stream(engine());
        const QString slides = slidePictures(stream);
        // The program with its slides moving and nothing streamed or recorded: what the
        // stream and the recording add is measured above this.
        idle = measureOurs();
        if (mode != 1) {
            stream.goLive(QStringLiteral("/dev/null"));
            waitFor([&] { return stream.status() == StreamController::Status::Live; }, 20000);
            if (stream.status() != StreamController::Status::Live) {
                state.SkipWithError("the stream did not go live");
                return;
            }
        }
        if (mode >= 2)
            streamAlone = measureOurs();
        if (mode != 0 && !stream.startRecording()) {
            state.SkipWithError("the recording did not start");
            return;
        }
        ours = measureOurs();
        if (mode >= 2)
            state.counters["shares_encode"] = stream.recorder()->sharesStreamEncode() ? 1 : 0;
        if (mode != 0) {
            stream.stopRecording();
            waitFor([&] { return stream.recorder()->state() == RecordingState::Idle; }, 60000);
        }
        stream.stop();
        ffmpeg = measureFfmpeg(ffmpegArgs(slides, height, std::min(mode, 2)));
    }
    state.counters["ours_pct"] = ours;
    state.counters["idle_pct"] = idle;
    state.counters["ffmpeg_pct"] = ffmpeg;
    state.counters["ours_over_ffmpeg"] = ffmpeg > 0 ? ours / ffmpeg : 0;
    state.counters["added_over_ffmpeg"] = ffmpeg > 0 ? (ours - idle) / ffmpeg : 0;
    if (mode >= 2) {
        state.counters["stream_alone_pct"] = streamAlone;
        state.counters["both_over_stream"] = streamAlone > 0 ? ours / streamAlone : 0;
    }
}
BENCHMARK(cpuAgainstFfmpeg)
        ->ArgsProduct({{720, 1080}, {0, 1, 2, 3}})
        ->ArgNames({"height", "mode"})
        ->Iterations(1)
        ->Unit(benchmark::kSecond);

// Milliseconds from the receiver's return to the stream on air again, after ten seconds away
// (nginx-rtmp stopped and started on the same port); aim: within 3 s.
void reconnectAfterReceiverReturns(benchmark::State &state)
{
    std::vector<double> backMs;
    for (auto _ : state) {
        test::NginxRtmp nginx(QStringLiteral("bench_back"));
        if (!nginx.isRunning()) {
            state.SkipWithError("nginx did not start");
            return;
        }
        RtmpStreamOutput output;
        if (!output.start(test::smallStreamOptions({nginx.url(QStringLiteral("bench_back"))}, 2))) {
            state.SkipWithError("the stream did not start");
            return;
        }
        std::atomic<bool> running{true};
        std::thread feeder([&] {
            const auto began = std::chrono::steady_clock::now();
            std::vector<qint16> silence(1600 * 2, 0);
            for (int n = 0; running; ++n) {
                output.pushVideo(test::streamTestPicture(n), qint64(n) * 1000 / 30);
                output.pushAudio(silence.data(), 1600);
                std::this_thread::sleep_until(began + std::chrono::microseconds(33333) * (n + 1));
            }
        });
        QThread::msleep(2000);
        nginx.stop();
        QThread::msleep(10000);
        nginx.restart();
        QElapsedTimer clock;
        clock.start();
        while (output.destinationStatus().value(0).state != StreamDestinationState::live
               && clock.elapsed() < 60000)
            QThread::msleep(20);
        backMs.push_back(double(clock.elapsed()));
        running = false;
        feeder.join();
        output.stop();
    }
    double sum = 0, worst = 0;
    for (double ms : backMs) {
        sum += ms;
        worst = std::max(worst, ms);
    }
    state.counters["back_ms_mean"] = backMs.empty() ? 0 : sum / double(backMs.size());
    state.counters["back_ms_max"] = worst;
}
BENCHMARK(reconnectAfterReceiverReturns)->Iterations(3)->Unit(benchmark::kSecond);

// The process's memory while one of two destinations sits behind a line of about 1 Mb/s
// (a throttling proxy on loopback) under a 1080p30 stream of 4.5 Mb/s with dynamic bitrate, the
// slides moving once a second; args: the seconds it lasts, and dynamic bitrate on (1) or off
// (0). Growth is counted from the first minute on, once the slow destination's bitrate has come
// down; aim: bounded, at most 50 MB.
void memoryWithOneSlowDestination(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    engine();
    setSettings(1080);
    StreamVideoSettings video;
    video.dynamicBitrate = state.range(1) != 0;
    saveStreamVideoSettings(video);
    double startMb = 0, endMb = 0, peakMb = 0;
    int dropped = 0, lowered = 0;
    for (auto _ : state) {
        test::NginxRtmp nginx(QStringLiteral("bench_pair"));
        if (!nginx.isRunning()) {
            state.SkipWithError("nginx did not start");
            return;
        }
        test::TcpFaultProxy proxy(nginx.port());
        proxy.setThrottle(125000);
        StreamController stream(engine());
        StreamTarget direct, slow;
        direct.name = QStringLiteral("Direct");
        direct.url = nginx.url(QStringLiteral("bench_pair1"));
        slow.name = QStringLiteral("Slow");
        slow.url = nginx.url(QStringLiteral("bench_pair2"), proxy.port());
        stream.goLive(QList<StreamTarget>{direct, slow});
        waitFor([&] { return stream.status() == StreamController::Status::Live; }, 20000);
        if (stream.status() != StreamController::Status::Live) {
            state.SkipWithError("the stream did not go live");
            return;
        }
        int slide = 0;
        QTimer slides;
        QObject::connect(&slides, &QTimer::timeout,
                         [&slide] { engine()->live().goLive(0, ++slide % 8); });
        slides.start(1000);
        QElapsedTimer clock;
        clock.start();
        waitFor([] { return false; }, 60000);
        startMb = double(test::residentBytes()) / 1e6;
        peakMb = startMb;
        while (clock.elapsed() < qint64(seconds) * 1000) {
            waitFor([] { return false; }, 5000);
            peakMb = std::max(peakMb, double(test::residentBytes()) / 1e6);
            if (qEnvironmentVariableIsSet("QIV_BENCH_TRACE"))
                fprintf(stderr, "memory: %lld s %.1f MB\n", clock.elapsed() / 1000,
                        double(test::residentBytes()) / 1e6);
        }
        endMb = double(test::residentBytes()) / 1e6;
        const QList<StreamDestinationHealth> rows = stream.destinationHealth();
        if (rows.size() == 2) {
            dropped = rows.at(1).droppedFrames;
            lowered = rows.at(1).reducedKbps;
        }
        stream.stop();
    }
    state.counters["rss_after_1min_mb"] = startMb;
    state.counters["rss_end_mb"] = endMb;
    state.counters["rss_growth_mb"] = endMb - startMb;
    state.counters["rss_peak_growth_mb"] = peakMb - startMb;
    state.counters["slow_dropped_frames"] = dropped;
    state.counters["slow_kbps"] = lowered;
}
BENCHMARK(memoryWithOneSlowDestination)
        ->Args({600, 1})
        ->ArgNames({"seconds", "dynamic"})
        ->Iterations(1)
        ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    test::TempHome home;
    // The program's own media back end, as the tests use it.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("qiv-bench-streamcpu"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.reset();
    folder.reset();
    return 0;
}

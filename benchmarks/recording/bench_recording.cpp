// Recording speed: pictures per second written to a file, the wait of the audio path while
// pictures encode, how long stopping a long program recording holds the GUI thread, and the
// program-audio thread's work for a recording beside the stream.

#include "audio/programaudiomix.h"
#include "audio/programaudiooutput.h"
#include "recording/filerecordingoutput.h"
#include "recording/programrecorder.h"
#include "recording/segmentedrecordingoutput.h"
#include "support/threadcpu.h"

#include <benchmark/benchmark.h>

#include <QAudioFormat>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace qiv;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A few different pictures, so the encoder has motion to code.
std::vector<QImage> pictures(int width, int height)
{
    std::vector<QImage> result;
    for (int n = 0; n < 8; ++n) {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(10, 10, 40));
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, width, height);
        gradient.setColorAt(0, QColor::fromHsv(n * 40, 200, 220));
        gradient.setColorAt(1, QColor::fromHsv((n * 40 + 120) % 360, 200, 120));
        painter.fillRect(QRect(n * width / 16, height / 8, width / 2, height / 2), gradient);
        QFont font;
        font.setPixelSize(height / 10);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, height * 2 / 3, width, height / 3), Qt::AlignCenter,
                         QStringLiteral("Amazing grace, how sweet the sound %1").arg(n));
        result.push_back(picture);
    }
    return result;
}

RecordingEncoderConfig config(int height, RecordingCodec codec)
{
    RecordingSettings settings;
    settings.resolution = height >= 1080 ? 2 : 1;
    settings.codec = codec;
    return settings.encoderConfig(QStringLiteral("720p"));
}

// Args: height, codec. Reports pictures per second and the real-time factor at 30 fps.
void fileRecordingFrames(benchmark::State &state)
{
    const RecordingEncoderConfig cfg = config(int(state.range(0)), RecordingCodec(state.range(1)));
    const std::vector<QImage> source = pictures(cfg.width, cfg.height);
    const QString path = QDir(folder().path()).filePath(QStringLiteral("frames.") + cfg.containerSuffix());
    FileRecordingOutput output;
    QString error;
    if (!output.start(cfg, path, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    qint64 n = 0;
    for (auto _ : state) {
        output.pushVideo(source[size_t(n % qint64(source.size()))], n * 1000 / 30);
        ++n;
    }
    output.finish(nullptr);
    QFile::remove(path);
    state.SetItemsProcessed(n);
    state.counters["fps"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
    state.counters["realtime"] = benchmark::Counter(double(n) / 30.0, benchmark::Counter::kIsRate);
}
BENCHMARK(fileRecordingFrames)
    ->ArgNames({"height", "codec"})
    ->Args({720, int(RecordingCodec::H264)})
    ->Args({1080, int(RecordingCodec::H264)})
    ->Args({720, int(RecordingCodec::ProRes422)})
    ->Args({1080, int(RecordingCodec::ProRes422)})
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// pushAudio of 10 ms blocks from this thread while another thread encodes 1080p pictures as
// fast as it can into the same recording. Reports the 99th percentile of one call.
void pushAudioWhilePicturesEncode(benchmark::State &state)
{
    const RecordingEncoderConfig cfg = config(1080, RecordingCodec::H264);
    const std::vector<QImage> source = pictures(cfg.width, cfg.height);
    const QString path = QDir(folder().path()).filePath(QStringLiteral("audio.mp4"));
    SegmentedRecordingOutput output(RecordingSplit(), makeFileRecordingOutput);
    if (!output.start(cfg, path, nullptr)) {
        state.SkipWithError("the recording did not start");
        return;
    }
    std::atomic<bool> done = false;
    std::thread pump([&] {
        for (qint64 n = 0; !done; ++n)
            output.pushVideo(source[size_t(n % qint64(source.size()))], n * 1000 / 30);
    });
    std::vector<qint16> block(480 * 2);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = qint16(std::sin(double(i / 2) * 0.0576) * 10000);
    std::vector<double> waits;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        output.pushAudio(block.data(), 480);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        waits.push_back(ms);
        state.SetIterationTime(ms / 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    done = true;
    pump.join();
    output.finish(nullptr);
    QFile::remove(path);
    std::sort(waits.begin(), waits.end());
    state.counters["p99_ms"] = waits[std::min(waits.size() - 1, waits.size() * 99 / 100)];
    state.counters["max_ms"] = waits.back();
}
BENCHMARK(pushAudioWhilePicturesEncode)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

// ProgramRecorder::stop on this (GUI) thread after QIV_BENCH_RECORD_SECONDS (default 60) of
// 1080p H.264 pictures and sound.
// The stream controller's side of the mix for a recording: each block as 16-bit stereo to the
// recording, the separate tracks too when it has them.
class RecordingSound : public ProgramAudioOutput
{
public:
    RecordingSound(SegmentedRecordingOutput &output, bool tracks)
        : m_output(output)
        , m_tracks(tracks)
    { }
    void pushProgramAudio(const float *left, const float *right, int frames) override
    {
        interleave(left, right, frames, m_program);
        m_output.pushAudio(m_program.data(), frames);
    }
    bool wantsProgramTracks() override { return m_tracks; }
    void pushProgramTracks(const float *micLeft, const float *micRight, const float *progLeft,
                           const float *progRight, int frames) override
    {
        interleave(micLeft, micRight, frames, m_microphone);
        interleave(progLeft, progRight, frames, m_application);
        m_output.pushTrackAudio(m_microphone.data(), m_application.data(), frames);
    }

private:
    static void interleave(const float *left, const float *right, int frames,
                           std::vector<qint16> &out)
    {
        out.resize(size_t(frames) * 2);
        for (int i = 0; i < frames; ++i) {
            out[size_t(i) * 2] = qint16(lroundf(std::clamp(left[i], -1.0f, 1.0f) * 32767.0f));
            out[size_t(i) * 2 + 1] = qint16(lroundf(std::clamp(right[i], -1.0f, 1.0f) * 32767.0f));
        }
    }
    SegmentedRecordingOutput &m_output;
    bool m_tracks;
    std::vector<qint16> m_program, m_microphone, m_application;
};

// 10 s of the program-audio thread (1,000 blocks of 10 ms) with a microphone and two sources
// of the program's own sound, delivering to a program recording (720p H.264, pictures pushed
// from another thread as the pump does). Arg: separate tracks off (0) or on (1). "cpu_ms" is
// the mixing thread's CPU time per 10 s of sound: tracks on against off is what the separate
// tracks cost that thread.
void programSoundOnTheMixThread(benchmark::State &state)
{
    const bool tracks = state.range(0) != 0;
    const RecordingEncoderConfig cfg = config(720, RecordingCodec::H264);
    const std::vector<QImage> source = pictures(cfg.width, cfg.height);
    QAudioFormat input;
    input.setSampleFormat(QAudioFormat::Int16);
    input.setChannelCount(2);
    input.setSampleRate(48000);
    std::vector<qint16> speech(480 * 2);
    std::vector<float> music(480 * 2);
    double cpu = 0;
    for (auto _ : state) {
        const QString path = QDir(folder().path()).filePath(QStringLiteral("sound.mp4"));
        SegmentedRecordingOutput output(RecordingSplit(), makeFileRecordingOutput);
        output.setSeparateTracks(tracks);
        if (!output.start(cfg, path, nullptr)) {
            state.SkipWithError("the recording did not start");
            return;
        }
        ProgramAudioMix mix;
        mix.updateSettings([](ProgramAudioSettings &s) { s.inputOn = true; });
        mix.setOutput("stream", std::make_shared<RecordingSound>(output, tracks), 1);
        mix.beginClock(0);
        std::atomic<bool> done = false;
        std::thread pump([&] {
            for (qint64 n = 0; !done; ++n) {
                output.pushVideo(source[size_t(n % qint64(source.size()))], n * 1000 / 30);
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
        });
        const double start = test::threadCpuSeconds();
        for (int b = 0; b < 1000; ++b) {
            for (int i = 0; i < 480; ++i) {
                const double t = double(b * 480 + i) / 48000.0;
                speech[size_t(i) * 2] = speech[size_t(i) * 2 + 1]
                        = qint16(8000 * std::sin(2 * M_PI * 180 * t) * (0.6 + 0.4 * std::sin(t)));
                music[size_t(i) * 2] = float(0.3 * std::sin(2 * M_PI * 440 * t));
                music[size_t(i) * 2 + 1] = float(0.3 * std::sin(2 * M_PI * 660 * t));
            }
            mix.pushSource("input", SourceKind::input,
                           reinterpret_cast<const char *>(speech.data()), qint64(speech.size() * 2),
                           input);
            mix.queueSource("qiv.foh", SourceKind::ownSound, music.data(), 2, 480, 48000);
            mix.queueSource("qiv.video", SourceKind::ownSound, music.data(), 2, 480, 48000);
            mix.mixBlock(double(b + 1) * 0.01);
        }
        cpu += test::threadCpuSeconds() - start;
        done = true;
        pump.join();
        mix.setOutput("stream", nullptr, 1);
        output.finish(nullptr);
        QFile::remove(path);
    }
    state.counters["cpu_ms"] = cpu * 1000 / double(state.iterations());
}
BENCHMARK(programSoundOnTheMixThread)
        ->ArgName("tracks")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);

void programRecorderStop(benchmark::State &state)
{
    const int seconds = qEnvironmentVariableIntValue("QIV_BENCH_RECORD_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("QIV_BENCH_RECORD_SECONDS")
                            : 60;
    const RecordingEncoderConfig cfg = config(1080, RecordingCodec::H264);
    const std::vector<QImage> source = pictures(cfg.width, cfg.height);
    QSettings().setValue(QStringLiteral("recording/folder"), folder().path());
    for (auto _ : state) {
        std::atomic<qint64> n = 0;
        ProgramRecorder recorder([&](bool) { return source[size_t(n++ % qint64(source.size()))]; });
        if (!recorder.start(QStringLiteral("Benchmark"), cfg)) {
            state.SkipWithError("the recording did not start");
            return;
        }
        // Sound at its real rate, 10 ms at a time, as the program mix delivers it.
        std::vector<qint16> block(480 * 2, 0);
        QElapsedTimer running;
        running.start();
        qint64 audioMs = 0;
        while (running.elapsed() < seconds * 1000) {
            for (; audioMs < running.elapsed(); audioMs += 10)
                recorder.pushProgramAudio(block.data(), 480);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        QSignalSpy finished(&recorder, &ProgramRecorder::finished);
        QElapsedTimer timer;
        timer.start();
        recorder.stop();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        finished.wait(120000);
        state.counters["pictures"] = double(n);
        for (const QString &part : recorder.lastParts())
            QFile::remove(part);
    }
}
BENCHMARK(programRecorderStop)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    // Settings of this run stay in its temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder().path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The cloud back-end's work per capture chunk: one 10 ms chunk of 48 kHz stereo float turned
// into the 16 kHz copy and into 16-bit mono at the capture rate, and sent over a WebSocket.
#include "speech/deepgramtranscriber.h"
#include "speech/monoconverter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtEndian>

#include <cmath>
#include <vector>

using namespace qiv;

namespace {

void BM_ChunkBothWaysAndSent(benchmark::State &state)
{
    QWebSocketServer server(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    server.listen(QHostAddress::LocalHost);
    QWebSocket *peer = nullptr;
    // Runs only while events are processed, so peer stays null until the wait loop below has
    // turned.
    QObject::connect(&server, &QWebSocketServer::newConnection,
                     [&] { peer = server.nextPendingConnection(); });
    QWebSocket client;
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort())));
    QElapsedTimer wait;
    wait.start();
    // Both ends of the socket live on this thread, so the handshake advances only through
    // processEvents. The loop wants the client connected and the server's end accepted, and gives
    // up after 5 s.
    while ((client.state() != QAbstractSocket::ConnectedState || !peer) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!peer) {
        state.SkipWithError("no loopback WebSocket");
        return;
    }
    std::vector<float> stereo(480 * 2);
    for (size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = 0.3f * std::sin(float(i) * 0.01f);
    const QByteArray chunk(reinterpret_cast<const char *>(stereo.data()),
                           qsizetype(stereo.size() * sizeof(float)));
    MonoConverter converter;
    // These buffers are kept across iterations, so their storage is reused once the first chunk
    // has sized them.
    std::vector<int16_t> mono;
    std::vector<float> scratch;
    QByteArray bytes;
    int sent = 0;
    for (auto _ : state) {
        std::vector<float> captured
                = converter.convert(chunk, 48000, 2, QAudioFormat::Float, ChannelList{0});
        benchmark::DoNotOptimize(captured.data());
        DeepgramTranscriber::toStreamSamples(chunk, QAudioFormat::Float, 2, ChannelList{0}, &mono,
                                             &scratch);
        // Two bytes per sample: 480 mono samples make a 960-byte message.
        bytes.resize(qsizetype(mono.size() * 2));
        auto *out = reinterpret_cast<uchar *>(bytes.data());
        for (size_t i = 0; i < mono.size(); ++i)
            qToLittleEndian<qint16>(mono[i], out + i * 2);
        client.sendBinaryMessage(bytes);
        // The timed loop never returns to the event loop, so queued socket work would pile up.
        // Every 64th chunk (61440 bytes of samples since the last time) it is let through with the
        // clock stopped.
        if (++sent % 64 == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    // Counted in capture frames: dividing the rate by 48000 gives how many times faster than real
    // time it runs.
    state.SetItemsProcessed(state.iterations() * 480);
}
BENCHMARK(BM_ChunkBothWaysAndSent)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the benchmark opens its sockets and processes events.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

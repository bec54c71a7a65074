// Installing a 2 GiB extras file from the local HTTP fake: the download must go
// to disk as it arrives, so resident memory stays nearly flat. A 500 MB speech model
// from a fake on its own thread: the GUI thread's longest stall, and memory, while it
// arrives and its digest is checked.

#include "cloud/accountsignin.h"
#include "cloud/extrasmanager.h"
#include "support/accounttoken.h"
#include "support/fakehttpserver.h"
#include "support/fakeservices.h"
#include "support/temphome.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSemaphore>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace qiv;

namespace {

// Both benchmarks run ExtrasManager once against a fake HTTP source: they call install(), spin a
// nested QEventLoop while the file arrives, check its size on disk and empty the extras folder.
// The first signs in and fetches a manifest from a fake made on its own thread. The second needs
// neither, because its package list is written into the settings, with the size and SHA-1 of a
// model worked out beforehand. Memory comes from residentBytes(), sampled on progress signals in
// the first and on a timer in the second.
constexpr qint64 kFileBytes = qint64(2) * 1024 * 1024 * 1024;

// The second field of statm counts resident pages, so it is multiplied by the page size: 25600
// pages of 4096 bytes are 100 MiB. If the file can't be opened or parsed the result is 0, not an
// error.
long residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

void installTwoGiB(benchmark::State &state)
{
    qiv::test::FakeServices services;
    if (!services.isListening()) {
        state.SkipWithError("no loopback port");
        return;
    }
    qiv::test::FakeHttpServer &fake = services.fake();
    AccountSignIn::instance().signIn(qiv::test::freshAccountToken());
    fake.route("GET", "/v1/extras/manifest",
               qiv::test::FakeResponse::json(
                       QStringLiteral(R"({"packages":[{"id":"runtime-big","category":"Runtime",)"
                                      R"("files":[{"url":"%1/big.bin","path":"big.bin"}]}]})")
                               .arg(fake.origin())
                               .toUtf8()));
    qiv::test::FakeResponse big;
    big.generatedLength = kFileBytes;
    // The body is made on demand, so the server never holds 2 GiB that would count in this
    // process's own resident memory. Each call fills its buffer with one letter, chosen by the MiB
    // its offset lies in: offset 27 MiB gives 27 % 26 = 1, a 'b'.
    big.generator = [](qint64 offset, char *buffer, qint64 length) {
        std::memset(buffer, int('a' + (offset / (1 << 20)) % 26), size_t(length));
    };
    fake.route("GET", "/big.bin", big);

    for (auto _ : state) {
        ExtrasManager manager(nullptr);
        QEventLoop loop;
        QObject::connect(&manager, &ExtrasManager::stateChanged, &loop, &QEventLoop::quit);
        manager.refreshManifest();
        loop.exec();

        // Read after the manifest exchange, so the growth counts only what the installation adds.
        const long before = residentBytes();
        long peak = before;
        bool ok = false;
        QObject::connect(&manager, &ExtrasManager::progress, &manager,
                         [&peak] { peak = std::max(peak, residentBytes()); });
        QObject::connect(&manager, &ExtrasManager::finished, &loop,
                         [&](const QString &, bool success, const QString &) {
                             ok = success;
                             loop.quit();
                         });
        QElapsedTimer timer;
        timer.start();
        manager.install(QStringLiteral("runtime-big"));
        loop.exec();
        const double seconds = double(timer.elapsed()) / 1000.0;
        const QString path = ExtrasManager::extrasFolder() + QStringLiteral("/runtime-big/big.bin");
        // Success alone is not enough: a file cut short fails here too.
        if (!ok || QFileInfo(path).size() != kFileBytes)
            state.SkipWithError("the installation failed");
        state.counters["peakGrowthMiB"] = double(peak - before) / (1024.0 * 1024.0);
        // Binary megabytes: 2048 MiB in 16 s gives 128. The 500 MB benchmark reports decimal ones
        // instead.
        state.counters["MiBps"] = double(kFileBytes) / (1024.0 * 1024.0) / seconds;
        QDir(ExtrasManager::extrasFolder()).removeRecursively();
    }
}
BENCHMARK(installTwoGiB)->Unit(benchmark::kSecond)->Iterations(1);

constexpr qint64 kModelBytes = qint64(500) * 1000 * 1000;

// Each byte depends only on its absolute position, so the hashing loop and the server get the same
// content however they cut it into chunks. Position 1 gives 2654435761 >> 13 = 324027, whose low
// byte is 187. The product is 64-bit, and at 500 million it stays near 1.3e18, well inside qint64.
void fillModel(qint64 offset, char *buffer, qint64 length)
{
    for (qint64 i = 0; i < length; ++i)
        buffer[i] = char(((offset + i) * 2654435761u) >> 13);
}

// The fake answers from a thread of its own, so that what the GUI thread does is the client's.
class ServerThread : public QThread
{
public:
    void run() override
    {
        // Made inside run(), so that the server belongs to this thread and is destroyed on it when
        // exec() returns.
        qiv::test::FakeHttpServer server;
        if (server.listen()) {
            qiv::test::FakeResponse model;
            model.generatedLength = kModelBytes;
            model.generator = fillModel;
            server.route("GET", "/ggml-bench.bin", model);
            origin = server.origin();
        }
        // Released whether or not listen() succeeded, so the waiting thread can't hang; an empty
        // origin tells it of the failure. As origin is written before the release, it can be read
        // after acquire() without a lock.
        ready.release();
        exec();
    }
    QString origin;
    QSemaphore ready;
};

void installModel500MB(benchmark::State &state)
{
    qiv::test::TempHome home;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    // Hashes the model a MiB at a time, never holding it whole, and before any timing starts. The
    // last chunk is shorter: 476 full ones cover 499,122,176 bytes, leaving 877,824.
    for (qint64 at = 0; at < kModelBytes; at += chunk.size()) {
        const qint64 length = std::min<qint64>(chunk.size(), kModelBytes - at);
        fillModel(at, chunk.data(), length);
        hash.addData(QByteArrayView(chunk.constData(), length));
    }
    ServerThread server;
    server.start();
    server.ready.acquire();
    if (server.origin.isEmpty()) {
        state.SkipWithError("no loopback port");
        return;
    }
    // The digest has to come from the same fillModel() that the server uses, or the downloaded
    // file would not match its catalogue entry.
    QSettings().setValue(
            QStringLiteral("app/extrasModelCatalogue"),
            QStringLiteral(R"({"packages":[{"id":"whisper-bench","category":"Detection Models",)"
                           R"("files":[{"url":"%1/ggml-bench.bin","path":"ggml-bench.bin",)"
                           R"("sizeBytes":%2,"sha1":"%3"}]}]})")
                    .arg(server.origin)
                    .arg(kModelBytes)
                    .arg(QString::fromLatin1(hash.result().toHex())));

    for (auto _ : state) {
        ExtrasManager manager(nullptr);
        QEventLoop loop;
        const long before = residentBytes();
        long peak = before;
        bool ok = false;
        QObject::connect(&manager, &ExtrasManager::finished, &loop,
                         [&](const QString &, bool success, const QString &) {
                             ok = success;
                             loop.quit();
                         });
        // A 1 ms tick on the GUI thread: the longest gap between two is the longest stall.
        QElapsedTimer sinceTick;
        qint64 longestNs = 0;
        QElapsedTimer timer;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        // The gap includes the timer's own 1 ms interval, so an idle loop shows about 1 ms rather
        // than 0. A tick arriving 40 ms after the last one raises longestStallMs to 40.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
            sinceTick.restart();
            peak = std::max(peak, residentBytes());
        });
        timer.start();
        // Started ahead of install(), so work that call does before returning to the event loop
        // counts in the first gap.
        sinceTick.start();
        tick.start();
        manager.install(QStringLiteral("whisper-bench"));
        loop.exec();
        tick.stop();
        const double seconds = double(timer.elapsed()) / 1000.0;
        const QString path
                = ExtrasManager::extrasFolder() + QStringLiteral("/whisper-bench/ggml-bench.bin");
        if (!ok || QFileInfo(path).size() != kModelBytes)
            state.SkipWithError("the installation failed");
        state.counters["longestStallMs"] = double(longestNs) / 1e6;
        state.counters["peakGrowthMiB"] = double(peak - before) / (1024.0 * 1024.0);
        state.counters["MBps"] = double(kModelBytes) / 1e6 / seconds;
        QDir(ExtrasManager::extrasFolder()).removeRecursively();
    }
    // quit() ends the thread's exec(), and wait() holds until run() has returned, as a QThread
    // must not be destroyed while running.
    server.quit();
    server.wait();
}
BENCHMARK(installModel500MB)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The event loops, timers and sockets of the benchmarks need the application object to exist
    // first.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

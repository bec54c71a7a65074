// A 1 GiB stock download from the local Pixabay-protocol fake: the file goes to
// disk as it arrives, so resident memory grows by under 64 MiB.

#include "media/stock/stockmediaclient.h"
#include "support/fakehttpserver.h"
#include "support/temphome.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace qiv;

namespace {

// The first factor is 64-bit so that the whole product is. It comes to 1,073,741,824, and doubling
// it would no longer fit a 32-bit int.
constexpr qint64 kFileBytes = qint64(1) * 1024 * 1024 * 1024;

// Reads the first two fields of /proc/self/statm, total and resident size in pages, and converts
// the second to bytes: 5,000 pages of 4,096 bytes give 20,480,000. If the file can't be opened or
// parsed the result is 0.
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

// Client and fake server live in this one process, so the memory sampled here includes both sides
// of the transfer.
void downloadOneGiB(benchmark::State &state)
{
    qiv::test::TempHome home;
    qiv::test::FakeHttpServer fake;
    if (!fake.listen()) {
        state.SkipWithError("no loopback port");
        return;
    }
    qiv::test::FakeResponse big;
    // The body is described by a length and a generator, so the benchmark never builds a 1 GiB
    // buffer that would swamp the measurement.
    big.generatedLength = kFileBytes;
    big.generator = [](qint64 offset, char *buffer, qint64 length) {
        // The letter depends on the MiB in which the piece starts: offset 0 gives a, and an offset
        // of 27 MiB gives 27 % 26 = 1, so b. The whole piece gets that one letter.
        std::memset(buffer, int('a' + (offset / (1 << 20)) % 26), size_t(length));
    };
    fake.route("GET", "/download/clip.mp4", big);
    QTemporaryDir target;

    for (auto _ : state) {
        StockMediaClient client(nullptr);
        QEventLoop loop;
        bool ok = false;
        // Success sets the flag before leaving the loop, while a failure only leaves it, so ok
        // tells the two apart after exec().
        QObject::connect(&client, &StockMediaClient::downloaded, &loop, [&] {
            ok = true;
            loop.quit();
        });
        QObject::connect(&client, &StockMediaClient::failed, &loop, &QEventLoop::quit);
        const long before = residentBytes();
        long peak = before;
        QTimer sampler;
        // The sampler runs on the same event loop as the download, every 20 ms. The extra reading
        // after exec() covers growth since the last tick.
        QObject::connect(&sampler, &QTimer::timeout, [&peak] { peak = std::max(peak, residentBytes()); });
        sampler.start(20);
        const QString path = target.filePath(QStringLiteral("clip.mp4"));
        QElapsedTimer timer;
        timer.start();
        client.download(fake.origin() + QStringLiteral("/download/clip.mp4"), path);
        loop.exec();
        peak = std::max(peak, residentBytes());
        const double seconds = double(timer.elapsed()) / 1000.0;
        // The signal alone is not enough: the file on disk must also have the full length.
        if (!ok || QFileInfo(path).size() != kFileBytes)
            state.SkipWithError("the download failed");
        state.counters["peakGrowthMiB"] = double(peak - before) / (1024.0 * 1024.0);
        state.counters["MiBps"] = double(kFileBytes) / (1024.0 * 1024.0) / seconds;
        // Gives the 1 GiB back and makes sure another round would start without the file.
        QFile::remove(path);
    }
}
BENCHMARK(downloadOneGiB)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Orrelby"));
    app.setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Installing a 2 GiB extras file from the local HTTP fake: the download must go
// to disk as it arrives, so resident memory stays nearly flat.

#include "cloud/accountsignin.h"
#include "cloud/extrasmanager.h"
#include "support/accounttoken.h"
#include "support/fakeservices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace qiv;

namespace {

constexpr qint64 kFileBytes = qint64(2) * 1024 * 1024 * 1024;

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
        if (!ok || QFileInfo(path).size() != kFileBytes)
            state.SkipWithError("the installation failed");
        state.counters["peakGrowthMiB"] = double(peak - before) / (1024.0 * 1024.0);
        state.counters["MiBps"] = double(kFileBytes) / (1024.0 * 1024.0) / seconds;
        QDir(ExtrasManager::extrasFolder()).removeRecursively();
    }
}
BENCHMARK(installTwoGiB)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

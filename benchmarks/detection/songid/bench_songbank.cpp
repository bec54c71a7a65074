// Song Bank matching of an 8 s room window against a full bank.
//
// The bank holds one recording fingerprinted from generated audio and, beside
// it, entries whose postings are drawn at random with the landmark count of a
// real 4-minute recording (fingerprinting 1,024 recordings for every run would
// take many minutes). It is written once as a bank file in the build folder and
// loaded from there. QIV_BENCH_SONGBANK_ENTRIES changes the entry count (the most a bank holds, 1,024).

#include "detection/songid/songbank.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <numbers>

using namespace qiv;

namespace {

// A melody of quarter-second notes with an overtone, at 8 kHz.
std::vector<float> melody(quint32 seed, double seconds)
{
    QRandomGenerator random(seed);
    std::vector<float> out(size_t(seconds * 8000));
    double f = 220;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % 2000 == 0)
            f = 220.0 * std::pow(2.0, random.bounded(30) / 12.0);
        const double t = double(i) / 8000;
        out[i] = float(0.4 * std::sin(2 * std::numbers::pi * f * t) + 0.2 * std::sin(2 * std::numbers::pi * 3 * f * t));
    }
    return out;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

struct Fixture
{
    SongBank bank;
    std::vector<float> window;
};

Fixture &fixture()
{
    static Fixture f = [] {
        Fixture made;
        const long atStart = residentKb();
        const int entries = qEnvironmentVariableIntValue("QIV_BENCH_SONGBANK_ENTRIES") > 0
                                    ? qEnvironmentVariableIntValue("QIV_BENCH_SONGBANK_ENTRIES")
                                    : SongBank::maxEntries;
        const QString path = QStringLiteral("songbank-bench-%1.qivbank").arg(entries);
        const std::vector<float> recording = melody(7, 240);
        made.window.assign(recording.begin() + 100 * 8000, recording.begin() + 108 * 8000);

        QElapsedTimer timer;
        timer.start();
        SongBank probe;
        probe.addRecording(QStringLiteral("real"), QStringLiteral("Real"), {}, QStringLiteral("/real"), recording, 8000);
        std::printf("one 4-minute enrolment: %lld ms, %d landmarks\n", timer.elapsed(),
                    probe.entries.first().landmarkCount);

        if (!QFile::exists(path)) {
            SongBank bank = probe;
            const qint32 count = probe.entries.first().landmarkCount;
            QRandomGenerator random(1);
            for (int e = 1; e < entries; ++e) {
                bank.entries.append({QString::number(e), QStringLiteral("Song %1").arg(e), {}, {}, 240, count});
                for (qint32 l = 0; l < count; ++l)
                    bank.index[random.bounded(1u << 22)].append(quint32(e) << 22 | random.bounded(7500u));
            }
            bank.save(path);
        }
        timer.restart();
        made.bank.load(path);
        std::printf("bank of %lld entries: load %lld ms, about %ld MB resident\n",
                    qlonglong(made.bank.entries.size()), timer.elapsed(), (residentKb() - atStart) / 1024);
        return made;
    }();
    return f;
}

void matchWindow(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const SongBankMatch m = f.bank.match(f.window, 8000);
        benchmark::DoNotOptimize(m);
        if (m.title != QLatin1String("Real"))
            state.SkipWithError("the window did not match its recording");
    }
}
BENCHMARK(matchWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Measures SingleInstance::decodeRequest on a list of 500 file paths, serialised once before the
 * timed loop.
 */
#include "shell/singleinstance.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <benchmark/benchmark.h>

// Parsing a full request at the limits stays far below a frame.
static void decodeLargestRequest(benchmark::State &state)
{
    QStringList items;
    for (int i = 0; i < 500; ++i)
        items << QStringLiteral(
                         "/home/operator/Documents/Sunday service/songs/Song number %1.qivsong")
                         .arg(i);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << items;
    }
    for (auto _ : state) {
        // A new list on each pass keeps earlier results and their storage out of the measurement.
        QStringList decoded;
        benchmark::DoNotOptimize(qiv::SingleInstance::decodeRequest(bytes, &decoded));
    }
    // Adds throughput in bytes per second to the report.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeLargestRequest);

BENCHMARK_MAIN();

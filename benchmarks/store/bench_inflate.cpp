// Inflating a 100 MB deflated archive: our extractor and decoder against zlib
// and Info-ZIP's `unzip -t` on the same data, in the same run.
#include "store/crc32.h"
#include "store/rawinflater.h"
#include "store/zipextractor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

using namespace qiv;

namespace {

// Builds one ZIP archive in memory and on disk, then times five ways of reading it back.
// makePlain() gives the data, rawDeflate() packs it, and the Fixture constructor wraps the result
// in ZIP records by hand. The benchmarks share that one Fixture through fixture(), so they work on
// the same bytes. The in-memory ones read the bare deflate stream; the other two read the archive
// file. Each ends in done(), which turns its iterations into a byte rate.
constexpr qsizetype plainSize = 100 * 1024 * 1024;

QByteArray makePlain()
{
    static const char *words[]
            = {"grace", "amazing", "how",  "sweet", "the",   "sound", "that", "saved",
               "a",     "wretch",  "like", "me",    "Lord",  "I",     "lift", "your",
               "name",  "on",      "high", "\n",    "Verse", "Chorus"};
    // The fixed seed makes the data the same in every run, so that results can be compared between
    // runs.
    std::mt19937 rng(1951);
    QByteArray out;
    out.reserve(plainSize);
    while (out.size() < plainSize) {
        // One turn in 50 adds 2000 random bytes, against about 240 bytes of words in those 50
        // turns, so roughly nine tenths of the data hardly compresses.
        if (rng() % 50 == 0) {
            // Some incompressible runs, as pictures inside packages are.
            for (int i = 0; i < 2000; ++i)
                out.append(char(rng()));
        }
        out.append(words[rng() % std::size(words)]);
        out.append(' ');
    }
    // The last turn can overshoot by a random run and a word; the cut makes the size exact.
    out.truncate(plainSize);
    return out;
}

QByteArray rawDeflate(const QByteArray &plain)
{
    z_stream z{};
    // Negative window bits give a raw deflate stream without zlib's header and trailer, which is
    // the form a ZIP entry holds.
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // With room for deflateBound() bytes, the single Z_FINISH call below can take the whole input.
    QByteArray out(qsizetype(deflateBound(&z, uLong(plain.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// Appends the low bytes of v, lowest first, as ZIP fields are stored: 0x04034B50 in 4 bytes
// becomes 50 4B 03 04.
void put(QByteArray &out, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The members are initialised in the order they are declared: compressed and crc read plain, and
// archive needs dir, so they must stay in this order. The archive goes away with dir.
struct Fixture
{
    QTemporaryDir dir;
    QByteArray plain = makePlain();
    QByteArray compressed = rawDeflate(plain);
    quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef *>(plain.constData()), uInt(plain.size())));
    QString archive = dir.filePath(QStringLiteral("big.zip"));

    Fixture()
    {
        const QByteArray name("big.bin");
        QByteArray local;
        put(local, 0x04034B50, 4);
        put(local, 20, 2);
        put(local, 0x0800, 2);
        put(local, 8, 2);
        put(local, 0, 4);
        put(local, crc, 4);
        put(local, quint32(compressed.size()), 4);
        put(local, quint32(plain.size()), 4);
        put(local, quint32(name.size()), 2);
        put(local, 0, 2);
        local.append(name);
        QByteArray central;
        put(central, 0x02014B50, 4);
        put(central, 20, 2);
        put(central, 20, 2);
        put(central, 0x0800, 2);
        put(central, 8, 2);
        put(central, 0, 4);
        put(central, crc, 4);
        put(central, quint32(compressed.size()), 4);
        put(central, quint32(plain.size()), 4);
        put(central, quint32(name.size()), 2);
        put(central, 0, 2 + 2 + 2 + 2);
        put(central, 0, 4);
        // The only entry starts at the beginning of the file, so its local header's offset is 0.
        put(central, 0, 4);
        central.append(name);
        QByteArray end;
        put(end, 0x06054B50, 4);
        put(end, 0, 4);
        put(end, 1, 2);
        put(end, 1, 2);
        put(end, quint32(central.size()), 4);
        // The central directory's offset is the length of what the write below puts before it: the
        // local header and the packed data.
        put(end, quint32(local.size() + compressed.size()), 4);
        put(end, 0, 2);
        QFile f(archive);
        f.open(QIODevice::WriteOnly);
        f.write(local + compressed + central + end);
    }
};

// The Fixture is built on the first call. The benchmarks call this before their timed loops, so
// making the data is not measured.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Counts unpacked bytes, not packed ones, so the rates can be set side by side.
void done(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * fixture().plain.size());
}

void BM_ZlibInflate(benchmark::State &state)
{
    Fixture &f = fixture();
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        z_stream z{};
        inflateInit2(&z, -15);
        z.next_in = reinterpret_cast<Bytef *>(f.compressed.data());
        z.avail_in = uInt(f.compressed.size());
        uLong crc = crc32(0, nullptr, 0);
        int rc = Z_OK;
        // Runs until the stream ends or inflate() reports an error; input that stops short also
        // ends it, as inflate() then returns something other than Z_OK.
        while (rc == Z_OK) {
            z.next_out = reinterpret_cast<Bytef *>(chunk.data());
            z.avail_out = uInt(chunk.size());
            rc = inflate(&z, Z_NO_FLUSH);
            // Only the part of the chunk that was filled counts: its size less what avail_out has
            // left.
            crc = crc32(crc, reinterpret_cast<Bytef *>(chunk.data()),
                        uInt(chunk.size()) - z.avail_out);
        }
        inflateEnd(&z);
        // A raw stream carries no checksum, so wrong output shows only in the comparison with the
        // fixture's CRC.
        if (rc != Z_STREAM_END || crc != f.crc)
            state.SkipWithError("zlib failed");
    }
    done(state);
}

// The same work as BM_ZlibInflate, with the checksum updated in the callback as the data arrives.
void BM_RawInflater(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        Crc32 crc;
        RawInflater inflater(
                f.compressed,
                [&crc](const char *data, qsizetype size) {
                    crc.update(data, size);
                    return true;
                },
                quint64(f.plain.size()));
        if (inflater.run() != RawInflater::Status::Done || crc.value() != f.crc)
            state.SkipWithError("inflate failed");
    }
    done(state);
}

// Discards the output, so the gap to BM_RawInflater shows what the checksum costs.
void BM_RawInflaterNoCrc(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        RawInflater inflater(
                f.compressed, [](const char *, qsizetype) { return true; },
                quint64(f.plain.size()));
        if (inflater.run() != RawInflater::Status::Done)
            state.SkipWithError("inflate failed");
    }
    done(state);
}

void BM_ExtractZip(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // A new folder for each iteration, removed at the end of the loop body, so the outputs do
        // not pile up. Making and removing it is part of the measured time.
        QTemporaryDir target(f.dir.filePath(QStringLiteral("out-XXXXXX")));
        QString error;
        if (!extractZip(f.archive, target.path(), &error))
            state.SkipWithError(qPrintable(error));
    }
    done(state);
}

void BM_UnzipTest(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // The time includes starting the process. execute() returns a negative number if unzip
        // can't be started, so a missing tool is reported as an error and not as a fast run.
        if (QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tqq"), f.archive}) != 0)
            state.SkipWithError("unzip -t failed");
    }
    done(state);
}

} // namespace

// Wall-clock time is needed for a fair comparison: the work of unzip happens in a child process,
// whose CPU time is not counted as this one's.
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawInflater)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawInflaterNoCrc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtractZip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipTest)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();

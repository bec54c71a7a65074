// Reading a 500 MB service package that is refused: beside a 500 MiB video stored
// unpacked (a sparse file here, so that making it writes little), an entry of zeros packed
// far tighter than any real file that claims 1.5 GB. Goal: refused, with nothing left in
// the temporary folder, in under 1 s.

#include "store/documenterror.h"
#include "store/qivpackage.h"
#include "support/zipfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace qiv;
namespace zip = qiv::test::zip;

namespace {

// Writes a ZIP package by hand and times how long extractPackage() takes to turn it down.
// writeRefusedPackage() lays out the local entries first and keeps a Record of each, from which
// centralRecord() then writes the directory at the end of the file. The benchmark makes the
// package once, before the timed loop, and treats a returned folder as a failure. Afterwards it
// reports the package's size and what is left in the staging folder.
struct Record
{
    QByteArray name;
    quint16 method;
    quint32 crc;
    quint32 packed;
    quint32 unpacked;
    quint32 offset;
};

// Appends 46 fixed bytes and the name, so the record for data.json takes 55. The order and width
// of the fields are the format's, and a change to one shifts all that follow.
void centralRecord(QByteArray &out, const Record &r)
{
    zip::put32(out, 0x02014b50);
    zip::put16(out, 20);
    zip::put16(out, 20);
    zip::put16(out, 0);
    zip::put16(out, r.method);
    zip::put16(out, 0);
    zip::put16(out, 0);
    zip::put32(out, r.crc);
    zip::put32(out, r.packed);
    zip::put32(out, r.unpacked);
    zip::put16(out, quint16(r.name.size()));
    for (int i = 0; i < 4; ++i)
        zip::put16(out, 0);
    zip::put32(out, 0);
    zip::put32(out, r.offset);
    out += r.name;
}

bool writeRefusedPackage(const QString &path)
{
    constexpr quint32 videoSize = 500u << 20;
    const zip::Entry data{QStringLiteral("data.json"), "{\"format\":\"qiv.playlist\"}"};
    // Really 2 MiB of zeros, but declared as 1500 MiB (1572864000 bytes), which still fits a
    // 32-bit size field.
    const zip::Entry bomb{QStringLiteral("Media/a.mp4"), QByteArray(2 << 20, '\0'), true, 1500u << 20};
    QList<Record> records;
    QByteArray head;
    for (const zip::Entry &entry : {data, bomb}) {
        quint32 crc = 0;
        QByteArray payload;
        // Taken before the entry is appended, so it points at the start of its local header.
        const quint32 offset = quint32(head.size());
        head += zip::localEntry(entry, &crc, &payload);
        // The declared size goes into the directory where there is one; data.json has none and
        // gets its real 25 bytes.
        records.append({entry.name.toUtf8(), quint16(entry.deflate ? 8 : 0), crc,
                        quint32(payload.size()), entry.declaredSize.value_or(quint32(entry.data.size())),
                        offset});
    }
    // The video's local header; its data is a hole of the file.
    const QByteArray videoName = "Media/video.mp4";
    records.append({videoName, 0, 0, videoSize, videoSize, quint32(head.size())});
    zip::put32(head, 0x04034b50);
    zip::put16(head, 20);
    zip::put16(head, 0);
    zip::put16(head, 0);
    zip::put16(head, 0);
    zip::put16(head, 0);
    zip::put32(head, 0);
    zip::put32(head, videoSize);
    zip::put32(head, videoSize);
    zip::put16(head, quint16(videoName.size()));
    zip::put16(head, 0);
    head += videoName;
    // The directory starts after the 500 MiB hole, although head holds none of those bytes.
    const quint32 centralOffset = quint32(head.size()) + videoSize;
    QByteArray tail;
    for (const Record &record : std::as_const(records))
        centralRecord(tail, record);
    // Measured before the end record joins the same buffer, which would otherwise be counted as
    // part of the directory.
    const quint32 centralSize = quint32(tail.size());
    zip::put32(tail, 0x06054b50);
    zip::put16(tail, 0);
    zip::put16(tail, 0);
    zip::put16(tail, quint16(records.size()));
    zip::put16(tail, quint16(records.size()));
    zip::put32(tail, centralSize);
    zip::put32(tail, centralOffset);
    zip::put16(tail, 0);
    QFile file(path);
    // Seeking past the end and writing there leaves a gap that reads as zeros. A failed or short
    // step stops the chain and returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
           && file.seek(centralOffset) && file.write(tail) == tail.size();
}

void fiveHundredMegabytePackageRefused(benchmark::State &state)
{
    QTemporaryDir files;
    QTemporaryDir staging;
    // Qt takes its temporary folder from TMPDIR on Unix. Pointing it at a folder apart from the
    // package's own means that only what the extraction leaves behind is counted.
    qputenv("TMPDIR", QFile::encodeName(staging.path()));
    const QString path = files.filePath(QStringLiteral("Sunday.qivPlaylist"));
    if (!writeRefusedPackage(path)) {
        state.SkipWithError("could not write the package");
        return;
    }
    for (auto _ : state) {
        DocumentError error;
        bool temporary = false;
        const std::optional<QString> folder = extractPackage(path, &temporary, &error);
        if (folder) {
            state.SkipWithError("the package was not refused");
            return;
        }
    }
    // The file's length with the hole included, so about 524 however little the disk holds.
    state.counters["package_mb"] = double(QFileInfo(path).size()) / 1e6;
    // Counted once after the loop, so leftovers of all iterations add up; the goal is 0.
    state.counters["left_in_temp"]
            = double(QDir(staging.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}
BENCHMARK(fiveHundredMegabytePackageRefused)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Feeds hostile bytes to the ZIP directory reader, the DEFLATE decoder and the
// extractor. The extractor runs into a fresh folder inside a fresh parent; any
// file that shows up outside that folder is a failure.
#include "store/inflate.h"
#include "store/rawinflater.h"
#include "store/zipextractor.h"
#include "store/zipreader.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace qiv;

namespace {

constexpr quint64 outputLimit = 8 * 1024 * 1024;

void inflateEntries(const QByteArray &bytes, const QList<ZipEntry> &entries)
{
    for (const ZipEntry &entry : entries) {
        if (entry.method != 8 || entry.localHeaderOffset >= quint64(bytes.size()))
            continue;
        const QByteArray data = bytes.mid(qsizetype(entry.localHeaderOffset) + 30);
        quint64 produced = 0;
        RawInflater inflater(
                data,
                [&produced](const char *, qsizetype size) {
                    produced += quint64(size);
                    return true;
                },
                outputLimit);
        inflater.run();
        if (produced > outputLimit)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    InflateState state;
    state.input = bytes;
    QByteArray out;
    inflateRaw(state, out, outputLimit);
    if (quint64(out.size()) > outputLimit)
        std::abort();

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QList<ZipEntry> entries;
    if (readZipDirectory(&buffer, entries))
        inflateEntries(bytes, entries);

    QTemporaryDir parent;
    const QString archive = parent.filePath(QStringLiteral("in.zip"));
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    const QString target = parent.filePath(QStringLiteral("target"));
    QString error;
    extractZip(archive, target, &error);

    QDirIterator it(parent.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path != archive && path != target)
            std::abort();
    }
    return 0;
}

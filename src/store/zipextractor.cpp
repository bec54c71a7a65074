#include "store/zipextractor.h"

#include "store/crc32.h"
#include "store/rawinflater.h"
#include "store/zipreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <map>

namespace qiv {

namespace {

constexpr qint64 copyChunk = 1024 * 1024;
constexpr quint32 localSignature = 0x04034B50;

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// An entry's name as a message shows it: a NUL or another control character in it would cut
// the text short or break its line, so each is shown as its Unicode control picture.
QString shown(const QString &name)
{
    QString text = name;
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return text;
}

bool skipped(const QString &name)
{
    if (name.startsWith(QLatin1String("__MACOSX/")))
        return true;
    const QString last = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return last.startsWith(QLatin1String("._")) || last == QLatin1String(".DS_Store");
}

// Entry data ranges already extracted. Data shared by two entries only happens
// in crafted archives that multiply one compressed stream into many files.
class Spans
{
public:
    bool add(quint64 start, quint64 end)
    {
        auto next = m_spans.lower_bound(start);
        if (next != m_spans.end() && next->first < end)
            return false;
        if (next != m_spans.begin() && std::prev(next)->second > start)
            return false;
        m_spans.emplace(start, end);
        return true;
    }

private:
    std::map<quint64, quint64> m_spans;
};

} // namespace

QString zipEntryPathInside(const QString &targetFolder, const ZipEntry &entry)
{
    QString name = entry.name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return {};
    // The file system would cut the path at a NUL, after the check below.
    if (name.contains(QChar(0)))
        return {};
    const QString base = QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath());
    const QString candidate = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (candidate == base || candidate.startsWith(base + QLatin1Char('/')))
        return candidate;
    return {};
}

bool extractZip(const QString &zipPath, const QString &targetFolder, QString *error,
                quint64 maxTotalBytes)
{
    QFile zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1").arg(zipPath));
    QList<ZipEntry> entries;
    if (!readZipDirectory(&zip, entries, error))
        return false;
    if (!QDir().mkpath(targetFolder))
        return fail(error, QStringLiteral("cannot create %1").arg(targetFolder));

    const quint64 fileSize = quint64(zip.size());
    // Every entry's output is bounded by its declared size, so the declared sizes bound
    // the whole unpacking: checked for all entries before anything is written.
    if (maxTotalBytes > 0) {
        quint64 budget = maxTotalBytes;
        for (const ZipEntry &entry : std::as_const(entries)) {
            if (skipped(entry.name) || entry.isFolder())
                continue;
            const quint64 size = entry.method == 0 ? entry.compressedSize
                                                   : qMin(entry.uncompressedSize, zipEntryOutputCap);
            // DEFLATE reaches about 1000:1 only on crafted data; media and documents
            // stay far below the bound.
            const quint64 ratio = size / qMax<quint64>(entry.compressedSize, 1);
            if (entry.method == 8 && size > zipRatioCheckedFrom && ratio > zipMaxCompressionRatio)
                return fail(error, QStringLiteral("%1 would unpack to %2 times its packed size")
                                           .arg(shown(entry.name))
                                           .arg(ratio));
            if (size > budget)
                return fail(error, QStringLiteral("the archive unpacks to more than %1 MiB")
                                           .arg(maxTotalBytes >> 20));
            budget -= size;
        }
    }
    Spans spans;
    for (const ZipEntry &entry : std::as_const(entries)) {
        if (skipped(entry.name))
            continue;
        const QString destination = zipEntryPathInside(targetFolder, entry);
        if (destination.isEmpty())
            return fail(error, QStringLiteral("refusing entry outside the package: %1")
                                       .arg(shown(entry.name)));
        if (entry.isFolder()) {
            QDir().mkpath(destination);
            continue;
        }
        if (entry.isEncrypted())
            return fail(error, QStringLiteral("%1 is encrypted").arg(shown(entry.name)));
        QDir().mkpath(QFileInfo(destination).absolutePath());

        const QString damaged = QStringLiteral("damaged zip at %1").arg(shown(entry.name));
        if (entry.localHeaderOffset >= fileSize || !zip.seek(qint64(entry.localHeaderOffset)))
            return fail(error, damaged);
        const QByteArray local = zip.read(30);
        if (local.size() < 4 || qFromLittleEndian<quint32>(local.constData()) != localSignature)
            return fail(error, damaged);
        quint64 dataStart = entry.localHeaderOffset + 30;
        if (local.size() >= 30) {
            dataStart += qFromLittleEndian<quint16>(local.constData() + 26);
            dataStart += qFromLittleEndian<quint16>(local.constData() + 28);
        }

        QSaveFile out(destination);
        if (!out.open(QIODevice::WriteOnly))
            return fail(error, QStringLiteral("cannot write %1").arg(destination));
        const QString cannotFinish = QStringLiteral("cannot finish %1").arg(destination);
        Crc32 crc;

        if (entry.method == 0) {
            if (dataStart > fileSize || entry.compressedSize > fileSize - dataStart
                || !zip.seek(qint64(dataStart)))
                return fail(error, QStringLiteral("truncated entry %1").arg(shown(entry.name)));
            if (!spans.add(entry.localHeaderOffset, dataStart + entry.compressedSize))
                return fail(error, damaged);
            quint64 left = entry.compressedSize;
            QByteArray chunk;
            while (left > 0) {
                chunk = zip.read(qint64(qMin<quint64>(left, copyChunk)));
                if (chunk.isEmpty())
                    return fail(error, QStringLiteral("truncated entry %1").arg(shown(entry.name)));
                crc.update(chunk);
                if (out.write(chunk) != chunk.size())
                    return fail(error, cannotFinish);
                left -= quint64(chunk.size());
            }
        } else if (entry.method == 8) {
            const QString cannotDecompress
                    = QStringLiteral("cannot decompress %1").arg(shown(entry.name));
            if (dataStart > fileSize || entry.compressedSize > fileSize - dataStart
                || !zip.seek(qint64(dataStart)))
                return fail(error, cannotDecompress);
            if (!spans.add(entry.localHeaderOffset, dataStart + entry.compressedSize))
                return fail(error, damaged);
            quint64 left = entry.compressedSize;
            RawInflater inflater(
                    [&zip, &left](char *buffer, qint64 capacity) -> qint64 {
                        const qint64 n
                                = zip.read(buffer, qint64(qMin<quint64>(left, quint64(capacity))));
                        if (n > 0)
                            left -= quint64(n);
                        return n;
                    },
                    [&crc, &out](const char *data, qsizetype size) {
                        crc.update(data, size);
                        return out.write(data, size) == size;
                    },
                    qMin(entry.uncompressedSize, zipEntryOutputCap));
            const RawInflater::Status status = inflater.run();
            if (status == RawInflater::Status::WriteFailed)
                return fail(error, cannotFinish);
            if (status != RawInflater::Status::Done)
                return fail(error, cannotDecompress);
        } else {
            return fail(error, QStringLiteral("%1 uses an unsupported compression (%2)")
                                       .arg(shown(entry.name), QString::number(entry.method)));
        }

        if (crc.value() != entry.crc32)
            return fail(error,
                        QStringLiteral("%1 is damaged (checksum mismatch)").arg(shown(entry.name)));
        if (!out.commit())
            return fail(error, cannotFinish);
    }
    return true;
}

} // namespace qiv

/*
 * Packs a folder into a zip without compression. The sorted file list is fixed first, then each
 * file is read twice: once for its checksum, which the local header in front of the data must
 * hold, and once to copy it. Headers and data go straight to the output while the matching
 * directory records gather in memory, to be written last with the end records. A running offset
 * ties the two together. Each early return leaves the output uncommitted, which discards it.
 */
#include "store/zipwriter.h"

#include "store/crc32.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace qiv {

namespace {

constexpr qint64 copyChunk = 1024 * 1024;
constexpr quint64 zip64Threshold = 0xFFFFFFFFu;

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put64(QByteArray &out, quint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

// The limit itself is clamped too, because a stored 0xFFFFFFFF means "see the zip64 field" and
// cannot stand for a real size.
quint32 clamp32(quint64 v)
{
    return v >= zip64Threshold ? 0xFFFFFFFFu : quint32(v);
}

// Packs local time into two 16-bit fields with two-second steps: 13:45:30 gives 13 * 2048 + 45 *
// 32 + 15 = 28079. The year has seven bits counted from 1980, hence the bounds; 2024-03-05 gives
// 44 * 512 + 3 * 32 + 5 = 22629. An invalid time is replaced by the current one.
void dosStamp(const QDateTime &when, quint16 &time, quint16 &date)
{
    const QDateTime local = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
    const QDate d = local.date();
    const QTime t = local.time();
    time = quint16(t.hour() * 2048 + t.minute() * 32 + t.second() / 2);
    date = quint16((qBound(1980, d.year(), 2107) - 1980) * 512 + d.month() * 32 + d.day());
}

// One dotted part is enough, so "a/.b/c.txt" is left out because of its folder. This goes by the
// name alone, whatever the platform's hidden attribute says.
bool hiddenPath(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    return std::any_of(parts.begin(), parts.end(),
                       [](const QString &part) { return part.startsWith(QLatin1Char('.')); });
}

} // namespace

bool writeZip(const QString &sourceFolder, const QString &zipPath, QString *error)
{
    const QFileInfo sourceInfo(sourceFolder);
    if (!sourceInfo.isDir())
        return fail(error, QStringLiteral("nothing to zip at %1").arg(sourceFolder));
    const QDir source(sourceInfo.absoluteFilePath());

    QStringList paths;
    QDirIterator it(source.absolutePath(), QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = source.relativeFilePath(it.next());
        if (!hiddenPath(relative))
            paths.append(relative);
    }
    // Directory listings come in no fixed order; sorting gives the same files the same order in
    // each archive.
    std::sort(paths.begin(), paths.end());

    QSaveFile out(zipPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("cannot write %1").arg(zipPath));
    const QString writeFailed = QStringLiteral("write failed");

    QByteArray directory;
    quint64 offset = 0;
    QByteArray chunk;
    for (const QString &relative : std::as_const(paths)) {
        const QString cannotRead = QStringLiteral("cannot read %1").arg(relative);
        const QByteArray name = relative.toUtf8();
        // The length field has 16 bits and counts UTF-8 bytes, not characters.
        if (name.size() > 0xFFFF)
            return fail(error, QStringLiteral("name too long: %1").arg(relative));
        QFile file(source.filePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            return fail(error, cannotRead);
        // Taken once and used for both passes and the headers. A file that grows meanwhile is cut
        // at this size, and one that shrinks ends in an empty read, which fails the whole archive.
        const quint64 size = quint64(file.size());
        Crc32 crc;
        for (quint64 left = size; left > 0; left -= quint64(chunk.size())) {
            chunk = file.read(qMin<qint64>(qint64(left), copyChunk));
            if (chunk.isEmpty())
                return fail(error, cannotRead);
            crc.update(chunk);
        }
        if (!file.seek(0))
            return fail(error, cannotRead);
        quint16 dosTime = 0;
        quint16 dosDate = 0;
        dosStamp(QFileInfo(file).lastModified(), dosTime, dosDate);

        // Sizes that do not fit 32 bits need the zip64 extra field and with it version 45 instead
        // of 20.
        const bool large = size >= zip64Threshold;
        QByteArray local;
        put32(local, 0x04034B50);
        put16(local, large ? 45 : 20);
        // Marks the name as UTF-8, matching the encoding above. The 0 after it is the stored
        // method, which is why packed and unpacked size are the same number below.
        put16(local, 0x0800);
        put16(local, 0);
        put16(local, dosTime);
        put16(local, dosDate);
        put32(local, crc.value());
        put32(local, clamp32(size));
        put32(local, clamp32(size));
        put16(local, quint16(name.size()));
        // The zip64 extra takes 20 bytes: id and length of 2 each, then two sizes of 8.
        put16(local, large ? 20 : 0);
        local.append(name);
        if (large) {
            put16(local, 0x0001);
            put16(local, 16);
            put64(local, size);
            put64(local, size);
        }
        if (out.write(local) != local.size())
            return fail(error, writeFailed);
        for (quint64 left = size; left > 0; left -= quint64(chunk.size())) {
            chunk = file.read(qMin<qint64>(qint64(left), copyChunk));
            if (chunk.isEmpty())
                return fail(error, cannotRead);
            if (out.write(chunk) != chunk.size())
                return fail(error, writeFailed);
        }

        const bool largeOffset = offset >= zip64Threshold;
        QByteArray extra;
        if (large || largeOffset) {
            put16(extra, 0x0001);
            // Only the values clamped in the record itself go in, sizes before the offset. A small
            // file that starts beyond 4 GiB gets 8 bytes, a large one there gets 24.
            put16(extra, quint16((large ? 16 : 0) + (largeOffset ? 8 : 0)));
            if (large) {
                put64(extra, size);
                put64(extra, size);
            }
            if (largeOffset)
                put64(extra, offset);
        }
        const quint16 version = extra.isEmpty() ? 20 : 45;
        put32(directory, 0x02014B50);
        put16(directory, version);
        put16(directory, version);
        put16(directory, 0x0800);
        put16(directory, 0);
        put16(directory, dosTime);
        put16(directory, dosDate);
        put32(directory, crc.value());
        put32(directory, clamp32(size));
        put32(directory, clamp32(size));
        put16(directory, quint16(name.size()));
        put16(directory, quint16(extra.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, clamp32(offset));
        directory.append(name);
        directory.append(extra);

        // Where the next local header starts: a 100-byte file named "a.txt" adds 30 + 5 + 100 =
        // 135.
        offset += quint64(local.size()) + size;
    }

    const quint64 count = quint64(paths.size());
    const quint64 directorySize = quint64(directory.size());
    const bool zip64
            = count >= 0xFFFF || offset >= zip64Threshold || directorySize >= zip64Threshold;
    QByteArray tail = directory;
    if (zip64) {
        const quint64 recordOffset = offset + directorySize;
        put32(tail, 0x06064B50);
        // The record's own length leaves out its signature and this field: 56 - 12 = 44.
        put64(tail, 44);
        put16(tail, 45);
        put16(tail, 45);
        put32(tail, 0);
        put32(tail, 0);
        put64(tail, count);
        put64(tail, count);
        put64(tail, directorySize);
        put64(tail, offset);
        // The locator must sit directly before the end record, where readers look for it.
        put32(tail, 0x07064B50);
        put32(tail, 0);
        put64(tail, recordOffset);
        put32(tail, 1);
    }
    // With zip64 the count, size and offset are all set to ones, so a reader takes them from the
    // zip64 record together. An empty folder gives a valid archive of just the 22-byte end record.
    const quint16 shortCount = zip64 ? 0xFFFF : quint16(count);
    put32(tail, 0x06054B50);
    put16(tail, 0);
    put16(tail, 0);
    put16(tail, shortCount);
    put16(tail, shortCount);
    put32(tail, zip64 ? 0xFFFFFFFFu : quint32(directorySize));
    put32(tail, zip64 ? 0xFFFFFFFFu : quint32(offset));
    put16(tail, 0);
    if (out.write(tail) != tail.size())
        return fail(error, writeFailed);
    if (!out.commit())
        return fail(error, QStringLiteral("cannot finish %1").arg(zipPath));
    return true;
}

} // namespace qiv

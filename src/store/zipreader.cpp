/*
 * Lists a zip archive's entries from its central directory, without reading the packed data. The
 * path runs from the back of the file: the end record is searched in the last bytes, a zip64
 * record reached through the locator just before it may replace the three numbers found there, and
 * these numbers give the block that is read whole and walked header by header. A failure leaves
 * the list empty, so a partial directory does not reach the caller.
 */
#include "store/zipreader.h"

#include <QByteArray>
#include <QIODevice>

namespace qiv {

namespace {

constexpr quint32 endSignature = 0x06054B50;
constexpr quint32 zip64LocatorSignature = 0x07064B50;
constexpr quint32 zip64EndSignature = 0x06064B50;
constexpr quint32 directorySignature = 0x02014B50;
constexpr qint64 endRecordSize = 22;
constexpr qint64 locatorSize = 20;
constexpr qint64 zip64EndSize = 56;
// The archive comment after the end record has a 16-bit length, so 22 + 65535 + 20 = 65577 bytes
// hold the record at its earliest place together with the zip64 locator before it.
constexpr qint64 tailSize = endRecordSize + 65535 + locatorSize;

// Little-endian fields of a block; a field that lies past the end reads as 0.
struct Fields
{
    // Held by reference, so the block must outlive the view.
    const QByteArray &bytes;

    template<typename T>
    T at(qint64 offset) const
    {
        if (offset < 0 || offset + qint64(sizeof(T)) > bytes.size())
            return 0;
        T value = 0;
        for (qsizetype i = qsizetype(sizeof(T)) - 1; i >= 0; --i)
            value = T((value << 8) | uchar(bytes.at(qsizetype(offset) + i)));
        return value;
    }
};

bool fail(QString *error, const char *message)
{
    if (error)
        *error = QString::fromLatin1(message);
    return false;
}

// Flag 0x0800 declares the name to be UTF-8. Without it UTF-8 is still tried first, and Latin-1 is
// used only when that leaves replacement characters. Composing to form C turns an "e" followed by
// a combining accent into one character, so both spellings give the same name.
QString decodeName(const QByteArray &raw, quint16 flags)
{
    QString name = QString::fromUtf8(raw);
    if (!(flags & 0x0800) && name.contains(QChar::ReplacementCharacter))
        name = QString::fromLatin1(raw);
    return name.normalized(QString::NormalizationForm_C);
}

} // namespace

bool readZipDirectory(QIODevice *device, QList<ZipEntry> &entries, QString *error)
{
    entries.clear();
    if (!device || !device->isReadable())
        return fail(error, "not a zip file (no end record)");
    const qint64 fileSize = device->size();
    if (fileSize < endRecordSize)
        return fail(error, "not a zip file (no end record)");

    const qint64 tailStart = fileSize - qMin(fileSize, tailSize);
    if (!device->seek(tailStart))
        return fail(error, "not a zip file (no end record)");
    const QByteArray tail = device->read(fileSize - tailStart);
    const Fields t{tail};
    qint64 end = -1;
    // Starts at the last place where a full 22-byte record fits and goes backwards, so the
    // signature nearest the end wins.
    for (qint64 i = tail.size() - endRecordSize; i >= 0; --i) {
        if (t.at<quint32>(i) == endSignature) {
            end = i;
            break;
        }
    }
    if (end < 0)
        return fail(error, "not a zip file (no end record)");

    quint64 total = t.at<quint16>(end + 10);
    quint64 size = t.at<quint32>(end + 12);
    quint64 offset = t.at<quint32>(end + 16);

    // An all-ones field means that the real value is in the zip64 record. Without a locator the
    // short values stand, so a plain archive of exactly 65535 entries still reads.
    if ((total == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF) && end >= locatorSize
        && t.at<quint32>(end - locatorSize) == zip64LocatorSignature) {
        const quint64 recordOffset = t.at<quint64>(end - locatorSize + 8);
        // The size test comes first: in a smaller file the subtraction would go negative and turn
        // into a huge unsigned limit.
        if (fileSize >= zip64EndSize && recordOffset <= quint64(fileSize - zip64EndSize)
            && device->seek(qint64(recordOffset))) {
            const QByteArray record = device->read(zip64EndSize);
            const Fields r{record};
            if (record.size() == zip64EndSize && r.at<quint32>(0) == zip64EndSignature) {
                total = r.at<quint64>(32);
                size = r.at<quint64>(40);
                offset = r.at<quint64>(48);
            }
        }
    }

    // Comparing the size with what is left after the offset avoids a sum that could wrap round.
    if (offset > quint64(fileSize) || size > quint64(fileSize) - offset)
        return fail(error, "damaged zip (directory past end)");
    if (!device->seek(qint64(offset)))
        return fail(error, "damaged zip (directory past end)");
    const QByteArray directory = device->read(qint64(size));
    if (directory.size() != qint64(size))
        return fail(error, "damaged zip (directory past end)");
    const Fields d{directory};

    // Every header takes at least 46 bytes, so a count that cannot fit the
    // block fails on the way without a large allocation up front.
    entries.reserve(qsizetype(qMin<quint64>(total, quint64(directory.size()) / 46)));
    qint64 at = 0;
    for (quint64 n = 0; n < total; ++n) {
        if (at + 4 > directory.size() || d.at<quint32>(at) != directorySignature) {
            entries.clear();
            return fail(error, "damaged zip (bad directory entry)");
        }
        ZipEntry entry;
        entry.flags = d.at<quint16>(at + 8);
        entry.method = d.at<quint16>(at + 10);
        entry.crc32 = d.at<quint32>(at + 16);
        entry.compressedSize = d.at<quint32>(at + 20);
        entry.uncompressedSize = d.at<quint32>(at + 24);
        const qint64 nameLength = d.at<quint16>(at + 28);
        const qint64 extraLength = d.at<quint16>(at + 30);
        const qint64 commentLength = d.at<quint16>(at + 32);
        entry.localHeaderOffset = d.at<quint32>(at + 42);

        const qint64 nameStart = at + 46;
        if (nameStart < directory.size())
            entry.name = decodeName(directory.mid(nameStart, nameLength), entry.flags);

        const qint64 extraStart = nameStart + nameLength;
        const qint64 extraEnd = extraStart + extraLength;
        for (qint64 x = extraStart; x + 4 <= extraEnd;) {
            const quint16 id = d.at<quint16>(x);
            const qint64 dataSize = d.at<quint16>(x + 2);
            // The zip64 block holds only the values whose 32-bit field is all ones, in this fixed
            // order. The position therefore moves on only after a value is taken: when just the
            // header offset is large, it is the first value, at x + 4.
            if (id == 0x0001) {
                qint64 v = x + 4;
                if (entry.uncompressedSize == 0xFFFFFFFF) {
                    entry.uncompressedSize = d.at<quint64>(v);
                    v += 8;
                }
                if (entry.compressedSize == 0xFFFFFFFF) {
                    entry.compressedSize = d.at<quint64>(v);
                    v += 8;
                }
                if (entry.localHeaderOffset == 0xFFFFFFFF)
                    entry.localHeaderOffset = d.at<quint64>(v);
            }
            // Moves by at least 4 bytes even for an empty block, so the walk ends.
            x += 4 + dataSize;
        }
        entries.append(entry);
        at = extraEnd + commentLength;
    }
    return true;
}

} // namespace qiv

#pragma once
// Hand-made ZIP archives: entries stored or deflated, with sizes that may lie, with or
// without a central directory, for readers that must cope with odd or hostile packages.

#include "store/crc32.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <optional>

namespace qiv::test::zip {

struct Entry
{
    QString name;
    QByteArray data; // what the entry holds once unpacked
    bool deflate = false;
    std::optional<quint32> declaredSize; // written in place of the real uncompressed size
    QByteArray extra; // the local header's extra field
};

inline void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Raw DEFLATE data (zlib's stream without its header and checksum).
inline QByteArray rawDeflate(const QByteArray &data)
{
    const QByteArray z = qCompress(data, 9);
    // qCompress puts a 4-byte length, then the 2-byte zlib header; the Adler-32 ends it.
    return z.mid(6, z.size() - 10);
}

// One local file header and its data.
inline QByteArray localEntry(const Entry &entry, quint32 *crcOut = nullptr,
                             QByteArray *payloadOut = nullptr)
{
    const QByteArray name = entry.name.toUtf8();
    const QByteArray payload = entry.deflate ? rawDeflate(entry.data) : entry.data;
    const quint32 crc = Crc32::of(entry.data);
    QByteArray out;
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0);
    put16(out, entry.deflate ? 8 : 0);
    put16(out, 0);
    put16(out, 0);
    put32(out, crc);
    put32(out, quint32(payload.size()));
    put32(out, entry.declaredSize.value_or(quint32(entry.data.size())));
    put16(out, quint16(name.size()));
    put16(out, quint16(entry.extra.size()));
    out += name;
    out += entry.extra;
    out += payload;
    if (crcOut)
        *crcOut = crc;
    if (payloadOut)
        *payloadOut = payload;
    return out;
}

// A whole archive: the local entries, then (unless left out) the central directory.
inline QByteArray archive(const QList<Entry> &entries, bool centralDirectory = true)
{
    QByteArray out;
    QByteArray central;
    for (const Entry &entry : entries) {
        const quint32 offset = quint32(out.size());
        quint32 crc = 0;
        QByteArray payload;
        out += localEntry(entry, &crc, &payload);
        const QByteArray name = entry.name.toUtf8();
        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, 0);
        put16(central, entry.deflate ? 8 : 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, crc);
        put32(central, quint32(payload.size()));
        put32(central, entry.declaredSize.value_or(quint32(entry.data.size())));
        put16(central, quint16(name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central += name;
    }
    if (!centralDirectory)
        return out;
    const quint32 centralOffset = quint32(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

} // namespace qiv::test::zip

#pragma once

#include <QString>
#include <QtGlobal>

namespace qiv {

// One central-directory record of a ZIP archive, as the reader returns it.
struct ZipEntry
{
    QString name; // decoded and in NFC; a name ending in "/" is a folder
    quint16 method = 0; // 0 stored, 8 deflated
    quint16 flags = 0; // bit 0 encrypted, bit 11 UTF-8 name
    quint32 crc32 = 0;
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
    quint64 localHeaderOffset = 0;

    bool isFolder() const { return name.endsWith(QLatin1Char('/')); }
    bool isEncrypted() const { return flags & 0x0001; }
};

} // namespace qiv

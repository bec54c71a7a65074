#include "model/ids.h"

#include <QRandomGenerator>
#include <QUuid>

namespace qiv {

QString newId()
{
    // A version 4 UUID from the process's securely seeded generator: QUuid::createUuid asks the
    // system's random source, microseconds a call, and every default-made slide, cue or theme
    // takes an id.
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    auto *bytes = reinterpret_cast<uchar *>(words);
    bytes[6] = uchar((bytes[6] & 0x0F) | 0x40);
    bytes[8] = uchar((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16)).toString(QUuid::WithoutBraces);
}

} // namespace qiv

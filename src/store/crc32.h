#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace qiv {

// The ZIP checksum (reflected ISO 3309 polynomial). Feed data in any number of
// chunks; the register carries over from one chunk to the next.
class Crc32
{
public:
    void update(const char *data, qsizetype size);
    void update(QByteArrayView data) { update(data.data(), data.size()); }
    quint32 value() const { return ~m_register; }

    static quint32 of(QByteArrayView data);

private:
    quint32 m_register = 0xFFFFFFFFu;
};

} // namespace qiv

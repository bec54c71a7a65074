/*
 * Computes a CRC-32 one byte at a time from a 256-entry table built at compile time; the register
 * stays uninverted between updates and is inverted only when read.
 */
#include "store/crc32.h"

#include <array>

namespace qiv {

namespace {

// Entry n is n after eight single-bit steps: 128 shifts down to 1 in seven, and the eighth yields
// 0xEDB88320.
constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> crcTable = makeTable();

} // namespace

void Crc32::update(const char *data, qsizetype size)
{
    quint32 c = m_register;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < size; ++i)
        c = crcTable[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    m_register = c;
}

quint32 Crc32::of(QByteArrayView data)
{
    Crc32 crc;
    crc.update(data);
    return crc.value();
}

} // namespace qiv

/*
 * Compares two 32-bit pictures row by row as raw memory and gathers the differences band by band.
 * A band with changes adds one rectangle spanning its outermost differing pixels, so the region
 * may include unchanged pixels but misses no changed one.
 */
#include "render/changedregion.h"

#include <algorithm>
#include <cstring>

namespace qiv {

namespace {

bool comparable(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
           || format == QImage::Format_ARGB32;
}

} // namespace

QRegion changedRegion(const QImage &before, const QImage &after, int bandRows)
{
    // ARGB32 is compared with its own format alone: its colours are not premultiplied, so equal
    // bits in another format could mean a different colour.
    if (before.isNull() || before.size() != after.size() || !comparable(before.format())
        || !comparable(after.format())
        || (before.format() != after.format()
            && (before.format() == QImage::Format_ARGB32
                || after.format() == QImage::Format_ARGB32)))
        return QRegion(after.rect());
    // A step of zero or less would keep the loop below from advancing.
    bandRows = std::max(1, bandRows);
    const int width = after.width();
    QRegion region;
    for (int top = 0; top < after.height(); top += bandRows) {
        const int bottom = std::min(after.height(), top + bandRows);
        int left = width, right = -1, first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            const auto *a = reinterpret_cast<const quint32 *>(before.constScanLine(y));
            const auto *b = reinterpret_cast<const quint32 *>(after.constScanLine(y));
            if (std::memcmp(a, b, size_t(width) * sizeof(quint32)) == 0)
                continue;
            if (first < 0)
                first = y;
            last = y;
            int l = 0;
            // Stopping at the bound found so far means a later row can widen the band but not
            // narrow it. Changes at 10 to 20 in one row and 15 to 40 in the next give left 10,
            // right 40, a width of 31.
            while (l < left && a[l] == b[l])
                ++l;
            left = l;
            int r = width - 1;
            while (r > right && a[r] == b[r])
                --r;
            right = r;
        }
        if (first >= 0)
            region += QRect(left, first, right - left + 1, last - first + 1);
    }
    return region;
}

} // namespace qiv

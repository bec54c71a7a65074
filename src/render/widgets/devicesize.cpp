/*
 * Scales width and height separately, in double, so that a large product cannot overflow int
 * before it is saturated.
 */
#include "render/widgets/devicesize.h"

#include <cmath>
#include <limits>

namespace qiv {

namespace {

int scaledSide(int side, qreal ratio)
{
    const double value = std::round(double(side) * double(ratio));
    // NaN would fail both comparisons below, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

QSize scaledToDevice(const QSize &size, qreal devicePixelRatio)
{
    return QSize(scaledSide(size.width(), devicePixelRatio),
                 scaledSide(size.height(), devicePixelRatio));
}

} // namespace qiv

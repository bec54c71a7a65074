#include "model/jsonvalue.h"

#include <cmath>
#include <limits>

namespace qiv::json {

std::optional<qint32> int32(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d)
        return std::nullopt;
    if (d < double(std::numeric_limits<qint32>::min())
        || d > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(d);
}

qint64 int64Truncated(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(d) || d >= limit || d < -limit)
        return fallback;
    if (std::trunc(d) == d) {
        // Whole values parsed from integer text keep their full 64-bit precision.
        return value.toInteger(qint64(d));
    }
    return qint64(std::trunc(d));
}

} // namespace qiv::json

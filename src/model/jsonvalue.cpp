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

std::optional<qint64> truncatedInt64(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(d) || d >= limit || d < -limit)
        return std::nullopt;
    if (std::trunc(d) == d) {
        // Whole values parsed from integer text keep their full 64-bit precision.
        return value.toInteger(qint64(d));
    }
    return qint64(std::trunc(d));
}

QString id(const QJsonObject &object, const QString &fallback)
{
    using namespace Qt::StringLiterals;
    return object.contains("id"_L1) ? text(object.value("id"_L1)) : fallback;
}

QMap<QString, QString> stringMap(const QJsonValue &value)
{
    QMap<QString, QString> out;
    if (!value.isObject())
        return out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return {};
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

QJsonObject stringMapToJson(const QMap<QString, QString> &map)
{
    QJsonObject out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace qiv::json

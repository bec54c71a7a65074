#pragma once

// Total readers of single JSON values shared by every codec of the model:
// a value of the wrong type, a fractional number where a whole one is wanted
// or a number outside the target type's range reads as the given default.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace qiv::json {

// The string, or the empty text for any other value.
inline QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// The string, or `fallback` for any other value.
inline QString text(const QJsonValue &value, const QString &fallback)
{
    return value.isString() ? value.toString() : fallback;
}

inline bool boolean(const QJsonValue &value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

inline double number(const QJsonValue &value, double fallback)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

// A whole number that fits in 32 signed bits, or none.
std::optional<qint32> int32(const QJsonValue &value);

inline qint32 int32(const QJsonValue &value, qint32 fallback)
{
    return int32(value).value_or(fallback);
}

// A number truncated toward zero to 64 signed bits; `fallback` when it is no
// number or lies outside that range.
qint64 int64Truncated(const QJsonValue &value, qint64 fallback);

inline QJsonObject object(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

inline QJsonArray array(const QJsonValue &value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

} // namespace qiv::json

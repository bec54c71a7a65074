#pragma once

// Total readers of single JSON values shared by every codec of the model:
// a value of the wrong type, a fractional number where a whole one is wanted
// or a number outside the target type's range reads as the given default.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <limits>
#include <optional>
#include <type_traits>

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

// The whole part of a number in 64 signed bits; none when the value is no number, is not
// finite or its whole part lies outside that range.
std::optional<qint64> truncatedInt64(const QJsonValue &value);

// A number truncated toward zero to 64 signed bits; `fallback` when it is no
// number or lies outside that range.
inline qint64 int64Truncated(const QJsonValue &value, qint64 fallback)
{
    return truncatedInt64(value).value_or(fallback);
}

// A number read from outside the program (a network reply, a downloaded file) as an
// integer of T, truncated toward zero. A value that is no number (or is missing) reads as
// `fallback`; a number whose whole part does not fit in T reads as none, which the reader
// treats as a malformed answer.
template <typename T>
std::optional<T> checkedInteger(const QJsonValue &value, T fallback)
{
    static_assert(std::is_same_v<T, qint32> || std::is_same_v<T, qint64>);
    if (!value.isDouble())
        return fallback;
    const std::optional<qint64> whole = truncatedInt64(value);
    if (!whole || *whole < qint64(std::numeric_limits<T>::min())
        || *whole > qint64(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(*whole);
}

inline QJsonObject object(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

inline QJsonArray array(const QJsonValue &value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

// The object's "id" as text (empty when it is no string), or `fallback` when
// the object has no "id".
QString id(const QJsonObject &object, const QString &fallback);

// An object of strings; any other value, or any member that is not a string,
// reads as the empty map.
QMap<QString, QString> stringMap(const QJsonValue &value);

QJsonObject stringMapToJson(const QMap<QString, QString> &map);

} // namespace qiv::json
